// The player's mail, ten headers a page, the newest first: system mail and player mail on a tab each. Opens one,
// deletes one or the whole page, and pages. The mail store shows a page whenever its headers change.
#pragma once

#include "Classes/DataMgr/CMailDataMgr.h"
#include "Classes/Windows/Common/ListPager.h"
#include "Classes/Windows/Social/BackdropWnd.h"

#include <vector>

class RDWnd2DListBoxCL;

class MailListWnd : public BackdropWnd {
public:
    static constexpr int kRowsPerPage = 10;

    explicit MailListWnd(const std::string& name);
    ~MailListWnd() override;

    /// Asks the store for newer mail of the kind shown; its answer shows the page.
    void UpdateUI();
    /// One of the store's two maps, which becomes the kind shown.
    void UpdateUI(const MailHeaders& mails);

    void DeleteMail();
    void DeleteAllMail();
    uint8_t GetKind() const { return m_kind; }
    const std::vector<uint64_t>& GetShownMails() const { return m_shownMails; }

private:
    RDWnd2DListBoxCL* GetList() const;
    /// The page again, from the kind of mail shown last.
    void Redraw();
    uint64_t SelectedMail() const;
    void ShowKind(uint8_t kind);
    void GUI_BTN_OPEN_OnLButtonUp();

    std::vector<uint64_t> m_shownMails;
    ListPager m_pager{kRowsPerPage};
    uint8_t m_kind = Proto::MAIL_HEADER_INFO::kSystemMail;
};
