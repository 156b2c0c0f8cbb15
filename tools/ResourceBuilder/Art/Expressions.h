// The Lua expressions of a sheet, and the variables that they see.
#pragma once

#include "tools/ResourceBuilder/Core/BuildError.h"

#include <map>
#include <memory>
#include <string_view>

struct lua_State;

namespace Resources {

/// Values are texts; one that spells a number is a number to an expression.
struct Scope {
    const Scope* outer = nullptr;
    std::map<std::string, std::string, std::less<>> variables;

    const std::string* Find(std::string_view name) const;
};

class Expressions {
public:
    Expressions();
    Expressions(const Expressions&) = delete;
    Expressions& operator=(const Expressions&) = delete;

    /// Replaces every "{expression}" by its value.
    std::string Interpolate(std::string_view text, const Scope& scope, const Origin& origin);
    /// False for false, an unset variable, 0 and the empty text.
    bool Test(const std::string& expression, const Scope& scope, const Origin& origin);

private:
    /// Leaves the value alone on Lua's stack.
    void Evaluate(const std::string& expression, const Scope& scope, const Origin& origin);
    static int LookUp(lua_State* lua);

    std::unique_ptr<lua_State, void (*)(lua_State*)> m_lua;
    const Scope* m_scope = nullptr;
};

}  // namespace Resources
