// The base of the dialogs of the account's second password. None stores or compares the password: each checks what
// was typed, sends the lower-case MD5 of it in a script form, and waits with "Ok" disabled for the server's answer.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

#include <optional>
#include <span>

class DefendDialog : public GameWnd {
public:
    /// The lengths of a new password, in bytes.
    static constexpr size_t kMinLength = 4;
    static constexpr size_t kMaxLength = 8;

    struct Label {
        const char* name;
        int text;
    };

    /// The server's answer to the dialog's form: empty for success, else the reason. Null does nothing.
    void OnResult(const char* result);
    /// Refreshes the buttons of the open lock panel.
    static void NotifyDefendPanel();

    void UpDatedataM() override;

protected:
    /// `edits` are the password fields, the one to start in first.
    DefendDialog(const std::string& name, std::span<const Label> labels, std::span<const char* const> edits);

    virtual void Ok_OnLButtonUp() = 0;
    virtual void OnSuccess() = 0;

    /// In the dialog's own box.
    void Refuse(const std::string& text) const;
    /// The text followed by the limit.
    void RefuseLength(int text, int limit) const;
    /// GBK, as typed.
    std::string Typed(const char* edit) const { return GetChildText(edit); }

    /// What the dialog says about a new password and its confirmation.
    struct NewPasswordTexts {
        int enter, tooShort, tooLong, confirm, differs;
    };
    /// The new password of "EditPassword" when it is long enough and "EditPasswordC" repeats it; otherwise the dialog
    /// says why, and the answer is empty.
    std::optional<std::string> TypedNewPassword(const NewPasswordTexts& texts) const;
    void ClearEdits() const;
    /// Sends the digests of the typed passwords, in order, and waits.
    void Submit(const std::string& formName, std::initializer_list<std::string> passwords);

    /// Closes the main interface's lock icon once the role is unlocked.
    static bool CloseIconIfUnlocked();

private:
    std::vector<std::string> m_edits;
    bool m_firstFocus = false;
};
