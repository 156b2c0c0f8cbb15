/*
 * Lets the player shift points between a free pool and seven lines, working on prepared values
 * that stay in the window until OK is pressed. m_nBaseAttr keeps the player's values as last seen
 * and m_nCurAttr the prepared ones; in both, the last entry is the free pool. The plus and minus
 * buttons find their line through LineOf and change it through Move, and OK sends the differences
 * from the player's present values. When those values change, UpdataRoleProperty starts the
 * preparation over.
 */
#include "Classes/Windows/Item/EnhanceProperty.h"

#include "Classes/Actors/CPlayer.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/Format.h"
#include "Network/Protocol/Messages/RoleMessages.h"
#include "Platform/Engine/Log.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"

namespace {

// These two are positions in RDColor::COLORTABLE, for a line equal to the player's value and for
// one that was changed.
constexpr int kSameColor = 7;
constexpr int kChangedColor = 10;
constexpr uint32_t kValueFlags = 0x400000;
constexpr int kQuickPoints = 100;

// Edit0 to Edit6 show the seven lines and Edit7 the free points.
std::string Edit(int line)
{
    return Format("Edit%d", line);
}

}  // namespace

EnhanceProperty::EnhanceProperty(const std::string& name) : GameWnd(name)
{
    GameDataObsever::GetInstance()->RegisterRolePropertyObs(this);
    Build("EnhanceProperty");
    AddFlagsM(kWndTopOnActivate);
    IgnoreTouches("GUI_2");
    PlayOpenAndCloseSounds();
    CloseOnTap("Close");
    CloseOnTap("Cancle");
    OnTap("OK", &EnhanceProperty::OK_OnLButtonUp);
    for (int line = 0; line < kLineCount; ++line) {
        const std::pair<const char*, void (EnhanceProperty::*)(EventDataD&)> buttons[] = {
            {"Add%d", &EnhanceProperty::Add_OnLButtonUp},
            {"EAdd%d", &EnhanceProperty::SAdd_OnLButtonUp},
            {"Sub%d", &EnhanceProperty::Sub_OnLButtonUp},
            {"ESub%d", &EnhanceProperty::SSub_OnLButtonUp},
        };
        for (const auto& [stem, handler] : buttons) {
            // The button carries its line as its window parameter, so one handler serves all seven
            // lines.
            if (RDWnd2DBaseCL* button = OnTap(Format(stem, line), handler))
                button->SetWndParam(line);
        }
    }
    for (int line = 0; line <= kFree; ++line) {
        MakeLabel(Edit(line), kValueFlags);
        if (auto* edit = FindChild<RDWnd2DEditCL>(Edit(line)))
            edit->SetTextColor(RDColor::COLORTABLE[kSameColor]);
    }
    // No real set of values should equal this fill, so the first update goes through. Starting
    // from zeros, a player whose values are all 0 would look unchanged and the lines would stay
    // blank.
    m_nBaseAttr.fill(-1);
    UpdataRoleProperty();
}

int EnhanceProperty::PlayersValue(int line)
{
    const CPlayer* player = GameSence::GetInstance()->GetSelfRole();
    if (!player)
        return 0;
    const int attribute = line == kFree ? kFreePointsAttr : kFreePointsAttr + 1 + line;
    return player->GetRoleProperty().attributes[attribute];
}

// It is -1 without a player too, so a line of 0 or more tells the handlers that there is a player
// to compare with.
int EnhanceProperty::LineOf(const EventDataD& event)
{
    const auto line = event.m_pWnd ? static_cast<int64_t>(event.m_pWnd->GetWndParam()) : -1;
    if (line < 0 || line >= kLineCount || !GameSence::GetInstance()->GetSelfRole())
        return -1;
    return static_cast<int>(line);
}

void EnhanceProperty::ShowLine(int line)
{
    SetChildGbk(Edit(line), Format("%d", m_nCurAttr[line]));
    SetChildGbk(Edit(kFree), Format("%d", m_nCurAttr[kFree]));
}

/// Positive points go from the free ones onto the line, negative ones back.
void EnhanceProperty::Move(int line, int points)
{
    // The sum of the line and the free points stays the same, which is why both are shown again
    // after a move.
    m_nCurAttr[line] += points;
    m_nCurAttr[kFree] -= points;
    ShowLine(line);
}

void EnhanceProperty::Add_OnLButtonUp(EventDataD& event)
{
    if (const int line = LineOf(event); line >= 0 && m_nCurAttr[kFree] > 0)
        Move(line, 1);
}

void EnhanceProperty::SAdd_OnLButtonUp(EventDataD& event)
{
    const int quick = LuaAux::GetLuaGlobal("QuickAddPointCount", kQuickPoints);
    // Takes no more than is left: with 30 free points and a quick step of 100, 30 are moved.
    if (const int line = LineOf(event); line >= 0 && m_nCurAttr[kFree] > 0)
        Move(line, std::min(m_nCurAttr[kFree], quick));
}

void EnhanceProperty::Sub_OnLButtonUp(EventDataD& event)
{
    // A line can't go below what the player already has, so only points added in this window can
    // be taken back.
    if (const int line = LineOf(event); line >= 0 && m_nCurAttr[line] > 0 && m_nCurAttr[line] > PlayersValue(line))
        Move(line, -1);
}

void EnhanceProperty::SSub_OnLButtonUp(EventDataD& event)
{
    const int quick = LuaAux::GetLuaGlobal("QuickAddPointCount", kQuickPoints);
    // With the line at 45, the player's value at 20 and a quick step of 100, min(100, 25) = 25
    // points return to the pool.
    if (const int line = LineOf(event); line >= 0 && m_nCurAttr[line] > 0 && m_nCurAttr[line] > PlayersValue(line))
        Move(line, -std::min(quick, m_nCurAttr[line] - PlayersValue(line)));
}

void EnhanceProperty::OK_OnLButtonUp(EventDataD&)
{
    if (!GameSence::GetInstance()->GetSelfRole())
        return;
    // The messages carry what was added to each line, not the new totals.
    std::array<int32_t, kLineCount> added{};
    for (int line = 0; line < kLineCount; ++line)
        added[line] = m_nCurAttr[line] - PlayersValue(line);

    auto brief = MakeMessage<Proto::RoleAddPoint>();
    // The fields of this message are single bytes and keep the low eight bits, while the second
    // message takes the full number: 300 added points go out as 44 here and as 300 there.
    uint8_t* const cut[] = {&brief.points1, &brief.points2, &brief.points3, &brief.points4,
                            &brief.points5, &brief.points6, &brief.points7};
    auto full = MakeMessage<Proto::RoleAddPointEx>();
    int32_t* const whole[] = {&full.points1, &full.points2, &full.points3, &full.points4,
                              &full.points5, &full.points6, &full.points7};
    for (int line = 0; line < kLineCount; ++line) {
        *cut[line] = static_cast<uint8_t>(added[line]);
        *whole[line] = added[line];
    }
    CNetMgr::GetInstance()->SendPkg(brief);
    CNetMgr::GetInstance()->SendPkg(full);
    LogInfo("发送属性强化包");
}

void EnhanceProperty::UpdataRoleProperty()
{
    if (!GameSence::GetInstance()->GetSelfRole())
        return;
    decltype(m_nBaseAttr) now;
    for (int line = 0; line <= kFree; ++line)
        now[line] = PlayersValue(line);
    // A notice that changes none of these eight values must not throw away what the player has
    // prepared. If one did change, all prepared values are replaced.
    if (now == m_nBaseAttr)
        return;
    m_nBaseAttr = now;
    m_nCurAttr = m_nBaseAttr;
    for (int line = 0; line < kLineCount; ++line)
        ShowLine(line);
}

void EnhanceProperty::UpDatedataM()
{
    if (GameSence::GetInstance()->GetSelfRole()) {
        for (int line = 0; line < kLineCount; ++line) {
            if (auto* edit = FindChild<RDWnd2DEditCL>(Edit(line))) {
                // Compared with the player's live value, so a line goes back to the plain colour
                // once its points are taken back or granted.
                const bool same = m_nCurAttr[line] == PlayersValue(line);
                edit->SetTextColor(RDColor::COLORTABLE[same ? kSameColor : kChangedColor]);
            }
        }
    }
    GameWnd::UpDatedataM();
}
