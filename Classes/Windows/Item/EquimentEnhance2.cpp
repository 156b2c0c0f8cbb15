/*
 * Supplies what sets the three-slot refine window apart from its base class: slot 0 holds the
 * equipment, slot 1 the refine stones, slot 2 an optional luck stone. The constructor prepares the
 * labels, the description and the level limit. After that the overrides answer the base's
 * questions: whether an item may enter, whether an automatic target makes sense, and what the form
 * carries. UpdataProperty reads the equipment's current level from slot 0 and derives stones, gold
 * and chance from it.
 */
#include "Classes/Windows/Item/EquimentEnhance2.h"

#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CMessageBoxDataMgr.h"
#include "Classes/DataMgr/ItemData.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Item/RDItemCtrlCL.h"
#include "Foundation/Text/Format.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Controls/RDWnd2DScrollBarVCL.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

#include <charconv>

namespace {

constexpr uint8_t kRefineStoneSubType = 10;
constexpr uint8_t kLuckStoneSubType = 21;
constexpr uint32_t kValueFlags = 0x400000;
constexpr uint32_t kRichEditFlags = 64;
constexpr int kRedrawMs = 100;
// Serves twice: as the divisor that turns the scripts' hundredths of a percent into whole percent,
// and as the cap on the chance shown.
constexpr int kWholePercent = 100;
constexpr RDColor kValueColor(0xffd6aa71);
constexpr RDColor kCaptionColor(0xff957f66);

constexpr int kTextTargetReached = 216;
constexpr int kTextAutoTargetReached = 217;
constexpr int kTextNoTarget = 218;
constexpr int kTextTargetPlaceholder = 219;
constexpr int kTextTypePlaceholder = 221;
constexpr int kTextNoRefineType = 226;
constexpr int kTextTopLevelPlaced = 227;
constexpr int kTextNotEquipment = 228;

constexpr char kTargetEdit[] = "AutoEnhanceLevelEdit";

struct Caption {
    const char* control;
    int text;
    RDColor color;
};
constexpr Caption kCaptions[] = {
    {"StcSuccessPct", 234, kCaptionColor}, {"StcMoney", 233, kCaptionColor}, {"StcItem0", 232, kValueColor},
    {"StcItem1", 231, kValueColor},        {"StcItem2", 230, kValueColor},
};

// Accepts null because callers pass the result of a child lookup directly; a layout without that
// control just skips the colour.
void Colour(RDWnd2DEditCL* edit, RDColor color)
{
    if (edit)
        edit->SetTextColor(color);
}

}  // namespace

EquimentEnhance2::EquimentEnhance2(const std::string& name)
    : EquimentEnhance(name, kItemWndEquimentEnhance2, 3, Taps::kRightButton)
{
    MakeLabel("EditItem1Num", kValueFlags);
    Colour(Child<RDWnd2DEditCL>("EditItem1Num"), kValueColor);
    SetChildGbk("EditItem1Num", "");
    MakeLabel("EditMoney");
    Colour(Child<RDWnd2DEditCL>("EditMoney"), kValueColor);
    SetChildGbk("EditMoney", "0");
    MakeLabel("EditSuccessPct");
    Colour(Child<RDWnd2DEditCL>("EditSuccessPct"), kValueColor);
    SetChildGbk("EditSuccessPct", "0%");
    for (const Caption& caption : kCaptions) {
        MakeLabel(caption.control);
        Colour(Child<RDWnd2DEditCL>(caption.control), caption.color);
        SetChildUtf8(caption.control, Text(caption.text));
    }
    m_pDescEdit = Child<RDWnd2DRichEditCL>("RichEditDesc");
    m_pDescScroll = Child<RDWnd2DScrollBarVCL>("VScrollBar");
    if (m_pDescEdit) {
        m_pDescEdit->AddFlagsM(kRichEditFlags);
        MakeReadOnly("RichEditDesc");
        // The caption colour applies to this one append; the colour read beforehand becomes the
        // default again, so later text does not inherit it.
        const RDColor before = m_pDescEdit->GetCurTextColor();
        m_pDescEdit->SetDefaultTextColor(kCaptionColor);
        m_pDescEdit->AppendUtf8String(LuaHelp::GetEquipmentEnhanceDesc() + "\n");
        m_pDescEdit->SetDefaultTextColor(before);
        Bind("RichEditDesc", WndEvent::RichEditPosChange, &EquimentEnhance2::RichEdit_OnPosChange);
    }
    // AcceptsEquipment compares against this limit. Left at its initial 0, it would turn away
    // equipment of every level.
    m_nMaxLevel = LuaHelp::GetEquipmentEnhance2Levels();
    // The first update leaves the tie to the character alone: a free form unties the window only once it exists.
    UpdateAnimation();
    GameWnd::UpDatedataM();
    // The timer is added even when the layout has no description control, hence the null check
    // inside the callback.
    AddTimer(kRedrawTimer, kRedrawMs, [this](int) {
        if (m_pDescEdit)
            m_pDescEdit->Invalidate();
    });
}

// For materials, subtype 10 gives 1 and subtype 21 gives 2. The answer 0 stands for equipment and
// also for materials that fit no slot, so it does not prove that an item is acceptable;
// AcceptsEquipment and PlaceMaterial decide that.
int16_t EquimentEnhance2::MarkerOf(const DATA::Item& item) const
{
    constexpr int16_t kStoneSlot = 1;
    constexpr int16_t kLuckSlot = 2;
    if (item.type != kMaterialType)
        return 0;
    if (item.subType == kLuckStoneSubType)
        return kLuckSlot;
    return item.subType == kRefineStoneSubType ? kStoneSlot : 0;
}

void EquimentEnhance2::RichEdit_OnPosChange(EventDataD&)
{
    Tools::SetRichEditScrollBarPos(m_pDescEdit, nullptr, false);
}

void EquimentEnhance2::UpdataEnhanceTypeList()
{
    GetItemCanEnhanceTypeIdx(Slot(0).m_nConfigID);
}

int EquimentEnhance2::NoTypeText() const
{
    return kTextTypePlaceholder;
}

// The first failed test shows its notice and ends the check, so one refusal never shows two. The
// level limit is exclusive: with a maximum of 12, level 11 may enter and level 12 may not.
bool EquimentEnhance2::AcceptsEquipment(const DATA::Item& data, const Proto::ITEM_INFO& info)
{
    if (data.type != kEquipmentType) {
        Notice(kTextNotEquipment);
        return false;
    }
    if (ItemData::Of(info).refineLevel >= m_nMaxLevel) {
        Notice(kTextTopLevelPlaced);
        return false;
    }
    // An index of -1 means that no refine type was found for this item, which gets the same notice
    // as equipment marked as not refinable.
    if (data.canRefine == 0 || GetItemCanEnhanceTypeIdx(data.id) == -1) {
        Notice(kTextNoRefineType);
        return false;
    }
    return true;
}

// Position and subtype must agree: a luck stone aimed at position 1 returns false, places nothing
// and shows no notice.
bool EquimentEnhance2::PlaceMaterial(int position, const ItemGUIData& item, const DATA::Item& data)
{
    const bool stone = position == 1 && data.subType == kRefineStoneSubType;
    const bool luck = position == 2 && data.subType == kLuckStoneSubType;
    if (data.type != kMaterialType || !(stone || luck))
        return false;
    Place(position, item);
    return true;
}

// Without automatic refining there is no target to check. Otherwise the typed level must lie above
// the given one; bAuto only selects the wording of the refusal.
bool EquimentEnhance2::AcceptsTarget(int level, bool bAuto)
{
    if (!m_bAutoEnhance)
        return true;
    const int reached = bAuto ? kTextAutoTargetReached : kTextTargetReached;
    if (!Child(kTargetEdit)) {
        Notice(reached);
        return false;
    }
    const std::string target = GetChildText(kTargetEdit);
    // The placeholder is ordinary text in the edit, so it has to be recognised and treated like an
    // empty entry.
    if (target.empty() || target == GbkText(kTextTargetPlaceholder)) {
        Notice(kTextNoTarget);
        return false;
    }
    int value = 0;
    // Text without leading digits, or a number too large for an int, leaves value at 0, which the
    // next test refuses. At level 5, "8" passes, while "5" and "abc" do not.
    std::from_chars(target.data(), target.data() + target.size(), value);
    if (value <= level) {
        Notice(reached);
        return false;
    }
    return true;
}

RefineWnd::PreparedForm EquimentEnhance2::MakeRefineForm(int type) const
{
    // A luck stone that has gone goes as an empty text.
    return MakeForm("精炼表单2", {SiteParam(0), SiteParam(1), SiteParam(2), Format("%d", type)});
}

// Both buttons lead to the same handler, which gets only the event to tell them apart. The lambda
// captures nothing, so the box holds no pointer to this window through it.
void EquimentEnhance2::AnswerToConfirmation(MessageBoxCL& box)
{
    const auto answer = [](EventDataD& event) { CMessageBoxDataMgr::GetInstance()->OnEquimentEnhance2OKCancel(event); };
    box.SetOnCloseOK(answer);
    box.SetOnCloseCancel(answer);
}

void EquimentEnhance2::UpdataProperty()
{
    RefreshCount(1);
    RefreshCount(2);
    if (const Proto::ITEM_INFO* info = InfoOf(0)) {
        const int level = ItemData::Of(*info).refineLevel;
        SetChildGbk("EditItem1Num", Format("%d", StonesFor(level)));
        SetChildGbk("EditMoney", Format("%d", GoldFor(level)));
        // Each share drops its fraction before the sum: 2550 for the level and 1290 for the luck
        // stone give 25 + 12 = 37.
        int percent = LuaHelp::GetEquipmentEnhance2SuccessPctByLevel(level) / kWholePercent;
        if (!IsEmpty(2))
            percent += LuaHelp::GetXinyunPctAddByItemID(Slot(2).m_nConfigID) / kWholePercent;
        // The cap matters once luck is added: 90 + 25 shows as 100%, not 115%.
        SetChildGbk("EditSuccessPct", Format("%d%%", std::min(percent, kWholePercent)));
    } else {
        // The equipment no longer has item information, so the slot and the pending state are
        // given up together and the labels return to their initial values.
        Empty(0);
        ClearPending();
        SetChildGbk("EditItem1Num", "");
        SetChildGbk("EditMoney", "0");
        SetChildGbk("EditSuccessPct", "0%");
    }
    Tools::UpdateRefineAnimate(Child<RDItemCtrlCL>("Item0"));
}
