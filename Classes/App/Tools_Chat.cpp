// System lines, and making other players' markup harmless.
#include "Classes/App/Tools.h"

#include "Classes/DataMgr/CChatDataMgr.h"
#include "Classes/Windows/Social/ChatWindow.h"
#include "Foundation/Text/Gbk.h"
#include "QVGUI/RichText/GUIStringParse.h"

#include <algorithm>

namespace {

/// Codes without a bit of their own: a filter that denies everything else drops the first, and none drops the second.
constexpr int kOtherCode = 1 << 30;
constexpr int kChatCode = 0;

constexpr unsigned char kLowestTrailByte = 0x40;

/// Every code that a rich edit obeys; the first match holds.
constexpr std::pair<std::string_view, int> kCodes[] = {
    {"SELECT", Tools::kCodeSelect},
    {"COLOR", Tools::kCodeColor},
    {"IMAGE<", Tools::kCodeImage},
    {"IMAGE", Tools::kCodeShortImage},
    {"OFFSET", Tools::kCodeOffset},
    {"LINK", Tools::kCodeLink},
    {"ITEMLINK", Tools::kCodeItemLink},
    {"UILINK", Tools::kCodeUILink},
    {"FONTDISTANCE", Tools::kCodeFontDistance},
    {"AUTOCOLOR", kOtherCode},
    {"_TEXT", kOtherCode},
    {"TITLE", kOtherCode},
    {"POS", kOtherCode},
    {"NAMELINK", kOtherCode},
    {"NPCLINK", kOtherCode},
    {"CLOSE", kOtherCode},
    {"DELLINE", kOtherCode},
    {"VOICE", kOtherCode},  // unless all that it does is play a clip
    {"FACE", kChatCode},
};

struct Code {
    int kind;
    size_t length;  // with both '#', or to the end of the text
};

/// A voice link of a shown text and a plain clip, which opens nothing when tapped.
bool OnlyPlaysAClip(std::string_view code)
{
    RichEditScripData link;
    GUIStringParse::ParseControlCode(code, link);
    const bool onlyTextAndClip = std::ranges::all_of(
        link.params, [](const auto& param) { return param.first == "STR" || param.first == "PARAM"; });
    return onlyTextAndClip && link.Has("STR") && ChatWindow::VoiceKeyOf(link.Text("PARAM")).has_value();
}

std::optional<Code> CodeAt(std::string_view text)
{
    if (!text.starts_with('#'))
        return std::nullopt;
    for (const auto& [name, kind] : kCodes) {
        if (!GUIStringParse::IsLinkControl(text, name))
            continue;
        const size_t length = std::min(text.find('#', 1), text.size() - 1) + 1;
        const bool voice = name == "VOICE" && OnlyPlaysAClip(text.substr(0, length));
        return Code{voice ? kChatCode : kind, length};
    }
    return std::nullopt;
}

struct CodeFilter {
    bool Drops(const std::optional<Code>& code) const
    {
        if (!code || allow == 0)
            return code.has_value();
        return code->kind != kChatCode && !(allow & code->kind) && (deny & code->kind);
    }

    std::string Apply(std::string_view text) const
    {
        std::string kept;
        while (!text.empty())
            text.remove_prefix(text.starts_with('#') ? TakeCode(text, kept) : TakeCharacter(text, kept));
        return kept;
    }

    size_t TakeCode(std::string_view text, std::string& kept) const
    {
        const auto code = CodeAt(text);
        const size_t length = code ? code->length : 1;
        if (Drops(code))
            return length;
        kept += text.substr(0, length);
        // A control that does not know this code would read its closing '#' as the start of the next.
        if (Drops(CodeAt(text.substr(length - 1))))
            kept += ' ';
        return length;
    }

    static size_t TakeCharacter(std::string_view text, std::string& kept)
    {
        if (text.starts_with("\\n"))
            return 2;
        const std::string_view character = GbkCharAt(text, 0);
        const bool whole = character.size() == 2 && static_cast<unsigned char>(character[1]) >= kLowestTrailByte;
        if (text.starts_with('\n') || (IsGbkLeadByte(text[0]) && !whole))
            return 1;
        kept += character;
        return character.size();
    }

    int allow;
    int deny;
};

}  // namespace

void Tools::AddTempSystemInfo(const std::string& text, RDColor color, RDColor background)
{
    CChatDataMgr::GetInstance()->AddSystemInfo(text, color, background);
}

void Tools::RichEditLinkFilter(std::string& text, int allow, int deny)
{
    // What stood on both sides of a dropped code can spell a new one, so go on until nothing changes.
    const CodeFilter filter{allow, deny};
    for (std::string before; before != text;) {
        before = text;
        text = filter.Apply(before);
    }
}

std::string_view Tools::CutMarkup(std::string_view text, size_t maxBytes)
{
    size_t end = 0;
    while (end < text.size()) {
        const auto code = CodeAt(text.substr(end));
        const bool closed = code && text[end + code->length - 1] == '#';
        const size_t length = closed ? code->length : GbkCharAt(text, end).size();
        if (end + length > maxBytes)
            break;
        end += length;
    }
    return text.substr(0, end);
}

std::string Tools::ItemLinksToNames(std::string_view text)
{
    constexpr std::string_view kOpening = "#ITEMLINK<STR:";
    std::string plain;
    while (!text.empty()) {
        const auto code = CodeAt(text);
        std::string_view piece = text.substr(0, code ? code->length : 1);
        text.remove_prefix(piece.size());
        if (piece.starts_with(kOpening)) {
            piece.remove_prefix(kOpening.size());
            piece = piece.substr(0, piece.find_first_of(",#"));
        }
        plain += piece;
    }
    return plain;
}

std::string Tools::MarkupToPlainText(std::string_view text)
{
    const std::string named = ItemLinksToNames(text);
    std::string plain;
    bool inCode = false;
    for (const std::string_view character : GbkChars(named)) {
        if (character == "#")
            inCode = !inCode;
        else if (!inCode && (character.size() == 2 || !IsGbkLeadByte(character[0])))
            plain += character;
    }
    return plain;
}

void Tools::StartPrivateChat(const std::string& name)
{
    if (ChatWindow* window = ChatWindow::Find())
        window->StartPrivateChat(name);
}
