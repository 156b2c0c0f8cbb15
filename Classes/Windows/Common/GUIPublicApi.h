// What a tap on a link in a rich text does, the ways to send the player to a place or a character, and the bubble
// that marks a window. Names of maps and characters are GBK.
#pragma once

#include "Classes/Actors/QuestAction.h"
#include "Foundation/Core/T_Singleton.h"

#include <list>
#include <optional>

class RDWnd2DBaseCL;
class RDWnd2DRichEditCL;
struct RichEditScripData;

class GUIPublicApi : public T_Singleton<GUIPublicApi> {
public:
    using Link = RichEditScripData;

    /// Follows the link that was tapped in `edit`; a close link closes `owner`. 0 when none was followed.
    int OnRichEditDown(RDWnd2DRichEditCL* edit, RDWnd2DBaseCL* owner, const QuestAction& action = {});

    // The kinds of link; each accepts null. The AutoMove forms teleport with an item instead of walking.
    void OnRichEditLinkControl(const Link* link, QuestAction action = {});
    void OnRichEditLinkControlAutoMove(const Link* link, const QuestAction& action = {});
    void OnRichEditNPCLinkControl(const Link* link);
    void OnRichEditNPCLinkControlAutoMove(const Link* link);
    void OnRichEditItemLinkControl(const Link* link);
    void OnRichEditUILinkControl(const Link* link);

    std::string GetNPCLinkKeyName(const Link* link) const;
    bool IsAutoMoveLink(const Link* link) const;
    /// The GUIDs of the package's transfer items; false when there is none.
    bool GetPackageItemList(std::list<uint64_t>& guids) const;

    // Walking, over several maps if need be.
    void AutoFindPathByMapPos(const std::string& map, int x, int y, const QuestAction& action = {});
    /// The key name is GBK, as the tables hold it.
    void AutoFindPathByNPCKeyName(const std::string& keyName, uint32_t questId);
    void AutoFindPathByNPCID(uint16_t npcId);

    /// Whether the player is still near the character that it talks to.
    bool CheckShowNPCWndForm() const;

    // GUIPublicApi_Bubble.cpp
    void ShowBubbleTip(RDWnd2DBaseCL* window, bool right);
    void CloseBubbleTip(RDWnd2DBaseCL* window);

private:
    bool TakeTravelTurn();
    void FollowMapLink(const Link* link, const QuestAction& action);
    void FollowNpcLink(const Link* link);
    bool CanTransfer() const;

    std::optional<uint32_t> m_lastTravelTick;
};

/// Makes a web address begin with "http://".
void FixUILinkUrl(std::string& url);
/// Shows the next number of dots in a bubble's edit.
void OnBubbleTimer(RDWnd2DBaseCL* dots);
