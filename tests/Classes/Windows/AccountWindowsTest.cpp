// The account windows and the recharge window, in the real client, against the practice server's payment gate.
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Login/RegisterAccountWnd.h"
#include "tests/Classes/Support/ScreenQueries.h"
#include "tests/Classes/Support/TestClient.h"

#include <gtest/gtest.h>

namespace {

TEST(AccountWindows, Probe)
{
    TestClient client;
    ShowWnd<RegisterAccountWnd>();
    client.Step(5);
    RDWndBaseCL* button = FindWindow("RegisterAccountWnd/BackBtn");
    ASSERT_TRUE(button);
    client.Tap("RegisterAccountWnd/BackBtn");
    client.Step(5);
    EXPECT_FALSE(GetWnd<RegisterAccountWnd>());
}

}  // namespace
