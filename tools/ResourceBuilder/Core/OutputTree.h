// The built tree. It touches only files whose bytes change, and removes only files that it made itself.
#pragma once

#include "tools/ResourceBuilder/Core/BuildError.h"

#include <map>
#include <mutex>
#include <string_view>

namespace Resources {

class OutputTree {
public:
    /// Its text changes whenever any other file of the tree does.
    static constexpr char kStampName[] = "content.stamp";

    explicit OutputTree(fs::path folder);

    /// Whether the last build finished, had these inputs, and still has all its files.
    bool IsCurrent(const std::string& inputDigest) const;

    /// May be called from many threads. Two sources of one path are an error.
    void Put(const std::string& path, std::string_view bytes, const Origin& origin);
    /// Ends a build: removes what it no longer makes and writes the stamp. Gives the number of files changed.
    int Finish(const std::string& inputDigest);

private:
    void Remove(const std::string& path);

    const fs::path m_folder;
    std::string m_earlierInputDigest;
    std::map<std::string, uintmax_t> m_earlierSizes;

    std::mutex m_mutex;
    UniqueKeys m_claimed;
    std::map<std::string, std::string> m_digests;
    int m_changeCount = 0;
};

}  // namespace Resources
