#include "Foundation/Text/JsonObject.h"

#include <json/json.h>

#include <memory>
#include <sstream>

namespace {

/// The library's writer for one string value: no indentation, and bytes from 0x80 up as they stand.
const Json::StreamWriterBuilder& Writer()
{
    static const Json::StreamWriterBuilder kWriter = [] {
        Json::StreamWriterBuilder writer;
        writer["indentation"] = "";
        writer["emitUTF8"] = true;
        return writer;
    }();
    return kWriter;
}

std::string Quoted(std::string_view text)
{
    return Json::writeString(Writer(), Json::Value(text.data(), text.data() + text.size()));
}

}  // namespace

std::string JsonObject(std::initializer_list<std::pair<std::string_view, std::string_view>> members)
{
    // The library keeps an object's members sorted by key; the services read them in the order written, so the
    // object is joined here and only its texts are the library's.
    std::string json = "{";
    for (const auto& [key, value] : members) {
        if (json.size() > 1)
            json += ',';
        json += Quoted(key) + ':' + Quoted(value);
    }
    return json + '}';
}
