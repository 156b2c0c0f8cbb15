/*
 * Binds an item cell to a slot model, fills that model from the tables and the item store, and
 * turns taps into tip requests or uses of the item. The model is either borrowed from its owner or
 * held in m_ownedModel, and both kinds pass through AdoptModel. Changes of content are told later,
 * at a draw: m_OwnData keeps the identity that was last told, and AnnounceChange compares the
 * model with it. A record that SetItemJson puts into the store is remembered in m_tempItemGuid,
 * and ReleaseTempItem takes it out again.
 */
#include "Classes/Windows/Item/RDItemCtrlCL.h"

#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/DataMgr/GameItemJson.h"
#include "Classes/DataMgr/ItemGUIDataCL.h"
#include "Classes/DataMgr/ItemSites.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Core/TickCount.h"
#include "Foundation/Resources/ConvertImageId.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Tables/SkillConfig.h"
#include "Network/Protocol/Messages/ItemMessages.h"
#include "Platform/Engine/Scheduler.h"
#include "QVGUI/Core/RDUIManagerCL.h"

namespace {

constexpr char kUseItemFunction[] = "OnGUIItemUse";
constexpr float kCoolDownStepSeconds = 1.0f / 60;
constexpr uint32_t kRequestIntervalMs = 500;
constexpr int kTapSlack = 25;
constexpr uint8_t kPassiveSkill = 2;

// These three fields are the identity that AnnounceChange compares. A new count or position alone
// is therefore no change to tell.
void CopyIdentity(const ItemGUIData& from, ItemGUIData& to)
{
    to.m_nIconID = from.m_nIconID;
    to.m_nConfigID = from.m_nConfigID;
    to.m_nGUID = from.m_nGUID;
}

}  // namespace

void RDItemCtrlCL::ReadScriptOptions()
{
    m_ShowBindImage = LuaAux::GetLuaGlobal("ShowBindImage", true);
    m_UseFixItemImageRect = LuaAux::GetLuaGlobal("UseFixItemImageRect", false);
    m_UseUserQualityEffect = LuaAux::GetLuaGlobal("UseUserQualityEffect", false);
}

RDItemCtrlCL::RDItemCtrlCL(std::string name, RDWndBaseCL* parent, uint32_t backImage, RDColor color, int x, int y,
                           int width, int height, uint32_t flags)
    : RDWnd2DItemCtrl(std::move(name), parent, backImage, color, x, y, width, height, flags)
{
    m_bShowQualityArrow = true;
    m_bShowLockImage = true;
    m_bFitSize = true;
}

RDItemCtrlCL::~RDItemCtrlCL()
{
    // The cool-down timer's callback holds this cell's bare pointer, so it must not outlive the
    // cell.
    Engine::Scheduler::Get().CancelAll(this);
}

const DATA::Item* RDItemCtrlCL::GetItemConfig() const
{
    const ItemGUIData* model = GetItemData();
    if (!model || model->m_nConfigID == 0 || (model->m_nKind != kItemDataItem && model->m_nKind != kItemDataHeroItem))
        return nullptr;
    return DBManager::GetInstance()->GetItemData(model->m_nConfigID);
}

uint32_t RDItemCtrlCL::IconOf(const DATA::Item& config) const
{
    return m_nIconImageType != 0 ? config.tipsIcon : config.icon;
}

void RDItemCtrlCL::SetItemInfo(ItemGUIData* model)
{
    const ItemGUIData* previous = GetItemData();
    // The first model of an empty cell counts as already told, so showing it raises no event.
    // Without this line the next draw would announce it as an item that moved in.
    if (model && !previous)
        CopyIdentity(*model, m_OwnData);
    // Clearing also ends the cell's own management and gives up its temporary item. Setting the
    // same model again skips this, which keeps an owned model alive while it is adopted anew.
    if (model != previous)
        ClearItemInfo();
    if (!model)
        return;
    AdoptModel(*model);

    Engine::Scheduler& scheduler = Engine::Scheduler::Get();
    // One timer serves the cell for its whole life, whatever model is bound later, because the
    // callback asks for the current model each time.
    if (!scheduler.HasTimers(this)) {
        const std::string key = (m_pParent ? m_pParent->GetIDM() : std::string()) + GetIDM();
        scheduler.Every(this, key, kCoolDownStepSeconds, [this](float) { UpdateCoolDown(); });
    }
}

void RDItemCtrlCL::SetItemInfoData(ItemGUIData* model)
{
    if (!m_bDataAutoManager || !model) {
        SetItemInfo(model);
        return;
    }
    if (!GetItemData())
        CopyIdentity(*model, m_OwnData);
    // A caller may pass the cell's own model back; it is then adopted as it is instead of being
    // copied.
    if (model != m_ownedModel.get())
        m_ownedModel = model->Copy();
    AdoptModel(*m_ownedModel);
}

void RDItemCtrlCL::AdoptModel(ItemGUIData& model)
{
    // The model must be bound first, since GetItemConfig reads the bound one. The icon found below
    // is written into the model itself, even when that belongs to someone else.
    BindItemData(&model);
    m_dwImageColor = kOpaqueWhite;
    m_bEnable = true;
    m_bEnableSelect = true;
    m_vTipData.clear();

    if (const DATA::Item* item = GetItemConfig()) {
        model.m_nIconID = IconOf(*item);
    } else if (model.m_nKind == kItemDataSkill && model.m_nConfigID != 0) {
        const DATA::Skill* skill = DBManager::GetInstance()->GetSkillData(model.m_nConfigID);
        if (skill)
            model.m_nIconID = skill->icon;
        if (skill && skill->type == kPassiveSkill)
            m_bRBtnUse = m_bEnableSelect = false;
    }
}

void RDItemCtrlCL::SetItemDataAutoManager(bool owns)
{
    if (owns == m_bDataAutoManager)
        return;
    if (owns) {
        // The new model stays in a local until SetItemInfo is done, because ClearItemInfo, called
        // from there, resets m_ownedModel. For the same reason the flag is set last: clearing
        // turns it off.
        auto model = std::make_unique<ItemGUIDataCL>();
        SetItemInfo(model.get());
        m_ownedModel = std::move(model);
    } else {
        ClearItemInfo();
    }
    m_bDataAutoManager = owns;
}

void RDItemCtrlCL::ClearItemInfo()
{
    BindItemData(nullptr);
    m_ownedModel.reset();
    m_bDataAutoManager = false;
    ReleaseTempItem();
}

void RDItemCtrlCL::ReleaseTempItem()
{
    // The number is zeroed before the store is called, so a second release does nothing.
    if (m_tempItemGuid != 0)
        GameItemData::GetInstance()->DelTempItem(std::exchange(m_tempItemGuid, 0));
}

// Needs a bound model. ClearData comes first, as it would wipe the values set after it. Without a
// record the count is 1, since a count of 0 would draw the icon dimmed.
void RDItemCtrlCL::FillModel(const DATA::Item& config, const Proto::ITEM_INFO* record)
{
    ItemGUIData& model = *GetItemData();
    model.ClearData();
    model.m_nIconID = IconOf(config);
    model.m_nConfigID = config.id;
    model.m_bFilled = true;
    model.m_nCount = record ? record->amount : 1;
    if (record) {
        model.m_nGUID = record->itemGuid;
        model.m_nPos = record->position;
    }
}

bool RDItemCtrlCL::SetItemInfoByID(uint64_t guid, uint64_t ownerGuid, uint16_t configId)
{
    const Proto::ITEM_INFO* record = GameItemData::GetInstance()->GetItemInfoByID(guid);
    // With no owner to ask, an unknown item falls through to the template of configId.
    if (!record && ownerGuid != 0) {
        AskForItem(guid, ownerGuid);
        return false;
    }
    const DATA::Item* config = DBManager::GetInstance()->GetItemData(record ? record->itemId : configId);
    if (!config)
        return false;
    // Giving up a borrowed model must not take the very record out of the store that is to be shown.
    const uint64_t keptTempItem = m_tempItemGuid == guid ? std::exchange(m_tempItemGuid, 0) : 0;
    SetItemDataAutoManager(true);
    // Restored only when there was something to keep. A cell that already manages its model
    // returns early above, and may still hold another temporary item whose number must not be
    // lost.
    if (keptTempItem != 0)
        m_tempItemGuid = keptTempItem;
    FillModel(*config, record);
    return true;
}

void RDItemCtrlCL::AskForItem(uint64_t guid, uint64_t ownerGuid)
{
    const uint32_t now = RDGetTickCount();
    // Unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFF00 to 0x00000100
    // it gives 512. The interval belongs to the cell, not to the item, so a request for another
    // item within it is dropped as well.
    if (m_lastRequestTick && now - *m_lastRequestTick < kRequestIntervalMs)
        return;
    m_lastRequestTick = now;
    GameItemData::AskForItemTip(ownerGuid, guid);
}

int RDItemCtrlCL::SetItemJson(const std::string& json)
{
    const auto record = std::make_unique<Proto::ITEM_INFO>();
    if (!GameItemJson::Json2Item(*record, json) || record->itemGuid == 0)
        return 0;
    const DATA::Item* config = DBManager::GetInstance()->GetItemData(record->itemId);
    if (!config)
        return 0;

    if (m_tempItemGuid != record->itemGuid)
        ReleaseTempItem();
    if (!GetItemData())
        SetItemDataAutoManager(true);
    FillModel(*config, record.get());

    GameItemData* store = GameItemData::GetInstance();
    // An item that the store already has is not marked as temporary, so this cell will not delete
    // a record that it did not add.
    if (m_tempItemGuid == 0 && !store->GetItemInfoByID(record->itemGuid)) {
        store->AddTempItem(*record);
        m_tempItemGuid = record->itemGuid;
    }
    return 1;
}

void RDItemCtrlCL::UpDatedataM()
{
    m_nBigIconImage = 0;
    if (m_nBigIconType != 0) {
        const DATA::Item* config = GetItemConfig();
        const uint32_t image = config ? ConvertImageId::ConverBigIconID(config->bigIcon) : 0;
        // A missing template and a picture number that converts to 0 both end in the default
        // image.
        m_nBigIconImage = image != 0 ? image : m_nDefaultImage;
    }
    if (const ItemGUIData* model = GetItemData(); model && model->m_nConfigID == 0)
        m_vTipData.clear();
    RDWnd2DBaseCL::UpDatedataM();
}

void RDItemCtrlCL::AnnounceChange()
{
    const ItemGUIData* model = GetItemData();
    const auto identity = [](const ItemGUIData& slot) {
        return std::tie(slot.m_nIconID, slot.m_nConfigID, slot.m_nGUID);
    };
    // An unbound cell tells nothing and keeps the old identity. Several changes between two draws
    // are told as one, or as none if the first identity is back.
    if (!model || identity(*model) == identity(m_OwnData))
        return;
    // A handler may replace the model, so the copy is told from here on.
    CopyIdentity(*model, m_OwnData);
    const bool filled = model->m_nIconID != 0;
    RaiseEventM(filled ? WndEvent::ItemMoveIn : WndEvent::ItemMoveOut, EventDataD(this, model->GetHandle()));
    OnGameLuaEvent(filled ? LuaEvent::ItemCellFilled : LuaEvent::ItemCellEmptied, GetGUIID(), m_OwnData.m_nConfigID,
                   m_OwnData.m_nGUID);
}

int RDItemCtrlCL::LButtonDownM(int, RDPoint point, int)
{
    m_ptDown = point;
    m_lastPress = GetPosInScreenM(point);
    return m_bForceDisableTip ? 0 : 1;
}

int RDItemCtrlCL::LButtonUpM(int, RDPoint point, int)
{
    // Measured on the screen, so a cell that scrolls along under the finger still sees the
    // movement. A shift of 25 on either axis is a tap, 26 is not.
    const RDPoint moved = GetPosInScreenM(point) - m_lastPress;
    if (std::abs(moved.x) > kTapSlack || std::abs(moved.y) > kTapSlack || RDGetUIManager()->MounseLBtnDown())
        return 0;

    const auto player = GameSence::GetInstance()->GetPlayerSelf();
    // While the player is in a move mode the tap is used up here and opens no tip, even when the
    // mode is not the hero's.
    if (player && player->itemMoveMode != CPlayerSelf::kMoveNothing) {
        if (player->itemMoveMode == CPlayerSelf::kMoveToHero)
            MoveItemToHeroPackage();
        return 1;
    }
    if (m_bForceDisableTip)
        return 0;
    RequestTip();
    return 1;
}

int RDItemCtrlCL::ItemCtrlLButtonUpM(int wparam, RDPoint point, int touchIndex)
{
    return LButtonUpM(wparam, point, touchIndex);
}

int RDItemCtrlCL::PostMessageM(const WndMsg& msg)
{
    if (msg.id == WndMessage::LButtonDbClick)
        DoRBtnUP();
    return RDWnd2DBaseCL::PostMessageM(msg) & 1;
}

/// True when the scripts have dealt with the player's package item.
bool RDItemCtrlCL::OfferUseToScript() const
{
    const ItemGUIData* model = GetItemData();
    const bool inPackage =
        model && model->m_nKind == kItemDataItem && model->m_nGUID != 0 && kPackageSites.Contains(model->m_nPos);
    // The order matters: the script function is looked up before it is called, and for package
    // items alone.
    return inPackage && LuaAux::FunctionExist(kUseItemFunction) && CallLua<bool>(kUseItemFunction, model->m_nGUID);
}

void RDItemCtrlCL::DoRBtnUP()
{
    // The control's own handling is the fallback, for items outside the package and for those that
    // the script declines.
    if (!OfferUseToScript())
        RDWnd2DItemCtrl::DoRBtnUP();
}

bool RDItemCtrlCL::MoveItemToHeroPackage()
{
    // Moving goes through the same script function as using, but without the control's fallback.
    return OfferUseToScript();
}
