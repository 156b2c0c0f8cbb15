// The rich edit's analysis of markup: plain text collects until a code or a line feed flushes it.
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

#include "Foundation/Drawing/ColorNames.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "QVGUI/Core/GameGUIDataBridge.h"
#include "QVGUI/RichText/AutoColorTextItem.h"
#include "QVGUI/RichText/GUIStringParse.h"

#include <algorithm>

namespace {

// Two characters, a backslash and an n; AnalyseStr takes a real line feed as well.
constexpr std::string_view kEscapedLineFeed = "\\n";
constexpr std::string_view kFaceCode = "FACE";
constexpr std::string_view kShownText = "STR";
// Limits prefix and argument together. A longer name is cut, but the code's full length is still
// consumed.
constexpr size_t kLongestName = 255;
constexpr float kFaceScale = 0.75f;
constexpr int64_t kVoiceBubbleImages = 1856510011;
/// Markup comes from other players too; within this reach no sum of positions can overflow.
constexpr int64_t kFarthestPosition = 1'000'000;

// Read by position: the entry at index i becomes m_LinkColor[i], so the order here must follow the
// LinkColor values.
constexpr std::array<RDColor::Index, RDWnd2DRichEditCL::kLinkColorCount> kLinkColorIndexes = {
    RDColor::kYellow, RDColor::kSkyBlue,   RDColor::kOrange,    RDColor::kGold2, RDColor::kGreen,
    RDColor::kBlue,   RDColor::kTurquoise, RDColor::kTurquoise, RDColor::kRed,
};

/// A code whose argument is part of its name, as in #COLORCOLOR_RED#.
struct ShortCode {
    std::string_view argument;
    size_t length;  // with both '#'
};

// With the prefix COLOR, #COLORCOLOR_RED# gives the argument COLOR_RED and the length 16. The
// argument is a view into the text and must not outlive it.
std::optional<ShortCode> MatchShortCode(std::string_view text, std::string_view prefix)
{
    if (!GUIStringParse::IsLinkControl(text, prefix))
        return std::nullopt;
    // Without a closing '#', find gives npos and the code runs to the end of the text; the second
    // min then keeps the length from passing that end.
    const size_t end = std::min(text.find('#', 1), text.size());
    const std::string_view name = text.substr(1, std::min(end - 1, kLongestName));
    return ShortCode{name.substr(prefix.size()), std::min(end + 1, text.size())};
}

// Zero means no match and leaves the position as it was, so a code cannot ask for position 0. The
// result counts prefix and argument without either '#': #POSX120# gives 7.
size_t MatchCursorCode(std::string_view text, std::string_view prefix, int& position)
{
    const auto code = MatchShortCode(text, prefix);
    const int number = code ? StringHelper::stringToInt(code->argument) : 0;
    if (number == 0)
        return 0;
    position = number;
    return prefix.size() + code->argument.size();
}

// Takes 64 bits so that callers can add first and clamp afterwards: 2147483647 + 1000000 does not
// fit an int, but arrives here whole and becomes 1000000.
int WithinReach(int64_t position)
{
    return static_cast<int>(std::clamp(position, -kFarthestPosition, kFarthestPosition));
}

}  // namespace

void RDWnd2DRichEditCL::Initial()
{
    // Once the map is filled, a further call leaves both tables alone, including an item link
    // colour that ApplyItemLink has stored since.
    if (m_ColorMap.empty()) {
        for (const auto& [name, index] : GetNamedColors())
            m_ColorMap.emplace(name, RDColor::COLORTABLE[index]);
        std::ranges::transform(kLinkColorIndexes, m_LinkColor.begin(),
                               [](RDColor::Index index) { return RDColor::COLORTABLE[index]; });
    }
    SetSelectItemColor(m_LinkColor[kSelectColor], m_LinkColor[kSecondSelectColor]);
}

RDColor RDWnd2DRichEditCL::GetColor(std::string_view name) const
{
    // #COLOREND# arrives here through IsColor. It goes back to the window's text colour, not to
    // the colour before the last code, as colours do not nest.
    if (name == "END")
        return GetWndTextColor();
    const auto found = m_ColorMap.find(name);
    return found != m_ColorMap.end() ? found->second : m_defaultColor;
}

// #SELECT# sets the flag and #SELECTEND# clears it; with any other argument the text is not this
// code.
size_t RDWnd2DRichEditCL::IsSelect(std::string_view text, bool& select)
{
    const auto code = MatchShortCode(text, "SELECT");
    if (!code || (!code->argument.empty() && code->argument != "END"))
        return 0;
    select = code->argument.empty();
    return code->length;
}

size_t RDWnd2DRichEditCL::IsColor(std::string_view text, RDColor& color) const
{
    const auto code = MatchShortCode(text, "COLOR");
    if (!code)
        return 0;
    RichEditScripData parsed;
    GUIStringParse::ParseControlCode(text, parsed);
    // The cast keeps the low eight bits, so 300 becomes 44.
    const auto channel = [&](const char* key) {
        return static_cast<uint8_t>(StringHelper::stringToInt(parsed.Text(key)));
    };
    // Four parameters are read as channels; any other form is looked up as a colour name, where an
    // unknown one yields the default colour.
    if (parsed.name == "COLOR" && parsed.params.size() == 4)
        color = RDColor::FromRgba(channel("R"), channel("G"), channel("B"), channel("A"));
    else
        color = GetColor(code->argument);
    return code->length;
}

// Id 0 is no match, which lets a code without a number right after the name go on to the IMAGE
// entry of ApplyCode.
size_t RDWnd2DRichEditCL::IsImage(std::string_view text, uint32_t& imageId)
{
    const auto code = MatchShortCode(text, "IMAGE");
    imageId = code ? StringHelper::stringToUint(code->argument) : 0;
    return imageId != 0 ? code->length : 0;
}

size_t RDWnd2DRichEditCL::IsAutoColor(std::string_view text, std::vector<int>& indexes)
{
    const auto code = MatchShortCode(text, "AUTOCOLOR");
    if (!code)
        return 0;
    indexes.clear();
    const std::vector<std::string> pieces = GbkSplit(code->argument, ',');
    if (!pieces.empty() && pieces.front() == "END")
        return code->length;
    // An unreadable piece still takes its place, so that the colours after it keep theirs: "3,x,5"
    // gives 3, kNoColor, 5. An empty list, as after END, means no automatic colours.
    for (size_t i = 0; i < pieces.size() && i < AutoColorTextItem::kMaxColors; ++i)
        indexes.push_back(ParseMarkupNumber<int>(pieces[i]).value_or(AutoColorTextItem::kNoColor));
    return code->length;
}

size_t RDWnd2DRichEditCL::IsCursorXPos(std::string_view text, int& x)
{
    return MatchCursorCode(text, "POSX", x);
}

size_t RDWnd2DRichEditCL::IsCursorYPos(std::string_view text, int& y)
{
    return MatchCursorCode(text, "POSY", y);
}

// The caption is the text behind the code, up to the next '#' or the end: "#NPCLINK12#Smith#"
// gives 12 and "Smith". On failure both outputs stay untouched.
bool RDWnd2DRichEditCL::IsNpcLink(std::string_view text, int& npcId, std::string& caption)
{
    const auto code = MatchShortCode(text, "NPCLINK");
    if (!code || !StringHelper::isNumber(code->argument))
        return false;
    npcId = StringHelper::stringToInt(code->argument);
    text.remove_prefix(code->length);
    caption = text.substr(0, text.find('#'));
    return true;
}

void RDWnd2DRichEditCL::AppendString(std::string_view markup, float scale)
{
    AppendGbkString(StringHelper::convertUTF8ToGBK(markup), scale);
}

void RDWnd2DRichEditCL::AppendUtf8String(std::string_view markup, float scale)
{
    AppendGbkString(StringHelper::convertUTF8ToGBK(markup, true), scale);
}

// From here on the markup is read as GBK, so other encodings must be converted first.
void RDWnd2DRichEditCL::AppendGbkString(std::string_view markup, float scale)
{
    AnalyseStr(markup, scale);
    Invalidate();
}

// Each round takes one code, line feed or character off the front. In "ab#COLORCOLOR_RED#cd" the
// code flushes "ab" in the old colour, then "cd" collects and the last flush adds it in the new
// one. A null character ends the markup.
void RDWnd2DRichEditCL::AnalyseStr(std::string_view markup, float scale)
{
    // The limit on faces counts per call, not over the whole content.
    m_facesAdded = 0;
    for (std::string_view rest = markup.substr(0, markup.find('\0')); !rest.empty();) {
        size_t length = rest.starts_with('#') ? ApplyCode(rest, scale) : 0;
        if (const bool escaped = rest.starts_with(kEscapedLineFeed); escaped || rest.starts_with('\n')) {
            length = escaped ? kEscapedLineFeed.size() : 1;
            // The space gives the flush something to add even on an empty line; a real line feed
            // there flushes nothing.
            if (escaped)
                m_pendingText += ' ';
            FlushAnalyseString();
            ChangeLine(true);
        } else if (length == 0) {
            // Whole characters must be taken: the second byte of a GBK character can equal a
            // backslash, and with an 'n' behind it would pass for an escaped line feed.
            length = GbkCharAt(rest, 0).size();
            m_pendingText += rest.substr(0, length);
        }
        rest.remove_prefix(length);
    }
    FlushAnalyseString();
}

void RDWnd2DRichEditCL::FlushAnalyseString()
{
    // Codes that follow each other directly thus leave no empty items between them.
    if (m_pendingText.empty())
        return;
    std::string text = std::exchange(m_pendingText, {});
    if (m_filterBadWords)
        GameGUIDataBridge::GetInstance()->OnBadKeyWord(text);
    AddString(text);
}

// The link is made of the text collected before the code, not of what follows it. AddLink is
// called even when nothing has collected.
void RDWnd2DRichEditCL::FlushAsLink(int itemType, LinkColor color)
{
    AddLink(std::exchange(m_pendingText, {}), itemType, {}, m_LinkColor[color], kLinkNone);
}

/// Answers the length of the code that the text begins with; 0 leaves its '#' as plain text.
size_t RDWnd2DRichEditCL::ApplyCode(std::string_view text, float scale)
{
    using Self = RDWnd2DRichEditCL;
    // The first matching name wins, and a match allows more text behind the name. A new name that
    // begins with another one must therefore stand before it.
    static constexpr std::pair<std::string_view, void (Self::*)(RichEditScripData&)> kNamedCodes[] = {
        {"_TEXT", &Self::ApplyLinkMark},    {"TITLE", &Self::ApplyTitle},     {"IMAGE", &Self::ApplyImage},
        {"OFFSET", &Self::ApplyOffset},     {"POS", &Self::ApplyPos},         {"NAMELINK", &Self::ApplyNameLink},
        {"LINK", &Self::ApplyPositionLink}, {"NPCLINK", &Self::ApplyNpcLink}, {"ITEMLINK", &Self::ApplyItemLink},
        {"UILINK", &Self::ApplyUILink},     {"CLOSE", &Self::ApplyCloseLink}, {kFaceCode, &Self::ApplyFace},
        {"DELLINE", &Self::ApplyDelLine},   {"VOICE", &Self::ApplyVoice},
    };
    // Short forms go first because IMAGE has both: #IMAGE5# ends here, while the form with
    // parameters falls through to ApplyImage.
    if (const size_t length = ApplyShortCode(text, scale))
        return length;
    for (const auto& [name, apply] : kNamedCodes) {
        // An unregistered FACE is passed over, so its '#' stays plain text.
        if (!GUIStringParse::IsLinkControl(text, name) || (name == kFaceCode && !IsRegisterLinkControl(name)))
            continue;
        RichEditScripData code;
        const int length = GUIStringParse::ParseControlCode(text, code);
        (this->*apply)(code);
        // The length is returned even if the handler added nothing, so a code with missing
        // parameters vanishes instead of showing as text.
        return length;
    }
    return 0;
}

size_t RDWnd2DRichEditCL::ApplyShortCode(std::string_view text, float scale)
{
    if (bool select = false; const size_t length = IsSelect(text, select)) {
        FlushAsLink(kRichLinkText, kSelectColor);
        m_selectFlag = select;
        return length;
    }
    if (RDColor color; const size_t length = IsColor(text, color)) {
        // The flush must come before the colour changes, or the text in front of the code would
        // take the new colour. The automatic colours below need the same order.
        FlushAnalyseString();
        m_curColor = color;
        return length;
    }
    if (uint32_t imageId = 0; const size_t length = IsImage(text, imageId)) {
        FlushAnalyseString();
        AddImage(imageId, {}, false, scale);
        return length;
    }
    if (std::vector<int> indexes; const size_t length = IsAutoColor(text, indexes)) {
        FlushAnalyseString();
        m_autoColors = std::move(indexes);
        return length;
    }
    return 0;
}

// Adds no item; it only fills m_linkMark and sets it pending. Values that the code lacks or that
// cannot be read keep what an earlier mark left there.
void RDWnd2DRichEditCL::ApplyLinkMark(RichEditScripData& code)
{
    FlushAnalyseString();
    m_linkMark.pending = true;
    if (const auto itemId = code.Number<uint32_t>("ITEMID"))
        m_linkMark.itemId = static_cast<int>(*itemId);
    if (code.Has("MapName")) {
        m_linkMark.mapName = code.Text("MapName");
        m_linkMark.cell = {code.Number("X").value_or(m_linkMark.cell.x), code.Number("Y").value_or(m_linkMark.cell.y)};
    }
}

void RDWnd2DRichEditCL::ApplyTitle(RichEditScripData&)
{
    FlushAsLink(kRichText, kTitleColor);
}

void RDWnd2DRichEditCL::ApplyImage(RichEditScripData& code)
{
    const uint32_t imageId = code.Number<uint32_t>("ID").value_or(0);
    // A missing offset counts as 0, but one that is present and unreadable gives nothing, and then
    // the whole image is dropped.
    const auto offset = [&](const char* key) { return code.Has(key) ? code.Number(key) : 0; };
    const std::optional<int> x = offset("OffsetX");
    const std::optional<int> y = offset("OffsetY");
    // Leaving before the flush keeps the text around a refused image in one run.
    if (imageId == 0 || !x || !y)
        return;
    FlushAnalyseString();
    AddImage(imageId, {}, false, 1, WithinReach(*x), WithinReach(*y));
}

void RDWnd2DRichEditCL::MoveWritePos(const RichEditScripData& code, bool relative)
{
    FlushAnalyseString();
    // X is handled first: an unreadable X ends the move before Y is looked at, while an unreadable
    // Y leaves X moved. A relative X of -15 takes a write position of 40 to 25.
    for (const auto& [key, position] : {std::pair{"X", &m_write.x}, std::pair{"Y", &m_write.y}}) {
        if (!code.Has(key))
            continue;
        const auto number = code.Number(key);
        if (!number)
            return;
        *position = WithinReach(int64_t{*number} + (relative ? *position : 0));
    }
}

// Unlike ApplyLink, passes on neither the parsed code nor a kind, so the item carries no link
// data.
void RDWnd2DRichEditCL::ApplyNameLink(RichEditScripData& code)
{
    if (!code.Has(kShownText))
        return;
    FlushAnalyseString();
    AddLink(code.Text(kShownText), kRichLinkText, {}, m_LinkColor[kNameLinkColor], kLinkNone);
}

void RDWnd2DRichEditCL::ApplyLink(RichEditScripData& code, RichLinkKind kind, LinkColor color)
{
    if (!code.Has(kShownText))
        return;
    FlushAnalyseString();
    // The caption must be built before the next line moves the code away. An item named Sword
    // shows as [Sword].
    const std::string shown = kind == kLinkItem ? '[' + code.Text(kShownText) + ']' : code.Text(kShownText);
    AddLink(shown, kRichLinkText, std::move(code), m_LinkColor[color], kind);
}

void RDWnd2DRichEditCL::ApplyItemLink(RichEditScripData& code)
{
    // The colour goes into a slot shared by the item links of this control, so a link without a
    // readable ID takes the colour of the one before.
    if (const auto itemId = code.Number<uint32_t>("ID"); itemId && code.Has(kShownText))
        m_LinkColor[kItemLinkColor] = GameGUIDataBridge::GetInstance()->GetItemLinkColorByItemID(*itemId);
    ApplyLink(code, kLinkItem, kItemLinkColor);
}

void RDWnd2DRichEditCL::ApplyFace(RichEditScripData& code)
{
    const uint32_t imageId = code.Number<uint32_t>("ID").value_or(0);
    // Faces over the limit are dropped without a trace, since ApplyCode consumes their code all
    // the same.
    if (imageId == 0 || !IsChatFaceID(imageId) || m_facesAdded >= m_maxFaces)
        return;
    FlushAnalyseString();
    AddImage(imageId, {}, false, kFaceScale);
    ++m_facesAdded;
}

void RDWnd2DRichEditCL::ApplyDelLine(RichEditScripData& code)
{
    if (!code.Has(kShownText))
        return;
    FlushAnalyseString();
    AddDelLineStrItem(code.Text(kShownText), kRichText, code, RDColor::COLORTABLE[RDColor::kDarkGrey]);
}

void RDWnd2DRichEditCL::ApplyVoice(RichEditScripData& code)
{
    if (!code.Has(kShownText))
        return;
    FlushAnalyseString();
    std::string clip = code.Text("PARAM");
    // Keeps what lies before the first '@', less its first character: "Xclip7@rest" gives "clip7".
    // GbkFind is needed because '@' can also be the second byte of a GBK character. An empty PARAM
    // stays empty.
    clip = clip.substr(0, GbkFind(clip, '@')).erase(0, 1);
    AddBubble(code.Text(kShownText), kVoiceBubbleImages, code, true, std::move(clip));
}
