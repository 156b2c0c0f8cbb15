// A compact text notation: "quoted strings", decimal integers and maps such as {"a":1,"b":2,}.
#pragma once

#include <map>
#include <string>
#include <string_view>

/// Saving appends to `out`. Loading takes its value off the front of `in`, and is false for malformed text.
class CStrStream {
public:
    static bool SaveValue(std::string_view value, std::string& out);
    static bool SaveValue(long long value, std::string& out);
    static bool SaveValue(const std::map<std::string, int>& entries, std::string& out);
    static bool SaveValue(const std::map<std::string, std::string>& entries, std::string& out);

    static bool LoadValue(std::string_view& in, std::string& value);
    static bool LoadValue(std::string_view& in, long long& value);
    static bool LoadValue(std::string_view& in, std::map<std::string, int>& entries);
    static bool LoadValue(std::string_view& in, std::map<std::string, std::string>& entries);
};
