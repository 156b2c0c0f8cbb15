/*
 * Runs a practice server inside the test, with visitors who connect to its port as clients do. The
 * server's messages reach a visitor's bot and, in Settle, go through Learn, which builds that
 * visitor's own picture of the world, the numbers and the items; tests compare this picture.
 * Server and bots are pumped by hand, so the methods that act on the world settle before they
 * return. Game time is frozen and advances in Wait, while the guard against hanging uses the wall
 * clock.
 */
#include "tests/Tools/PracticeServer/WorldFixture.h"

#include "Network/Protocol/Catalogue.h"
#include "Network/Protocol/Messages/AppearMessages.h"
#include "Network/Protocol/Messages/CombatMessages.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "Network/Protocol/Messages/HeroMessages.h"
#include "Network/Protocol/Messages/ItemMessages.h"
#include "Network/Protocol/Messages/MoveMessages.h"
#include "Network/Protocol/Messages/RoleMessages.h"
#include "Network/Protocol/Messages/SessionMessages.h"
#include "Network/Protocol/Messages/SkillMessages.h"
#include "Network/Protocol/Messages/WorldMessages.h"
#include "Platform/Engine/Clock.h"
#include "tests/Support/TestFiles.h"

#include <chrono>
#include <sstream>

using Proto::MessageCast;

// A message is offered to three readers, which pass over the kinds they do not know. A
// DummyPackage holds another message in its body, which is decoded and read for items alone; area
// is handed to the decoder and has to live until that reading is over.
void Visitor::Learn(const Proto::Message& message)
{
    LearnOfWorld(message);
    LearnOfNumbers(message);
    LearnOfItems(message);
    if (const auto* wrapper = MessageCast<Proto::DummyPackage>(&message)) {
        Proto::RecordMemory area;
        LearnOfItems(*Proto::DecodeMessage(wrapper->innerBody.Chars(wrapper->innerLength), area));
    }
}

void Visitor::LearnOfWorld(const Proto::Message& message)
{
    if (const auto* entered = MessageCast<Proto::EnterMapNtf>(&message)) {
        map = entered->mapName.Str();
    } else if (const auto* player = MessageCast<Proto::PlayerAppearNtf>(&message)) {
        // The visitor's own appearance begins a new view: what was seen before is dropped, and the
        // visitor becomes its first entry. MoveAck looks that entry up with at, which throws if it
        // is missing.
        if (player->objectId == Guid())
            inView.clear();
        inView[player->objectId] = {
            {player->x, player->y}, 0, player->param3 == 1, player->param6, static_cast<uint16_t>(player->param8)};
    } else if (const auto* monster = MessageCast<Proto::MonsterAppearNtf>(&message)) {
        inView[monster->objectId] = {{monster->x, monster->y}, monster->templateId, monster->deadFlag == 1};
    } else if (const auto* character = MessageCast<Proto::NPCAppearNtf>(&message)) {
        inView[character->objectId] = {{character->x, character->y}, character->templateId};
    } else if (const auto* item = MessageCast<Proto::ItemAppearNtf3>(&message)) {
        inView[item->objectId] = {{item->x, item->y}, item->itemId};
    } else if (const auto* gone = MessageCast<Proto::ObjDisappearNtf>(&message)) {
        EXPECT_EQ(inView.erase(gone->objectId), 1u);
    } else if (const auto* step = MessageCast<Proto::MoveAck>(&message)) {
        inView.at(Guid()).cell = {step->x, step->y};
    } else if (const auto* moved = MessageCast<Proto::MoveNtf>(&message)) {
        Seen& seen = inView.at(moved->objectId);
        seen.cell = {moved->x, moved->y};
        // A move of kind 2 clears the mark of death; other moves leave it as it is, so a body that
        // is shifted stays dead.
        seen.dead = seen.dead && moved->moveKind != 2;
    } else if (const auto* died = MessageCast<Proto::ObjDieNtf>(&message)) {
        inView.at(died->objectId).dead = true;
    }
}

// Attributes are kept by role, for others too, while wealth is taken for the visitor alone. Values
// replace what was known: a hit's targetHp is stored as the health itself, with nothing
// subtracted.
void Visitor::LearnOfNumbers(const Proto::Message& message)
{
    if (const auto* numbers = MessageCast<Proto::RoleAttrNtf>(&message)) {
        for (size_t i = 0; i < numbers->attrCount; ++i)
            attributes[numbers->roleId][RoleAttr{numbers->attrIds[i]}] = static_cast<int>(numbers->attrValues[i]);
    } else if (const auto* large = MessageCast<Proto::RoleAttrExtNtf>(&message); large && large->roleId == Guid()) {
        for (size_t i = 0; i < large->attrCount; ++i)
            wealth[RoleExtAttr{large->attrIds[i]}] = large->attrValues[i];
    } else if (const auto* hit = MessageCast<Proto::AttrShowNtf>(&message)) {
        attributes[hit->targetId][RoleAttr::Hp] = hit->targetHp;
    } else if (const auto* learnt = MessageCast<Proto::SkillAddAck>(&message)) {
        for (const Proto::SKILL_INFO& skill : learnt->skills.View(learnt->skillCount))
            skills.insert(skill.skillId);
    }
}

void Visitor::LearnOfItems(const Proto::Message& message)
{
    if (const auto* added = MessageCast<Proto::ItemAddAck>(&message)) {
        const Proto::ITEM_INFO& item = added->item;
        items[item.itemGuid] = {item.itemId, item.position, item.amount, item.param1, item.durability};
    } else if (const auto* changed = MessageCast<Proto::ItemAttrNtf>(&message)) {
        constexpr uint32_t kSite = 0, kCount = 1, kDurability = 2;
        // A change must name an item already added, since at throws on an unknown guid; properties
        // other than these three are ignored. A count of 0 keeps the entry, which goes with
        // ItemDestroyAck.
        Held& held = items.at(changed->itemGuid);
        if (changed->propertyId == kSite)
            held.site = static_cast<uint16_t>(changed->value);
        else if (changed->propertyId == kCount)
            held.count = static_cast<uint16_t>(changed->value);
        else if (changed->propertyId == kDurability)
            held.durability = changed->value;
    } else if (const auto* updated = MessageCast<Proto::ItemUpdateNtf>(&message)) {
        constexpr size_t kIdentified = 46, kRefineLevel = 58, kRefineType = 60;
        const Proto::ITEM_INFO& item = updated->item;
        Held& held = items.at(item.itemGuid);
        const auto ext = item.ext.View(item.extLength);
        held.refineLevel = ext.size() > kRefineLevel ? ext[kRefineLevel] : 0;
        held.refineType = ext.size() > kRefineType ? ext[kRefineType] : 0;
        held.identified = 0;
        held.added.clear();
        // Three entries of four bytes begin at 46, 50 and 54. The first byte names the attribute,
        // 0 for none, and the last two hold the amount, low byte first: 5, 0, 44, 1 adds 44 + 256
        // = 300 to attribute 5. Two entries for one attribute sum, and the size check leaves out
        // an entry that is cut short.
        for (size_t entry = 0; entry < 3 && ext.size() > kIdentified + entry * 4 + 3; ++entry) {
            const auto byte = [&](size_t at) { return static_cast<uint8_t>(ext[kIdentified + entry * 4 + at]); };
            held.identified += byte(0) != 0;
            if (byte(0) != 0)
                held.added[static_cast<RoleAttr>(byte(0))] += byte(2) | byte(3) << 8;
        }
    } else if (const auto* split = MessageCast<Proto::ItemSplit>(&message)) {
        items.at(split->itemGuid).count = split->amount;
        items.at(split->itemGuid).site = split->position;
    } else if (const auto* destroyed = MessageCast<Proto::ItemDestroyAck>(&message)) {
        EXPECT_EQ(items.erase(destroyed->itemGuid), 1u);
    }
}

std::string Visitor::LastBox()
{
    const auto* box = bot.LastReceived<Proto::MsgDlgReq>();
    const auto bytes = box ? box->text.View(box->textLength) : std::span<const uint8_t>{};
    const std::string text(bytes.begin(), bytes.end());
    // The text ends at the first '#'; without one, find gives npos and substr keeps it all. No box
    // gives an empty string.
    return text.substr(0, text.find('#'));
}

std::string Visitor::LastError()
{
    const auto* error = bot.LastReceived<Proto::ErrorNtf>();
    return error ? error->text.Str() : std::string();
}

uint64_t Visitor::FindItem(uint16_t id) const
{
    const auto found = std::ranges::find(items, id, [](const auto& entry) { return entry.second.id; });
    return found != items.end() ? found->first : 0;
}

int Visitor::CountItems(uint16_t id) const
{
    int count = 0;
    for (const auto& [guid, held] : items)
        count += held.id == id ? held.count : 0;
    return count;
}

namespace {

constexpr auto kHangingGuard = std::chrono::minutes(1);

Practice::Options OnWorld(const std::string& world)
{
    Practice::Options options;
    options.world = world;
    options.auditKeep = true;  // a change that no mark says fails the test
    return options;
}

}  // namespace

Proto::HeapMessage<Proto::SubmitForm> FormOf(std::string_view name, const std::vector<std::string>& texts,
                                             std::string_view function)
{
    auto form = MakeMessage<Proto::SubmitForm>();
    form->formName = name;
    form->functionName = function;
    for (const std::string& text : texts) {
        Proto::PARAM_INFO param{};
        param.paramType = Proto::kFormParamText;
        param.paramValue = text;
        form->params.Append(form->paramCount, param);
    }
    return form;
}

bool PassUntil(const std::function<bool()>& done, const std::function<void()>& pass)
{
    // The sockets run on the wall clock, not on the stepped one: only a hang is told by it.
    const auto giveUp = std::chrono::steady_clock::now() + kHangingGuard;
    // The condition is tested first, so pass may not run at all. The limit is looked at between
    // passes, so a pass that blocks is not cut short.
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        pass();
    }
    return true;
}

WorldFixture::WorldFixture(const std::string& world) : m_server(OnWorld(world))
{
    // Stops the clock before Start, so that the world begins at a moment which moves on when a
    // test says so.
    Engine::Clock::Freeze();
    m_server.GetOptions().resourceDir = ContentDir();
    m_server.GetOptions().timedNotices = false;
    m_server.Start();
}

WorldFixture::~WorldFixture()
{
    // This body runs before the members are destroyed, so the server shuts down with the clock
    // running again.
    Engine::Clock::Unfreeze();
}

Visitor& WorldFixture::Enter(const std::string& name, uint8_t job)
{
    Practice::Accounts& accounts = m_server.GetAccounts();
    Practice::Role* role = accounts.FindRole(name);
    if (!role)
        role = &accounts.AddRole(accounts.Add("bot_" + name, name), name, job);
    // Tests keep the returned reference, so m_visitors must not move its elements as it grows.
    Visitor& visitor = m_visitors.emplace_back(m_server.GetPort(), *role);
    EXPECT_TRUE(SettleUntil([&] { return !visitor.inView.empty(); })) << name << " never entered the world";
    return visitor;
}

void WorldFixture::Settle()
{
    // One pass carries messages from the server to the visitors; three let an answer to a
    // visitor's message, and what follows from it, arrive as well.
    for (int pass = 0; pass < 3; ++pass) {
        // A pump that met the log's copy starting the log again left its write, and its answers, to the next: that one
        // comes once the copy is over, whatever the disk's speed.
        for (int64_t putOff = -1; putOff != m_server.GetStore().CountPutOff();) {
            // With -1 the first round pumps without waiting. If the count then goes from 4 to 5,
            // the loop waits for the checkpoint and pumps again, and it ends when a pump leaves
            // the count at 5.
            if (putOff >= 0)
                m_server.GetStore().WaitForCheckpoint();
            putOff = m_server.GetStore().CountPutOff();
            m_server.Pump();
        }
        for (Visitor& visitor : m_visitors) {
            for (int turn = 0; turn < 3; ++turn)
                visitor.bot.Pump();
            visitor.bot.ReadNew([&](const Proto::Message& message) { visitor.Learn(message); });
        }
    }
}

bool WorldFixture::SettleUntil(const std::function<bool()>& done)
{
    constexpr uint32_t kSocketWaitMs = 2;
    Settle();
    return PassUntil(done, [&] {
        m_server.Pump(kSocketWaitMs);
        Settle();
    });
}

void WorldFixture::Wait(int milliseconds)
{
    constexpr int kStepMs = 100;
    // Time moves in steps with a pump after each, so what falls due in between happens near its
    // time and not in one leap. Lengths round up: 250 takes three steps, which is 300 ms.
    for (; milliseconds > 0; milliseconds -= kStepMs) {
        Engine::Clock::Advance(kStepMs);
        m_server.Pump();
    }
    Settle();
}

void WorldFixture::Send(Visitor& visitor, const Proto::Message& message)
{
    visitor.bot.Send(message);
    Settle();
}

std::string WorldFixture::ToldAfter(Visitor& listener, const std::function<void()>& act)
{
    const int boxes = listener.bot.CountReceived("MsgDlgReq");
    const int errors = listener.bot.CountReceived("ErrorNtf");
    act();
    Settle();
    const int newBoxes = listener.bot.CountReceived("MsgDlgReq") - boxes;
    const int newErrors = listener.bot.CountReceived("ErrorNtf") - errors;
    // More or fewer than one message gives a text such as <2 boxes and 0 error lines>, which
    // matches no expected wording and shows up in the failure.
    if (newBoxes + newErrors != 1)
        return "<" + std::to_string(newBoxes) + " boxes and " + std::to_string(newErrors) + " error lines>";
    return newBoxes == 1 ? listener.LastBox() : listener.LastError();
}

std::string WorldFixture::Run(const std::string& line)
{
    std::istringstream stream(line);
    const std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
    // The line is split at blanks without quoting, so an argument cannot hold a space, and it
    // needs at least one word: "place Ann village 30 30" becomes the command place with four
    // arguments.
    const std::string answer = m_server.RunCommand(words[0], std::span(words).subspan(1));
    Settle();
    return answer;
}

bool WorldFixture::Move(Visitor& visitor, Practice::Cell to, bool run)
{
    auto request = MakeMessage<Proto::MoveReq>();
    request.moveFlag = !run;
    // Numbers the request by the answers so far, 5 after four of them, so that the echo in the
    // answer shows which request it belongs to.
    request.sendTime = static_cast<uint32_t>(visitor.bot.CountReceived("MoveAck") + 1);
    Practice::SetCell(request, to);
    const int answers = visitor.bot.CountReceived("MoveAck");
    visitor.bot.Send(request);
    SettleUntil([&] { return visitor.bot.CountReceived("MoveAck") > answers; });
    const auto* answer = visitor.bot.LastReceived<Proto::MoveAck>();
    // The answer's fields lie crosswise to their names: result repeats the request's moveFlag, and
    // the answer's own moveFlag is 0 when the move was granted.
    EXPECT_TRUE(answer && answer->sendTime == request.sendTime && answer->result == request.moveFlag);
    return answer && answer->moveFlag == 0;
}

bool WorldFixture::Cast(Visitor& visitor, uint16_t skillId, uint64_t target)
{
    const int answers = visitor.bot.CountReceived("SpellAck");
    auto request = MakeMessage<Proto::SpellGrid>();
    request.skillId = skillId;
    request.targetId = target;
    visitor.bot.Send(request);
    SettleUntil([&] { return visitor.bot.CountReceived("SpellAck") > answers; });
    // The wait ends once there is a new answer; this check also fails when a second one came with
    // it.
    EXPECT_EQ(visitor.bot.CountReceived("SpellAck"), answers + 1);
    const auto* answer = visitor.bot.LastReceived<Proto::SpellAck>();
    return answer && answer->result == 0;
}
