/*
 * Warns of worn equipment in one of two ways, chosen once at construction by a Lua global. When it
 * is set, the window has a yellow and a red icon: UpDatedataM shows each while it has pieces, and
 * DrawPostM writes the counts over them. Otherwise DrawM leaves the hint to a Lua function. The
 * list of pieces is read from GameItemData at each use, so no count is kept here.
 */
#include "Classes/Windows/Hud/EquimentNoticWindow.h"

#include "Classes/App/Tools.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/LuaCom/LuaApi.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Item/GUITipBase.h"
#include "GameData/Settings/GameBasicSetting.h"
#include "GameData/Settings/GameSettingParse.h"
#include "QVGUI/Controls/DrawnParts.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"

namespace {

struct Warning {
    Tools::WearStatus status;
    const char* icon;
    const char* word;  ///< for the tip's script
    uint32_t image;
    int x;
    int countTag;
};

// The order also sets the numbering of the tip's entries, yellow first. Each count has a tag of
// its own, so that the two can be drawn and hidden separately.
constexpr Warning kWarnings[] = {
    {Tools::kWearYellow, "YellowIcon", "YELLOW", 1902700052, 20, 102},
    {Tools::kWearRed, "RedIcon", "RED", 1902700053, 50, 101},
};

constexpr RDPoint kCountOffset{3, 3};
constexpr int kCountZOrder = 2;
constexpr int kTipTimerId = 1;
constexpr int kTipRefreshMs = 1000;

const auto& WornPieces()
{
    return GameItemData::GetInstance()->GetBrokenEquimentList();
}

auto CountPieces(const Warning& warning)
{
    // The status function is the projection: each piece is turned into its status, which is then
    // compared with the warning's.
    return std::ranges::count(WornPieces(), warning.status, Tools::GetYelloRedStatus);
}

bool IsWanted()
{
    const GameBasicSetting* options = GameSettingParse::GetInstance()->GetGameBasicSetting();
    // While there are no settings to ask, the hint counts as wanted.
    return !options || options->IsOn(GameBasicSetting::kBrokenEquipmentHint);
}

}  // namespace

EquimentNoticWindow::EquimentNoticWindow(const std::string& name, RDWndBaseCL* parent)
    : RDWnd2DBaseCL(name, parent), m_enabled(LuaAux::GetLuaGlobal("ShowBrokenEquipTip", false))
{
    if (!m_enabled)
        return;
    for (const Warning& warning : kWarnings) {
        auto* icon = new RDWnd2DButtonCL(warning.icon, this, warning.image, warning.x, 0);
        // The ids that follow are no states of this picture.
        for (int state = RDWnd2DButtonCL::kActive; state < RDWnd2DButtonCL::kStateCount; ++state)
            icon->SetTexture(state, 0);
        icon->SetButtonShine(true);
        icon->SetVisibleM(false);
        icon->SetTipFunction("tipLayoutFunctionBrokenEquip");
        icon->SetOnInitTip(BrokenEquipTipInit);
        icon->SetOnRButtonUp(BrokenButton_OnClick);
        icon->AttachNode();
    }
}

void EquimentNoticWindow::UpDatedataM()
{
    if (m_enabled) {
        // The player's option hides the window as a whole, which is why DrawM does not ask for it
        // again in this mode.
        SetVisibleM(IsWanted());
        for (const Warning& warning : kWarnings) {
            if (RDWndBaseCL* icon = FindChildM(warning.icon))
                icon->SetVisibleM(CountPieces(warning) > 0);
        }
    }
    RDWnd2DBaseCL::UpDatedataM();
}

bool EquimentNoticWindow::DrawM(ICanvas* canvas)
{
    if (m_enabled)
        return RDWnd2DBaseCL::DrawM(canvas);
    // Without icons there is no visibility to update, so the option and the list are both checked
    // at drawing time.
    if (IsWanted() && !WornPieces().empty())
        CallLua("DrawBrokenEquimentHint");
    return true;
}

void EquimentNoticWindow::DrawPostM(ICanvas* canvas)
{
    if (!m_enabled)
        return;
    for (const Warning& warning : kWarnings) {
        const auto count = CountPieces(warning);
        if (count == 0) {
            // A number drawn earlier has to go once the last piece of this colour is gone.
            HidePart(warning.countTag);
            continue;
        }
        // The offset is taken from the icon's corner: the yellow count stands at (23, 3), the red
        // one at (53, 3).
        SetPartZOrder(canvas->TextOut(warning.x + kCountOffset.x, kCountOffset.y, std::to_string(count),
                                      RDColor::COLORTABLE[RDColor::kGreen], GetNode(), warning.countTag),
                      kCountZOrder);
    }
}

void EquimentNoticWindow::BrokenEquipTipInit(EventDataD& event)
{
    GUITipBase* tip = WndHandle<GUITipBase>::FromId(static_cast<int>(event.m_lParam)).Get();
    if (!tip)
        return;
    tip->AddTimer(kTipTimerId, kTipRefreshMs);
    int count = 0;
    for (const Warning& warning : kWarnings) {
        for (const EquimentDurabilityNotice& piece : WornPieces()) {
            if (Tools::GetYelloRedStatus(piece) != warning.status)
                continue;
            // The numbering runs on across both colours. With two yellow pieces and one red, "1"
            // and "2" are YELLOW and "3" is RED, and the red piece's name goes under "3NAME".
            const std::string number = std::to_string(++count);
            tip->AddParam(number, warning.word);
            tip->AddParam(number + "NAME", piece.name);
            tip->AddParam(number + "CURDRAB", piece.durability);
            tip->AddParam(number + "MAXDRAB", piece.maxDurability);
        }
    }
}

void EquimentNoticWindow::BrokenButton_OnClick(EventDataD&)
{
    // Both icons open the same form, so the event is not looked at.
    LuaApi::Lua_GenForm("装备修理");
}
