// Spends the player's free attribute points: the player raises or lowers seven lines in the window, and sends the
// whole distribution at once. The server's attribute notices bring the new values back.
#pragma once

#include "Classes/DataMgr/GameDataObsever.h"
#include "Classes/Windows/Common/GameWnd.h"

class EnhanceProperty final : public GameWnd, public RolePropertyObsever {
public:
    static constexpr int kLineCount = 7;
    /// The player's attribute of the free points; the seven lines follow it.
    static constexpr int kFreePointsAttr = 28;

    explicit EnhanceProperty(const std::string& name);

    void UpdataRoleProperty() override;
    void UpDatedataM() override;

    void Add_OnLButtonUp(EventDataD& event);
    void SAdd_OnLButtonUp(EventDataD& event);
    void Sub_OnLButtonUp(EventDataD& event);
    void SSub_OnLButtonUp(EventDataD& event);
    void OK_OnLButtonUp(EventDataD& event);

    /// The prepared value of a line; the free points are line kLineCount.
    int GetPrepared(int line) const { return m_nCurAttr.at(static_cast<size_t>(line)); }

private:
    static constexpr int kFree = kLineCount;

    /// The player's current value of a line, or of the free points; 0 without a player.
    static int PlayersValue(int line);
    /// The line that the pressed button names, or -1.
    static int LineOf(const EventDataD& event);
    void Move(int line, int points);
    void ShowLine(int line);

    std::array<int32_t, kLineCount + 1> m_nBaseAttr;
    std::array<int32_t, kLineCount + 1> m_nCurAttr{};
};
