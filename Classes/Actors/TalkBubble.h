// What a role says, in a bubble over its head for a few seconds.
#pragma once

#include "Platform/Engine/RefPtr.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class NineSliceSprite;
class Node;
}  // namespace Engine
class ImageSprite;

class TalkBubble {
public:
    /// A run of GBK text, or a face.
    struct Piece {
        std::string text;
        int64_t faceId = 0;
        int columns = 0;  ///< its width in half characters
    };
    using Line = std::vector<Piece>;

    /// Cuts a GBK text with "#FACE<ID:n>#" codes into the lines of a bubble; what does not fit is left out, and the
    /// last line then ends in dots.
    static std::vector<Line> BreakLines(std::string_view text);

    explicit TalkBubble(std::string_view text);
    ~TalkBubble();

    bool IsOver() const;
    /// Puts the tip of the tail `height` above the origin of `parent`.
    void Draw(Engine::Node& parent, float height);

private:
    float AddLine(const Line& line, float y);
    void DrawBack();

    uint32_t m_startTick;
    float m_width = 0;
    float m_height = 0;
    Engine::RefPtr<Engine::Node> m_node;
    // Descendants of m_node.
    ImageSprite* m_tail = nullptr;
    Engine::NineSliceSprite* m_back = nullptr;
    std::vector<std::pair<ImageSprite*, int64_t>> m_faces;
};
