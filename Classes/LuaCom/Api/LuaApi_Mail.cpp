// The members of `CL` that open a mail, take an attachment and delete a mail. Mail ids cross as decimal text.
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/CMailDataMgr.h"
#include "Classes/LuaCom/LuaBinder.h"
#include "Foundation/Text/StringHelper.h"
#include "Network/Protocol/Messages/MailMessages.h"

namespace {

uint64_t MailId(std::string_view text)
{
    return StringHelper::stringToUint64(text);
}

void OpenMail(std::string_view id)
{
    auto request = MakeMessage<Proto::MailOpenReq>();
    request.mailGuid = MailId(id);
    CNetMgr::GetInstance()->SendPkg(request);
    CMailDataMgr::GetInstance()->MarkRead(request.mailGuid);
}

void AttachmentMail(std::string_view id, int index)
{
    auto request = MakeMessage<Proto::MailAttachmentGetReq>();
    request.mailGuid = MailId(id);
    request.attachment = static_cast<uint8_t>(index);
    CNetMgr::GetInstance()->SendPkg(request);
}

void DeleteMail(std::string_view id)
{
    auto request = MakeMessage<Proto::MailDeleteReq>();
    request.mailGuid = MailId(id);
    CNetMgr::GetInstance()->SendPkg(request);
    CMailDataMgr::GetInstance()->DelMail(request.mailGuid);
}

}  // namespace

LUA_TOPIC(LuaApi_Mail)
{
    LUA_BIND(cl, OpenMail);
    LUA_BIND(cl, AttachmentMail);
    LUA_BIND(cl, DeleteMail);
}
