/*
 * Registers the text commands with which scenarios place, change and query fighters, monsters and
 * items. The constructor passes each usage line and its action to Add, which derives the permitted
 * number of words from the usage and wraps the action in that check. An action turns its words
 * into objects through helpers such as Who, PlaceAt and Row, then calls the world or the rules
 * that play itself uses. A failed check throws from Require, so what the helpers return can be
 * used without a further test; success returns the answer as text, empty when there is nothing to
 * say.
 */
#include "tools/PracticeServer/World/CommandRules.h"

#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/AttConfig.h"
#include "GameData/Tables/BuffConfig.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Tables/MonsterConfig.h"
#include "tools/PracticeServer/Items/ItemRules.h"
#include "tools/PracticeServer/Items/LootRules.h"
#include "tools/PracticeServer/World/AttributeRules.h"
#include "tools/PracticeServer/World/BuffRules.h"
#include "tools/PracticeServer/World/CombatRules.h"
#include "tools/PracticeServer/World/HeroRules.h"
#include "tools/PracticeServer/World/MonsterRules.h"
#include "tools/PracticeServer/World/Tables.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <utility>

namespace Practice {

namespace {

/// Gives the empty answer of a command that has nothing to say.
std::string Require(bool condition, const std::string& failure)
{
    // Callers build the failure text before this test runs, so it must not use what the condition
    // is there to prove, such as a row that may be null.
    if (!condition)
        throw std::runtime_error(failure);
    return {};
}

template <class T>
std::optional<T> Parse(const std::string& word)
{
    return StringHelper::ParseNumber<T>(word);
}

template <class T = int>
T Number(const std::string& word)
{
    return PracticeServer::NumberOf<T>(word);
}

int NumberOr(PracticeServer::Arguments words, size_t index, int absent)
{
    return index < words.size() ? Number(words[index]) : absent;
}

template <class Config>
const auto& Row(const std::string& word)
{
    const auto id = Parse<uint16_t>(word);
    // A word that parses as a number is looked up by id alone; any other is taken as a key, which
    // the tables hold in GBK.
    const auto* row = id ? FindRow<Config>(*id) : FindRowByKey<Config>(StringHelper::convertUTF8ToGBK(word));
    Require(row != nullptr, std::string("The table ") + Config::kFile.name + " has no " + word);
    return *row;
}

RoleAttr Attribute(const std::string& word)
{
    const auto number = Parse<uint16_t>(word);
    // A number is used without a look into the table, a name goes through AttConfig. The bound
    // matters for both, since Attributes holds just kRoleAttrCount values.
    const int id = number ? *number : static_cast<int>(Row<DATA::AttConfig>(word).id);
    Require(id < kRoleAttrCount, "There is no attribute " + word);
    return static_cast<RoleAttr>(id);
}

}  // namespace

CommandRules::CommandRules(PracticeServer& server) : WorldRules(server)
{
    AddPlaceCommands();
    AddFighterCommands();
    AddItemCommands();
    Add("seed NUMBER", [this](Words words) {
        // Combat draws its misses and damage from this same world's Roll and Chance.
        m_world.Seed(Number<uint32_t>(words[0]));
        return "";
    });
}

void CommandRules::AddPlaceCommands()
{
    Add("place WHO MAP X Y", [this](Words words) {
        Fighter& fighter = Who<Fighter>(words[0]);
        // Without the first word, MAP X Y stand at the indexes 0 to 2, where PlaceAt expects them.
        const Place place = PlaceAt(words.subspan(1));
        Require(fighter.IsAlive(), words[0] + " is dead");
        m_world.Put(fighter, place);
        return "";
    });
    // Answers "MAP X Y".
    Add("where WHO", [this](Words words) {
        const Fighter& fighter = Who<Fighter>(words[0]);
        return StringHelper::convertGBKToUTF8(fighter.map->GetKey()) + " " + std::to_string(fighter.cell.x) + " " +
               std::to_string(fighter.cell.y);
    });
    // These two answer the GUID.
    Add("spawn MONSTER MAP X Y", [this](Words words) {
        const DATA::Monster& data = Row<DATA::MonsterConfig>(words[0]);
        return std::to_string(Get<MonsterRules>().Spawn(data, PlaceAt(words.subspan(1))).guid);
    });
    Add("hero WHO",
        [this](Words words) { return std::to_string(Get<HeroRules>().Summon(Who<Player>(words[0])).guid); });
    Add("clear_monsters MAP", [this](Words words) {
        Get<MonsterRules>().RemoveAll(MapNamed(words[0]));
        return "";
    });
}

void CommandRules::AddFighterCommands()
{
    Add("get WHO ATTRIBUTE",
        [this](Words words) { return std::to_string(Who<Fighter>(words[0]).attributes[Attribute(words[1])]); });
    Add("set WHO ATTRIBUTE VALUE", [this](Words words) {
        SetAttribute(Who<Fighter>(words[0]), Attribute(words[1]), Number(words[2]));
        return "";
    });
    Add("hurt WHO DAMAGE [ATTACKER]", [this](Words words) {
        // Without an attacker Hurt gets null. If a player or hero is named and the blow kills a
        // monster, it counts as a kill and onKilled fires.
        Fighter* attacker = words.size() > 2 ? &Who<Fighter>(words[2]) : nullptr;
        Get<CombatRules>().Hurt(Who<Fighter>(words[0]), Number(words[1]), attacker);
        return "";
    });
    Add("buff WHO BUFF [MILLISECONDS]", [this](Words words) {
        Fighter& fighter = Who<Fighter>(words[0]);
        // The fighter counts as its own caster, and a missing duration is passed on as 0.
        Get<BuffRules>().Add(fighter, Row<DATA::BuffConfig>(words[1]).id, fighter.guid, NumberOr(words, 2, 0));
        return "";
    });
    Add("exp WHO AMOUNT", [this](Words words) {
        Get<AttributeRules>().GiveExperience(Who<Avatar>(words[0]), Number<uint32_t>(words[1]));
        return "";
    });
}

void CommandRules::AddItemCommands()
{
    Add("give WHO ITEM [COUNT] [BOUND]", [this](Words words) {
        const uint16_t id = Row<DATA::ItemConfig>(words[1]).id;
        // One unbound item unless the words say otherwise. On success Require's empty string is
        // the answer.
        return Require(
            Get<ItemRules>().Give(Who<Avatar>(words[0]), id, NumberOr(words, 2, 1), NumberOr(words, 3, 0) != 0),
            "They do not fit into the package");
    });
    Add("count WHO ITEM", [this](Words words) {
        return std::to_string(Who<Avatar>(words[0]).items.CountCarried(Row<DATA::ItemConfig>(words[1]).id));
    });
    // Answers the GUID.
    Add("drop ITEM MAP X Y", [this](Words words) {
        const Item item = Get<ItemRules>().Make(Row<DATA::ItemConfig>(words[0]));
        return std::to_string(Get<LootRules>().Drop(item, PlaceAt(words.subspan(1))).guid);
    });
    // Answers the gold held afterwards.
    Add("gold WHO [CHANGE]", [this](Words words) {
        Avatar& avatar = Who<Avatar>(words[0]);
        // Without CHANGE this adds 0, so the command merely reads the purse; a negative number
        // takes gold away.
        Require(Get<AttributeRules>().AddWealth(avatar, RoleExtAttr::Gold, NumberOr(words, 1, 0)), "Too little gold");
        return std::to_string(avatar.GetWealth(RoleExtAttr::Gold));
    });
    // The bound purses, which nothing of the starter world fills. Answers the amount held afterwards.
    Add("wealth WHO PURSE [CHANGE]", [this](Words words) {
        static constexpr std::pair<std::string_view, RoleExtAttr> kPurses[] = {
            {"gold", RoleExtAttr::Gold},
            {"bound_gold", RoleExtAttr::BoundGold},
            {"ingots", RoleExtAttr::Ingot},
            {"bound_ingots", RoleExtAttr::BoundIngot}};
        const auto* purse =
            std::ranges::find(kPurses, std::string_view{words[1]}, &std::pair<std::string_view, RoleExtAttr>::first);
        // Add checks only how many words there are, so an unknown purse has to be caught here,
        // before `purse` is dereferenced.
        Require(purse != std::end(kPurses), "usage: wealth WHO gold|bound_gold|ingots|bound_ingots [CHANGE]");
        Avatar& avatar = Who<Avatar>(words[0]);
        Require(Get<AttributeRules>().AddWealth(avatar, purse->second, NumberOr(words, 2, 0)), "Too little of that");
        return std::to_string(avatar.GetWealth(purse->second));
    });
}

void CommandRules::Add(const std::string& usage, Action action)
{
    // Spaces count the words after the name, brackets those that may be left out: "give WHO ITEM
    // [COUNT] [BOUND]" has 4 and 2, so 2 to 4 words pass. A usage must therefore keep to single
    // spaces, with none inside a bracket.
    const auto most = static_cast<size_t>(std::ranges::count(usage, ' '));
    const size_t least = most - static_cast<size_t>(std::ranges::count(usage, '['));
    // Captures the usage and the action by copy, because the command is run after this call has
    // returned.
    m_server.AddCommand(usage.substr(0, usage.find(' ')), [=](Words words) {
        // With the count checked first, an action may index its required words directly; only the
        // bracketed ones need NumberOr or a look at the size.
        Require(words.size() >= least && words.size() <= most, "usage: " + usage);
        return action(words);
    });
}

template <class T>
T& CommandRules::Who(const std::string& word) const
{
    const Role* role = m_server.GetAccounts().FindRole(StringHelper::convertUTF8ToGBK(word));
    // A role's name goes before a GUID, so a role called 123 hides a fighter with the GUID 123. A
    // word that is neither asks for GUID 0. The type has to fit too: a hero's GUID does not
    // satisfy Who<Player>.
    T* found = m_world.Find<T>(role ? role->Guid() : Parse<uint64_t>(word).value_or(0));
    Require(found != nullptr, word + " is not in the world, or cannot do that");
    return *found;
}

WorldMap& CommandRules::MapNamed(const std::string& key) const
{
    WorldMap* map = m_world.FindMap(StringHelper::convertUTF8ToGBK(key));
    Require(map != nullptr, "There is no map " + key);
    return *map;
}

Place CommandRules::PlaceAt(Words words) const
{
    const Place place{&MapNamed(words[0]), {Number(words[1]), Number(words[2])}};
    // Tested here so that each command that takes a place refuses a blocked cell before it changes
    // anything.
    Require(!place.map->IsBlocked(place.cell), "Nobody can stand on " + words[1] + ", " + words[2]);
    return place;
}

void CommandRules::SetAttribute(Fighter& fighter, RoleAttr id, int value)
{
    auto* avatar = dynamic_cast<Avatar*>(&fighter);
    // IsAlive means no more than health above zero: writing 0 would make a corpse without Kill's
    // notices and hooks, and writing 50 to a corpse would raise it without Revive.
    if (id == RoleAttr::Hp)
        Require(value > 0 && fighter.IsAlive(), "Health cannot be set to kill or revive; use hurt");
    // Only an avatar's level goes through AttributeRules; a monster's is written below like any
    // other attribute.
    if (avatar && id == RoleAttr::Level) {
        Require(Get<AttributeRules>().SetLevel(*avatar, value), "There is no such level");
        return;
    }
    fighter.attributes[id] = value;
    fighter.MarkRow();
    // Fixed values hold over the tables, so the one set here stays in force. Health and mana are
    // left out, as play changes them all the time. Change also marks the set for the next keep.
    if (avatar && id != RoleAttr::Hp && id != RoleAttr::Mp)
        avatar->fixedAttributes.Change()[id] = value;
}

}  // namespace Practice
