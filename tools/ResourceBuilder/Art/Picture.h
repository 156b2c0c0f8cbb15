// One image id and how to draw it. Nothing is drawn until a pack that the cache lacks needs it.
#pragma once

#include "Foundation/Resources/ImageId.h"
#include "tools/ResourceBuilder/Art/Bitmap.h"
#include "tools/ResourceBuilder/Core/BuildError.h"

namespace Resources {

/// The longest side of a picture; with its border it fills the largest texture that the client inflates.
inline constexpr int kMaxPictureSide = 2046;
inline constexpr int64_t kHighestImageId = kIndexedTypeCount * kIdsPerImageType - 1;

/// How a texture block holds its pixels. zlib is the quickest to load, LZMA the smallest.
enum class Storage { kZlib, kLzma, kPng };

struct Picture {
    int64_t id = 0;
    Origin origin;
    /// Stands for the pixels: equal recipes draw the same, and a recipe changes whenever they do.
    std::string recipe;
    /// Runs on any thread.
    std::function<Bitmap()> draw;
    int offsetX = 0;
    int offsetY = 0;  ///< Downwards.
    bool trim = false;
    Storage storage = Storage::kZlib;
    /// On the first of a run of frames, states or pieces: how many ids the run takes.
    int runLength = 1;
    /// Its pack is left out of the tree, for the content delivery to serve: the client downloads it on demand. The
    /// pack must hold nothing else.
    bool downloaded = false;

    /// Calls `draw`, blaming the origin for a failure.
    Bitmap Render() const
    {
        try {
            return draw();
        } catch (const std::exception& error) {
            throw BuildError(origin, error.what());
        }
    }
};

}  // namespace Resources
