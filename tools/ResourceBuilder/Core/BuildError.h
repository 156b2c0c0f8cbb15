// What stops a build, and the place in the sources that is to blame.
#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

namespace Resources {

namespace fs = std::filesystem;

struct Origin {
    std::string file;
    int line = 1;

    std::string ToString() const { return file + ":" + std::to_string(line); }
};

/// Reads as a compiler's message does: "file:line: error: what".
class BuildError : public std::runtime_error {
public:
    BuildError(const Origin& origin, const std::string& what) : runtime_error(origin.ToString() + ": error: " + what) {}
};

/// Refuses the second definition of a key, naming both places.
class UniqueKeys {
public:
    void Claim(const std::string& key, const Origin& origin)
    {
        const auto [first, added] = m_origins.emplace(key, origin);
        if (!added)
            throw BuildError(origin, key + " is already defined at " + first->second.ToString());
    }

private:
    std::map<std::string, Origin> m_origins;
};

}  // namespace Resources
