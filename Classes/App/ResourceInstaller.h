// Keeps a copy of the shipped tree under the writable folder, where the client reads it and saves files beside it.
#pragma once

#include <string>

namespace ResourceInstaller {

/// Copies what is new or changed and removes what is no longer shipped; the player's own files stay. An unchanged
/// "content.stamp" spares all of that. False, with a logged error, when the tree is missing or cannot be copied.
bool Install(const std::string& shippedTree, const std::string& workPath);

/// Makes the next Install look at every file.
void RequestRepair(const std::string& workPath);

}  // namespace ResourceInstaller
