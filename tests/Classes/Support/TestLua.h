// The game's real Lua state with the starter scripts, for tests.
#pragma once

#include "Classes/LuaCom/LuaAux.h"
#include "Classes/LuaCom/LuaEvents.h"
#include "tests/Classes/Support/LuaValues.h"

#include <vector>

/// Starts Lua as the loading scene does. Declare it after the WorkPath or the fixture that holds one.
/// A Lua error fails the test, unless an ExpectedErrors takes it.
class TestLua {
public:
    TestLua();

    static bool Run(const std::string& code);
    /// The value of an expression: `EXPECT_EQ(lua.Eval("LuaRet"), LuaList(1, 2))`.
    static CLuaValue Eval(const std::string& expression);
    /// What a call leaves in `LuaRet`; nil when the call gave false.
    static CLuaValue Ret(const std::string& call);

    /// The `LuaParam` of each time that the event was raised since the last call.
    static std::vector<CLuaValue> TakeEvents(LuaEvent event);
    /// Begins the record for TakeEvents. The constructor does; call it again after a reload.
    static void RecordEvents();
};
