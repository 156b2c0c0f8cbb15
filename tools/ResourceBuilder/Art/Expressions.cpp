/*
 * Evaluates the Lua expressions in a sheet's text against a chain of variable scopes. Interpolate
 * and Test both go through Evaluate, which points m_scope at the caller's scope, runs the chunk
 * and leaves one result on the stack. Global names miss in an empty table and so reach LookUp,
 * which asks the scope first and the library second. One Lua state serves all calls, so a result
 * must be read before the next Evaluate clears the stack.
 */
#include "tools/ResourceBuilder/Art/Expressions.h"

#include "tools/ResourceBuilder/Core/SourceText.h"

#include <lua.hpp>

namespace Resources {
namespace {

/// Gives the functions that expressions may call. Nothing random is among them: results are cached.
constexpr char kLibrary[] = R"lua(
    local library, tonumber, floor = math, tonumber, math.floor
    library.random, library.randomseed = nil, nil
    library.format = string.format

    local function channel(colour, i)
        return #colour == 4 and tonumber(colour:sub(i + 1, i + 1), 16) * 17 or tonumber(colour:sub(2 * i, 2 * i + 1), 16)
    end
    function library.mix(from, to, share)
        local colour = "#"
        for i = 1, 3 do
            colour = colour .. ("%02x"):format(floor(channel(from, i) * (1 - share) + channel(to, i) * share + 0.5))
        end
        return colour
    end
    return library
)lua";

}  // namespace

const std::string* Scope::Find(std::string_view name) const
{
    // The innermost scope wins, so a loop variable hides one of the same name further out.
    const auto found = variables.find(name);
    if (found != variables.end())
        return &found->second;
    return outer ? outer->Find(name) : nullptr;
}

Expressions::Expressions() : m_lua(luaL_newstate(), lua_close)
{
    lua_State* lua = m_lua.get();
    luaL_openlibs(lua);

    // The globals become an empty table whose misses go to LookUp.
    lua_newtable(lua);
    // This metatable gets LookUp as its __index, a closure over two values in the order pushed:
    // this object's address, then the table that the library chunk returns. The stored address
    // would go stale if the object were copied or moved.
    lua_newtable(lua);
    lua_pushlightuserdata(lua, this);
    // Runs before the globals are replaced, because the chunk takes math, string and tonumber from
    // the standard ones.
    if (luaL_dostring(lua, kLibrary) != 0)
        throw std::logic_error(lua_tostring(lua, -1));
    lua_pushcclosure(lua, LookUp, 2);
    lua_setfield(lua, -2, "__index");
    lua_setmetatable(lua, -2);
    lua_replace(lua, LUA_GLOBALSINDEX);
}

int Expressions::LookUp(lua_State* lua)
{
    const auto* self = static_cast<Expressions*>(lua_touserdata(lua, lua_upvalueindex(1)));
    const std::string* value = self->m_scope->Find(lua_tostring(lua, 2));
    // A variable hides a library function of the same name. lua_rawget replaces the key on the
    // stack by the library's entry, or by nil.
    if (!value)
        lua_rawget(lua, lua_upvalueindex(2));
    else if (const auto number = TryParseNumber(*value))
        lua_pushnumber(lua, *number);
    else
        lua_pushstring(lua, value->c_str());
    return 1;
}

void Expressions::Evaluate(const std::string& expression, const Scope& scope, const Origin& origin)
{
    lua_State* lua = m_lua.get();
    lua_settop(lua, 0);
    m_scope = &scope;
    const std::string chunk = "return " + expression;
    if (luaL_loadbuffer(lua, chunk.data(), chunk.size(), "=expression") != 0 || lua_pcall(lua, 0, 1, 0) != 0)
        throw BuildError(origin, "{" + expression + "}: " + lua_tostring(lua, -1));
}

std::string Expressions::Interpolate(std::string_view text, const Scope& scope, const Origin& origin)
{
    std::string result;
    for (size_t open = 0; (open = text.find('{')) != text.npos;) {
        // The first '}' ends the expression, so no expression can contain one. Inserted values are
        // not scanned again: with w as "10", "a{w/2}b" gives "a5b".
        const size_t close = text.find('}', open);
        if (close == text.npos)
            throw BuildError(origin, "a '{' is never closed");
        const std::string expression(text.substr(open + 1, close - open - 1));
        result += text.substr(0, open);
        text.remove_prefix(close + 1);

        // A bare variable keeps its spelling, as "007" must.
        if (const std::string* variable = scope.Find(expression)) {
            result += *variable;
            continue;
        }
        Evaluate(expression, scope, origin);
        const char* value = lua_tostring(m_lua.get(), -1);
        if (!value)
            throw BuildError(origin, "{" + expression + "} is neither a number nor a text");
        result += value;
    }
    return result.append(text);
}

bool Expressions::Test(const std::string& expression, const Scope& scope, const Origin& origin)
{
    Evaluate(expression, scope, origin);
    // Numbers and texts both convert to a text here, so the number 0 is caught as "0". Booleans
    // and nil give null and fall through to Lua's own truth.
    if (const char* value = lua_tostring(m_lua.get(), -1))
        return *value != '\0' && std::string_view(value) != "0";
    return lua_toboolean(m_lua.get(), -1);
}

}  // namespace Resources
