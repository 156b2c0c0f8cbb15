// Typed access to the stack and the globals of one Lua state, and the reporting of its failures.
// Globals are read and written raw: a script's metamethod must not raise an error outside a protected call.
#pragma once

#include "Classes/LuaCom/CLuaValue.h"
#include "Classes/LuaCom/LuaReports.h"

class CLuaState {
public:
    explicit CLuaState(lua_State* state = nullptr);
    virtual ~CLuaState() = default;
    CLuaState(const CLuaState&) = delete;
    CLuaState& operator=(const CLuaState&) = delete;

    lua_State* GetLuaState() const { return m_state; }
    int GetStackTop() const;
    void SetStackTop(int top);

    /// Arrives unsigned, as the scripts of window events expect: -1 is 4294967295.
    void Push(int number) { Push(CLuaValue(static_cast<uint32_t>(number))); }
    void Push(long long number) { Push(CLuaValue(static_cast<double>(number))); }
    void Push(const CLuaValue& value);
    void PushPointer(void* pointer) { Push(CLuaValue::FromPointer(pointer)); }
    void PushNil() { Push(CLuaValue()); }
    /// Pushes a new empty table.
    void NewTable();
    void SetTable(int index);
    void GetTable(int index);

    /// A copy of the value at a stack index. A function, a thread and a table inside itself read as nil.
    CLuaValue ValueAt(int index) const;

    // Each of these removes the top value, whatever it is.
    void Pop();
    CLuaValue PopValue();
    std::string PopString();
    void* PopPointer() { return PopValue().GetPointer(); }
    void Pop(bool& out);
    void Pop(double& out);
    void Pop(float& out) { out = PopNumber().GetFloat(); }
    void Pop(int& out) { out = PopNumber().GetInt(); }
    void Pop(long long& out) { out = PopNumber().GetInt64(); }
    void Pop(std::string& out) { out = PopString(); }
    void Pop(void*& out) { out = PopPointer(); }
    void Pop(CLuaValue::Map& out) { out = PopValue().GetTable(); }
    /// Reports a value of another type than `expected`; None expects any.
    void Pop(CLuaValue& out, LuaType expected);

    void SetGlobal(std::string_view name, const CLuaValue& value);
    void SetGlobalPointer(std::string_view name, void* pointer) { SetGlobal(name, CLuaValue::FromPointer(pointer)); }
    void SetGlobalNil(std::string_view name) { SetGlobal(name, {}); }
    void PushGlobal(std::string_view name);
    bool IsGlobalNil(std::string_view name);

    CLuaValue GetGlobal(std::string_view name);
    /// Changes `out` only when the global has the Lua type of `T`, and tells whether it did.
    template <class T>
    bool GetGlobal(std::string_view name, T& out)
    {
        const CLuaValue value = GetGlobal(name);
        out = value.Or(out);
        return value.GetType() == kLuaTypeOf<T>;
    }

    // These convert as Lua would, without a type test.
    int GetGlobalInt(std::string_view name) { return ConvertGlobal<int>(name); }
    long long GetGlobalInt64(std::string_view name) { return ConvertGlobal<long long>(name); }
    bool GetGlobalBool(std::string_view name) { return ConvertGlobal<bool>(name); }
    float GetGlobalFloat(std::string_view name) { return ConvertGlobal<float>(name); }
    double GetGlobalDouble(std::string_view name) { return ConvertGlobal<double>(name); }
    std::string GetGlobalString(std::string_view name) { return ConvertGlobal<std::string>(name); }
    void* GetGlobalPointer(std::string_view name) { return ConvertGlobal<void*>(name); }
    CLuaValue::Map GetGlobalTable(std::string_view name) { return ConvertGlobal<CLuaValue::Map>(name); }

    /// One entry of a global table, without copying the rest; nil when there is no such table.
    CLuaValue GetGlobalField(std::string_view table, std::string_view key);
    /// Does nothing when there is no such table.
    void SetGlobalField(std::string_view table, std::string_view key, const CLuaValue& value);

    static const char* toString(LuaType type);

    /// Unless `code` is 0, pops the message and reports it. Forgets the function and chunk names either way.
    void HandleError(int code);
    void SetErrorFunction(LuaErrorFunction report) { m_errorFunction = report; }
    const std::string& GetFunctionName() const { return m_functionName; }
    const std::string& GetChunkName() const { return m_chunkName; }

protected:
    lua_State* m_state;
    LuaErrorFunction m_errorFunction;
    std::string m_functionName;
    std::string m_chunkName;

private:
    CLuaValue PopNumber();

    template <class T>
    T ConvertGlobal(std::string_view name)
    {
        T value{};
        PushGlobal(name);
        Pop(value);
        return value;
    }
};

/// What CLuaScript and CLuaThread share: the arguments of the call that is being prepared.
class CLuaParamHelper : public CLuaState {
public:
    using CLuaState::CLuaState;

    /// Pushes and counts one argument.
    template <class T>
    void PushArgument(const T& argument)
    {
        if constexpr (std::same_as<T, int>)
            Push(argument);
        else
            Push(CLuaValue(argument));
        ++m_argumentCount;
    }

protected:
    int m_argumentCount = 0;
};
