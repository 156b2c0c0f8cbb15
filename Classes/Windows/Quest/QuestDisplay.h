// Turns a quest's template and the player's progress into texts that are ready to be shown.
#pragma once

#include "Classes/DataMgr/ItemGUIDataCL.h"

#include <string>
#include <string_view>
#include <vector>

struct QuestHolder;

/// What is done with a quest at a character; it also chooses the text that is shown.
enum QUEST_OPERATION_TYPE : uint32_t {
    kQuestDescribe = 0,  // in the log
    kQuestOffer = 1,
    kQuestAwait = 2,
    kQuestFinish = 3,
};

/// The texts are GBK markup.
struct QuestInfo {
    uint32_t m_nQuestID = 0;
    uint32_t m_nNextQuestID = 0;
    uint32_t m_nTextKind = kQuestDescribe;  ///< the caller's to set
    std::string m_strName;
    std::string m_strText;
    /// Links; empty for a character that has no place.
    std::string m_strFromNpc, m_strToNpc, m_strNextFromNpc;
    /// Decimal; empty for none.
    std::string m_strGold, m_strExp, m_strIngot, m_strBindIngot, m_strIntegral, m_strBindGold;
    std::vector<std::string> m_vecGoalLines;
    std::vector<ItemGUIDataCL> m_vecAwardItems;
    std::vector<ItemGUIDataCL> m_vecOptionalItems;  ///< of which the player chooses one
};

/// The second base of the panes that show a quest, which stack their sections with its cursor.
class QuestDisplay {
public:
    virtual ~QuestDisplay() = default;

    static void ConvertToQuestInfo(const QuestHolder& quest, QuestInfo& info);
    /// Fills only the goal lines.
    static void GetGoalStr(const QuestHolder& quest, QuestInfo& info);
    /// Leaves `link` as it is for a character that has no place.
    static void GetNPCDisplayStr(const std::string& keyName, std::string& link);
    /// Appends the count, and tells whether it is full.
    static bool MakeGoalLineStr(int current, int total, std::string& line);
    /// The length of the name of the colour code that the text begins with; 0 for any other text.
    static int IsColor(std::string_view text);

    int GetDisplayTotalHeight() const { return m_nTotalHeight; }

protected:
    virtual void ShowNPC() {}
    virtual void ShowDescription() = 0;
    virtual void ShowGoal() = 0;
    virtual void ShowRewards() = 0;
    virtual void ShowOptional() = 0;

    // Where the next control goes.
    int m_nCurX = 0;
    int m_nTotalHeight = 0;
};
