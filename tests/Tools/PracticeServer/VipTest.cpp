// What the VIP counter refuses of levels and passes, and that a refusal takes no ingots.
#include "Network/Protocol/Messages/ShopMessages.h"
#include "tests/Tools/PracticeServer/WorldFixture.h"
#include "tools/PracticeServer/Items/VipRules.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using Practice::VipRules;

// Level, Pass and Use build a request and pair it with its own kind of answer, so that a table row
// can hold the whole exchange as one function.
class PracticeVip : public WorldFixture {
protected:
    /// Sends the request when called, and gives the result of the answer of that kind that came last.
    template <class Ack, class Request>
    std::function<uint32_t()> ResultOf(Request request)
    {
        // The request is copied into the function, which runs after the local it was built from is
        // gone. 0xFFFFFFFF stands for no answer of that kind received at all.
        return [this, request] {
            Send(m_ann, request);
            const Ack* answer = m_ann.bot.LastReceived<Ack>();
            return answer ? answer->result : uint32_t{0xFFFFFFFF};
        };
    }
    std::function<uint32_t()> Level(uint16_t level)
    {
        auto request = MakeMessage<Proto::VipLevelBuyReq>();
        request.vipLevel = level;
        return ResultOf<Proto::VipLevelBuyAck>(request);
    }
    std::function<uint32_t()> Pass(uint16_t id)
    {
        auto request = MakeMessage<Proto::VipItemBuyReq>();
        request.vipItemId = id;
        return ResultOf<Proto::VipItemBuyAck>(request);
    }
    std::function<uint32_t()> Use(uint16_t id)
    {
        auto request = MakeMessage<Proto::VipItemApplyReq>();
        request.vipItemId = id;
        return ResultOf<Proto::VipItemApplyAck>(request);
    }

    Visitor& m_ann = Enter("Ann");
};

}  // namespace

TEST_F(PracticeVip, EachRefusedPurchaseOrUseAnswersWhyAndTakesNoIngots)
{
    constexpr uint16_t kWarehousePass = 1, kSmithPass = 2;
    const auto none = [] {};
    // Building the rows sends nothing; a request goes out when its function is called. The rows
    // run in order for one player: the first four find her without the ingots, the fifth brings
    // some so that the level itself is what is refused, and the sixth buys level 1, which the two
    // rows after it need.
    const struct {
        const char* what;
        std::function<void()> prepare;
        std::function<uint32_t()> request;
        uint32_t result;
    } refused[] = {
        {"a level without the ingots", none, Level(1), Proto::kVipTooFewIngots},
        {"a pass without the ingots", none, Pass(kWarehousePass), Proto::kVipTooFewIngots},
        {"a pass not bought", none, Use(kWarehousePass), Proto::kVipNotActive},
        {"a pass that is not sold", none, Pass(99), Proto::kVipNoSuchThing},
        {"a level past the top", [&] { Run("wealth Ann ingots 1000"); }, Level(VipRules::kMaxLevel + 1),
         Proto::kVipNoSuchThing},
        {"the level held", [&] { Level(1)(); }, Level(1), Proto::kVipNoSuchThing},
        {"a level below the one held", none, Level(0), Proto::kVipNoSuchThing},
        {"a pass that the level gives", none, Pass(kWarehousePass), Proto::kVipAlreadyActive},
        {"a pass bought already", [&] { Pass(kSmithPass)(); }, Pass(kSmithPass), Proto::kVipAlreadyActive},
        {"a pass of no such kind", none, Use(99), Proto::kVipNotActive},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        c.prepare();
        Settle();
        // Read after the preparation has settled, since a purchase made there takes ingots that
        // have nothing to do with the refusal.
        const int64_t ingots = m_ann.wealth[RoleExtAttr::Ingot];
        const int forms = m_ann.bot.CountReceived("ShowFormNtf");
        EXPECT_EQ(c.request(), c.result);
        EXPECT_EQ(m_ann.wealth[RoleExtAttr::Ingot], ingots);
        // A refusal must not open a form either, so the number received stays the same.
        EXPECT_EQ(m_ann.bot.CountReceived("ShowFormNtf"), forms);
    }
}
