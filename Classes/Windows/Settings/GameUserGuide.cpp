/*
 * Shows the user guide as a tree of topics with entries, next to a text panel and a scroll bar.
 * The constructor prepares one visible top item, under which UpdataUserGuideData builds the topics
 * and collects the entries' texts in m_descriptions. A click looks up the text there and passes it
 * to ShowText, which InitUserGuideData also uses for a whole topic. Tree and scroll bar follow
 * each other through two handlers, both of which rely on HiddenLines.
 */
#include "Classes/Windows/Settings/GameUserGuide.h"

#include "Classes/DataMgr/UserGuideMgr.h"
#include "Classes/Windows/Activity/AchieveWnd.h"
#include "Classes/Windows/Common/GUIPublicApi.h"
#include "Foundation/Text/Gbk.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Controls/RDWnd2DScrollBarVCL.h"
#include "QVGUI/Controls/RDWnd2DTreeCtrlCL.h"
#include "QVGUI/Controls/RDWnd2DTreeCtrlItem.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

namespace {

constexpr char kRootId[] = "UserGuideRoot";
constexpr WordingKey kRootTitle("操作指南");
constexpr WordingKey kFirstTopic("基本操作");
// The bar runs from 0 to 100 whatever the length of the tree, so positions are converted to and
// from lines.
constexpr int kScrollRange = 100;
constexpr int kLineHeight = 36;
constexpr int kTextName = 519;
constexpr uint32_t kDescFlags = 64;
constexpr uint32_t kNameLook = 0x400000;

}  // namespace

GameUserGuide::GameUserGuide(const std::string& name, RDWndBaseCL* parent) : GameWnd(name, parent)
{
    if (!BuildFromLayoutOrScript(*this, "GameUserGuide")) {
        // The script holds the tree's place; the control itself is native.
        if (RDWnd2DBaseCL* place = Child("Tree")) {
            // Position and size are read before the placeholder is closed. The new control takes
            // over its name, so it must exist before the events are bound to that name.
            const RDPoint at = place->GetPosM();
            const RDSize size = place->GetSizeM();
            place->CloseM();
            auto* tree = new RDWnd2DTreeCtrlCL("Tree", at.x, at.y, size.width, size.height, this);
            tree->SetLineHeight(kLineHeight);
            tree->AttachNode();
        }
    }
    Bind("Tree", WndEvent::TreeClick, &GameUserGuide::Tree_OnClick);
    Bind("Tree", WndEvent::TreeTopChange, &GameUserGuide::Tree_OnTopChange);
    if (RDWnd2DTreeCtrlCL* tree = Tree()) {
        tree->SetRootIsVisible(false);
        // The tree's own root is hidden, so this item is the one the player sees at the top. The
        // tree takes ownership of it, and later code finds it again by its id.
        auto top = std::make_unique<RDWnd2DTreeCtrlItem>(tree->GetRoot()->GetRightEdge(), tree->GetRoot());
        top->m_strID = kRootId;
        top->m_strTitle = GbkWording(kRootTitle);
        tree->GetRoot()->AddChild(std::move(top));
        tree->FoldItem(kRootId, RDWnd2DTreeCtrlItem::kUnfolded);
    }
    if (auto* bar = Child<RDWnd2DScrollBarVCL>("TreeScrollBar")) {
        bar->SetRangeM(0, kScrollRange);
        bar->SetStep(1);
    }
    Bind("TreeScrollBar", WndEvent::ScrollChange, &GameUserGuide::Tree_OnScrollChange);
    if (auto* desc = Child<RDWnd2DRichEditCL>("ItemDesc")) {
        desc->AddFlagsM(kDescFlags);
        desc->SetEditEnable(false);
        Bind("ItemDesc", WndEvent::LButtonDown,
             [this, desc](EventDataD&) { GUIPublicApi::GetInstance()->OnRichEditDown(desc, this); });
    }
    if (RDWnd2DBaseCL* title = Child("ItemName")) {
        title->SetEnableM(false);
        title->AddFlagsM(kNameLook);
        title->SetTextColorM(RDColor::COLORTABLE[RDColor::kGold]);
        SetControlUtf8(title, Text(kTextName));
    }
    // Needs the top item from above, since it returns early without one.
    UpdataUserGuideData();
    InitUserGuideData(GbkWording(kFirstTopic));
}

RDWnd2DTreeCtrlCL* GameUserGuide::Tree() const
{
    return Child<RDWnd2DTreeCtrlCL>("Tree");
}

void GameUserGuide::UpdataUserGuideData()
{
    RDWnd2DTreeCtrlCL* tree = Tree();
    RDWnd2DTreeCtrlItem* top = tree ? tree->FindItem(kRootId) : nullptr;
    if (!top)
        return;
    // The old items and their texts go together, so that no click can find the text of an entry
    // that has left the tree.
    top->ClearChildM();
    m_descriptions.clear();
    if (auto* desc = FindChild<RDWnd2DRichEditCL>("ItemDesc"))
        desc->Clear();
    for (const UserGuideGroup& group : UserGuideMgr::GetInstance()->GetGroups()) {
        RDWnd2DTreeCtrlItem* topic = top->AddChild(std::make_unique<RDWnd2DTreeCtrlItem>(top->GetRightEdge(), top));
        // Names double as ids. Entries should therefore have different names across all topics:
        // two of the same name would share the text stored last.
        topic->m_strID = topic->m_strTitle = group.name;
        for (const UserGuideItem& entry : group.items) {
            RDWnd2DTreeCtrlItem* item =
                topic->AddChild(std::make_unique<RDWnd2DTreeCtrlItem>(topic->GetRightEdge(), topic));
            item->m_strID = item->m_strTitle = entry.name;
            m_descriptions[entry.name] = entry.desc;
        }
    }
    tree->Invalidate();
}

void GameUserGuide::ShowText(const std::string& name, const std::string& markup)
{
    SetChildGbk("ItemName", name);
    if (auto* desc = FindChild<RDWnd2DRichEditCL>("ItemDesc")) {
        desc->Clear();
        desc->AppendGbkString(markup);
        // Without this, a new text could open at the place to which the previous one was scrolled.
        desc->SetTopPos(0);
    }
}

void GameUserGuide::InitUserGuideData(const std::string& topic)
{
    const auto& groups = UserGuideMgr::GetInstance()->GetGroups();
    const auto group = std::ranges::find(groups, topic, &UserGuideGroup::name);
    std::string markup;
    // An unknown topic still becomes the heading, with an empty text below it.
    if (group != groups.end()) {
        for (const UserGuideItem& entry : group->items)
            markup += "    #COLORCOLOR_YELLOW#" + entry.name + "#COLOREND#\n" + entry.desc + "\n \n";
    }
    ShowText(topic, markup);
}

void GameUserGuide::Tree_OnClick()
{
    const RDWnd2DTreeCtrlCL* tree = Tree();
    if (!tree)
        return;
    const std::string id = tree->GetCurSelectItemID();
    // Only entries are in the map. A click on the top item, or on a topic whose name no entry
    // shares, leaves the text as it is.
    if (const auto desc = m_descriptions.find(id); desc != m_descriptions.end())
        ShowText(id, desc->second + "\n");
}

// Tells how many lines do not fit: 50 lines with 20 in view give 30. If all fit, it also moves bar
// and tree back to the top. A result above 0 means that both controls exist, so the callers use
// them without a check.
int GameUserGuide::HiddenLines() const
{
    RDWnd2DTreeCtrlCL* tree = Tree();
    auto* bar = Child<RDWnd2DScrollBarVCL>("TreeScrollBar");
    if (!tree || !bar)
        return 0;
    const int hidden = tree->GetTotalLineNum() - tree->GetLineNum();
    if (hidden <= 0) {
        bar->SetCurPosNoEvent(0);
        tree->SetCurTopPos(0, false);
    }
    return std::max(hidden, 0);
}

void GameUserGuide::Tree_OnTopChange()
{
    const int hidden = HiddenLines();
    if (hidden == 0)
        return;
    const int top = Tree()->GetTopLineIdx();
    Child<RDWnd2DScrollBarVCL>("TreeScrollBar")
        ->SetCurPosNoEvent(top >= hidden ? kScrollRange : top * kScrollRange / hidden);
}

void GameUserGuide::Tree_OnScrollChange()
{
    const int hidden = HiddenLines();
    if (hidden == 0)
        return;
    auto* bar = Child<RDWnd2DScrollBarVCL>("TreeScrollBar");
    int low = 0;
    int high = 0;
    // The range is read from the bar, so the conversion still holds if something else has changed
    // it.
    bar->GetRengeM(&low, &high);
    Tree()->SetCurTopPos(AchieveWnd::ScrollTopLine(hidden, bar->GetCurPos(), low, high), false);
}
