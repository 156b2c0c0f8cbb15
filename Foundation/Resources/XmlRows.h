// Reads the flat XML tables of the resource tree: one root whose children are rows of attributes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class TiXmlElement;

class XmlRow {
public:
    explicit XmlRow(const TiXmlElement& element) : m_element(element) {}

    /// Empty when the attribute is absent.
    std::string Text(const char* name) const;
    /// The attribute's leading decimal number, 0 when it has none.
    int64_t Number(const char* name, int64_t whenAbsent = 0) const;
    int32_t Int32(const char* name, int32_t whenAbsent = 0) const
    {
        return static_cast<int32_t>(Number(name, whenAbsent));
    }

private:
    const TiXmlElement& m_element;
};

/// False when the file is missing or malformed. A file with another root has no rows.
bool ForEachXmlRow(const std::string& path, const char* rootName, const std::function<void(const XmlRow&)>& visit);
