// The vertex attributes that the renderer feeds, at the same index in every program.
#pragma once

namespace Engine {

enum VertexAttribute : unsigned { kPositionAttribute, kTexCoordAttribute, kColorAttribute, kSlotAttribute };

inline constexpr const char* kAttributeNames[] = {"a_position", "a_texCoord", "a_color", "a_slot"};

}  // namespace Engine
