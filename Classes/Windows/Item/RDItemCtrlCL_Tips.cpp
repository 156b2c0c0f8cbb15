// The tip of an item cell, beside those of the worn items that it would replace.
#include "Classes/Windows/Item/RDItemCtrlCL.h"

#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/DataMgr/ItemData.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Item/GUITip.h"
#include "Classes/Windows/Item/GUITipPanel.h"
#include "Classes/World/GameSence.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "QVGUI/Core/RDUIManagerCL.h"

namespace {

// The pitch sets only the starting places of the tips; SpaceOut later moves them by their real
// widths.
constexpr int kPanelZOrder = 2;
constexpr int kInFrontZOrder = 1001;
constexpr int kTipPitch = 370;
constexpr uint8_t kUncomparedSubType = 5;

// Comparison needs an equipment item outside the one excluded subtype and the player's option
// switched on. A missing settings object counts as switched off, so the item's tip then stands
// alone.
bool IsCompared(const DATA::Item& config)
{
    const GameBasicSetting* setting = GameSettingParse::GetInstance()->GetGameBasicSetting();
    return config.type == ItemData::kEquipmentType && config.subType != kUncomparedSubType && setting &&
           setting->IsOn(GameBasicSetting::kCompareItemTips);
}

/// What the owner of the item wears in its place; the player, for the items of others.
std::vector<const ItemGUIData*> FindWornRivals(const ItemGUIData& model, const DATA::Item& config)
{
    const GameSence* scene = GameSence::GetInstance();
    const Proto::ITEM_INFO* record = GameItemData::GetInstance()->GetItemInfoByID(model.m_nGUID);
    // Without a record the owner is 0, which is never taken for the hero; such an item is measured
    // against the player's equipment.
    const uint64_t owner = record ? record->param1 : 0;
    const bool ofHero = owner != 0 && owner == scene->GetPlayerHeroGUID();
    // An item already worn by the player or the hero gets no rivals, because the loop below would
    // find the item itself.
    if ((ofHero || owner == scene->GetPlayerSelfID()) && model.GetItemPos() == kItemPosEquipment)
        return {};

    GUIDataManager* slots = GUIDataManager::GetInstance();
    std::vector<const ItemGUIData*> rivals;
    for (const auto& [site, worn] : ofHero ? slots->GetHeroEquiment() : slots->GetRoleEquiment()) {
        const DATA::Item* wornConfig =
            worn.HasData() ? DBManager::GetInstance()->GetItemData(worn.m_nConfigID) : nullptr;
        // Two worn items of the same subtype both count, which makes three tips in the row. The
        // pointers lead to the entries of the worn-item container, so they serve only while those
        // entries stay.
        if (wornConfig && wornConfig->subType == config.subType)
            rivals.push_back(&worn);
    }
    return rivals;
}

void LevelHeights(const std::vector<GUITip*>& tips)
{
    // Two passes, since the tallest tip is known only after all are measured: heights 120 and 200
    // both become 200, and the widths stay.
    int tallest = 0;
    for (const GUITip* tip : tips)
        tallest = std::max(tallest, tip->GetSizeM().height);
    for (GUITip* tip : tips)
        tip->SetSizeM(tip->GetSizeM().width, tallest);
}

/// Side by side, centred on the screen, the gap between two tips being the script's `TipMarginX`.
void SpaceOut(const std::vector<GUITip*>& tips, int screenWidth)
{
    const int margin = LuaAux::GetLuaGlobal("TipMarginX", 1);
    // Starting at minus one margin leaves one gap fewer than there are tips. Widths 200 and 200
    // with margin 1 give 401; on a screen 1000 wide the tips then start at 299 and 500.
    int rowWidth = -margin;
    for (const GUITip* tip : tips)
        rowWidth += tip->GetSizeM().width + margin;
    int x = (screenWidth - rowWidth) / 2;
    for (GUITip* tip : tips) {
        tip->SetPosM(x, tip->GetPosM().y);
        x += tip->GetSizeM().width + margin;
    }
}

}  // namespace

void RDItemCtrlCL::OpenRequestedTip()
{
    // The exchange clears the request before anything else, so one request leads to one attempt
    // even if no tip can open.
    if (!std::exchange(m_tipRequested, false))
        return;
    if (const ItemGUIData* model = GetItemData(); model && m_vTipData.empty()) {
        if (model->m_nKind == kItemDataSkill)
            InitSkillTip();
        else
            InitItemTip(nullptr);
    }
    m_vTipData.clear();
}

void RDItemCtrlCL::InitItemTip(GUITipPanel* panel)
{
    const DATA::Item* config = GetItemConfig();
    RDWnd2DBaseCL* desktop = RDGetWndDeskTop();
    if (!config || !desktop || !GameSence::GetInstance()->GetSelfRole())
        return;
    // The node name given to the panel further down is the mark looked for here; while a node of
    // that name is on the desktop, no second set of tips is built.
    if (desktop->GetNode()->GetChildByName(GUITipPanel::kNodeName))
        return;

    std::vector<const ItemGUIData*> models;
    if (IsCompared(*config))
        models = FindWornRivals(*GetItemData(), *config);
    // The cell's own item goes first. The loop relies on this when it marks index 0 as the
    // compared one.
    models.insert(models.begin(), GetItemData());

    // The caller's panel is preferred, then one the desktop already has under this name, and a new
    // one is made last.
    if (!panel)
        panel = desktop->FindChild<GUITipPanel>(GUITipPanel::kName);
    if (!panel)
        panel = new GUITipPanel(GUITipPanel::kName, desktop, 0, 0, 0);
    panel->GetNode()->SetName(GUITipPanel::kNodeName);
    panel->AttachNode(m_tipInFront ? kInFrontZOrder : kPanelZOrder);

    const int count = static_cast<int>(models.size());
    // With three tips on a desktop 1280 wide, left is (1280 - 1110) / 2 = 85, and the tips open at
    // 85, 455 and 825.
    const int left = (desktop->GetSizeM().width - count * kTipPitch) / 2;
    std::vector<GUITip*> tips;
    for (int index = 0; index < count; ++index) {
        GUITip* tip =
            GUITip::OpenForItem(*panel, index, {left + index * kTipPitch, panel->GetPosM().y}, *models[index]);
        tip->SetItemCtrl(this);
        tip->SetWndParam(GetWndParam());
        tip->SetCompared(index == 0 && count > 1);
        tips.push_back(tip);
    }
    if (LuaAux::GetLuaGlobal("TipCmpSameHeight", true))
        LevelHeights(tips);
    // This needs the final widths, so it follows the creation of all the tips; it replaces x and
    // keeps y.
    SpaceOut(tips, desktop->GetSizeM().width);
    m_vTipData.clear();
    for (GUITip* tip : tips)
        m_vTipData.emplace_back(tip);
}
