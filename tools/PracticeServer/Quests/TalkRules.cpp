/*
 * Answers a player who clicks a character: first a greeting with links, then the page or action
 * behind the chosen link. Both steps draw on m_options, since MakeFirstPage writes an option's
 * line into a link and OnChoose looks that line up again. A journey goes on from there through
 * Ask, which keeps a callback in the role's state, to OnAnswer and at last to Travel. Submitted
 * forms come in another way, from FormRules to OnSign and OnTeleport.
 */
#include "tools/PracticeServer/Quests/TalkRules.h"

#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/NpcConfig.h"
#include "GameData/Tables/NpcGenConfig.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "Network/Protocol/Messages/NpcMessages.h"
#include "tools/PracticeServer/FormRules.h"
#include "tools/PracticeServer/Quests/QuestRules.h"
#include "tools/PracticeServer/World/Tables.h"

namespace Practice {

namespace {

// OnChoose takes this line before it searches the options, so an option added under "main" would
// never be reached.
constexpr char kFirstPageLine[] = "main";
constexpr char kCannotTravel[] = "You cannot travel there.";

const std::map<std::string, std::string> kGreetings = {
    {"elder", "Welcome to Willow Village, traveller. What can an old man do for you?"},
    {"merchant", "Potions and scrolls! Nobody leaves for the forest without them twice."},
    {"smith", "Mind the sparks. Bring me your gear, a refine stone and some gold, and I make it stronger. Stones come "
              "from Old Nessa's Wheel of Heaven, or the mall."},
    {"ranger", "Keep to the road, and keep your voice down. The trees here listen."},
    {"fortune", "The wheels know what the stars hold for you, traveller, and a turn costs you nothing. The Wheel of "
                "Heaven holds refine stones for Borin's forge. Will you give one a turn?"},
};

constexpr char kVillagePage[] = "Inside the square nobody can harm you. Mira sells potions and Borin arms. Slimes and "
                                "boars roam the meadows, and the east road leads to Mistwood.\\n<@main *Back>";

// The name here and in DoSubmitForm must stay the "GuestBook" that the constructor gives to
// OnForm. The text of the Entry field reaches OnSign as parameter 0.
constexpr char kGuestBookForm[] = R"(<form name="GuestBook">
  <script>
    function GuestBook_Sign(button)
      local field = Widgets.Wrap(GUI:WndGetParentM(button)):Find("Entry")
      CL:DoSubmitForm("GuestBook", "main", GUI:EditGetTextM(field.handle))
    end
  </script>
  <image id="Ground" image="1851300000" x="0" y="48" revmsg="0"/>
  <edit id="Entry" x="8" y="54" w="300" h="26" canedit="1" revmsg="1"/>
  <button id="Sign" image="1801001000" x="210" y="45" text="Sign" OnLButtonUp="GuestBook_Sign"/>
  <text>Every traveller leaves a line in our book. What shall yours be?</text>
</form>)";

/// The box that a player has yet to answer.
struct Question {
    // Grows by one with each Ask, so a role's first box has number 1. An answer with 0 before any
    // question does match, but finds onYes empty and does nothing.
    uint32_t id = 0;
    std::function<void(Player&)> onYes;
};

// Empty when the tables have no row for the template; the first page then falls back to "Good
// day."
std::string KeyOf(const Entity& npc)
{
    const DATA::Npc* row = FindRow<DATA::NpcConfig>(npc.templateId);
    return row ? std::string(TextOf(row->keyName)) : std::string();
}

// A parameter that the client left out reads as empty text, so the callers treat absent and empty
// alike and need not look at the count.
std::string ParamOf(const Proto::SubmitForm& form, size_t index)
{
    const auto params = form.params.View(form.paramCount);
    return index < params.size() ? params[index].paramValue.Str() : std::string();
}

template <class Page = Proto::NpcTalkAck>
auto MakePage(const Entity& npc, const std::string& talk)
{
    auto page = MakeMessage<Page>();
    page->npcId = npc.guid;
    page->talk.Assign(page->talkLength, Gbk(talk));
    return page;
}

}  // namespace

TalkRules::TalkRules(PracticeServer& server) : WorldRules(server)
{
    On(&TalkRules::OnSelect);
    On(&TalkRules::OnChoose);
    On(&TalkRules::OnAnswer);
    // FormRules must already stand when this constructor runs, so AddAllRules has to add it before
    // TalkRules.
    Get<FormRules>().OnForm("GuestBook", std::bind_front(&TalkRules::OnSign, this));
    Get<FormRules>().OnForm("Hyperlink", std::bind_front(&TalkRules::OnTeleport, this));
    AddStarterTalks();
}

void TalkRules::AddStarterTalks()
{
    const auto says = [this](const char* talk) {
        // Keeps only the pointer, not the text, so what is passed to `says` must live as long as
        // the options do. The constants above do.
        return [this, talk](Player& player, const Entity& npc) { Say(player, npc, talk); };
    };
    AddOption("elder", "village", "Tell me about the village", says(kVillagePage));
    AddOption("elder", "book", "Sign the guest book", says(kGuestBookForm));
    AddJourney("elder", "Mistwood", "forest", {8, 38});
    AddJourney("ranger", "Willow Village", "village", {10, 10});
}

void TalkRules::AddJourney(const std::string& npcKey, const std::string& place, const std::string& mapKey, Cell cell)
{
    // The parameters are references, here to temporaries of AddStarterTalks. Capturing by value
    // copies the strings, which the handler needs long after this call; capturing by reference
    // would leave it with dead ones.
    const auto travel = [=, this](Player& player) { Travel(player, mapKey, cell); };
    AddOption(npcKey, "travel", "Take me to " + place, [=, this](Player& player, const Entity&) {
        Ask(player, "A cart is about to leave for " + place + ". Will you ride along?", "Ride", travel);
    });
}

void TalkRules::AddOption(const std::string& npcKey, const std::string& line, const std::string& label, Handler handler,
                          bool listed)
{
    // The order of adding is the order on the page. Two options may share a line if their
    // characters differ, as both "travel" lines do; for the same character the first one added
    // wins.
    m_options.push_back({npcKey, line, label, std::move(handler), listed});
}

void TalkRules::Say(Player& player, const Entity& npc, const std::string& talk)
{
    auto page = MakePage<Proto::NpcTalkAck3>(npc, talk);
    page->checkBytes = Get<FormRules>().IssueCheck(player);
    m_world.Tell(player, page);
}

void TalkRules::Ask(Player& player, const std::string& question, const std::string& yes,
                    std::function<void(Player&)> onYes)
{
    Question& pending = player.role->State<Question>();
    // Replacing the whole entry drops the earlier callback, and the new number makes a late answer
    // to the earlier box fail in OnAnswer.
    pending = {pending.id + 1, std::move(onYes)};

    auto box = MakeMessage<Proto::MsgDlgReq>();
    box.dialogId = pending.id;
    // The buttons are part of the text. A journey to Mistwood ends in "Will you ride
    // along?#BUTTON1#Ride#BUTTONEND##BUTTON2#Cancel#BUTTONEND#", and OnAnswer takes index 0 for
    // the first of the two.
    box.text.Assign(box.textLength, Gbk(question + "#BUTTON1#" + yes + "#BUTTONEND##BUTTON2#Cancel#BUTTONEND#"));
    m_world.Tell(player, box);
}

void TalkRules::OnAnswer(Player& player, const Proto::MsgDlgAck& answer)
{
    Question& pending = player.role->State<Question>();
    if (answer.dialogId != pending.id)
        return;
    // The callback is taken out before it runs, whichever button was pressed. So a repeated answer
    // finds nothing to run, and a callback that calls Ask itself does not have its new question
    // wiped afterwards.
    if (const auto onYes = std::exchange(pending.onYes, {}); onYes && answer.buttonIndex == 0)
        onYes(player);
}

// The guid comes from the client and may name anything. Null unless it is a character on the
// player's own map within view range; the map is compared first because cells of two maps say
// nothing about distance.
const Entity* TalkRules::FindNpcInView(const Player& player, uint64_t guid) const
{
    const Entity* npc = m_world.Find(guid);
    const bool inView = npc && npc->map == player.map && Distance(npc->cell, player.cell) <= World::kViewRange;
    return inView && npc->GetKind() == Kind::Npc ? npc : nullptr;
}

std::string TalkRules::MakeFirstPage(const std::string& npcKey) const
{
    const auto greeting = kGreetings.find(npcKey);
    std::string page = greeting != kGreetings.end() ? greeting->second : "Good day.";
    for (const Option& option : m_options) {
        // The option "village" of the elder becomes \n<@village *Tell me about the village>, where
        // \n is a backslash and a letter, not a line break. What stands after the @ comes back as
        // the link in OnChoose.
        if (option.npcKey == npcKey && option.listed)
            page += "\\n<@" + option.line + " *" + option.label + ">";
    }
    return page;
}

void TalkRules::OnSelect(Player& player, const Proto::NpcSelect& request)
{
    const Entity* npc = FindNpcInView(player, request.npcId);
    if (!npc)
        return;
    auto page = MakePage(*npc, MakeFirstPage(KeyOf(*npc)));
    // One entry for this character, sent even when it has no quests; the quests themselves are
    // appended to the list inside it.
    page->questCount = 1;
    Proto::QUEST_STATE_INFO& list = page->quests[0];
    for (const QuestRules::Entry& entry : Get<QuestRules>().ListAt(player, npc->templateId)) {
        Proto::QUEST_STATE_ITEM item{.text1 = {}, .param1 = entry.questId, .param2 = entry.state};
        item.text1 = entry.name;
        list.quests.Append(list.questCount, item);
    }
    // A quest on it may open in a dialog of its own in place of the page, which then keeps no check data.
    Get<FormRules>().VoidCheck(player);
    m_world.Tell(player, page);
}

void TalkRules::OnChoose(Player& player, const Proto::NpcTalkReq& request)
{
    const Entity* npc = FindNpcInView(player, request.npcId);
    if (!npc)
        return;
    const std::string npcKey = KeyOf(*npc);
    if (request.link == kFirstPageLine)
        return Say(player, *npc, MakeFirstPage(npcKey));
    // A link that fits no option of this character is dropped without an answer. `listed` plays no
    // part here.
    const auto chosen = std::ranges::find_if(
        m_options, [&](const Option& option) { return option.npcKey == npcKey && request.link == option.line; });
    if (chosen != m_options.end())
        chosen->handler(player, *npc);
}

void TalkRules::OnSign(Player& player, const Proto::SubmitForm& form)
{
    // The player's words must not become markup.
    std::string entry = ParamOf(form, 0);
    // "<b>Hi" becomes "bHi". This must come before the conversion: in UTF-8 the bytes of a longer
    // character are never ASCII, but in GBK its second byte can equal a backslash, and erasing
    // that would tear the character apart.
    std::erase_if(entry, [](char letter) { return std::string_view("<>#\\").find(letter) != std::string_view::npos; });

    auto page = MakeMessage<Proto::NpcTalkAckEx3>();
    page.talk.Assign(page.talkLength, StringHelper::convertUTF8ToGBK("The ink dries on your line: " + entry));
    page.checkBytes = Get<FormRules>().IssueCheck(player);
    m_world.Tell(player, page);
}

/// The parameters are a character's key name, or else a map, x and y.
void TalkRules::OnTeleport(Player& player, const Proto::SubmitForm& form)
{
    // The key name goes first: if it is there, the other parameters are ignored. With an empty
    // one, "forest", "8", "38" lead to cell (8, 38) of the forest.
    const std::string npcKey = ParamOf(form, 0);
    if (npcKey.empty()) {
        // A place that is no pair of numbers sends nobody anywhere.
        const std::optional<int> x = StringHelper::ParseNumber<int>(ParamOf(form, 2));
        const std::optional<int> y = StringHelper::ParseNumber<int>(ParamOf(form, 3));
        if (!x || !y)
            return m_world.TellError(player, kCannotTravel);
        return Travel(player, ParamOf(form, 1), {*x, *y});
    }
    for (const DATA::NpcGen* stand : AllRows<DATA::NpcGenConfig>()) {
        if (TextOf(stand->keyName) == npcKey)
            return Travel(player, std::string(TextOf(stand->mapName)), {stand->x, stand->y});
    }
    m_world.TellError(player, kCannotTravel);
}

void TalkRules::Travel(Player& player, const std::string& mapKey, Cell cell)
{
    WorldMap* map = m_world.FindMap(mapKey);
    // Checked on arrival here and not when the cart is offered, as the player may die while the
    // box is open. The map must be tested before its cells, since an unknown key gives null.
    if (!map || map->IsBlocked(cell) || !player.IsAlive())
        return m_world.TellError(player, kCannotTravel);
    m_world.Put(player, m_world.FindFreePlace({map, cell}));
}

}  // namespace Practice
