/*
 * Turns a JSON array of tip elements into TipInfo parts, appended in array order to the caller's
 * vector. Both entry points parse the text into a tree and pass its root to ReadArray, which lets
 * ReadPart choose the fields by an element's type string. The readers for optional fields give
 * nothing for a key that is absent or of another JSON type, so one odd value does not cost the
 * part its other fields.
 */
#include "Classes/Windows/Item/GUITipParser.h"

#include "Classes/App/Tools.h"
#include "Foundation/Text/StringHelper.h"
#include "Platform/Engine/Log.h"

#include <json/json.h>

namespace {

std::optional<int> IntOf(const Json::Value& value)
{
    // jsoncpp's isInt also accepts a real number without a fraction, so the type is tested first:
    // 5 passes, 5.0 gives nothing.
    return value.type() != Json::realValue && value.isInt() ? std::optional(value.asInt()) : std::nullopt;
}

std::optional<bool> BoolOf(const Json::Value& value)
{
    return value.isBool() ? std::optional(value.asBool()) : std::nullopt;
}

std::optional<std::string> TextOf(const Json::Value& value)
{
    return value.isString() ? std::optional(value.asString()) : std::nullopt;
}

/// A script may have written the number signed.
uint32_t UnsignedOf(const Json::Value& number)
{
    // A negative number wraps modulo 2^32, so -1 becomes 4294967295.
    return static_cast<uint32_t>(number.asInt64());
}

std::optional<RDColor> ColorOf(const Json::Value& value)
{
    if (value.isNumeric())
        return UnsignedOf(value);
    return value.isString() ? std::optional<RDColor>(Tools::GetColor(value.asString())) : std::nullopt;
}

void ReadImage(const Json::Value& json, TipInfo& part)
{
    part.kind = TipInfo::kImage;
    part.imageId = UnsignedOf(json["imgid"]);
    part.color = ColorOf(json["color"]);
    part.gray = BoolOf(json["gray"]);
    part.width = IntOf(json["width"]);
    part.height = IntOf(json["height"]);
    part.animate = BoolOf(json["animate"]);
}

void ReadText(const Json::Value& json, TipInfo& part)
{
    part.kind = TipInfo::kText;
    // Without an integer here the part keeps its default from TipInfo; 0 turns it off and any
    // other number on.
    if (const auto autoLine = IntOf(json["autoline"]))
        part.autoLine = *autoLine != 0;
    part.color = ColorOf(json["color"]);
    part.font = TextOf(json["font"]);
    part.left = IntOf(json["left"]);
    part.width = IntOf(json["width"]);
    part.align = IntOf(json["align"]);
    part.text = TextOf(json["info"]);
}

/// False for an element that describes no part.
bool ReadPart(const Json::Value& json, TipInfo& part)
{
    // Keys may be looked up only in an object. An element of another kind gets no type, matches no
    // branch and ends in false.
    const auto type = json.isObject() ? TextOf(json["type"]) : std::nullopt;
    if (type == "all") {
        part.kind = TipInfo::kAll;
        part.width = IntOf(json["width"]);
        part.height = IntOf(json["height"]);
    } else if (type == "set") {
        part.kind = TipInfo::kSet;
        part.offsetX = IntOf(json["offx"]);
        part.offsetY = IntOf(json["offy"]);
        part.posX = IntOf(json["posx"]);
        part.posY = IntOf(json["posy"]);
    } else if (type == "line") {
        part.kind = TipInfo::kLine;
    } else if (type == "img" && json["imgid"].isNumeric()) {
        // Reached only with a numeric imgid: a missing one would read as 0, so such an element is
        // dropped instead.
        ReadImage(json, part);
    } else if (type == "text") {
        ReadText(json, part);
    } else {
        return false;
    }
    return true;
}

void ReadArray(const Json::Value& array, std::vector<TipInfo>& parts)
{
    for (const Json::Value& element : array) {
        if (TipInfo part; ReadPart(element, part))
            parts.push_back(std::move(part));
    }
}

void LogParseError(const Json::Reader& reader, const std::string& text)
{
    const auto errors = reader.getStructuredErrors();
    // Kept within the text, as it is added to the text's pointer below; with no error recorded the
    // whole text is printed.
    const size_t offset = errors.empty() ? 0 : std::min<size_t>(errors.front().offset_start, text.size());
    LogError("GetParseError %d\n", static_cast<int>(errors.size()));
    LogError("Parse string is %s\n", text.c_str());
    LogError("Error starts from %s\n", text.c_str() + offset);
}

}  // namespace

void GUITipParser::ReadParts(const std::string& json, std::vector<TipInfo>& parts)
{
    try {
        if (Json::Value root; Json::Reader().parse(json, root) && root.isArray())
            ReadArray(root, parts);
    } catch (const Json::Exception&) {
        // Nesting too deep, or a number out of range: the tip shows what was read until then.
    }
}

void GUITipParser::parseTipLayout(std::string text, std::vector<TipInfo>& parts)
{
    if (text.empty())
        return;
    // Turns each bare line feed into a backslash and an n, the form JSON wants inside a string. A
    // logged offset counts in the text after this change.
    StringHelper::replace_all_distinct(text, "\n", "\\n");
    try {
        Json::Reader reader;
        Json::Value root;
        if (!reader.parse(text, root))
            LogParseError(reader, text);
        else if (!root.isArray())
            LogError("Text is not a json array\n");
        else
            ReadArray(root, parts);
    } catch (const Json::Exception& error) {
        LogError("Error starts from %s\n", error.what());
    }
}
