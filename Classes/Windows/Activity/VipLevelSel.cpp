/*
 * Lets the player pick a VIP level and confirms its price before buying. Select keeps the choice
 * in m_selected as an index from 0, or -1 for none, and Ok_OnLButtonUp checks it against the level
 * and price table held by the VIP panel. Each refusal goes through Inform, and a confirmed
 * purchase through VipRequests. Notices and the confirmation share one box name, so CloseM needs a
 * single lookup.
 */
#include "Classes/Windows/Activity/VipLevelSel.h"

#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Activity/VipRequests.h"
#include "Classes/Windows/Activity/VipWnd.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Foundation/Text/Format.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DImageCL.h"

namespace {

constexpr int kTextNotForSale = 87;
constexpr int kTextBeyondSale = 88;
constexpr int kTextChooseFirst = 89;
constexpr int kTextHighest = 441;
constexpr int kTextYourLevel = 442;
constexpr int kTextChooseHigher = 443;
constexpr int kTextPrice = 444;
constexpr int kTextDays = 445;
constexpr int kTextLevelLabel = 448;
constexpr int kSecondsPerDay = 86400;
constexpr RDColor kNormalColor = 0xFFA8794D;
constexpr RDColor kSelectColor = 0xFFFF9501;

std::string LevelImage(int index)
{
    return Format("ImgLvl%d", index);
}

std::string LevelLabel(int index)
{
    return Format("Edit%d", index);
}

}  // namespace

VipLevelSel::VipLevelSel(const std::string& name) : GameWnd(name)
{
    if (Build(kName)) {
        SetMoveWithLBM();
        SetIsESCClose(true);
        SetFlagsM(kWndTopOnActivate);
        CenterInParent(*this);
    }
    // Indexes start at 0 while the labels show levels from 1, so index 2 reads as level 3.
    for (int index = 0; index < kLevels; ++index) {
        SetChildUtf8(LevelLabel(index), Text(kTextLevelLabel, index + 1));
        MakeLabel(LevelLabel(index));
        if (RDWnd2DBaseCL* label = FindChild(LevelLabel(index)))
            label->SetTextColorM(kNormalColor);
        if (RDWnd2DBaseCL* image = Child(LevelImage(index))) {
            image->SetWndParam(index);
            image->SetCanRevMsg(true);
            OnTap(LevelImage(index), [this, index] { Select(index); });
        }
    }
    IgnoreTouches("ImgBack");
    OnTap("BtnOk", &VipLevelSel::Ok_OnLButtonUp);
    CloseOnTap("BtnCancel");
    CloseOnTap("Close");
}

void VipLevelSel::CloseM()
{
    if (MessageBoxCL* box = MessageBoxCL::Find("Box" + GetIDM()))
        box->CloseM();
    GameWnd::CloseM();
}

void VipLevelSel::Select(int index)
{
    // The picked look of a level is the image numbered one above its normal one, so picking adds 1
    // and unpicking takes it off again.
    const auto paint = [this](int level, int step, RDColor color) {
        if (auto* image = FindChild<RDWnd2DImageCL>(LevelImage(level)))
            image->SetImageID(image->GetImageID() + step);
        if (RDWnd2DBaseCL* label = FindChild(LevelLabel(level)))
            label->SetTextColorM(color);
    };
    // Picking the same level twice must do nothing, or its image number would be shifted again.
    // The colours can be overridden by Lua globals.
    if (index == m_selected)
        return;
    if (m_selected >= 0)
        paint(m_selected, -1, LuaAux::GetLuaGlobal("VipLevelSel_NormalColor", kNormalColor.argb));
    m_selected = index;
    paint(m_selected, 1, LuaAux::GetLuaGlobal("VipLevelSel_SelectColor", kSelectColor.argb));
}

void VipLevelSel::Inform(const std::string& text)
{
    MessageBoxCL::Show(text, MessageBoxCL::kPlain, MessageBoxCL::kOkOnly, "Box" + GetIDM())->SetIsESCClose(true);
}

// The checks run from the general to the particular: a choice made, the panel open, the current
// level within the sale, the target above it, and a price known.
void VipLevelSel::Ok_OnLButtonUp()
{
    if (m_selected < 0)
        return Inform(Text(kTextChooseFirst));
    const VipWnd* panel = GetWnd<VipWnd>();
    if (!panel)
        return;
    const int current = panel->GetLevel();
    if (current > VipWnd::kMaxLevel)
        return Inform(Text(kTextBeyondSale));
    const int target = m_selected + 1;
    // At level 3 the targets 1 to 3 are refused and 4 is accepted. A player already at the top
    // level is told so instead of being asked to choose higher.
    if (target <= current) {
        if (current == VipWnd::kMaxLevel)
            return Inform(Text(kTextHighest));
        return Inform(Format("%s%d%s", Text(kTextYourLevel), current, Text(kTextChooseHigher)));
    }
    const uint32_t cost = panel->GetVipLevelCostVal(target);
    const uint32_t time = panel->GetVipLevelTimeVal(target);
    // The panel also returns 0 for a level missing from its table, so this covers unknown levels
    // as well.
    if (cost == 0)
        return Inform(Text(kTextNotForSale));
    // The two texts are joined into one format that takes all four values in order. Whole days are
    // shown: 2592000 seconds give 30, and a part of a day is dropped.
    const std::string text = Format(Text(kTextPrice) + Text(kTextDays), current, target, cost, time / kSecondsPerDay);
    MessageBoxCL* box = MessageBoxCL::Show(text, MessageBoxCL::kPlain, MessageBoxCL::kOkCancel, "Box" + GetIDM());
    box->SetIsESCClose(true);
    // The target is copied, so picking another level while the box is open does not change what is
    // bought.
    box->SetOnCloseOK([self = WndHandle<VipLevelSel>(this), target](EventDataD&) {
        if (self.GetLive())
            VipRequests::BuyLevel(target);
    });
}
