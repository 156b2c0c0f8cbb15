// Encodings, digests, and measuring text in a font, for `UI` and `CL`.
#include "Classes/LuaCom/LuaBinder.h"
#include "Foundation/Crypto/MD5.h"
#include "Foundation/Crypto/ZBase64.h"
#include "Foundation/Drawing/ICanvas.h"
#include "Foundation/Text/StringHelper.h"
#include "Foundation/Text/ZUrl.h"
#include "QVGUI/Core/RDUIManagerCL.h"

#include <algorithm>
#include <climits>

namespace {

/// The named font; the current one for an unknown name.
const IRDFont* FindFont(std::string_view name)
{
    const ICanvas* canvas = RDGetUIManager()->GetCanvas();
    if (!canvas)
        return nullptr;
    const IRDFont* font = canvas->GetFont(name);
    return font ? font : canvas->GetCurFont();
}

bool Lua_GetFontStrHeight(std::string_view fontName)
{
    const IRDFont* font = FindFont(fontName);
    return font && SetLuaRet(font->FontHeight);
}

bool Lua_GetFontStrWidth(std::string_view fontName, const char* text)
{
    const IRDFont* font = FindFont(fontName);
    // A two-byte character is a full width, any other byte a half. A script may measure a text that a getter handed it
    // in GBK, as it came from a table, so only UTF-8 is converted.
    return font && SetLuaRet(font->FontWidth * static_cast<int>(StringHelper::convertUTF8ToGBK(text).size()) / 2);
}

/// Gives {head, rest} of a GBK text, each after `convert`.
bool CutGbk(std::string_view fontName, std::string_view text, int width, std::string (*convert)(const std::string&))
{
    const IRDFont* font = FindFont(fontName);
    if (!font)
        return false;
    std::string head;
    std::string rest;
    RDCutString(font, text, width, head, rest);
    return SetLuaRet(LuaList(convert(head), convert(rest)));
}

bool CutString(std::string_view fontName, const char* text, int width)
{
    return CutGbk(fontName, text, width, [](const std::string& piece) { return piece; });
}

bool Lua_CutString(std::string_view fontName, const char* text, uint32_t width)
{
    // Cut as GBK, since pairing the bytes of UTF-8 would split characters; a text that is GBK already, as a table's
    // text that a getter handed the script, stays as it is.
    return CutGbk(fontName, StringHelper::convertUTF8ToGBK(text), static_cast<int>(std::min<uint32_t>(width, INT_MAX)),
                  [](const std::string& piece) { return StringHelper::convertGBKToUTF8(piece, true); });
}

bool Lua_MD5File(const char* path)
{
    const std::string digest = MD5::HexOfFile(path, true);
    return !digest.empty() && SetLuaRet(digest);
}

}  // namespace

LUA_TOPIC(LuaApi_Text)
{
    ui.Def("Lua_UrlEncode", [](std::string_view text) { return SetLuaRet(ZUrlEncode(text)); });
    ui.Def("Lua_UrlDecode", [](std::string_view text) { return SetLuaRet(ZUrlDecode(text)); });
    ui.Def("Lua_Base64Encode", [](std::string_view bytes) { return SetLuaRet(ZBase64::Encode(bytes)); });
    ui.Def("Lua_Base64Decode", [](std::string_view text) { return SetLuaRet(ZBase64::Decode(text)); });
    ui.Def("Lua_MD5String", [](const char* text) { return SetLuaRet(MD5::HexOf(text, true)); });
    LUA_BIND(ui, Lua_MD5File);
    LUA_BIND(ui, Lua_GetFontStrHeight);
    LUA_BIND(ui, Lua_GetFontStrWidth);
    LUA_BIND(ui, Lua_CutString);

    cl.Def("GBK2UTF8", [](std::string_view text) { return StringHelper::convertGBKToUTF8(text, true); });
    cl.Def("UTF82GBK", [](std::string_view text) { return StringHelper::convertUTF8ToGBK(text, true); });
    LUA_BIND(cl, CutString);
}
