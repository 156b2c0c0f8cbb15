/*
 * Fills a read-only rich edit by clearing it and analysing the new markup, with colour and edit
 * state set before the first text, and the size before the text when a property record is applied.
 */
#include "QVGUI/RichText/RDWnd2DStaticCL.h"

#include "QVGUI/Core/UIWndProperty.h"

RDWnd2DStaticCL::RDWnd2DStaticCL(std::string name, RDWndBaseCL* parent, std::string_view text, RDColor color, int x,
                                 int y, int width, int height)
    : RDWnd2DRichEditCL(std::move(name), parent, x, y, width, height)
{
    SetDefaultTextColor(color);
    SetEditEnable(false);
    SetText(text);
}

void RDWnd2DStaticCL::SetText(std::string_view text)
{
    Clear();
    AppendString(text);
}

void RDWnd2DStaticCL::UpdataByProperty(const UIWndProperty& record)
{
    // Past the rich edit, which would take this record's empty flags for "editable".
    RDWnd2DBaseCL::UpdataByProperty(record);
    // A record of another type only has its base part applied.
    if (const auto* label = dynamic_cast<const Static_UIWndProperty*>(&record)) {
        SetSizeM(label->SizeX, label->SizeY);
        SetText(label->m_strText);
    }
}
