/*
 * Turns source text into lines, pieces, numbers, GBK bytes and XML documents, and reports bad
 * input with its place. Trim is the base of ReadLines and Split, and the number parsers build on
 * each other: ParseInteger calls ParseNumber, which calls TryParseNumber. The last of these gives
 * nothing on failure, where the other two throw a BuildError.
 */
#include "tools/ResourceBuilder/Core/SourceText.h"

#include "tools/ResourceBuilder/Core/Files.h"

#include <iconv.h>
#include <tinyxml2.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace Resources {

std::vector<SourceLine> ReadLines(const fs::path& path)
{
    std::vector<SourceLine> lines;
    std::istringstream file(ReadFile(path));
    int number = 1;
    // The number advances for skipped lines too, so that origins match what an editor shows.
    for (std::string line; std::getline(file, line); ++number) {
        const std::string text = Trim(line);
        // The comment test uses the trimmed text, so an indented "#" line is dropped as well. The
        // first characters differ exactly when the line starts with a blank.
        if (!text.empty() && text[0] != '#')
            lines.push_back({{path, number}, text, line[0] != text[0]});
    }
    return lines;
}

std::string Trim(std::string_view text)
{
    constexpr char kBlanks[] = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) + 1 - first));
}

std::vector<std::string> Split(std::string_view text, std::string_view separators)
{
    std::vector<std::string> pieces;
    for (size_t start = 0; start < text.size();) {
        // The search gives npos after the last separator, and min turns that into the end of the
        // text. Split by ",", the text "a, b,,c" gives "a", "b" and "c".
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (std::string piece = Trim(text.substr(start, end - start)); !piece.empty())
            pieces.push_back(std::move(piece));
        start = end + 1;
    }
    return pieces;
}

std::optional<double> TryParseNumber(std::string_view text)
{
    double value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The whole text must be used up, so "12px" fails, as do surrounding blanks. The conversion
    // accepts "inf" and "nan", which the last test refuses.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double ParseNumber(std::string_view text, const Origin& origin)
{
    const auto value = TryParseNumber(text);
    if (!value)
        throw BuildError(origin, "'" + std::string(text) + "' is not a number");
    return *value;
}

int64_t ParseInteger(std::string_view text, const Origin& origin, int64_t min, int64_t max)
{
    const double value = ParseNumber(text, origin);
    // Any spelling of a whole number passes, such as "3.0" or "1e3", and both limits are included.
    if (value != std::floor(value) || value < static_cast<double>(min) || value > static_cast<double>(max))
        throw BuildError(origin, "'" + std::string(text) + "' is not a whole number from " + std::to_string(min) +
                                     " to " + std::to_string(max));
    return static_cast<int64_t>(value);
}

// The client's own conversions are lenient; this one must tell where it stopped.
std::string ToGbk(std::string_view utf8, Origin origin)
{
    std::string gbk(utf8.size(), '\0');  // No character is longer in GBK.
    char* in = const_cast<char*>(utf8.data());
    char* out = gbk.data();
    size_t inLeft = utf8.size();
    size_t outLeft = gbk.size();

    const iconv_t converter = iconv_open("GBK", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("this system cannot convert to GBK");
    // The result is not needed: iconv moves the pointers and lowers the counts as it goes, so
    // bytes left in the input show that it stopped early, and where.
    iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);

    if (inLeft != 0) {
        origin.line += static_cast<int>(std::ranges::count(utf8.substr(0, utf8.size() - inLeft), '\n'));
        throw BuildError(origin, "a character is not UTF-8, or has no GBK form");
    }
    gbk.resize(gbk.size() - outLeft);
    return gbk;
}

// Apostrophes stay as they are, so the result fits element text and attributes in double quotes,
// but not attributes in single quotes.
std::string EscapeXml(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::unique_ptr<tinyxml2::XMLDocument> ParseXml(std::string_view text, const fs::path& path)
{
    auto document = std::make_unique<tinyxml2::XMLDocument>();
    if (document->Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS)
        throw BuildError({path, std::max(document->ErrorLineNum(), 1)}, document->ErrorStr());
    // Text that holds only a comment, for instance, parses without error but has no root.
    if (!document->RootElement())
        throw BuildError({path}, "no root element");
    return document;
}

}  // namespace Resources
