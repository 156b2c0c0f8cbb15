/*
 * Works out what an avatar's attributes are and tells clients what changed. Recompute sums the
 * level's row, the items and the buffs into a fresh set and copies over the attributes it governs.
 * Each tick lets avatars regenerate, then Publish compares every fighter's `attributes` with its
 * `published` copy, sends the differences and brings the copy up to date. Experience, money and
 * skills have notices of their own, and a gain in experience can run on through SetLevel into a
 * recompute, a refill and newly learnt skills.
 */
#include "tools/PracticeServer/World/AttributeRules.h"

#include "GameData/Tables/BuffConfig.h"
#include "GameData/Tables/HeroConfig.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Tables/ItemRefineConfig.h"
#include "GameData/Tables/SkillConfig.h"
#include "GameData/Tables/SuitConfig.h"
#include "Network/Protocol/Messages/RoleMessages.h"
#include "Network/Protocol/Messages/SkillMessages.h"
#include "tools/PracticeServer/Items/RefineRules.h"
#include "tools/PracticeServer/World/ProficiencyRules.h"
#include "tools/PracticeServer/World/Tables.h"

namespace Practice {

namespace {

using enum RoleAttr;

/// Beyond the table's recovery value, each pulse gives back this part of the maximum.
constexpr int kRegenerationPercent = 4;

// Players and heroes have separate tables with rows of one type. Null means that the job has no
// such level, which is how GiveExperience finds the top level and SetLevel refuses.
const DATA::Role* FindLevel(const Avatar& avatar, int level)
{
    const auto key = static_cast<uint32_t>(level);
    const auto job = static_cast<uint8_t>(avatar.attributes[Job]);
    if (avatar.GetKind() == Kind::Hero)
        return FindRow<DATA::HeroConfig>(key, job);
    return FindRow<DATA::RoleConfig>(key, job);
}

bool IsAvatar(const Fighter& fighter)
{
    return fighter.GetKind() == Kind::Player || fighter.GetKind() == Kind::Hero;
}

/// Levels and items name these alike.
template <class Row>
void AddCombatValues(Attributes& sum, const Row& row)
{
    row.combat.ForEach([&](RoleAttr id, int value) { sum[id] += value; });
    // Values are added and not assigned, because the same sum passes through here for the level
    // and then for each worn item.
    const std::pair<RoleAttr, int> values[] = {{MaxHp, row.hp},
                                               {MaxMp, row.mp},
                                               {MaxTaoAtk, row.maxTaoAtk},
                                               {MinTaoAtk, row.minTaoAtk},
                                               {Hit, row.hit},
                                               {Miss, row.miss},
                                               {HpRecover, row.hpRec},
                                               {MpRecover, row.mpRec},
                                               {Luck, row.lc},
                                               {ExtremeAttack, row.burst},
                                               {MaxWeight, row.weight},
                                               {MaxBrawn, row.brawn},
                                               {MaxEquipWeight, row.equipWeight}};
    for (const auto& [id, value] : values)
        sum[id] += value;
}

void AddBonus(Attributes& sum, uint16_t id, int value)
{
    // The ids come from tables and from items, so one beyond the known attributes is dropped here
    // and not written past the end of the array.
    if (id < kRoleAttrCount)
        sum.values[id] += value;
}

// Each entry has its own threshold and they add up: with entries for 2 and 4 pieces, wearing 3
// gives the first and wearing 4 gives both.
void AddSuit(Attributes& sum, const DATA::Suit& suit, int piecesWorn)
{
    for (int number = 1; number <= DATA::Suit::kEntryCount; ++number) {
        const DATA::Suit::Entry entry = suit.GetEntry(number);
        if (entry.attSize > 0 && piecesWorn >= entry.attSize)
            AddBonus(sum, entry.att, entry.attValue);
    }
}

/// What the medal of a refine level gives: the medal stands for the lowest refine level of the worn pieces.
void AddMedal(Attributes& sum, int refineLevel)
{
    const DATA::ItemRefine* medal = FindRow<DATA::ItemRefineConfig>(static_cast<uint32_t>(refineLevel));
    if (refineLevel <= 0 || !medal)
        return;
    for (const DATA::ItemRefine::Entry& entry : medal->atts) {
        // The table's id is wider than an attribute id, so it is checked before the cast;
        // otherwise 65537 would turn into attribute 1.
        if (entry.att > 0 && entry.att <= std::numeric_limits<uint16_t>::max())
            AddBonus(sum, static_cast<uint16_t>(entry.att), entry.attValue);
    }
}

// Worn items give their values and load brawn or equipment weight, carried ones only add to the
// bag's weight, and items at other sites count for nothing. Suits and the medal need the whole set
// of worn pieces, so they are settled after the loop.
void AddItems(Attributes& sum, const Inventory& items)
{
    std::map<uint16_t, int> suitPieces;
    std::optional<int> lowestRefine;
    for (const Item& item : items.All()) {
        const DATA::Item* data = FindRow<DATA::ItemConfig>(item.id);
        if (data && Site::IsWorn(item.site)) {
            AddCombatValues(sum, *data);
            RefineRules::AddGain(sum, item, *data);
            for (const Property& property : item.identified) {
                if (property.type != 0 && property.value != 0)
                    AddBonus(sum, property.type, property.value);
            }
            // A weapon's weight is held against brawn, that of every other worn piece against the
            // equipment weight.
            sum[item.site == Site::kWeapon ? Brawn : EquipWeight] += data->selfWeight;
            ++suitPieces[data->suit];
            // Pieces refined to 5, 7 and 3 give the medal of 3. A single unrefined piece brings
            // the minimum to 0, and then AddMedal gives nothing.
            lowestRefine = std::min(lowestRefine.value_or(item.refineLevel), int{item.refineLevel});
        } else if (data && Site::IsCarried(item.site)) {
            sum[Weight] += data->selfWeight * item.count;
        }
    }
    for (const auto& [id, pieces] : suitPieces) {
        if (const DATA::Suit* suit = FindRow<DATA::SuitConfig>(id))
            AddSuit(sum, *suit, pieces);
    }
    AddMedal(sum, lowestRefine.value_or(0));
}

void AddBuffs(Attributes& sum, const Avatar& avatar)
{
    for (const auto& [id, buff] : avatar.buffs) {
        const DATA::Buff* data = FindRow<DATA::BuffConfig>(id);
        // A buff with an interval acts at each pulse in BuffRules. Its entries are amounts per
        // pulse, so adding them here as lasting bonuses would count them twice.
        if (!data || data->interval != 0)
            continue;
        for (const DATA::Buff::Entry& entry : data->atts) {
            if (entry.att != 0)
                AddBonus(sum, entry.att, entry.attValue);
        }
    }
}

void Regenerate(Avatar& avatar)
{
    if (!avatar.IsAlive() || !avatar.regeneration.IsOver())
        return;
    Attributes& attributes = avatar.attributes;
    const DATA::Role* level = FindLevel(avatar, attributes[Level]);
    if (!level)
        return;
    avatar.regeneration.Start(level->interval);
    for (const auto& [value, maximum, recovery] : {std::array{Hp, MaxHp, HpRecover}, {Mp, MaxMp, MpRecover}}) {
        // With a recovery of 10 and a maximum of 500, a pulse gives 10 + 500 * 4 / 100 = 30. The
        // product is taken in 64 bits because a large maximum times the percentage could overflow
        // an int.
        const int64_t gain = attributes[recovery] + int64_t{attributes[maximum]} * kRegenerationPercent / 100;
        const int32_t was = attributes[value];
        attributes[value] = static_cast<int32_t>(std::min<int64_t>(attributes[value] + gain, attributes[maximum]));
        // An avatar that is already full is not marked, so idle pulses cause no needless work on
        // its row.
        if (attributes[value] != was)
            avatar.MarkRow();
    }
}

/// What only an avatar's owner shows of it: its loads, its points still to spend and the sizes of its bag and
/// warehouses. Another player's view of it shows none of them.
constexpr bool IsOwnersOnly(uint16_t id)
{
    // The ranges rest on the order of the enum: an attribute inserted between two of these ends
    // becomes hidden from other players.
    const auto within = [id](RoleAttr first, RoleAttr last) {
        return id >= static_cast<uint16_t>(first) && id <= static_cast<uint16_t>(last);
    };
    return within(Weight, MaxBrawn) || id == static_cast<uint16_t>(FreePoints) ||
           within(FirstPackageSlotCount, AdvWareHouseSize);
}

/// The attributes whose values differ between two sets, in the order of their ids.
class Changes {
public:
    Changes(const Attributes& now, const Attributes& known)
    {
        // Most values stay as they were: a run of them is passed over whole.
        constexpr size_t kRun = 16;
        for (size_t first = 0; first < now.values.size(); first += kRun) {
            const size_t end = std::min(first + kRun, now.values.size());
            if (std::equal(now.values.begin() + first, now.values.begin() + end, known.values.begin() + first))
                continue;
            for (size_t id = first; id < end; ++id) {
                if (now.values[id] != known.values[id])
                    m_ids[m_count++] = static_cast<uint16_t>(id);
            }
        }
    }

    auto begin() const { return m_ids.begin(); }
    auto end() const { return m_ids.begin() + m_count; }

private:
    // Not initialised: only the first `m_count` entries mean anything, and begin and end span just
    // those. There is room for every attribute, so the list cannot run over.
    std::array<uint16_t, kRoleAttrCount> m_ids;
    size_t m_count = 0;
};

/// Passes `send` as many notices as it takes to tell the changes that `include` takes.
void DescribeChanges(const Fighter& fighter, const Changes& changes, auto send, auto include)
{
    auto notice = MakeMessage<Proto::RoleAttrNtf>();
    notice.roleId = fighter.guid;
    for (const uint16_t id : changes) {
        if (!include(id))
            continue;
        notice.attrIds[notice.attrCount] = id;
        notice.attrValues[notice.attrCount] = static_cast<uint32_t>(fighter.attributes.values[id]);
        // A full notice is sent at once and then reused with its count set back. If the changes
        // fill the last notice exactly, the count is 0 after the loop and no empty notice follows.
        if (++notice.attrCount == notice.attrIds.kCapacity) {
            send(notice);
            notice.attrCount = 0;
        }
    }
    if (notice.attrCount > 0)
        send(notice);
}

}  // namespace

AttributeRules::AttributeRules(PracticeServer& server) : WorldRules(server)
{
    m_world.onMapShown.Add([this](Player& player) { SendAllNumbers(player); });
}

// Recompute has to come first, since Refresh fills up to the maxima it works out. A player who
// enters dead is thereby brought back with full health and mana.
void AttributeRules::OnEnter(Role& role)
{
    Player& player = World::PlayerOf(role);
    Recompute(player);
    if (!player.IsAlive())
        Refresh(player);
    SendSkills(player);
}

void AttributeRules::OnTick(uint32_t)
{
    // What an avatar regains is its own, and is published with the rest of its changes.
    for (Fighter* fighter : m_world.All<Fighter>()) {
        if (IsAvatar(*fighter))
            Regenerate(static_cast<Avatar&>(*fighter));
        // Monsters do not regenerate here, but their changes are published like everyone else's.
        Publish(*fighter);
    }
}

// Changes nothing when the tables have no row for the avatar's level. Otherwise the result depends
// on the present state alone, so calling it again without a change gives the same values.
void AttributeRules::Recompute(Avatar& avatar)
{
    Attributes& attributes = avatar.attributes;
    const DATA::Role* level = FindLevel(avatar, attributes[Level]);
    if (!level)
        return;

    // The sum starts afresh and not from the current attributes, or each call would pile the
    // bonuses onto those of the last.
    Attributes sum;
    AddCombatValues(sum, *level);
    // The mount scales only the level's own speed, since items and buffs add theirs afterwards:
    // 600 becomes 400 when mounted, and a bonus of 30 makes 430.
    sum[MoveSpeed] = avatar.mounted ? level->moveSpeed * 2 / 3 : level->moveSpeed;
    sum[AttackSpeed] = level->attackSpeed;
    AddItems(sum, avatar.items);
    AddBuffs(sum, avatar);

    // All other attributes belong to the rules that set them.
    for (auto id = static_cast<size_t>(MaxMp); id <= static_cast<size_t>(Luck); ++id)
        attributes.values[id] = sum.values[id];
    attributes[MaxHp] = sum[MaxHp];
    constexpr int kPageSize = 40;
    int cellsLeft = avatar.items.packageSize;
    for (auto id = static_cast<size_t>(FirstPackageSlotCount); id <= static_cast<size_t>(LastPackageSlotCount); ++id) {
        // Spreads the bag over pages of 40 cells: a size of 100 gives 40, 40, 20 and then 0. The
        // clamp keeps pages beyond the bag's end from going negative.
        attributes.values[id] = std::clamp(cellsLeft, 0, kPageSize);
        cellsLeft -= kPageSize;
    }
    // Remembered before the fixed attributes are applied, because these may set health or mana
    // themselves; the comparison below then notices that as well as a cut to a lower maximum.
    const int32_t hp = attributes[Hp];
    const int32_t mp = attributes[Mp];
    for (const auto& [id, value] : *avatar.fixedAttributes)
        attributes[id] = value;
    // A lower maximum cuts the current value, but a higher one does not fill it. Callers that want
    // that call Refresh.
    attributes[Hp] = std::min(attributes[Hp], attributes[MaxHp]);
    attributes[Mp] = std::min(attributes[Mp], attributes[MaxMp]);
    if (attributes[Hp] != hp || attributes[Mp] != mp)
        avatar.MarkRow();
}

// Would also raise a dead avatar, so a caller that must not do this checks IsAlive first, as
// SetLevel does.
void AttributeRules::Refresh(Avatar& avatar)
{
    avatar.attributes[Hp] = avatar.attributes[MaxHp];
    avatar.attributes[Mp] = avatar.attributes[MaxMp];
    avatar.MarkRow();
}

void AttributeRules::GiveExperience(Avatar& avatar, int64_t amount)
{
    // Fails without any change when the sum would overflow or a negative amount exceeds what is
    // held.
    if (!AddWealth(avatar, RoleExtAttr::Exp, amount))
        return;
    int64_t& experience = avatar.wealth[static_cast<size_t>(RoleExtAttr::Exp)];
    const int before = avatar.attributes[Level];
    int level = before;
    // One gain can pass several levels. With 250 points at level 1, and 100 and 200 needed for the
    // next two, 100 are spent, level 2 is reached and the remaining 150 stay. At the last level
    // the points are capped at what that level's row asks for.
    while (const DATA::Role* row = FindLevel(avatar, level)) {
        const auto needed = static_cast<int64_t>(row->upgradeExp);
        if (experience < needed || !FindLevel(avatar, level + 1)) {
            experience = std::min(experience, needed);
            break;
        }
        experience -= needed;
        ++level;
    }
    avatar.MarkRow();
    if (level != before)
        SetLevel(avatar, level);
    // AddWealth has already sent a total, but from before the levels were paid for; this one
    // corrects it.
    SendWealth(avatar);
}

bool AttributeRules::SetLevel(Avatar& avatar, int level)
{
    if (!FindLevel(avatar, level))
        return false;
    avatar.attributes[Level] = level;
    avatar.MarkRow();
    if (avatar.GetKind() == Kind::Player)
        avatar.owner->role->ChangeBrief().level = static_cast<uint32_t>(level);
    Recompute(avatar);
    // A dead avatar gains the level but stays dead.
    if (avatar.IsAlive())
        Refresh(avatar);
    // Published now and not at the next tick, so that clients have the new values before they hear
    // of the level.
    Publish(avatar);

    auto notice = MakeMessage<Proto::LevelUpNtf>();
    notice.roleId = avatar.guid;
    notice.level = level;
    m_world.Broadcast(avatar, notice);
    LearnSkills(avatar);
    // Comes last, so that listeners find the attributes recomputed and the level's skills learnt.
    onLevelChanged(avatar);
    return true;
}

// Every kind without a name of its own here is called gold.
std::string AttributeRules::Amount(RoleExtAttr kind, int64_t amount)
{
    const char* currency = " gold";
    if (kind == RoleExtAttr::BoundGold)
        currency = " bound gold";
    else if (kind == RoleExtAttr::Ingot)
        currency = " ingots";
    else if (kind == RoleExtAttr::BoundIngot)
        currency = " bound ingots";
    return std::to_string(amount) + currency;
}

bool AttributeRules::AddWealth(Avatar& avatar, RoleExtAttr kind, int64_t amount)
{
    int64_t& held = avatar.wealth.at(static_cast<size_t>(kind));
    // Both limits are tested before adding, as signed overflow is undefined. With 50 held, -50 is
    // accepted and leaves 0, while -60 is refused. Because the amount held never drops below zero
    // this way, neither `-held` nor the subtraction can overflow.
    if (amount < -held || amount > std::numeric_limits<int64_t>::max() - held)
        return false;
    held += amount;
    avatar.MarkRow();
    // Clients get the new totals first and then the amount of the change.
    SendWealth(avatar);

    auto notice = MakeMessage<Proto::RoleAttrExtRefNtf>();
    notice.attrId = static_cast<uint16_t>(kind);
    notice.delta = amount;
    m_world.Tell(avatar, notice);
    return true;
}

void AttributeRules::SendSkills(Avatar& avatar)
{
    // The skills already held are told in one notice before LearnSkills runs. The other way round,
    // a skill learnt just now would be told twice.
    if (!avatar.skills->empty()) {
        auto notice = MakeMessage<Proto::SkillAddAck>();
        for (const uint16_t id : *avatar.skills)
            notice.skills.Append(notice.skillCount, {id, 0, Get<ProficiencyRules>().Of(avatar, id),
                                                     static_cast<int32_t>(avatar.coolDowns[id].Left())});
        m_world.Tell(avatar, notice);
    }
    LearnSkills(avatar);
}

void AttributeRules::LearnSkills(Avatar& avatar)
{
    for (const DATA::Skill* skill : AllRows<DATA::SkillConfig>()) {
        // A skill for no particular job is learnt by itself only if it is a common attack; others
        // need the avatar's job.
        const bool suits = skill->job == 0 ? skill->commonAttack != 0 : skill->job == avatar.attributes[Job];
        // The insertion stands last so that it runs only for skills that fit, and its result tells
        // a new skill from one already known.
        if (!suits || skill->roleLevel > avatar.attributes[Level] || !avatar.skills.Change().insert(skill->id).second)
            continue;
        auto notice = MakeMessage<Proto::SkillAddAck>();
        notice.skills.Append(notice.skillCount)->skillId = skill->id;
        m_world.Tell(avatar, notice);
        onSkillLearnt(avatar, skill->id);
    }
}

// Compares with an empty set, so everything that is not zero goes to the owner, including the
// values that only an owner sees. `published` is left alone, as it tracks what all viewers have
// been told.
void AttributeRules::SendAllNumbers(Avatar& avatar)
{
    // Mana may have run out unseen, and zeros are otherwise not told.
    Attributes known;
    known[Mp] = -1;
    DescribeChanges(
        avatar, Changes(avatar.attributes, known), [&](const auto& notice) { m_world.Tell(*avatar.owner, notice); },
        [](uint16_t) { return true; });
    SendWealth(avatar);
}

void AttributeRules::SendWealth(const Avatar& avatar)
{
    auto notice = MakeMessage<Proto::RoleAttrExtNtf>();
    notice.roleId = avatar.guid;
    // Every kind is sent each time, zeros included, with its id as its position.
    notice.attrCount = kRoleExtAttrCount;
    for (uint16_t id = 0; id < kRoleExtAttrCount; ++id) {
        notice.attrIds[id] = id;
        notice.attrValues[id] = avatar.wealth[id];
    }
    m_world.Tell(*avatar.owner, notice);
}

void AttributeRules::Publish(Fighter& fighter)
{
    if (fighter.attributes == fighter.published)
        return;
    const Changes changes(fighter.attributes, fighter.published);
    // Null for monsters and for an avatar without an owner; they have nobody to keep values back
    // for, so everything is broadcast.
    const Player* owner = IsAvatar(fighter) ? static_cast<const Avatar&>(fighter).owner : nullptr;
    if (!owner) {
        DescribeChanges(
            fighter, changes, [&](const auto& notice) { m_world.Broadcast(fighter, notice); },
            [](uint16_t) { return true; });
    } else {
        // Viewers get the changes without the owner's private ones, which follow in a separate
        // notice to the owner alone.
        DescribeChanges(
            fighter, changes, [&](const auto& notice) { m_world.Broadcast(fighter, notice); },
            [](uint16_t id) { return !IsOwnersOnly(id); });
        if (owner->inView.Contains(fighter.guid))
            DescribeChanges(
                fighter, changes, [&](const auto& notice) { m_world.Tell(*owner, notice); }, IsOwnersOnly);
    }
    // Done only after sending, since the changes are measured against the old copy. Without it the
    // same changes would go out again every tick.
    fighter.published = fighter.attributes;
}

}  // namespace Practice
