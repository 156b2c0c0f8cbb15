// texts/: numbered texts become the file in which a text's position is its number.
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

/// The texts by number, ready to stand in the XML file.
std::map<int64_t, std::string> ReadTexts(const fs::path& folder)
{
    std::map<int64_t, std::string> texts;
    UniqueKeys numbers;
    for (const auto& path : ListFiles(folder, ".txt")) {
        for (const auto& [origin, line, indented] : ReadLines(path)) {
            const size_t equals = line.find('=');
            if (equals == line.npos)
                throw BuildError(origin, "expected 'number = text'");
            const int64_t number = ParseInteger(Trim(line.substr(0, equals)), origin, 0, kHighestNumber);
            const std::string text = Unquote(Trim(line.substr(equals + 1)));
            if (Trim(text).empty())
                throw BuildError(origin, "a blank text would shift all later numbers");
            numbers.Claim("text " + std::to_string(number), origin);
            texts[number] = ToGbk(ProtectBlanks(EscapeXml(text)), origin);
        }
    }
    return texts;
}

}  // namespace

void BuildTexts(BuildContext& context)
{
    const fs::path folder = context.sources / "texts";
    auto texts = ReadTexts(folder);
    const int64_t count = std::max(kLeastTextCount, texts.empty() ? 0 : texts.rbegin()->first + 1);

    std::string xml = "<?xml version=\"1.0\" encoding=\"GBK\"?>\n<Content>\n";
    for (int64_t number = 0; number < count; ++number) {
        texts.try_emplace(number, "[" + std::to_string(number) + "]");
        xml += "    <Text>" + texts[number] + "</Text>\n";
    }
    context.output.Put("Setting/MultiLanguages.xml", xml + "</Content>\n", {folder});
}

}  // namespace Resources
