// Makes a zip archive in memory. Entries carry no real date, so that equal content gives equal bytes.
#pragma once

#include "tools/ResourceBuilder/Core/BuildError.h"

#include <string_view>

namespace Resources {

class ZipWriter {
public:
    /// A name that was added before is an error.
    void Add(const std::string& name, std::string_view bytes, const Origin& origin);
    bool IsEmpty() const { return m_count == 0; }
    std::string Finish() const;

private:
    UniqueKeys m_names;
    std::string m_entries;
    std::string m_directory;
    size_t m_count = 0;
};

}  // namespace Resources
