/*
 * Converts between control codes such as "#NAME<a:1,b:2>#" and a name with a parameter map.
 * ParseControlCode separates the name from the bracketed text and hands the latter to
 * ParseControlDataCode, while DeParseScriptData writes the same form back, with ':' in each pair.
 */
#include "QVGUI/RichText/GUIStringParse.h"

#include "Foundation/Text/Format.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"

#include <utility>

// Every separator lies below 0x40 and so is never the second byte of a GBK character: these scans go byte by byte.

int GUIStringParse::ParseControlCode(std::string_view text, RichEditScripData& code)
{
    if (!text.starts_with('#'))
        return 0;
    std::string name, pairs;
    std::string* part = &name;
    size_t length = 1;
    while (length < text.size()) {
        // `length` counts the bytes consumed, brackets included: "#A<b:1>#" gives 8.
        const char character = text[length++];
        if (character == '#')
            break;
        // Brackets only switch the target and are not stored; text after '>' goes on with the
        // name.
        if (character == '<')
            part = &pairs;
        else if (character == '>')
            part = &name;
        else
            *part += character;
    }
    code.name = std::move(name);
    ParseControlDataCode(pairs, code);
    return static_cast<int>(length);
}

void GUIStringParse::ParseControlDataCode(std::string_view pairs, RichEditScripData& code)
{
    std::string key, value;
    bool inValue = false;
    const auto endPair = [&] {
        inValue = false;
        // A key without a value is stored with an empty one, and a repeated key keeps its last
        // value.
        if (!key.empty())
            code.params[std::exchange(key, {})] = std::exchange(value, {});
    };
    for (const char character : pairs) {
        // Only the first ':' or '=' of a pair splits it: "a:b:c" gives key "a" and value "b:c".
        if (character == ',')
            endPair();
        else if (!inValue && (character == ':' || character == '='))
            inValue = true;
        else
            (inValue ? value : key) += character;
    }
    // The last pair has no comma behind it to end it.
    endPair();
}

std::string GUIStringParse::DeParseScriptData(const RichEditScripData& code)
{
    std::string pairs;
    for (const auto& [key, value] : code.params)
        pairs += Format("%s%s:%s", pairs.empty() ? "" : ",", key, value);
    return Format("#%s<%s>#", code.name, pairs);
}

bool GUIStringParse::IsLinkControl(std::string_view text, std::string_view name)
{
    // '#' is tested first because substr(1) would throw on an empty text.
    return text.starts_with('#') && text.substr(1).starts_with(name);
}

std::string GUIStringParse::GetExtraMoveDataByScript(const RichEditScripData& code, uint32_t questId)
{
    if (StringHelper::stringToInt(code.Text("MOVE")) == 0)
        return {};
    std::string link = Gbk("<STR:传送");
    for (const auto& [key, value] : code.params) {
        // The new link opens with its own STR, so that of the source is left out.
        if (key != "STR")
            link += Format(",%s:%s", key, value);
    }
    return link + Format(",QUESTID:%d,TRANSFER:1>", questId);
}
