// Results of slow work, filed under the digest of all that went into them, so that checkouts can share one folder.
#pragma once

#include "tools/ResourceBuilder/Core/BuildError.h"

#include <functional>
#include <string_view>

namespace Resources {

/// Safe to use from many threads and processes at once.
class Cache {
public:
    explicit Cache(fs::path folder) : m_folder(std::move(folder)) {}

    /// "tarnix/resources" in the user's cache folder.
    static fs::path UserFolder();

    /// The bytes stored for `inputs`; when there are none, or they are damaged, those of `make`.
    std::string Get(std::string_view inputs, const std::function<std::string()>& make) const;
    /// Removes the entries that nobody has asked for in two weeks.
    void Prune() const;

private:
    fs::path m_folder;
};

}  // namespace Resources
