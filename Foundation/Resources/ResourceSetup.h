// The resource system's part in the life of the game: its set-up, its housekeeping and the end of the main scene.
#pragma once

#include <string>

struct ResourceOptions {
    std::string userResourceId;  ///< The chosen server's overlay; empty for none.
    bool newAvatar = true;
};

/// Reads the fonts, pack lists, digit counts and hash indexes under the file service's work path, for the angle mode
/// and the extra data path of the IResourceHost, and sets the grid size. It may run on the loading thread.
void SetUpResources(const ResourceOptions& options);

/// Drops the textures and frames that have not been drawn for a while, or all that can go when forced.
void CollectTextures(bool force);

/// Forgets the running requests and drops the unused map tiles.
void ReleaseResourceCaches();
