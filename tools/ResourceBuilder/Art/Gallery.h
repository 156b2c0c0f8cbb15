// All pictures of a build by id, with their names and aliases.
#pragma once

#include "tools/ResourceBuilder/Art/Picture.h"

#include <map>
#include <source_location>

namespace Resources {

class Cache;

class Gallery {
public:
    struct Alias {
        int64_t id = 0;
        std::string target;  ///< An id or a name.
        int count = 0;       ///< 0 takes the target's whole run.
        Origin origin;
    };

    /// The sheets under `sources`, and all that the painters which they call for add.
    static Gallery Collect(const fs::path& sources, const Cache& cache);

    void Add(Picture picture);
    /// For painters. What `painter` draws may depend only on the id and on code in Painters/; data read from elsewhere
    /// must be appended to the recipe. The result is for setting that, the offset or trimming.
    Picture& Paint(int64_t id, int width, int height, std::function<void(cairo_t*)> painter,
                   std::source_location caller = std::source_location::current());
    /// A picture that becomes a file of the tree rather than part of a pack.
    void AddFile(std::string path, Picture picture) { m_files.emplace_back(std::move(path), std::move(picture)); }
    void AddName(const std::string& name, int64_t id, const Origin& origin);
    void AddAlias(Alias alias) { m_aliases.push_back(std::move(alias)); }

    const std::map<int64_t, Picture>& Pictures() const { return m_pictures; }
    const std::vector<std::pair<std::string, Picture>>& Files() const { return m_files; }
    const std::map<std::string, int64_t>& Names() const { return m_names; }

private:
    void ResolveAliases();
    bool TryResolve(const Alias& alias);

    std::map<int64_t, Picture> m_pictures;
    std::vector<std::pair<std::string, Picture>> m_files;
    std::map<std::string, int64_t> m_names;
    std::vector<Alias> m_aliases;
    UniqueKeys m_defined;
};

}  // namespace Resources
