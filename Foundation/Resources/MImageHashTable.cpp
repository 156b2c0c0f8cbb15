/*
 * Builds the index in three steps: AddHash lists the files to read, ReadMergedRecords merges them
 * into one sorted list without duplicates, and BuildBatches cuts that list into one batch per pack
 * key. A lookup then goes from id to batch, to the list inside it, and to a binary search. The
 * angle mode, the digit counts and the common pack list must be loaded beforehand, because they
 * decide which files are read, which records are kept and how ids are cut.
 */
#include "Foundation/Resources/MImageHashTable.h"

#include "Foundation/Resources/IResourceHost.h"
#include "Foundation/Resources/InputFile.h"
#include "Foundation/Resources/MPKFileData.h"
#include "Foundation/Resources/MPackDataServer.h"

#include <algorithm>
#include <cstring>
#include <zlib.h>

namespace {

constexpr int kCommonInAngleMode60[] = {18, 30};
constexpr int kCommonOtherwise[] = {0, 10, 11, 13, 15, 17, 18, 19, 20, 29, 30};
constexpr int kCommonWithNewAvatar[] = {5, 25, 26, 27};
constexpr int kCommonInAngleMode48 = 26;
/// These have an index in the mode's folder and a second one for their common packs.
constexpr int kPartlyCommonTypes[] = {5, 6};

bool IsOneOf(int type, std::span<const int> types)
{
    return std::ranges::find(types, type) != types.end();
}

std::string HashFilePath(const std::string& hashRoot, const std::string& folder, int type)
{
    return hashRoot + "/" + folder + "/" + GetHashFileName(type);
}

/// `scratch` has room for kMaxInflatedSize bytes.
std::vector<TextureHashInfo> ReadHashFile(const std::string& path, uint8_t* scratch)
{
    const InputFile file(path);
    if (!file)
        return {};
    std::vector<uint8_t> packed(static_cast<size_t>(file.Size()));
    // On entry the room in scratch, on return the inflated size. A file that would inflate to more
    // than this fails and adds nothing.
    uLongf length = kMaxInflatedSize;
    if (!file.ReadAt(0, packed.data(), packed.size()) ||
        uncompress(scratch, &length, packed.data(), packed.size()) != Z_OK)
        return {};

    int32_t count = 0;
    if (length < sizeof count)
        return {};
    std::memcpy(&count, scratch, sizeof count);
    // Dividing the remaining bytes avoids the overflow that multiplying a corrupt count could
    // cause. If there is room for 10 records, a count of 11 rejects the file; surplus bytes after
    // the last record are ignored.
    if (count <= 0 || static_cast<size_t>(count) > (length - sizeof count) / sizeof(TextureHashInfo))
        return {};
    std::vector<TextureHashInfo> records(static_cast<size_t>(count));
    std::memcpy(records.data(), scratch + sizeof count, records.size() * sizeof(TextureHashInfo));
    return records;
}

}  // namespace

bool MImageHashTable::IsCommonResource(int type, bool newAvatar, int32_t packKey)
{
    // In this mode neither the avatar flag nor the list of common packs has a say.
    if (m_IsGameAngle60 == kAngleMode60)
        return IsOneOf(type, kCommonInAngleMode60);
    return IsOneOf(type, kCommonOtherwise) || (newAvatar && IsOneOf(type, kCommonWithNewAvatar)) ||
           (m_IsGameAngle60 == kAngleMode48 && type == kCommonInAngleMode48) ||
           MPKFileData::GetInstance()->IsCommonMPK(packKey);
}

void MImageHashTable::InitResource(const std::string& hashRoot, const std::string& folder, bool newAvatar)
{
    AddHash(hashRoot, folder, newAvatar);
    BuildBatches();
}

void MImageHashTable::InitResource2(const std::string& hashRoot, const std::string& folder, bool newAvatar)
{
    AddHash(hashRoot, folder, newAvatar);
    // The overlay files have to follow AddHash, which empties the list, and they come last so that
    // their records win.
    for (int type = 0; type < kIndexedTypeCount; ++type)
        m_files.push_back({HashFilePath(hashRoot, MPackDataServer::GetUserResourceFolder(), type), Source::kOverlay});
    BuildBatches();
}

void MImageHashTable::AddHash(const std::string& hashRoot, const std::string& folder, bool newAvatar)
{
    m_newAvatar = newAvatar;
    m_files.clear();
    for (int type = 0; type < kIndexedTypeCount; ++type) {
        const std::string commonFile = HashFilePath(hashRoot, kCommonResourceFolder, type);
        if (IsCommonResource(type, newAvatar, 0)) {
            m_files.push_back({commonFile, Source::kShipped});
            continue;
        }
        m_files.push_back({HashFilePath(hashRoot, folder, type), Source::kShipped});
        // Listed after the mode's file, so for a common pack the common folder's record replaces
        // the mode's.
        if (IsOneOf(type, kPartlyCommonTypes))
            m_files.push_back({commonFile, Source::kCommonPacksOnly});
    }
}

std::vector<TextureHashInfo> MImageHashTable::ReadMergedRecords() const
{
    // One buffer serves every file in turn. It is left uninitialised because only the bytes that
    // uncompress has written are read.
    const auto scratch = std::make_unique_for_overwrite<uint8_t[]>(kMaxInflatedSize);
    std::vector<TextureHashInfo> records;
    for (const auto& [path, source] : m_files) {
        for (TextureHashInfo record : ReadHashFile(path, scratch.get())) {
            const ImageDivID div = GetImageDivID(record.id);
            // This check also keeps the pack key within m_batches. File index 99 with sub index 7
            // is list 799 and stays; with sub index 8 it would be list 800 and is dropped.
            if (!div.IsIndexable())
                continue;
            if (source == Source::kCommonPacksOnly && !MPKFileData::GetInstance()->IsCommonMPK(div.packKey))
                continue;
            // These two fields are set here whatever the file holds in them: the first follows
            // from the source, the second starts at zero.
            record.userResource = source == Source::kOverlay;
            record.frameBuilt = 0;
            records.push_back(record);
        }
    }
    // Newest first, so that of several records with one id the last one read stays.
    std::ranges::reverse(records);
    // The sort must be stable. If id 7 comes from a shipped file and then from the overlay,
    // reversing puts the overlay's record first, the sort keeps it there, and unique keeps the
    // first of the two. The ascending order is also what BuildBatches and the binary search rely
    // on.
    std::ranges::stable_sort(records, {}, &TextureHashInfo::id);
    records.erase(std::ranges::unique(records, {}, &TextureHashInfo::id).begin(), records.end());
    return records;
}

void MImageHashTable::BuildBatches()
{
    const std::vector<TextureHashInfo> records = ReadMergedRecords();
    // Sorting by id puts all records of a pack key side by side, so each pass takes one stretch
    // and goes on where it ended. Running this again only fills pack keys that have no batch yet.
    for (auto first = records.begin(); first != records.end();) {
        const int32_t packKey = GetPackKey(first->id);
        const auto last = std::find_if(first, records.end(),
                                       [packKey](const auto& record) { return GetPackKey(record.id) != packKey; });
        // A batch is never replaced: the texture caches and the worker point into it.
        if (auto& batch = m_batches[static_cast<size_t>(packKey)]; !batch)
            batch = std::make_unique<TextureHashInfoBatch>(std::span(first, last));
        first = last;
    }
}

// Null when the id has no record. Otherwise the result points into the batch itself, so a change
// made through it is seen by every other user of that record.
TextureHashInfo* MImageHashTable::GetHashInfo(int64_t id) const
{
    const std::span<TextureHashInfo> list = GetHashList(GetImageDivID(id));
    const int index = GetHashInfoIndex(id, list);
    return index < 0 ? nullptr : &list[static_cast<size_t>(index)];
}

TextureHashInfoBatch* MImageHashTable::GetHashInfoBatch(int type, int group) const
{
    // The file and sub index stay zero here, so only type and group are really tested.
    if (!ImageDivID{.type = type, .group = group}.IsIndexable())
        return nullptr;
    // Type 18 and group 909 give slot 18909, the same number as the pack key by which BuildBatches
    // stored it.
    return m_batches[static_cast<size_t>(type * kGroupsPerType + group)].get();
}

std::span<TextureHashInfo> MImageHashTable::GetHashList(const ImageDivID& div) const
{
    TextureHashInfoBatch* batch = div.IsIndexable() ? GetHashInfoBatch(div.type, div.group) : nullptr;
    return batch ? batch->GetList(div.ListNumber()) : std::span<TextureHashInfo>();
}

int MImageHashTable::GetHashInfoIndex(int64_t id, std::span<const TextureHashInfo> list)
{
    // Besides saving the search, this guarantees that lower_bound finds an element, so it can be
    // read without an end check. In a list of 100, 105 and 110, asking for 107 lands on 110 and
    // gives -1, while 105 gives 1.
    if (list.empty() || id < list.front().id || id > list.back().id)
        return -1;
    const auto found = std::ranges::lower_bound(list, id, {}, &TextureHashInfo::id);
    return found->id == id ? static_cast<int>(found - list.begin()) : -1;
}
