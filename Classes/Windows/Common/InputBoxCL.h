// The one-line prompt. On confirmation it sends the request of its input type by itself.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

class InputBoxCL : public GameWnd {
public:
    enum Type : int {
        kFamilyAlly = 0,
        kFamilyEnemy = 1,
        kFamilyInvite = 2,
        kFamilyCreate = 3,  // cannot be cancelled
        kFamilyTitleCreate = 4,
        kFamilyTitleEdit = 5,  // the window parameter is the title's id
        kFamilyQuit = 6,
        kFamilyLeave = 7,
        kAddFriend = 8,
        kTeamInvite = 9,
        kTeamKick = 10,
        kFamilyWar = 12,
        kCastleWar = 13,
        kAskMaster = 14,
        kPropose = 15,
        kServerDialog = 19,
        kChatBlock = 20,
    };
    static constexpr uint32_t kModal = 1;

    /// A new modal "InputBox" over everything, its title in UTF-8.
    static InputBoxCL* Show(int type, const std::string& title);

    InputBoxCL(const std::string& name, RDWndBaseCL* parent, int type, uint32_t style);

    /// UTF-8: the windows' own texts and the server's, converted where they arrive.
    void SetInputBoxTitle(std::string_view utf8) { SetChildUtf8("TitleEdit", utf8); }
    /// GBK, as the field gives its text back: a name from a list or another field.
    void SetInputBoxText(std::string_view gbk) { SetChildGbk("TextEdit", gbk); }
    void SetTextMaxCharNum(int bytes);
    void SetServerInputBoxID(uint32_t id) { m_serverBoxId = id; }

    void ConfirmBtn_OnLButtonUp();
    void CancelBtn_OnLButtonUp();

private:
    void SetUpEdits();
    /// False keeps the box open.
    bool Submit(const std::string& text);
    void AnswerServer(std::string_view text) const;

    int m_type;
    uint32_t m_serverBoxId = 0;
};
