// StringHelper's splitting and trimming, with case changes in place, a limited split and hexadecimal dumps.
#pragma once

#include "Foundation/Text/StringHelper.h"

class CVarTypeCvt : private StringHelper {
public:
    using StringHelper::erase;
    using StringHelper::erase_empty_str;
    using StringHelper::replace_all;
    using StringHelper::replace_all_distinct;
    using StringHelper::split_by;
    using StringHelper::split_of_first;
    using StringHelper::split_of_last;
    using StringHelper::trim;
    using StringHelper::trim_left;
    using StringHelper::trim_right;

    static std::string& tolower(std::string& text) { return text = StrToLower(text); }
    static std::string& toupper(std::string& text) { return text = StrToUpper(text); }

    /// As split_by, but the last of `limit` pieces is the whole remainder. A limit of 0 or 1 is no limit.
    static int split_by_times(std::string text, std::vector<std::string>& pieces, char separator, int limit);
    /// Two digits per byte.
    static std::string HexToStr(const void* bytes, size_t length, bool upper);
};
