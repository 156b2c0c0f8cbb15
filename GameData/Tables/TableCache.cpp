/*
 * Decides whether record images saved after an earlier parse can stand in for an XML file, and
 * saves new ones. Read lets a cache through only if the digest in its header equals that of the
 * XML file as it is now and its length fits its count. Read and Write both get the digest from
 * DigestXml, which takes it from the stamp while that still fits and otherwise hashes the whole
 * XML file. The stamp is only a shortcut: losing it costs one more reading.
 */
#include "GameData/Tables/TableCache.h"

#include "Foundation/Core/DiskFile.h"
#include "Foundation/Core/FileBase.h"
#include "Foundation/Crypto/MD5.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/FileSystem.h"

#include <cstring>
#include <type_traits>

namespace FileSystem = Engine::FileSystem;

namespace {

struct Header {
    uint8_t digest[MD5::kDigestSize];
    int32_t count;
};
static_assert(sizeof(Header) == TableCache::kHeaderSize);

/// The stamp file: this, then the XML file's path.
struct Stamp {
    char magic[8];
    FileSystem::FileVersion version;
    uint8_t digest[MD5::kDigestSize];
};
// Without padding every byte of the struct has a set value, so StampBytes can write it out as raw
// memory: 8 + 40 + 16 = 64 bytes.
static_assert(std::has_unique_object_representations_v<Stamp> && sizeof(Stamp) == 64);
constexpr char kStampMagic[8] = "xmlmd5\1";

constexpr int64_t kNsPerMs = 1'000'000;

std::string StampBytes(const FileSystem::FileVersion& version, const uint8_t* digest, const std::string& xmlPath)
{
    Stamp stamp{.version = version};
    std::memcpy(stamp.magic, kStampMagic, sizeof stamp.magic);
    std::memcpy(stamp.digest, digest, sizeof stamp.digest);
    return std::string(reinterpret_cast<const char*>(&stamp), sizeof stamp) + xmlPath;
}

/// The digest that the stamp holds for the file at `xmlPath` as it is now; false when the stamp does not fit it.
bool DigestFromStamp(const std::string& stampPath, const std::string& xmlPath, const FileSystem::FileVersion& version,
                     uint8_t* digest)
{
    const std::optional<std::string> bytes = ReadDiskFile(stampPath);
    // The length is tested first: it proves that a whole Stamp and a path of the right length are
    // there before either is read.
    if (!bytes || bytes->size() != sizeof(Stamp) + xmlPath.size() ||
        bytes->compare(sizeof(Stamp), xmlPath.size(), xmlPath) != 0)
        return false;
    Stamp stamp;
    std::memcpy(&stamp, bytes->data(), sizeof stamp);
    if (std::memcmp(stamp.magic, kStampMagic, sizeof stamp.magic) != 0 || !(stamp.version == version))
        return false;
    std::memcpy(digest, stamp.digest, sizeof stamp.digest);
    return true;
}

}  // namespace

// `name` has been moved from by the time the paths are built, so they use m_name. It and
// m_directory must stay declared before them.
TableCache::TableCache(std::string name, size_t recordSize)
    : m_name(std::move(name)), m_recordSize(recordSize), m_directory(FileBase::GetInstance()->GetCurWorkPath() + "db/"),
      m_path(m_directory + m_name + ".cdb"), m_stampPath(m_directory + m_name + ".stamp")
{}

bool TableCache::DigestXml(const std::string& xmlPath, uint8_t* digest) const
{
    // Taken before the file's version, so that a change made in between counts as too recent to be
    // stamped.
    const int64_t now = Engine::Clock::Milliseconds() * kNsPerMs;
    const std::optional<FileSystem::FileVersion> version = FileSystem::GetFileVersion(xmlPath);
    if (version && version->size > 0 && DigestFromStamp(m_stampPath, xmlPath, *version, digest))
        return true;

    const std::string bytes = FileBase::GetInstance()->GetStringFromFile(xmlPath);
    MD5::MDData(bytes.data(), bytes.size(), digest);
    if (bytes.empty())
        return false;
    // Stamped only when the bytes that were digested are those of the version seen before.
    const bool settled = version && std::max(version->modifiedNs, version->changedNs) <= now - kSettlingMs * kNsPerMs;
    // The second look at the version finds a change made during the reading. A file last changed
    // at 10,000 ms can be stamped from 11,000 ms on. Write comes here before it creates the
    // directory, so the very first cache gets its stamp from a later call.
    if (settled && bytes.size() == version->size && FileSystem::GetFileVersion(xmlPath) == version &&
        RDIsDirExist(m_directory))
        WriteDiskFile(m_stampPath, StampBytes(*version, digest, xmlPath));
    return true;
}

std::optional<TableCache::Images> TableCache::Read(const std::string& xmlPath) const
{
    if (!RDIsFileExist(m_path)) {
        RDLog("[DB] : XML cache %s not exist , Load Xml %s", m_path, m_name);
        return std::nullopt;
    }
    std::optional<Images> images = Images{FileBase::GetInstance()->GetStringFromFile(m_path)};
    // Bytes() cuts off the header and would throw on a file shorter than that.
    if (images->file.size() < sizeof(Header)) {
        RDLog("[DB] : XML cache %s length unmatch , Load Xml %s", m_path, m_name);
        return std::nullopt;
    }

    Header header;
    std::memcpy(&header, images->file.data(), sizeof header);
    uint8_t digest[MD5::kDigestSize];
    if (!DigestXml(xmlPath, digest) || std::memcmp(digest, header.digest, sizeof digest) != 0) {
        RDLog("[DB] : XML cache %s md5 unmatch , Load Xml %s", m_path, m_name);
        return std::nullopt;
    }
    // A count of 3 with records of 256 bytes needs exactly 768 bytes after the header. The
    // negative count is ruled out first, as the cast would turn it into a huge number.
    if (header.count < 0 || images->Bytes().size() != static_cast<uint64_t>(header.count) * m_recordSize)
        return std::nullopt;
    return images;
}

bool TableCache::Write(const std::string& xmlPath, std::string_view images) const
{
    // The division drops a remainder, so `images` must consist of whole records, or Read will
    // refuse the file.
    Header header{.count = static_cast<int32_t>(images.size() / m_recordSize)};
    if (!DigestXml(xmlPath, header.digest))
        return true;  // nothing that a cache could be checked against

    if (!RDIsDirExist(m_directory) && !RDCreateDirectory(m_directory)) {
        RDLog("DB table directory do not exist and failed to create it");
        return false;
    }
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    if (!WriteDiskFile(m_path, bytes.append(images))) {
        RDLog("Failed to save cached DB file %s\n", m_path);
        return false;
    }
    RDLog("[DB] : 更新cache,  %s ", m_path);
    return true;
}
