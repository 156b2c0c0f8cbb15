// Reading the text of sources: lines, words, numbers, XML and the conversion to GBK.
#pragma once

#include "tools/ResourceBuilder/Core/BuildError.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace tinyxml2 {
class XMLDocument;
}

namespace Resources {

struct SourceLine {
    Origin origin;
    std::string text;  ///< Trimmed.
    bool indented = false;
};

/// The lines of a file, without blank ones and "#" comments.
std::vector<SourceLine> ReadLines(const fs::path& path);

std::string Trim(std::string_view text);
/// The trimmed pieces between separators; empty ones are dropped.
std::vector<std::string> Split(std::string_view text, std::string_view separators = " \t\r\n");

std::optional<double> TryParseNumber(std::string_view text);
double ParseNumber(std::string_view text, const Origin& origin);
int64_t ParseInteger(std::string_view text, const Origin& origin, int64_t min, int64_t max);

/// Refuses a character that GBK lacks, by its line counted from `origin`.
std::string ToGbk(std::string_view utf8, Origin origin);

std::string EscapeXml(std::string_view text);
/// The document always has a root element.
std::unique_ptr<tinyxml2::XMLDocument> ParseXml(std::string_view text, const fs::path& path);

}  // namespace Resources
