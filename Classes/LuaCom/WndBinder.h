// Turns an operation on one class of window into a member of `GUI`, of `UI`, or of both:
//
//     WndBinder<RDWnd2DEditCL> edit(ui, gui);
//     edit.Twins("EditSetInt", &RDWnd2DEditCL::SetInt);  // GUI:EditSetInt(handle, 5) and UI:Lua_EditSetInt(5)
//
// An operation is a member function, or a function or captureless lambda that takes the window first. It does not run
// on a window that is gone or of another class. `GUI` then gives a neutral result, and `UI` logs and gives false.
//
//     the operation gives            `GUI` returns             `UI` returns
//     nothing                        nothing                   true
//     a flag, number, colour, text   that                      true, with that in `LuaRet`
//     RDPoint, RDSize, CLuaValue     true, with it in `LuaRet` the same; both give false for nil
#pragma once

#include "Classes/LuaCom/LuaBinder.h"
#include "Classes/LuaCom/ScriptWindows.h"

/// A parameter of an operation that passes through ToPixels.
class Pixels {
public:
    Pixels(int value) : m_value(ToPixels(value)) {}
    operator int() const { return m_value; }

private:
    int m_value;
};

namespace WndBinding {

template <class T>
struct InLua {
    using Type = T;
};
template <>
struct InLua<RDColor> {
    using Type = uint32_t;
};
template <>
struct InLua<Pixels> {
    using Type = int;
};
/// The type in which a parameter or result crosses to Lua.
template <class T>
using LuaForm = typename InLua<std::decay_t<T>>::Type;

template <class Result, class... Params>
struct Signature {};

template <class Result, class Wnd, class... Params>
Signature<LuaForm<Result>, LuaForm<Params>...> SignatureOf(Result (*)(Wnd&, Params...));
template <class Result, class Wnd, class... Params>
Signature<LuaForm<Result>, LuaForm<Params>...> SignatureOf(Result (Wnd::*)(Params...));
template <class Result, class Wnd, class... Params>
Signature<LuaForm<Result>, LuaForm<Params>...> SignatureOf(Result (Wnd::*)(Params...) const);

/// As a pointer, a lambda shares its glue with all operations of its signature.
template <class Operation>
auto AsPointer(Operation operation)
{
    if constexpr (std::is_class_v<Operation>)
        return +operation;
    else
        return operation;
}

template <class T>
concept Compound = std::same_as<T, RDPoint> || std::same_as<T, RDSize> || std::same_as<T, CLuaValue>;

inline bool Publish(const CLuaValue& value)
{
    return !value.IsNil() && SetLuaRet(value);
}
inline bool Publish(RDPoint point)
{
    return SetLuaRet(LuaList(point.x, point.y));
}
inline bool Publish(RDSize size)
{
    return SetLuaRet(LuaList(size.width, size.height));
}

}  // namespace WndBinding

template <class Wnd>
class WndBinder {
public:
    using Where = LuaBinder::Where;

    WndBinder(LuaBinder& ui, LuaBinder& gui) : m_ui(ui), m_gui(gui) {}

    /// `GUI:name(handle, ...)`.
    void Gui(const char* name, auto operation, Where where = Where::current())
    {
        const auto pointer = WndBinding::AsPointer(operation);
        DefByHandle(name, pointer, decltype(WndBinding::SignatureOf(pointer))(), where);
    }

    /// A getter of `GUI` that gives `fallback` in place of the neutral result.
    template <class Value>
    void GuiOr(const char* name, Value (Wnd::*getter)() const, std::type_identity_t<Value> fallback,
               Where where = Where::current())
    {
        const auto member = [getter, fallback](int handle) {
            const Wnd* window = Find(handle);
            return window ? (window->*getter)() : fallback;
        };
        m_gui.Def(name, member, where);
    }

    /// `UI:name(...)`, on the current window.
    void Ui(const std::string& name, auto operation, Where where = Where::current())
    {
        const auto pointer = WndBinding::AsPointer(operation);
        DefOnCurrent<false>(m_ui, name, pointer, decltype(WndBinding::SignatureOf(pointer))(), where);
    }

    /// The same, but the flag that the operation gives is the result, and does not go to `LuaRet`.
    void UiDirect(const std::string& name, auto operation, Where where = Where::current())
    {
        const auto pointer = WndBinding::AsPointer(operation);
        DefOnCurrent<true>(m_ui, name, pointer, decltype(WndBinding::SignatureOf(pointer))(), where);
    }

    /// `GUI:name` and `UI:Lua_name`.
    void Twins(const char* name, auto operation, Where where = Where::current())
    {
        Gui(name, WndBinding::AsPointer(operation), where);
        Ui(TwinOf(name), WndBinding::AsPointer(operation), where);
    }

    /// Twins that both return the operation's flag.
    void TwinsDirect(const char* name, auto operation, Where where = Where::current())
    {
        Gui(name, WndBinding::AsPointer(operation), where);
        UiDirect(TwinOf(name), WndBinding::AsPointer(operation), where);
    }

    /// Twins of which that of `GUI` takes no handle either, and behaves as that of `UI`.
    void TwinsOnCurrent(const char* name, auto operation, Where where = Where::current())
    {
        const auto pointer = WndBinding::AsPointer(operation);
        DefOnCurrent<false>(m_gui, name, pointer, decltype(WndBinding::SignatureOf(pointer))(), where);
        Ui(TwinOf(name), pointer, where);
    }

private:
    static std::string TwinOf(const char* name) { return std::string("Lua_") + name; }
    static Wnd* Find(int handle) { return WndHandle<Wnd>::FromId(handle).Get(); }

    template <class Operation, class Result, class... Params>
    void DefByHandle(const char* name, Operation operation, WndBinding::Signature<Result, Params...>, Where where)
    {
        const auto member = [operation](int handle, Params... arguments) {
            Wnd* window = Find(handle);
            if constexpr (WndBinding::Compound<Result>)
                return window && WndBinding::Publish(std::invoke(operation, *window, arguments...));
            else
                return window ? Result(std::invoke(operation, *window, arguments...)) : Result();
        };
        m_gui.Def(name, member, where);
    }

    template <bool Direct, class Operation, class Result, class... Params>
    static void DefOnCurrent(LuaBinder& binder, const std::string& name, Operation operation,
                             WndBinding::Signature<Result, Params...>, Where where)
    {
        const auto member = [operation](Params... arguments) -> bool {
            Wnd* window = LuaAux::GetTemporary<Wnd>();
            if (!window)
                return false;
            if constexpr (std::is_void_v<Result>) {
                std::invoke(operation, *window, arguments...);
                return true;
            } else if constexpr (Direct) {
                return std::invoke(operation, *window, arguments...);
            } else {
                return WndBinding::Publish(Result(std::invoke(operation, *window, arguments...)));
            }
        };
        binder.Def(name, member, where);
    }

    LuaBinder& m_ui;
    LuaBinder& m_gui;
};
