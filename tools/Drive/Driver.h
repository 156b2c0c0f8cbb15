// Plays one Lua scenario against the real client. The scenario has a Lua state of its own, apart from the client's.
#pragma once

#include "Classes/LuaCom/CLuaValue.h"
#include "Platform/Engine/Log.h"
#include "tests/Classes/Support/TestClient.h"

#include <mutex>
#include <stdexcept>

struct lua_State;

/// Thrown by a driver function; fails the scenario at the line that called it.
struct StepFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Driver {
public:
    Driver(TestClientOptions options, std::string screenshotFolder);

    /// On failure it prints the step and what was on the screen, and saves a screenshot.
    bool Play(const std::string& scenarioPath);

    TestClient& Client() { return *m_client; }
    /// Gives the file's path.
    std::string Screenshot(const std::string& name);

    /// From now on, a logged error that contains `text` does not fail the scenario.
    void AllowErrors(std::string text);
    /// Ends the latest AllowErrors, and tells how many errors it took.
    int EndAllowedErrors();
    /// From now on, any logged line that contains `text` fails the scenario, as a secret would.
    void ForbidInLog(std::string text);

private:
    struct Allowance {
        std::string text;
        int taken = 0;
    };

    static int CallFunction(lua_State* state);
    void RunScripts(const std::string& scenarioPath);
    void OnLog(Engine::LogLevel level, std::string_view line);
    /// Throws for an unexpected logged error, and for a text that the content has no wording for.
    void CheckForErrors();

    TestClientOptions m_options;
    std::string m_screenshotFolder;
    std::string m_scenarioName;

    std::mutex m_errorLock;
    std::vector<Allowance> m_allowances;
    std::vector<std::string> m_forbiddenTexts;
    std::string m_unexpectedErrors;
    Engine::LogListener m_listener;

    std::unique_ptr<TestClient> m_client;
};

/// Makes functions global in every scenario; define one such object in any file of this folder.
/// `arguments[1]` is a function's first argument.
struct DriverFunctions {
    using Function = CLuaValue (*)(Driver& driver, const CLuaValue& arguments);

    DriverFunctions(std::initializer_list<std::pair<const char*, Function>> functions);
};
