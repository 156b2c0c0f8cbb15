// The one confirmation box. Its type decides what OK and Cancel do beyond closing it.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

#include <variant>

namespace Proto {
struct Message;
}

class MessageBoxCL : public GameWnd {
public:
    /// Any other number only closes.
    enum Type : int {
        kPlain = 0,  // the only type whose OK raises MessageBoxOK
        kDestroyItem = 1,
        kKicked = 2,
        kRequest = 4,  // this and the next send their request; each has its own "do not ask again"
        kOtherRequest = 5,
        kPayment = 6,
        kNetNotice = 7,
        kReconnect = 8,
        kAutoAttack = 9,
        kServerJump = 10,
        kRelogin = 11,
    };
    enum Style : int { kOkOnly = 0, kOkCancel = 1, kNoButtons = 2 };

    static constexpr char kDefaultName[] = "MessageBox";
    static constexpr char kNetName[] = "NetMessageBox";
    static constexpr int kZOrder = 1000;
    /// As the text parameter of a kReconnect box, it makes Cancel ask for the server list again.
    static constexpr char kServerListParam[] = "下载列表";

    // Each shows a new box over everything, in place of an older one of its name. Texts are markup in UTF-8: a
    // caller with GBK (the wire's, a table's) converts it first.

    static MessageBoxCL* Show(const std::string& text, int type = kPlain, int style = kOkOnly,
                              const std::string& name = kDefaultName);
    static MessageBoxCL* Ask(const std::string& text, std::function<void()> onOk, std::function<void()> onCancel = {});
    /// OK sends the request, which is what MakeMessage gave.
    template <class Request>
    static MessageBoxCL* AskToSend(const std::string& text, Request request, int type = kRequest)
    {
        MessageBoxCL* box = Show(text, type, kOkCancel);
        box->SetMessageRequest(std::move(request));
        return box;
    }

    /// The open box of that name, or null.
    static MessageBoxCL* Find(std::string_view name);

    /// What a box is called that asks the player to choose, or that only tells; UTF-8.
    static std::string TitleOf(bool asks);

    /// False once the player has ticked "do not ask again" on a box of that type.
    static bool GetNeedShow(int type);
    static void SetNeedShow(int type, bool show);
    /// Leaves the game for the server selection.
    static void DOKickfromServer();

    /// Modal, on the desktop.
    MessageBoxCL(const std::string& name, int type, int style);
    /// At the parent's origin, and not modal.
    MessageBoxCL(const std::string& name, RDWndBaseCL* parent, int type, int style);

    /// UTF-8 markup.
    void SetMessageText(std::string_view text) { SetChildUtf8("MessageText", text); }
    void SetMessageBoxType(int type);
    /// Leaves the check box as it is.
    void SetMessageBoxType(int type, uint64_t itemGuid);
    int GetMessageBoxType() const { return m_nMessageBoxType; }
    void SetMessageBoxStyle(int style);
    void SetShowCheckShowControl(bool show);
    void SetDefaultButton(WndEvent event);
    void SetOnCloseOK(EventHandler handler) { SetEventM(WndEvent::MessageBoxOK, std::move(handler)); }
    void SetOnCloseCancel(EventHandler handler) { SetEventM(WndEvent::MessageBoxCancel, std::move(handler)); }

    /// What the box acts on: the GUID of the item to destroy, or the request to send.
    using Param = std::variant<std::monostate, uint64_t, std::shared_ptr<const Proto::Message>>;
    void SetMessageParam(Param param) { m_pMessageParam = std::move(param); }
    const Param& GetMessageParam() const { return m_pMessageParam; }
    template <class Request>
    void SetMessageRequest(Request request)
    {
        const auto owned = std::make_shared<Request>(std::move(request));
        const Proto::Message& message = *owned;
        SetMessageParam(std::shared_ptr<const Proto::Message>(owned, &message));
    }
    /// Kept for the box's action as it is given: a tag such as kServerListParam, or the GBK text to send.
    void SetMessageStrParam(std::string text) { m_strMessageStrParam = std::move(text); }
    const std::string& GetMessageStrParam() const { return m_strMessageStrParam; }

    /// A notice is dismissed as its button does, and a question answered as its Cancel does.
    void CloseByEscapeM() override;
    void DOOK();
    void OK_OnLButtonUp();
    void Cancle_OnLButtonUp();

private:
    void SetUpButtons(bool centerLoneOk);
    void SetUpCheck();
    void UpdateEscape();
    void RememberCheck() const;

    // The types' actions (MessageBoxCL_Actions.cpp)
    void RunOkAction();
    void RunCancelAction();
    static void TogglePayment();

    int m_nMessageBoxType;
    int m_nMessageBoxStyle;
    bool m_bShowCheck;
    std::string m_strMessageStrParam;
    Param m_pMessageParam;
};
