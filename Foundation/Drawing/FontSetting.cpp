#include "Foundation/Drawing/FontSetting.h"

#include "Foundation/Core/FileBase.h"
#include "Foundation/Resources/XmlRows.h"

bool FontSetting::LoadSetting(const std::string& extraPath)
{
    const auto addFont = [this](const XmlRow& row) {
        m_fonts.push_back(std::make_unique<IRDFont>(IRDFont{
            .FontUseName = row.Text("FontUseName"),
            .FontName = row.Text("FontName"),
            .FontType = row.Int32("FontType"),
            .FontWidth = row.Int32("FontWidth"),
            .FontHeight = row.Int32("FontHeight"),
            .FontGrow = row.Int32("FontGrow"),
            .UseMono = row.Int32("UseMono"),
            .WordWrap = row.Int32("WordWrap"),
        }));
    };
    const std::string table = "/Font/FontSetting.xml";
    return (!extraPath.empty() && ForEachXmlRow(extraPath + table, "Root", addFont)) ||
           ForEachXmlRow(FileBase::GetInstance()->GetCurWorkPath() + "res" + table, "Root", addFont);
}

IRDFont* FontSetting::getFontSetByUseName(std::string_view name) const
{
    for (const auto& font : m_fonts) {
        if (font->FontUseName == name)
            return font.get();
    }
    return nullptr;
}
