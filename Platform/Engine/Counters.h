// Running totals of the engine's costly work, by which tests show that a steady frame creates nothing.
#pragma once

#include <cstdint>

namespace Engine {

struct Counters {
    int64_t nodesAlive = 0;
    int64_t nodesCreated = 0;
    int64_t texturesAlive = 0;
    int64_t textLayouts = 0;  ///< times that a label laid its text out anew
    int64_t glyphsRasterised = 0;
    int64_t frames = 0;
    int64_t framesRasterised = 0;        ///< frames whose pixels were drawn anew, in whole or in part
    int64_t framesRasterisedInPart = 0;  ///< of those, frames drawn anew only where they changed
    int64_t framesPresented = 0;         ///< frames handed to the window system
    int64_t textureUpdates = 0;          ///< changes to the pixels of existing textures
    int quadsInFrame = 0;                ///< of the last frame, after culling
    int batchesInFrame = 0;
};

inline Counters& GetCounters()
{
    static constinit Counters counters;
    return counters;
}

}  // namespace Engine
