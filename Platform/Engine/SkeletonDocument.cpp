/*
 * Converts skeleton documents between JSON and a packed form, with Json::Value as the common
 * ground. After the magic, a packed value is a type byte and a 32-bit word, which is a number's
 * float bits, a text's length or a container's count; text or members follow. The Write functions
 * append to a string, and the Take functions consume a view from its front, so both must keep the
 * same order.
 */
#include "Platform/Engine/SkeletonDocument.h"

#include <json/json.h>

#include <bit>
#include <memory>
#include <stdexcept>
#include <utility>

namespace Engine {
namespace {

constexpr std::string_view kMagic = "TSK1";
// Bounds the recursion of TakeValue, whatever a damaged file claims.
constexpr int kDeepestNesting = 16;

enum Type : char { kNumber = 'n', kText = 't', kList = 'l', kObject = 'o' };

void WriteWord(std::string& bytes, uint32_t word)
{
    // Lowest byte first on any machine: 0x01020304 becomes 04 03 02 01.
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>(word >> shift);
}

void WriteText(std::string& bytes, const std::string& text)
{
    WriteWord(bytes, static_cast<uint32_t>(text.size()));
    bytes += text;
}

void WriteValue(std::string& bytes, const Json::Value& value)
{
    if (value.isString()) {
        WriteText(bytes += kText, value.asString());
    } else if (value.isArray() || value.isObject()) {
        WriteWord(bytes += value.isArray() ? kList : kObject, value.size());
        for (auto member = value.begin(); member != value.end(); ++member) {
            // A member's name is written without a type byte, as TakeValue expects.
            if (value.isObject())
                WriteText(bytes, member.name());
            WriteValue(bytes, *member);
        }
    } else {
        // Whatever is left is stored as a float: 1.5 as 'n' 00 00 C0 3F, null as 0 and true as 1.
        WriteWord(bytes += kNumber, std::bit_cast<uint32_t>(value.asFloat()));
    }
}

std::string_view Take(std::string_view& bytes, size_t count)
{
    if (count > bytes.size())
        throw std::runtime_error("it ends early");
    // The result points into the caller's buffer, so it must not outlive that.
    return std::exchange(bytes, bytes.substr(count)).substr(0, count);
}

uint32_t TakeWord(std::string_view& bytes)
{
    uint32_t word = 0;
    // Through uint8_t, because a negative char would spread its sign over the higher bytes.
    for (int shift = 0; shift < 32; shift += 8)
        word |= uint32_t{static_cast<uint8_t>(Take(bytes, 1).front())} << shift;
    return word;
}

Json::Value TakeValue(std::string_view& bytes, int depth)
{
    const char type = Take(bytes, 1).front();
    const uint32_t word = TakeWord(bytes);
    if (type == kNumber)
        return std::bit_cast<float>(word);
    if (type == kText)
        return std::string(Take(bytes, word));
    if ((type != kList && type != kObject) || depth > kDeepestNesting)
        throw std::runtime_error("it holds an impossible value");

    Json::Value container(type == kList ? Json::arrayValue : Json::objectValue);
    // A count that is too large ends in the throw from Take, as each member uses up bytes and
    // nothing is reserved ahead.
    for (uint32_t i = 0; i < word; ++i) {
        Json::Value& member = type == kList ? container[i] : container[std::string(Take(bytes, TakeWord(bytes)))];
        member = TakeValue(bytes, depth + 1);
    }
    return container;
}

}  // namespace

Json::Value ParseSkeletonJson(std::string_view text)
{
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    Json::Value document;
    if (!reader->parse(text.data(), text.data() + text.size(), &document, nullptr))
        throw std::runtime_error("it is not JSON");
    return document;
}

Json::Value UnpackSkeleton(std::string_view bytes)
{
    if (Take(bytes, kMagic.size()) != kMagic)
        throw std::runtime_error("it is not a packed skeleton");
    return TakeValue(bytes, 0);
}

std::string PackSkeleton(std::string_view json)
{
    std::string bytes(kMagic);
    // Parses first, so text that is not JSON throws instead of being packed.
    WriteValue(bytes, ParseSkeletonJson(json));
    return bytes;
}

}  // namespace Engine
