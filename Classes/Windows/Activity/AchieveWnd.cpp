/*
 * Shows the achievements as a tree of categories beside a panel with the texts, progress and
 * rewards of the selected one, and sends the request to claim them. The selection is a pair,
 * m_selectedType and m_selectedAchieve, set by the first record, by a link or by a click;
 * UpdateCtrls then redraws the panel from it. UpdateTreeList must run before that, because it
 * creates the nodes and fills m_nodeValues, through which a node is traced back to its category or
 * achievement. States come from CAchieveDataMgr and the fixed data from the tables. The scroll bar
 * and the tree follow each other through a pair of handlers that convert between bar positions and
 * top lines.
 */
#include "Classes/Windows/Activity/AchieveWnd.h"

#include "Classes/Actors/CPlayer.h"
#include "Classes/DataMgr/CAchieveDataMgr.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/AchievementConfig.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Controls/RDWnd2DImageCL.h"
#include "QVGUI/Controls/RDWnd2DItemCtrl.h"
#include "QVGUI/Controls/RDWnd2DScrollBarVCL.h"
#include "QVGUI/Controls/RDWnd2DTreeCtrlCL.h"
#include "QVGUI/Controls/RDWnd2DTreeCtrlItem.h"

namespace {

constexpr int kTextLevelTooLowStart = 328;
constexpr int kTextLevelTooLowEnd = 329;
constexpr int kTextChooseAchievement = 11413;
constexpr int kRedrawTimer = 1;
constexpr int kRedrawMs = 100;
constexpr int kScrollRange = 100;
constexpr int kTreeLineHeight = 44;
constexpr RDColor kTypeColor{0xffbfdeac};
constexpr RDColor kAwardTextColor{0xff91846a};
constexpr uint16_t kAwardSlotPosition = 0xffff;
// These are control names, and each has a partner with "Caption" appended. Their order must match
// the amounts array in ShowAwards.
constexpr const char* kAmounts[] = {"ExpAwardED", "GoldAwardED", "BindGoldAwardED"};

struct StateMark {
    WordingKey suffix;
    int color;  // in RDColor::COLORTABLE
};

/// By CAchieveDataMgr::State.
const std::array<StateMark, 4>& StateMarks()
{
    // The position in the array is the state number, so the order must follow the enumeration.
    static const std::array<StateMark, 4> kMarks{{
        {WordingKey(""), RDColor::kWhite},
        {WordingKey("(未完成)"), RDColor::kRed},
        {WordingKey("(未领取)"), RDColor::kGold},
        {WordingKey("(已领取)"), RDColor::kGreen},
    }};
    return kMarks;
}

// A state outside the array gets the first mark, white and without a suffix, so the result can be
// used without a test.
const StateMark& MarkOf(int state)
{
    const auto& marks = StateMarks();
    return state >= 0 && state < std::ssize(marks) ? marks[state] : marks[0];
}

// Null means that the table is not loaded or has no such id. A selected category carries the id 0
// and relies on this null to be shown without rewards.
const DATA::Achievement* FindAchievement(int achieveId)
{
    const DATA::AchievementConfig* table = DATA::AchievementConfig::sm_poInstance;
    return table ? table->Get(static_cast<uint32_t>(achieveId)) : nullptr;
}

/// The table writes a line break as the two characters "\n".
std::string WithLineBreaks(const char* text)
{
    std::string result = text;
    return StringHelper::replace_all_distinct(result, "\\n", "\n");
}

}  // namespace

AchieveWnd::AchieveWnd(const std::string& name) : GameWnd(name)
{
    PlayOpenAndCloseSounds();
    if (Build()) {
        SetMoveWithLBM();
        SetIsESCClose(true);
        SetFlagsM(kWndTopOnActivate);
        IgnoreTouches("GUI_2");
    }
    CloseOnTap("Close");
    for (int k = 0; const std::string award : kAmounts) {
        const RDWndBaseCL* caption = GetChildM(award + "Caption");
        const RDWndBaseCL* number = GetChildM(award);
        // The places are noted before ShowAwards first moves these controls; later their positions
        // tell only where the last selection put them.
        m_amountPlaces[k++] = {caption ? caption->GetPosM() : RDPoint{}, number ? number->GetPosM() : RDPoint{}};
        MakeLabel(award);
        if (auto* edit = Child<RDWnd2DEditCL>(award))
            edit->SetTextColor(kAwardTextColor);
        SetChildGbk(award, "0");
    }
    MakeLabel("TypeNameED");
    MakeLabel("AchieveNameED");
    MakeReadOnly("TypeDesc");
    MakeReadOnly("AchieveDesc");
    MakeLabel("AllTypeProcRto", RDWnd2DEditCL::kCenterHorizontally);
    // The bar starts at zero width and stays so until ShowProgress has a total to divide by.
    if (auto* progress = Child<RDWnd2DImageCL>("AllTypeProcImg"))
        progress->SetDrawRect(0, 0, 0, 1.0f);
    for (int k = 0; k < kItemAwards; ++k) {
        // "ItemNum<k>" beside the slot gives the count.
        if (auto* cell = Child<RDWnd2DItemCtrl>("Item" + std::to_string(k))) {
            cell->SetItemInfo(&m_items[k]);
            cell->SetShowItemCount(false);
        }
        MakeLabel("ItemNum" + std::to_string(k));
        MakeLabel("ItemName" + std::to_string(k));
    }
    if (auto* bar = Child<RDWnd2DScrollBarVCL>("Scrollbar")) {
        bar->SetRangeM(0, kScrollRange);
        bar->SetStep(1);
    }
    Bind("Scrollbar", WndEvent::ScrollChange, &AchieveWnd::Tree_OnScrollChange);
    OnTap("GetAwardBtn", &AchieveWnd::GetAwardBtn_OnLButtonUp);
    // The tree has to exist before the handlers below are bound to "Tree" and before UpdateUI
    // fills it.
    MakeTree();

    InitSelect();
    Bind("Tree", WndEvent::TreeClick, &AchieveWnd::Tree_OnClick);
    Bind("Tree", WndEvent::TreeTopChange, &AchieveWnd::Tree_OnTopChange);
    if (RDWnd2DTreeCtrlCL* tree = Tree())
        tree->SetRootIsVisible(false);
    UpdateUI();
    // The window is already filled from the states held at this moment; the query goes out
    // afterwards.
    CAchieveDataMgr::AchieveStateQueryReq();
    AddTimer(kRedrawTimer, kRedrawMs, [this](int id) { OnTimer(id); });
    UpDatedataM();
}

AchieveWnd::~AchieveWnd()
{
    if (GameItemData* items = GameItemData::PeekInstance())
        items->InvalidateGUIData();
}

void AchieveWnd::MakeTree()
{
    // The script holds the tree's place; the control itself is native.
    RDWnd2DBaseCL* place = Child("Tree");
    if (!place)
        return;
    // Position and size are read before the placeholder closes, since the new control takes over
    // both, along with the name by which Tree() finds it.
    const RDPoint at = place->GetPosM();
    const RDSize size = place->GetSizeM();
    place->CloseM();
    auto* tree = new RDWnd2DTreeCtrlCL("Tree", at.x, at.y, size.width, size.height, this);
    tree->SetLineHeight(kTreeLineHeight);
    tree->AttachNode();
}

RDWnd2DTreeCtrlCL* AchieveWnd::Tree() const
{
    return Child<RDWnd2DTreeCtrlCL>("Tree");
}

// Searches every group in turn and returns -1 when none holds the id. UpdateCtrls takes a negative
// category as the first one in the tree.
int AchieveWnd::GetGroupIdByAchieveId(int achieveId)
{
    for (const DBManager::AchieveGroup& group : DBManager::GetInstance()->GetAchieveData()) {
        for (const DATA::Achievement* record : group.records) {
            if (static_cast<int>(record->id) == achieveId)
                return group.key;
        }
    }
    return -1;
}

void AchieveWnd::InitSelect()
{
    const auto& groups = DBManager::GetInstance()->GetAchieveData();
    if (groups.empty())
        return;
    m_selectedType = groups.front().key;
    // An empty first group leaves 0, which selects the category alone.
    m_selectedAchieve = groups.front().records.empty() ? 0 : static_cast<int>(groups.front().records.front()->id);
}

void AchieveWnd::SetOpenUILinkParam(const std::string& param)
{
    // A link that names no achievement opens the window where it stood.
    if (const std::optional<int> achieve = StringHelper::ParseNumber<int>(param)) {
        // An id that no group holds sets the category to -1, so the first category unfolds, while
        // the panel asks for an achievement to be chosen if the table lacks the id too.
        m_selectedAchieve = *achieve;
        m_selectedType = GetGroupIdByAchieveId(m_selectedAchieve);
    }
    UpdateCtrls();
}

void AchieveWnd::UpdateUI()
{
    UpdateTreeList();
    UpdateCtrls();
}

// Adds children until the index exists and otherwise hands back the node already there. A refresh
// therefore rewrites the same nodes instead of adding duplicates, and their addresses stay valid
// as keys of m_nodeValues. The index must not be negative.
RDWnd2DTreeCtrlItem* AchieveWnd::NodeAt(RDWnd2DTreeCtrlItem& parent, int index)
{
    while (parent.GetChildCount() <= index)
        parent.AddChild(std::make_unique<RDWnd2DTreeCtrlItem>(parent.GetRightEdge(), &parent));
    return parent.GetChild(index);
}

void AchieveWnd::UpdateTreeList()
{
    RDWnd2DTreeCtrlCL* tree = Tree();
    RDWnd2DTreeCtrlItem* root = tree ? tree->GetRoot() : nullptr;
    if (!root)
        return;
    const CAchieveDataMgr& store = *CAchieveDataMgr::GetInstance();
    const auto& groups = DBManager::GetInstance()->GetAchieveData();
    int shown = 0;
    for (int i = 0; i < std::ssize(groups); ++i) {
        const DBManager::AchieveGroup& group = groups[i];
        if (group.records.empty())
            continue;
        // Empty groups get no node, so the node index runs apart from the group index: with group
        // 1 empty, group 2 lands in node 1 but is still named "AchieveType2".
        RDWnd2DTreeCtrlItem* type = NodeAt(*root, shown++);
        type->m_strID = "AchieveType" + std::to_string(i);
        type->m_strTitle = group.records.front()->typeName;
        type->m_TextColor = kTypeColor;
        // One map serves both levels: a category node holds its group key, an achievement node its
        // id. Only the depth of the node tells which, as Tree_OnClick checks.
        m_nodeValues[type] = group.key;
        for (int j = 0; j < std::ssize(group.records); ++j) {
            const DATA::Achievement& record = *group.records[j];
            const StateMark& mark = MarkOf(store.GetStateByAchieveID(static_cast<int>(record.id)));
            RDWnd2DTreeCtrlItem* node = NodeAt(*type, j);
            node->m_strID = record.name;
            node->m_strTitle = record.name + GbkWording(mark.suffix);
            node->m_TextColor = RDColor::COLORTABLE[mark.color];
            node->SetItemIsShowReduceImage(false);
            m_nodeValues[node] = static_cast<int>(record.id);
        }
    }
    tree->Invalidate();
}

void AchieveWnd::UpdateCtrls()
{
    RDWnd2DTreeCtrlCL* tree = Tree();
    RDWnd2DTreeCtrlItem* root = tree ? tree->GetRoot() : nullptr;
    if (!root || root->GetChildCount() == 0)
        return;
    // A negative category falls back to the first node, and the loop is then skipped.
    RDWnd2DTreeCtrlItem* type = m_selectedType < 0 ? root->GetChild(0) : nullptr;
    for (int i = 0; !type && i < root->GetChildCount(); ++i) {
        if (m_nodeValues[root->GetChild(i)] == m_selectedType)
            type = root->GetChild(i);
    }
    // A category without a node, such as one with no records, leaves the panel as it was.
    if (!type)
        return;
    tree->FoldItem(type->m_strID, RDWnd2DTreeCtrlItem::kUnfolded);

    const auto* records = DBManager::GetInstance()->GetAchieveList(m_selectedType);
    if (records && !records->empty()) {
        const DATA::Achievement& first = *records->front();
        SetChildGbk("TypeNameED", first.typeName);
        SetChildGbk("TypeDesc", WithLineBreaks(first.typeDes));
    }
    const CAchieveDataMgr& store = *CAchieveDataMgr::GetInstance();
    // Claiming is possible in the finished state alone, so the button is set anew with every
    // selection.
    SetChildEnable("GetAwardBtn", store.GetStateByAchieveID(m_selectedAchieve) == CAchieveDataMgr::kFinished);
    ShowProgress();
    ShowAwards();
    tree->Invalidate();
}

void AchieveWnd::ShowProgress()
{
    const auto [finished, total] = CAchieveDataMgr::GetInstance()->GetAllFinishStatic();
    // With no achievements counted there is nothing to divide by, and the bar and its text stay
    // unchanged.
    if (total == 0)
        return;
    // The casts keep the fraction: 3 of 12 draws a quarter of the image, where integer division
    // would give 0.
    if (auto* progress = Child<RDWnd2DImageCL>("AllTypeProcImg"))
        progress->SetDrawRect(0, static_cast<float>(finished) / static_cast<float>(total), 0, 1.0f);
    SetChildGbk("AllTypeProcRto", std::to_string(finished) + "/" + std::to_string(total));
}

void AchieveWnd::ShowAwards()
{
    const DATA::Achievement* record = FindAchievement(m_selectedAchieve);
    // ShowItemAward uses this table without a test of its own, so nothing below may run without
    // it.
    if (!DATA::ItemConfig::sm_poInstance)
        return;
    // A category has no goal or rewards of its own: the panel says where to find them. An amount of 0 is no reward.
    const int32_t amounts[] = {record ? record->expAward : 0, record ? record->goldAward : 0,
                               record ? record->bindGoldAward : 0};
    for (size_t k = 0, place = 0; k < std::size(kAmounts); ++k) {
        const std::string award = kAmounts[k];
        SetChildVisible(award, amounts[k] != 0);
        SetChildVisible(award + "Caption", amounts[k] != 0);
        if (amounts[k] == 0)
            continue;
        // Only a shown amount uses up a place, so the rest close the gap: with 0 experience, 500
        // gold and 20 bound gold, gold moves to the first place and bound gold to the second.
        const auto& [captionAt, numberAt] = m_amountPlaces[place++];
        if (auto* caption = Child<RDWnd2DBaseCL>(award + "Caption"))
            caption->SetPosM(captionAt.x, captionAt.y);
        if (auto* number = Child<RDWnd2DBaseCL>(award))
            number->SetPosM(numberAt.x, numberAt.y);
    }
    // The goal and the rewards name their achievement, which the category's texts above do not.
    SetChildGbk("AchieveNameED", record ? std::string(record->name) : std::string());
    if (!record) {
        SetChildUtf8("AchieveDesc", Text(kTextChooseAchievement));
        // An empty name with a count of 0 clears each slot, so the rewards of the previous
        // selection do not linger.
        for (int k = 0; k < kItemAwards; ++k)
            ShowItemAward(k, "", 0, 0);
        return;
    }
    SetChildGbk("ExpAwardED", std::to_string(record->expAward));
    SetChildGbk("GoldAwardED", std::to_string(record->goldAward));
    SetChildGbk("BindGoldAwardED", std::to_string(record->bindGoldAward));
    SetChildGbk("AchieveDesc", WithLineBreaks(record->achDes));
    ShowItemAward(0, record->itemAward1, record->itemAward1Num, record->bind1);
    ShowItemAward(1, record->itemAward2, record->itemAward2Num, record->bind2);
    ShowItemAward(2, record->itemAward3, record->itemAward3Num, record->bind3);
    ShowItemAward(3, record->itemAward4, record->itemAward4Num, record->bind4);
}

void AchieveWnd::ShowItemAward(int index, const char* itemName, int count, int bind)
{
    const std::string number = std::to_string(index);
    const DATA::Item* item = DATA::ItemConfig::sm_poInstance->GetByKeyName(itemName);
    ItemGUIDataCL& slot = m_items[index];
    // The slot is reset first, so an absent reward leaves it blank and a new one inherits no field
    // from the last item.
    slot = ItemGUIDataCL();
    if (count == 0 || !item) {
        SetChildGbk("ItemNum" + number, "");
        SetChildGbk("ItemName" + number, "");
    } else {
        slot.m_nConfigID = item->id;
        slot.m_nIconID = item->icon;
        slot.m_nCount = count;
        slot.m_nPos = kAwardSlotPosition;
        slot.m_bGameFlag = bind != 0;
        slot.m_bFilled = true;
        // The multiplication sign is a UTF-8 literal from this source, while the item name below
        // comes from the table in GBK; each needs its own setter.
        SetChildUtf8("ItemNum" + number, "×" + std::to_string(count));
        SetChildGbk("ItemName" + number, item->name);
    }
    if (auto* cell = Child<RDWnd2DItemCtrl>("Item" + number)) {
        cell->SetItemInfo(&slot);
        cell->Invalidate();
    }
}

void AchieveWnd::GetAwardBtn_OnLButtonUp()
{
    const DATA::Achievement* record = FindAchievement(m_selectedAchieve);
    const CPlayer* player = GameSence::GetInstance()->GetSelfRole();
    if (!record || !player)
        return;
    // The level is tested here before anything is sent. A level equal to the required one is
    // enough; below it, the message is built from two texts with the level between them.
    if (player->GetRoleProperty()[RoleAttr::Level] < record->awardLevel) {
        MessageBoxCL::Show(Text(kTextLevelTooLowStart) + std::to_string(record->awardLevel) +
                           Text(kTextLevelTooLowEnd));
        return;
    }
    CAchieveDataMgr::AchieveAwardGetReq(static_cast<uint16_t>(m_selectedAchieve));
}

void AchieveWnd::Tree_OnClick()
{
    RDWnd2DTreeCtrlCL* tree = Tree();
    RDWnd2DTreeCtrlItem* root = tree ? tree->GetRoot() : nullptr;
    RDWnd2DTreeCtrlItem* node = root ? root->FindSelectItem() : nullptr;
    // The root has no parent, so it is ignored along with a click that selected nothing.
    if (!node || !node->GetParent())
        return;
    // A category shows its own description and no achievement's, so that nothing of another one can be claimed.
    const bool isCategory = node->GetParent() == root;
    // For an achievement the category is read from its parent node, so both halves of the
    // selection change together.
    m_selectedType = m_nodeValues[isCategory ? node : node->GetParent()];
    m_selectedAchieve = isCategory ? 0 : m_nodeValues[node];
    UpdateCtrls();
}

// Maps a bar position to the first visible line, from 0 to hidden. With 10 hidden lines and a
// range of 0 to 100, position 25 gives (500 + 99) / 200 = 2 and position 26 gives (520 + 99) / 200
// = 3. The position must not lie below low.
int AchieveWnd::ScrollTopLine(int hidden, int position, int low, int high)
{
    // An empty or reversed range would make the span zero or negative, and the span is a divisor.
    if (high <= low)
        high = low + kScrollRange;
    if (position >= high)
        return hidden;
    const int span = high - low;
    // The nearest line; halves round down.
    return (2 * hidden * (position - low) + span - 1) / (2 * span);
}

// Returns how many lines do not fit: 12 in total with 9 in view leave 3. It also fills in both
// pointers, which are certain to be non-null only when the result is above 0, so callers return on
// 0 before using them.
int AchieveWnd::HiddenTreeLines(RDWnd2DTreeCtrlCL*& tree, RDWnd2DScrollBarVCL*& bar) const
{
    tree = Tree();
    bar = Child<RDWnd2DScrollBarVCL>("Scrollbar");
    if (!tree || !bar)
        return 0;
    const int hidden = tree->GetTotalLineNum() - tree->GetLineNum();
    // When everything fits, both sides go back to the top, so no old offset survives a fold that
    // shortened the tree.
    if (hidden <= 0) {
        bar->SetCurPosNoEvent(0);
        tree->SetCurTopPos(0, false);
    }
    return std::max(hidden, 0);
}

void AchieveWnd::Tree_OnTopChange()
{
    RDWnd2DTreeCtrlCL* tree = nullptr;
    RDWnd2DScrollBarVCL* bar = nullptr;
    const int hidden = HiddenTreeLines(tree, bar);
    if (hidden == 0)
        return;
    const int top = tree->GetTopLineIdx();
    bar->SetCurPosNoEvent(top >= hidden ? kScrollRange : top * kScrollRange / hidden);
}

void AchieveWnd::Tree_OnScrollChange()
{
    RDWnd2DTreeCtrlCL* tree = nullptr;
    RDWnd2DScrollBarVCL* bar = nullptr;
    const int hidden = HiddenTreeLines(tree, bar);
    if (hidden == 0)
        return;
    int low = 0;
    int high = 0;
    // The range is asked of the bar itself, so the conversion holds even if it differs from the
    // one set in the constructor.
    bar->GetRengeM(&low, &high);
    tree->SetCurTopPos(ScrollTopLine(hidden, bar->GetCurPos(), low, high), false);
}

void AchieveWnd::OnTimer(int timerId)
{
    if (timerId != kRedrawTimer)
        return;
    // Both description controls are looked up by name on each tick, and one that the layout lacks
    // is skipped.
    for (const char* text : {"TypeDesc", "AchieveDesc"}) {
        if (RDWnd2DBaseCL* control = Child(text))
            control->Invalidate();
    }
}
