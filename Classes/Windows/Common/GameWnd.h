// The base of the game's windows: builds itself from its layout or script, and reaches its controls by name.
// Every operation skips a control that is missing, and notes the miss for the window test.
//
//     Package::Package(const std::string& name) : GameWnd(name)
//     {
//         Build();
//         OnTap("Arrange", &Package::Arrange_OnLButtonUp);
//         CloseOnTap("Close");
//         PlayOpenAndCloseSounds();
//     }
#pragma once

#include "Classes/Windows/Common/WndBuilding.h"

class MessageBoxCL;

class GameWnd : public RDWnd2DBaseCL {
public:
    /// Under the desktop.
    explicit GameWnd(std::string name);
    GameWnd(std::string name, RDWndBaseCL* parent, uint32_t flags = 0);

    void CloseM() override;

    template <class T = RDWnd2DBaseCL>
    T* Child(std::string_view path) const
    {
        return FindControl<T>(this, path);
    }

protected:
    // Building. Each ends by sizing the window to its controls.

    /// From the loose layout of the window's name, else from the script of that name; true when it was the layout.
    bool Build() { return Build(GetIDM()); }
    bool Build(const std::string& name);
    void BuildScript() { BuildScript(GetIDM()); }
    void BuildScript(const std::string& name);
    /// Plays the opening sound now, and the closing sound when the window is closed.
    void PlayOpenAndCloseSounds();

    // Binding. A handler is a member function or a callable, with or without the EventDataD; it does not run once
    // this window is closed. The answer is the control.

    template <class Handler>
    RDWnd2DBaseCL* Bind(std::string_view path, WndEvent event, Handler handler)
    {
        return BindHandler(path, event, ToHandler(std::move(handler)));
    }
    /// Binds LButtonUp.
    template <class Handler>
    RDWnd2DBaseCL* OnTap(std::string_view path, Handler handler)
    {
        return Bind(path, WndEvent::LButtonUp, std::move(handler));
    }
    RDWnd2DBaseCL* CloseOnTap(std::string_view path);

    // The controls.

    /// Sets a child's text from GBK or from UTF-8, as SetControlGbk and SetControlUtf8 do.
    void SetChildGbk(std::string_view path, std::string_view gbk) const { SetControlGbk(Child(path), gbk); }
    void SetChildUtf8(std::string_view path, std::string_view utf8) const { SetControlUtf8(Child(path), utf8); }
    /// GBK.
    std::string GetChildText(std::string_view path) const;
    void SetChildVisible(std::string_view path, bool visible) const;
    void SetChildEnable(std::string_view path, bool enable) const;
    void SetChildImage(std::string_view path, uint32_t imageId) const;
    /// Disables an edit so that it only shows text, and adds flags such as RDWnd2DEditCL::kCenterHorizontally.
    void MakeLabel(std::string_view path, uint32_t flags = 0) const;
    void IgnoreTouches(std::string_view path) const;
    /// Makes a rich edit read-only.
    void MakeReadOnly(std::string_view path) const;

    /// Asks the player; `onOk` runs only if this window is still open by then.
    MessageBoxCL* Confirm(const std::string& text, std::function<void()> onOk);

private:
    RDWnd2DBaseCL* BindHandler(std::string_view path, WndEvent event, EventHandler handler);

    template <class Callable>
    static EventHandler ToHandler(Callable callable)
    {
        if constexpr (std::is_invocable_v<Callable, EventDataD&>)
            return callable;
        else
            return [callable](EventDataD&) mutable { callable(); };
    }
    template <class Function, class Window>
    EventHandler ToHandler(Function Window::*member)
    {
        return ToHandler(std::bind_front(member, static_cast<Window*>(this)));
    }

    bool m_playsCloseSound = false;
};
