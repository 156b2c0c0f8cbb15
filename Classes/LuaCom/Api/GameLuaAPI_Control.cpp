// The members of `CL` that steer the local player and its hero, and change how actors are shown.
#include "Classes/Actors/AvatarCL.h"
#include "Classes/Actors/CMonster.h"
#include "Classes/Actors/CNpc.h"
#include "Classes/Actors/ObjectKind.h"
#include "Classes/Actors/PlayerHeroCL.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/LuaCom/LuaBinder.h"
#include "Classes/Windows/Common/GameWndLibAPI.h"
#include "Classes/Windows/Hud/SkillBar.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/StringHelper.h"
#include "Network/Protocol/Messages/HeroMessages.h"
#include "Network/Protocol/Messages/RoleMessages.h"

namespace {

// The highest mode that ChangeAttacMod lets through; with 0 as the lowest, seven modes are
// accepted.
constexpr int kLastAttackMode = 6;

GameSence& Scene()
{
    return *GameSence::GetInstance();
}

RDColor Opaque(int red, int green, int blue)
{
    // The casts keep the low eight bits and do not clamp: 256 becomes 0 and -1 becomes 255.
    // Scripts have to stay within 0 to 255.
    return RDColor::FromRgba(static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue), 255);
}

/// A member that hands its arguments to the local player, if there is one.
template <class Role, class... Args>
auto OnSelf(void (Role::*operation)(Args...))
{
    // The player is looked up at each call, so a member can be registered before there is a player
    // and follows a later change of player. The parameter types are taken from the method itself,
    // which gives the script function the same signature.
    return [operation](Args... arguments) {
        if (const auto player = Scene().GetPlayerSelf())
            (player.get()->*operation)(arguments...);
    };
}

// Fashion and the hero

template <class Request, auto kGetWearer>
void AskToShow(bool show)
{
    // Both the message type and the getter of the wearer are fixed at compile time, so one
    // template serves the player and the hero. The request goes out through the wearer's own
    // SendPkg, and without a wearer nothing is sent.
    auto request = MakeMessage<Request>();
    request.show = show;
    if (const auto wearer = (Scene().*kGetWearer)())
        wearer->SendPkg(request);
}

void ChangeAccompanyAttacModel()
{
    if (!GameStatus::GetInstance()->m_inGame)
        return;
    // The same request is sent twice: once over the connection for the player and once through the
    // hero, if there is one.
    const auto request = MakeMessage<Proto::ServantModeReq>();
    CNetMgr::GetInstance()->SendPkg(request);
    if (const auto hero = Scene().GetPlayerHero())
        hero->SendPkg(request);
}

// Fighting

/// The skills are the numbers in the table `LuaArg`.
void ForbidPlayerSelfSkill(bool forbid)
{
    const auto player = Scene().GetPlayerSelf();
    // The script must fill LuaArg before it calls, because the list is read from there and not
    // from the parameters.
    const CLuaValue skills = GetLuaArg();
    if (!player || !skills.IsTable())
        return;
    // The keys do not matter, and values that are not numbers are skipped without stopping the
    // rest.
    for (const auto& [key, skill] : skills.GetTable()) {
        if (skill.GetType() == LuaType::Number)
            player->SetForbidSkill(skill.GetInt(), forbid);
    }
}

void ChangeAttacMod(int mode)
{
    // A mode out of range is dropped silently, and so is any change while there is no local
    // player.
    if (mode >= 0 && mode <= kLastAttackMode && Scene().GetPlayerSelf())
        Tools::ChangeAttacMode(mode);
}

bool SetSelectPlayer(const std::string& name)
{
    const RDSmartPtr<CPlayer> chosen = Scene().GetPlayerByName(name);
    if (!chosen)
        return false;
    // The selection is set before DOSelectRole runs, so that the player acts on the new choice.
    // The result is true once the name was found, even without a local player.
    Scene().SetCurSelect(chosen);
    if (const auto player = Scene().GetPlayerSelf())
        player->DOSelectRole();
    return true;
}

// The skill bar

ItemGUIData* FindSlot(int position)
{
    SkillBarData& slots = GUIDataManager::GetInstance()->GetSkillBarData();
    // A position outside the bar gives null instead of reading past the slots. std::ssize is
    // signed, so the comparison with an int stays free of sign conversion.
    return position >= 0 && position < std::ssize(slots) ? &slots[position] : nullptr;
}

int SkillBarGetTypeByPos(int position)
{
    const ItemGUIData* slot = FindSlot(position);
    // The answer 0 stands for a position outside the bar as well as for an empty slot.
    return slot && slot->HasData() ? slot->m_nKind : 0;
}

uint32_t SkillBarGetItemIdByPos(int position)
{
    const int kind = SkillBarGetTypeByPos(position);
    // The dereference rests on both item kinds being different from 0, the answer for a missing
    // slot.
    return kind == kItemDataItem || kind == kItemDataHeroItem ? FindSlot(position)->m_nConfigID : 0;
}

uint32_t SkillBarGetSkillIdByPos(int position)
{
    return SkillBarGetTypeByPos(position) == kItemDataSkill ? FindSlot(position)->m_nConfigID : 0;
}

bool SkillBarSetDataByPos(int position, int kind, uint16_t id)
{
    ItemGUIData* slot = FindSlot(position);
    // Items of the hero can be read from the bar through SkillBarGetItemIdByPos, but this function
    // refuses to set them.
    if (!slot || (kind != kItemDataItem && kind != kItemDataSkill))
        return false;
    // The comparison has to come before the two assignments below, which overwrite what it looks
    // at. Setting the same kind and id again keeps the GUID.
    if (slot->m_nKind != kind || slot->m_nConfigID != id)
        slot->m_nGUID = 0;  // or a tap would still use the former item
    slot->m_nKind = kind;
    slot->m_nConfigID = id;
    // Without a bar on the screen the slot is still changed and the views are refreshed, but
    // nothing is sent to the server, and the result is true all the same.
    if (const SkillBar* bar = SkillBar::Find())
        bar->SaveToServer();
    GameItemData::GetInstance()->InvalidateGUIData();
    return true;
}

// Custom data

void SetPlayerCustomData(const std::string& key, int value)
{
    // The key is converted to GBK here, so readers of the custom data must look for it in that
    // encoding.
    if (const auto player = Scene().GetPlayerSelf())
        player->GetSelfCustomData().SetINTData(StringHelper::convertUTF8ToGBK(key, true), value);
}

void SavePlayerCustomData()
{
    // Setting a value does not save it by itself: a script calls this after its changes. The
    // player's id, as a decimal text, keeps the data of several characters apart.
    if (const auto player = Scene().GetPlayerSelf())
        player->GetSelfCustomData().Save(std::to_string(player->GetID()));
}

// How actors are shown

/// In either view. A hero is no player here.
RDSmartPtr<CPlayer> FindOtherPlayer(uint64_t guid)
{
    if (GetObjectKind(guid) != ObjectKind::Player || IsHeroGUID(guid))
        return nullptr;
    const RDSmartPtr<CPlayer> player = Scene().GetOtherPlayer(guid);
    // The player's own view is asked first and the hero's view only if that finds nobody.
    return player ? player : Scene().GetOtherPlayer(guid, true);
}

CPlayer* FindPlayer(uint64_t guid)
{
    // The test for 0 keeps an unset GUID from matching a local player whose id is itself still 0.
    // The pointer that comes back owns nothing, so callers use it at once and do not store it.
    return guid != 0 && guid == Scene().GetPlayerSelfID() ? Scene().GetSelfRole() : FindOtherPlayer(guid).get();
}

RoleCL* FindRole(uint64_t guid)
{
    // The ordinary view wins over the hero's view when both know the role. The lookup is passed in
    // as a function so that monsters and NPCs can share this order.
    const auto inEitherView = [](const auto& find) -> RoleCL* {
        return find(false) ? find(false).get() : find(true).get();
    };
    if (GetObjectKind(guid) == ObjectKind::Monster)
        return inEitherView([guid](bool heroView) { return Scene().GetMonster(guid, heroView); });
    if (GetObjectKind(guid) == ObjectKind::Npc)
        return inEitherView([guid](bool heroView) { return Scene().GetNPC(guid, heroView); });
    // Whatever is neither a monster nor an NPC is tried as a player, which includes the local one;
    // a GUID of another kind ends in null there.
    return FindPlayer(guid);
}

void RoleSetDrawAvatar(uint64_t guid, bool draw)
{
    if (const RoleCL* role = FindRole(guid); role && role->GetAvatar())
        role->GetAvatar()->SetDrawAvatar(draw);
}

void SetForcePlayerNameColorRGB(uint64_t guid, bool force, int red, int green, int blue)
{
    if (CPlayer* player = FindPlayer(guid))
        player->SetForceNameColor(force, Opaque(red, green, blue));
}

void SetOtherPlayerName(uint64_t guid, const std::string& name)
{
    // The search leaves out the local player and heroes, so their names cannot be changed from
    // here.
    if (const auto player = FindOtherPlayer(guid))
        player->SetName(name);
}

void SetPlayerEventImageParam(uint64_t guid, uint32_t firstImage, uint32_t lastImage, uint32_t interval, float x,
                              float y)
{
    if (CPlayer* player = FindPlayer(guid))
        player->SetEventImageParam(firstImage, lastImage, interval, x, y);
}

void SetRoleHurtNum(uint64_t guid, int damage, int secondDamage, int showKind)
{
    if (const auto role = Scene().GetRoleByID(guid))
        role->SetHurtNum(damage, secondDamage, showKind);
}

void SetTextNearPlayerName(uint64_t guid, const std::string& text)
{
    // The role may be of any kind, so the cast decides: one that is no CPlayer gets no text.
    if (const auto player = SmartCast<CPlayer>(Scene().GetRoleByID(guid)))
        player->SetTextNearName(text);
}

void SetTextNearPlayerNameColor(uint64_t guid, int red, int green, int blue)
{
    if (CPlayer* player = FindPlayer(guid))
        player->SetTextNearNameColor(Opaque(red, green, blue));
}

void SetHeroColorRGB(int red, int green, int blue)
{
    // This colours the name of the role that GetSelfRole gives, whereas SetHeroColor goes through
    // the scene and takes the colour as a text.
    if (CPlayer* player = Scene().GetSelfRole())
        player->SetPlayerNameColor(Opaque(red, green, blue));
}

}  // namespace

LUA_TOPIC(GameLuaAPI_Control)
{
    cl.Def("ShowFashion", AskToShow<Proto::FashionReq, &GameSence::GetPlayerSelf>);
    cl.Def("ShowWeapFashion", AskToShow<Proto::FashionWeaponReq, &GameSence::GetPlayerSelf>);
    cl.Def("HeroShowFashion", AskToShow<Proto::FashionReq, &GameSence::GetPlayerHero>);
    cl.Def("HeroShowWeapFashion", AskToShow<Proto::FashionWeaponReq, &GameSence::GetPlayerHero>);
    // The lambda reads the flag when the script asks; binding the value itself would freeze it at
    // registration.
    cl.Def("HeroGetShowFashion", [] { return CPlayerSelfCL::HEROFASHIONSHOW; });
    LUA_BIND(cl, ChangeAccompanyAttacModel);
    cl.Def("ForceServantShowAvatar", OnSelf(&CPlayerSelfCL::ForceServantShowAvatar));

    cl.Def("SetPlayerAutoAttac", OnSelf(&CPlayerSelfCL::SetAutoAttac));
    cl.Def("AddAttackAutoUseSkill", OnSelf(&CPlayerSelf::AddAutoSkillLinkID));
    cl.Def("DelAttackAutoUseSkill", OnSelf(&CPlayerSelf::DelAutoSkillLinkID));
    LUA_BIND(cl, ForbidPlayerSelfSkill);
    cl.Def("ForceSkillInCD", OnSelf(&CPlayerSelfCL::SkillOnCD));
    cl.Def("SetSkillFirstID", OnSelf(&CPlayerSelf::SetSkillFirstID));
    LUA_BIND(cl, ChangeAttacMod);

    LUA_BIND(cl, SkillBarGetItemIdByPos);
    LUA_BIND(cl, SkillBarGetSkillIdByPos);
    LUA_BIND(cl, SkillBarGetTypeByPos);
    LUA_BIND(cl, SkillBarSetDataByPos);

    LUA_BIND(cl, SetSelectPlayer);
    // Selecting null is how the current selection is cleared.
    cl.Def("CancelCurSelecet", [] { Scene().SetCurSelect(nullptr); });
    cl.Def("SwitchAttacObj", [](int kind) { Scene().ChangeSelect(kind); });
    cl.Def("SetHideRoleFlag", GameWndLibAPI::SetHideRoleFlag);

    LUA_BIND(cl, SetPlayerCustomData);
    LUA_BIND(cl, SavePlayerCustomData);

    LUA_BIND(cl, RoleSetDrawAvatar);
    LUA_BIND(cl, SetForcePlayerNameColorRGB);
    LUA_BIND(cl, SetOtherPlayerName);
    LUA_BIND(cl, SetPlayerEventImageParam);
    LUA_BIND(cl, SetRoleHurtNum);
    LUA_BIND(cl, SetTextNearPlayerName);
    LUA_BIND(cl, SetTextNearPlayerNameColor);
    cl.Def("SetHeroColor", [](const std::string& color) { Scene().SetHeroNameColor(Tools::GetColor(color)); });
    LUA_BIND(cl, SetHeroColorRGB);
}
