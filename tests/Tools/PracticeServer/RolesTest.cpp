/*
 * Checks that the practice server refuses bad requests to create, delete or recover a character,
 * each with its own reason, and that the refusals leave the roles as they were. A table pairs each
 * request with the text expected back, and a loop sends them in order as Ann. The accounts are
 * then read directly on the server, and a last valid request must succeed.
 */
#include "Network/Protocol/Messages/LoginMessages.h"
#include "tests/Tools/PracticeServer/WorldFixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

class PracticeRoles : public WorldFixture {
protected:
    /// The reason of the refusal that the request gets, or "<accepted>".
    template <class Answer>
    std::string Answered(const Proto::Message& request)
    {
        Send(m_ann, request);
        // No answer of this type and a result of 0 both give "<accepted>", so a row that expects a
        // refusal fails on either.
        const auto* answer = m_ann.bot.LastReceived<Answer>();
        return answer && answer->result != 0 ? answer->errMsg.Str() : std::string("<accepted>");
    }

    Visitor& m_ann = Enter("Ann");
};

// The defaults are a valid class and gender, so a row spoils just the field it tests.
Proto::CreateRoleReq Creating(const std::string& name, uint8_t job = kJobWarrior, uint8_t gender = kSexMan)
{
    auto request = MakeMessage<Proto::CreateRoleReq>();
    request.role.roleName = name;
    request.role.job = job;
    request.role.gender = gender;
    return request;
}

}  // namespace

TEST_F(PracticeRoles, EachRefusedRequestAnswersWhyAndChangesNoRole)
{
    Visitor& bob = Enter("Bob");
    auto deleting = MakeMessage<Proto::DeleteRoleReq>();
    auto recovering = MakeMessage<Proto::RecoverRoleReq>();
    const struct {
        const char* what;
        // Deferred, so that each request is sent inside the loop, under its own trace.
        std::function<std::string()> ask;
        const char* told;
    } refused[] = {
        {"no name", [&] { return Answered<Proto::CreateRoleAck>(Creating("")); }, "Choose a name."},
        {"no class", [&] { return Answered<Proto::CreateRoleAck>(Creating("Ada", 0)); },
         "Choose a class and a gender."},
        {"no gender", [&] { return Answered<Proto::CreateRoleAck>(Creating("Ada", kJobMage, 3)); },
         "Choose a class and a gender."},
        {"a space in the name", [&] { return Answered<Proto::CreateRoleAck>(Creating("A da")); },
         "A name holds only letters, digits and Chinese."},
        {"a name that is taken", [&] { return Answered<Proto::CreateRoleAck>(Creating("Bob")); },
         "That name is taken."},
        {"another account's character deleted",
         [&] {
             // Bob's character exists, but under another account.
             deleting.roleGuid = bob.Guid();
             return Answered<Proto::DeleteRoleAck>(deleting);
         },
         "There is no such character."},
        {"the character in the world deleted",
         [&] {
             deleting.roleGuid = m_ann.Guid();
             return Answered<Proto::DeleteRoleAck>(deleting);
         },
         "That character is in the world."},
        {"a character recovered that is not deleted",
         [&] {
             recovering.roleGuid = m_ann.Guid();
             return Answered<Proto::RecoverRoleAck>(recovering);
         },
         "There is no such character."},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.ask(), c.told);
    }
    EXPECT_EQ(m_server.GetAccounts().Find("bot_ann")->roles.size(), 1u);
    EXPECT_TRUE(m_server.GetAccounts().FindRole(bob.Guid())->GetBrief().IsListed());
    // "Ada" was refused above for class 0 and for gender 3; accepting it here shows that neither
    // attempt took the name.
    EXPECT_EQ(Answered<Proto::CreateRoleAck>(Creating("Ada")), "<accepted>");
}
