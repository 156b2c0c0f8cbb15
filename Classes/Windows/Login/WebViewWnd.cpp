/*
 * Shows a web page under a title bar with a close button; Toggle opens the window or, if it is
 * already open, closes it.
 */
#include "Classes/Windows/Login/WebViewWnd.h"

#include "Classes/Windows/Common/GUIFormManager.h"
#include "Foundation/Core/FileBase.h"
#include "Platform/Engine/WebView.h"
#include "Platform/Engine/Window.h"

namespace {

constexpr char kViewName[] = "webview";
constexpr float kTitleAllowance = 40;
constexpr int kZOrder = 100;

}  // namespace

WebViewWnd::WebViewWnd(const std::string& name) : GameWnd(name)
{
    BuildScript("WebViewTitle");
    OnTap("WebViewTitle\\Btn_close", &WebViewWnd::closeWebView);
}

void WebViewWnd::Toggle(const std::string& title, const std::string& url)
{
    RDLog("open url");
    // An open window is closed whatever page it shows, and the new title and address are then
    // ignored.
    if (auto* open = GetWnd<WebViewWnd>()) {
        open->closeWebView();
        return;
    }
    RDLog("webview show");
    if (auto* page = ShowWnd<WebViewWnd>(kZOrder)) {
        page->createWebView(url);
        page->setTitle(title);
    }
}

void WebViewWnd::createWebView(const std::string& url)
{
    const Engine::Size screen = Engine::Window::Get().GetDesignSize();
    const auto view = Engine::MakeRef<Engine::WebView>();
    // With a design height of 720, the page is 680 high and placed at y = -760.
    view->SetContentSize({screen.width, screen.height - kTitleAllowance});
    view->SetAnchor({0, 0});
    view->SetPosition(0, -screen.height - kTitleAllowance);
    view->LoadUrl(url);
    // Removing the old view first keeps a single one under this name, which CloseM relies on to
    // find it.
    GetNode()->RemoveChildByName(kViewName);
    GetNode()->AddChild(view, 0, kViewName);
}

void WebViewWnd::setTitle(const std::string& text)
{
    SetChildGbk("WebViewTitle\\Title", text);
}

void WebViewWnd::CloseM()
{
    GetNode()->RemoveChildByName(kViewName);
    GameWnd::CloseM();
}
