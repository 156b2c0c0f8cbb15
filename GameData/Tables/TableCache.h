#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The ".cdb" file of one table, which spares a start with unchanged data the XML parser. It holds the MD5 digest of
/// the XML file that it was built from, an int32 count, and that many record images.
class TableCache {
public:
    TableCache(std::string name, size_t recordSize);

    const std::string& Path() const { return m_path; }
    /// The record images; nothing when the file is missing, damaged or was built from other XML.
    std::optional<std::string> Read(const std::string& xmlPath) const;
    bool Write(const std::string& xmlPath, std::string_view images) const;

private:
    std::string m_name;
    size_t m_recordSize;
    std::string m_directory;
    std::string m_path;
};
