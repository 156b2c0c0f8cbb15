// Time, input, the screen, the client's own Lua and its life. tests/scenarios/lib/Basics.lua builds on these.
#include "tools/Drive/Driver.h"

#include "Foundation/Text/StringHelper.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/MainLoop.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "QVGUI/Core/RDWnd2DBaseCL.h"
#include "tests/Classes/Support/ScreenQueries.h"

using Engine::Input;
using Engine::Key;

namespace {

// Lua would turn the text "12" into a number where one is needed, but here it is refused, as is a
// missing coordinate. The callers build the point before they send any input, so a bad one leaves
// the client untouched.
Engine::Vec2 PointOf(const CLuaValue& arguments)
{
    if (arguments[1].GetType() != LuaType::Number || arguments[2].GetType() != LuaType::Number)
        throw StepFailure("a point is two numbers");
    return {arguments[1].GetFloat(), arguments[2].GetFloat()};
}

// Names must match in case as well: "Enter" is found, "enter" is not.
Key KeyNamed(const std::string& name)
{
    static const std::map<std::string, Key> kKeys = {
        {"Escape", Key::Escape},       {"Tab", Key::Tab},       {"Enter", Key::Enter},
        {"Backspace", Key::Backspace}, {"Delete", Key::Delete}, {"Up", Key::Up},
        {"Down", Key::Down},           {"Left", Key::Left},     {"Right", Key::Right},
    };
    // Checked ahead of `at`, whose own exception would not tell the scenario which name was wrong.
    if (!kKeys.contains(name))
        throw StepFailure("no key is named " + name);
    return kKeys.at(name);
}

// Without an argument it steps one frame.
CLuaValue Frames(Driver& driver, const CLuaValue& arguments)
{
    driver.Client().Step(arguments[1].Or(1));
    return {};
}

// A double holds whole milliseconds exactly up to 2^53, while a 32-bit int would overflow after
// 2,147,483,647 of them, about 25 days.
CLuaValue Now(Driver&, const CLuaValue&)
{
    return static_cast<double>(Engine::Clock::Milliseconds());
}

// True while the clock is not frozen, so a scenario can tell whether time passes by itself or not.
CLuaValue OnWallClock(Driver&, const CLuaValue&)
{
    return !Engine::Clock::IsFrozen();
}

// The input method is a template argument because the table of functions takes plain function
// pointers, which cannot carry a captured value. All three touch functions pass the same 0, so
// that down, move and up speak of one touch. The step afterwards lets the client run before the
// scenario's next line.
template <void (Input::*Event)(Engine::Vec2, int)>
CLuaValue Touch(Driver& driver, const CLuaValue& arguments)
{
    (Input::Get().*Event)(PointOf(arguments), 0);
    driver.Client().Step();
    return {};
}

// Kept apart from Touch because these input methods take a point and no number.
template <void (Input::*Event)(Engine::Vec2)>
CLuaValue RightButton(Driver& driver, const CLuaValue& arguments)
{
    (Input::Get().*Event)(PointOf(arguments));
    driver.Client().Step();
    return {};
}

// Unlike touch_down and touch_up, this leaves the whole click, with any steps it needs, to the
// test client.
CLuaValue Click(Driver& driver, const CLuaValue& arguments)
{
    driver.Client().Click(PointOf(arguments));
    return {};
}

CLuaValue Press(Driver& driver, const CLuaValue& arguments)
{
    driver.Client().Press(KeyNamed(arguments[1].GetString()));
    return {};
}

// The text is passed on as the scenario wrote it, with no conversion to GBK here.
CLuaValue TypeText(Driver& driver, const CLuaValue& arguments)
{
    driver.Client().Type(arguments[1].GetString());
    return {};
}

/// The z order among the desktop's children of what holds the window's node: a higher one is drawn over it.
int LevelOf(const RDWndBaseCL& window)
{
    // Null while there is no desktop; the climb below then ends at the topmost node.
    const Engine::Node* desktop = RDGetWndDeskTop() ? RDGetWndDeskTop()->GetNode() : nullptr;
    const Engine::Node* node = window.GetNode();
    // Stops at the node whose parent is the desktop. For desktop > A > B > window it goes from the
    // window to B to A, and A's z order is the result, since the orders of B and the window count
    // only inside A.
    while (node && node->GetParent() && node->GetParent() != desktop)
        node = node->GetParent();
    // A window without a node counts as level 0.
    return node ? node->GetZOrder() : 0;
}

// Gives nil if no window has that path, so a scenario can poll for one to appear. The table is a
// snapshot: it does not follow the window later, and must be asked for again after a step.
CLuaValue Control(Driver&, const CLuaValue& arguments)
{
    const RDWnd2DBaseCL* window = FindWindow(arguments[1].GetString());
    if (!window)
        return {};
    CLuaValue control;
    control["handle"] = window->GetGUIID();
    // The middle of the control rather than its corner.
    control["x"] = CenterOf(*window).x;
    control["y"] = CenterOf(*window).y;
    control["width"] = window->GetSizeM().width;
    control["height"] = window->GetSizeM().height;
    // The client keeps its texts in GBK, while scenarios compare UTF-8.
    control["text"] = StringHelper::convertGBKToUTF8(window->GetTextM(), true);
    control["enabled"] = window->GetEnableM();
    control["shown"] = IsShown(window);
    control["settled"] = IsSettled(window);
    control["level"] = LevelOf(*window);
    return control;
}

/// `find_text(text, [path])`: with a path, only among the labels that the control draws.
CLuaValue LabelOf(const ScreenText& found)
{
    CLuaValue label;
    label["text"] = found.text;
    label["x"] = found.center.x;
    label["y"] = found.center.y;
    label["width"] = found.size.width;
    label["height"] = found.size.height;
    return label;
}

// Keeps only labels whose whole text equals the argument, where find_text with a path also takes a
// label that merely contains it. No match gives an empty list, not nil.
CLuaValue FindVisibleTexts(Driver&, const CLuaValue& arguments)
{
    std::vector<ScreenText> found = VisibleTexts();
    std::erase_if(found, [text = arguments[1].GetString()](const ScreenText& label) { return label.text != text; });
    return LuaListOf(found, LabelOf);
}

// A path that leads to no window gives nil, just as a text that is not there does.
CLuaValue FindVisibleText(Driver&, const CLuaValue& arguments)
{
    std::optional<ScreenText> found;
    if (arguments[2].IsNil()) {
        found = FindText(arguments[1].GetString());
    } else if (const RDWnd2DBaseCL* window = FindWindow(arguments[2].GetString())) {
        const std::string text = arguments[1].GetString();
        for (const ScreenText& label : VisibleTextsOf(*window)) {
            // An exact match, once found, is never replaced; until then each later label that
            // contains the text replaces the one before. Looking for "OK" among "OK now", "OK",
            // "OK then" gives "OK"; without the middle one it gives "OK then".
            if (label.text.find(text) != std::string::npos && !(found && found->text == text))
                found = label;
        }
    }
    return found ? LabelOf(*found) : CLuaValue();
}

CLuaValue Stop(Driver& driver, const CLuaValue&)
{
    driver.Client().Quit();
    return {};
}

// The option is inverted on its way: `restart{loading = true}` passes false to the client, and
// leaving `loading` out passes true.
CLuaValue Restart(Driver& driver, const CLuaValue& arguments)
{
    driver.Client().Restart(!arguments[1]["loading"].Or(false));
    return {};
}

// Allowances stack up, so each call needs an end_allowed_errors of its own, and the latest ends
// first.
CLuaValue AllowErrors(Driver& driver, const CLuaValue& arguments)
{
    driver.AllowErrors(arguments[1].GetString());
    return {};
}

// No function in the table below lifts this again.
CLuaValue ForbidInLog(Driver& driver, const CLuaValue& arguments)
{
    driver.ForbidInLog(arguments[1].GetString());
    return {};
}

// The lambdas capture nothing, which lets them convert to the plain pointers that the table holds.
// Their second parameter is the whole argument table whatever it is called, hence `name[1]` and
// `code[1]`. The comma expressions run a call and then give nil.
const DriverFunctions kFunctions = {
    {"frames", Frames},
    {"now", Now},
    {"on_wall_clock", OnWallClock},
    {"touch_down", Touch<&Input::BeginTouch>},
    {"touch_move", Touch<&Input::MoveTouch>},
    {"touch_up", Touch<&Input::EndTouch>},
    {"mouse_click", Click},
    {"right_down", RightButton<&Input::PressRightButton>},
    {"right_up", RightButton<&Input::ReleaseRightButton>},
    {"press", Press},
    {"type_text", TypeText},
    {"control", Control},
    {"find_text", FindVisibleText},
    {"find_texts", FindVisibleTexts},
    {"visible_texts", [](Driver&, const CLuaValue&) { return LuaListOf(VisibleTexts(), &ScreenText::text); }},
    {"describe_windows", [](Driver&, const CLuaValue&) { return CLuaValue(DescribeWindows()); }},
    {"system_messages", [](Driver&, const CLuaValue&) { return LuaListOf(Engine::TakeShownMessages()); }},
    {"screenshot",
     [](Driver& driver, const CLuaValue& name) { return CLuaValue(driver.Screenshot(name[1].GetString())); }},
    {"eval", [](Driver& driver, const CLuaValue& code) { return driver.Client().Eval(code[1].GetString()); }},
    {"data_path", [](Driver& driver, const CLuaValue&) { return CLuaValue(driver.Client().DataPath()); }},
    {"is_quitting", [](Driver&, const CLuaValue&) { return CLuaValue(Engine::MainLoop::Get().IsQuitting()); }},
    {"stop_client", Stop},
    {"restart", Restart},
    {"is_loading", [](Driver& driver, const CLuaValue&) { return CLuaValue(driver.Client().IsLoading()); }},
    {"await_loading_window",
     [](Driver& driver, const CLuaValue&) { return driver.Client().AwaitLoadingWindow(), CLuaValue(); }},
    {"finish_loading", [](Driver& driver, const CLuaValue&) { return driver.Client().FinishLoading(), CLuaValue(); }},
    {"allow_errors", AllowErrors},
    {"forbid_in_log", ForbidInLog},
    {"end_allowed_errors", [](Driver& driver, const CLuaValue&) { return CLuaValue(driver.EndAllowedErrors()); }},
};

}  // namespace
