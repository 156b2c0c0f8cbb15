// The social server's mail: lists, opened mails and taken attachments.
#include "Classes/Handlers/NetDataCS.h"

#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CMailDataMgr.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Social/MailWnd.h"
#include "GameData/Texts/CErrInfo.h"
#include "Network/Protocol/Messages/MailMessages.h"

#include <memory>

namespace {

using Proto::MAIL_HEADER_INFO;

// A mail without a known header counts as having no flag set, which spares the callers a null
// check.
bool HasFlag(const MAIL_HEADER_INFO* header, uint32_t flag)
{
    return header && header->Has(flag);
}

/// Shows the mail and hands it to Lua as {id, text, yuanbao, gold, count, items}; the caller may add more.
template <class Body>
CLuaValue ShowMail(uint64_t id, const Body& body)
{
    // The window takes the first form, without the third value.
    auto shown = std::make_unique<Proto::MAIL_BODY_INFO>();
    shown->text = body.text;
    shown->gold = body.gold;
    shown->yuanbao = body.yuanbao;
    shown->itemCount = body.itemCount;
    shown->items = body.items;
    // The window may be missing; the table for Lua is built all the same.
    if (auto* window = GUIFormManager::GetInstance()->Show<MailWnd>())
        window->UpdateUI(id, *shown);

    // The header comes from the mail store and may be null. The body gives the amounts, the
    // header's flags tell which of them count.
    const Proto::MAIL_HEADER_INFO* header = CMailDataMgr::GetInstance()->GetMailHeader(id);
    CLuaValue items = CLuaValue::EmptyTable();
    int index = 0;
    for (const Proto::ITEM_INFO& item : body.items.View(body.itemCount)) {
        // Lua tables start at 1 and the item flags at 0: the first item sits at items[1] and is
        // tested with ItemFlag(0).
        items[index + 1] = LuaList(int{item.itemId}, int{item.amount}, int{item.bindState});
        // Without a header the fourth value is left out, so a script finds nil there and not
        // false.
        if (header)
            items[index + 1][4] = header->Has(MAIL_HEADER_INFO::ItemFlag(index));
        ++index;
    }
    // An amount is passed on only while its flag is set: a body with 500 gold and no kGold flag
    // gives 0.
    CLuaValue mail = LuaList(id, body.text, HasFlag(header, MAIL_HEADER_INFO::kYuanbao) ? body.yuanbao : 0,
                             HasFlag(header, MAIL_HEADER_INFO::kGold) ? body.gold : 0, int{body.itemCount}, items);
    return mail;
}

}  // namespace

void NetDataCS::OnRecv_NewMailNtf(Proto::NewMailNtf&)
{
    OnGameLuaEvent(LuaEvent::NewMail);
}

void NetDataCS::OnRecv_MaillistAck(Proto::MaillistAck& message)
{
    CMailDataMgr::GetInstance()->ReceiveMails(message.mails.View(message.mailCount));
}

void NetDataCS::OnRecv_MailOpenAck(Proto::MailOpenAck& message)
{
    OnGameLuaEvent(LuaEvent::MailOpened, ShowMail(message.mailGuid, message.body));
}

void NetDataCS::OnRecv_MailOpenAck2(Proto::MailOpenAck2& message)
{
    CLuaValue mail = ShowMail(message.mailGuid, message.body);
    const MAIL_HEADER_INFO* header = CMailDataMgr::GetInstance()->GetMailHeader(message.mailGuid);
    // Places 1 to 6 come from ShowMail. The seventh has to be added before the event is raised, or
    // the script would not find it.
    mail[7] = HasFlag(header, MAIL_HEADER_INFO::kThirdValue) ? message.body.param1 : 0;
    OnGameLuaEvent(LuaEvent::MailOpened, mail);
}

void NetDataCS::OnRecv_MailAttachmentGetAck(Proto::MailAttachmentGetAck& message)
{
    // On failure the store keeps the attachment and Lua gets no event.
    if (message.result != Proto::MailResult::kDone) {
        Tools::AddSysMsg(CErrInfo::GetWording(message.result));
        return;
    }
    // The store changes before the event, so a script that reads the mail in answer to it finds
    // the attachment already gone.
    CMailDataMgr::GetInstance()->DelAttach(message.mailGuid, message.attachment);
    OnGameLuaEvent(LuaEvent::MailAttachmentTaken, message.mailGuid, int{message.attachment});
}
