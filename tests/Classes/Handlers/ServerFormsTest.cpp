// The server's forms and its answers to the client's forms, by name, and with whatever the server puts in them.
#include "Classes/Handlers/NetDataGS.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Item/EnhanceChange.h"
#include "Classes/Windows/Item/HorseIdentify.h"
#include "Classes/Windows/Item/RefineWnd.h"
#include "Classes/Windows/Trade/FixSellItemGUI.h"
#include "Foundation/Text/Gbk.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "tests/Classes/Support/ItemStage.h"
#include "tests/Classes/Support/TestLua.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Each row pairs a form name, in this file's UTF-8, with the window that must exist after it. The
// tests turn the name into GBK before sending it.
struct KnownForm {
    const char* name;
    const char* window;  ///< that it opens; null for none
    bool free = false;   ///< the window stays without the character
};

// The walk over this table relies on the pairs: a plain row opens a window that goes away with
// distance, and its Ex row opens the same window, which stays. The random test picks rows by
// index, so adding a row shifts its sequence.
const KnownForm kKnownForms[] = {
    {"精炼表单", "EquimentEnhance"},
    {"精炼表单Ex", "EquimentEnhance", true},
    {"精炼表单2", "EquimentEnhance2"},
    {"精炼表单2Ex", "EquimentEnhance2", true},
    {"鉴定表单", "EquimentIdentify"},
    {"鉴定表单Ex", "EquimentIdentify", true},
    {"精炼转移表单", "EnhanceTransfer"},
    {"精炼转移表单Ex", "EnhanceTransfer", true},
    {"精炼改变表单", "EnhanceChange"},
    {"精炼改变表单Ex", "EnhanceChange", true},
    {"开光表单", "HorseIdentify"},
    {"开光表单Ex", "HorseIdentify", true},
    {"归元表单", "HorseRestore"},
    {"仓库", "WareHouse"},
    {"高级仓库", "AdvWareHouse"},
    {"卖出物品表单", "FixSellItemGUI"},
    {"修理表单", "FixSellItemGUI"},
    {"特殊修理表单", "FixSellItemGUI"},
    {"开光成功表单", nullptr},
    {"拜师表单", nullptr},
    {"求婚表单", nullptr},
    {"结婚表单", nullptr},
    {"自动寻路表单", nullptr},
    {"行会仓库", nullptr},
};
// Only the random test uses these, as names for SubmitFormAck2.
const char* const kAnswers[] = {"开光表单", "精炼改变表单", "超链接传送", "行会", "设置密码", "解锁"};

// Messages go straight into the handlers here, with no connection between, so a form's effect can
// be checked as soon as Show returns.
class ServerForms : public testing::Test, public ItemStage {
protected:
    // The length runs from 0 to most inclusive, and zero bytes may occur anywhere. The draw is
    // made as int because the standard does not allow uniform_int_distribution over char types.
    std::string RandomBytes(size_t most)
    {
        std::string bytes(std::uniform_int_distribution<size_t>(0, most)(m_random), '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(m_random));
        return bytes;
    }
    /// A payload that is sometimes a number, sometimes markup, sometimes noise.
    std::string RandomPayload()
    {
        // Each shape has a chance of one in four and ignores which form it is sent with, so most
        // forms also get data of a kind they do not expect.
        switch (std::uniform_int_distribution<int>(0, 3)(m_random)) {
        case 0:
            return std::to_string(std::uniform_int_distribution<int>(-100, 400)(m_random));
        case 1:
            // Yields text such as "2#village#14#12", the shape that the walking form reads, with
            // both coordinates between 0 and 39.
            return "2#village#" + std::to_string(m_random() % 40) + "#" + std::to_string(m_random() % 40);
        case 2:
            return Gbk("某人向你求婚。");
        default:
            return RandomBytes(300);
        }
    }

    // The compressed flag is set without packing the payload, so true makes the handler unpack
    // bytes that were never deflated. A claimedLength of -1 keeps the true length; other values
    // must fit 16 bits.
    void Show(std::string_view name, const std::string& payload, bool compressed, int claimedLength = -1)
    {
        auto form = MakeMessage<Proto::ShowFormNtf>();
        form.formName = name;
        form.data.Assign(form.dataLength, payload);
        // This has to come after Assign, which writes the real length into the same field and
        // would undo the claim.
        if (claimedLength >= 0)
            form.dataLength = static_cast<uint16_t>(claimedLength);
        form.compressed = compressed;
        handlers.OnRecv_ShowFormNtf(form);
    }

    // The fixed seed gives the same sequence in each run with the same standard library. Every
    // added or removed draw changes all that follow it, so a failing round is only reproducible
    // with the draws unchanged.
    std::mt19937 m_random{0x5eed};
};

TEST_F(ServerForms, EachKnownFormOpensItsWindowAndTheFreeOnesStayWithoutTheCharacter)
{
    for (const KnownForm& form : kKnownForms) {
        if (!form.window)
            continue;
        SCOPED_TRACE(form.name);
        Show(Gbk(form.name), "", false);
        RDWnd2DBaseCL* window = GUIFormManager::GetInstance()->Find(form.window);
        ASSERT_TRUE(window);
        // Windows that are no RefineWnd are only checked for opening, and the loop does not close
        // them.
        auto* bench = dynamic_cast<RefineWnd*>(window);
        if (!bench)
            continue;
        // The flag is checked first and then its effect: after 100 ms the window of "精炼表单" must be
        // gone, while that of "精炼表单Ex" must still be there.
        EXPECT_EQ(bench->GetCloseWithNpc(), !form.free);
        client.Wait(100);
        EXPECT_EQ(GUIFormManager::GetInstance()->Find(form.window) != nullptr, form.free) << "far from the character";
        // The window is looked up again because the earlier pointer may dangle after the wait.
        // Closing it matters since the next row can name the same window and would otherwise find
        // this one.
        if (RDWnd2DBaseCL* open = GUIFormManager::GetInstance()->Find(form.window))
            open->CloseM();
        client.Wait(50);
    }
    // Three forms share FixSellItemGUI, so finding the window does not tell which form was
    // honoured; only its type does.
    Show(Gbk("修理表单"), "", false);
    EXPECT_EQ(GetWnd<FixSellItemGUI>()->GetType(), FixSellItemGUI::kRepair);
}

TEST_F(ServerForms, TheMountsFormHandsBackTheMountAtTheSiteThatItNames)
{
    constexpr uint16_t kWarhorse = 471;
    // The mount lies at site 25, the number that the last payload below names.
    Add(Guid(1), kWarhorse, 25);
    client.Wait(50);
    // The window has to be open before the success form comes, as the mount is put into its slot
    // 0.
    Show(Gbk("开光表单Ex"), "", false);
    auto* window = GetWnd<HorseIdentify>();
    ASSERT_TRUE(window);
    // Empty text, text that is no number, and sites that do not hold the mount must all leave the
    // slot empty, which shows as a GUID of 0.
    for (const char* outside : {"", "x", "21", "222", "-5"}) {
        Show(Gbk("开光成功表单"), outside, false);
        EXPECT_EQ(window->Slot(0).m_nGUID, 0u) << outside;
    }
    Show(Gbk("开光成功表单"), "25", false);
    EXPECT_EQ(window->Slot(0).m_nGUID, Guid(1));
    EXPECT_TRUE(window->IsMountEquip());
}

TEST_F(ServerForms, APayloadIsReadNoFurtherThanTheMessageHolds)
{
    constexpr size_t kHeld = 7900;
    // The length field claims 60000 bytes while 7900 were assigned. The script must get exactly
    // 7900, so the claim is cut to what the message can hold.
    Show("Unknown", std::string(kHeld, 'a'), false, 60000);
    auto events = TestLua::TakeEvents(LuaEvent::ServerForm);
    // Other forms may have been recorded as well, so only events whose first value is this form's
    // name are counted.
    std::erase_if(events, [](const CLuaValue& event) { return event[1].GetString() != "Unknown"; });
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0][2].GetString().size(), kHeld);
}

TEST_F(ServerForms, AFormNameReachesTheScriptsInUtf8WhetherItCameInGbkOrInUtf8)
{
    // The first two rows are the same name in two encodings and must look alike to the scripts.
    // The third is plain ASCII, whose bytes are equal in both.
    const struct {
        std::string sent;
        std::string seen;
    } cases[] = {
        {Gbk("签到表单"), "签到表单"},
        {"签到表单", "签到表单"},  // already UTF-8: read as GBK it would break off
        {"GuestBook", "GuestBook"},
    };
    // Drops what was recorded before, so that each round below can demand exactly one event.
    TestLua::TakeEvents(LuaEvent::ServerForm);
    TestLua::TakeEvents(LuaEvent::ServerFormResult);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seen);
        Show(c.sent, "", false);
        auto shown = TestLua::TakeEvents(LuaEvent::ServerForm);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0][1].GetString(), c.seen);

        auto answer = MakeMessage<Proto::SubmitFormAck>();
        answer.formName = c.sent;
        handlers.OnRecv_SubmitFormAck(answer);
        auto answered = TestLua::TakeEvents(LuaEvent::ServerFormResult);
        ASSERT_EQ(answered.size(), 1u);
        EXPECT_EQ(answered[0][1].GetString(), c.seen);
    }
}

TEST_F(ServerForms, SeededRandomFormsAndAnswersDoNoHarm)
{
    // Each is sent with a free form's window open and closed, near no character.
    for (int round = 0; round < 400; ++round) {
        // With 24 known forms the pick runs from 0 to 27; the last four values give a name of
        // random bytes, about one round in seven.
        const int pick = std::uniform_int_distribution<int>(0, std::size(kKnownForms) + 3)(m_random);
        std::string name;
        if (pick < static_cast<int>(std::size(kKnownForms)))
            name = m_random() % 5 == 0 ? kKnownForms[pick].name : Gbk(kKnownForms[pick].name);  // UTF-8 now and then
        else
            name = RandomBytes(40);
        const bool compressed = m_random() % 4 == 0;
        // The length field may claim more than the 7,900 bytes that the message holds.
        const int claimed = m_random() % 6 == 0 ? std::uniform_int_distribution<int>(0, 65535)(m_random) : -1;
        Show(name, RandomPayload(), compressed, claimed);

        auto answer = MakeMessage<Proto::SubmitFormAck2>();
        answer.formName = m_random() % 3 == 0 ? RandomBytes(40) : Gbk(kAnswers[m_random() % std::size(kAnswers)]);
        answer.result = m_random() % 2 == 0 ? std::string() : RandomPayload();
        handlers.OnRecv_SubmitFormAck2(answer);
        // Time passes only in every fiftieth round, so many forms and answers pile up between two
        // waits.
        if (round % 50 == 0)
            client.Wait(50);
        // The box is looked up anew each round since an answer may have closed it. About half the
        // time it is left standing, so that later forms arrive while it is open.
        if (MessageBoxCL* box = MessageBoxCL::Find("MessageBox"); box && m_random() % 2 == 0)
            m_random() % 2 == 0 ? box->OK_OnLButtonUp() : box->Cancle_OnLButtonUp();
    }
    client.Wait(200);
    // No result is checked: the test passes by getting here without a crash.
    SUCCEED() << "no fault";
}

}  // namespace
