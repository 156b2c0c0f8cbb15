/*
 * Builds the notices that make an entity appear on one client. SendAppearance switches on the
 * entity's kind, casts it down and lets a describer fill the message for that kind; place,
 * direction, speed and buffs come from helpers that the describers share. DescribeLooks and
 * DescribeBuff stand outside the private helpers because other rules send the same data on its
 * own, as BuffRules does when a buff starts or is renewed. The code only reads the entity and
 * keeps no state.
 */
#include "tools/PracticeServer/World/Appearance.h"

#include "tools/PracticeServer/PracticeServer.h"

namespace Practice {

namespace {

/// Without a hat, the client gives a player the hair of its job; a hat goes as its item id.
constexpr uint16_t kHairStyle = 1;

template <class Message>
void SetPlace(Message& message, const Entity& entity)
{
    message.objectId = entity.guid;
    SetCell(message, entity.cell);
}

template <class Message>
void SetFighter(Message& message, const Fighter& fighter)
{
    SetPlace(message, fighter);
    message.direction = fighter.direction;
    message.runSpeed = static_cast<uint16_t>(fighter.attributes[RoleAttr::MoveSpeed]);
    // The same DescribeBuff serves the later buff notices, so a client that first sees the fighter
    // now gets the remaining time in the same form as one that saw the buff begin.
    for (const auto& [id, buff] : fighter.buffs)
        message.buffs.Append(message.buffCount, DescribeBuff(id, buff));
}

// This message is reached through a pointer, unlike those of the other describers, so the caller
// has to send `*notice`.
auto Describe(const Avatar& avatar)
{
    const Attributes& attributes = avatar.attributes;
    // Hat, clothes, weapon and mount are taken from DescribeLooks, so its rules for borrowed
    // outfits and bare heads hold here too.
    const Proto::RoleAppNtf looks = DescribeLooks(avatar);
    auto notice = MakeMessage<Proto::PlayerAppearNtf>();
    SetFighter(*notice, avatar);
    notice->name = avatar.name;
    notice->text1 = avatar.familyName;
    notice->text2 = avatar.castleName;
    notice->text3 = avatar.familyTitle;
    notice->param1 = static_cast<uint8_t>(attributes[RoleAttr::Sex]);
    notice->param2 = static_cast<uint8_t>(attributes[RoleAttr::Job]);
    notice->param3 = !avatar.IsAlive();
    notice->param5 = static_cast<uint32_t>(attributes[RoleAttr::Level]);
    notice->param6 = looks.param1;
    notice->param8 = looks.param3;
    notice->param9 = looks.param4;
    notice->param11 = looks.rideState;
    notice->param14 = static_cast<uint32_t>(attributes[RoleAttr::Hp]);
    notice->param15 = static_cast<uint32_t>(attributes[RoleAttr::MaxHp]);
    notice->param18 = attributes[RoleAttr::PkValue];
    notice->param19 = static_cast<uint16_t>(attributes[RoleAttr::AttackSpeed]);
    notice->param20 = static_cast<uint16_t>(attributes[RoleAttr::TitleId]);
    notice->param21 = static_cast<uint8_t>(attributes[RoleAttr::AppearanceState]);
    // Heroes come through here as well; for them the cast gives null and the stall fields stay as
    // they were made.
    if (const auto* player = dynamic_cast<const Player*>(&avatar); player && !player->stallName.empty()) {
        notice->stallState = Proto::PlayerAppearNtf::kStateAtStall;
        notice->stallName = player->stallName;
    }
    return notice;
}

auto Describe(const Monster& monster)
{
    auto notice = MakeMessage<Proto::MonsterAppearNtf>();
    SetFighter(notice, monster);
    notice.templateId = monster.templateId;
    notice.hp = static_cast<uint32_t>(monster.attributes[RoleAttr::Hp]);
    notice.maxHp = static_cast<uint32_t>(monster.attributes[RoleAttr::MaxHp]);
    notice.deadFlag = !monster.IsAlive();
    notice.level = static_cast<uint8_t>(monster.attributes[RoleAttr::Level]);
    return notice;
}

auto Describe(const GroundItem& lying)
{
    auto notice = MakeMessage<Proto::ItemAppearNtf3>();
    SetPlace(notice, lying);
    notice.itemId = lying.templateId;
    notice.amount = lying.item.count;
    notice.name = lying.name;
    notice.dropAnimation = lying.falling;
    return notice;
}

auto DescribeCharacter(const Entity& character)
{
    auto notice = MakeMessage<Proto::NPCAppearNtf>();
    SetPlace(notice, character);
    notice.templateId = character.templateId;
    notice.direction = character.direction;
    notice.name = character.name;
    return notice;
}

}  // namespace

void SendAppearance(PracticeServer& server, Role& to, const Entity& entity)
{
    switch (entity.GetKind()) {
    case Kind::Player:
    case Kind::Hero: {
        auto notice = Describe(static_cast<const Avatar&>(entity));
        // Custom variables go out only when the receiver is looking at itself; other clients get
        // the notice without them.
        if (entity.guid == to.Guid())
            to.State<OwnCustom>().vars.serialize(notice->custom);
        return server.Send(to, *notice);
    }
    case Kind::Monster:
        return server.Send(to, Describe(static_cast<const Monster&>(entity)));
    case Kind::Npc:
        return server.Send(to, DescribeCharacter(entity));
    case Kind::Item:
        return server.Send(to, Describe(static_cast<const GroundItem&>(entity)));
    }
}

Proto::RoleAppNtf DescribeLooks(const Avatar& avatar)
{
    auto looks = MakeMessage<Proto::RoleAppNtf>();
    looks.objectId = avatar.guid;
    // Without a borrowed outfit this binds to a temporary, which the const reference keeps alive
    // to the end of the function.
    const Outfit& borrowed = avatar.borrowedOutfit ? *avatar.borrowedOutfit : Outfit{};
    // A borrowed outfit replaces hat and clothes even where its own value is 0, so a worn helmet
    // does not show through: a borrowed hat of 0 gives the hair style. Weapon and mount are always
    // the avatar's own.
    const uint16_t hat = avatar.borrowedOutfit ? borrowed.hat : avatar.items.GetIdAt(Site::kHelmet);
    looks.param1 = hat != 0 ? hat : kHairStyle;
    looks.param3 = avatar.borrowedOutfit ? borrowed.clothes : avatar.items.GetIdAt(Site::kClothes);
    looks.param4 = avatar.items.GetIdAt(Site::kWeapon);
    looks.rideState = avatar.mounted ? avatar.items.GetIdAt(Site::kMount) : uint16_t{0};
    return looks;
}

Proto::BUFF_INFO DescribeBuff(uint16_t id, const ActiveBuff& buff)
{
    // Rounds up, so that a buff still running never shows 0 seconds: 1 ms gives 1000 / 1000 = 1,
    // 1000 ms gives 1 and 1001 ms gives 2.
    const uint32_t seconds = (buff.life.Left() + 999) / 1000;
    return {.buffId = id, .param1 = 1, .param2 = seconds, .param3 = buff.caster};
}

}  // namespace Practice
