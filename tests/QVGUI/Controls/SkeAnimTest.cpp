/*
 * Plays a small skeleton animation and checks the script calls it makes, then gives the control a
 * file that is no skeleton.
 */
#include "QVGUI/Controls/RDWnd2DSkeAnimCL.h"
#include "tests/Platform/Support/TestSkeleton.h"
#include "tests/QVGUI/Support/GuiFixture.h"
#include "tests/Support/ExpectedErrors.h"

#include <gtest/gtest.h>

TEST(SkeAnim, CallsScriptsWithQuotedNamesAndRefusesOtherFiles)
{
    GuiFixture gui;
    const TestSkeleton files;
    auto* figure = gui.Make<RDWnd2DSkeAnimCL>("figure", gui.Desktop(), 50, 50, files.binary, files.atlas, 1.0f);
    // The names are set before the animation starts so that its first call is not missed. Types 1
    // and 4 have no occasion in this run.
    figure->SetEventCallBack(0, "Start");
    figure->SetEventCallBack(1, "Never");
    figure->SetEventCallBack(4, "Never");
    figure->SetEventCallBack(3, "Done");
    figure->SetEventCallBack(5, "Event");
    figure->SetAnimation(0, "turn", false);
    gui.Frame();
    EXPECT_EQ(gui.Pixel(150, 50), 0xFFFF0000);
    gui.Step(70);
    EXPECT_EQ(gui.Bridge().scripts,
              (std::vector<std::string>{R"(Start("turn"))", R"(Event("turn","a\034b"))", R"(Done("turn"))"}));

    const ExpectedErrors errors("figure.txt");
    auto* empty = gui.Make<RDWnd2DSkeAnimCL>("empty", gui.Desktop(), 0, 0, "figure.txt", files.atlas, 1.0f);
    empty->SetAnimation(0, "turn", true);
    EXPECT_EQ(empty->GetTimeScale(), 0);
}
