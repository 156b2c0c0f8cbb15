#include "Foundation/Text/Gbk.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "Network/Protocol/Messages/ItemMessages.h"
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

TEST_F(PracticeLock, EachRefusedFormTellsThePlayerWhy)
{
    const struct {
        const char* what;
        const char* form;
        std::string digest;
        const char* told;
    } withoutPassword[] = {
        {"a change", "修改密码", kRight, "There is no second password to change."},
        {"a removal", "取消密码保护", kRight, "There is no second password to remove."},
        {"a password that is no digest", "设置密码", "1234", "That is no password."},
        {"a digest in capitals", "设置密码", std::string(32, 'A'), "That is no password."},
    };
    for (const auto& c : withoutPassword) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Submit(c.form, c.digest), c.told);
    }
    ASSERT_EQ(Submit("设置密码", kRight), "");
    EXPECT_EQ(Submit("设置密码", kWrong), "A second password is set already.");
    EXPECT_EQ(Submit("取消密码保护", kWrong), "Wrong password. Tries left: 2");
    EnterAgain();
    auto drop = MakeMessage<Proto::ItemDrop>();
    drop.itemGuid = m_ann.FindItem(1);
    EXPECT_EQ(ToldAfter(m_ann, [&] { Send(m_ann, drop); }),
              "Your role is locked. Unlock it with its second password first.");
    EXPECT_NE(m_ann.FindItem(1), 0u);
}
