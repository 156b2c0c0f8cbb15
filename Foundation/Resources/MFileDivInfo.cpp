#include "Foundation/Resources/MFileDivInfo.h"

#include "Foundation/Resources/XmlRows.h"

#include <algorithm>

namespace {

// The packs of types 2 to 4 are always cut the same way, whatever the file says.
constexpr int kFirstFixedKey = 2000;
constexpr int kFixedKeyCount = 3000;
constexpr uint8_t kFixedDigitCount = 3;

}  // namespace

void MFileDivInfo::LoadFile(const std::string& folder)
{
    ForEachXmlRow(folder + "/" + kFileName, "MPKDiv", [this](const XmlRow& row) {
        const int64_t packKey = row.Number("ID");
        if (packKey >= 0 && packKey < kPackKeyCount)
            m_digitCounts[static_cast<size_t>(packKey)] = static_cast<uint8_t>(row.Number("Div"));
    });
    std::fill_n(m_digitCounts.begin() + kFirstFixedKey, kFixedKeyCount, kFixedDigitCount);
}
