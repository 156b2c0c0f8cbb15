/*
 * Turns one quest element into a filled QuestHolder and validates it on the way. Read takes the
 * sections in a fixed order and hands the larger ones to helpers, which write straight into the
 * quest behind m_quest, so nothing is staged or rolled back. The lookup functions accept a null
 * element, so an absent section ends up as empty text, an empty list or a default number. Resolve
 * turns key names into ids and needs the config tables to be loaded first. The first invalid value
 * makes Fail throw, which ends the whole read.
 */
#include "GameData/Tables/QuestReader.h"

#include "Foundation/Serialize/Xml.h"
#include "Foundation/Text/Format.h"
#include "GameData/Tables/BuffConfig.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Tables/MonsterConfig.h"
#include "GameData/Tables/NpcConfig.h"
#include "GameData/Tables/QuestTemplate.h"

using DATA::BuffConfig;
using DATA::ItemConfig;
using DATA::MonsterConfig;
using DATA::NpcConfig;

namespace {

enum TimeWindowType { kAnyTime = 0, kWeekly = 4, kDaily = 5 };

constexpr const char* kBadGoal = "achievements item error, id = <%d>, keyname = <%s>";

// ReadRewards walks these pairs, so a new kind of modifier needs a pair here and no change there.
constexpr std::pair<QuestRewardsAttrExt::Kind, const char*> kModifiers[] = {
    {QuestRewardsAttrExt::kExp, "exp"},
    {QuestRewardsAttrExt::kIngot, "ingot"},
    {QuestRewardsAttrExt::kBindIngot, "bind_ingot"},
    {QuestRewardsAttrExt::kIntegral, "integral"},
    {QuestRewardsAttrExt::kGold, "gold"},
    {QuestRewardsAttrExt::kBindGold, "bind_gold"},
};

// Passes null on so that lookups can be nested: without a process element, the search for trophies
// gives null as well, and the loop in Read runs zero times.
const TiXmlElement* Child(const TiXmlElement* parent, const char* name)
{
    return parent ? parent->FirstChildElement(name) : nullptr;
}

/// The first child of that name and every later sibling, whatever its name.
std::vector<const TiXmlElement*> Entries(const TiXmlElement* list, const char* name)
{
    std::vector<const TiXmlElement*> entries;
    for (const TiXmlElement* entry = Child(list, name); entry; entry = entry->NextSiblingElement())
        entries.push_back(entry);
    return entries;
}

int Int(const TiXmlElement* element, const char* attribute, int fallback = 0)
{
    // The parameter doubles as the output. QueryIntAttribute writes to it only on success, so a
    // missing or non-numeric attribute leaves the caller's default in place, just as a null
    // element does.
    if (element)
        element->QueryIntAttribute(attribute, &fallback);
    return fallback;
}

std::string_view Text(const TiXmlElement* element)
{
    return TextOrEmpty(element ? element->GetText() : nullptr);
}

}  // namespace

// The quest id must be set before Read is called, since each message starts from it. Formats with
// a single placeholder leave keyName unused.
void QuestReader::Fail(const char* fault, const std::string& keyName) const
{
    throw Fault{Format(fault, m_quest.id, keyName)};
}

template <class Config>
uint16_t QuestReader::Resolve(Element element, const char* fault, const char* attribute) const
{
    const std::string keyName = XmlAttribute(element, attribute);
    // A table that has not been created is treated like an unknown key name, so reading quests
    // before that table exists ends in a Fault.
    const auto* record = Config::sm_poInstance ? Config::sm_poInstance->GetByKeyName(keyName) : nullptr;
    if (!record)
        Fail(fault, keyName);
    return record->id;
}

void QuestReader::Read(const TiXmlElement* element)
{
    m_quest.name = XmlAttribute(element, "name");
    m_quest.type = Int(element, "type");
    m_quest.suggestLevel = Int(element, "suggest_level");
    m_quest.visible = Int(element, "visible", m_quest.visible) != 0;
    m_quest.next_id = Int(element, "next_id");
    m_quest.description = Text(Child(element, "description"));

    const Element dialogue = Child(element, "dialogue");
    m_quest.brief = Text(Child(dialogue, "brief"));
    m_quest.await = Text(Child(dialogue, "await"));
    m_quest.finish = Text(Child(dialogue, "finish"));

    ReadRequirements(Child(element, "requirements"));
    for (const Element trophy : Entries(Child(Child(element, "process"), "trophies"), "trophy"))
        ReadTrophy(trophy);

    const Element tracker = Child(element, "tracker");
    m_quest.progressing = Text(Child(tracker, "progressing"));
    m_quest.accomplishing = Text(Child(tracker, "accomplishing"));

    const Element goals = Child(element, "achievements");
    m_quest.achievements.duration = Int(Child(goals, "time"), "duration");
    ReadHuntingGoals(goals);
    ReadItemGoals(goals);
    ReadNpcGoals(goals);

    // Guarded, unlike the other sections, because ReadRewards adds a modifier of every kind even
    // if its attribute is missing. Without the test, a quest with no rewards element would get a
    // row of zero modifiers.
    if (const Element rewards = Child(element, "rewards"))
        ReadRewards(rewards);

    const Element automatic = Child(element, "auto");
    m_quest.autoAccept = Int(Child(automatic, "accept"), "enable") != 0;
    m_quest.autoSubmit = Int(Child(automatic, "submit"), "enable") != 0;
}

void QuestReader::ReadRequirements(Element element)
{
    QuestRequirements& needs = m_quest.requirements;

    const Element repeat = Child(element, "repeat");
    needs.repeatEnabled = Int(repeat, "enable") != 0;
    // A missing attribute keeps the value already in the quest. The check below applies even when
    // repeating is disabled, so an explicit 0 fails the quest in either case.
    needs.repeatTimes = Int(repeat, "times", needs.repeatTimes);
    if (needs.repeatTimes <= 0)
        Fail("requirements.times <= 0. Id = <%d>");

    ReadTimeWindow(Child(element, "time"));

    const Element level = Child(element, "level");
    needs.minLevel = Int(level, "min_num");
    needs.maxLevel = Int(level, "max_num");
    // The minimum alone switches the level check on: 1 to 50 enables it, 0 to 50 does not.
    needs.levelEnabled = needs.minLevel != 0;

    for (const Element attribute : Entries(Child(element, "attributes"), "attribute"))
        needs.attributes.push_back({Int(attribute, "att"), Int(attribute, "n"), Int(attribute, "more_or_less")});

    for (const Element group : Entries(Child(element, "prologues"), "group")) {
        QuestPrologueGroup& prologues = needs.prologues.emplace_back();
        for (const Element prologue : Entries(group, "prologue"))
            prologues.ids.insert(Int(prologue, "id"));
    }

    ReadItems(Child(element, "items"), "item", "Requirements items error, id = <%d>, item keyname = <%s>", needs.items);
    ReadItems(Child(element, "acquire_items"), "acquire_item",
              "Requirements acquire_items error, id = <%d>, item keyname = <%s>", needs.acquireItems);

    for (const Element job : Entries(Child(element, "jobs"), "job"))
        needs.jobs.push_back(Int(job, "id"));

    const Element gender = Child(element, "gender");
    needs.genderEnabled = Int(gender, "enable") != 0;
    needs.gender = Int(gender, "gender");
}

void QuestReader::ReadTimeWindow(Element element)
{
    QuestRequirements& needs = m_quest.requirements;
    // Has to be stored before the sections are read, since ReadTimeSection picks the form of each
    // time area by it.
    needs.timeType = Int(element, "type");
    needs.timeEnabled = Int(element, "enable") != 0;
    for (const Element section : Entries(element, "section"))
        ReadTimeSection(section);

    // The sections have been validated by now, so a malformed one fails the quest even when the
    // window is disabled. A disabled window keeps what was read, and its type goes unchecked.
    if (!needs.timeEnabled || needs.timeType == kWeekly || needs.timeType == kDaily)
        return;
    if (needs.timeType != kAnyTime)
        Fail("invalid requirements.time_area.type. Id = <%d>");
    needs.sectionStarts.clear();
    needs.sectionEnds.clear();
    needs.timeAreas.clear();
}

void QuestReader::ReadTimeSection(Element element)
{
    QuestRequirements& needs = m_quest.requirements;
    // The text is kept as well as the seconds computed from it: 08:00:00 gives 28800 and 10:30:00
    // gives 37800, which together form a valid section.
    const int32_t start = string_to_time_t(needs.sectionStarts.emplace_back(XmlAttribute(element, "start")));
    const int32_t end = string_to_time_t(needs.sectionEnds.emplace_back(XmlAttribute(element, "end")));
    // A section must end later on the same day. 22:00:00 to 02:00:00 becomes 79200 to 7200 and
    // fails, so a span across midnight takes two sections.
    if (start == -1 || end == -1 || end <= start)
        Fail("invalid requirements.time_area.section. Id = <%d>");

    if (needs.timeType == kWeekly)
        needs.timeAreas.push_back({Int(element, "week"), start, end});
    else if (needs.timeType == kDaily)
        needs.timeAreas.push_back({TimeAreaData::kEveryDay, start, end});
}

void QuestReader::ReadTrophy(Element element)
{
    constexpr const char* kBadMonster = "trophies monster error, quest id = <%d>, keyname = <%s>";
    constexpr const char* kBadItem = "trophies item error, id = <%d>, keyname = <%s>";
    // Braced initialisers run in order, so an unknown monster is reported before an unknown item.
    // Both key names are required; either one failing rejects the quest.
    m_quest.trophies.push_back({
        .monsterId = Resolve<MonsterConfig>(element, kBadMonster, "monster"),
        .itemId = Resolve<ItemConfig>(element, kBadItem, "item"),
        .minNum = Int(element, "min_num"),
        .maxNum = Int(element, "max_num"),
        .limit = Int(element, "limit"),
        .chance = Int(element, "chance"),
    });
}

void QuestReader::ReadHuntingGoals(Element element)
{
    constexpr const char* kBadMember = "achievements group_huntings error, id = <%d>, keyname = <%s>";
    constexpr const char* kBadMonster = "achievements huntings error, quest id = <%d>, keyname = <%s>";
    QuestAchievements& goals = m_quest.achievements;

    for (const Element entry : Entries(Child(element, "group_huntings"), "group")) {
        // No bind_require is read for monsters; the constant fills the field that QuestGroupData
        // shares with the item groups.
        QuestGroupData group{.count = Int(entry, "n"), .bindRequire = kQuestDefaultBindRequire};
        for (const Element member : Entries(entry, "group_hunting"))
            group.ids.insert(Resolve<MonsterConfig>(member, kBadMember));
        goals.groupHuntings.push_back(std::move(group));
    }
    for (const Element entry : Entries(Child(element, "huntings"), "hunting"))
        goals.huntings.push_back({Resolve<MonsterConfig>(entry, kBadMonster), Int(entry, "n")});
    for (const Element entry : Entries(Child(element, "huntlevels"), "huntlevel"))
        goals.huntLevels.push_back({Int(entry, "min_num"), Int(entry, "max_num"), Int(entry, "n")});
}

void QuestReader::ReadItemGoals(Element element)
{
    constexpr const char* kBadMember = "achievements group_items error, id = <%d>, keyname = <%s>";
    constexpr const char* kBadApplyItem = "achievements apply_items error, id = <%d>, keyname = <%s>";
    QuestAchievements& goals = m_quest.achievements;

    for (const Element entry : Entries(Child(element, "group_items"), "group")) {
        // A group without bind_require gets 0, whereas a single item read by ReadItems gets
        // kQuestDefaultBindRequire.
        QuestGroupData group{.count = Int(entry, "n"), .bindRequire = Int(entry, "bind_require")};
        for (const Element member : Entries(entry, "group_item"))
            group.ids.insert(Resolve<ItemConfig>(member, kBadMember));
        goals.groupItems.push_back(std::move(group));
    }
    ReadItems(Child(element, "items"), "item", kBadGoal, goals.items);
    // A quest may ask for item groups or for single items, not both. The test needs both lists
    // complete, so it comes after ReadItems.
    if (!goals.groupItems.empty() && !goals.items.empty())
        Fail("group_items.size() && config.achievements.items.size(), id = <%d>.");

    for (const Element entry : Entries(Child(element, "apply_items"), "apply_item"))
        goals.applyItems.push_back({Resolve<ItemConfig>(entry, kBadApplyItem), Int(entry, "n")});
}

void QuestReader::ReadNpcGoals(Element element)
{
    for (const Element entry : Entries(Child(element, "npcs"), "npc")) {
        Resolve<NpcConfig>(entry, kBadGoal);  // only checks that it exists
        // Unlike item and monster goals, an NPC goal is stored by key name, and the id found above
        // is discarded.
        m_quest.achievements.npcs.push_back(XmlAttribute(entry, "keyname"));
    }
}

void QuestReader::ReadRewards(Element element)
{
    constexpr const char* kBadBuff = "rewards buffs error, id = <%d>, keyname = <%s>";
    QuestRewards& rewards = m_quest.rewards;

    for (const auto& [kind, attribute] : kModifiers)
        m_quest.add_rewards_modifier() = {kind, Int(element, attribute)};
    ReadItems(Child(element, "awards"), "award", "rewards awards error, id = <%d>, keyname = <%s>", rewards.awards);
    ReadItems(Child(element, "optionals"), "optional", "rewards optionals error, id = <%d>, keyname = <%s>",
              rewards.optionals);
    for (const Element entry : Entries(Child(element, "buffs"), "buff"))
        rewards.buffs.push_back({Resolve<BuffConfig>(entry, kBadBuff), Int(entry, "manual_time")});
}

// Appends to a list that belongs to the same quest. The const covers the reader, not the quest
// behind its reference. Entries ahead of a failing one stay in the list.
void QuestReader::ReadItems(Element list, const char* entryName, const char* fault,
                            std::vector<QuestIdValuePair>& items) const
{
    for (const Element entry : Entries(list, entryName)) {
        const uint16_t id = Resolve<ItemConfig>(entry, fault);
        items.push_back({id, Int(entry, "n"), Int(entry, "bind_require", kQuestDefaultBindRequire)});
    }
}
