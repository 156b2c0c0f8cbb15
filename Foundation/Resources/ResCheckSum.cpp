/*
 * Takes the number from a file's name, or the pack number from an image id, looks up the listed
 * entry and compares the size and then the checksum. A mismatch logs its own line and then the
 * general one, which also covers a file that cannot be opened or is not listed. ListedSize
 * consults the lists alone and does not open the file.
 */
#include "Foundation/Resources/ResCheckSum.h"

#include "Foundation/Core/FileBase.h"
#include "Foundation/Crypto/CRC32.h"
#include "Foundation/Resources/InputFile.h"
#include "Foundation/Resources/MPKFileData.h"
#include "Foundation/Resources/MPackDataServer.h"
#include "Foundation/Text/StringHelper.h"
#include "Platform/Engine/FileSystem.h"

namespace {

/// A tile's name is its id in ten digits, of which the first is always 0.
constexpr size_t kTileIdDigits = 9;

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
std::string_view FileNameOf(std::string_view path)
{
    return path.substr(path.rfind('/') + 1);
}

// "tex/00/123/0012300512.jpg" gives "012300512", which is 12300512. Nine digits always fit into an
// int, where ten might not.
int TileIdOf(std::string_view path)
{
    const std::string_view name = FileNameOf(path);
    return name.empty() ? 0 : StringHelper::stringToInt(name.substr(1, kTileIdDigits));
}

}  // namespace

bool ResCheckSum::isCheckMatch(int64_t imageId)
{
    const MPackDataServer* server = MPackDataServer::GetInstacne();
    return CheckPack(server->GetFileFullPath(imageId), server->GetMMPKFileID(imageId));
}

bool ResCheckSum::isCheckMatch(const std::string& packPath)
{
    // The extension is passed along, so the conversion has to stop at the dot: "051230050.mmpk"
    // stands for pack 51230050.
    return CheckPack(packPath, StringHelper::stringToInt(FileNameOf(packPath)));
}

bool ResCheckSum::CheckPack(const std::string& path, int32_t packFileNo)
{
    const InputFile file(path);
    const MPKFileInfo* expected = MPKFileData::GetInstance()->GetMPKFileInfo(packFileNo);
    if (file && expected) {
        // The size is compared first because that needs no reading of the contents.
        if (file.Size() != expected->Size)
            RDLog("size Check Failed %s", path);
        else if (!HasChecksum(file, expected->CRC))
            RDLog("crc Check Failed %s", path);
        else
            return true;
    }
    RDLog("MD5 Check Failed %s", path);
    return false;
}

bool ResCheckSum::isMapCheckMatch(const std::string& tilePath)
{
    const std::string path = Engine::FileSystem::FullPath(tilePath);
    if (path.empty())
        return false;
    const InputFile file(path);
    const MPKFileInfo* expected = MPKFileData::GetInstance()->GetMapImageFileInfo(TileIdOf(path));
    if (file && expected) {
        if (file.Size() != expected->Size)
            RDLog("%s map jpg size check failed %d / %d", path, file.Size(), expected->Size);
        else if (!HasChecksum(file, expected->CRC))
            RDLog("%s map jpg crc check failed", path);
        else
            return true;
    }
    RDLog("%s map jpg check failed", path);
    return false;
}

std::optional<size_t> ResCheckSum::ListedSize(const std::string& path, bool mapTile)
{
    const MPKFileData& lists = *MPKFileData::GetInstance();
    const MPKFileInfo* entry = mapTile ? lists.GetMapImageFileInfo(TileIdOf(path))
                                       : lists.GetMPKFileInfo(StringHelper::stringToInt(FileNameOf(path)));
    // A negative size would turn into a huge size_t, so such an entry counts as unlisted.
    if (!entry || entry->Size < 0)
        return std::nullopt;
    return static_cast<size_t>(entry->Size);
}

bool ResCheckSum::HasChecksum(const InputFile& file, uint32_t checksum)
{
    // The listed checksums cover only the first (length mod 65,536) bytes, so the rest need not be read.
    const auto covered = static_cast<uint16_t>(file.Size());
    // A 70,000-byte file has its first 4,464 bytes checked, a 40,000-byte one all of them.
    uint8_t* bytes = m_scratch.AllocBuffer(covered);
    return file.ReadAt(0, bytes, covered) && CRC32(bytes, covered) == checksum;
}
