/*
 * Collects a source equipment, a transfer stone and a destination equipment in three slots and
 * asks the server to move the refine. Item_MoveIn picks the slot for an item from its type, its
 * refine level and what the slots already hold. Transfer_OnLButtonUp checks the three together and
 * sends the form at once if the destination has no refine. Otherwise it asks in a message box
 * first, and ClearDstEnhanceOKCancel sends the form when the player agrees.
 */
#include "Classes/Windows/Item/EnhanceTransfer.h"

#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CMessageBoxDataMgr.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/DataMgr/ItemData.h"
#include "Classes/LuaCom/LuaHelp.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Item/RDItemCtrlCL.h"
#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "Platform/Engine/Log.h"

#include <charconv>

namespace {

// Together with kMaterialType this subtype marks an item as a possible transfer stone; its name
// must still be in MatName.
constexpr uint8_t kStoneSubType = 13;

constexpr int kTextNotAStone = 236;
constexpr int kTextNotOwn = 237;
constexpr int kTextAskLoses = 240;
constexpr int kTextAskGains = 241;
constexpr int kTextAskEnd = 242;
constexpr int kTextAskSure = 243;
constexpr int kTextNotEnoughGold = 244;
constexpr int kTextGradeBefore = 245;
constexpr int kTextGradeAfter = 246;
constexpr int kTextSourceLower = 247;
constexpr int kTextDifferentKinds = 248;
constexpr int kTextNoDestination = 249;
constexpr int kTextNoStone = 250;
constexpr int kTextNoSource = 251;
// The stone names lie in a row from here by grade, so grade 3 is text 252 + 3 = 255.
constexpr int kTextFirstStone = 252;
constexpr int kTextLevelSuffix = 477;

// Both ways to send, with and without the question, go through here and leave the same log entry.
void SendTransfer(const Proto::SubmitForm& form)
{
    RefineWnd::SendForm(form);
    LogInfo("发送精炼转移请求");
}

// The type names come as UTF-8, while the question they are put into is GBK.
std::string TypeName(int type)
{
    return StringHelper::convertUTF8ToGBK(LuaHelp::GetEnhanceTypeStrByType(type), true);
}

}  // namespace

// Shared by all windows of this kind; the position in the list is the grade, so the order must not
// change.
std::array<std::string, RefineWnd::kTopGrade + 1>& EnhanceTransfer::MatName()
{
    static std::array<std::string, kTopGrade + 1> names = {GbkWording("低级转神石"), GbkWording("中级转神石"),
                                                           GbkWording("高级转神石"), GbkWording("特级转神石")};
    return names;
}

int EnhanceTransfer::GetEnhanceTransferMatIdxByName(const std::string& name)
{
    const auto& names = MatName();
    const auto found = std::ranges::find(names, name);
    return found != names.end() ? static_cast<int>(found - names.begin()) : -1;
}

EnhanceTransfer::EnhanceTransfer(const std::string& name) : RefineWnd(name, kItemWndEnhanceTransfer, 3, Taps::kNone)
{
    for (int grade = 0; grade <= kTopGrade; ++grade)
        MatName()[static_cast<size_t>(grade)] = GbkText(kTextFirstStone + grade);
    OnTap("Close", &EnhanceTransfer::Close_OnLButtonUp);
    OnTap("GoShop", &EnhanceTransfer::GoShop_OnLButtonUp);
    OnTap("Transfer", &EnhanceTransfer::Transfer_OnLButtonUp);
    MakeLabel("Money");
    // Transfer_OnLButtonUp reads the price back from this label, so it must begin with plain
    // digits.
    SetChildGbk("Money", Format("%d", LuaHelp::GetEnhanceTransferGold()));
}

void EnhanceTransfer::Close_OnLButtonUp(EventDataD&)
{
    CloseM();
}

void EnhanceTransfer::GoShop_OnLButtonUp(EventDataD&)
{
    GUIFormManager::GetInstance()->ShowWndByClassName("GameMall");
}

// Items that aren't from the package are ignored here. A refused item returns before Place, so the
// slots stay as they were.
void EnhanceTransfer::Item_MoveIn(ItemGUIData* item)
{
    if (!IsPackageItem(item) || !DBManager::GetInstance()->GetItemConfig())
        return;
    const DATA::Item* data = DBManager::GetInstance()->GetItemData(item->m_nConfigID);
    const Proto::ITEM_INFO* info = GameItemData::GetInstance()->GetItemInfoByIDNoTemp(item->m_nGUID);
    if (!data || !info)
        return;
    // param1 is compared with the player's own GUID; an item that carries another one is refused.
    if (info->param1 != Tools::GetPlayerSelfGUID()) {
        Notice(kTextNotOwn);
        return GameItemData::GetInstance()->InvalidateGUIData();
    }

    // This stands for equipment without a refine: it has nothing to give and falls through the
    // tests below unchanged.
    int target = kDestination;
    if (data->type == kMaterialType && data->subType == kStoneSubType) {
        if (GetEnhanceTransferMatIdxByName(std::string(TextOf(data->name))) < 0)
            return Notice(kTextNotAStone);
        target = kStone;
    } else if (PositionOf(item) != kEquipmentType) {
        return;
    } else if (ItemData::Of(*info).refineLevel > 0) {
        // A refined equipment offered again swaps between source and destination.
        if (Slot(kSource).m_nGUID == item->m_nGUID) {
            // Emptied first, so that the item doesn't lie in two slots at once after Place.
            Empty(kSource);
            target = kDestination;
        } else if (Slot(kDestination).m_nGUID == item->m_nGUID) {
            Empty(kDestination);
            target = kSource;
        } else if (!IsEmpty(kSource)) {
            // With a source already there, a second refined equipment becomes the destination. If
            // both slots are taken, it replaces the source.
            target = IsEmpty(kDestination) ? kDestination : kSource;
        } else {
            target = kSource;
        }
    }
    Place(target, *item);
}

void EnhanceTransfer::UpdataProperty()
{
    for (int slot = 0; slot < SlotCount(); ++slot)
        RefreshCount(slot);
    // Item0 and Item2 are the source and the destination; the stone in slot 1 has no refine to
    // show.
    Tools::UpdateRefineAnimate(Child<RDItemCtrlCL>("Item0"));
    Tools::UpdateRefineAnimate(Child<RDItemCtrlCL>("Item2"));
}

// The checks run from empty slots through kind, level and stone to gold, and the first that fails
// gives its notice and ends the press.
void EnhanceTransfer::Transfer_OnLButtonUp(EventDataD&)
{
    if (!DBManager::GetInstance()->GetItemConfig())
        return;
    if (IsEmpty(kSource))
        return Notice(kTextNoSource);
    if (IsEmpty(kStone))
        return Notice(kTextNoStone);
    if (IsEmpty(kDestination))
        return Notice(kTextNoDestination);
    const DATA::Item* source = DataOf(kSource);
    const DATA::Item* stone = DataOf(kStone);
    const DATA::Item* destination = DataOf(kDestination);
    const Proto::ITEM_INFO* sourceInfo = InfoOf(kSource);
    const Proto::ITEM_INFO* destinationInfo = InfoOf(kDestination);
    if (!source || !stone || !destination || !sourceInfo || !InfoOf(kStone) || !destinationInfo)
        return;
    if (source->type != destination->type || source->subType != destination->subType)
        return Notice(kTextDifferentKinds);
    const ItemData from = ItemData::Of(*sourceInfo);
    const ItemData onto = ItemData::Of(*destinationInfo);
    const int sourceLevel = from.refineLevel;
    const int destinationLevel = onto.refineLevel;
    // Equal levels pass: a source at 5 may go onto a destination at 5 or lower, but not onto one
    // at 6.
    if (sourceLevel < destinationLevel)
        return Notice(kTextSourceLower);
    const int needed = NeededGrade(sourceLevel);
    // An unknown stone name gives -1 and fails here like a grade that is too low. The notice uses
    // the needed grade as the position of the name it shows.
    if (GetEnhanceTransferMatIdxByName(std::string(TextOf(stone->name))) < needed) {
        return NoticeText(GbkWording("%s%d%s%s。", GbkText(kTextGradeBefore), sourceLevel, GbkText(kTextGradeAfter),
                                     MatName()[static_cast<size_t>(needed)]));
    }
    if (!Child("Money"))
        return;
    int64_t gold = 0;
    const std::string shown = GetChildText("Money");
    std::from_chars(shown.data(), shown.data() + shown.size(), gold);
    // A negative price is raised to 0 before the cast, since it would otherwise become a huge
    // unsigned number.
    if (Tools::GetPlayerSelfMoney() < static_cast<uint64_t>(std::max<int64_t>(gold, 0)))
        return Notice(kTextNotEnoughGold);

    // The order of the sites is what tells the source from the destination: source, stone,
    // destination.
    PreparedForm form = MakeForm("精炼转移表单", {SiteParam(kSource), SiteParam(kStone), SiteParam(kDestination)});
    // At level 0 the destination has no refine to lose, so the question is skipped.
    if (destinationLevel == 0)
        return SendTransfer(*form);
    const std::string level = GbkText(kTextLevelSuffix);
    // First comes what the destination loses, then what it gains, each as level and type in red.
    // With levels 3 and 7 the loss shows 3 with the destination's type and the gain 7 with the
    // source's.
    const std::string text = GbkText(kTextAskLoses) + "#COLORCOLOR_RED#[" + Format("%d", destinationLevel) + level +
                             "][" + TypeName(onto.refined.type) + "]#COLOREND#" + GbkWording("，") +
                             GbkText(kTextAskGains) + "#COLORCOLOR_RED#[" + Format("%d", sourceLevel) + level + "][" +
                             TypeName(from.refined.type) + "]#COLOREND#" + GbkText(kTextAskEnd) + GbkText(kTextAskSure);
    ConfirmForm(text, std::move(form),
                [](EventDataD& event) { CMessageBoxDataMgr::GetInstance()->OnEnhanceTransferOKCancel(event); });
}

// A refusal (m_lParam 0) or an answer without a form sends nothing, and there is no pending state
// to clear.
void EnhanceTransfer::ClearDstEnhanceOKCancel(EventDataD& event)
{
    if (const PreparedForm form = FormOf(event); form && event.m_lParam != 0)
        SendTransfer(*form);
}
