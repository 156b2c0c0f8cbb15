// The quit panel: before the player leaves, it lists the activities still open to him, lets him join one, and then
// either returns to the game or goes on leaving, to the login or out of the game.
#pragma once

#include "Classes/DataMgr/CampaignDataMgr.h"
#include "Classes/Windows/Common/GameWnd.h"

#include <map>

class RDWnd2DListBoxCL;

class CampaignLeft final : public GameWnd {
public:
    static constexpr int kJoinButtons = 9;

    explicit CampaignLeft(const std::string& name);
    ~CampaignLeft() override;

    /// True: leaving ends the game; false: it goes back to the login.
    void SetQuiteType(bool quitGame);
    /// A new list has arrived.
    void UpdateUI();
    void UpdateUI_Campaign(const Proto::CampaignDetailAck& detail);
    void OnTimer(int timerId);

    void ExitGame_OnLButtonUp();
    void ReturnGame_OnLButtonUp();
    void ItemLB_OnSelectChange();
    void ItemLB_OnPosChange();
    void ItemLB_OnScrollChange(EventDataD& event);
    void JoinBtn_OnLButtonUp(int index);

    void AddCampaignsToListBox(const CampaignDataMgr::CampaignList& list);
    void UpdateJoinBtns();
    /// The campaign that the name's row joins, 0 when none may be joined.
    uint32_t JoinableIdOf(const std::string& name) const;
    int GetRowCount() const { return m_rowCount; }

private:
    RDWnd2DListBoxCL* List() const;

    bool m_quitGame = false;
    bool m_exitRequested = false;
    int m_rowCount = 0;
    std::map<std::string, uint32_t> m_nameIds;  // GBK names
};
