// The font table, Font/FontSetting.xml.
#pragma once

#include "Foundation/Core/T_Singleton.h"
#include "Foundation/Drawing/IRDFont.h"

#include <memory>
#include <vector>

class FontSetting : public T_Singleton<FontSetting> {
public:
    /// Appends the table under `extraPath` or, when that is missing or malformed, the shipped one.
    bool LoadSetting(const std::string& extraPath);

    /// In file order. A record keeps its address for as long as the table lives.
    const std::vector<std::unique_ptr<IRDFont>>& GetFontSetList() const { return m_fonts; }
    IRDFont* getFontSetByUseName(std::string_view name) const;

private:
    std::vector<std::unique_ptr<IRDFont>> m_fonts;
};
