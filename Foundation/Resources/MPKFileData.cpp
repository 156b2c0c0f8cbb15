/*
 * Collects the pack files and map tiles that the XML lists name, keyed by file ID, and knows which
 * packs are common. LoadCommonResrouceTable must run before Load, whose last step filters the
 * common folder's lists by that table. Pack layouts come from a fixed table instead and need no
 * loading.
 */
#include "Foundation/Resources/MPKFileData.h"

#include "Foundation/Resources/MImageHashTable.h"
#include "Foundation/Resources/XmlRows.h"

namespace {

// The two actor types whose packs are partly common and partly the mode's.
constexpr int kFirstMixedType = 5;
constexpr int kSecondMixedType = 6;

// Both ends of a range belong to it.
constexpr struct {
    int32_t firstKey;
    int32_t lastKey;
    int layout;
} kPackLayouts[] = {
    {25000, 27999, 1}, {18909, 18909, 2}, {18930, 18930, 3}, {18934, 18934, 9}, {18945, 18945, 5}, {18946, 18946, 4},
    {18947, 18947, 7}, {18948, 18948, 6}, {18949, 18949, 8}, {18968, 18968, 4}, {18969, 18969, 5},
};

}  // namespace

bool MPKFileData::LoadCommonResrouceTable(const std::string& root, const std::string&)
{
    // Emptied before reading, so a failed load does not leave the previous table in force.
    m_commonPacks.clear();
    return ForEachXmlRow(root + kCommonResourceFolder + "/CommonMMPKFileData.xml", "MPKID",
                         [this](const XmlRow& row) { m_commonPacks.insert(row.Int32("ID")); });
}

int MPKFileData::Load(const std::string& root, const std::string& folder, bool newAvatar)
{
    // Entries are added or replaced but never removed, so a second Load keeps files that only the
    // first one listed.
    for (int type = 0; type < kImageTypeCount; ++type) {
        const bool isCommon = MImageHashTable::IsCommonResource(type, newAvatar, 0);
        FileMap& files = type == kMapTileImageType ? m_mapTiles : m_packFiles;
        for (const MPKFileInfo& file : GetMPkFileInfoInPath(root + (isCommon ? kCommonResourceFolder : folder), type))
            files[file.ID] = file;
    }
    // If the whole type is common, the loop above has already read this very list, unfiltered.
    if (!MImageHashTable::IsCommonResource(kFirstMixedType, newAvatar, 0))
        AddCommonPacks(root, kFirstMixedType);
    AddCommonPacks(root, kSecondMixedType);
    return 1;
}

// Runs after the main loop so that a common pack's entry replaces the mode's entry with the same
// ID.
void MPKFileData::AddCommonPacks(const std::string& root, int type)
{
    for (const MPKFileInfo& file : GetMPkFileInfoInPath(root + kCommonResourceFolder, type)) {
        if (IsCommonMPK(GetPackFileKey(static_cast<int32_t>(file.ID))))
            m_packFiles[file.ID] = file;
    }
}

std::vector<MPKFileInfo> MPKFileData::GetMPkFileInfoInPath(const std::string& folder, int type)
{
    std::vector<MPKFileInfo> files;
    ForEachXmlRow(folder + "/" + GetPackListFileName(type), "MPKFiles", [&files](const XmlRow& row) {
        // The CRC is read as a wide number first, because a value such as 4000000000 does not fit
        // a signed 32-bit integer.
        files.push_back({row.Number("ID"), row.Int32("Size"), static_cast<uint32_t>(row.Number("CRC"))});
    });
    return files;
}

const MPKFileInfo* MPKFileData::Find(const FileMap& files, int64_t id)
{
    const auto found = files.find(id);
    return found == files.end() ? nullptr : &found->second;
}

int MPKFileData::GetMpkTypeInfo(int32_t packKey)
{
    // Key 26500 gives 1, 18947 gives 7, and 18910 lies in no range and gives 0.
    for (const auto& [firstKey, lastKey, layout] : kPackLayouts) {
        if (packKey >= firstKey && packKey <= lastKey)
            return layout;
    }
    return 0;
}

int MPKFileData::GetMpkTypeInfoByImageID(int64_t id)
{
    // Image 1894700012 has pack key 18947 and therefore layout 7.
    return GetMpkTypeInfo(GetPackKey(id));
}
