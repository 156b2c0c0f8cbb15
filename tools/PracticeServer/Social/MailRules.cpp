#include "tools/PracticeServer/Social/MailRules.h"

#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/ItemConfig.h"
#include "Network/Protocol/Messages/MailMessages.h"
#include "tools/PracticeServer/Accounts.h"
#include "tools/PracticeServer/Items/ItemRules.h"
#include "tools/PracticeServer/World/AttributeRules.h"
#include "tools/PracticeServer/World/Tables.h"

#include <chrono>
#include <stdexcept>

namespace Practice {

namespace {

constexpr uint32_t kUnread = 1;
constexpr uint32_t kGold = 2;
constexpr uint32_t kFirstItem = 8;
constexpr uint8_t kAttachGold = 1;
constexpr uint8_t kAttachFirstItem = 3;
constexpr size_t kMaxItems = 5;
constexpr uint32_t kLifeTime = 30 * 24 * 3600;
constexpr uint32_t kPackageFull = 1001;
constexpr uint32_t kNoSuchAttachment = 3102;
constexpr uint32_t kNoSuchPlayer = 3103;

uint32_t Now()
{
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::seconds>(since).count());
}

uint8_t KindOf(const MailRules::Mail& mail)
{
    return mail.sender.empty() ? 0 : 1;
}

}  // namespace

MailRules::MailRules(PracticeServer& server) : WorldRules(server)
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
        Mail mail;
        mail.text = StringHelper::convertUTF8ToGBK(words[1]);
        if (words.size() > 2)
            mail.gold = StringHelper::stringToInt(words[2]);
        for (size_t word = 3; word + 1 < words.size(); word += 2) {
            mail.items.push_back({static_cast<uint16_t>(StringHelper::stringToInt(words[word])),
                                  StringHelper::stringToInt(words[word + 1])});
        }
        Send(role->Guid(), std::move(mail));
        return std::to_string(m_lastId);
    });
    m_server.AddCommand("mails", [this](PracticeServer::Arguments words) -> std::string {
        if (words.size() != 1)
            throw std::runtime_error("usage: mails WHO");
        const Role* role = m_server.GetAccounts().FindRole(StringHelper::convertUTF8ToGBK(words[0]));
        return role ? std::to_string(m_boxes[role->Guid()].size()) : "0";
    });
}

void MailRules::Send(uint64_t roleGuid, Mail mail)
{
    mail.id = ++m_lastId;
    mail.sentAt = Now();
    if (mail.items.size() > kMaxItems)
        mail.items.resize(kMaxItems);
    mail.flags = kUnread | (mail.gold > 0 ? kGold : 0);
    for (size_t index = 0; index < mail.items.size(); ++index)
        mail.flags |= kFirstItem << index;
    m_boxes[roleGuid][mail.id] = std::move(mail);
    if (Player* player = m_world.Find<Player>(roleGuid))
        m_world.Tell(*player, MakeMessage<Proto::NewMailNtf>());
}

MailRules::Mail* MailRules::Find(const Player& player, uint64_t id)
{
    auto& box = m_boxes[player.guid];
    const auto found = box.find(id);
    return found != box.end() ? &found->second : nullptr;
}

void MailRules::OnList(Player& player, const Proto::MaillistReq& request)
{
    auto answer = MakeMessage<Proto::MaillistAck>();
    answer.mailCount = 0;
    const uint32_t now = Now();
    for (const auto& [id, mail] : m_boxes[player.guid]) {
        if (id <= request.param2 || KindOf(mail) != request.param1)
            continue;
        Proto::MAIL_HEADER_INFO* header = answer.mails.Append(answer.mailCount);
        if (!header)
            break;
        header->mailGuid = id;
        header->sendTime = mail.sentAt;
        header->param1 = kLifeTime - std::min(kLifeTime, now - mail.sentAt);
        header->text1 = mail.sender;
        header->param2 = mail.flags;
        header->fromPlayer = KindOf(mail);
    }
    m_world.Tell(player, answer);
}

void MailRules::OnOpen(Player& player, const Proto::MailOpenReq& request)
{
    Mail* mail = Find(player, request.mailGuid);
    if (!mail)
        return;
    mail->flags &= ~kUnread;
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
        shown.count = static_cast<uint16_t>(attachment.count);
        ItemRules::Describe(shown, 0, *record);
    }
    m_world.Tell(player, answer);
}

uint32_t MailRules::Take(Player& player, Mail& mail, uint8_t attachment)
{
    if (attachment == kAttachGold) {
        if ((mail.flags & kGold) == 0)
            return kNoSuchAttachment;
        Get<AttributeRules>().AddWealth(player, RoleExtAttr::Gold, mail.gold);
        mail.flags &= ~kGold;
        return 0;
    }
    const size_t index = attachment - kAttachFirstItem;
    if (attachment < kAttachFirstItem || index >= mail.items.size() || (mail.flags & (kFirstItem << index)) == 0)
        return kNoSuchAttachment;
    const Attachment& item = mail.items[index];
    if (!Get<ItemRules>().Give(player, item.itemId, item.count))
        return kPackageFull;
    mail.flags &= ~(kFirstItem << index);
    return 0;
}

void MailRules::OnTake(Player& player, const Proto::MailAttachmentGetReq& request)
{
    auto answer = MakeMessage<Proto::MailAttachmentGetAck>();
    answer.mailGuid = request.mailGuid;
    answer.attachment = request.attachment;
    Mail* mail = Find(player, request.mailGuid);
    answer.result = mail ? Take(player, *mail, request.attachment) : kNoSuchAttachment;
    m_world.Tell(player, answer);
}

void MailRules::OnDelete(Player& player, const Proto::MailDeleteReq& request)
{
    auto answer = MakeMessage<Proto::MailDeleteAck>();
    answer.mailGuid = request.mailGuid;
    answer.result = m_boxes[player.guid].erase(request.mailGuid) != 0 ? 0 : kNoSuchAttachment;
    m_world.Tell(player, answer);
}

/// Text only: the attachment block of a player's mail is not carried here.
void MailRules::OnSend(Player& player, const Proto::MailSendReq& request)
{
    auto answer = MakeMessage<Proto::MailSendAck>();
    const Role* role = m_server.GetAccounts().FindRole(request.receiverName.View());
    answer.result = role ? 0 : kNoSuchPlayer;
    if (role)
        Send(role->Guid(), {.sender = player.name, .text = request.text.Str()});
    m_world.Tell(player, answer);
}

}  // namespace Practice
