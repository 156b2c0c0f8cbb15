// The members of `CL` that open a mail, take an attachment and delete a mail. Mail ids cross as decimal text.
#include "Classes/DataMgr/CMailDataMgr.h"
#include "Classes/LuaCom/LuaBinder.h"
#include "Foundation/Text/StringHelper.h"

namespace {

/// A text that is no mail id asks for mail 0, which no mailbox holds.
uint64_t MailId(std::string_view text)
{
    return StringHelper::ParseNumber<uint64_t>(text).value_or(0);
}

void OpenMail(std::string_view id)
{
    CMailDataMgr::GetInstance()->OpenMail(MailId(id));
}

/// An index that no byte holds names no attachment, and asks for nothing.
void AttachmentMail(std::string_view id, int index)
{
    if (index < 0 || index > UINT8_MAX)
        return;
    CMailDataMgr::GetInstance()->TakeAttachment(MailId(id), static_cast<uint8_t>(index));
}

void DeleteMail(std::string_view id)
{
    CMailDataMgr::GetInstance()->DeleteMail(MailId(id));
}

}  // namespace

LUA_TOPIC(LuaApi_Mail)
{
    LUA_BIND(cl, OpenMail);
    LUA_BIND(cl, AttachmentMail);
    LUA_BIND(cl, DeleteMail);
}
