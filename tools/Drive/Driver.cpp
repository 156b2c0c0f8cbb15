/*
 * Runs a scenario in a fresh Lua state whose global functions lead back into C++. Those functions
 * gather in one table during static initialization, and RunScripts binds each to the driver as a
 * closure. CallFunction turns an exception into a Lua error, which RunFile turns back into a
 * StepFailure for Play to report. Meanwhile the log listener collects unwelcome lines under a
 * lock, and CheckForErrors throws them after each call, so that the scenario fails at the line
 * during which they were logged.
 */
#include "tools/Drive/Driver.h"

#include "Classes/LuaCom/CLuaState.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "tests/Classes/Support/ScreenQueries.h"

#include <lua.hpp>

#include <filesystem>
#include <utility>

namespace fs = std::filesystem;

namespace {

// Created on first use, because the files that register functions are initialized in no fixed
// order. A map also keeps its elements in place, and RunScripts hands their addresses to Lua.
std::map<std::string, DriverFunctions::Function>& Functions()
{
    static std::map<std::string, DriverFunctions::Function> functions;
    return functions;
}

// Runs as the message handler of lua_pcall, before the stack unwinds, while the failing lines can
// still be listed. Level 2 leaves this handler itself out of the trace.
int AddTraceback(lua_State* state)
{
    lua_getglobal(state, "debug");
    lua_getfield(state, -1, "traceback");
    lua_pushvalue(state, 1);
    lua_pushinteger(state, 2);
    lua_call(state, 2, 1);
    return 1;
}

void RunFile(lua_State* state, const std::string& path)
{
    // Puts the handler at index 1, where the last argument of lua_pcall expects it, whatever an
    // earlier file left behind.
    lua_settop(state, 0);
    lua_pushcfunction(state, AddTraceback);
    // A file that does not load is not run. Either way the error value is on top of the stack; it
    // need not be text, as after `error({})`.
    if (luaL_loadfile(state, path.c_str()) != 0 || lua_pcall(state, 0, 0, 1) != 0)
        throw StepFailure(CLuaState(state).ValueAt(-1).Or<std::string>("an error without a message"));
}

/// The shared helpers, in the order of their names.
std::set<std::string> LibraryFiles()
{
    // Directory iteration has no set order, so the sorted set makes the helpers load alike
    // everywhere.
    std::set<std::string> paths;
    for (const fs::directory_entry& entry : fs::directory_iterator(SourceDir() + "tests/scenarios/lib")) {
        if (entry.path().extension() == ".lua")
            paths.insert(entry.path());
    }
    return paths;
}

}  // namespace

DriverFunctions::DriverFunctions(std::initializer_list<std::pair<const char*, Function>> functions)
{
    for (const auto& [name, function] : functions) {
        // `emplace` leaves an existing entry alone and reports false. Thrown during static
        // initialization, the exception ends the program before any scenario starts.
        if (!Functions().emplace(name, function).second)
            throw std::logic_error(std::string("Two driver functions are named ") + name);
    }
}

// The listener can call OnLog as soon as it exists, so the lock and the lists must stay declared
// before it. The client is declared after it and so is destroyed first, with the listener still at
// work.
Driver::Driver(TestClientOptions options, std::string screenshotFolder)
    : m_options(std::move(options)), m_screenshotFolder(std::move(screenshotFolder)),
      m_listener([this](Engine::LogLevel level, std::string_view line) { OnLog(level, line); })
{}

bool Driver::Play(const std::string& scenarioPath)
{
    m_scenarioName = fs::path(scenarioPath).stem();
    try {
        m_client = std::make_unique<TestClient>(m_options);
        RunScripts(scenarioPath);
        // The client goes before the last check, so that errors logged while it shuts down count
        // too.
        m_client.reset();
        CheckForErrors();
        return true;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s FAILED: %s\n", m_scenarioName.c_str(), failure.what());
        // There is no client if its constructor threw or if the check after the reset failed.
        if (m_client && m_client->IsRunning()) {
            std::fprintf(stderr, "Windows on the screen:\n%sScreenshot: %s\n", DescribeWindows().c_str(),
                         Screenshot("failed").c_str());
        }
        return false;
    }
}

void Driver::RunScripts(const std::string& scenarioPath)
{
    // Catches what was logged while the client started, before any script runs.
    CheckForErrors();
    const std::unique_ptr<lua_State, void (*)(lua_State*)> owner(luaL_newstate(), lua_close);
    lua_State* state = owner.get();
    luaL_openlibs(state);
    // Must be a reference: Lua keeps the address of the function pointer, and that of a loop copy
    // would dangle.
    for (auto& [name, function] : Functions()) {
        lua_pushlightuserdata(state, this);
        lua_pushlightuserdata(state, &function);
        lua_pushcclosure(state, CallFunction, 2);
        lua_setglobal(state, name.c_str());
    }
    for (const std::string& path : LibraryFiles())
        RunFile(state, path);
    RunFile(state, scenarioPath);
}

int Driver::CallFunction(lua_State* state)
{
    auto& driver = *static_cast<Driver*>(lua_touserdata(state, lua_upvalueindex(1)));
    const auto function = *static_cast<DriverFunctions::Function*>(lua_touserdata(state, lua_upvalueindex(2)));
    try {
        CLuaState stack(state);
        CLuaValue arguments = CLuaValue::EmptyTable();
        for (int index = 1; index <= stack.GetStackTop(); ++index)
            arguments[index] = stack.ValueAt(index);
        const CLuaValue result = function(driver, arguments);
        // Comes before the result is pushed, so a call that logged an unexpected error fails even
        // if it returned normally.
        driver.CheckForErrors();
        stack.Push(result);
        return 1;
    } catch (const std::exception& failure) {
        lua_pushstring(state, failure.what());
    }
    return lua_error(state);  // a long jump, so only once every object above is gone
}

std::string Driver::Screenshot(const std::string& name)
{
    fs::create_directories(m_screenshotFolder);
    const std::string path = fs::absolute(m_screenshotFolder) / (m_scenarioName + "-" + name + ".png");
    // Gives a remark instead of throwing, so that Play can still report the failure that it is
    // describing.
    return m_client->Capture().Save(path) ? path : "(could not be saved)";
}

void Driver::AllowErrors(std::string text)
{
    const std::lock_guard lock(m_errorLock);
    m_allowances.push_back({std::move(text)});
}

int Driver::EndAllowedErrors()
{
    const std::lock_guard lock(m_errorLock);
    if (m_allowances.empty())
        throw StepFailure("no errors are allowed");
    const int taken = m_allowances.back().taken;
    m_allowances.pop_back();
    return taken;
}

void Driver::ForbidInLog(std::string text)
{
    if (text.empty())
        throw StepFailure("every line contains the empty text");
    const std::lock_guard lock(m_errorLock);
    m_forbiddenTexts.push_back(std::move(text));
}

// Only records, because throwing here would land in whatever code was logging. Forbidden texts are
// sought at every level, and no allowance excuses them.
void Driver::OnLog(Engine::LogLevel level, std::string_view line)
{
    const std::lock_guard lock(m_errorLock);
    for (const std::string& text : m_forbiddenTexts) {
        if (line.find(text) != line.npos)
            m_unexpectedErrors.append("\n  a forbidden text (").append(text).append("): ").append(line);
    }
    if (level != Engine::LogLevel::Error)
        return;
    bool allowed = false;
    // Goes through all allowances without stopping: with "lost" and "link lost" both allowed, the
    // line "link lost" adds one to each.
    for (Allowance& allowance : m_allowances) {
        if (line.find(allowance.text) != line.npos) {
            ++allowance.taken;
            allowed = true;
        }
    }
    if (!allowed)
        m_unexpectedErrors.append("\n  ").append(line);
}

void Driver::CheckForErrors()
{
    // Done before the lock is taken, because LogError can lead back to OnLog, which takes the same
    // non-recursive lock. It also means that allow_errors can cover a missing wording.
    if (MultiLanguageManager* texts = MultiLanguageManager::PeekInstance()) {
        for (const int number : texts->TakeMissingTexts())
            LogError("Text %d has no wording", number);
    }
    const std::lock_guard lock(m_errorLock);
    // Emptied as it is thrown, so that a scenario that catches the error with `pcall` does not
    // meet it again at its next call.
    if (!m_unexpectedErrors.empty())
        throw StepFailure("unexpected errors in the log:" + std::exchange(m_unexpectedErrors, {}));
}
