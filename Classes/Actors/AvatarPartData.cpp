/*
 * Loads ranges of part ids with their comma-separated frame counts once, on construction, and
 * answers every look-up from memory.
 */
#include "Classes/Actors/AvatarPartData.h"

#include "Classes/Actors/AvatarFiles.h"
#include "Foundation/Serialize/Xml.h"
#include "Foundation/Text/Gbk.h"

#include <cstdlib>
#include <ranges>

AvatarPartData::AvatarPartData()
{
    TiXmlDocument document;
    for (const TiXmlElement* part : ReadAvatarRows(document, "AvatarPartData.xml")) {
        const int id = XmlIntAttribute(part, "ID");
        // Without "Last" the row covers the single part "ID".
        Row row{id, XmlIntAttribute(part, "Last", id), {}};
        for (const std::string& count : GbkSplit(XmlAttribute(part, "Frames"), ','))
            row.frameCounts.push_back(std::atoi(count.c_str()));
        m_rows.push_back(std::move(row));
    }
}

int AvatarPartData::GetAvatarActionFrameCount(int partId, int action) const
{
    // A negative action turns into a huge index and fails the size check below.
    const auto index = static_cast<size_t>(action);
    for (const Row& row : m_rows | std::views::reverse) {
        // The first match ends the search, even when its list is too short for the action.
        if (partId >= row.firstId && partId <= row.lastId)
            return index < row.frameCounts.size() ? row.frameCounts[index] : 0;
    }
    return 0;
}
