// The players' mailboxes: mail that the practice command "mail" or another player sends, the list, opening, taking
// the gold and items attached, and deleting. Mail lasts in the world's file until it is deleted.
#pragma once

#include "tools/PracticeServer/Store/Kept.h"

#include "tools/PracticeServer/World/WorldRules.h"

#include <map>
#include <string>
#include <vector>

namespace Proto {
struct MailAttachmentGetReq;
struct MailDeleteReq;
struct MailOpenReq;
struct MaillistReq;
struct MailSendReq;
}  // namespace Proto

namespace Practice {

class MailRules final : public WorldRules {
public:
    struct Attachment {
        uint16_t itemId = 0;
        int count = 0;
    };
    struct Mail {
        uint64_t id = 0;
        uint32_t sentAt = 0;  // seconds since the epoch
        std::string sender;   // GBK; empty from the system
        std::string text;     // GBK
        int32_t gold = 0;
        std::vector<Attachment> items;  // at most five
        uint32_t flags = 0;
    };

    explicit MailRules(PracticeServer& server);

    /// Sends a mail to the role and tells its client, if it is in the world.
    void Send(uint64_t roleGuid, Mail mail);

    void OnLoad() override;
    void OnKeep() override;

private:
    void OnList(Player& player, const Proto::MaillistReq& request);
    void OnOpen(Player& player, const Proto::MailOpenReq& request);
    void OnTake(Player& player, const Proto::MailAttachmentGetReq& request);
    void OnDelete(Player& player, const Proto::MailDeleteReq& request);
    void OnSend(Player& player, const Proto::MailSendReq& request);
    /// Null for a role that has never had mail; a look-up makes no mailbox.
    std::map<uint64_t, Mail>* BoxOf(const Player& player);
    Mail* Find(const Player& player, uint64_t id);
    /// 0 when taken, else why not.
    uint32_t Take(Player& player, Mail& mail, uint8_t attachment);

    uint64_t m_lastId = 0;
    Store::KeptTable& m_keptMail;
    Store::KeptTable& m_keptItems;
    Store::KeptTable& m_keptCounters;
    Store::Kept<std::map<uint64_t, std::map<uint64_t, Mail>>> m_boxes{&m_keptMail, &m_keptItems};  // by role, then id
};

}  // namespace Practice
