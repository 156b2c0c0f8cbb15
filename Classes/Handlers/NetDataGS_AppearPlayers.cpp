// Players that come into view, and the named values that the server attaches to them.
#include "Classes/Handlers/NetDataGS.h"

#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/Actors/ObjectKind.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/GameDataObsever.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/DataMgr/ProhibitWordCheck.h"
#include "Classes/Handlers/ChannelRoleReports.h"
#include "Classes/Handlers/ReceivedBuff.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Hud/GameMainInterface.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "Network/Protocol/CCustomMap.h"
#include "Network/Protocol/Messages/AppearMessages.h"
#include "Network/Protocol/Messages/VariableMessages.h"

namespace {

// Builds a record from a player's appearance and applies it either to the local player or to
// another one; later messages update the named values of a player or an item that is already
// there. An appearance replaces a player's custom values, while ParseCustomData adds to them and
// mostly acts on the keys that are present. In both cases the packed values are deserialized into
// a map first. The scene must receive the record before custom values, mount, stall and buffs are
// applied, and the local player's appearance empties the scene before that.
constexpr char kMasterKey[] = "master_name";
// Written in UTF-8 here but looked up in GBK, so it must pass through Gbk() before each use. Used
// as it stands, its bytes would not match the GBK key.
constexpr char kLoverKeyUtf8[] = "配偶姓名";
constexpr char kIntimacyKey[] = "intimacy";
constexpr char kGloryKey[] = "jjc_rongyao";
constexpr char kPrestigeKey[] = "shengwang";
constexpr char kVipLevelKey[] = "__vip_level";
constexpr char kCampKey[] = "__camp";
constexpr char kCustomNamesKey[] = "_na_";
constexpr char kTitleColorsKey[] = "_tc_";
constexpr char kLockPasswordKey[] = "_lock_pwd";
// Read the other way round: 0 sets m_accountLocked, and any other value clears it.
constexpr char kUnlockedKey[] = "set_lock_pwd";

/// The local player does not take this buff over from its appearance.
constexpr uint16_t kOthersOnlyBuff = 71;

// The versions differ in two points only: First also reads the lock state, and the report of the
// local player's appearance is told whether it was Third.
enum class Version { First, Second, Third };

// The numbered fields say nothing by name, so this mapping and the one in ReadNumbers are what
// give them a meaning. Two swapped fields would still compile.
void ReadLook(const Proto::PlayerAppearNtf& message, SRoleProp& prop)
{
    prop.headImage = message.param4;
    prop.hairId = message.param6;
    prop.hairColor = message.param7;
    prop.clothesId = message.param8;
    // The shown weapon and the weapon item both start from the same field.
    prop.weaponId = prop.weaponItemId = message.param9;
    prop.wingId = message.param10;
    prop.mountItemId = message.param11;
    prop.weaponLevel = message.avatarLevel;
    prop.extraValue1 = message.param12;
    prop.extraValue2 = message.param13;
    prop.magicWeaponId = message.magicWeaponId;
}

void ReadNumbers(const Proto::PlayerAppearNtf& message, const CCustomMap& custom, SRoleProp& prop)
{
    prop[RoleAttr::Sex] = message.param1;
    prop[RoleAttr::Job] = message.param2;
    prop.appearLevel = message.param5;
    prop[RoleAttr::Hp] = static_cast<int32_t>(message.param14);
    prop[RoleAttr::MaxHp] = static_cast<int32_t>(message.param15);
    prop[RoleAttr::PkValue] = message.param18;
    prop[RoleAttr::MoveSpeed] = message.runSpeed;
    prop[RoleAttr::AttackSpeed] = message.param19;
    prop[RoleAttr::TitleId] = message.param20;
    prop[RoleAttr::AppearanceState] = message.param21;
    // From here on the values come from the custom map, since the message has no fields for them.
    prop[RoleAttr::VipLevel] = custom.GetVarInt(kVipLevelKey);
    prop[RoleAttr::Camp] = custom.GetVarInt(kCampKey);
    prop.loverRelation = custom.GetVarInt(kIntimacyKey);
    prop.glory = custom.GetVarInt(kGloryKey);
}

SRoleProp ReadRecord(const Proto::PlayerAppearNtf& message, const CCustomMap& custom)
{
    SRoleProp prop;
    prop.roleId = message.objectId;
    prop.dead = message.param3;
    prop.x = message.x;
    prop.y = message.y;
    prop.direction = message.direction % kDirectionCount;
    CopyText(prop.name, message.name);
    CopyText(prop.familyName, message.text1);
    CopyText(prop.castleName, message.text2);
    CopyText(prop.familyTitle, message.text3);
    CopyText(prop.alias, message.text4);
    // One byte less than the buffer is allowed, which leaves room for the closing zero: a buffer
    // of 32 bytes takes at most 31 bytes of text. The cut is left to GbkPrefix because a GBK
    // character can take two bytes and must not be split.
    CopyText(prop.masterName, GbkPrefix(custom.GetVarStr(kMasterKey), sizeof prop.masterName - 1));
    CopyText(prop.loverName, GbkPrefix(custom.GetVarStr(Gbk(kLoverKeyUtf8)), sizeof prop.loverName - 1));
    ReadLook(message, prop);
    ReadNumbers(message, custom, prop);
    // Stands last because it works on the filled record. ReadLook sets only mountItemId, yet
    // PlaceSelf and PlaceOther later test mountId.
    NetDataGS::ConvertPropertyByDB(prop);
    return prop;
}

void ApplyTitleColors(CPlayer& player, const CCustomMap& custom)
{
    std::vector<RDColor> colors;
    // The value is a list of colour names parted by commas. Their order is kept, so the second
    // name becomes the second colour.
    for (const std::string& name : GbkSplit(custom.GetVarStr(kTitleColorsKey), ','))
        colors.push_back(Tools::GetColor(name));
    player.SetPlayerTitleColor(std::move(colors));
}

void ReplaceCustomData(CPlayer& player, const CCustomMap& custom)
{
    // Nothing here asks whether a key is present, unlike in AddPlayerCustomData. Names and colours
    // from an earlier appearance are therefore overwritten even when the new values lack them.
    player.SetPlayerCustomData(custom);
    Tools::UpdatePlayerCustomNames(player, custom.GetVarStr(kCustomNamesKey));
    ApplyTitleColors(player, custom);
}

void ApplyStall(CPlayer& player, const Proto::PlayerAppearNtf& message)
{
    if (message.stallState != Proto::PlayerAppearNtf::kStateAtStall)
        return;
    player.SetInStallState(true);
    player.StartToStall();
    // The name arrives in GBK, is checked for banned words in UTF-8, and goes back to GBK for the
    // role.
    std::string name = StringHelper::convertGBKToUTF8(message.stallName, true);
    player.SetStallName(
        StringHelper::convertUTF8ToGBK(ProhibitWordCheck::GetInstance()->ReplaceBanChatWord(name), true));
}

void PlaceSelf(const Proto::PlayerAppearNtf& message, const SRoleProp& prop, const CCustomMap& custom, Version version)
{
    GameSence* scene = GameSence::GetInstance();
    // Without a local role nothing at all is changed, not even the flags in GameStatus.
    const RDSmartPtr<CPlayer> player = scene->GetSelfRole();
    if (!player)
        return;
    GameStatus* status = GameStatus::GetInstance();
    // Only the first version may touch the lock state; the others would otherwise overwrite it
    // from values that are not read for them.
    if (version == Version::First) {
        status->m_lockPasswordSet = !custom.GetVarStr(kLockPasswordKey).empty();
        status->m_accountLocked = custom.GetVarInt(kUnlockedKey) == 0;
    }
    // While this flag is set, IsHeardAsMoney keeps changes of gold silent, so the values that
    // arrive before the player appears make no sound.
    status->m_awaitingSelf = false;

    const auto self = scene->GetPlayerSelf();
    // The scene is emptied before the player is placed in it. The role was fetched earlier, and
    // the smart pointer keeps it alive across this call.
    scene->ClearSence();
    scene->OnPlayerAppear(player, prop, false);
    ReplaceCustomData(*player, custom);
    if (self)
        self->OnPlayerAppear();
    // Idle is set before the mount and the stall are applied, so that it cannot overwrite a status
    // that they may set.
    player->SetCurStatus(kStatusIdle);
    player->OnRideHorseNtf(prop.mountId != 0);
    ApplyStall(*player, message);
    for (const Proto::BUFF_INFO& buff : message.buffs.View(message.buffCount)) {
        // A skipped buff raises no script event either: of the ids 70, 71 and 72, the first and
        // the last are added and reported.
        if (buff.buffId == kOthersOnlyBuff)
            continue;
        player->AddBuffState(ToBuffState(buff));
        OnGameLuaEvent(LuaEvent::BuffAdded, int{buff.buffId});
    }
    if (self)
        self->LoadProtectSettingData();
    ChannelRoleReports::ReportAppearance(prop, version == Version::Third);
}

void PlaceOther(const Proto::PlayerAppearNtf& message, const SRoleProp& prop, const CCustomMap& custom)
{
    GameSence* scene = GameSence::GetInstance();
    // The first lookup may find nothing when the player is new to the view. The role is therefore
    // looked up again after the scene has taken the record, and only that second result is used.
    scene->OnPlayerAppear(scene->GetOtherPlayer(prop.roleId, false), prop, false);
    const RDSmartPtr<CPlayer> player = scene->GetOtherPlayer(prop.roleId, false);
    if (!player)
        return;
    ReplaceCustomData(*player, custom);
    player->OnRideHorseNtf(prop.mountId != 0);
    for (const Proto::BUFF_INFO& buff : message.buffs.View(message.buffCount))
        player->AddBuffState(ToBuffState(buff));
    ApplyStall(*player, message);
}

void PlacePlayer(const Proto::PlayerAppearNtf& message, Version version)
{
    if (CNetMgr::GetInstance()->IsHeroPackage())
        return;
    CCustomMap custom;
    custom.deserialize(message.custom);
    const SRoleProp prop = ReadRecord(message, custom);
    if (prop.roleId == GameSence::GetInstance()->GetPlayerSelfID())
        PlaceSelf(message, prop, custom, version);
    else
        PlaceOther(message, prop, custom);
    // Sent for the local player and for others alike, after the role has been set up, so scripts
    // meet the finished state.
    OnGameLuaEvent(LuaEvent::PlayerAppeared, prop.roleId);
    if (auto* hud = GetWnd<GameMainInterface>())
        hud->OnPlayerAppeared();
}

void AddRelations(CPlayer& player, const CCustomMap& custom)
{
    if (custom.HasVarStr(kMasterKey)) {
        // Must be read before the setter below. The event marks only the step away from an empty
        // name: going from none to a first master raises it, a change from one master to another
        // does not.
        const bool hadNone = player.GetPlayerMasterName().empty();
        player.SetPlayerMasterName(custom.GetVarStr(kMasterKey));
        if (hadNone)
            OnGameLuaEvent(LuaEvent::MasterGained);
    }
    if (const std::string loverKey = Gbk(kLoverKeyUtf8); custom.HasVarStr(loverKey)) {
        const bool hadNone = player.GetPlayerLoverName().empty();
        player.SetPlayerLoverName(custom.GetVarStr(loverKey));
        if (hadNone)
            OnGameLuaEvent(LuaEvent::LoverGained);
    }
}

void AddStandings(CPlayer& player, const CCustomMap& custom)
{
    if (custom.HasVarInt(kIntimacyKey))
        player.SetPlayerLoverRelation(custom.GetVarInt(kIntimacyKey));
    if (custom.HasVarInt(kGloryKey))
        player.SetPlayerGlory(custom.GetVarInt(kGloryKey));
    // Prestige is kept for the local player only, which is recognised by comparing addresses.
    if (const auto self = GameSence::GetInstance()->GetPlayerSelf();
        self.get() == &player && custom.HasVarInt(kPrestigeKey))
        self->SetPrestigeData(custom.GetVarInt(kPrestigeKey));
    // The windows are told once, however many of the three values came.
    if (custom.HasVarInt(kIntimacyKey) || custom.HasVarInt(kGloryKey) || custom.HasVarInt(kPrestigeKey))
        GameDataObsever::GetInstance()->RolePropertyUpdata();
}

void AddPlayerCustomData(const CCustomMap& custom, uint64_t guid)
{
    const GameSence* scene = GameSence::GetInstance();
    const bool isSelf = guid == scene->GetPlayerSelfID();
    const RDSmartPtr<CPlayer> player = isSelf ? scene->GetSelfRole() : scene->GetOtherPlayer(guid, false);
    // The local role must exist even when the values belong to another player.
    if (!scene->GetSelfRole() || !player)
        return;
    player->AddPlayerCustomData(custom);
    AddRelations(*player, custom);
    if (custom.HasVarStr(kCustomNamesKey))
        Tools::UpdatePlayerCustomNames(*player, custom.GetVarStr(kCustomNamesKey));
    if (custom.HasVarStr(kTitleColorsKey))
        ApplyTitleColors(*player, custom);
    // Only a key that is present may change the lock; m_lockPasswordSet is left as the appearance
    // set it.
    if (isSelf && custom.HasVarInt(kUnlockedKey))
        GameStatus::GetInstance()->m_accountLocked = custom.GetVarInt(kUnlockedKey) == 0;
    AddStandings(*player, custom);
}

void AddItemCustomData(const CCustomMap& custom, uint64_t guid)
{
    GameItemData& store = *GameItemData::GetInstance();
    Proto::ITEM_INFO* item = store.GetItemInfoByID(guid);
    if (!item)
        return;
    CCustomMap merged;
    // The stored values are unpacked first and the new ones merged into them, because serializing
    // the new ones alone would lose whatever the message does not mention.
    merged.deserialize(item->custom);
    merged.merge(custom);
    merged.serialize(item->custom);
    // The store is told of the item only after its custom data has been written back, and the
    // cached window data is dropped last.
    store.OnUpdataItem(*item);
    store.InvalidateGUIData();
}

}  // namespace

void NetDataGS::OnRecv_PlayerAppearNtf(Proto::PlayerAppearNtf& message)
{
    PlacePlayer(message, Version::First);
}

void NetDataGS::OnRecv_PlayerAppearNtf2(Proto::PlayerAppearNtf2& message)
{
    // The later versions are passed on as the first one's type, so only its fields are read; the
    // second argument carries what else differs.
    PlacePlayer(message, Version::Second);
}

void NetDataGS::OnRecv_PlayerAppearNtf3(Proto::PlayerAppearNtf3& message)
{
    PlacePlayer(message, Version::Third);
}

void NetDataGS::OnRecv_ObjCustomNtf(Proto::ObjCustomNtf& message)
{
    ParseCustomData(message.customData, message.objectId);
}

void NetDataGS::OnRecv_PlayerCustomAck(Proto::PlayerCustomAck& message)
{
    // This answer names no object, so its values go to the local player, and are dropped when
    // there is none.
    if (const CPlayer* player = GameSence::GetInstance()->GetSelfRole())
        ParseCustomData(message.customData, player->GetID());
}

void NetDataGS::ParseCustomData(const Proto::CUSTOM_INFO& data, uint64_t guid)
{
    CCustomMap custom;
    custom.deserialize(data);
    // An empty map ends here, so it causes neither events nor updates. Kinds other than player and
    // item are ignored below.
    if (custom.IsEmpty())
        return;
    if (GetObjectKind(guid) == ObjectKind::Player)
        AddPlayerCustomData(custom, guid);
    else if (GetObjectKind(guid) == ObjectKind::Item)
        AddItemCustomData(custom, guid);
}
