// Declares the members of `UI`, `GUI` and `CL`. Every file of Classes/LuaCom/Api is one topic, which the build finds:
//
//     namespace {
//     bool Lua_GetLevel(uint64_t guid) { ... return SetLuaRet(level); }
//     }
//
//     LUA_TOPIC(LuaApi_Roles)  // the file's name
//     {
//         LUA_BIND(ui, Lua_GetLevel);
//         cl.Def("GetLevel", [](uint64_t guid) { return LevelOf(guid); });
//     }
//
// A member is a plain function or a lambda; the object before the colon is not passed to it. Parameters and results are
// bool, numbers and enums (which wrap to their width), 64-bit integers (decimal text in Lua), std::string, string_view,
// const char*, or CLuaValue for anything. Arguments of another type or number raise a Lua error before the member runs.
// A member needs no try block: `UI` and `CL` log an exception and give a neutral result, `GUI` raises it in Lua.
#pragma once

#include "Classes/LuaCom/LuaAux.h"

#include <optional>
#include <source_location>
#include <stdexcept>
#include <utility>

/// Thrown by a member of any of the three objects in order to raise a Lua error.
class LuaScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A text parameter for which a script may also pass nil.
using TextOrNil = std::optional<std::string>;

template <>
inline constexpr LuaType kLuaTypeOf<TextOrNil> = LuaType::String;

template <>
inline TextOrNil CLuaValue::As<TextOrNil>() const
{
    return IsNil() ? TextOrNil() : TextOrNil(GetString());
}

/// One bound member, with its types erased.
struct LuaMember {
    /// Calls `target` with one value per parameter.
    using Invoker = CLuaValue (*)(const void* target, const CLuaValue* arguments);

    std::string name;
    std::vector<LuaType> parameters;
    LuaType result;  ///< Nil when it returns nothing
    Invoker invoke;
    std::shared_ptr<const void> target;
    std::source_location where;
    bool takesAnyArguments = false;
    uint32_t takesNil = 0;  ///< one bit per parameter
};

/// The members of one of the three objects.
class LuaBinder {
public:
    using Where = std::source_location;

    template <class Result, class... Params>
    void Def(std::string name, Result (*function)(Params...), Where where = Where::current())
    {
        Add<Result, Params...>(std::move(name), KeepFunction(reinterpret_cast<AnyFunction>(function)),
                               &CallFunction<Result, Params...>, where);
    }

    template <class Lambda>
    requires std::is_class_v<Lambda>
    void Def(std::string name, Lambda lambda, Where where = Where::current())
    {
        // Without captures it is a plain function, and shares its glue with all others of its signature.
        if constexpr (requires { +lambda; })
            Def(std::move(name), +lambda, where);
        else
            DefClosure(std::move(name), std::move(lambda), &Lambda::operator(), where);
    }

    /// A member that takes any arguments and does nothing.
    void DefIgnored(std::string name, Where where = Where::current());

    const std::vector<LuaMember>& GetMembers() const { return m_members; }

private:
    using AnyFunction = void (*)();

    template <class Result, class... Params, class Callable, size_t... Index>
    static CLuaValue Apply(const Callable& callable, [[maybe_unused]] const CLuaValue* arguments,
                           std::index_sequence<Index...>)
    {
        if constexpr (std::is_void_v<Result>) {
            callable(arguments[Index].template As<std::decay_t<Params>>()...);
            return {};
        } else {
            return callable(arguments[Index].template As<std::decay_t<Params>>()...);
        }
    }

    template <class Result, class... Params>
    static CLuaValue CallFunction(const void* target, const CLuaValue* arguments)
    {
        const auto function = reinterpret_cast<Result (*)(Params...)>(*static_cast<const AnyFunction*>(target));
        return Apply<Result, Params...>(function, arguments, std::index_sequence_for<Params...>());
    }

    template <class Lambda, class Result, class... Params>
    void DefClosure(std::string name, Lambda lambda, Result (Lambda::*)(Params...) const, Where where)
    {
        const auto invoke = [](const void* target, const CLuaValue* arguments) {
            return Apply<Result, Params...>(*static_cast<const Lambda*>(target), arguments,
                                            std::index_sequence_for<Params...>());
        };
        const auto destroy = [](const void* target) { delete static_cast<const Lambda*>(target); };
        Add<Result, Params...>(std::move(name), Keep(new Lambda(std::move(lambda)), destroy), invoke, where);
    }

    template <class Result, class... Params>
    void Add(std::string name, std::shared_ptr<const void> target, LuaMember::Invoker invoke, Where where)
    {
        const LuaType result = std::is_void_v<Result> ? LuaType::Nil : kLuaTypeOf<std::decay_t<Result>>;
        AddMember(std::move(name), {kLuaTypeOf<std::decay_t<Params>>...}, result, invoke, std::move(target), where);
        AllowNil({std::same_as<std::decay_t<Params>, TextOrNil>...});
    }

    static std::shared_ptr<const void> Keep(const void* target, void (*destroy)(const void*));
    static std::shared_ptr<const void> KeepFunction(AnyFunction function);
    void AddMember(std::string name, std::initializer_list<LuaType> parameters, LuaType result,
                   LuaMember::Invoker invoke, std::shared_ptr<const void> target, Where where);
    /// For the parameters of the member that was added last.
    void AllowNil(std::initializer_list<bool> allowed);

    std::vector<LuaMember> m_members;
};

/// Binds a function under its own name, less its class.
#define LUA_BIND(binder, function) (binder).Def(#function, function)

/// Opens the function in which a topic file binds its members to `ui`, `gui` and `cl`.
#define LUA_TOPIC(file)                                                                                                \
    void Bind##file([[maybe_unused]] LuaBinder& ui, [[maybe_unused]] LuaBinder& gui, [[maybe_unused]] LuaBinder& cl)

/// The members of every topic.
struct LuaMembers {
    LuaBinder ui;
    LuaBinder gui;
    LuaBinder cl;

    static const LuaMembers& Get();
};
