/*
 * Sends mail requests as Ann and commands to the server, and checks the answers as well as that a
 * refusal leaves mails, package and accounts as they were. The mail command puts a mail into the
 * box and answers with its guid, by which the wire requests then name it. Run takes a command as
 * one line, while m_server.RunCommand takes the words already split, so that one word can hold a
 * space or a carriage return. A refused command throws std::runtime_error, and the later tests
 * compare its text.
 */
#include "Foundation/Text/Gbk.h"
#include "Network/Protocol/Messages/MailMessages.h"
#include "Platform/Engine/Clock.h"
#include "tests/Tools/PracticeServer/WorldFixture.h"
#include "tools/PracticeServer/World/World.h"

#include <functional>
#include <gmock/gmock.h>

namespace {

using Proto::MAIL_HEADER_INFO;
using Proto::MailAttachment;
using Proto::MailResult;
using PracticeMail = WorldFixture;

TEST_F(PracticeMail, AnswersWhatTheMailboxHoldsWithoutMakingOne)
{
    Visitor& ann = Enter("Ann");
    const auto take = [&](uint64_t mail, uint8_t attachment) {
        auto request = MakeMessage<Proto::MailAttachmentGetReq>();
        request.mailGuid = mail;
        request.attachment = attachment;
        Send(ann, request);
        const auto* answer = ann.bot.LastReceived<Proto::MailAttachmentGetAck>();
        // UINT32_MAX marks that no answer came; it differs from the results that the test expects.
        return answer ? answer->result : UINT32_MAX;
    };
    EXPECT_EQ(take(1, MailAttachment::kGold), MailResult::kNoSuchMail) << "no mailbox yet";
    auto remove = MakeMessage<Proto::MailDeleteReq>();
    remove.mailGuid = 1;
    Send(ann, remove);
    EXPECT_EQ(ann.bot.LastReceived<Proto::MailDeleteAck>()->result, MailResult::kNoSuchMail);
    EXPECT_EQ(Run("mails Ann"), "0");

    // Read before the mail is sent and compared exactly below, so the clock must not reach another
    // second in between.
    const int64_t sentAt = Engine::Clock::Milliseconds() / 1000;
    // The mail carries 250 gold and three pieces of item 402, which sit in the first item place,
    // number 0.
    const uint64_t id = RunForGuid("mail Ann Wages 250 402 3");
    auto list = MakeMessage<Proto::MaillistReq>();
    list.param1 = MAIL_HEADER_INFO::kSystemMail;
    list.param2 = 0;
    Send(ann, list);
    const auto* headers = ann.bot.LastReceived<Proto::MaillistAck>();
    ASSERT_NE(headers, nullptr);
    // Must hold before the first header is read, since View(1) takes one entry as given.
    ASSERT_EQ(headers->mailCount, 1);
    const MAIL_HEADER_INFO& header = headers->mails.View(1)[0];
    EXPECT_EQ(header.sendTime, static_cast<uint32_t>(sentAt)) << "the stepped clock's time";
    EXPECT_EQ(header.param2, MAIL_HEADER_INFO::kUnread | MAIL_HEADER_INFO::kGold | MAIL_HEADER_INFO::ItemFlag(0));

    // Asks for what this mail lacks: it has gold but no yuanbao, and an item in place 0 but none
    // in place 1.
    EXPECT_EQ(take(id, MailAttachment::kYuanbao), MailResult::kNoSuchAttachment);
    EXPECT_EQ(take(id, MailAttachment::Item(1)), MailResult::kNoSuchAttachment);
    EXPECT_EQ(take(id, MailAttachment::kGold), MailResult::kDone);
    EXPECT_EQ(take(id, MailAttachment::kGold), MailResult::kNoSuchAttachment) << "taken already";
    EXPECT_EQ(take(id, MailAttachment::Item(0)), MailResult::kDone);
    EXPECT_EQ(ann.CountItems(402), 3);
}

TEST_F(PracticeMail, EachRefusedRequestAnswersWhyAndLeavesTheMailAsItWas)
{
    Visitor& ann = Enter("Ann");
    const uint64_t id = RunForGuid("mail Ann Wages 250 402 3");
    // Reads the mail's flags as the client sees them. They tell whether it is unread and what it
    // still holds, so equal flags before and after a request mean that nothing was taken. Any
    // count but one mail gives UINT32_MAX.
    const auto flags = [&] {
        auto list = MakeMessage<Proto::MaillistReq>();
        list.param1 = MAIL_HEADER_INFO::kSystemMail;
        list.param2 = 0;
        Send(ann, list);
        const auto* headers = ann.bot.LastReceived<Proto::MaillistAck>();
        return headers && headers->mailCount == 1 ? headers->mails.View(1)[0].param2 : UINT32_MAX;
    };
    const auto take = [&](uint8_t attachment) {
        auto request = MakeMessage<Proto::MailAttachmentGetReq>();
        request.mailGuid = id;
        request.attachment = attachment;
        Send(ann, request);
        return ann.bot.LastReceived<Proto::MailAttachmentGetAck>()->result;
    };
    const auto send = [&](const char* receiver) {
        auto request = MakeMessage<Proto::MailSendReq>();
        request.receiverName = receiver;
        request.text = "Hello";
        Send(ann, request);
        return ann.bot.LastReceived<Proto::MailSendAck>()->result;
    };
    // The rows run in order in one world, so what one prepares stays for those after it: the
    // package filled for the second row is still full in the third.
    const struct {
        const char* what;
        std::function<void()> prepare;
        std::function<uint32_t()> request;
        uint32_t result;
    } refused[] = {
        {"a value that mail never holds", [] {}, [&] { return take(MailAttachment::kYuanbao); },
         MailResult::kNoSuchAttachment},
        {"an item for a full package", [&] { Run("give Ann iron_sword 75"); },
         [&] { return take(MailAttachment::Item(0)); }, MailResult::kPackageFull},
        {"a letter to nobody", [] {}, [&] { return send("Nobody"); }, MailResult::kNoSuchPlayer},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        c.prepare();
        Settle();
        // Taken after the preparation has settled, so that only the request itself can make a
        // difference.
        const uint32_t before = flags();
        const int ore = ann.CountItems(402);
        EXPECT_EQ(c.request(), c.result);
        EXPECT_EQ(flags(), before);
        EXPECT_EQ(ann.CountItems(402), ore);
        EXPECT_EQ(Run("mails Ann"), "1");
    }
}

TEST_F(PracticeMail, CommandsRefuseWordsThatAreNoNumbers)
{
    Enter("Ann");
    // Each line has one bad word among good ones. 70000 is a number, but lies past 65535, the
    // highest 16-bit item id.
    for (const char* line : {"mail Ann Hi lots", "mail Ann Hi 5 ore 3", "mail Ann Hi 5 402 x", "mail Ann Hi 5 70000 1",
                             "wear Ann five 10", "wear Ann 1 lots", "add_role bot_ann Bo 1 x"}) {
        SCOPED_TRACE(line);
        EXPECT_THROW(Run(line), std::runtime_error);
    }
    EXPECT_EQ(Run("mails Ann"), "0");
}

TEST_F(PracticeMail, TheMailboxOfARoleThatDoesNotExistIsRefusedAsAMailToItIs)
{
    // Ann exists, so that the near misses below could be mistaken for her: one has a byte too
    // many, the other differs only in case.
    Enter("Ann");
    // A line that ends in a carriage return names a role with it.
    for (const char* who : {"Nobody", "Ann\r", "ann"}) {
        SCOPED_TRACE(who);
        // The words are passed already split, so the carriage return reaches the command as part
        // of the name.
        EXPECT_THROW(m_server.RunCommand("mail", std::vector<std::string>{who, "Hi"}), std::runtime_error);
        EXPECT_THROW(m_server.RunCommand("mails", std::vector<std::string>{who}), std::runtime_error);
    }
    EXPECT_EQ(Run("mails Ann"), "0");
}

TEST_F(PracticeMail, CommandsKeepEveryByteOfTheirTextOrRefuseIt)
{
    Enter("Ann");
    // The length is given because a string built from the literal alone would end at the zero byte
    // and hold just "a".
    const std::string zero("a\0b", 3);
    for (const std::string& line : {"mail Ann " + zero, "add_role bot_ann " + zero + " 1 1",
                                    "add_role bot_ann " + std::string(1 << 20, 'n') + " 1 1",
                                    "add_role bot_ann " + std::string(32, 'n') + " 1 1"}) {
        // One line is over a million characters long, so the trace shows only its start.
        SCOPED_TRACE(line.substr(0, 40));
        EXPECT_THROW(Run(line), std::runtime_error);
    }
    EXPECT_EQ(Run("mails Ann"), "0");
    // The role that Ann entered with is the one that remains.
    EXPECT_EQ(m_server.GetAccounts().Find("bot_ann")->roles.size(), 1u) << "no other role was made";
}

TEST_F(PracticeMail, AddRoleTakesTheNamesThatTheNewRoleFormTakesAndSaysWhyItRefusesAnother)
{
    Enter("Ann");
    // Kept in a variable of its own because the table below holds pointers into it.
    const std::string tooLong = "A name has at most 14 bytes in GBK, as the new-role form takes";
    const struct {
        std::string name;
        const char* refusal;  // null where the role is made with that name
    } cases[] = {
        // the account has room for two roles more
        {std::string(15, 'n'), tooLong.c_str()},
        {"云中君云中君云a", tooLong.c_str()},
        {std::string(31, 'n'), tooLong.c_str()},  // what the wire's record would hold
        {"Bo Ann", "A name holds only letters, digits and Chinese."},
        {"Ann!", "A name holds only letters, digits and Chinese."},
        {std::string(14, 'n'), nullptr},
        {"云中君云中君云", nullptr},  // seven Chinese characters are fourteen bytes of GBK, though 21 of UTF-8
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Counted anew for each name, since an accepted one adds a role that the next must not
        // take for its own.
        const size_t roles = m_server.GetAccounts().Find("bot_ann")->roles.size();
        const auto add = [&] {
            return m_server.RunCommand("add_role", std::vector<std::string>{"bot_ann", c.name, "1", "1"});
        };
        if (!c.refusal) {
            // The command answers with the new role's guid. The stored name is in GBK, so the
            // UTF-8 name of the table is converted before the two are compared.
            const uint64_t guid = std::stoull(add());
            EXPECT_EQ(m_server.GetAccounts().FindRole(guid)->GetBrief().roleName.View(), Gbk(c.name));
            continue;
        }
        try {
            add();
            // ADD_FAILURE records the failure without throwing, so the handler below does not take
            // it for a refusal.
            ADD_FAILURE() << "taken";
        } catch (const std::runtime_error& refusal) {
            EXPECT_THAT(refusal.what(), testing::HasSubstr(c.refusal));
        }
        EXPECT_EQ(m_server.GetAccounts().Find("bot_ann")->roles.size(), roles) << "no role was made";
    }
}

TEST_F(PracticeMail, ACommandWordIsRefusedSayingWhyWhereNoFormOrNameOfTheContentCouldHoldIt)
{
    Enter("Ann");
    // Place, experience and number of accounts are noted first. A command that took a cut or
    // damaged word would change one of them, as "village\0junk" read up to its zero byte is a real
    // place name.
    const std::string where = Run("where Ann");
    const Practice::Player& ann = Practice::World::PlayerOf(*m_server.GetAccounts().FindRole(std::string_view("Ann")));
    const int64_t experience = ann.GetWealth(RoleExtAttr::Exp);
    const size_t accounts = m_server.GetAccounts().All().size();
    using namespace std::string_literals;
    // The s suffix keeps the bytes after a zero. The bytes F0 9F 98 80 are valid UTF-8 for a
    // character that GBK lacks, while C4 E3 is a GBK character and no valid UTF-8, so the two
    // mails are refused for different reasons. The short account name has three characters, one
    // under the least of four.
    const struct {
        std::vector<std::string> words;
        const char* why;
    } cases[] = {
        {{"place", "Ann", "village\0junk"s, "30", "31"}, "word 3 holds a zero byte"},
        {{"exp", "\0Ann"s, "200"}, "word 2 holds a zero byte"},
        {{"mail", "Ann", "Hi \xF0\x9F\x98\x80", "0"}, "word 3 is not UTF-8 text of characters that GBK has"},
        {{"mail", "Ann", "Hi \xC4\xE3", "0"}, "word 3 is not UTF-8 text"},
        {{"add_account", "NewBie\0x"s, "pw12345"}, "word 2 holds a zero byte"},
        {{"add_account", std::string(300, 'n'), "pw12345"}, "An account's name has 4 to 26"},
        {{"add_account", "new bie", "pw12345"}, "An account's name has"},
        {{"add_account", "bie", "pw12345"}, "An account's name has"},
        {{"add_account", "newbie", "pw 12345"}, "A password has 6 to 16"},
        {{"add_account", "newbie", std::string(300, 'p')}, "A password has"},
        {{"ex\0p"s, "Ann", "200"}, "word 1 holds a zero byte"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        try {
            // The command goes in apart from its words, yet the messages count it as word 1, so
            // the first argument is word 2.
            m_server.RunCommand(c.words[0], std::span(c.words).subspan(1));
            ADD_FAILURE() << "taken";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(c.why));
        }
    }
    EXPECT_EQ(Run("where Ann"), where);
    EXPECT_EQ(ann.GetWealth(RoleExtAttr::Exp), experience);
    EXPECT_EQ(Run("mails Ann"), "0");
    EXPECT_EQ(m_server.GetAccounts().All().size(), accounts);
    // The name that the refused one would have hidden is one account, whatever its case.
    EXPECT_EQ(Run("add_account NewBie pw12345"), std::to_string(accounts + 1));
    EXPECT_THROW(Run("add_account newbie pw12345"), std::runtime_error);
    EXPECT_EQ(Run("mail Ann \xE4\xBD\xA0\xE5\xA5\xBD 0"), "1") << "Chinese, which GBK has";
}

}  // namespace
