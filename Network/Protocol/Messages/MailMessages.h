// Mail.
#pragma once

#include "Network/Protocol/Message.h"
#include "Network/Protocol/Records/MailRecords.h"

namespace Proto {

/// Mail has arrived.
struct NewMailNtf : Message {};

/// Asks for the mail list.
struct MaillistReq : Message {
    uint8_t param1;   // the kind, MAIL_HEADER_INFO::kSystemMail or kPlayerMail
    uint64_t param2;  // the newest mail of that kind held, or 0

    bool Fields(auto& wire) { return wire(param1, param2); }
};

/// The mail list.
struct MaillistAck : Message {
    int32_t mailCount;
    Array<MAIL_HEADER_INFO, 100> mails;

    bool Fields(auto& wire) { return wire(mailCount, Counted(mails, mailCount)); }
};

/// Opens a mail.
struct MailOpenReq : Message {
    uint64_t mailGuid;

    bool Fields(auto& wire) { return wire(mailGuid); }
};

/// An opened mail.
struct MailOpenAck : Message {
    uint64_t mailGuid;
    MAIL_BODY_INFO body;

    bool Fields(auto& wire) { return wire(mailGuid, body); }
};

/// An opened mail, later form.
struct MailOpenAck2 : Message {
    uint64_t mailGuid;
    MAIL_BODY_INFO2 body;

    bool Fields(auto& wire) { return wire(mailGuid, body); }
};

/// Takes one attachment.
struct MailAttachmentGetReq : Message {
    uint64_t mailGuid;
    uint8_t attachment;  // a MailAttachment number

    bool Fields(auto& wire) { return wire(mailGuid, attachment); }
};

/// Answers MailAttachmentGetReq.
struct MailAttachmentGetAck : Message {
    uint64_t mailGuid;
    uint8_t attachment;
    uint32_t result;  // a MailResult

    bool Fields(auto& wire) { return wire(mailGuid, attachment, result); }
};

/// Deletes a mail.
struct MailDeleteReq : Message {
    uint64_t mailGuid;

    bool Fields(auto& wire) { return wire(mailGuid); }
};

// ---- Kept for the id tables: the client neither sends these nor acts on them. ----

/// Answers MailDeleteReq.
struct MailDeleteAck : Message {
    uint64_t mailGuid;
    uint32_t result;

    bool Fields(auto& wire) { return wire(mailGuid, result); }
};

/// Sends a mail.
struct MailSendReq : Message {
    Text<32> receiverName;
    Text<256> text;
    Bytes<40> attachBlock;
    int32_t param1, param2;

    bool Fields(auto& wire) { return wire(receiverName, text, attachBlock, param1, param2); }
};

/// Answers MailSendReq.
struct MailSendAck : Message {
    uint32_t result;

    bool Fields(auto& wire) { return wire(result); }
};

}  // namespace Proto
