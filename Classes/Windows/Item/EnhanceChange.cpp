/*
 * Holds an equipment in slot 0 and a change material in slot 1 and turns the pair into a form for
 * the server. Item_MoveIn fills a slot from the package, or empties the slot that the item lies
 * in. ChangeBtn_OnLButtonUp reads the price and the chosen type back from the texts of the
 * controls, checks everything and asks in a message box. The answer reaches EnhanceChangeOKCancel,
 * which sends the form; OnSubmitFormResult then starts the result animation and its timer.
 * UpDatedataM ends the animation and turns the button on again.
 */
#include "Classes/Windows/Item/EnhanceChange.h"

#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CMessageBoxDataMgr.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/DataMgr/ItemData.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Foundation/Drawing/ICanvas.h"
#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Core/GUIAPI.h"

#include <charconv>

namespace {

// The background is drawn under this tag, and DrawM hides it by the same tag.
constexpr int kTagBackground = 100;
constexpr int kAnimMs = 1000;
constexpr RDColor kGoldColor(0xffdaac6e);
constexpr RDColor kHintColor(0xff979282);

constexpr int kTextNoType = 220;
constexpr int kTextTypePlaceholder = 235;
constexpr int kTextNotAMaterial = 256;
constexpr int kTextNotRefined = 257;
constexpr int kTextNoRefineType = 258;
constexpr int kTextNotEquipment = 259;
constexpr int kTextHeroItem = 260;
constexpr int kTextAskFrom = 261;
constexpr int kTextGradeBefore = 262;
constexpr int kTextGradeAfter = 263;
constexpr int kTextSameType = 264;
constexpr int kTextAskTo = 265;
constexpr int kTextAskEnd = 266;
constexpr int kTextNotEnoughGold = 267;
constexpr int kTextNoMaterial = 268;
constexpr int kTextNoEquipment = 269;
constexpr int kTextPutEquipment = 270;
constexpr int kTextNeedGold = 271;
// The names of the materials lie in a row from here, one per grade: grade 2 is text 272 + 2 = 274.
constexpr int kTextFirstMaterial = 272;

constexpr char kTypeControl[] = "EnhanceType";

// Reads the leading digits and stops at the first other character: "1500" gives 1500, "1,500"
// gives 1. A text that doesn't start with a number, or is empty, leaves the 0.
int64_t ShownGold(const std::string& text)
{
    int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

// One list shared by all windows of this kind, handed out by reference so that the constructor can
// overwrite it. The position in the list is the grade.
std::array<std::string, RefineWnd::kTopGrade + 1>& EnhanceChange::MaterialNames()
{
    static std::array<std::string, kTopGrade + 1> names = {GbkWording("低级灵元精粹"), GbkWording("中级灵元精粹"),
                                                           GbkWording("高级灵元精粹"), GbkWording("特级灵元精粹")};
    return names;
}

// Compares whole GBK strings. The -1 for an unknown name is below any needed grade, so the
// caller's "less than needed" test refuses unknown names as well.
int EnhanceChange::GetEnhanceChangeMatIdxByName(const std::string& name)
{
    const auto& names = MaterialNames();
    const auto found = std::ranges::find(names, name);
    return found != names.end() ? static_cast<int>(found - names.begin()) : -1;
}

EnhanceChange::EnhanceChange(const std::string& name) : RefineWnd(name, kItemWndEnhanceChange, 2)
{
    for (int grade = 0; grade <= kTopGrade; ++grade)
        MaterialNames()[static_cast<size_t>(grade)] = GbkText(kTextFirstMaterial + grade);
    LuaHelp::GetEnhanceTypeStr(m_vecEnhanceType);
    LuaHelp::GetItemCanEnhanceTypes(m_vecItemCanEnhanceType);
    // Kept both ways: the form needs the number of a chosen name, the check for an unchanged type
    // needs the name of a number. If a name or number comes twice, the later entry wins.
    for (const EnhanceType& type : m_vecEnhanceType) {
        m_mapTypeByName[type.name] = type.type;
        m_mapNameByType[type.type] = type.name;
    }
    OnTap("Close", &EnhanceChange::Close_OnLButtonUp);
    OnTap("ChangeBtn", &EnhanceChange::ChangeBtn_OnLButtonUp);
    OnTap("ToShopMall", &EnhanceChange::ToShopMall_OnLButtonUp);
    // The animations stay hidden until a result arrives, and they ignore touches so that they
    // don't take taps meant for the controls beneath them.
    for (const char* animation : {"EnhanceOK", "EnhanceFail"}) {
        SetChildVisible(animation, false);
        IgnoreTouches(animation);
        SetChildEnable(animation, false);
    }
    // Text 268 serves twice: as the caption of the material slot here and as the notice when the
    // button is pressed with that slot empty.
    const std::pair<const char*, std::pair<int, RDColor>> captions[] = {
        {"NeedMoneyST", {kTextNeedGold, kGoldColor}},
        {"PutEquipST", {kTextPutEquipment, kHintColor}},
        {"PutMatST", {kTextNoMaterial, kHintColor}},
    };
    for (const auto& [control, caption] : captions) {
        MakeLabel(control);
        if (auto* edit = Child<RDWnd2DEditCL>(control))
            edit->SetTextColor(caption.second);
        SetChildUtf8(control, Text(caption.first));
    }
    MakeLabel("Money");
    // This label is also where the price is kept: ChangeBtn_OnLButtonUp reads the number back from
    // it, so it must begin with plain digits.
    SetChildGbk("Money", Format("%d", LuaHelp::GetEnhanceChangeGold()));
}

// Takes the image only if its texture exists and its size can be read. Otherwise the id becomes 0,
// which DrawM takes as no background, and the window works out its size with CalSize.
void EnhanceChange::SetImageID(uint32_t imageId)
{
    ICanvas* canvas = GetScreenCanvas();
    const auto size = canvas && canvas->IsTextureExist(imageId) ? GUIAPI::GetImageSize(canvas, imageId) : std::nullopt;
    m_nImageID = size ? imageId : 0;
    if (size)
        SetSizeM(size->width, size->height);
    else
        CalSize();
}

bool EnhanceChange::DrawM(ICanvas* canvas)
{
    if (m_nImageID != 0)
        canvas->Draw(0, 0, m_nImageID, kTagBackground, GetNode());
    else
        HidePart(kTagBackground);
    return RefineWnd::DrawM(canvas);
}

void EnhanceChange::Close_OnLButtonUp(EventDataD&)
{
    CloseM();
}

void EnhanceChange::ToShopMall_OnLButtonUp(EventDataD&)
{
    GUIFormManager::GetInstance()->ShowWndByClassName("GameMall");
}

void EnhanceChange::EnableButton(bool enable)
{
    SetChildEnable("ChangeBtn", enable);
}

// Type -1 and GUID 0 mean that no request is under way.
void EnhanceChange::ClearPending()
{
    m_nPendingType = -1;
    m_nPendingGUID = 0;
}

// Taking out the equipment also drops the pending request and refreshes the type list, since both
// belong to that equipment. Taking out the material leaves them alone.
void EnhanceChange::ClearSlot(int slot)
{
    Empty(slot);
    if (slot == 0) {
        ClearPending();
        UpdataEnhanceTypeList();
    }
}

// The result is a position in m_vecItemCanEnhanceType, not a refine type. It is -1 for item id 0,
// an unknown item, anything but equipment, and a subtype that the list lacks.
int EnhanceChange::GetItemCanEnhanceTypeIdx(uint16_t itemId) const
{
    const DATA::Item* data = itemId != 0 ? DBManager::GetInstance()->GetItemData(itemId) : nullptr;
    if (!data || data->type != kEquipmentType)
        return -1;
    const auto found = std::ranges::find(m_vecItemCanEnhanceType, int{data->subType}, &ItemCanEnhanceType::subType);
    return found != m_vecItemCanEnhanceType.end() ? static_cast<int>(found - m_vecItemCanEnhanceType.begin()) : -1;
}

// A refused item returns at its notice and leaves the slots as they were. A hero's item is refused
// before anything changes; the later refusals come after the button is turned on and the result
// animations are hidden.
void EnhanceChange::Item_MoveIn(ItemGUIData* item)
{
    if (IsHeroItem(item))
        return Notice(kTextHeroItem);
    EnableButton(true);
    Tools::EnableAnimate(this, "EnhanceOK", false);
    Tools::EnableAnimate(this, "EnhanceFail", false);

    if (IsPackageItem(item)) {
        const DATA::Item* data = DBManager::GetInstance()->GetItemData(item->m_nConfigID);
        const Proto::ITEM_INFO* info = GameItemData::GetInstance()->GetItemInfoByIDNoTemp(item->m_nGUID);
        if (data && info) {
            // A material goes to its slot wherever it was offered; its key name must be a material's.
            if (data->type == kMaterialType) {
                if (GetEnhanceChangeMatIdxByName(std::string(TextOf(data->keyName))) < 0)
                    return Notice(kTextNotAMaterial);
                Place(1, *item);
            } else {
                if (data->type != kEquipmentType)
                    return Notice(kTextNotEquipment);
                if (GetItemCanEnhanceTypeIdx(data->id) == -1)
                    return Notice(kTextNoRefineType);
                // Level 0 means not refined, so there is no type to change.
                if (ItemData::Of(*info).refineLevel == 0)
                    return Notice(kTextNotRefined);
                Place(0, *item);
                UpdataEnhanceTypeList();
            }
            GameItemData::GetInstance()->InvalidateGUIData();
        }
    } else if (const int position = PositionOf(item); position >= 0 && position < SlotCount()) {
        // An item that isn't from the package is taken as one lying in this window, and its
        // position names the slot to empty. Positions outside the slots are ignored.
        ClearSlot(position);
    }
    UpdataProperty();
    GameItemData::GetInstance()->InvalidateGUIData();
}

// Each refusal returns before the pending values are set and before a form is made.
void EnhanceChange::ChangeBtn_OnLButtonUp(EventDataD&)
{
    if (!DBManager::GetInstance()->GetItemConfig())
        return;
    if (IsEmpty(0))
        return Notice(kTextNoEquipment);
    if (IsEmpty(1))
        return Notice(kTextNoMaterial);
    const DATA::Item* material = DataOf(1);
    const Proto::ITEM_INFO* equipment = InfoOf(0);
    // A filled slot can still lack its table entry or its item in the store; the press then ends
    // without a notice.
    if (!DataOf(0) || !material || !equipment || !InfoOf(1))
        return;
    const ItemData data = ItemData::Of(*equipment);
    const int level = data.refineLevel;
    if (level == 0)
        return Notice(kTextNotRefined);
    if (!Child("Money"))
        return;
    const int64_t gold = ShownGold(GetChildText("Money"));
    // The lower bound of 0 matters because of the cast: a negative price would turn into a huge
    // unsigned number and no purse would be enough.
    if (Tools::GetPlayerSelfMoney() < static_cast<uint64_t>(std::max<int64_t>(gold, 0)))
        return Notice(kTextNotEnoughGold);
    const std::string typeName = GetChildText(kTypeControl);
    // Both an empty control and one that still shows the placeholder count as no type chosen.
    if (typeName.empty() || typeName == GbkText(kTextTypePlaceholder))
        return Notice(kTextNoType);
    const int current = data.refined.type;
    // For a number without a name the map adds an empty string, which can't equal typeName, as
    // that was found not to be empty.
    if (m_mapNameByType[current] == typeName)
        return Notice(kTextSameType);
    // The slot takes a material by its key name, but its grade goes by its name.
    const int needed = NeededGrade(level);
    // A higher grade than needed is accepted. With needed at 2, grades 2 and 3 pass, while grade 1
    // and an unknown name (-1) are refused.
    if (GetEnhanceChangeMatIdxByName(std::string(TextOf(material->name))) < needed) {
        return NoticeText(GbkWording("%s%d%s%s。", GbkText(kTextGradeBefore), level, GbkText(kTextGradeAfter),
                                     MaterialNames()[static_cast<size_t>(needed)]));
    }

    m_nPendingType = current;
    m_nPendingGUID = equipment->itemGuid;
    const auto chosen = m_mapTypeByName.find(typeName);
    const int type = chosen != m_mapTypeByName.end() ? chosen->second : 0;
    // The order of the parameters is part of the form: equipment, material, new type as a decimal
    // number. A name that the map doesn't know is sent as type 0.
    PreparedForm form = MakeForm("精炼改变表单", {SiteParam(0), SiteParam(1), Format("%d", type)});
    // All pieces must be GBK before they are joined. The current type's name comes as UTF-8 and is
    // converted; typeName was read from the control and is used as it is.
    const std::string text = GbkText(kTextAskFrom) + "#COLORCOLOR_RED#[" +
                             StringHelper::convertUTF8ToGBK(LuaHelp::GetEnhanceTypeStrByType(current), true) +
                             "]#COLOREND#" + GbkText(kTextAskTo) + "#COLORCOLOR_RED#[" + typeName + "]#COLOREND#" +
                             GbkText(kTextAskEnd);
    // The form goes with the box and comes back through FormOf. The callback captures nothing, so
    // it keeps no pointer to this window.
    ConfirmForm(text, std::move(form),
                [](EventDataD& event) { CMessageBoxDataMgr::GetInstance()->OnEnhanceChangeOKCancel(event); });
}

// An m_lParam of 0 is the refusal; it and a missing form only drop the pending request. Otherwise
// the earlier result's timer and flag are cleared before the new request goes out.
void EnhanceChange::EnhanceChangeOKCancel(EventDataD& event)
{
    const PreparedForm form = FormOf(event);
    if (event.m_lParam == 0 || !form)
        return ClearPending();
    DelTimer(kAnimTimer);
    m_bAnimPlaying = false;
    EnableButton(false);
    SendForm(*form);
}

void EnhanceChange::OnSubmitFormResult(bool bSuccess)
{
    Tools::EnableAnimate(this, bSuccess ? "EnhanceOK" : "EnhanceFail", true);
    m_bAnimPlaying = true;
    // OnTimer deletes the timer at its first tick, so it runs once and ends the playing state
    // after 1000 ms at the latest.
    AddTimer(kAnimTimer, kAnimMs, [this](int id) { OnTimer(id); });
    UpdataProperty();
    ClearPending();
}

void EnhanceChange::OnTimer(int id)
{
    if (id != kAnimTimer)
        return;
    DelTimer(id);
    m_bAnimPlaying = false;
}

void EnhanceChange::UpdataProperty()
{
    RefreshCount(0);
    RefreshCount(1);
}

// The result counts as playing until the timer drops the flag or either animation reports its end,
// whichever comes first. While nothing plays, each update hides both animations and turns the
// button on.
void EnhanceChange::UpDatedataM()
{
    const bool playing = m_bAnimPlaying && !Tools::CheckAnimateEnd(this, "EnhanceOK", true) &&
                         !Tools::CheckAnimateEnd(this, "EnhanceFail", true);
    if (!playing) {
        Tools::EnableAnimate(this, "EnhanceOK", false);
        Tools::EnableAnimate(this, "EnhanceFail", false);
        EnableButton(true);
    }
    RefineWnd::UpDatedataM();
}
