// Real windows driven from the real Lua state. The script global `panel` is a 600 by 400 window at (100, 50).
#pragma once

#include "tests/Classes/Support/TestLua.h"
#include "tests/QVGUI/Support/GuiFixture.h"
#include "tests/Support/ExpectedErrors.h"

#include <gtest/gtest.h>

class ScriptedWindows : public GuiFixture, public testing::Test {
protected:
    /// Runs `code`, if any, and then expects `expression` to have the value.
    struct Step {
        std::string code;
        std::string expression;
        CLuaValue value;
    };

    ScriptedWindows() { LuaAux::SetValue("panel", MakePanel("Panel", {100, 50}, {600, 400})->GetGUIID()); }

    static void Expect(std::initializer_list<Step> steps)
    {
        for (const Step& step : steps) {
            if (!step.code.empty())
                TestLua::Run(step.code);
            EXPECT_EQ(TestLua::Eval(step.expression), step.value) << step.code << " -> " << step.expression;
        }
    }

    /// The window whose handle a Lua expression gives.
    template <class T = RDWnd2DBaseCL>
    static T* Window(const std::string& expression)
    {
        return WndHandle<T>::FromId(TestLua::Eval(expression).GetInt()).Get();
    }

    TestLua m_lua;
};
