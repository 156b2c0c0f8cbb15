// The account lock's dialogs and the lucky box, against the practice server.
#include "Classes/App/GameStatus.h"
#include "Classes/DataMgr/CAnnPlayDataMgr.h"
#include "Classes/Windows/Activity/GodsMagicBox.h"
#include "Classes/Windows/Activity/QuestionWnd.h"
#include "Classes/Windows/Activity/VipLevelSel.h"
#include "Classes/Windows/Activity/VipWnd.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Hud/AnnPlayWnd.h"
#include "Classes/Windows/Hud/AnnReplayWnd.h"
#include "Classes/Windows/Hud/GameMainInterface.h"
#include "Classes/Windows/Lock/DefendSetpsd.h"
#include "Classes/Windows/Lock/DefendUnlock.h"
#include "Foundation/Crypto/MD5.h"
#include "Foundation/Text/Gbk.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "Network/Protocol/Messages/NoticeMessages.h"
#include "Network/Protocol/Messages/ShopMessages.h"
#include "Network/Protocol/Records/CaptchaRecords.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "tests/Classes/Support/TestClient.h"
#include "tools/PracticeServer/PracticeServer.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace {

// Each test gets its own fixture object, and so a client of its own that has already entered the
// world when the test body starts.
class Panels : public testing::Test {
protected:
    void SetUp() override { m_client.EnterWorld(); }

    // Creates a dialog directly, without the ShowWnd route. The tests never delete it: it goes
    // away through CloseM or by closing itself, so a pointer kept across an answer from the server
    // may be stale and needs a WndHandle.
    template <class Dialog>
    Dialog* OpenDialog()
    {
        auto* dialog = new Dialog();
        dialog->AttachNode();
        return dialog;
    }

    // The count runs over the whole test, so callers compare it before and after an action.
    int Forms() { return m_client.Server().CountReceived<Proto::SubmitForm>(); }

    TestClient m_client;
};

TEST_F(Panels, SetDialogChecksLengthAndConfirmationBeforeSendingTheDigest)
{
    // The rows follow the order of the checks: empty, too short, too long, no confirmation,
    // different confirmation. Three and nine characters lie just outside the allowed 4 to 8, and
    // in those rows both fields agree, so only the length can be the reason for the refusal.
    const struct {
        const char* password;
        const char* confirmation;
        const char* refusal;  // empty: sent
    } cases[] = {
        {"", "", "Password"},
        {"abc", "abc", "The password needs at least 4."},
        {"abcdefghi", "abcdefghi", "The password may have at most 8."},
        {"abcd", "", "Confirm the password."},
        {"abcd", "abce", "The two passwords differ."},
        {"abcd", "abcd", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.password);
        auto* dialog = OpenDialog<DefendSetpsd>();
        // Taken while the dialog is surely alive. After a sent password the raw pointer may no
        // longer be used, and GetLive tells whether there is still something to close.
        const WndHandle<DefendSetpsd> opened(dialog);
        dialog->Child("EditPassword")->SetTextM(c.password);
        dialog->Child("EditPasswordC")->SetTextM(c.confirmation);
        const int before = Forms();
        m_client.Tap("DefendSetpsd/Ok");
        m_client.Wait(200);
        if (*c.refusal) {
            // The box is looked up by its name and closed after reading, so the next case can't
            // find the refusal of this one. Its text is GBK, hence the conversion of the expected
            // words.
            RDWndBaseCL* box = RDGetWndDeskTop()->FindChildM("DefendSetpsd_MessageBox");
            ASSERT_NE(box, nullptr);
            EXPECT_NE(box->GetChildM("MessageText")->GetTextM().find(Gbk(c.refusal)), std::string::npos);
            box->CloseM();
            EXPECT_EQ(Forms(), before);
        } else {
            const auto* form = m_client.Server().LastReceived<Proto::SubmitForm>();
            // Stops the test before the form is read if none came. Exactly one more form also
            // rules out a password sent twice.
            ASSERT_EQ(Forms(), before + 1);
            EXPECT_EQ(form->formName.View(), Gbk("设置密码"));
            EXPECT_EQ(form->params.View(form->paramCount)[0].paramType, 9);
            // The form carries the MD5 digest in hex, not the password as typed. The view is
            // limited to paramCount, the part of the array in use.
            EXPECT_EQ(form->params.View(form->paramCount)[0].paramValue.Str(), MD5::HexOf("abcd", false));
        }
        // A sent password closes its dialog by itself.
        if (DefendSetpsd* open = opened.GetLive())
            open->CloseM();
        m_client.Wait(200);
    }
}

TEST_F(Panels, UnlockAnswerAloneDoesNotUnlockAndAnAnswerWithoutItsDialogChangesNothing)
{
    // The lock is set on the client alone, so the checks below show what the answers themselves do
    // to it.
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
    // Ok is disabled by hand, without a press. If it is enabled afterwards, the failed answer must
    // have done it.
    dialog->Child("Ok")->SetEnableM(false);
    m_client.Server().SendToAll(answer);
    m_client.Wait(200);
    EXPECT_TRUE(dialog->Child("Ok")->GetEnableM()) << "a failure lets the player try again";
    answer.result = "";
    m_client.Server().SendToAll(answer);
    m_client.Wait(500);
    EXPECT_FALSE(handle.GetLive());
    // The answer has closed the dialog, but the lock flag stays set: closing and unlocking are
    // separate steps.
    EXPECT_TRUE(GameStatus::GetInstance()->m_accountLocked);
    EXPECT_TRUE(GetWnd<GameMainInterface>()->GetDefendIcon()) << "the icon stays while the role is locked";
}

TEST_F(Panels, BoxSpinsOnlyToASlotOfTheRing)
{
    auto* box = ShowWnd<GodsMagicBox>();
    // Each prize is a name with its count in brackets. The four fill the ring's slots from 1
    // upwards, which puts the unknown one in slot 4.
    const std::string prizes = "Small Health Potion[5],Small Mana Potion[5],Town Scroll[1],Unknown Thing[2]\n";
    // The line after the prizes lists slot numbers: the last is the chosen slot, those before it
    // are already taken. "3,7,5" spins to 5 with 3 and 7 taken. The ring has slots 1 to 8, so a
    // choice of 9 or 0 starts no spin, nor does a description that ends after the prizes.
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
        // Without this reset, a spin left by the case before would still be running and would hide
        // a refusal.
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

/// A picture as the server sends it: eight cells of the given byte counts, deflated and scrambled.
std::string Picture(uint16_t seed, std::vector<uint16_t> counts, size_t bytesPerCell = 512)
{
    // The picture opens with the number of cells, 8, as a 16-bit value with the low byte first.
    // Each cell's count is written the same way, ahead of its bytes. The count and the bytes
    // really added are independent, which lets a test claim more than is there. With 512 bytes a
    // cell the whole is 2 + 8 * 514 = 4114 bytes.
    std::string raw = {8, 0};
    for (const uint16_t count : counts) {
        raw += static_cast<char>(count);
        raw += static_cast<char>(count >> 8);
        raw += std::string(bytesPerCell, '\x55');
    }
    std::string packed(compressBound(static_cast<uLong>(raw.size())), '\0');
    // Goes in as the room available and comes back as the size used, to which the buffer is then
    // cut.
    uLongf length = static_cast<uLongf>(packed.size());
    compress(reinterpret_cast<Bytef*>(packed.data()), &length, reinterpret_cast<const Bytef*>(raw.data()),
             static_cast<uLong>(raw.size()));
    packed.resize(length);
    // Scrambles in place. The window has to be given the same seed along with the picture to read
    // it.
    Proto::CaptchaScramble(seed, {reinterpret_cast<uint8_t*>(packed.data()), packed.size()});
    return packed;
}

TEST_F(Panels, PictureWithABadCellCountShowsNothingAndANewPictureForgetsTheChoice)
{
    auto* window = ShowWnd<QuestionWnd>();
    const std::vector<uint16_t> good(8, 512);
    // The good picture comes first, so each bad one must also take away what is shown. In the
    // second row two good cells stand before the bad one, and even they must not appear.
    const struct {
        std::string picture;
        bool shown;
    } cases[] = {
        {Picture(77, good), true},
        {Picture(77, {512, 512, 513, 512, 512, 512, 512, 512}), false},       // above the cell's 512 bytes
        {Picture(77, {512, 512, 512, 512, 512, 512, 512, 600}, 512), false},  // past the inflated bytes
        {"not a picture", false},
    };
    for (const auto& c : cases) {
        window->SetDrawBitImageInfo(77, static_cast<int>(c.picture.size()),
                                    reinterpret_cast<const unsigned char*>(c.picture.data()), 30);
        m_client.Step(2);
        EXPECT_EQ(window->Child<RDBitImage>("BitImage")->HasPicture(), c.shown);
    }

    // Both choices are filled so that the next picture has something to forget.
    m_client.Tap("QuestionWnd/BitImage");
    m_client.Tap("QuestionWnd/BitImage");
    EXPECT_TRUE(window->Child("Send")->GetEnableM()) << "two touches on one cell fill both slots";
    const std::string picture = Picture(5, good);
    window->SetDrawBitImageInfo(5, static_cast<int>(picture.size()),
                                reinterpret_cast<const unsigned char*>(picture.data()), 30);
    EXPECT_EQ(window->GetSelect(), (std::array<int, 2>{RDBitImage::kNone, RDBitImage::kNone}));
    EXPECT_FALSE(window->Child("Send")->GetEnableM());
    CloseWnd<QuestionWnd>();
}

TEST_F(Panels, ANewPictureAfterATimeOutAsksForAnotherAgain)
{
    auto* window = ShowWnd<QuestionWnd>();
    const std::string picture = Picture(9, std::vector<uint16_t>(8, 512));
    // Shows the same picture again with a time of 1 instead of 30, short enough to run out during
    // the 2500 ms wait below. The window pointer is used on both sides of the time-out, so the
    // window must outlive it.
    const auto ask = [&] {
        window->SetDrawBitImageInfo(9, static_cast<int>(picture.size()),
                                    reinterpret_cast<const unsigned char*>(picture.data()), 1);
        m_client.Step();
    };
    ask();
    // Read while the picture is fresh, as the text that the button must get back with the second
    // picture.
    const std::string label = window->Child("Change")->GetTextM();
    m_client.Wait(2500);
    EXPECT_EQ(window->Child("Change")->GetTextM(), Text(30)) << "a time-out only closes";

    ask();
    EXPECT_EQ(window->Child("Change")->GetTextM(), label);
    const int asked = m_client.Server().CountReceived<Proto::CaptchaAck>();
    m_client.Tap("QuestionWnd/Change");
    // The button sends one message to the server again, and the window stays open, instead of
    // merely closing as it did after the time-out.
    EXPECT_EQ(m_client.Server().CountReceived<Proto::CaptchaAck>(), asked + 1);
    EXPECT_NE(GetWnd<QuestionWnd>(), nullptr);
    CloseWnd<QuestionWnd>();
}

TEST_F(Panels, VipPurchaseAnswersThatWereNotAskedForChangeNothing)
{
    ShowWnd<VipWnd>();
    ASSERT_TRUE(m_client.WaitUntil([] { return GetWnd<VipWnd>()->GetSeconds() == 0; }));
    // Counted after the window has settled, so requests sent on opening aren't taken for a
    // reaction to the answers.
    const int lists = m_client.Server().CountReceived<Proto::VipItemListReq>();
    m_client.Server().SendToAll(MakeMessage<Proto::VipLevelBuyAck>());
    m_client.Server().SendToAll(MakeMessage<Proto::VipItemBuyAck>());
    m_client.Wait(300);
    EXPECT_EQ(MessageBoxCL::Find(MessageBoxCL::kDefaultName), nullptr);
    EXPECT_EQ(m_client.Server().CountReceived<Proto::VipItemListReq>(), lists);
}

TEST_F(Panels, VipLevelDialogRefusesALevelThatIsNotHigher)
{
    VipWnd* panel = ShowWnd<VipWnd>();
    // The price comes from the server. The last case names 100 ingots in its text, so the dialog
    // can't be tried before the price is there.
    ASSERT_TRUE(m_client.WaitUntil([panel] { return panel->GetVipLevelCostVal(1) != 0; }));
    auto* dialog = new VipLevelSel();
    dialog->AttachNode();
    // The pictures are numbered from 0, so picture n stands for level n + 1. With level 3, picture
    // 2 is the same level and picture 1 is level 2, and both are refused. At level 7 nothing
    // higher is left. Only the last row gets as far as the question about the price.
    const struct {
        int level;
        int chosen;
        std::string text;
    } cases[] = {
        {3, 2, "Your VIP level is 3 already: choose a higher one."},
        {3, 1, "Your VIP level is 3 already: choose a higher one."},
        {7, 6, "You have the highest VIP level already."},
        {0, 0, "Raise your VIP level from 0 to 1 for 100 ingots? It lasts 30 days."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        panel->SetLevel(c.level);
        m_client.Tap("VipLevelSel/ImgLvl" + std::to_string(c.chosen));
        m_client.Tap("VipLevelSel/BtnOk");
        MessageBoxCL* box = MessageBoxCL::Find("BoxVipLevelSel");
        ASSERT_NE(box, nullptr);
        EXPECT_NE(box->GetChildM("MessageText")->GetTextM().find(c.text), std::string::npos);
        // The box is closed without pressing its OK, so even the allowed choice in the last row
        // buys nothing, as the count of requests at the end confirms.
        box->CloseM();
        m_client.Wait(200);
    }
    EXPECT_EQ(m_client.Server().CountReceived<Proto::VipLevelBuyReq>(), 0);
}

TEST_F(Panels, AnnouncementFadesInByStepsAndATouchWithNothingQueuedForgetsIt)
{
    CAnnPlayDataMgr& store = *CAnnPlayDataMgr::GetInstance();
    AnnPlayWnd* player = GetWnd<GameMainInterface>()->GetActAnnRollWindow();
    ASSERT_NE(player, nullptr);
    // A board notice's texts as the server sends them: GBK, whose bytes here happen to form UTF-8 too.
    auto notice = MakeMessage<Proto::BoardMsgNtf>();
    notice.text1 = "Bo\xC3\xA9";
    notice.text2 = "Ann\xC3\xA9";
    // The notice is handed to the store directly, and the timers below are fired by hand, so the
    // number of ticks doesn't depend on the clock.
    store.OnRecv_BoardMsgNtf(notice);
    std::vector<int> alphas;
    // The limit of 20 keeps a fade that never ends from hanging the test.
    for (int tick = 0; tick < 20 && store.m_phase == CAnnPlayDataMgr::kFadingIn; ++tick) {
        player->OnTimer(AnnPlayWnd::kFadeTimer);
        alphas.push_back(store.m_alpha);
    }
    // Each tick adds 16. Fifteen ticks reach 240, the sixteenth would make 256 and is held at 255,
    // and the seventeenth finds the full value and ends the phase. That is why 255 stands twice.
    const std::vector<int> expected = {16, 32, 48, 64, 80, 96, 112, 128, 144, 160, 176, 192, 208, 224, 240, 255, 255};
    EXPECT_EQ(alphas, expected);
    EXPECT_EQ(store.m_phase, CAnnPlayDataMgr::kShowing);
    EXPECT_EQ(store.m_status, CAnnPlayDataMgr::kPlaying);

    // The text waits for the banner to unroll.
    const RDWndBaseCL* text = player->FindChildM("AnnDescRichEdit");
    ASSERT_NE(text, nullptr);
    int frames = 0;
    for (; frames < 40 && !text->GetVisibleM(); ++frames)
        player->OnTimer(AnnPlayWnd::kFrameTimer);
    EXPECT_TRUE(text->GetVisibleM());
    EXPECT_GT(frames, 1) << "the text before its banner";
    EXPECT_TRUE(player->FindChildM("TitleEdit")->GetVisibleM());
    EXPECT_EQ(player->FindChildM("TitleEdit")->GetTextM(), "Bo\xC3\xA9") << "shown as the server wrote it";
    EXPECT_EQ(text->GetTextM(), "Ann\xC3\xA9");

    // Nothing else is queued, so the touch ends the announcement altogether: the player hides and
    // the replay window isn't offered.
    m_client.Tap("AnnPlayWnd/AnnDescRichEdit");
    m_client.Wait(300);
    EXPECT_EQ(store.m_status, CAnnPlayDataMgr::kNothing);
    EXPECT_FALSE(GetWnd<GameMainInterface>()->GetAnnReplayWnd()->GetVisibleM());
    EXPECT_FALSE(player->GetVisibleM());
}

TEST(MagicBoxSteps, EndOnTheChosenSlotAndSlowDown)
{
    // The first slot, one in the middle and the last, where the remainder below wraps to 0.
    for (const int chosen : {1, 5, 8}) {
        const std::vector<int> steps = TurnMagicBox::InitRollList(chosen, 8);
        // The light makes 64 steps, eight full rounds of eight slots, and then as many more as the
        // chosen slot's number. For slot 5 that is 69 steps, and 69 % 8 = 5; for slot 8 it is 72,
        // with remainder 0.
        ASSERT_EQ(steps.size(), static_cast<size_t>(chosen + 64));
        EXPECT_EQ(steps.size() % TurnMagicBox::kRingSlots, static_cast<size_t>(chosen % 8));
        EXPECT_EQ(steps.front(), 0);
        // A larger value is a longer wait, so the last step must be slower than the middle one.
        EXPECT_GT(steps.back(), steps[steps.size() / 2]) << "the light slows before it stops";
    }
}

}  // namespace
