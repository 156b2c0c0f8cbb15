// Arithmetic and number conversions, for `UI` and `CL`. 64-bit operands are decimal text in Lua; everything wraps.
#include "Classes/LuaCom/LuaBinder.h"
#include "Foundation/Text/CPP_AUX.h"

#include <charconv>
#include <cstdlib>

namespace {

/// Of the short form of an id.
constexpr int kShortIdRadix = 32;

// The sum is taken unsigned because signed overflow is undefined in C++, while unsigned arithmetic
// wraps.
int64_t Plus(uint64_t a, uint64_t b)
{
    return static_cast<int64_t>(a + b);
}

// 1 minus 2 wraps to the largest unsigned value, which the cast reads as -1.
int64_t Minus(uint64_t a, uint64_t b)
{
    return static_cast<int64_t>(a - b);
}

// The low 64 bits of a product are the same for signed and unsigned operands, so negative numbers
// come out right.
int64_t Multiply(uint64_t a, uint64_t b)
{
    return static_cast<int64_t>(a * b);
}

/// The divisor is not 0.
int64_t Quotient(int64_t dividend, int64_t divisor)
{
    // Dividing the smallest value by -1 would trap.
    return divisor == -1 ? Minus(0, dividend) : dividend / divisor;
}

bool Less(int64_t a, int64_t b)
{
    return a < b;
}

bool Lua_HexToInt(std::string_view text)
{
    return SetLuaRet(CPP_AUX::StrToAll<int>(text));
}

bool Lua_GUID2Str(uint64_t id)
{
    char digits[16];
    // In base 32 a digit holds 5 bits, so 64 bits need at most 13 digits and the buffer suffices.
    // No terminator is written, hence the view ends at the returned pointer. The id 1000 is 31 *
    // 32 + 8 and gives "v8".
    return SetLuaRet(std::string_view(digits, std::to_chars(digits, std::end(digits), id, kShortIdRadix).ptr));
}

bool Lua_Str2GUID(const char* text)
{
    // Reads "v8" back as 1000. Parsing stops at the first character that is no digit of the base,
    // and a text without digits gives 0.
    return SetLuaRet(std::strtoull(text, nullptr, kShortIdRadix));
}

}  // namespace

LUA_TOPIC(LuaApi_Numbers)
{
    ui.Def("Lua_Plus", [](uint64_t a, uint64_t b) { return SetLuaRet(Plus(a, b)); });
    ui.Def("Lua_Minus", [](uint64_t a, uint64_t b) { return SetLuaRet(Minus(a, b)); });
    ui.Def("Lua_Multiply", [](uint64_t a, uint64_t b) { return SetLuaRet(Multiply(a, b)); });
    ui.Def("Lua_Divided", [](int64_t a, int64_t b) { return b != 0 && SetLuaRet(Quotient(a, b)); });
    ui.Def("Lua_Less", Less);
    LUA_BIND(ui, Lua_HexToInt);
    LUA_BIND(ui, Lua_GUID2Str);
    LUA_BIND(ui, Lua_Str2GUID);

    LUA_BIND(cl, Plus);
    LUA_BIND(cl, Minus);
    LUA_BIND(cl, Multiply);
    // A division by 0 gives an empty text here, where the `UI` member answers false.
    cl.Def("Divided", [](int64_t a, int64_t b) { return b != 0 ? std::to_string(Quotient(a, b)) : ""; });
    LUA_BIND(cl, Less);
    // Returns only success as 1 or 0; the number itself is published by Lua_HexToInt.
    cl.Def("HexToInt", [](std::string_view text) { return Lua_HexToInt(text) ? 1 : 0; });
    // The operands are widened, and the cast keeps the low 32 bits: 2147483647 plus 1 gives
    // -2147483648.
    cl.Def("Add", [](int a, int b) { return static_cast<int>(Plus(a, b)); });
    cl.Def("Sub", [](int a, int b) { return static_cast<int>(Minus(a, b)); });
    cl.Def("Mul", [](int a, int b) { return static_cast<int>(Multiply(a, b)); });
    cl.Def("Div", [](int a, int b) { return b != 0 ? static_cast<int>(Quotient(a, b)) : 0; });
}
