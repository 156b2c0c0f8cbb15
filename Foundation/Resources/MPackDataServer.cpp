/*
 * Finds an image's record in the hash index, works out which pack file holds it and reads its
 * block from there into an MTextureInfo. The folder depends on the record: the overlay's, the
 * common one or that of the running mode. SelectUserResource has to come before InitResource,
 * which picks the index loader by the overlay's folder. Raw pixels are unpacked through two shared
 * scratch buffers under a mutex, while image files bypass both.
 */
#include "Foundation/Resources/MPackDataServer.h"

#include "Foundation/Core/FileBase.h"
#include "Foundation/Resources/CPackBlk.h"
#include "Foundation/Resources/InputFile.h"
#include "Foundation/Resources/MFileDivInfo.h"
#include "Foundation/Resources/MPKFileData.h"
#include "Foundation/Resources/ResCheckSum.h"

#include <cstring>
#include <zlib.h>

namespace {

// The id becomes part of folder paths, so "", "..", and "a/b" are all refused. The sv suffix keeps
// the NUL in the search set; a plain literal would end before it.
bool IsPlainPathComponent(std::string_view name)
{
    using namespace std::string_view_literals;
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

// The data follows the 12-byte head, so a block at offset 1000 has its data at 1012. The sum is
// made in 64 bits because an offset near the top of the 32-bit range would overflow.
int64_t BlockDataOffset(const TextureHashInfo& record)
{
    return int64_t{record.offset} + int64_t{sizeof(TextureBlockHead)};
}

// `outLength` is the room in `out` on entry and the inflated size on return. The signature matches
// that of decodeLzmaPack, so that ReadRawPixels can call either one through the same pointer.
bool InflateWithHeader(void* out, size_t& outLength, const void* in, size_t inLength)
{
    uLongf length = outLength;
    const int result = uncompress(static_cast<Bytef*>(out), &length, static_cast<const Bytef*>(in), inLength);
    outLength = length;
    return result == Z_OK;
}

// The bytes go straight into the new object, so no scratch buffer and no lock is needed. A short
// read gives null.
RDSmartPtr<MTextureInfo> ReadImageFile(const InputFile& file, const TextureHashInfo& record,
                                       const TextureBlockHead& head)
{
    auto info = MakeSmart<MTextureInfo>(record, head, head.storedLength);
    return file.ReadAt(BlockDataOffset(record), info->data.get(), info->dataSize) ? info : nullptr;
}

}  // namespace

MPackDataServer::MPackDataServer()
{
    // Lookups on the worker thread use these two, so they must be older than the server in order to outlive it.
    MFileDivInfo::GetInstance();
    MPKFileData::GetInstance();
}

void MPackDataServer::SelectUserResource(std::string_view id)
{
    const bool usable = IsPlainPathComponent(id);
    USER_RESOURCE_ID = usable ? id : "";
    USERRESOURCE_FLODER_NAME = usable ? "extra/" + USER_RESOURCE_ID + "/resource" : "";
    USERRESOURCE_MMPK_FLODER_NAME = usable ? "userresource/" + USER_RESOURCE_ID : "";
}

void MPackDataServer::InitResource(const std::string& hashRoot, const std::string& packRoot, const std::string& folder,
                                   bool newAvatar)
{
    m_packRoot = packRoot;
    m_modeFolder = folder;
    // This is a copy, so selecting another overlay later does not move the packs away from under
    // an index that is already built.
    m_overlayPackFolder = USERRESOURCE_MMPK_FLODER_NAME;
    if (USERRESOURCE_FLODER_NAME.empty())
        m_hashTable.InitResource(hashRoot, folder, newAvatar);
    else
        m_hashTable.InitResource2(hashRoot, folder, newAvatar);
}

int32_t MPackDataServer::GetMMPKFileID(int64_t id) const
{
    // Actor images need no record here, so their pack number is known even when the index does not
    // list them.
    if (IsImageActorID(GetImageType(id)))
        return GetImageDivID(id).ActorPackFileNo();
    const TextureHashInfo* record = GetHashInfo(id);
    return record ? record->packFileNo : 0;
}

RDSmartPtr<MTextureInfo> MPackDataServer::GetTextureInfo(int64_t id)
{
    const TextureHashInfo* record = GetHashInfo(id);
    if (!record)
        return nullptr;
    const InputFile file(GetPackPath(*record));
    TextureBlockHead head;
    if (!file || !file.ReadAt(record->offset, &head, sizeof head))
        return nullptr;
    // This comes before any allocation, since a damaged head could claim a length of up to 4 GiB.
    if (!file.Holds(BlockDataOffset(*record), head.storedLength))
        return nullptr;
    return record->format.IsEncoded() ? ReadImageFile(file, *record, head) : ReadRawPixels(file, *record, head);
}

RDSmartPtr<MTextureInfo> MPackDataServer::ReadRawPixels(const InputFile& file, const TextureHashInfo& record,
                                                        const TextureBlockHead& head)
{
    const bool isZlib = record.format.Compression() == BlockCompression::kZlib;
    if (!isZlib && record.format.Compression() != BlockCompression::kLzma)
        return nullptr;

    // The lock is held until the pixels are copied out, because the next caller overwrites both
    // buffers.
    const std::lock_guard lock(m_scratchMutex);
    uint8_t* stored = m_inputScratch.AllocBuffer(head.storedLength);
    if (!file.ReadAt(BlockDataOffset(record), stored, head.storedLength))
        return nullptr;

    // This is the room offered to the decoder; a zlib block that needs more than that fails
    // instead of growing the buffer.
    size_t length = kMaxInflatedSize;
    uint8_t* pixels = m_outputScratch.AllocBuffer(length);
    const auto decode = isZlib ? InflateWithHeader : CPackBlk::decodeLzmaPack;
    if (!decode(pixels, length, stored, head.storedLength)) {
        RDLog(isZlib ? "%s  uncompress failed" : "%s  uncompress 7Zip failed", GetPackPath(record));
        return nullptr;
    }
    // A 100 by 50 texture needs 10,000 bytes as RGBA4444 and 20,000 otherwise. With fewer the
    // block cannot fill its texture and is refused; surplus bytes are kept.
    if (length < record.format.RawBytesPerPixel() * head.width * head.height)
        return nullptr;

    auto info = MakeSmart<MTextureInfo>(record, head, length);
    std::memcpy(info->data.get(), pixels, length);
    return info;
}

std::string MPackDataServer::GetShippedFolder(int type, int64_t id) const
{
    const bool isCommon = MImageHashTable::IsCommonResource(type, m_hashTable.IsNewAvatar(), GetPackKey(id));
    return isCommon ? kCommonResourceFolder : m_modeFolder;
}

std::string MPackDataServer::GetPackPath(const TextureHashInfo& record) const
{
    // A pack number gives the same relative path in every tree, so the folder alone decides
    // between an overlay pack and a shipped one.
    const std::string folder =
        record.userResource ? m_overlayPackFolder : GetShippedFolder(GetPackFileType(record.packFileNo), record.id);
    return m_packRoot + "/" + folder + "/" + GetPackRelativePath(record.packFileNo);
}

std::string MPackDataServer::GetFileRelativePath(int64_t id) const
{
    const TextureHashInfo* record = GetHashInfo(id);
    return record ? GetPackRelativePath(record->packFileNo) : std::string();
}

std::string MPackDataServer::GetFileFullPath(int64_t id) const
{
    const TextureHashInfo* record = GetHashInfo(id);
    return record ? GetPackPath(*record) : std::string();
}

std::string MPackDataServer::GetTerrainImageFilePath(int64_t id) const
{
    if (GetImageType(id) != kMapTileImageType)
        return {};
    return m_packRoot + "/" + GetShippedFolder(kMapTileImageType, id) + "/" + GetMapTileRelativePath(id);
}

bool MPackDataServer::TerrainImageFileExsit(int64_t id, bool& invalid) const
{
    invalid = false;
    const std::string path = GetTerrainImageFilePath(id);
    const InputFile file(path);
    if (!file)
        return false;
    // An empty file counts as missing rather than as damaged, so `invalid` stays false.
    if (file.Size() == 0) {
        RDLog("%s size == 0", path);
        return false;
    }
    invalid = !ResCheckSum::GetInstance()->isMapCheckMatch(path);
    return !invalid;
}
