#pragma once

#include "Foundation/Drawing/IRDFont.h"
#include "Foundation/Text/StringHelper.h"

/// Measures a control's title, GBK or UTF-8, in every frame, but converts it only when it has changed.
class TitleMeasure {
public:
    int Width(const std::string& title, const IRDFont& font)
    {
        if (title != m_title) {
            m_title = title;
            m_gbk = StringHelper::convertUTF8ToGBK(title);
        }
        return font.MeasureGbk(m_gbk);
    }

private:
    std::string m_title;
    std::string m_gbk;
};
