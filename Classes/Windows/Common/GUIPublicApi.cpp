/*
 * Turns a click on a link in rich text into an action: a journey, a script event, a submitted form
 * or the closing of a window. OnRichEditDown chooses by the link's type. Position and character
 * links must first pass a time limit, then the link's TRANSFER value decides between walking,
 * which ends in Travel, and a transfer, which ends in SendTransfer and needs a suitable item in
 * the package. The remaining functions tell whether the selected character is near enough to talk
 * to and complete the scheme of a web address.
 */
#include "Classes/Windows/Common/GUIPublicApi.h"

#include "Classes/Actors/CNpc.h"
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/App/GameMain.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CMonsterNPCDataMgr.h"
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/DataMgr/QuestData.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/LuaCom/LuaApi.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Activity/AchieveWnd.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/ScriptForm.h"
#include "Classes/World/AutoFindPathObject.h"
#include "Classes/World/GameSence.h"
#include "Classes/World/GameUtilty.h"
#include "Foundation/Core/TickCount.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Tables/NpcConfig.h"
#include "GameData/Tables/NpcQuestBindingConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Platform/Engine/Log.h"
#include "QVGUI/RichText/GUIStringParse.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"
#include "QVGUI/RichText/RichEditRenderItem.h"

namespace {

constexpr uint32_t kTravelIntervalMs = 500;
constexpr int kTextTooFast = 182;
constexpr int kTextNoRoute = 183;
constexpr int kRun = 1;
constexpr int kTalkRange = 9;
constexpr uint16_t kTransferLogicType = 517;

void Tell(int textNumber)
{
    Tools::ShowTypeMessage(Tools::kMessageSystemChat, GbkText(textNumber));
}

int NumberOf(const RichEditScripData& link, std::string_view key)
{
    return StringHelper::stringToInt(link.Text(key));
}

// Empty when the table or the id is missing, which walking and transferring both take as having no
// destination.
std::string NpcKeyName(uint16_t npcId)
{
    const DATA::NpcConfig* npcs = DBManager::GetInstance()->GetNPCConfig();
    const auto* npc = npcs ? npcs->Get(npcId) : nullptr;
    return npc ? std::string(TextOf(npc->keyName)) : std::string();
}

/// `npcId` is the template of the character to address on arriving, or 0.
void Travel(const std::string& map, int x, int y, int npcId, const QuestAction& action)
{
    const GameSence* scene = GameSence::GetInstance();
    if (!scene->GetTerrain())
        return;
    // For another map the final place is left with the journey object, and the player is sent to
    // the point in the route's last element instead.
    if (map != scene->GetMapKeyName()) {
        AutoFindPathObject* journey = AutoFindPathObject::GetInstance();
        if (!journey->Find(scene->GetMapKeyName(), map)) {
            Tell(kTextNoRoute);
            return;
        }
        journey->SetTargetPlace(map, npcId, x, y);
        // back() below needs at least one element, even after a successful Find.
        if (journey->GetRoute().empty())
            return;
        x = journey->GetRoute().back().x;
        // On the current map a zero in either coordinate means that there is no destination. The
        // other branch needs no such check, since it replaces both values.
        y = journey->GetRoute().back().y;
    } else if (x == 0 || y == 0) {
        return;
    }
    if (const auto player = scene->GetPlayerSelf()) {
        player->SetAutoAttac(false);
        player->SetAutoMove(npcId, x, y, kRun, action);
    }
}

/// `place` is a character's key name, a map, x and y, of which a link gives either the first or the rest.
void SendTransfer(const RichEditScripData& link, std::vector<std::string> place)
{
    const bool forQuest = link.Has("QUESTID");
    // Without a QUESTID this asks about quest 0, but the answer is then dropped, because forQuest
    // is tested first.
    const bool ready = QuestData::GetInstance()->IsQuestReady(link.Number<uint16_t>("QUESTID").value_or(0));
    place.push_back(link.Text("QUESTID"));
    // The quest's state is empty without a quest, 2 when it is ready and 1 when it is not. A map
    // link to 120, 80 for an unready quest 45 thus sends an empty name, the map, 120, 80, 45 and
    // 1.
    place.emplace_back(!forQuest ? "" : ready ? "2" : "1");
    SendScriptForm("Hyperlink", place);
}

/// From "form;function;first;second".
void SubmitLinkedForm(std::string param)
{
    std::string form;
    std::string function;
    std::string rest;
    // For "shop;buy;10;2" the form is shop, the function is buy, and the remaining 10;2 is
    // submitted as 10#2.
    StringHelper::split_of_first(StringHelper::trim(param, " ;"), ';', &form, &rest);
    // The input is a copy because rest is also an output of the same call.
    StringHelper::split_of_first(std::string(rest), ';', &function, &rest);
    std::ranges::replace(rest, ';', '#');
    LuaApi::Lua_SubmitForm(form, function, rest);
}

}  // namespace

int GUIPublicApi::OnRichEditDown(RDWnd2DRichEditCL* edit, RDWnd2DBaseCL* owner, const QuestAction& action)
{
    RichEditRenderItem* item = edit ? edit->GetSelectClickItem() : nullptr;
    // A result of 0 means that the click hit no selected item or came too soon. Any other click
    // gives 1, even if no branch below acts on it.
    if (!item || !item->GetBSelect())
        return 0;
    const auto kind = item->GetDataType();
    if ((kind == kLinkPosition || kind == kLinkNpc) && !TakeTravelTurn())
        return 0;

    // The scripts that hear of the link may clear the edit, and the item with it.
    const std::optional<Link> copy = item->GetScripData() ? std::optional(*item->GetScripData()) : std::nullopt;
    // Null when the item carries no script data. The handlers accept that, and a close link can
    // still act through the item's own parameter.
    const Link* link = copy ? &*copy : nullptr;
    if (kind == kLinkPosition)
        FollowMapLink(link, action);
    else if (kind == kLinkItem)
        OnRichEditItemLinkControl(link);
    else if (kind == kLinkUI)
        OnRichEditUILinkControl(link);
    else if (kind == kLinkNpc)
        FollowNpcLink(link);
    else if (kind == kLinkClose && owner && (link || item->GetParam() != 0))
        owner->CloseM();
    return 1;
}

bool GUIPublicApi::TakeTravelTurn()
{
    const uint32_t now = RDGetTickCount();
    const bool automatic = GameMain::GetInstance()->GetAutoQuest().IsAutoQuesting();
    // The first click passes, as no tick is stored yet. The unsigned difference survives the
    // counter's wrap: from 0xFFFFFF00 to 0x00000064 is 356 ms, which is still too soon.
    if (!automatic && m_lastTravelTick && now - *m_lastTravelTick < kTravelIntervalMs) {
        Tell(kTextTooFast);
        return false;
    }
    // A refused click leaves the old tick in place, so the wait runs from the last accepted one.
    // After a click at 1000, one at 1400 is refused and one at 1500 passes.
    m_lastTravelTick = now;
    return true;
}

void GUIPublicApi::FollowMapLink(const Link* link, const QuestAction& action)
{
    const bool transfers = IsAutoMoveLink(link);
    // Written for every map link, so that a plain one clears what an earlier transfer has set. The
    // script's global is read only if the link transfers and its ATK is 1.
    GameStatus::GetInstance()->m_taskAutoAttack =
        transfers && link->Text("ATK") == "1" && LuaAux::GetLuaGlobal("UseTaskAutoAttackFlag", false);
    if (transfers)
        OnRichEditLinkControlAutoMove(link, action);
    else
        OnRichEditLinkControl(link, action);
}

void GUIPublicApi::FollowNpcLink(const Link* link)
{
    const auto questId = link ? link->Number<uint16_t>("QUESTID") : std::nullopt;
    const DATA::NpcQuestBindingConfig* bindings = DBManager::GetInstance()->GetNpcQuestBindingConfig();
    // The follow-up is stored only if the table binds this character to this quest. It happens
    // before the link is followed, for walks and transfers alike.
    if (questId && bindings && bindings->Get(GetNPCLinkKeyName(link), *questId)) {
        QuestData::GetInstance()->SetNextAutoMoveData(
            {*questId, GUIStringParse::DeParseScriptData(*link), QuestNextAutoMoveData::kOpenAfterTeleport});
    }
    if (IsAutoMoveLink(link))
        OnRichEditNPCLinkControlAutoMove(link);
    else
        OnRichEditNPCLinkControl(link);
}

void GUIPublicApi::OnRichEditLinkControl(const Link* link, QuestAction action)
{
    if (!link)
        return;
    // The action is this function's own copy, so filling in the map leaves the caller's untouched.
    action.mapKey = link->Text("MAP");
    AutoFindPathByMapPos(action.mapKey, NumberOf(*link, "POSX"), NumberOf(*link, "POSY"), action);
}

void GUIPublicApi::OnRichEditNPCLinkControl(const Link* link)
{
    // An id wins over a key name. A key name without a QUESTID does nothing.
    if (link && link->Has("NPCID"))
        AutoFindPathByNPCID(static_cast<uint16_t>(NumberOf(*link, "NPCID")));
    else if (link && link->Has("NPCKEYNAME") && link->Has("QUESTID"))
        AutoFindPathByNPCKeyName(link->Text("NPCKEYNAME"), NumberOf(*link, "QUESTID"));
}

void GUIPublicApi::AutoFindPathByMapPos(const std::string& map, int x, int y, const QuestAction& action)
{
    if (GameStatus::GetInstance()->m_debugTrace)
        LogInfo("Function Name:%s", "AutoFindPathByMapPos");
    Travel(map, x, y, 0, action);
}

void GUIPublicApi::AutoFindPathByNPCKeyName(const std::string& keyName, uint32_t questId)
{
    const DATA::NpcConfig* npcs = DBManager::GetInstance()->GetNPCConfig();
    const auto* npc = npcs ? npcs->GetByKeyName(keyName) : nullptr;
    if (!npc)
        return;
    // The character's record supplies the id, and the first matching area supplies the map and the
    // position. The kind is compared too, because the collection is not limited to characters.
    // Without a match the player stays put.
    for (const auto& [key, area] : CMonsterNPCDataMgr::GetInstance()->GetMonsNPCAreas()) {
        if (area.kind == CMonsterNPCArea::kNpc && area.keyName == TextOf(npc->keyName)) {
            Travel(area.mapName, area.x, area.y, npc->id, {.questId = questId});
            return;
        }
    }
}

void GUIPublicApi::AutoFindPathByNPCID(uint16_t npcId)
{
    // Areas are matched by key name, so an id has to be translated first.
    if (const std::string keyName = NpcKeyName(npcId); !keyName.empty())
        AutoFindPathByNPCKeyName(keyName, 0);
}

std::string GUIPublicApi::GetNPCLinkKeyName(const Link* link) const
{
    if (!link)
        return {};
    return link->Has("NPCID") ? NpcKeyName(static_cast<uint16_t>(NumberOf(*link, "NPCID"))) : link->Text("NPCKEYNAME");
}

bool GUIPublicApi::IsAutoMoveLink(const Link* link) const
{
    // False for a null link, which therefore goes to the walking handlers, and those ignore it.
    return link && link->Text("TRANSFER") == "1";
}

bool GUIPublicApi::GetPackageItemList(std::list<uint64_t>& guids) const
{
    guids.clear();
    const CPlayer* player = GameSence::GetInstance()->GetSelfRole();
    if (!player)
        return false;
    // The script's text is UTF-8 while the item names are compared in GBK, so it is converted
    // once, ahead of the loop.
    const std::string names = StringHelper::convertUTF8ToGBK(LuaAux::GetLuaGlobal("AutoMoveItemsStr", ""), true);
    const auto transfers = [&names](const DATA::Item* item) {
        // An item qualifies by its logic type or by its name occurring anywhere in the script's
        // text. The null check skips slots whose id has no item data.
        return item && (item->logicType == kTransferLogicType || GbkFind(names, TextOf(item->name)) != names.npos);
    };
    const PackData& slots = GUIDataManager::GetInstance()->GetPackageData();
    for (int page = 0; page < GUIDataManager::GetPageCount(); ++page) {
        // The slot counts of the pages lie in consecutive attributes. The first page with a count
        // of zero ends the search, and later pages are not looked at.
        const int size = player->GetRoleProperty().attributes[static_cast<int>(RoleAttr::FirstPackageSlotCount) + page];
        if (size == 0)
            break;
        // The cap keeps a page from running into the next one's cells: cell 5 of page 2 lies at 2
        // * kPackagePageSize + 5.
        for (int cell = 0; cell < std::min(size, kPackagePageSize); ++cell) {
            const ItemGUIData& slot = slots[page * kPackagePageSize + cell];
            if (transfers(DBManager::GetInstance()->GetItemData(slot.m_nConfigID)))
                guids.push_back(slot.m_nGUID);
        }
    }
    return !guids.empty();
}

bool GUIPublicApi::CanTransfer() const
{
    std::list<uint64_t> items;
    // More than a query: finding no item also calls the script's handler, so asking twice for one
    // click would call it twice.
    if (!GetPackageItemList(items))
        CallLua("OnAutoMoveItemFaild");
    return !items.empty();
}

void GUIPublicApi::OnRichEditLinkControlAutoMove(const Link* link, const QuestAction&)
{
    if (!link || !CanTransfer() || link->Text("MAP").empty())
        return;
    const auto coordinate = [link](const char* key) { return std::to_string(NumberOf(*link, key)); };
    // The key name stays empty because the map and the coordinates describe the place.
    SendTransfer(*link, {"", link->Text("MAP"), coordinate("POSX"), coordinate("POSY")});
}

void GUIPublicApi::OnRichEditNPCLinkControlAutoMove(const Link* link)
{
    if (!link || !CanTransfer())
        return;
    // A link that yields no key name sends nothing.
    if (const std::string keyName = GetNPCLinkKeyName(link); !keyName.empty())
        SendTransfer(*link, {keyName, "", "", ""});
}

void GUIPublicApi::OnRichEditItemLinkControl(const Link* link)
{
    if (link) {
        // The final true stands where OnRichEditUILinkControl passes its handled flag to the same
        // event.
        OnGameLuaEvent(LuaEvent::LinkClicked, "SHOWITEMSTATUS", link->Text("ITEMGUID"), link->Text("OWERGUID"),
                       link->Text("ID"), true);
    }
}

void GUIPublicApi::OnRichEditUILinkControl(const Link* link)
{
    if (!link)
        return;
    const std::string window = link->Text("WND");
    const std::string param = link->Text("PARAM");
    const std::string text = StringHelper::convertGBKToUTF8(link->Text("STR"), true);
    bool handled = true;
    // Link texts are GBK, so the literals are converted before they are compared.
    if (window == Gbk("成就")) {
        // Must be read before ShowWnd, after which the window would be found in either case. Only
        // a window that was already open is refreshed here with the new parameter.
        const bool wasOpen = GetWnd<AchieveWnd>() != nullptr;
        if (AchieveWnd* achievements = ShowWnd<AchieveWnd>()) {
            achievements->SetOpenUILinkParam(param);
            if (wasOpen)
                achievements->UpdateUI();
        }
    } else if (window == Gbk("提交表单")) {
        SubmitLinkedForm(StringHelper::convertGBKToUTF8(param, true));
    } else {
        // Web pages are for the scripts to open, yet count as handled.
        handled = window == Gbk("IE打开网页") || window == Gbk("窗口打开网页");
    }
    // Sent for unknown window names as well, with handled false, so that scripts can tell those
    // from the ones dealt with here.
    OnGameLuaEvent(LuaEvent::LinkClicked, StringHelper::convertGBKToUTF8(window, true), param, text, handled);
}

bool GUIPublicApi::CheckShowNPCWndForm() const
{
    const GameSence* scene = GameSence::GetInstance();
    const auto player = scene->GetPlayerSelf();
    if (!player || !player->IsAlive() || player->GetSelctNpc() == 0)
        return false;
    const auto npc = scene->GetNPC(player->GetSelctNpc());
    // The selected character may have left the scene. Dropping the selection changes the player,
    // although this method is const.
    if (!npc)
        player->ClearSelctNpc();
    // The limit itself is excluded: a distance of 8 passes and 9 does not.
    return npc && GameUtilty::GetGridDis(player->GetServerPos(), npc->GetServerPos()) < kTalkRange;
}

void FixUILinkUrl(std::string& url)
{
    constexpr std::string_view kScheme = "http://";
    constexpr std::string_view kMistyped = "http//";
    // Only the comparison uses lower case; the rest of the address keeps its capitals.
    const std::string lower = StringHelper::StrToLower(url);
    // The mistyped form loses its six characters to the proper scheme. Otherwise zero characters
    // are replaced, which puts the scheme in front, so an empty address becomes the scheme alone.
    if (!lower.starts_with(kScheme))
        url.replace(0, lower.starts_with(kMistyped) ? kMistyped.size() : 0, kScheme);
}
