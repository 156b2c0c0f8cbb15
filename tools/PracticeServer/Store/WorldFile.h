// Where tarnix-server keeps its world, and how the file comes to be: for its owner's eyes only.
#pragma once

#include <string>

namespace Practice::Store {

/// $XDG_DATA_HOME/tarnix-server/world.sqlite, else ~/.local/share/tarnix-server/world.sqlite. Throws without either.
std::string DefaultWorldPath();
/// Makes the missing folders on the way to the file (0700, whatever the umask), and the file itself if it is missing
/// (0600, empty: a new world). An existing file is left as it is. Throws when a folder or the file cannot be made,
/// and for an existing file that is empty, which holds no world. True when it made the file.
bool PrepareWorldFile(const std::string& path);

}  // namespace Practice::Store
