// Everything over a role's head. From the bottom up: health bar, hit points, name, further lines, mark, speech.
// Each piece gets its nodes when it is first needed, and touches them only when it changes.
#pragma once

#include "Classes/Actors/HurtNumbers.h"
#include "Foundation/Drawing/RDTypes.h"
#include "Platform/Engine/Geometry.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {
class Label;
}
class TalkBubble;

/// Texts are GBK; an empty one takes no room.
struct NamePlate {
    struct Line {
        std::string text;
        RDColor color = kOpaqueWhite;
    };

    Line name;
    Line besideName;
    int64_t badgeId = 0;      ///< a picture before the name
    std::vector<Line> above;  ///< from the name upwards
};

class RoleOverhead {
public:
    /// `root` has its origin at the role's feet, and outlives this.
    explicit RoleOverhead(Engine::Node& root);
    ~RoleOverhead();

    void SetPlate(const NamePlate& plate);
    void SetNameColor(RDColor color);
    void SetNameVisible(bool visible);
    /// Both in pixels from their usual places, y downwards.
    void SetOffsets(RDPoint name, RDPoint bar);
    /// A maximum of 0 hides the bar.
    void SetBar(int hp, int maxHp, RDColor color, bool withText);
    /// A picture that bobs over the names; 0 for none.
    void SetMark(int64_t imageId) { m_markId = imageId; }
    /// A picture at an offset from the head, y downwards; 0 for none.
    void SetEventImage(int64_t imageId, Engine::Vec2 offset);
    /// GBK with face codes.
    void Say(std::string_view text);
    HurtNumbers& GetNumbers() { return m_numbers; }

    /// Ends the frame's changes. Of a dead role only the numbers show.
    void Draw(int bodyHeight, bool alive);

private:
    struct Bar {
        int hp = 0;
        int maxHp = 0;
        RDColor color;
        bool withText = false;

        bool operator==(const Bar&) const = default;
    };

    bool DrawBar();
    void DrawBarText();
    /// These take the height at which they start, and give the one at which they end.
    float DrawNames(float y);
    float DrawMark(float y);

    Engine::Node& m_root;
    // Descendants of m_root.
    Engine::Node* m_head;
    Engine::Node* m_names;
    Engine::Label* m_name = nullptr;
    ImageSprite* m_badge = nullptr;
    ImageSprite* m_barBack = nullptr;
    ImageSprite* m_barFill = nullptr;
    Engine::Label* m_barText = nullptr;
    ImageSprite* m_mark = nullptr;
    ImageSprite* m_eventImage = nullptr;

    Bar m_bar;
    std::optional<Bar> m_shownBar = Bar{};
    RDPoint m_nameOffset;
    RDPoint m_barOffset;
    float m_namesHeight = 0;
    int64_t m_badgeId = 0;
    int64_t m_markId = 0;
    std::unique_ptr<TalkBubble> m_bubble;
    HurtNumbers m_numbers;
};
