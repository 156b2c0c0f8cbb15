// Digests of this tool's own sources (cmake/ResourceBuilder.cmake). They are part of every cache key, so that a change
// to the code is never answered with what the earlier code made.
#pragma once

namespace Resources {

extern const char kArtCodeDigest[];
extern const char kPainterCodeDigest[];
extern const char kSoundCodeDigest[];

}  // namespace Resources
