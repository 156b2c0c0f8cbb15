// texts/: numbered texts become the file in which a text's position is its number; texts keyed by the client's own
// wording become the table of wordings.
#include "tools/ResourceBuilder/Core/Files.h"
#include "tools/ResourceBuilder/Core/SourceText.h"
#include "tools/ResourceBuilder/Steps/Steps.h"

#include <algorithm>

namespace Resources {
namespace {

constexpr int64_t kLeastTextCount = 525;
constexpr int64_t kHighestNumber = 99999;

std::string Unquote(std::string text)
{
    if (text.size() >= 2 && text.front() == '"' && text.find('"', 1) == text.size() - 1)
        text = text.substr(1, text.size() - 2);
    for (size_t at = 0; (at = text.find("\\n", at)) != text.npos;)
        text.replace(at, 2, "\n");
    return text;
}

/// The client's parser condenses white space, unless it is written as character references.
std::string ProtectBlanks(std::string_view text)
{
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool isLoneInnerSpace = i > 0 && i + 1 < text.size() && text[i - 1] != ' ';
        if (text[i] == '\n' || text[i] == '\t' || (text[i] == ' ' && !isLoneInnerSpace))
            result += "&#" + std::to_string(text[i]) + ";";
        else
            result += text[i];
    }
    return result;
}

/// XML cannot hold the other control characters: a zero byte ends the client's reading of the whole table, and a
/// carriage return reads back as a blank, so that a key holding one would never be found.
void RefuseControlCharacters(std::string_view line, const Origin& origin)
{
    const auto isControl = [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t'; };
    if (const auto found = std::ranges::find_if(line, isControl); found != line.end())
        throw BuildError(origin, "the control character " + std::to_string(static_cast<int>(*found)) +
                                     " cannot stand in a text; write a line break as \\n");
}

struct Texts {
    std::map<int64_t, std::string> numbered;   // ready to stand in the XML file
    std::map<std::string, std::string> keyed;  // the client's own text, quoted: its wording; UTF-8
};

/// A key stands in quotes and may hold '=' and blanks: `"交  易" = Trade`.
size_t KeyedEquals(std::string_view line)
{
    const size_t close = line.find('"', 1);
    return close == line.npos ? line.npos : line.find('=', close);
}

Texts ReadTexts(const fs::path& folder)
{
    Texts texts;
    UniqueKeys keys;
    for (const auto& path : ListFiles(folder, ".txt")) {
        for (const auto& [origin, line, indented] : ReadLines(path)) {
            RefuseControlCharacters(line, origin);
            const bool isKeyed = line.starts_with('"');
            const size_t equals = isKeyed ? KeyedEquals(line) : line.find('=');
            if (equals == line.npos)
                throw BuildError(origin, "expected 'number = text' or '\"text\" = text'");
            const std::string text = Unquote(Trim(line.substr(equals + 1)));
            if (Trim(text).empty())
                throw BuildError(origin, "a blank text would shift all later numbers");
            if (isKeyed) {
                const std::string key = Unquote(Trim(line.substr(0, equals)));
                keys.Claim("text \"" + key + "\"", origin);
                // UTF-8, as the client writes its own texts.
                texts.keyed[ProtectBlanks(EscapeXml(key))] = ProtectBlanks(EscapeXml(text));
                continue;
            }
            const int64_t number = ParseInteger(Trim(line.substr(0, equals)), origin, 0, kHighestNumber);
            keys.Claim("text " + std::to_string(number), origin);
            texts.numbered[number] = ToGbk(ProtectBlanks(EscapeXml(text)), origin);
        }
    }
    return texts;
}

}  // namespace

void BuildTexts(BuildContext& context)
{
    const fs::path folder = context.sources / "texts";
    auto [texts, keyed] = ReadTexts(folder);
    const int64_t count = std::max(kLeastTextCount, texts.empty() ? 0 : texts.rbegin()->first + 1);

    const std::string declaration = "<?xml version=\"1.0\" encoding=\"GBK\"?>\n";
    std::string xml = declaration + "<Content>\n";
    for (int64_t number = 0; number < count; ++number) {
        texts.try_emplace(number, "[" + std::to_string(number) + "]");
        xml += "    <Text>" + texts[number] + "</Text>\n";
    }
    context.output.Put("Setting/MultiLanguages.xml", xml + "</Content>\n", {folder});

    std::string wordings = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Wordings>\n";
    for (const auto& [key, text] : keyed)
        wordings += "    <Wording><Key>" + key + "</Key><Text>" + text + "</Text></Wording>\n";
    context.output.Put("Setting/Wordings.xml", wordings + "</Wordings>\n", {folder});
}

}  // namespace Resources
