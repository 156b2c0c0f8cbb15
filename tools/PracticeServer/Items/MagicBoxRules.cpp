/*
 * Runs two prize wheels whose state belongs to the role, with one box for each form name. The talk
 * options and the command go through Open, which only shows a wheel; the client's one-byte forms
 * arrive in OnForm, which changes the box and mostly answers through Describe. A spin puts a slot
 * in the box's prize, and taking it moves that slot to the won ones, so a slot is never both at
 * once. Another spin or a new lap is refused while a prize waits. OnLoad and OnKeep carry the
 * boxes to and from one kept table.
 */
#include "tools/PracticeServer/Items/MagicBoxRules.h"

#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/ItemConfig.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "tools/PracticeServer/FormRules.h"
#include "tools/PracticeServer/Items/ItemRules.h"
#include "tools/PracticeServer/Quests/TalkRules.h"
#include "tools/PracticeServer/Social/ChatRules.h"
#include "tools/PracticeServer/World/Tables.h"

#include <array>
#include <utility>

namespace Practice {

namespace {

// Slots count from 1 in the boxes, the kept rows and the text for the client, so slot 1 is index 0
// of a prize array.
constexpr int kSlots = 8;

// The key name is looked up in the item table at each use; the count is both what is given and
// what the wheel shows in brackets.
struct Prize {
    const char* keyName;
    int count;
};
using Prizes = std::array<Prize, kSlots>;
/// Each wheel has prizes of its own; the Wheel of Heaven's are the richer.
constexpr Prizes kHeavenPrizes = {{
    {"health_potion_l", 2},
    {"mana_potion_l", 2},
    {"refine_stone", 2},
    {"luck_stone", 1},
    {"jade_ring", 1},
    {"identify_scroll", 1},
    {"morning_dew", 3},
    {"might_elixir", 1},
}};
// The place in the list is the slot number that kept rows refer to. Slot 3 is the town scroll
// here, so a reordering would change what a waiting prize turns into.
constexpr Prizes kLuckyPrizes = {{
    {"health_potion_s", 5},
    {"mana_potion_s", 5},
    {"town_scroll", 1},
    {"health_potion_m", 2},
    {"iron_ore", 3},
    {"mana_potion_m", 2},
    {"wander_scroll", 1},
    {"might_elixir", 1},
}};
// Written in UTF-8 and converted to GBK wherever a name is compared or sent. The first entry is
// the one that PrizesOf tells apart.
constexpr const char* kForms[] = {"天机宝箱大转盘", "幸运转盘"};

// Expects the GBK name; any name but the first form's gets the lucky prizes.
const Prizes& PrizesOf(const std::string& formName)
{
    return formName == StringHelper::convertUTF8ToGBK(kForms[0]) ? kHeavenPrizes : kLuckyPrizes;
}
constexpr char kFortuneTeller[] = "fortune";

}  // namespace

MagicBoxRules::MagicBoxRules(PracticeServer& server)
    : WorldRules(server), m_kept(server.GetStore().Keep("fortune_wheels", {"role", "form"}, {"taken", "prize"},
                                                        Store::Rows::OfRole("role")))
{
    for (const char* name : kForms)
        Get<FormRules>().OnForm(name, std::bind_front(&MagicBoxRules::OnForm, this));
    // The fortune teller of the village turns both wheels for anyone.
    for (const auto& [line, label, form] : {std::tuple("gods", "Turn the Wheel of Heaven", kForms[0]),
                                            std::tuple("lucky", "Try the Lucky Wheel", kForms[1])}) {
        // The captured form points to a string literal, so it stays valid after the loop has
        // ended.
        Get<TalkRules>().AddOption(kFortuneTeller, line, label, [this, form](Player& player, const Entity&) {
            Open(player, StringHelper::convertUTF8ToGBK(form));
        });
    }
    m_server.AddCommand("magicbox", [this](PracticeServer::Arguments words) {
        if (words.size() != 2 || (words[1] != "gods" && words[1] != "lucky"))
            throw std::runtime_error("usage: magicbox WHO gods|lucky");
        const Role* role = m_server.GetAccounts().FindRole(StringHelper::convertUTF8ToGBK(words[0]));
        Player* player = role ? m_world.Find<Player>(role->Guid()) : nullptr;
        if (!player)
            throw std::runtime_error(words[0] + " is not in the world");
        Open(*player, StringHelper::convertUTF8ToGBK(words[1] == "gods" ? kForms[0] : kForms[1]));
        return std::string();
    });
}

// Columns are read in the order in which the table lists them, all of them before a row without a
// role is skipped. Slots out of range or repeated are dropped: won bytes 1, 1 and 9 with prize 1
// load as slot 1 won and no prize.
void MagicBoxRules::OnLoad()
{
    const auto isSlot = [](int slot) { return slot >= 1 && slot <= kSlots; };
    for (const Store::Row& row : m_kept.Load()) {
        Store::RowReader read(m_kept, row);
        Role* role = m_server.GetAccounts().FindRole(read.As<uint64_t>());
        const std::string form = read.Blob();
        const std::string taken = read.Blob();
        const int prize = read.As<int>();
        if (!role)
            continue;
        Box& box = role->State<Boxes>().byForm[form];
        for (const char slot : taken) {
            if (isSlot(slot) && std::ranges::find(box.taken, slot) == box.taken.end())
                box.taken.push_back(slot);
        }
        // Needs the won slots filled in first. The range matters because OnForm uses the prize,
        // less one, as an array index.
        if (isSlot(prize) && std::ranges::find(box.taken, prize) == box.taken.end())
            box.prize = prize;
    }
}

void MagicBoxRules::OnKeep()
{
    for (const Role* role : m_server.GetAccounts().Changed<Boxes>()) {
        m_kept.Restate(static_cast<int64_t>(role->Guid()));
        for (const auto& [form, box] : role->State<Boxes>().byForm) {
            // An untouched wheel needs no row, as a missing box already reads as nothing won and
            // nothing waiting.
            if (box.taken.empty() && !box.prize)
                continue;
            // One raw byte for each slot, not digits. The order is kept because Describe repeats
            // the last won slot.
            std::string taken;
            for (const int slot : box.taken)
                taken.push_back(static_cast<char>(slot));
            // Prize 0 stands for none, and OnLoad refuses it as a slot.
            m_kept.Put({static_cast<int64_t>(role->Guid()), Store::Bytes{form}},
                       {Store::Bytes{taken}, int64_t{box.prize.value_or(0)}});
        }
    }
}

// Changes no prize: the first opening merely creates an empty box, and later ones show the lap as
// it stands.
void MagicBoxRules::Open(Player& player, const std::string& formName)
{
    Describe(player, formName, player.role->State<Boxes>().byForm[formName], false);
}

// Takes exactly one parameter holding one byte, whose raw value is the action; anything else is
// ignored without an answer.
void MagicBoxRules::OnForm(Player& player, const Proto::SubmitForm& form)
{
    const std::string formName = form.formName.Str();
    const auto params = form.params.View(form.paramCount);
    if (params.size() != 1 || params[0].paramType != Proto::kFormParamByte || params[0].paramValue.Str().size() != 1)
        return;
    // Read until the turn is sure: a refusal takes no wheel for change.
    const Boxes& boxes = std::as_const(*player.role).State<Boxes>();
    const auto found = boxes.byForm.find(formName);
    const Box unturned{};
    const Box& seen = found != boxes.byForm.end() ? found->second : unturned;
    // Asks for the role's state as changeable, so it is called only once nothing can refuse the
    // action. No case reads `seen` after calling it.
    const auto turned = [&]() -> Box& { return player.role->State<Boxes>().byForm[formName]; };
    switch (static_cast<uint8_t>(params[0].paramValue.Str()[0])) {
    case kSpin: {
        if (seen.prize)
            return m_world.TellError(player, "Take your prize first.");
        // With slots 2 and 5 won, the free ones are 1, 3, 4, 6, 7 and 8, and a roll of 2 picks
        // slot 4. A full lap must be refused before the roll, whose upper bound would otherwise be
        // -1.
        std::vector<int> free;
        for (int slot = 1; slot <= kSlots; ++slot) {
            if (std::ranges::find(seen.taken, slot) == seen.taken.end())
                free.push_back(slot);
        }
        if (free.empty())
            return m_world.TellError(player, "Every prize is won. Start the next lap.");
        Box& box = turned();
        box.prize = free[static_cast<size_t>(m_world.Roll(0, static_cast<int>(free.size()) - 1))];
        return Describe(player, formName, box, true);
    }
    // A second take finds no prize and does nothing, so one spin cannot pay twice.
    case kTake: {
        if (!seen.prize)
            return;
        const Prize& prize = PrizesOf(formName)[*seen.prize - 1];
        // The prize waits on the wheel until the package has room for it.
        const DATA::Item* item = FindRowByKey<DATA::ItemConfig>(prize.keyName);
        if (item && !ItemRules::CanGiveAll(player, {{item->id, prize.count}}))
            return m_world.TellError(player, ItemRules::kPackageFull);
        // The wheel takes the prize out of the centre by itself, so the chat says where it went.
        if (item && Get<ItemRules>().Give(player, item->id, prize.count))
            Get<ChatRules>().TellSystemLine(player, "You receive " + ItemRules::NameOf(item->id, prize.count) + ".");
        Box& box = turned();
        box.taken.push_back(*box.prize);
        box.prize.reset();
        return;
    }
    // Clears the won slots even if some prizes of the lap are still to be won.
    case kNextLap: {
        if (seen.prize)
            return m_world.TellError(player, "Take your prize first.");
        Box& box = turned();
        box = {};
        return Describe(player, formName, box, false);
    }
    default:
        return;
    }
}

// With slots 2 and 5 won, a spin that picks 4 gives "2,5,4", then "1" and "1". Reopened with no
// prize waiting, the same wheel gives "2,5,5", then "0" and "0".
void MagicBoxRules::Describe(Player& player, const std::string& formName, const Box& box, bool spin)
{
    std::string prizes;
    for (const Prize& prize : PrizesOf(formName)) {
        const DATA::Item* item = FindRowByKey<DATA::ItemConfig>(prize.keyName);
        if (!prizes.empty())
            prizes += ',';
        // An item missing from the table still adds its bracketed count, so the prizes after it
        // keep their places on the wheel.
        prizes += std::string(item ? TextOf(item->name) : "") + "[" + std::to_string(prize.count) + "]";
    }
    // The client clears every listed slot but the last, which it takes for the chosen one: a spin ends with the new
    // prize, and a reopened wheel repeats its last won slot so that every won slot shows empty.
    std::string taken;
    for (const int slot : box.taken)
        taken += std::to_string(slot) + ",";
    if (box.prize)
        taken += std::to_string(*box.prize);
    else if (!box.taken.empty())
        taken += std::to_string(box.taken.back());
    // A prize won but not yet taken waits in the centre.
    const bool showsPrize = spin || box.prize;
    const std::string text = prizes + "\n" + taken + "\n" + (spin ? "1" : "0") + "\n" + (showsPrize ? "1" : "0");

    auto notice = MakeMessage<Proto::ShowFormNtf>();
    notice.formName = formName;
    notice.data.Assign(notice.dataLength, text);
    m_world.Tell(player, notice);
}

}  // namespace Practice
