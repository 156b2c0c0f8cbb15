// Appends the pieces of a chat line to a rich edit. Texts are GBK.
#pragma once

#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CChatRecord.h"

class ChatLineWriter {
public:
    // The codes that a player's words may keep.
    static constexpr int kPlainCodes = Tools::kCodeItemLink;
    static constexpr int kColoredCodes = Tools::kCodeItemLink | Tools::kCodeColor;

    /// Every piece begins in these colours, whatever codes the one before it held.
    ChatLineWriter(RDWnd2DRichEditCL& edit, RDColor textColor, RDColor fillColor = {});
    ~ChatLineWriter();
    ChatLineWriter(const ChatLineWriter&) = delete;
    ChatLineWriter& operator=(const ChatLineWriter&) = delete;

    RDColor GetTextColor() const { return m_textColor; }
    void SetTextColor(RDColor color) { m_textColor = color; }

    /// Markup of the client's or the server's own, with every code live.
    void Markup(std::string_view markup);
    /// What a player has said, in GBK: prohibited words are masked, and only faces and `allowedCodes` stay.
    void Words(std::string_view text, int allowedCodes);
    /// A link that carries the line's kind. The name is never read as markup.
    void Name(std::string_view name, int kind, RDColor color);
    void VipMarks(int vipLevel);
    /// Set against what came before, as punctuation is: "Kestrel: Hello", not "Kestrel :Hello".
    void Separator(std::string_view separator);
    void EndLine();

private:
    RDWnd2DRichEditCL& m_edit;
    RDColor m_textColor;
};
