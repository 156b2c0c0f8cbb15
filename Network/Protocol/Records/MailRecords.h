// Mail.
#pragma once

#include "Network/Protocol/FieldTypes.h"
#include "Network/Protocol/Records/ItemRecords.h"

namespace Proto {

/// What a mail may carry besides its text, by the number that MailAttachmentGetReq and MailAttachmentGetAck give it.
/// The header's flag bit of the same number says that it is still attached.
struct MailAttachment {
    static constexpr uint8_t kGold = 1;
    static constexpr uint8_t kYuanbao = 2;  // premium currency
    static constexpr uint8_t kFirstItem = 3;
    static constexpr uint8_t kThirdValue = 8;  // only in mails answered with MailOpenAck2
    static constexpr int kItems = 5;

    /// Item 0 to 4 of the body.
    static constexpr uint8_t Item(int index) { return static_cast<uint8_t>(kFirstItem + index); }
    static constexpr bool IsItem(uint8_t attachment) { return attachment >= kFirstItem && attachment < Item(kItems); }
    static constexpr int ItemIndex(uint8_t attachment) { return attachment - kFirstItem; }
    static constexpr bool IsValid(uint8_t attachment) { return attachment >= kGold && attachment <= kThirdValue; }
};

/// The result codes of the mail answers, the texts of CErrInfo. 1001 is the items' own code.
struct MailResult {
    static constexpr uint32_t kDone = 0;
    static constexpr uint32_t kPackageFull = 1001;
    static constexpr uint32_t kReceiverBoxFull = 3100;
    static constexpr uint32_t kNoSuchMail = 3101;
    static constexpr uint32_t kNoSuchAttachment = 3102;  // or already taken
    static constexpr uint32_t kNoSuchPlayer = 3103;
};

/// One line of the mail list.
struct MAIL_HEADER_INFO {
    /// The bits of `param2`: unread, then one for each attachment still there, at its MailAttachment number.
    static constexpr uint32_t kUnread = 1u << 0;
    static constexpr uint32_t kGold = 1u << MailAttachment::kGold;
    static constexpr uint32_t kYuanbao = 1u << MailAttachment::kYuanbao;
    static constexpr uint32_t kThirdValue = 1u << MailAttachment::kThirdValue;
    /// The bit of an attachment; 0 for a number that has none.
    static constexpr uint32_t FlagOf(uint8_t attachment)
    {
        return MailAttachment::IsValid(attachment) ? 1u << attachment : 0;
    }
    static constexpr uint32_t ItemFlag(int index) { return FlagOf(MailAttachment::Item(index)); }
    /// `fromPlayer`, and the kind that MaillistReq asks for.
    static constexpr uint8_t kSystemMail = 0;
    static constexpr uint8_t kPlayerMail = 1;

    uint64_t mailGuid;
    uint32_t sendTime;
    uint32_t param1;     // seconds left
    Text<32> text1;      // the sender, empty from the system
    uint32_t param2;     // flags
    uint8_t fromPlayer;  // 0 for system mail

    bool Has(uint32_t flag) const { return (param2 & flag) != 0; }

    bool Fields(auto& wire) { return wire(mailGuid, sendTime, param1, text1, param2, fromPlayer); }
};

/// An opened mail with its attachments.
struct MAIL_BODY_INFO {
    Text<256> text;
    int32_t gold;
    int32_t yuanbao;  // premium currency
    uint8_t itemCount;
    Array<ITEM_INFO, MailAttachment::kItems> items;

    bool Fields(auto& wire) { return wire(text, gold, yuanbao, itemCount, Counted(items, itemCount)); }
};

/// An opened mail, second form.
struct MAIL_BODY_INFO2 {
    Text<256> text;
    int32_t gold;
    int32_t yuanbao;  // premium currency
    int32_t param1;   // the third value
    uint8_t itemCount;
    Array<ITEM_INFO, MailAttachment::kItems> items;

    bool Fields(auto& wire) { return wire(text, gold, yuanbao, param1, itemCount, Counted(items, itemCount)); }
};

}  // namespace Proto
