// Where tarnix-server keeps its world, and how the file comes to be: for its owner's eyes only.
#pragma once

#include <string>

namespace Practice::Store {

/// $XDG_DATA_HOME/tarnix-server/world.sqlite, else ~/.local/share/tarnix-server/world.sqlite. Throws without either.
std::string DefaultWorldPath();
/// Makes the missing folders on the way to the file (0700, whatever the umask), and a new world where there is no file
/// (0600): made whole under the name `path` + ".new" and given its own once it is on the disk, so that a start stopped
/// at any moment leaves no file or a whole world there; the next start takes over what one stopped left under the
/// other name. An existing file is left as it is. Throws when a folder or the world cannot be made, and for an
/// existing file that is empty, which holds no world. True when it made the world.
bool PrepareWorldFile(const std::string& path);

}  // namespace Practice::Store
