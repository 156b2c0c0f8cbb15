// The two encodings of a skeleton's document. The binary one is "TSK1" and one value: a type byte, then a
// little-endian float for a number, or a 32-bit count and that many bytes, values, or pairs of name and value.
#pragma once

#include <string>
#include <string_view>

namespace Json {
class Value;
}

namespace Engine {

// All three throw a std::exception for damaged input.
Json::Value ParseSkeletonJson(std::string_view text);
Json::Value UnpackSkeleton(std::string_view bytes);
std::string PackSkeleton(std::string_view json);

}  // namespace Engine
