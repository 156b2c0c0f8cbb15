// One opened mail: its sender and text, the gold, ingots and up to five items still attached, each taken with a tap,
// and a button that deletes it. The store's header says what is still attached. It may have a background picture.
#pragma once

#include "Classes/DataMgr/CMailDataMgr.h"
#include "Classes/DataMgr/ItemGUIDataCL.h"
#include "Classes/Windows/Social/BackdropWnd.h"

#include <array>
#include <memory>

class MailWnd : public BackdropWnd {
public:
    explicit MailWnd(const std::string& name);
    ~MailWnd() override;

    /// A new mail, in place of the one shown.
    void UpdateUI(uint64_t mailId, const Proto::MAIL_BODY_INFO& body);
    /// Again, from the kept body and the store's header.
    void UpdateUI();

private:
    void ForgetItems();
    void TakeAttachment(uint8_t attachment);
    void Item_OnLButtonUp(EventDataD& event);
    void GUI_BTN_DELETE_OnLButtonUp();

    uint64_t m_mailId = 0;
    std::unique_ptr<Proto::MAIL_BODY_INFO> m_body = std::make_unique<Proto::MAIL_BODY_INFO>();
    std::array<ItemGUIDataCL, Proto::MailAttachment::kItems> m_cells;
};
