/*
 * Shows one guide at a time and holds the ids of the others in a queue. The open guide and the
 * queue are static, so all callers share them. Opening asks GuideHelp for name and parent and then
 * tells the scripts; Close moves on through the queue until a guide has opened or none is left.
 */
#include "Classes/Windows/Hud/GuideDlg.h"

#include "Classes/LuaCom/GUIScriptAPI.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/LuaCom/ScriptWindows.h"
#include "Classes/Windows/Hud/GuideHelp.h"

#include <limits>

namespace {

constexpr int kFollowTimerId = 4213;
constexpr int kFollowIntervalMs = 20;
constexpr int kTopNodeOrder = 1000;
/// Under every sibling: under those of an order below 0, and under the dialogs of the order 0 opened before it.
constexpr int kBottomNodeOrder = std::numeric_limits<int>::min() + 1;

}  // namespace

GuideDlg::GuideDlg(int id, const std::string& name, RDWndBaseCL* parent) : RDWnd2DBaseCL(name, parent), m_guideId(id)
{
    AttachNode(kTopNodeOrder);
}

void GuideDlg::Open(int id)
{
    std::string name;
    RDWndBaseCL* parent = nullptr;
    // An id the scripts do not know, or whose parent is not there, is dropped without an event.
    if (!GuideHelp::GetGuideInfo(id, name, parent))
        return;
    // Set before the event, so that the script filling the guide can reach it through GetCurrent.
    m_pCurGuide = WndHandle<GuideDlg>(new GuideDlg(id, name, parent));
    OnGameLuaEvent(LuaEvent::GuideShown, id);
}

void GuideDlg::AddGuide(int id)
{
    if (GetCurrent())
        m_GuideArray.push_back(id);
    else
        Open(id);
}

void GuideDlg::DelGuide(int id)
{
    if (GuideDlg* guide = GetCurrent(); guide && guide->m_guideId == id)
        guide->Close();
    else if (const auto waiting = std::ranges::find(m_GuideArray, id); waiting != m_GuideArray.end())
        m_GuideArray.erase(waiting);
}

void GuideDlg::DelAllGuideDlg()
{
    m_GuideArray.clear();
    if (GuideDlg* guide = GetCurrent()) {
        // These handlers would go on to the next guide.
        guide->ClearScriptEvent(WndEvent::Close);
        guide->NewClearScriptEvent(WndEvent::Close);
        guide->CloseM();
    }
    m_pCurGuide.Reset();
}

void GuideDlg::Close()
{
    // A script may answer the closing by asking for it again.
    if (!IsLiveM() || std::exchange(m_finished, true))
        return;
    // Closing can run scripts that open another guide. The handle then no longer equals this one
    // and must not be reset.
    const WndHandle<GuideDlg> closed(this);
    CloseM();
    if (m_pCurGuide == closed)
        m_pCurGuide.Reset();
    while (!GetCurrent() && !m_GuideArray.empty()) {
        const int next = m_GuideArray.front();
        // Removed before it is opened, since the event may change the queue. With 3 and 7 waiting
        // and 3 unknown, 3 is dropped and 7 opens.
        m_GuideArray.pop_front();
        Open(next);
    }
}

void GuideDlg::BindGrid(int x, int y)
{
    m_grid = {x, y};
    AddTimer(kFollowTimerId, kFollowIntervalMs, [this](int) { FollowGrid(); });
}

void GuideDlg::FollowGrid()
{
    // Works out the place at each tick, so the guide keeps to its cell as the player walks, and a
    // later SetBindOffset still counts. Without a player it stays put.
    if (RDPoint at; GuideHelp::GridToPix(m_grid.x, m_grid.y, at.x, at.y))
        SetPosM(ToPixels(at.x + m_bindOffset.x), ToPixels(at.y + m_bindOffset.y));
}

bool GuideDlg::DrawM(ICanvas* canvas)
{
    if (m_zOrder == kKeepOnTop && GetParentM()->GetChildM(0) != this) {
        // The parent comes to it again at the end of its list.
        GUIScriptAPI::MoveCtrlToParentTop(*this);
        GetNode()->SetZOrder(kTopNodeOrder);
        return false;
    }
    if (m_zOrder == kToBottom) {
        GUIScriptAPI::MoveCtrlToParentBottom(*this);
        GetNode()->SetZOrder(kBottomNodeOrder);
        // Done once, unlike staying on top, which is checked at each draw.
        m_zOrder = kStays;
    }
    return RDWnd2DBaseCL::DrawM(canvas);
}
