/*
 * Opens the web view window once for each way of closing it, by its button and by CloseWnd, and
 * checks that the window, its title and the page's address are gone afterwards.
 */
#include "Classes/Windows/Login/WebViewWnd.h"

#include "Classes/Windows/Common/GUIFormManager.h"
#include "tests/Classes/Support/ScreenQueries.h"
#include "tests/Classes/Support/TestClient.h"

#include <gtest/gtest.h>

namespace {

TEST(WebViewWnd, LeavesNothingBehindHoweverItIsClosed)
{
    TestClient client;
    const std::function<void()> ways[] = {
        [&] { client.Tap("WebViewWnd/Btn_close"); },
        CloseWnd<WebViewWnd>,
    };
    for (const auto& close : ways) {
        auto* window = ShowWnd<WebViewWnd>(100);
        window->createWebView("https://example.org/help");
        window->setTitle("Handbook");
        client.Capture();  // the page places its address when it is drawn
        // Both texts must be found first, or the checks after closing would pass without anything
        // having been shown.
        EXPECT_TRUE(FindText("example.org"));
        EXPECT_TRUE(FindText("Handbook"));

        close();
        client.Wait(300);
        EXPECT_FALSE(GetWnd<WebViewWnd>());
        EXPECT_FALSE(FindWindow("WebViewTitle"));
        EXPECT_FALSE(FindText("example.org"));
    }
}

}  // namespace
