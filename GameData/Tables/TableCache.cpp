#include "GameData/Tables/TableCache.h"

#include "Foundation/Core/DiskFile.h"
#include "Foundation/Core/FileBase.h"
#include "Foundation/Crypto/MD5.h"

#include <cstring>

namespace {

struct Header {
    uint8_t digest[MD5::kDigestSize];
    int32_t count;
};
static_assert(sizeof(Header) == 20);

/// False when the file is missing or empty.
bool DigestFile(const std::string& path, uint8_t* digest)
{
    const std::string bytes = FileBase::GetInstance()->GetStringFromFile(path);
    MD5::MDData(bytes.data(), bytes.size(), digest);
    return !bytes.empty();
}

}  // namespace

TableCache::TableCache(std::string name, size_t recordSize)
    : m_name(std::move(name)), m_recordSize(recordSize), m_directory(FileBase::GetInstance()->GetCurWorkPath() + "db/"),
      m_path(m_directory + m_name + ".cdb")
{}

std::optional<std::string> TableCache::Read(const std::string& xmlPath) const
{
    if (!RDIsFileExist(m_path)) {
        RDLog("[DB] : XML cache %s not exist , Load Xml %s", m_path, m_name);
        return std::nullopt;
    }
    std::string bytes = FileBase::GetInstance()->GetStringFromFile(m_path);
    if (bytes.size() < sizeof(Header)) {
        RDLog("[DB] : XML cache %s length unmatch , Load Xml %s", m_path, m_name);
        return std::nullopt;
    }

    Header header;
    std::memcpy(&header, bytes.data(), sizeof header);
    uint8_t digest[MD5::kDigestSize];
    if (!DigestFile(xmlPath, digest) || std::memcmp(digest, header.digest, sizeof digest) != 0) {
        RDLog("[DB] : XML cache %s md5 unmatch , Load Xml %s", m_path, m_name);
        return std::nullopt;
    }
    if (header.count < 0 || bytes.size() - sizeof header != static_cast<uint64_t>(header.count) * m_recordSize)
        return std::nullopt;

    bytes.erase(0, sizeof header);
    return bytes;
}

bool TableCache::Write(const std::string& xmlPath, std::string_view images) const
{
    Header header{.count = static_cast<int32_t>(images.size() / m_recordSize)};
    if (!DigestFile(xmlPath, header.digest))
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
