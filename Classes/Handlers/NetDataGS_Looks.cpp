// From the items that a player wears to the parts of its avatar.
#include "Classes/Handlers/NetDataGS.h"

#include "Classes/Actors/AvatarTransformDataMgr.h"
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/App/GameStatus.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Resources/ConvertImageId.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/FashionConfig.h"
#include "GameData/Tables/ItemConfig.h"
#include "Network/Protocol/Messages/AppearMessages.h"
#include "Network/Protocol/Messages/MoveMessages.h"
#include "Network/Protocol/Messages/RoleMessages.h"

namespace {

/// A hair value from here on is a hat's item id, not a style.
constexpr uint32_t kFirstHatItem = 256;
// The style is added to these: style 3 becomes 7003 for a man and 7053 for a woman.
constexpr uint32_t kManHairStyles = 7000;
constexpr uint32_t kWomanHairStyles = 7050;
/// Plus the job.
constexpr uint32_t kManJobHair = 26999;
constexpr uint32_t kWomanJobHair = 27499;
/// The clothes of this thousand have the hair of the job.
constexpr int kJobHairClothes = 25;

// Any value other than kSexMan is treated as a woman's throughout the conversion.
bool IsMan(const SRoleProp& prop)
{
    return prop[RoleAttr::Sex] == kSexMan;
}

bool IsDefaultAngle()
{
    return GameStatus::GetInstance()->m_mapAngleMode == GameStatus::kAngleDefault;
}

const DATA::Item* FindItem(uint32_t id)
{
    // A hair id is wider than 16 bits, so larger values can arrive; they count as no item and are
    // not looked up.
    return id <= UINT16_MAX ? DBManager::GetInstance()->GetItemData(static_cast<int>(id)) : nullptr;
}

uint16_t LookOf(const DATA::Item& item, const SRoleProp& wearer)
{
    return IsMan(wearer) ? item.avatarMan : item.avatarWomen;
}

uint16_t ShadowOf(const DATA::Item& item, const SRoleProp& wearer)
{
    return IsMan(wearer) ? item.shadowAvatarMan : item.shadowAvatarWomen;
}

// Job 1 gives 27000 for a man and 27500 for a woman.
uint32_t GetJobHair(int gender, int job)
{
    return static_cast<uint32_t>(job) + (gender == kSexMan ? kManJobHair : kWomanJobHair);
}

uint32_t GetHairStyle(int gender, int job, int clothes)
{
    // A type of 0 means that the clothes prescribe no hair, and the job decides instead.
    const int hairType = AvatarTransformDataMgr::GetInstance()->GetAvatarHairType(clothes);
    return hairType != 0 ? static_cast<uint32_t>(hairType) : GetJobHair(gender, job);
}

/// Gives the fashion of the clothes, if any.
const DATA::Fashion* ConvertClothes(SRoleProp& prop)
{
    // clothesId comes in as an item id and leaves as a look, so this must run only once on a
    // freshly read value.
    const DATA::Item* clothes = FindItem(prop.clothesId);
    if (!clothes) {
        // Without an item the role gets the plain body of its sex with the matching shadow, and no
        // fashion can apply.
        prop.clothesId = static_cast<uint16_t>(IsMan(prop) ? CPlayer::MAN_BODYID : CPlayer::WOMEN_BODYID);
        prop.shadowId = static_cast<uint16_t>(IsMan(prop) ? CPlayer::MAN_SHADOWID : CPlayer::WOMEN_SHADOWID);
        return nullptr;
    }
    prop.clothesId = LookOf(*clothes, prop);
    prop.shadowId = ShadowOf(*clothes, prop);
    const DATA::FashionConfig* fashions = DBManager::GetInstance()->GetFashionConfig();
    return fashions && clothes->fashionId != 0 ? fashions->Get(clothes->fashionId) : nullptr;
}

void ConvertWeapon(SRoleProp& prop)
{
    // The item id stays in weaponItemId, while weaponId receives the look for the wearer's sex, or
    // 0 without an item.
    const DATA::Item* weapon = FindItem(prop.weaponItemId);
    prop.weaponId = weapon ? LookOf(*weapon, prop) : 0;
    prop.weaponManId = weapon ? weapon->avatarMan : 0;
    prop.weaponWomenId = weapon ? weapon->avatarWomen : 0;
    prop.weaponSize = weapon && IsMan(prop) ? weapon->avatarSize : 0;
    // True only for a woman whose look equals the man's, and only at the default angle: looks 120
    // and 120 share, 120 and 121 do not.
    prop.sharedWeapon = weapon && !IsMan(prop) && weapon->avatarWomen == weapon->avatarMan && IsDefaultAngle();
}

void ConvertAccessories(SRoleProp& prop)
{
    const DATA::Item* mount = FindItem(prop.mountItemId);
    prop.mountId = mount ? LookOf(*mount, prop) : 0;
    prop.mountShadowId = mount ? ShadowOf(*mount, prop) : 0;
    // Wing and shield have no separate field for the item id: the look replaces it, and an id
    // without an item stays as it came.
    if (const DATA::Item* wing = FindItem(prop.wingId))
        prop.wingId = IsMan(prop) ? wing->wingAvatarMan : wing->wingAvatarWomen;
    if (const DATA::Item* shield = FindItem(prop.shieldId))
        prop.shieldId = LookOf(*shield, prop);
}

/// The look of a hair style, by the wearer's clothes and job.
uint32_t HairOfStyle(const SRoleProp& prop, uint32_t style)
{
    const int gender = IsMan(prop) ? kSexMan : kSexWoman;
    // With the new avatars the style number plays no part; the clothes decide, and after them the
    // job.
    if (GameStatus::GetInstance()->m_newAvatar)
        return GetHairStyle(gender, prop[RoleAttr::Job], prop.clothesId);
    // clothesId is already a look here. The integer division matches 25000 to 25999.
    if (prop.clothesId / 1000 == kJobHairClothes && IsDefaultAngle())
        return GetJobHair(gender, prop[RoleAttr::Job]);
    return style + (gender == kSexMan ? kManHairStyles : kWomanHairStyles);
}

void ConvertHair(SRoleProp& prop)
{
    prop.bareHairId = 0;
    // A plain style ends here, and bareHairId stays 0 because no hat covers the hair.
    if (prop.hairId < kFirstHatItem) {
        prop.hairId = HairOfStyle(prop, prop.hairId);
        return;
    }
    if (const DATA::Item* hat = FindItem(prop.hairId))
        prop.hairId = LookOf(*hat, prop);
    // This replaces the colour that came with the message.
    prop.hairColor = kHatHairColor;
    // The hat stands in the style's place, so what shows beneath it is the first style's look.
    prop.bareHairId = HairOfStyle(prop, 0);
}

void ApplyFashion(const DATA::Fashion& fashion, SRoleProp& prop)
{
    // A hidden part becomes 0, a shown one takes the fashion's look, and a shown one whose look is
    // 0 keeps what the item gave. A part at 500 thus becomes 0 when hidden, 900 when shown with
    // 900, and stays 500 when shown with 0.
    const auto change = [](uint16_t& part, bool shown, int32_t look) {
        if (!shown || look != 0)
            part = shown ? static_cast<uint16_t>(look) : 0;
    };
    change(prop.clothesId, true, fashion.clothModelID);
    // The shadow belongs to the clothes, so a fashion that leaves the clothes alone leaves their
    // shadow alone too.
    if (fashion.clothModelID != 0)
        change(prop.shadowId, true, fashion.shadowID);
    change(prop.weaponId, fashion.weaponsShow, fashion.weapModelID);
    change(prop.wingId, fashion.wingShow, fashion.wingModelID);
    if (fashion.hatShow)
        prop.hairId = static_cast<uint32_t>(fashion.hatID);
    else if (!fashion.hairShow)
        prop.hairId = prop.bareHairId = 0;
    // Unlike the parts above, a shown shield takes the fashion's value even when that is 0.
    prop.shieldId = fashion.sheildShow ? static_cast<uint16_t>(fashion.sheildID) : 0;
    prop.useXPAction = fashion.useXPAction;
}

// Afterwards the fields hold item ids, not looks; ConvertPropertyByDB has to follow before the
// avatar can use them.
void ReadLook(const Proto::RoleAppNtf& message, SRoleProp& prop)
{
    prop.hairId = message.param1;
    prop.hairColor = message.param2;
    prop.clothesId = message.param3;
    prop.weaponId = prop.weaponItemId = message.param4;
    prop.wingId = message.param5;
    prop.mountItemId = message.rideState;
    prop.weaponLevel = message.avatarLevel;
    prop.extraValue1 = message.param6;
    prop.extraValue2 = message.param7;
    prop.magicWeaponId = message.magicWeaponId;
    // Only a fashion gives a shield, and it must not outlast that fashion.
    prop.shieldId = 0;
}

}  // namespace

// Turns item ids into looks in place, so it needs freshly filled ids: a second run would take
// looks for items. Clothes go before hair, because the hair depends on their look, and the fashion
// goes last, because it overrides what the items gave.
void NetDataGS::ConvertPropertyByDB(SRoleProp& prop)
{
    // These two are reset here because the steps that set them may not run: one needs a fashion,
    // the other the item table.
    prop.useXPAction = 0;
    prop.weaponSize = 0;
    if (DBManager::GetInstance()->GetItemConfig()) {
        const DATA::Fashion* fashion = ConvertClothes(prop);
        ConvertWeapon(prop);
        ConvertAccessories(prop);
        ConvertHair(prop);
        if (fashion)
            ApplyFashion(*fashion, prop);
    }
    // This works on the final ids, whether they come from an item or a fashion, and runs even
    // without the item table.
    prop.clothesId = static_cast<uint16_t>(ConvertImageId::ConverClothesID(prop.clothesId));
    prop.weaponId = static_cast<uint16_t>(ConvertImageId::ConverWeapID(prop.weaponId));
}

void NetDataGS::OnRecv_RoleAppNtf(Proto::RoleAppNtf& message)
{
    const GameSence* scene = GameSence::GetInstance();
    const bool isSelf = message.objectId == scene->GetPlayerSelfID();
    const RDSmartPtr<CPlayer> player = isSelf ? scene->GetSelfRole() : scene->GetOtherPlayer(message.objectId, false);
    if (!player || CNetMgr::GetInstance()->IsHeroPackage())
        return;

    // A reference to the role's own property, so the new look is kept even when the avatar is not
    // redrawn below.
    SRoleProp& prop = player->GetRoleProperty();
    ReadLook(message, prop);
    ConvertPropertyByDB(prop);
    if (!player->InAvatarBuffState())
        player->GetAvatar()->UpdataByProperty(prop);
    // Only the local player under an avatar buff is passed over; other players get the magic
    // weapon even during such a buff.
    if (!isSelf || !player->InAvatarBuffState())
        player->SetMagicWeaponID(prop.magicWeaponId);
    // The local player hears of mounting in a message of its own.
    if (!isSelf)
        player->OnRideHorseNtf(prop.mountItemId != 0);
    player->UpdateAvatarHorse();
    player->SetPlayerHairColorIdx(static_cast<uint8_t>(prop.hairColor));
}

// Only the part shared with RoleAppNtf is used.
void NetDataGS::OnRecv_RoleAppNtf2(Proto::RoleAppNtf2& message)
{
    OnRecv_RoleAppNtf(message);
}

void NetDataGS::OnRecv_FashionNtf(Proto::FashionNtf& message)
{
    // One message serves both switches, and the package it came in decides which of them is set.
    const bool forHero = CNetMgr::GetInstance()->IsHeroPackage();
    (forHero ? CPlayerSelfCL::HEROFASHIONSHOW : CPlayerSelfCL::FASHIONSHOW) = message.show != 0;
}

void NetDataGS::OnRecv_RideNtf(Proto::RideNtf& message)
{
    // The flag comes ready-made here, whereas for other players it is derived from the mount's
    // item id.
    if (const RDSmartPtr<CPlayer> player = GameSence::GetInstance()->GetSelfRole())
        player->OnRideHorseNtf(message.ride != 0);
}
