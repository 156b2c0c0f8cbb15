/*
 * Runs the smith's workbenches, where players refine, identify, change and move what their
 * equipment has gained. A talk option records the smith and opens a form; the submitted form comes
 * back to a handler that checks the distance, finds the items by their package sites, tests the
 * rules and takes payment. Payment is the last step that can refuse, so a refused form costs
 * neither gold nor materials. Only then are the materials consumed, the equipment changed and the
 * client sent the result. The static rules on types, grades and gains depend on nothing but the
 * values passed in.
 */
#include "tools/PracticeServer/Items/RefineRules.h"

#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/Gbk.h"
#include "GameData/Tables/ItemConfig.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "tools/PracticeServer/Accounts.h"
#include "tools/PracticeServer/FormRules.h"
#include "tools/PracticeServer/Items/ItemRules.h"
#include "tools/PracticeServer/Quests/TalkRules.h"
#include "tools/PracticeServer/World/AttributeRules.h"
#include "tools/PracticeServer/World/Tables.h"

#include <charconv>
#include <utility>

namespace Practice {

namespace {

constexpr uint8_t kEquipmentType = 1;
constexpr uint8_t kMaterialType = 4;
constexpr uint8_t kPillType = 5;
constexpr uint8_t kWornMountSubType = 14;
// Chances count in parts of this number, so 2500 is one in four.
constexpr int kCertain = 10000;
/// The refine types, as the client's scripts name them: Might, Guard and Vigour.
constexpr int kMight = 1;
constexpr int kGuard = 2;
constexpr int kVigour = 3;

/// The materials of each grade, by their item names.
constexpr std::array<std::string_view, 4> kTransferStones = {"Minor Transfer Stone", "Common Transfer Stone",
                                                             "Greater Transfer Stone", "Grand Transfer Stone"};
// As with the transfer stones, the place in the list is the grade, from 0 for the weakest to 3,
// and is what NeededGrade is measured against.
constexpr std::array<std::string_view, 4> kEssences = {"Minor Change Essence", "Common Change Essence",
                                                       "Greater Change Essence", "Grand Change Essence"};

/// The attributes that identification may give, and the most that one may add.
constexpr uint8_t kIdentifiable[] = {3, 6, 10, 12, 16, 17};
constexpr int kMostAdded = 20;
// Identify fills this many entries at most and draws a different type for each, so it may exceed
// neither the entries an item has nor the six types above.
constexpr int kMostProperties = 3;

constexpr char kTooFar[] = "Borin is too far away to work for you.";
constexpr char kNotEnoughGold[] = "You do not have enough gold.";
/// A new player learns from the refusal where the stones are to be had.
constexpr char kStonesComeFrom[] =
    " Old Nessa's Wheel of Heaven in the village square gives them, and the mall sells them.";

/// The smith who last offered the player a workbench.
struct Smith {
    // Set whenever a bench is opened and looked up again by AtTheSmith for each submitted form.
    uint64_t npc = 0;
};

// Null for an id that the item table does not list. The handlers refuse such items before they use
// the data.
const DATA::Item* DataOf(const Item& item)
{
    return FindRow<DATA::ItemConfig>(item.id);
}

// An index past the last parameter reads as empty text, so a short form fails the handlers' checks
// instead of reading beyond its end.
std::string ParamOf(const Proto::SubmitForm& form, size_t index)
{
    const auto params = form.params.View(form.paramCount);
    return index < params.size() ? params[index].paramValue.Str() : std::string();
}

// Gives -1 for a name not listed. That is below the lowest needed grade, so a plain comparison
// refuses it too.
int GradeOf(std::span<const std::string_view> names, std::string_view name)
{
    const auto found = std::ranges::find(names, name);
    return found != names.end() ? static_cast<int>(found - names.begin()) : -1;
}

// Goes by the subtype alone. Type 0, which is what unreadable text leaves in the handlers, is in
// no list and so never suits.
bool Suits(const DATA::Item& data, int type)
{
    const std::vector<int> types = RefineRules::TypesFor(data.subType);
    return std::ranges::find(types, type) != types.end();
}

bool Is(const DATA::Item& data, uint8_t type, uint8_t subType)
{
    return data.type == type && data.subType == subType;
}

}  // namespace

// Subtype 1 takes Might or Vigour, 2 and 3 take Guard or Vigour, and 8 takes Might or Guard. Other
// subtypes get an empty list, so no refine type suits them.
std::vector<int> RefineRules::TypesFor(int subType)
{
    static const std::map<int, std::vector<int>> kTypes = {{1, {1, 3}}, {2, {2, 3}}, {3, {2, 3}}, {8, {1, 2}}};
    const auto found = kTypes.find(subType);
    return found != kTypes.end() ? found->second : std::vector<int>();
}

// Adds the refine's gain to the sum, raising only the attributes that the equipment already has,
// or all of the type's attributes if it has none. Might at level 3 on a piece with a physical
// attack of 12 and no other adds 3 to that attack alone; with no attack at all, each of the three
// attacks gains 3.
void RefineRules::AddGain(Attributes& sum, const Item& item, const DATA::Item& data)
{
    using enum RoleAttr;
    struct Gain {
        int perLevel;
        std::vector<std::pair<RoleAttr, int>> raised;  // with the equipment's own value of each
    };
    // Built anew on each call because it holds this piece's own values. Vigour's 0 makes its list
    // count as having none, so health is always raised: level 3 adds 30.
    const std::map<int, Gain> gains = {
        {kMight,
         {1, {{MaxPhyAtk, data.combat.maxPhyAtk}, {MaxMagAtk, data.combat.maxMagAtk}, {MaxTaoAtk, data.maxTaoAtk}}}},
        {kGuard, {1, {{MaxPhyDef, data.combat.maxPhyDef}, {MaxMagDef, data.combat.maxMagDef}}}},
        {kVigour, {10, {{MaxHp, 0}}}},
    };
    // An unrefined item, or a refine type not listed here, adds nothing.
    const auto gain = gains.find(item.refineType);
    if (item.refineLevel == 0 || gain == gains.end())
        return;
    const auto& raised = gain->second.raised;
    const bool hasAny = std::ranges::any_of(raised, [](const auto& each) { return each.second > 0; });
    for (const auto& [id, own] : raised) {
        if (own > 0 || !hasAny)
            sum[id] += gain->second.perLevel * item.refineLevel;
    }
}

// Levels 1 to 3 need grade 0, 4 to 6 grade 1, 7 to 9 grade 2, and all above grade 3. Level 0 gives
// grade 0 as well.
int RefineRules::NeededGrade(int level)
{
    return std::clamp((level - 1) / 3, 0, 3);
}

RefineRules::RefineRules(PracticeServer& server) : WorldRules(server)
{
    // Refining and identifying stand on the smith's first page, the rarer work on a page of its own.
    struct Bench {
        const char* line;
        const char* label;
        const char* form;
        bool listed;
    };
    // The form names here must match those registered further down, or a bench would open a form
    // whose submission reaches no handler.
    static constexpr Bench kBenches[] = {
        {"refine", "Refine my gear", "精炼表单", true},
        {"identify", "Identify my gear", "鉴定表单", true},
        {"fine", "A fine refine, with luck", "精炼表单2", false},
        {"change", "Change the type of a refine", "精炼改变表单", false},
        {"transfer", "Move a refine", "精炼转移表单", false},
        {"mount", "Identify my mount", "开光表单", false},
        {"restore", "Restore my mount", "归元表单", false},
    };
    std::string morePage = "Steel is only half my trade. What else will it be?";
    for (const Bench& bench : kBenches) {
        Get<TalkRules>().AddOption(
            "smith", bench.line, bench.label,
            [this, form = bench.form](Player& player, const Entity& npc) {
                // Recorded before the form is shown, because every handler measures the player's
                // distance to this smith.
                player.role->State<Smith>().npc = npc.guid;
                auto notice = MakeMessage<Proto::ShowFormNtf>();
                notice.formName = Gbk(form);
                m_world.Tell(player, notice);
            },
            bench.listed);
        // Benches kept off the first page are offered as links by their line name, so these
        // options must still be registered although they are not listed.
        if (!bench.listed)
            morePage += std::string("\\n<@") + bench.line + " *" + bench.label + ">";
    }
    // The page text is copied into the handler, so this has to come after the loop that completes
    // it.
    Get<TalkRules>().AddOption("smith", "more", "Other work", [this, morePage](Player& player, const Entity& npc) {
        Get<TalkRules>().Say(player, npc, morePage + "\\n<@main *Back>");
    });

    // Both refine forms share one handler; the flag selects the table of steps and tells it where
    // to find the parameters.
    FormRules& forms2 = Get<FormRules>();
    forms2.OnFormNamedInUtf8("精炼表单", [this](Player& p, const auto& form) { OnRefine(p, form, false); });
    forms2.OnFormNamedInUtf8("精炼表单2", [this](Player& p, const auto& form) { OnRefine(p, form, true); });
    forms2.OnFormNamedInUtf8("鉴定表单", std::bind_front(&RefineRules::OnIdentify, this));
    forms2.OnFormNamedInUtf8("精炼改变表单", std::bind_front(&RefineRules::OnChange, this));
    forms2.OnFormNamedInUtf8("精炼转移表单", std::bind_front(&RefineRules::OnTransfer, this));
    forms2.OnFormNamedInUtf8("开光表单", std::bind_front(&RefineRules::OnMountIdentify, this));
    forms2.OnFormNamedInUtf8("归元表单", std::bind_front(&RefineRules::OnMountRestore, this));

    // The identified properties of the first item of that key name that the player carries, as "type:value ...".
    m_server.AddCommand("identified", [this](PracticeServer::Arguments words) -> std::string {
        // A wrong number of words leaves the role null, so bad usage, an unknown name and a player
        // outside the world all end in the same message.
        const Role* role = words.size() == 2 ? m_server.GetAccounts().FindRole(Gbk(words[0])) : nullptr;
        auto* player = role ? m_world.Find<Player>(role->Guid()) : nullptr;
        if (!player)
            throw std::runtime_error("usage: identified WHO ITEM");
        for (const Item& item : player->items.All()) {
            const DATA::Item* data = DataOf(item);
            if (!data || TextOf(data->keyName) != words[1])
                continue;
            std::string shown;
            for (const Property& property : item.identified) {
                // Type 0 marks an unused entry. Two properties show as "3:12 10:5".
                if (property.type != 0)
                    shown += (shown.empty() ? "" : " ") + std::to_string(property.type) + ":" +
                             std::to_string(property.value);
            }
            return shown;
        }
        throw std::runtime_error("the player carries no such item");
    });
    // Sets the refine of the first item of that key name that the player carries.
    m_server.AddCommand("setrefine", [this](PracticeServer::Arguments words) -> std::string {
        const Role* role = words.size() >= 3 ? m_server.GetAccounts().FindRole(Gbk(words[0])) : nullptr;
        auto* player = role ? m_world.Find<Player>(role->Guid()) : nullptr;
        if (!player)
            throw std::runtime_error("usage: setrefine WHO ITEM LEVEL [TYPE]");
        for (Item& item : player->items.ChangeAll()) {
            const DATA::Item* data = DataOf(item);
            if (!data || TextOf(data->keyName) != words[1])
                continue;
            item.refineLevel = static_cast<uint8_t>(std::stoi(words[2]));
            // Without a fourth word the item keeps the refine type that it has.
            item.refineType = static_cast<uint8_t>(words.size() > 3 ? std::stoi(words[3]) : item.refineType);
            Get<ItemRules>().SendUpdate(*player, item);
            AttributeRules::Recompute(*player);
            return "";
        }
        throw std::runtime_error("the player carries no such item");
    });
    // Queues results that Roll hands out in order before it returns to chance: "refineluck win
    // lose" makes the next refine succeed and the one after it fail.
    m_server.AddCommand("refineluck", [this](PracticeServer::Arguments words) -> std::string {
        for (const std::string& word : words) {
            if (word != "win" && word != "lose")
                throw std::runtime_error("usage: refineluck win|lose...");
            m_forced.push_back(word == "win");
        }
        return "";
    });
}

// Tested again for each form, since the player may have walked away or changed maps while the form
// was open.
bool RefineRules::AtTheSmith(const Player& player) const
{
    const Entity* npc = m_world.Find(player.role->State<Smith>().npc);
    return npc && npc->map == player.map && Distance(npc->cell, player.cell) <= kDistance;
}

// The whole text must be one number that names a site in the package: empty text and "12x" both
// give null. Worn pieces are therefore not found, which is why OnRefine asks the player to take
// them off.
const Item* RefineRules::Carried(const Player& player, const Proto::SubmitForm& form, size_t param)
{
    const std::string text = ParamOf(form, param);
    int site = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), site);
    if (error != std::errc() || end != text.data() + text.size() || !player.items.IsInPackage(site))
        return nullptr;
    return player.items.At(site);
}

// ItemAt gives null both for a missing item and for one without data. This finds the second case,
// so that the player gets a message of its own; empty or unreadable sites are passed over.
const Item* RefineRules::UnknownAmong(const Player& player, const Proto::SubmitForm& form,
                                      std::initializer_list<size_t> params)
{
    for (const size_t param : params) {
        const Item* item = Carried(player, form, param);
        if (item && !DataOf(*item))
            return item;
    }
    return nullptr;
}

// Null if the site holds nothing, the item has no data or it is of another kind, so the handlers
// need only one test. An item that is returned has data, and the handlers rely on this when they
// use DataOf without a check.
const Item* RefineRules::ItemAt(const Player& player, const Proto::SubmitForm& form, size_t param, Kind kind) const
{
    const Item* item = Carried(player, form, param);
    const DATA::Item* data = item ? DataOf(*item) : nullptr;
    if (!data)
        return nullptr;
    const std::string_view key = TextOf(data->keyName);
    const std::string_view name = TextOf(data->name);
    bool fits = false;
    switch (kind) {
    case Kind::kEquipment:
        fits = data->type == kEquipmentType;
        break;
    case Kind::kStones:
        fits = Is(*data, kMaterialType, 10);
        break;
    case Kind::kLuckStone:
        fits = Is(*data, kMaterialType, 21);
        break;
    case Kind::kScroll:
        fits = Is(*data, kMaterialType, 3);
        break;
    case Kind::kTransferStone:
        fits = Is(*data, kMaterialType, 13) && GradeOf(kTransferStones, name) >= 0;
        break;
    case Kind::kEssence:
        fits = data->type == kMaterialType && GradeOf(kEssences, key) >= 0;
        break;
    case Kind::kMount:
        // Accepts a mount both as a material and as equipment. The handlers tell the two apart by
        // the data type.
        fits = Is(*data, kMaterialType, 16) || Is(*data, kEquipmentType, kWornMountSubType);
        break;
    case Kind::kMountScroll:
        fits = Is(*data, kMaterialType, 17);
        break;
    case Kind::kPill:
        fits = (data->type == kMaterialType || data->type == kPillType) &&
               (key == "restoration_pill" || key == Gbk("归元丹"));
        break;
    }
    return fits ? item : nullptr;
}

// Takes nothing if the player has too little gold. Callers must consume materials only after this
// returns true.
bool RefineRules::Pay(Player& player, int64_t gold)
{
    if (player.GetWealth(RoleExtAttr::Gold) < gold)
        return false;
    return Get<AttributeRules>().AddWealth(player, RoleExtAttr::Gold, -gold);
}

// Forced results come first, one for each call, and ignore the chance. Otherwise a number from 0
// to 9999 is drawn: a chance of 2500 wins on 0 to 2499, one of 0 never wins, and one of 10000 or
// more always does.
bool RefineRules::Roll(int chance)
{
    if (!m_forced.empty()) {
        const bool forced = m_forced.front();
        m_forced.pop_front();
        return forced;
    }
    return std::uniform_int_distribution<int>(0, kCertain - 1)(m_random) < chance;
}

void RefineRules::Identify(Item& item)
{
    // Clears the old properties first, or a new draw with fewer of them would leave some behind.
    item.identified = {};
    const int count = std::uniform_int_distribution<int>(1, kMostProperties)(m_random);
    // Shuffling the types and taking them from the front gives each property a different one. With
    // a count of 2 and an order that begins 12, 3, the item gets types 12 and 3, each with a value
    // from 1 to 20, and its later entries stay empty.
    std::vector<uint8_t> types(std::begin(kIdentifiable), std::end(kIdentifiable));
    std::ranges::shuffle(types, m_random);
    for (int entry = 0; entry < count; ++entry) {
        item.identified[static_cast<size_t>(entry)] = {
            types[static_cast<size_t>(entry)],
            static_cast<uint16_t>(std::uniform_int_distribution<int>(1, kMostAdded)(m_random))};
    }
}

// Takes the form's name in UTF-8. An empty result reports success; the handlers that use this pass
// their refusals the same way.
void RefineRules::Answer(Player& player, std::string_view formName, std::string_view result)
{
    Get<FormRules>().Answer(player, Gbk(formName), result);
}

// Parameter 0 is the equipment and 1 the stones. The plain form has the refine type at 2; the fine
// one has the luck stone there and the type at 3.
void RefineRules::OnRefine(Player& player, const Proto::SubmitForm& form, bool fine)
{
    if (!AtTheSmith(player))
        return m_world.TellError(player, kTooFar);
    // Parameter 2 is checked for the fine form only. In the plain form it is the refine type,
    // which would be mistaken for a package site.
    if (Get<ItemRules>().RefusesUnknown(player, fine ? UnknownAmong(player, form, {0, 1, 2})
                                                     : UnknownAmong(player, form, {0, 1})))
        return;
    const Item* equipment = ItemAt(player, form, 0, Kind::kEquipment);
    const Item* stones = ItemAt(player, form, 1, Kind::kStones);
    const DATA::Item* data = equipment ? DataOf(*equipment) : nullptr;
    if (!data)
        return m_world.TellError(player, "Bring the equipment in your package: take off a piece that you wear first.");
    if (!stones)
        return m_world.TellError(player, std::string("Bring the refine stones in your package.") + kStonesComeFrom);
    if (!data->canRefine)
        return m_world.TellError(player, "That equipment cannot be refined.");
    // Has to come before the table of steps is read, as the current level is the index into it.
    if (equipment->refineLevel >= kTopLevel)
        return m_world.TellError(player, "That equipment is refined as far as it goes.");
    const std::string typeText = ParamOf(form, fine ? 3 : 2);
    int type = 0;
    // Text that is not a number leaves the type at 0, which the next test refuses.
    std::from_chars(typeText.data(), typeText.data() + typeText.size(), type);
    if (!Suits(*data, type))
        return m_world.TellError(player, "That refine type does not suit this equipment.");
    const Item* luck = nullptr;
    // The luck stone is optional, so an empty parameter is fine. A site that holds something else
    // is refused, and the player does not pay for a refine without the expected bonus.
    if (fine && !ParamOf(form, 2).empty() && !(luck = ItemAt(player, form, 2, Kind::kLuckStone)))
        return m_world.TellError(player, "That is not a luck stone.");
    // Costs and chance go by the level that the equipment has now, not by the one it would reach.
    const Step step = (fine ? kFineSteps : kSteps)[equipment->refineLevel];
    if (stones->count < step.stones)
        return m_world.TellError(player, std::string("You do not have enough refine stones.") + kStonesComeFrom);
    if (!Pay(player, step.gold))
        return m_world.TellError(player, kNotEnoughGold);

    // From here the attempt is paid for, whether it succeeds or not. The pointers to the luck
    // stone and the equipment are used after this call, so the order relies on Consume leaving the
    // other items in place.
    Get<ItemRules>().Consume(player, player.items.Change(*stones), step.stones);
    if (luck)
        Get<ItemRules>().Consume(player, player.items.Change(*luck));
    Item& refined = player.items.Change(*equipment);
    // Success adds a level and sets the chosen type, even if the piece had another. Failure keeps
    // the type and costs a level only above kSafeLevel: a piece one level above falls back to it,
    // and one at that level stays.
    if (Roll(step.chance + (luck ? kLuckBonus : 0))) {
        ++refined.refineLevel;
        refined.refineType = static_cast<uint8_t>(type);
    } else if (refined.refineLevel > kSafeLevel) {
        --refined.refineLevel;
    }
    Get<ItemRules>().SendUpdate(player, refined);
}

// Identifying again is allowed and replaces the earlier properties, with no choice to keep them.
// The refine is left alone.
void RefineRules::OnIdentify(Player& player, const Proto::SubmitForm& form)
{
    if (!AtTheSmith(player))
        return m_world.TellError(player, kTooFar);
    if (Get<ItemRules>().RefusesUnknown(player, UnknownAmong(player, form, {0, 1})))
        return;
    const Item* equipment = ItemAt(player, form, 0, Kind::kEquipment);
    const Item* scroll = ItemAt(player, form, 1, Kind::kScroll);
    const DATA::Item* data = equipment ? DataOf(*equipment) : nullptr;
    if (!data || !scroll || !data->identify)
        return m_world.TellError(player, "Bring equipment that can be identified, and a scroll.");
    if (!Pay(player, kIdentifyGold))
        return m_world.TellError(player, kNotEnoughGold);
    Get<ItemRules>().Consume(player, player.items.Change(*scroll));
    Item& identified = player.items.Change(*equipment);
    Identify(identified);
    Get<ItemRules>().SendUpdate(player, identified);
}

// Reports refusals and success alike through Answer, unlike the refine form, which uses error
// messages.
void RefineRules::OnChange(Player& player, const Proto::SubmitForm& form)
{
    constexpr char kForm[] = "精炼改变表单";
    if (!AtTheSmith(player))
        return Answer(player, kForm, kTooFar);
    if (UnknownAmong(player, form, {0, 1}))
        return Answer(player, kForm, ItemRules::kUnknownItem);
    const Item* equipment = ItemAt(player, form, 0, Kind::kEquipment);
    const Item* essence = ItemAt(player, form, 1, Kind::kEssence);
    const DATA::Item* data = equipment ? DataOf(*equipment) : nullptr;
    // Unrefined equipment has no type to change, so it is refused before any gold is taken.
    if (!data || !essence || equipment->refineLevel == 0)
        return Answer(player, kForm, "Bring refined equipment and a change essence.");
    int type = 0;
    const std::string typeText = ParamOf(form, 2);
    std::from_chars(typeText.data(), typeText.data() + typeText.size(), type);
    // Choosing the present type is refused too, since it would spend the essence for nothing.
    if (type == equipment->refineType || !Suits(*data, type))
        return Answer(player, kForm, "That refine type does not suit this equipment.");
    if (GradeOf(kEssences, TextOf(DataOf(*essence)->name)) < NeededGrade(equipment->refineLevel))
        return Answer(player, kForm, "The essence is too weak for this refine.");
    if (!Pay(player, kChangeGold))
        return Answer(player, kForm, kNotEnoughGold);
    Get<ItemRules>().Consume(player, player.items.Change(*essence));
    Item& changed = player.items.Change(*equipment);
    // Only the type changes; the level stays, and AddGain then counts it towards the new type's
    // attributes.
    changed.refineType = static_cast<uint8_t>(type);
    Get<ItemRules>().SendUpdate(player, changed);
    Answer(player, kForm, "");
}

// Parameters are the source, the stone and the destination, in that order.
void RefineRules::OnTransfer(Player& player, const Proto::SubmitForm& form)
{
    if (!AtTheSmith(player))
        return m_world.TellError(player, kTooFar);
    if (Get<ItemRules>().RefusesUnknown(player, UnknownAmong(player, form, {0, 1, 2})))
        return;
    const Item* source = ItemAt(player, form, 0, Kind::kEquipment);
    const Item* stone = ItemAt(player, form, 1, Kind::kTransferStone);
    const Item* destination = ItemAt(player, form, 2, Kind::kEquipment);
    // The same site given twice would cost gold and a stone and leave the piece just as it was.
    if (!source || !stone || !destination || source == destination)
        return m_world.TellError(player, "Bring two pieces of equipment and a transfer stone.");
    const DATA::Item& from = *DataOf(*source);
    const DATA::Item& onto = *DataOf(*destination);
    // Types are allowed by subtype, so an equal subtype means that the moved refine type suits the
    // destination as well as it did the source.
    if (from.type != onto.type || from.subType != onto.subType)
        return m_world.TellError(player, "A refine moves only between equipment of one kind.");
    if (source->refineLevel == 0 || source->refineLevel < destination->refineLevel)
        return m_world.TellError(player, "The source must be refined further than the destination.");
    // The source's level decides the grade: level 5 needs grade 1, the Common Transfer Stone or a
    // better one.
    if (GradeOf(kTransferStones, TextOf(DataOf(*stone)->name)) < NeededGrade(source->refineLevel))
        return m_world.TellError(player, "The stone is too weak for this refine.");
    if (!Pay(player, kTransferGold))
        return m_world.TellError(player, kNotEnoughGold);
    Get<ItemRules>().Consume(player, player.items.Change(*stone));
    Item& emptied = player.items.Change(*source);
    Item& filled = player.items.Change(*destination);
    // Moves level and type and leaves the source with none, so a refine is never doubled. Whatever
    // refine the destination had is overwritten and lost.
    filled.refineLevel = std::exchange(emptied.refineLevel, 0);
    filled.refineType = std::exchange(emptied.refineType, 0);
    Get<ItemRules>().SendUpdate(player, emptied);
    Get<ItemRules>().SendUpdate(player, filled);
}

void RefineRules::OnMountIdentify(Player& player, const Proto::SubmitForm& form)
{
    constexpr char kForm[] = "开光表单";
    if (!AtTheSmith(player))
        return Answer(player, kForm, kTooFar);
    if (UnknownAmong(player, form, {0, 1}))
        return Answer(player, kForm, ItemRules::kUnknownItem);
    const Item* mount = ItemAt(player, form, 0, Kind::kMount);
    const Item* scroll = ItemAt(player, form, 1, Kind::kMountScroll);
    // A mount worn as equipment comes only through the second step, which the client confirms.
    const bool worn = mount && DataOf(*mount)->type == kEquipmentType;
    // The function name must match the mount: equipment is accepted only with "main2", and a
    // material mount only with another name. A mismatch gets the same answer as a missing item.
    if (!mount || !scroll || worn != (form.functionName.Str() == "main2"))
        return Answer(player, kForm, "Bring a mount and a mount scroll.");
    if (!Pay(player, kMountIdentifyGold))
        return Answer(player, kForm, kNotEnoughGold);
    Get<ItemRules>().Consume(player, player.items.Change(*scroll));
    Item& identified = player.items.Change(*mount);
    Identify(identified);
    Get<ItemRules>().SendUpdate(player, identified);
    Answer(player, kForm, "");
    // The worn mount's second step ends with a form of its own, whose data is the mount's site as
    // a decimal number.
    if (worn) {
        auto done = MakeMessage<Proto::ShowFormNtf>();
        done.formName = Gbk("开光成功表单");
        done.data.Assign(done.dataLength, std::to_string(mount->site));
        m_world.Tell(player, done);
    }
}

// Undoes what the smith's work gave a mount; gold and a pill are the price.
void RefineRules::OnMountRestore(Player& player, const Proto::SubmitForm& form)
{
    if (!AtTheSmith(player))
        return m_world.TellError(player, kTooFar);
    if (Get<ItemRules>().RefusesUnknown(player, UnknownAmong(player, form, {0, 1})))
        return;
    const Item* mount = ItemAt(player, form, 0, Kind::kMount);
    const Item* pill = ItemAt(player, form, 1, Kind::kPill);
    // A mount that is still a material is refused here, although ItemAt accepts it as a mount.
    if (!mount || DataOf(*mount)->type != kEquipmentType || !pill)
        return m_world.TellError(player, "Bring a worn mount and a restoration pill.");
    if (!Pay(player, kMountRestoreGold))
        return m_world.TellError(player, kNotEnoughGold);
    Get<ItemRules>().Consume(player, player.items.Change(*pill));
    Item& restored = player.items.Change(*mount);
    // Properties, level and type are cleared together, so no type is left behind without a level.
    restored.identified = {};
    restored.refineLevel = 0;
    restored.refineType = 0;
    Get<ItemRules>().SendUpdate(player, restored);
}

}  // namespace Practice
