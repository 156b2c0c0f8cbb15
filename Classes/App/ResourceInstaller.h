// Keeps a copy of the shipped tree under the writable folder, where the client reads it and saves files beside it.
#pragma once

#include <string>

#include <cstdint>

namespace ResourceInstaller {

struct Result {
    bool installed = false;
    /// When it failed for want of room: how much more the work folder's file system must offer.
    uintmax_t missingBytes = 0;

    explicit operator bool() const { return installed; }
};

/// Copies what is new or changed and removes what is no longer shipped; the player's own files stay. An unchanged
/// "content.stamp" spares all of that. Nothing is copied when it is clear that the room will not do. Fails, with a
/// logged error, when the tree is missing or cannot be copied.
Result Install(const std::string& shippedTree, const std::string& workPath);

/// Makes the next Install look at every file.
void RequestRepair(const std::string& workPath);

}  // namespace ResourceInstaller
