// What the declared codec costs against a reader written by hand, on the three most frequent kinds of message.
#include "Network/Protocol/Catalogue.h"
#include "Network/Protocol/Messages/AppearMessages.h"
#include "Network/Protocol/Messages/ChatMessages.h"
#include "Network/Protocol/Messages/MoveMessages.h"
#include "Network/Protocol/Modules/CClientGS.h"
#include "tests/Foundation/Support/AllocationCount.h"

#include <benchmark/benchmark.h>

using namespace Proto;

namespace {

// Each handler adds up one decoded field, so that the decoding has a result that is used.
class Receiver : public CClientGS {
public:
    void OnRecv_MoveNtf(MoveNtf& move) override { sum += move.x; }
    void OnRecv_MonsterAppearNtf(MonsterAppearNtf& monster) override { sum += monster.hp; }
    void OnRecv_RelationChatNtf(RelationChatNtf& line) override { sum += line.channel; }

    uint64_t sum = 0;
};

/// Six moves to three monsters to one chat line.
std::vector<std::string> MakeBodies()
{
    std::vector<std::string> bodies;
    for (uint16_t i = 0; i < 100; ++i) {
        // By the last digit of i: 0 is a chat line, 3, 6 and 9 are monsters, the rest are moves.
        // The 100 bodies are 10 lines, 30 monsters and 60 moves.
        if (i % 10 == 0) {
            auto line = MakeMessage<RelationChatNtf>();
            line.channel = 1;
            line.chat.senderName = "Wanderer";
            // Texts grow from 10 characters at i = 0 to 55 at i = 90.
            line.chat.text = std::string(10 + i / 2, 'x');
            bodies.push_back(EncodeMessage(line));
        } else if (i % 10 % 3 == 0) {
            auto monster = MakeMessage<MonsterAppearNtf>();
            monster.hp = i;
            monster.buffCount = i % 4;
            bodies.push_back(EncodeMessage(monster));
        } else {
            auto move = MakeMessage<MoveNtf>();
            move.x = i;
            bodies.push_back(EncodeMessage(move));
        }
    }
    return bodies;
}

// A cursor over one body. It is passed by value, so a callee goes on from the caller's place
// without moving the caller's own cursor.
struct HandReader {
    const char* next;
    const char* end;

    bool Take(void* to, size_t size)
    {
        // Compares with the bytes left instead of computing next + size, which could point beyond
        // the body. A refused read moves nothing.
        if (static_cast<size_t>(end - next) < size)
            return false;
        std::memcpy(to, next, size);
        next += size;
        return true;
    }
    bool Read(std::integral auto& value) { return Take(&value, sizeof value); }
    template <size_t N>
    bool Read(Text<N>& text)
    {
        uint16_t length;
        // The length must stay below N to leave room for the terminator: with N = 32, 31 passes
        // and 32 is refused.
        if (!Read(length) || length >= N || !Take(text.data(), length))
            return false;
        text.data()[length] = '\0';
        return true;
    }
};

bool ReadByHand(HandReader in, MoveNtf& m)
{
    // The && chain runs from left to right, so its order is the order of the fields in the body
    // and must not be rearranged.
    return in.Read(m.objectId) && in.Read(m.moveKind) && in.Read(m.x) && in.Read(m.y);
}

bool ReadByHand(HandReader in, MonsterAppearNtf& m)
{
    if (!(in.Read(m.objectId) && in.Read(m.templateId) && in.Read(m.x) && in.Read(m.y) && in.Read(m.direction) &&
          in.Read(m.hp) && in.Read(m.maxHp) && in.Read(m.deadFlag) && in.Read(m.level) && in.Read(m.runSpeed) &&
          in.Read(m.buffCount)))
        return false;
    // Only as many buffs as the count just read are in the body; masterName follows directly after
    // them.
    for (BUFF_INFO& buff : m.buffs.View(m.buffCount)) {
        if (!(in.Read(buff.buffId) && in.Read(buff.param1) && in.Read(buff.param2) && in.Read(buff.param3)))
            return false;
    }
    return in.Read(m.masterName) && in.Read(m.param6);
}

bool ReadByHand(HandReader in, RelationChatNtf& m)
{
    return in.Read(m.channel) && in.Read(m.chat.senderName) && in.Read(m.chat.text);
}

// Expects the cursor behind the two ids. The handler is called only after the whole message has
// been read, so it does not see a partly filled one.
template <class T>
bool Deliver(HandReader in, void* record, CClientGS& receiver, void (CClientGS::*onRecv)(T&))
{
    T& message = *static_cast<T*>(record);
    if (!ReadByHand(in, message))
        return false;
    (receiver.*onRecv)(message);
    return true;
}

/// The same contract as HandleProtocol, and like it out of line.
[[gnu::noinline]] bool HandleByHand(CClientGS& receiver, const char* body, int length, void* record)
{
    HandReader in{body, body + length};
    Message& header = *static_cast<Message*>(record);
    // The ids go into the record itself, where Deliver then views the same memory as the full
    // message type.
    if (!in.Read(header.moduleId) || !in.Read(header.msgId))
        return false;
    if (IsMessage<MoveNtf>(header))
        return Deliver(in, record, receiver, &CClientGS::OnRecv_MoveNtf);
    if (IsMessage<MonsterAppearNtf>(header))
        return Deliver(in, record, receiver, &CClientGS::OnRecv_MonsterAppearNtf);
    // Ids of any other message give false, which Measure counts as refused.
    return IsMessage<RelationChatNtf>(header) && Deliver(in, record, receiver, &CClientGS::OnRecv_RelationChatNtf);
}

void Measure(benchmark::State& state, auto handle)
{
    const std::vector<std::string> bodies = MakeBodies();
    // One record area serves all bodies, so the loop needs no new one per message.
    const RecordMemory area;
    Receiver receiver;
    size_t refused = 0;
    int64_t allocations = 0;
    for ([[maybe_unused]] auto pass : state) {
        // The count is taken around the handling alone, which leaves out what building the bodies
        // allocated.
        const int64_t before = AllocationCount();
        for (const std::string& body : bodies)
            refused += !handle(receiver, body.data(), static_cast<int>(body.size()), area.Get());
        allocations += AllocationCount() - before;
        // Keeps the compiler from dropping the work because nothing reads the sum.
        benchmark::DoNotOptimize(receiver.sum);
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    // Counts messages rather than passes: 100 for each iteration.
    state.SetItemsProcessed(state.iterations() * bodies.size());
    // A refused body costs less than a decoded one, so a run with refusals is reported as an error
    // and not as a time.
    if (refused > 0)
        state.SkipWithError("a body was refused");
}

void Decode(benchmark::State& state)
{
    Measure(state, [](CClientGS& receiver, auto... args) { return receiver.HandleProtocol(args...); });
}

// Takes the same path through Measure as Decode, so the two differ only in the handler called.
void HandWritten(benchmark::State& state)
{
    Measure(state, [](auto&&... args) { return HandleByHand(args...); });
}

}  // namespace

BENCHMARK(Decode)->Name("Codec/Decode");
BENCHMARK(HandWritten)->Name("Codec/HandWritten");
