// The account lock's dialogs and the lucky box, against the practice server.
#include "Classes/App/GameStatus.h"
#include "Classes/Windows/Activity/GodsMagicBox.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Hud/GameMainInterface.h"
#include "Classes/Windows/Lock/DefendSetpsd.h"
#include "Classes/Windows/Lock/DefendUnlock.h"
#include "Foundation/Crypto/MD5.h"
#include "Foundation/Text/Gbk.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "tests/Classes/Support/TestClient.h"
#include "tools/PracticeServer/PracticeServer.h"

#include <gtest/gtest.h>

namespace {

class Panels : public testing::Test {
protected:
    void SetUp() override { m_client.EnterWorld(); }

    template <class Dialog>
    Dialog* OpenDialog()
    {
        auto* dialog = new Dialog();
        dialog->AttachNode();
        return dialog;
    }

    int Forms() { return m_client.Server().CountReceived<Proto::SubmitForm>(); }

    TestClient m_client;
};

TEST_F(Panels, SetDialogChecksLengthAndConfirmationBeforeSendingTheDigest)
{
    const struct {
        const char* password;
        const char* confirmation;
        const char* refusal;  // empty: sent
    } cases[] = {
        {"", "", "Password"},
        {"abc", "abc", "The password needs at least 4。"},
        {"abcdefghi", "abcdefghi", "The password may have at most 8。"},
        {"abcd", "", "Confirm the password."},
        {"abcd", "abce", "The two passwords differ."},
        {"abcd", "abcd", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.password);
        auto* dialog = OpenDialog<DefendSetpsd>();
        dialog->Child("EditPassword")->SetTextM(c.password);
        dialog->Child("EditPasswordC")->SetTextM(c.confirmation);
        const int before = Forms();
        m_client.Tap("DefendSetpsd/Ok");
        m_client.Wait(200);
        if (*c.refusal) {
            RDWndBaseCL* box = RDGetWndDeskTop()->FindChildM("DefendSetpsd_MessageBox");
            ASSERT_NE(box, nullptr);
            EXPECT_NE(box->GetChildM("MessageText")->GetTextM().find(Gbk(c.refusal)), std::string::npos);
            box->CloseM();
            EXPECT_EQ(Forms(), before);
        } else {
            const auto* form = m_client.Server().LastReceived<Proto::SubmitForm>();
            ASSERT_EQ(Forms(), before + 1);
            EXPECT_EQ(form->formName.View(), Gbk("设置密码"));
            EXPECT_EQ(form->params.View(form->paramCount)[0].paramType, 9);
            EXPECT_EQ(form->params.View(form->paramCount)[0].paramValue.Str(), MD5::HexOf("abcd", false));
        }
        dialog->CloseM();
        m_client.Wait(200);
    }
}

TEST_F(Panels, UnlockAnswerAloneDoesNotUnlockAndAnAnswerWithoutItsDialogChangesNothing)
{
    GameStatus::GetInstance()->m_lockPasswordSet = true;
    GameStatus::GetInstance()->m_accountLocked = true;
    auto answer = MakeMessage<Proto::SubmitFormAck>();
    answer.formName = Gbk("解锁");
    m_client.Server().SendToAll(answer);  // no dialog open
    m_client.Wait(200);
    EXPECT_TRUE(GameStatus::GetInstance()->m_accountLocked);

    auto* dialog = OpenDialog<DefendUnlock>();
    const WndHandle<> handle(dialog);
    answer.result = "Wrong password";
    dialog->Child("Ok")->SetEnableM(false);
    m_client.Server().SendToAll(answer);
    m_client.Wait(200);
    EXPECT_TRUE(dialog->Child("Ok")->GetEnableM()) << "a failure lets the player try again";
    answer.result = "";
    m_client.Server().SendToAll(answer);
    m_client.Wait(500);
    EXPECT_FALSE(handle.GetLive());
    EXPECT_TRUE(GameStatus::GetInstance()->m_accountLocked);
    EXPECT_TRUE(GetWnd<GameMainInterface>()->GetDefendIcon()) << "the icon stays while the role is locked";
}

TEST_F(Panels, BoxSpinsOnlyToASlotOfTheRing)
{
    auto* box = ShowWnd<GodsMagicBox>();
    const std::string prizes = "Small Health Potion[5],Small Mana Potion[5],Town Scroll[1],Unknown Thing[2]\n";
    const struct {
        std::string description;
        bool spins;
        int chosen;
    } cases[] = {
        {prizes + "3,7,5\n1\n1", true, 5},
        {prizes + "5\n1\n1", true, 5},
        {prizes + "0,12,2\n1\n1", true, 2},  // taken numbers outside the ring are ignored
        {prizes + "9\n1\n1", false, 0},
        {prizes + "0\n1\n1", false, 0},
        {prizes, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        box->UpdateMagicBox(prizes + "\n0\n0");  // a fresh ring, no spin
        box->UpdateMagicBox(c.description);
        EXPECT_EQ(box->IsSpinning(), c.spins);
        if (c.spins) {
            EXPECT_EQ(box->GetChosenSlot(), c.chosen);
        }
        EXPECT_EQ(box->GetSlot(0).m_nConfigID, 0) << "no prize in the centre before the light stops";
    }
    EXPECT_EQ(box->GetSlot(4).m_nConfigID, 0) << "an unknown prize leaves its slot as it was";
    box->CloseM();
}

TEST(MagicBoxSteps, EndOnTheChosenSlotAndSlowDown)
{
    for (const int chosen : {1, 5, 8}) {
        const std::vector<int> steps = TurnMagicBox::InitRollList(chosen, 8);
        ASSERT_EQ(steps.size(), static_cast<size_t>(chosen + 64));
        EXPECT_EQ(steps.size() % TurnMagicBox::kRingSlots, static_cast<size_t>(chosen % 8));
        EXPECT_EQ(steps.front(), 0);
        EXPECT_GT(steps.back(), steps[steps.size() / 2]) << "the light slows before it stops";
    }
}

}  // namespace
