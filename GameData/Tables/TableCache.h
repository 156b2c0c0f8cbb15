#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The ".cdb" file of one table, which spares a start with unchanged data the XML parser. It holds the MD5 digest of
/// the XML file that it was built from, an int32 count, and that many record images.
///
/// Beside it, a stamp records the digest with what the XML file looked like when it was taken (its inode, size and
/// times), so that the next start takes the digest from there while the file is still the same, rather than reading
/// all its bytes. A missing or stale stamp only means that the digest is computed.
class TableCache {
public:
    static constexpr size_t kHeaderSize = 20;
    /// A file changed in the last second may change again within the same step of the file system's clock, which its
    /// times would not show: such a file is never stamped. The second is ample for a clock that steps by milliseconds.
    static constexpr int64_t kSettlingMs = 1000;

    /// A cache file that passed its checks.
    struct Images {
        std::string file;

        std::string_view Bytes() const { return std::string_view(file).substr(kHeaderSize); }
    };

    TableCache(std::string name, size_t recordSize);

    const std::string& Path() const { return m_path; }
    /// Nothing when the file is missing, damaged or was built from other XML.
    std::optional<Images> Read(const std::string& xmlPath) const;
    bool Write(const std::string& xmlPath, std::string_view images) const;

private:
    /// False when the XML file is missing or empty.
    bool DigestXml(const std::string& xmlPath, uint8_t* digest) const;

    std::string m_name;
    size_t m_recordSize;
    std::string m_directory;
    std::string m_path;
    std::string m_stampPath;
};
