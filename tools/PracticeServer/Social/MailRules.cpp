/*
 * Gives each role a mailbox, a map from mail id to mail, and lets the player list, open, empty and
 * delete what is in it. New mail comes in through Send, from a player or from the mail command,
 * and is numbered, dated and flagged there. The flags then carry its state: unread or not, and
 * which attachments are still to be taken, while the gold and items themselves stay recorded in
 * the mail. Requests look only in the asking player's own box. When a box has changed all are
 * written out again, but the last id is put at every keep.
 */
#include "tools/PracticeServer/Social/MailRules.h"

#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/ItemConfig.h"
#include "Network/Protocol/Messages/MailMessages.h"
#include "Platform/Engine/Clock.h"
#include "tools/PracticeServer/Accounts.h"
#include "tools/PracticeServer/Items/ItemRules.h"
#include "tools/PracticeServer/World/AttributeRules.h"
#include "tools/PracticeServer/World/Tables.h"

#include <stdexcept>

namespace Practice {

namespace {

using Proto::MAIL_HEADER_INFO;
using Proto::MailAttachment;
using Proto::MailResult;

constexpr size_t kMaxItems = MailAttachment::kItems;
// Thirty days in seconds, 2,592,000, from which OnList works out the time left.
constexpr uint32_t kLifeTime = 30 * 24 * 3600;
constexpr int kMillisecondsASecond = 1000;
constexpr const char* kLastMailId = "last_mail_id";

/// Seconds since the epoch, of the clock that the tests step.
uint32_t Now()
{
    return static_cast<uint32_t>(Engine::Clock::Milliseconds() / kMillisecondsASecond);
}

// The sender's name decides the kind: the mail command sets none, and OnSend fills in the
// player's.
uint8_t KindOf(const MailRules::Mail& mail)
{
    return mail.sender.empty() ? MAIL_HEADER_INFO::kSystemMail : MAIL_HEADER_INFO::kPlayerMail;
}

}  // namespace

MailRules::MailRules(PracticeServer& server)
    : WorldRules(server),
      m_keptMail(server.GetStore().Keep("mail", {"id"}, {"role", "sent_at", "sender", "text", "gold", "flags"},
                                        Store::Rows::Shared())),
      m_keptItems(
          server.GetStore().Keep("mail_items", {"mail", "place"}, {"template", "count"}, Store::Rows::Shared())),
      m_keptCounters(server.GetStore().Keep("counters", {"name"}, {"value"}, Store::Rows::EachOnItsOwn()))
{
    On(&MailRules::OnList);
    On(&MailRules::OnOpen);
    On(&MailRules::OnTake);
    On(&MailRules::OnDelete);
    On(&MailRules::OnSend);

    // A system mail: mail WHO TEXT [GOLD [ITEM COUNT]...], the item by its id.
    m_server.AddCommand("mail", [this](PracticeServer::Arguments words) -> std::string {
        if (words.size() < 2 || words.size() % 2 != 1 || words.size() > 3 + 2 * kMaxItems)
            throw std::runtime_error("usage: mail WHO TEXT [GOLD [ITEM COUNT]...]");
        const Role* role = m_server.GetAccounts().FindRole(StringHelper::convertUTF8ToGBK(words[0]));
        if (!role)
            throw std::runtime_error("no such role");
        // A client shows a mail's text up to its first zero byte, and the conversion ends there too.
        if (words[1].find('\0') != std::string::npos)
            throw std::runtime_error("A mail's text holds no zero byte.");
        Mail mail;
        mail.text = StringHelper::convertUTF8ToGBK(words[1]);
        if (words.size() > 2)
            mail.gold = PracticeServer::NumberOf<int32_t>(words[2]);
        // Words 0 to 2 are the name, the text and the gold, so the pairs start at 3: five words
        // make one item, seven make two.
        for (size_t word = 3; word + 1 < words.size(); word += 2)
            mail.items.push_back(
                {PracticeServer::NumberOf<uint16_t>(words[word]), PracticeServer::NumberOf<int>(words[word + 1])});
        Send(role->Guid(), std::move(mail));
        // Send has just numbered the mail from m_lastId, so this is the new mail's id as long as
        // nothing else is sent in between.
        return std::to_string(m_lastId);
    });
    m_server.AddCommand("mails", [this](PracticeServer::Arguments words) -> std::string {
        if (words.size() != 1)
            throw std::runtime_error("usage: mails WHO");
        const Role* role = m_server.GetAccounts().FindRole(StringHelper::convertUTF8ToGBK(words[0]));
        if (!role)
            throw std::runtime_error("no such role");
        const auto box = m_boxes->find(role->Guid());
        return std::to_string(box != m_boxes->end() ? box->second.size() : 0);
    });
}

void MailRules::OnLoad()
{
    // Pointers into the boxes, for the attachments that are read next. They stay valid because a
    // std::map does not move its entries when others are added.
    std::map<uint64_t, Mail*> byId;
    for (const Store::Row& row : m_keptMail.Load()) {
        Store::RowReader read(m_keptMail, row);
        Mail mail;
        mail.id = read.As<uint64_t>();
        const auto role = read.As<uint64_t>();
        mail.sentAt = read.As<uint32_t>();
        mail.sender = read.Blob();
        mail.text = read.Blob();
        mail.gold = read.As<int32_t>();
        mail.flags = read.As<uint32_t>();
        m_lastId = std::max(m_lastId, mail.id);
        Mail& kept = m_boxes.Change()[role][mail.id] = std::move(mail);
        byId[kept.id] = &kept;
    }
    // By mail and place, so in the order in which they were attached.
    for (const Store::Row& row : m_keptItems.Load()) {
        Store::RowReader read(m_keptItems, row);
        const auto mail = byId.find(read.As<uint64_t>());
        read.Int();  // the place
        const auto itemId = read.As<uint16_t>();
        const int count = read.As<int>();
        // Attachments whose mail is gone are left out, and so are those beyond kMaxItems.
        if (mail != byId.end() && mail->second->items.size() < kMaxItems)
            mail->second->items.push_back({itemId, count});
    }
    // The counter outlives the mails: if mail 3 was the last and has been deleted, the rows alone
    // would give 2, and the next mail would get id 3 again.
    for (const Store::Row& row : m_keptCounters.Load()) {
        Store::RowReader read(m_keptCounters, row);
        if (read.Text() == kLastMailId)
            m_lastId = std::max(m_lastId, read.As<uint64_t>());
    }
}

void MailRules::OnKeep()
{
    m_keptCounters.Put({std::string(kLastMailId)}, {static_cast<int64_t>(m_lastId)});
    if (!m_boxes.TakeChanged())
        return;
    for (const auto& [role, box] : *m_boxes) {
        for (const auto& [id, mail] : box) {
            const auto mailId = static_cast<int64_t>(id);
            m_keptMail.Put({mailId}, {static_cast<int64_t>(role), int64_t{mail.sentAt}, Store::Bytes{mail.sender},
                                      Store::Bytes{mail.text}, int64_t{mail.gold}, int64_t{mail.flags}});
            // The place is the index in items, by which Take finds an attachment. Items already
            // taken are put as well, so that the places of the others do not shift.
            for (int64_t place = 0; const Attachment& item : mail.items)
                m_keptItems.Put({mailId, place++}, {int64_t{item.itemId}, int64_t{item.count}});
        }
    }
}

// Overwrites the id, time and flags that the caller may have set. A role that is offline gets its
// mail in the same way, only without the notice.
void MailRules::Send(uint64_t roleGuid, Mail mail)
{
    mail.id = ++m_lastId;
    mail.sentAt = Now();
    // Cut before the flags are set, so that no flag stands for an item that is not there.
    if (mail.items.size() > kMaxItems)
        mail.items.resize(kMaxItems);
    // Gold of 0 or less gets no flag, and Take therefore refuses it.
    mail.flags = MAIL_HEADER_INFO::kUnread | (mail.gold > 0 ? MAIL_HEADER_INFO::kGold : 0);
    for (size_t index = 0; index < mail.items.size(); ++index)
        mail.flags |= MAIL_HEADER_INFO::ItemFlag(static_cast<int>(index));
    m_boxes.Change()[roleGuid][mail.id] = std::move(mail);
    if (Player* player = m_world.Find<Player>(roleGuid))
        m_world.Tell(*player, MakeMessage<Proto::NewMailNtf>());
}

std::map<uint64_t, MailRules::Mail>* MailRules::BoxOf(const Player& player)
{
    // Only a mailbox that there is is taken for change.
    if (!m_boxes->contains(player.guid))
        return nullptr;
    return &m_boxes.Change().at(player.guid);
}

MailRules::Mail* MailRules::Find(const Player& player, uint64_t id)
{
    auto* box = BoxOf(player);
    if (!box)
        return nullptr;
    const auto found = box->find(id);
    return found != box->end() ? &found->second : nullptr;
}

void MailRules::OnList(Player& player, const Proto::MaillistReq& request)
{
    auto answer = MakeMessage<Proto::MaillistAck>();
    answer.mailCount = 0;
    const uint32_t now = Now();
    static const std::map<uint64_t, Mail> kNoMail;
    const auto* box = BoxOf(player);
    for (const auto& [id, mail] : box ? *box : kNoMail) {
        // param1 is the kind wanted and param2 the id after which to begin: of the mails 3, 5 and
        // 9, a param2 of 5 leaves 9. The map runs by rising id, so when the answer is full the
        // newest are left out, and a request with the last id sent goes on from there.
        if (id <= request.param2 || KindOf(mail) != request.param1)
            continue;
        Proto::MAIL_HEADER_INFO* header = answer.mails.Append(answer.mailCount);
        if (!header)
            break;
        header->mailGuid = id;
        header->sendTime = mail.sentAt;
        // The seconds left: a mail sent a day ago shows 2,592,000 - 86,400 = 2,505,600. The
        // minimum makes it 0 for a mail older than kLifeTime, where the unsigned subtraction would
        // wrap round.
        header->param1 = kLifeTime - std::min(kLifeTime, now - mail.sentAt);
        header->text1 = mail.sender;
        header->param2 = mail.flags;
        header->fromPlayer = KindOf(mail);
    }
    m_world.Tell(player, answer);
}

void MailRules::OnOpen(Player& player, const Proto::MailOpenReq& request)
{
    // An id that is not in the player's box gets no answer at all, unlike in OnTake and OnDelete,
    // which report it.
    Mail* mail = Find(player, request.mailGuid);
    if (!mail)
        return;
    mail->flags &= ~MAIL_HEADER_INFO::kUnread;
    auto message = MakeMessage<Proto::MailOpenAck>();
    Proto::MailOpenAck& answer = *message;
    answer.mailGuid = mail->id;
    answer.body.text = mail->text;
    answer.body.gold = mail->gold;
    answer.body.yuanbao = 0;
    answer.body.itemCount = 0;
    ItemRules& items = Get<ItemRules>();
    for (const Attachment& attachment : mail->items) {
        const DATA::Item* data = FindRow<DATA::ItemConfig>(attachment.itemId);
        Proto::ITEM_INFO* record = answer.body.items.Append(answer.body.itemCount);
        if (!record)
            break;
        Item shown = data ? items.Make(*data, attachment.count) : Item{.id = attachment.itemId};
        // The fallback for an item without a row sets the id alone, so the count is set here for
        // both cases.
        shown.count = static_cast<uint16_t>(attachment.count);
        ItemRules::Describe(shown, 0, *record);
    }
    m_world.Tell(player, answer);
}

// The flag, not the item, records what is left to take. It is tested first, so nothing is given
// twice, and cleared last, so a full package leaves the attachment for another try.
uint32_t MailRules::Take(Player& player, Mail& mail, uint8_t attachment)
{
    const uint32_t flag = MAIL_HEADER_INFO::FlagOf(attachment);
    if ((mail.flags & flag) == 0)
        return MailResult::kNoSuchAttachment;
    if (attachment == MailAttachment::kGold) {
        Get<AttributeRules>().AddWealth(player, RoleExtAttr::Gold, mail.gold);
    } else {
        const size_t index = static_cast<size_t>(MailAttachment::ItemIndex(attachment));
        // The index means something only for an item's number, so IsItem is tested before the
        // index is used.
        if (!MailAttachment::IsItem(attachment) || index >= mail.items.size())
            return MailResult::kNoSuchAttachment;
        const Attachment& item = mail.items[index];
        if (!Get<ItemRules>().Give(player, item.itemId, item.count))
            return MailResult::kPackageFull;
    }
    mail.flags &= ~flag;
    return MailResult::kDone;
}

void MailRules::OnTake(Player& player, const Proto::MailAttachmentGetReq& request)
{
    auto answer = MakeMessage<Proto::MailAttachmentGetAck>();
    answer.mailGuid = request.mailGuid;
    answer.attachment = request.attachment;
    Mail* mail = Find(player, request.mailGuid);
    answer.result = mail ? Take(player, *mail, request.attachment) : MailResult::kNoSuchMail;
    m_world.Tell(player, answer);
}

void MailRules::OnDelete(Player& player, const Proto::MailDeleteReq& request)
{
    auto answer = MakeMessage<Proto::MailDeleteAck>();
    answer.mailGuid = request.mailGuid;
    auto* box = BoxOf(player);
    // The flags are not looked at: attachments not taken yet go with the mail. erase returns 0
    // when the box has no such id.
    answer.result = box && box->erase(request.mailGuid) != 0 ? MailResult::kDone : MailResult::kNoSuchMail;
    m_world.Tell(player, answer);
}

/// Text only: the attachment block of a player's mail is not carried here.
void MailRules::OnSend(Player& player, const Proto::MailSendReq& request)
{
    auto answer = MakeMessage<Proto::MailSendAck>();
    // The name is looked up as the client sent it, without the conversion to GBK that the commands
    // make.
    const Role* role = m_server.GetAccounts().FindRole(request.receiverName.View());
    answer.result = role ? MailResult::kDone : MailResult::kNoSuchPlayer;
    if (role)
        Send(role->Guid(), {.sender = player.name, .text = request.text.Str()});
    m_world.Tell(player, answer);
}

}  // namespace Practice
