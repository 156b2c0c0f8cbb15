/*
 * Follows an NPC's talk from its markup to the screen and back to the server. The parser is tested
 * alone first; after that the practice server sends pages and boxes through the whole client, and
 * the tests look at the windows that open and count the answers that return. The fixture enters
 * the world on construction, and its Receive waits after sending, so that a test can look at the
 * result straight away.
 */
#include "Classes/Actors/CNpc.h"
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/App/GameStatus.h"
#include "Classes/Handlers/NetDataGS.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Item/WareHouse.h"
#include "Classes/Windows/Quest/NpcTalk.h"
#include "Classes/Windows/Quest/TaskOperationDlg.h"
#include "Classes/Windows/Trade/GameMallBulkBuy.h"
#include "Classes/Windows/Trade/StallPrice.h"
#include "Classes/World/GameSence.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "Network/Protocol/Messages/NpcMessages.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "tests/Classes/Support/ScreenQueries.h"
#include "tests/Classes/Support/TestClient.h"
#include "tools/PracticeServer/PracticeServer.h"

#include <functional>
#include <gtest/gtest.h>
#include <zlib.h>

namespace {

/// Text runs stand as they are, options as [function|label|image].
std::string Parsed(std::string_view markup)
{
    CNPCScript script;
    script.ParseScript(markup);
    std::string shown;
    // GetItem returns null past the last item, which ends the loop.
    for (int index = 0; const CNPCScriptItem* item = script.GetItem(index); ++index) {
        shown += item->kind == CNPCScriptItem::kText
                     ? item->text
                     : "[" + item->function + "|" + item->text + "|" + std::to_string(item->button.image) + "]";
    }
    return shown;
}

TEST(TalkMarkup, SplitsIntoRunsAndOptions)
{
    // An option reads <@function *label>. An image number is taken only from a group of exactly
    // five values before the label: 1903700015#0#0#0#0 gives the image, while four or six values
    // give 0 and are dropped. A '>' without its '<' makes an empty option and swallows the text
    // before it, and an unclosed '<' vanishes while the rest stays as text. Half a character at
    // the end is kept.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Hello<@main *Next>", "Hello[main|Next|0]"},
        {"<@OpenShop#1 *Buy> more", "[OpenShop#1|Buy|0] more"},
        {"<@f *1903700015#0#0#0#0*OK>", "[f|OK|1903700015]"},
        {"<@f *7#0#0#0*OK><@f *7#0#0#0#0#0*OK>", "[f|OK|0][f|OK|0]"},
        {"#LINK<STR:a>#", "#LINK<STR:a>#"},
        {"<@f*x><a @f><@f >", "[|x|0][f||0][f||0]"},
        {"stray>rest<@never closed", "[||0]rest@never closed"},
        {"<\x81@@f *x>", "[f|x|0]"},  // the first '@' is half of a character
        {"cut\xB0", "cut\xB0"},
    };
    for (const auto& [markup, expected] : cases)
        EXPECT_EQ(Parsed(markup), expected) << markup;
}

class Talk : public testing::Test {
protected:
    Talk() { client.EnterWorld(); }

    void Receive(const Proto::Message& message)
    {
        client.Server().SendToAll(message);
        // Gives the message time to arrive and its window time to open.
        client.Wait(300);
    }
    void TapText(std::string_view text)
    {
        // The talk ignores a tap that follows the last one too closely, so the pause makes sure
        // that this one counts.
        client.Wait(600);
        const auto found = FindText(text);
        // A failure here leaves this helper alone; the calling test goes on.
        ASSERT_TRUE(found) << text;
        client.Tap(found->center);
    }
    void ReceiveBox(std::string_view text)
    {
        auto box = MakeMessage<Proto::MsgDlgReq>();
        // The answer has to bring this number back.
        box.dialogId = 77;
        box.text.Assign(box.textLength, text);
        Receive(box);
    }
    static void OpenDeposit()
    {
        auto* dialog = new WareHouseMoney(WareHouseMoney::kName, RDGetWndDeskTop());
        dialog->AttachNode();
        // Chooses putting gold in.
        dialog->SetIsSave(true);
    }
    /// As a stall asks the price of an item put onto it.
    static void OpenPrice() { (new StallPrice(StallPrice::kName))->AttachNode(); }
    void OpenBulkBuy() { client.Eval("CL:ShowBulkBuyWnd('health_potion_s', 1, 10, 'First')"); }
    /// The elder's page, with a quest in each of those states.
    void ReceiveQuests(std::initializer_list<uint8_t> states, uint16_t width = 0, uint16_t height = 0,
                       uint16_t firstId = 1)
    {
        // The elder is selected first, so that the page arrives from the NPC the player is dealing
        // with.
        GameSence::GetInstance()->GetPlayerSelf()->SelectNPCByTemplateID(1);
        client.Wait(300);
        auto page = MakeMessage<Proto::NpcTalkAck>();
        page->talkParam1 = width;
        page->talkParam2 = height;
        // Pages name the NPC by its ID in the world, which has to be looked up from the template.
        page->npcId = GameSence::GetInstance()->GetNPCByTemplateID(1)->GetID();
        page->talk.Assign(page->talkLength, "Well met.\\n<@main *Go on>");
        page->questCount = 1;
        // IDs count up from firstId: states {0, 2, 1} become quest 1 in state 0, quest 2 in state
        // 2 and quest 3 in state 1.
        for (uint16_t id = firstId; const uint8_t state : states) {
            Proto::QUEST_STATE_ITEM item{.text1 = {}, .param1 = id++, .param2 = state};
            item.text1 = "An errand";
            page->quests[0].quests.Append(page->quests[0].questCount, item);
        }
        Receive(page);
    }

    TestClient client;
};

TEST_F(Talk, InflatesItsTextOrIsDropped)
{
    const std::string talk = "Packed<@OpenShop#1 *Stay> <@bye *Depart><@bye *1801001000#0#0#0#0*Press>";
    std::string packed(256, '\0');
    // Goes into compress as the room available and comes out as the packed size.
    uLongf length = packed.size();
    compress(reinterpret_cast<Bytef*>(packed.data()), &length, reinterpret_cast<const Bytef*>(talk.data()),
             talk.size());

    auto page = MakeMessage<Proto::NpcTalkAckEx3>();
    page.compressed = 1;
    page.checkBytes.fill(7);
    // Half of the packed bytes cannot be inflated to the end, so no talk may open.
    page.talk.Assign(page.talkLength, packed.substr(0, length / 2));
    // Filled with ones so that a reset shows: the dropped page must clear the block to zeros, and
    // the whole page below then stores its own sevens.
    GameStatus::GetInstance()->m_formCheck.fill(1);
    Receive(page);
    EXPECT_FALSE(GetWnd<NpcTalk>());
    EXPECT_EQ(GameStatus::GetInstance()->m_formCheck, GameStatus::CheckBlock{});

    page.talk.Assign(page.talkLength, packed.substr(0, length));
    Receive(page);
    EXPECT_EQ(GameStatus::GetInstance()->m_formCheck, page.checkBytes);
    TapText("Stay");
    // Comes right after the tap on Stay and is ignored, so the server has one request and the talk
    // is still open.
    client.Tap(FindText("Depart")->center);  // too soon
    client.Wait(400);
    EXPECT_EQ(client.Server().CountReceived<Proto::NpcTalkReqEx>(), 1);
    ASSERT_TRUE(GetWnd<NpcTalk>());

    // The pause in TapText lets this tap through. It brings the second request, and this time the
    // talk closes.
    TapText("Press");
    client.Wait(400);
    EXPECT_EQ(client.Server().CountReceived<Proto::NpcTalkReqEx>(), 2);
    EXPECT_FALSE(GetWnd<NpcTalk>());
}

TEST_F(Talk, ALengthBeyondItsFieldReadsTheFieldAndNoMore)
{
    const auto shows = [this](auto& page, size_t field) {
        // The 'Z' fills the field's last byte, so the comparison fails if the text is cut short by
        // even one byte. The length then claims 100 more than the field holds, 7600 for 7500, and
        // reading on would make the text longer than it should be.
        const std::string talk = std::string(field - 1, 'a') + 'Z';
        page.talk.Assign(page.talkLength, talk);
        page.talkLength = static_cast<uint16_t>(field + 100);
        Receive(page);
        const CNPCScriptItem* shown = GetWnd<NpcTalk>()->GetNPCScript().GetItem(0);
        return shown && shown->text == talk;
    };
    auto page = MakeMessage<Proto::NpcTalkAck>();
    EXPECT_TRUE(shows(*page, 7500));
    auto pageEx = MakeMessage<Proto::NpcTalkAckEx>();
    EXPECT_TRUE(shows(pageEx, 8000));
}

TEST_F(Talk, ABrokenFormShowsNothing)
{
    // The script opens the talk directly. The window appears all the same, but the unfinished form
    // leaves it without a single item.
    client.Eval("CL:SetTalkInfo('<form <<', 0, 0)");
    client.Wait(100);
    ASSERT_TRUE(GetWnd<NpcTalk>());
    EXPECT_EQ(GetWnd<NpcTalk>()->GetNPCScript().GetItemCount(), 0);
}

TEST_F(Talk, TheClassicLookOpensTheFirstQuestThatCanBeActedOn)
{
    // Quest 1 in state 0 is passed over and quest 2 in state 2 opens as an offer, before quest 3
    // is considered. The quest dialog takes the place of the talk.
    ReceiveQuests({0, 2, 1});
    ASSERT_TRUE(GetWnd<TaskOperationDlg>());
    EXPECT_EQ(GetWnd<TaskOperationDlg>()->GetQuestID(), 2u);
    EXPECT_EQ(GetWnd<TaskOperationDlg>()->GetOperation(), kQuestOffer);
    EXPECT_FALSE(GetWnd<NpcTalk>());
}

TEST_F(Talk, AnUnknownQuestLeavesTheTalkToShow)
{
    ReceiveQuests({2, 1}, 0, 0, 998);
    const TaskOperationDlg* dialog = GetWnd<TaskOperationDlg>();  // the elder's own offer, on his selection
    // The page carries quests 998 and 999. A dialog may be open, as long as it shows neither of
    // them.
    EXPECT_FALSE(dialog && dialog->GetQuestID() >= 998);
    ASSERT_TRUE(GetWnd<NpcTalk>());
    EXPECT_TRUE(FindText("Well met."));
}

TEST_F(Talk, TheFramedLookLaysItselfOutAndListsTheQuests)
{
    GameStatus::GetInstance()->m_classicNpcTalk = false;
    ReceiveQuests({1}, 300, 200);
    ASSERT_TRUE(GetWnd<NpcTalk>());
    // The 300 by 200 asked for comes out as 832 by 511.
    EXPECT_EQ(GetWnd<NpcTalk>()->GetSizeM(), (RDSize{499 + 333, 333 + 178}));

    // No size is given here. With these three states the window stands 80 higher than with the
    // three sent next.
    ReceiveQuests({3, 2, 1});
    EXPECT_EQ(GetWnd<NpcTalk>()->GetPosM(), (RDPoint{125, 159 - 80}));
    ReceiveQuests({9, 3, 2});
    EXPECT_EQ(GetWnd<NpcTalk>()->GetPosM(), (RDPoint{125, 159}));
    EXPECT_TRUE(FindText("Well met."));

    // Quest 1 in state 9 gets no button, so the first button is quest 2, whose state 3 opens it as
    // awaited.
    client.Tap("ListTask/Btn0");
    ASSERT_TRUE(GetWnd<TaskOperationDlg>());
    EXPECT_EQ(GetWnd<TaskOperationDlg>()->GetQuestID(), 2u);
    EXPECT_EQ(GetWnd<TaskOperationDlg>()->GetOperation(), kQuestAwait);
    EXPECT_FALSE(GetWnd<NpcTalk>());
}

TEST_F(Talk, TheServersBoxAnswersWithTheButtonsPosition)
{
    ReceiveBox("Q#BUTTON5#Yes#BUTTONEND##BUTTON9#No#BUTTONEND#");
    // Arrives while the first box is still open and is dropped; the text stays "Q".
    ReceiveBox("Dropped#BUTTON1#Other#BUTTONEND#");
    EXPECT_EQ(FindWindow("SeverReqMessageBox/MessageText")->GetTextM(), "Q");
    EXPECT_EQ(FindWindow("SeverReqMessageBox/Button1")->GetTextM(), "No");
    client.Tap("SeverReqMessageBox/Button1");
    client.Wait(300);
    const auto* answer = client.Server().LastReceived<Proto::MsgDlgAck>();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->dialogId, 77u);
    // The answer is the button's position from 0, not the number in its tag: "No" is tagged 9 and
    // answers 1.
    EXPECT_EQ(answer->buttonIndex, 1);

    // Three buttons, the last without its closing '#': the box offers Close and shows no Button0.
    ReceiveBox("#BUTTON1#a#BUTTONEND##BUTTON2#b#BUTTONEND##BUTTON3#c#BUTTONEND");
    EXPECT_TRUE(IsShown(FindWindow("SeverReqMessageBox/Close")));
    EXPECT_FALSE(IsShown(FindWindow("SeverReqMessageBox/Button0")));
    int id = 0;
    // A tag without a number is no button, which the function reports as 0.
    EXPECT_EQ(NetDataGS::IsButton("#BUTTONX#", id), 0u);
}

TEST_F(Talk, TheServersNoticeTakesEnterAndEscapeOverADialogThatAsksForAnAmount)
{
    const struct {
        const char* what;
        const char* field;
        std::function<void()> open;
        Engine::Key key;
    } cases[] = {
        {"the warehouse's Put gold in; Enter", "WareHouseMoney/Edit2", [] { OpenDeposit(); }, Engine::Key::Enter},
        {"the warehouse's Put gold in; Escape", "WareHouseMoney/Edit2", [] { OpenDeposit(); }, Engine::Key::Escape},
        {"the mall's Buy several; Enter", "GameMallBulkBuy/BulkCount", [this] { OpenBulkBuy(); }, Engine::Key::Enter},
        {"the mall's Buy several; Escape", "GameMallBulkBuy/BulkCount", [this] { OpenBulkBuy(); }, Engine::Key::Escape},
        {"the stall's Price; Enter", "StallPrice/Price", [] { OpenPrice(); }, Engine::Key::Enter},
        {"the stall's Price; Escape", "StallPrice/Price", [] { OpenPrice(); }, Engine::Key::Escape},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        client.Wait(300);
        client.Type("5");  // the field has the keys as the dialog opens
        // Counted before the box comes, because answers from earlier cases are still in the total.
        const int answers = client.Server().CountReceived<Proto::MsgDlgAck>();
        ReceiveBox("Bob changed the offer, so both sides are unlocked.#BUTTON1#OK#BUTTONEND#");
        ASSERT_TRUE(IsShown(FindWindow("SeverReqMessageBox")));
        client.Press(c.key);
        client.Wait(300);
        EXPECT_FALSE(IsShown(FindWindow("SeverReqMessageBox"))) << "the notice answers the key";
        // Enter sends one answer, while Escape closes the box without sending any.
        EXPECT_EQ(client.Server().CountReceived<Proto::MsgDlgAck>(), answers + (c.key == Engine::Key::Enter ? 1 : 0));
        ASSERT_TRUE(IsShown(FindWindow(c.field))) << "the dialog beneath answered the key";
        client.Type("7");
        // The 5 typed before the notice is still there and the 7 lands behind it, so neither the
        // text nor the focus was lost.
        EXPECT_EQ(FindWindow(c.field)->GetTextM(), "57") << "the field takes the keys again";
        // A case opens just one of these dialogs; the others are not found and are skipped. The
        // steps afterwards let the closing finish before the next case.
        for (const char* left : {"SeverReqMessageBox", "WareHouseMoney", "GameMallBulkBuy", "StallPrice"}) {
            if (RDWnd2DBaseCL* window = FindWindow(left))
                window->CloseM();
        }
        client.Step(3);
    }
}

TEST_F(Talk, AScriptsFormIsSplitAtItsSeparators)
{
    // Empty text has no parameters, a separator at the end adds none, and an empty one in the
    // middle counts, so "a##b" gives three. The count stops at 100, though 150 separators would
    // make more.
    const std::pair<std::string, int> cases[] = {
        {"", 0}, {"a#b", 2}, {"a#b#", 2}, {"a##b", 3}, {std::string(150, '#'), 100}};
    for (const auto& [parameters, count] : cases) {
        // The script gets false back even though the form is sent.
        EXPECT_EQ(client.Eval("CL:DoSubmitForm('Form', 'run', '" + parameters + "')"), CLuaValue(false));
        client.Wait(100);
        const auto* form = client.Server().LastReceived<Proto::SubmitForm>();
        ASSERT_TRUE(form);
        EXPECT_EQ(form->functionName.Str(), "run");
        EXPECT_EQ(form->paramCount, count) << parameters;
    }
}

}  // namespace
