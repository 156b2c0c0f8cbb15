#include "Foundation/Text/Gbk.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "Network/Protocol/Messages/SessionMessages.h"
#include "tests/Tools/PracticeServer/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kRight = "0123456789abcdef0123456789abcdef";
constexpr const char* kWrong = "fedcba9876543210fedcba9876543210";

class PracticeLock : public WorldFixture {
protected:
    /// What the server answers to the form, in UTF-8; empty for done.
    std::string Submit(const std::string& form, const std::string& digest)
    {
        auto message = MakeMessage<Proto::SubmitForm>();
        message->formName = Gbk(form);
        message->functionName = "main";
        Proto::PARAM_INFO param{};
        param.paramType = 9;
        param.paramValue = digest;
        message->params.Append(message->paramCount, param);
        Send(m_ann, *message);
        const auto* answer = m_ann.bot.LastReceived<Proto::SubmitFormAck2>();
        return answer ? answer->result.Str() : std::string("<none>");
    }

    void EnterAgain()
    {
        auto enter = MakeMessage<Proto::EnterGSReqEx>();
        enter.roleId = m_ann.Guid();
        enter.enterFlag = 2;
        Send(m_ann, enter);
    }

    Visitor& m_ann = Enter("Ann");
};

}  // namespace

TEST_F(PracticeLock, UsedUpTriesStayUsedUpWhenTheRoleEntersAgain)
{
    ASSERT_EQ(Submit("设置密码", kRight), "");
    EnterAgain();
    EXPECT_EQ(Submit("解锁", kWrong), "Wrong password. Tries left: 2");
    EnterAgain();
    EXPECT_EQ(Submit("解锁", kWrong), "Wrong password. Tries left: 1") << "the tries of the last stay count";
    EXPECT_EQ(Submit("解锁", kWrong), "Wrong password. No tries are left.");
    for (int stay = 0; stay < 2; ++stay) {
        EnterAgain();
        EXPECT_EQ(Submit("解锁", kRight), "No tries are left until lock_tries.");
    }
    EXPECT_EQ(Run("lock_tries Ann"), "3");
    EXPECT_EQ(Submit("解锁", kRight), "");
    EnterAgain();
    EXPECT_EQ(Submit("解锁", kWrong), "Wrong password. Tries left: 2") << "the right password gave all tries back";
}
