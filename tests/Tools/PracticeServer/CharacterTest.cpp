// A role's own numbers and titles: what the server refuses of them.
#include "Network/Protocol/Messages/RoleMessages.h"
#include "Network/Protocol/Messages/SessionMessages.h"
#include "tests/Tools/PracticeServer/WorldFixture.h"
#include "tools/PracticeServer/Character/CharacterRules.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using Practice::CharacterRules;
using PracticeCharacter = WorldFixture;

// Leaving out the second number asks for points on the first one only. Both are signed, so a case
// can ask for a negative amount or for a pair whose sum does not fit 32 bits.
Proto::RoleAddPointEx Points(int32_t first, int32_t second = 0)
{
    auto request = MakeMessage<Proto::RoleAddPointEx>();
    request.points1 = first;
    request.points2 = second;
    return request;
}

}  // namespace

TEST_F(PracticeCharacter, EachRefusedRequestTellsThePlayerWhyAndChangesNoNumber)
{
    Visitor& ann = Enter("Ann");
    auto title = MakeMessage<Proto::TitleApply>();
    title.titleId = 1;
    auto query = MakeMessage<Proto::PlayerQuery>();
    query.playerName = "Nobody";
    // Bob enters so that his guid is one the world has known, and leaves before the table runs.
    // The name Nobody, by contrast, never belonged to a visitor.
    Visitor& bob = Enter("Bob");
    auto queryById = MakeMessage<Proto::PlayerQueryEx>();
    queryById.playerId = bob.Guid();
    Send(bob, MakeMessage<Proto::ExitGSReq>());
    // 2 and -1 add up to 1, which is within the free points, so the sum alone cannot decide.
    // INT32_MAX twice is 4294967294, which wraps to -2 in 32 bits and would look like a small
    // request.
    const struct {
        const char* what;
        std::function<void()> request;
        const char* told;
    } refused[] = {
        {"more points than are free", [&] { Send(ann, Points(CharacterRules::kStarterPoints + 1)); },
         CharacterRules::kTooManyPoints},
        {"points that add up past the free ones", [&] { Send(ann, Points(CharacterRules::kStarterPoints, 1)); },
         CharacterRules::kTooManyPoints},
        {"points taken back", [&] { Send(ann, Points(2, -1)); }, CharacterRules::kTooManyPoints},
        {"points that wrap round", [&] { Send(ann, Points(INT32_MAX, INT32_MAX)); }, CharacterRules::kTooManyPoints},
        {"a title not won", [&] { Send(ann, title); }, CharacterRules::kNotOwned},
        {"a player not in the world", [&] { Send(ann, query); }, "Nobody of that name is here."},
        {"a player who has left, by id", [&] { Send(ann, queryById); }, "That player is no longer here."},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        // A copy, so that the comparison below is with the numbers as they stood before the
        // request.
        const auto numbers = ann.attributes[ann.Guid()];
        EXPECT_EQ(ToldAfter(ann, c.request), c.told);
        EXPECT_EQ(ann.attributes[ann.Guid()], numbers);
    }
    EXPECT_EQ(ann.Attribute(RoleAttr::FreePoints), CharacterRules::kStarterPoints);
}
