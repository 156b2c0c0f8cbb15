// A web page inside the game, under a title bar.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

class WebViewWnd final : public GameWnd {
public:
    explicit WebViewWnd(const std::string& name);

    /// Opens the page under its title, in GBK; while a page is open, closes that one instead.
    static void Toggle(const std::string& title, const std::string& url);

    void createWebView(const std::string& url);
    void setTitle(const std::string& text);
    void closeWebView() { CloseM(); }
    void CloseM() override;
};
