// The player's mail, ten headers a page, the newest first: opens one, deletes one or the whole page, and pages.
// The mail store shows a page whenever its headers change.
#pragma once

#include "Classes/DataMgr/CMailDataMgr.h"
#include "Classes/Windows/Common/GameWnd.h"

#include <vector>

class RDWnd2DListBoxCL;

class MailListWnd : public GameWnd {
public:
    static constexpr int kRowsPerPage = 10;

    explicit MailListWnd(const std::string& name);
    ~MailListWnd() override;

    /// Asks the store for newer system mail; its answer shows the page.
    void UpdateUI();
    /// One of the store's two maps.
    void UpdateUI(const MailHeaders& mails);

    void DeleteMail();
    void DeleteAllMail();
    int GetPage() const { return m_page; }
    const std::vector<uint64_t>& GetShownMails() const { return m_shownMails; }

private:
    RDWnd2DListBoxCL* GetList() const;
    /// The page again, from the kind of mail shown last.
    void Redraw();
    uint64_t SelectedMail() const;
    void GUI_BTN_OPEN_OnLButtonUp();
    void GUI_BTN_PREV_OnLButtonUp();
    void GUI_BTN_NEXT_OnLButtonUp();

    std::vector<uint64_t> m_shownMails;
    int m_page = 0;
    uint8_t m_kind = 0;
};
