/*
 * Keeps a fixed set of head controls, two pages deep, and assigns the team's members to them
 * instead of creating heads as people join. UpdateUI_Members spreads the member IDs over the
 * slots; UpDatedataM then decides on each update which heads and which arrow are visible and moves
 * a running slide one step. m_speed is the state they share: it is 0 at rest, and while it is not,
 * the hide, show and page buttons are ignored. The hidden state is also written to GameStatus,
 * from which a newly built panel takes its start.
 */
#include "Classes/Windows/Social/TeamMemberWindow.h"

#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CTeamDataMgr.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Social/TeamRoleHeadInfo.h"
#include "Foundation/Text/Format.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"

namespace {

constexpr uint32_t kImageHide = 1900300100;
constexpr uint32_t kImageShow = 1900300104;
constexpr uint32_t kImageLeft = 1900340074;
constexpr uint32_t kImageRight = 1900340070;
constexpr int kRowGap = 16;
constexpr int kPanelMargin = 5;
constexpr char kContainer[] = "TeamMemberWindow_Empty";

RDWnd2DButtonCL* MakeButton(const char* name, RDWndBaseCL* parent, uint32_t image, const std::string& hint = {})
{
    auto* button = new RDWnd2DButtonCL(name, parent, image, 0, 0);
    button->AttachNode();
    if (!hint.empty())
        button->SetHint(hint);
    return button;
}

}  // namespace

// The row count comes from a Lua global, 5 by default, and is held at 1 or more.
TeamMemberWindow::TeamMemberWindow(const std::string& name, RDWndBaseCL* parent)
    : BackdropWnd(name, parent), m_rows(std::max(1, LuaAux::GetLuaGlobal("TeamMemberWindowRows", 5))),
      m_hidden(!GameStatus::GetInstance()->m_teamPanelShown)
{
    // Only two columns are drawn: a first page of heads and a second.
    [[maybe_unused]] const int columns = LuaAux::GetLuaGlobal("TeamMemberWindowCols", 2);

    RDWnd2DButtonCL* hide = MakeButton("HideBtn", this, kImageHide, Wording("隐藏组队面板"));
    RDWnd2DButtonCL* show = MakeButton("ShowBtn", this, kImageShow, Wording("显示组队面板"));
    hide->SetVisibleM(!m_hidden);
    show->SetVisibleM(m_hidden);
    OnTap("HideBtn", &TeamMemberWindow::HideBtn_OnLButtonUp);
    OnTap("ShowBtn", &TeamMemberWindow::ShowBtn_OnLButtonUp);

    auto* container = new RDWnd2DBaseCL(kContainer, this);
    container->AttachNode();
    container->SetPosM(0, hide->GetSizeM().height);

    int y = 0;
    int width = 0;
    for (int row = 0; row < m_rows; ++row) {
        // Both pages lie on top of each other: with five rows, slots 2 and 7 share the third
        // place. UpDatedataM shows at most one of the two.
        for (const int slot : {row, row + m_rows}) {
            auto* head = new TeamRoleHeadInfo(Format("TEAMROLE_%d", slot), container);
            head->AttachNode();
            head->SetPosM(0, y);
            head->SetVisibleM(false);
            width = head->GetSizeM().width;
            m_rowHeight = head->GetSizeM().height + kRowGap;
        }
        y += m_rowHeight;
    }
    m_panelWidth = width + kPanelMargin;
    // The extra row leaves room for an arrow below a full page.
    container->SetSizeM(m_panelWidth, y + m_rowHeight);

    for (const auto& [buttonName, image, toFirst] :
         {std::tuple{"LeftBtn", kImageLeft, true}, {"RightBtn", kImageRight, false}}) {
        RDWnd2DButtonCL* arrow = MakeButton(buttonName, container, image);
        arrow->SetPosM(0, y);
        arrow->SetVisibleM(false);
        // The page flag is copied into the handler, since the list it comes from ends with this
        // loop.
        arrow->SetOnLButtonUp([this, toFirst = toFirst](EventDataD&) { TurnPage(toFirst); });
    }
    SetSizeM(std::max(m_panelWidth, hide->GetSizeM().width), container->GetPosM().y + container->GetSizeM().height);
    KeepOwnSize();

    // The panel stays out of sight until UpdateUI_Members finds a team.
    SetVisibleM(false);
    // This is the same resting state in which Slide leaves a panel that has moved out.
    if (m_hidden) {
        container->SetPosM(-m_panelWidth, container->GetPosM().y);
        container->SetVisibleM(false);
    }
}

RDWnd2DBaseCL* TeamMemberWindow::Container() const
{
    return Child(kContainer);
}

TeamRoleHeadInfo* TeamMemberWindow::Head(int slot) const
{
    const RDWnd2DBaseCL* container = Container();
    return container ? FindControl<TeamRoleHeadInfo>(container, Format("TEAMROLE_%d", slot)) : nullptr;
}

int TeamMemberWindow::OtherMembers() const
{
    // The player is taken off the count; the lower bound covers a count of 0.
    return std::max(0, CTeamDataMgr::GetInstance()->GetTeamInfo().memberCount - 1);
}

void TeamMemberWindow::UpdateUI_Members()
{
    const CTeamDataMgr& teams = *CTeamDataMgr::GetInstance();
    if (!teams.HasTeam()) {
        SetVisibleM(false);
        return;
    }
    SetVisibleM(true);
    // When the others fit on one page no arrow is shown, so a panel left on the second page must
    // go back by itself.
    if (OtherMembers() <= m_rows)
        m_firstPage = true;

    const uint64_t self = Tools::GetPlayerSelfGUID();
    int slot = 0;
    for (const Proto::TEAM_MEMBER& member : teams.GetMembers()) {
        // The player's own entry uses up no slot, and members beyond both pages are left out.
        if (member.roleGuid == self || slot >= 2 * m_rows)
            continue;
        if (TeamRoleHeadInfo* head = Head(slot++))
            head->SetMemberID(member.roleGuid);
    }
    // Slots left over are emptied, or someone who has gone would keep a head.
    for (; slot < 2 * m_rows; ++slot) {
        if (TeamRoleHeadInfo* head = Head(slot))
            head->SetMemberID(0);
    }
    UpDatedataM();
}

// Moves the container by one step and stops it exactly at the end. With a panel 95 wide, a step
// from -90 would reach -100, so x is set to -95, the container is hidden and m_speed returns to 0.
void TeamMemberWindow::Slide()
{
    RDWnd2DBaseCL* container = Container();
    if (!container || m_speed == 0)
        return;
    int x = container->GetPosM().x + m_speed;
    if (m_speed < 0 && x <= -m_panelWidth) {
        x = -m_panelWidth;
        container->SetVisibleM(false);
        m_speed = 0;
    } else if (m_speed > 0 && x >= 0) {
        x = 0;
        container->SetVisibleM(true);
        m_speed = 0;
    }
    container->SetPosM(x, container->GetPosM().y);
}

void TeamMemberWindow::UpDatedataM()
{
    if (GetVisibleM()) {
        Slide();
        for (int slot = 0; slot < 2 * m_rows; ++slot) {
            if (TeamRoleHeadInfo* head = Head(slot)) {
                const bool onShownPage = (slot < m_rows) == m_firstPage;
                head->SetVisibleM(onShownPage && head->GetMemberID() != 0);
            }
        }
        const int others = OtherMembers();
        const bool paged = others > m_rows;
        // The arrow stands right under the last head of the page: with seven others and five rows,
        // below row 5 on the first page and below row 2 on the second.
        const int shownRows = m_firstPage ? m_rows : others - m_rows;
        const RDWnd2DBaseCL* container = Container();
        for (const char* arrow : {"LeftBtn", "RightBtn"}) {
            RDWnd2DBaseCL* button = container ? FindControl(container, arrow) : nullptr;
            if (!button)
                continue;
            button->SetPosM(0, m_rowHeight * shownRows);
            // The right arrow is visible on the first page and the left one on the second.
            button->SetVisibleM(paged && (arrow[0] == 'L') != m_firstPage);
        }
    }
    GameWnd::UpDatedataM();
}

void TeamMemberWindow::HideBtn_OnLButtonUp()
{
    RDWnd2DBaseCL* container = Container();
    if (m_speed != 0 || !container)
        return;
    m_speed = -kSlideStep;
    container->SetPosM(0, container->GetPosM().y);
    // The container has to stay visible while it moves; Slide hides it at the end.
    container->SetVisibleM(true);
    m_hidden = true;
    GameStatus::GetInstance()->m_teamPanelShown = false;
    SetChildVisible("HideBtn", false);
    SetChildVisible("ShowBtn", true);
}

void TeamMemberWindow::ShowBtn_OnLButtonUp()
{
    RDWnd2DBaseCL* container = Container();
    if (m_speed != 0 || !container)
        return;
    m_speed = kSlideStep;
    container->SetPosM(-m_panelWidth, container->GetPosM().y);
    container->SetVisibleM(true);
    m_hidden = false;
    GameStatus::GetInstance()->m_teamPanelShown = true;
    SetChildVisible("HideBtn", true);
    SetChildVisible("ShowBtn", false);
}

void TeamMemberWindow::TurnPage(bool toFirst)
{
    if (m_speed == 0)
        m_firstPage = toFirst;
}
