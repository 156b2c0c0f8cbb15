// The check data that talk pages and form answers bring, and the check values that forms must carry back.
#include "Foundation/Crypto/KeySettings.h"
#include "Network/Protocol/CheckedForm.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "Network/Protocol/Messages/NpcMessages.h"
#include "tests/Tools/PracticeServer/WorldFixture.h"
#include "tools/PracticeServer/FormRules.h"

#include <gtest/gtest.h>

namespace {

using Practice::FormRules;

constexpr uint16_t kElder = 1;
constexpr char kSigned[] = "The ink dries on your line: Ann was here";

class PracticeForms : public WorldFixture {
protected:
    PracticeForms()
    {
        Run("place Ann village 14 9");
        Settle();
    }

    uint64_t Elder()
    {
        for (const auto& [guid, seen] : m_ann.inView) {
            if (guid >> Practice::kKindShift == uint64_t(Practice::Kind::Npc) && seen.templateId == kElder)
                return guid;
        }
        return 0;
    }

    void Choose(const char* line)
    {
        auto request = MakeMessage<Proto::NpcTalkReq>();
        request.npcId = Elder();
        request.link = line;
        Send(m_ann, request);
    }

    Proto::HeapMessage<Proto::SubmitForm> GuestBookEntry() { return FormOf("GuestBook", {"Ann was here"}); }

    /// The pages of lines signed since the last call.
    int SignedPages()
    {
        const int seen = std::exchange(m_signed, m_ann.bot.CountReceived("NpcTalkAckEx3"));
        if (m_signed > seen) {
            const auto* page = m_ann.bot.LastReceived<Proto::NpcTalkAckEx3>();
            EXPECT_EQ(page->talk.Chars(page->talkLength), kSigned);
        }
        return m_signed - seen;
    }

    Visitor& m_ann = Enter("Ann");
    int m_signed = 0;
};

TEST_F(PracticeForms, APageWithCheckDataWantsTheValueOfItAndTheFormAndAWrongOneIsRefused)
{
    ASSERT_NE(Elder(), 0u);
    SignedPages();
    auto greeting = MakeMessage<Proto::NpcSelect>();
    greeting.npcId = Elder();
    Send(m_ann, greeting);
    ASSERT_EQ(m_server.CountReceived<Proto::NpcSelect>(), 1);
    ASSERT_EQ(m_ann.bot.CountReceived("NpcTalkAck"), 1) << "the first page, which may give way to a quest";
    Choose("book");
    const auto* page = m_ann.bot.LastReceived<Proto::NpcTalkAck3>();
    ASSERT_TRUE(page);
    const FormRules::CheckData check = page->checkBytes;
    EXPECT_NE(Proto::CheckValueWidth(check), 0u);

    // A value of other check data, or of other contents, or none at all.
    auto forged = MakeMessage<Proto::SubmitForm2>();
    static_cast<Proto::SubmitForm&>(*forged) = *GuestBookEntry();
    static_cast<Proto::Message&>(*forged) = Proto::IdOf<Proto::SubmitForm2>::kHeader;
    FormRules::CheckData other = check;
    other[1] ^= 1;
    const auto changed = GuestBookEntry();
    changed->params[0].paramValue = "Bob was here";
    const std::string_view key = KeySettings::GetInstance()->m_formCheckKey;
    const FormRules::CheckData wrongValues[] = {
        Proto::FormCheckValue(*forged, other, key),
        Proto::FormCheckValue(*changed, check, key),
        {},
    };
    for (const FormRules::CheckData& value : wrongValues) {
        forged->checkBytes = value;
        Send(m_ann, forged);
        const auto* refusal = m_ann.bot.LastReceived<Proto::SubmitFormAck2>();
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->formName.View(), "GuestBook");
        EXPECT_EQ(refusal->result.View(), FormRules::kRefusal);
        EXPECT_EQ(SignedPages(), 0);
    }

    // The bot signs as the client does, with the check data of the latest refusal.
    Send(m_ann, GuestBookEntry());
    EXPECT_EQ(SignedPages(), 1);
    // That page brought check data of its own, and the form's first value is stale now.
    forged->checkBytes = Proto::FormCheckValue(*forged, check, key);
    Send(m_ann, forged);
    EXPECT_EQ(SignedPages(), 0);
    Send(m_ann, GuestBookEntry());
    EXPECT_EQ(SignedPages(), 1);
}

TEST_F(PracticeForms, WithoutCheckDataAPlainFormIsTakenAndACharactersFirstPageVoidsIt)
{
    Send(m_ann, GuestBookEntry());
    EXPECT_EQ(SignedPages(), 1);
    // The character's first page voids the data that the signed page brought.
    auto greeting = MakeMessage<Proto::NpcSelect>();
    greeting.npcId = Elder();
    Send(m_ann, greeting);
    Send(m_ann, GuestBookEntry());
    EXPECT_EQ(SignedPages(), 1);
    EXPECT_NE(Proto::CheckValueWidth(m_ann.bot.LastReceived<Proto::NpcTalkAckEx3>()->checkBytes), 0u);
}

}  // namespace
