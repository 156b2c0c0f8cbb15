/*
 * Sets a rich edit's colours for the time of writing and puts them back when the writer is
 * destroyed. Words and Separator pass their text through Markup, which sets the text colour anew;
 * names and pictures are added as items of their own.
 */
#include "Classes/Windows/Social/ChatLineWriter.h"

#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

namespace {

constexpr uint32_t kVipImage = 1857010011;
constexpr uint32_t kFirstDigitImage = 1857010012;

}  // namespace

ChatLineWriter::ChatLineWriter(RDWnd2DRichEditCL& edit, RDColor textColor, RDColor fillColor)
    : m_edit(edit), m_textColor(textColor)
{
    m_edit.SetTextBackColor(fillColor);
}

ChatLineWriter::~ChatLineWriter()
{
    m_edit.SetDefaultTextColor(m_edit.GetWndTextColor());
    m_edit.SetTextBackColor({});
}

void ChatLineWriter::Markup(std::string_view markup)
{
    m_edit.SetDefaultTextColor(m_textColor);
    m_edit.AnalyseStr(markup);
}

void ChatLineWriter::Words(std::string_view text, int allowedCodes)
{
    std::string words(text);
    // Has to come before Markup, which treats every code left in the text as live.
    Tools::RichEditLinkFilter(words, allowedCodes, Tools::kAllCodes);
    m_edit.SetFilterBadWord(true);
    Markup(words);
    // Turned off again so that the client's own markup is not masked.
    m_edit.SetFilterBadWord(false);
}

void ChatLineWriter::Name(std::string_view name, int kind, RDColor color)
{
    m_edit.AddLinkStrItem(name, kRichText, intptr_t{kind}, color);
}

void ChatLineWriter::VipMarks(int vipLevel)
{
    if (vipLevel < 1)
        return;
    m_edit.AddImage(kVipImage);
    // Level 12 adds the pictures at kFirstDigitImage + 1 and + 2.
    for (const char digit : std::to_string(vipLevel))
        m_edit.AddImage(kFirstDigitImage + (digit - '0'));
}

// The step back is left out close to the line's start, where it would lead to a negative x.
void ChatLineWriter::Separator(std::string_view separator)
{
    // A name or a mark leaves a gap after itself, which would stand before the separator.
    if (m_edit.GetCurPosX() >= RDWnd2DRichEditCL::kItemGap)
        m_edit.AnalyseStr("#OFFSET<X:-" + std::to_string(RDWnd2DRichEditCL::kItemGap) + ">#");
    Markup(separator);
}

void ChatLineWriter::EndLine()
{
    m_edit.ChangeLine();
}
