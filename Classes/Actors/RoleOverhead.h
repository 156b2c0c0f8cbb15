// Everything over a role's head. From the bottom up: health bar, hit points, name, further lines, mark, speech.
// Each piece gets its nodes when it is first needed, and touches them only when it changes. The speech hangs in a
// layer of its own under all names, so that a bubble never hides the name of a role beside the speaker.
#pragma once

#include "Classes/Actors/HurtNumbers.h"
#include "Classes/Actors/WorldLabel.h"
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
    /// `root` and `speech` have their origins at the role's feet, and outlive this.
    RoleOverhead(Engine::Node& root, Engine::Node& speech);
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
    /// After Draw, in the parent's space of `root`: the head's block (bar, names and mark) and the strip of the
    /// numbers, for keeping them clear of those of other roles; null where nothing shows. Where the whole block finds
    /// no room, it comes short, with only the bar, the name and the mark; where that finds none either, the head
    /// hides, so that no two heads mingle their lines.
    LabelBox* GetHeadBox();
    /// Whether a point, in pixels from the feet and y upwards, lies on the block over the head as last drawn.
    bool Covers(Engine::Vec2 fromFeet) const;
    LabelBox* GetNumbersBox();
    /// Puts the head, its speech and the numbers as far aside as their boxes' shifts say, and shows as much of the
    /// head as its box's fit.
    void Place();
    /// A role that shows again stands where it belongs until it meets another.
    void ForgetPlace();
    const Engine::Node& GetHead() const { return *m_head; }

private:
    struct Bar {
        int hp = 0;
        int maxHp = 0;
        RDColor color;
        bool withText = false;

        bool operator==(const Bar&) const = default;
    };

    enum class Blocks { Both, Whole, Short };
    /// A piece of the whole block over the head, of the short one, or of both, in the head's space.
    void Cover(float left, float bottom, float width, float height, Blocks blocks = Blocks::Both);
    /// A node of the names, and where it stands from their bottom centre.
    struct NamePiece {
        Engine::Node* node;
        Engine::Vec2 at;
        bool above = false;  ///< one of the lines over the name, which a short block leaves out
    };

    void AddNamePiece(Engine::Node& node, Engine::Vec2 at, bool above = false);
    /// Shows the pieces of the names that the block's fit keeps.
    void ShowNames();
    /// How much lower the mark stands, and the block ends, in a short block.
    float ShortDrop() const { return m_fit == LabelBox::Fit::Short ? m_aboveHeight : 0; }
    bool DrawBar();
    void CoverBar();
    void DrawBarText();
    /// These take the height at which they start, and give the one at which they end.
    float DrawNames(float y);
    float DrawMark(float y);
    void PlaceBubble();

    Engine::Node& m_root;
    Engine::Node& m_speech;
    // Descendants of m_root.
    Engine::Node* m_head;
    std::vector<NamePiece> m_names;         ///< children of m_head: the lines, the text beside the name and the badge
    std::optional<Engine::Vec2> m_namesAt;  ///< where the names' bottom centre stands, once placed
    bool m_namesVisible = true;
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
    float m_namesLeft = 0;  ///< from the centre of the name, the widest line's edge or the text beside the name
    float m_namesRight = 0;
    float m_namesTop = 0;
    float m_nameTop = 0;      ///< of the name alone, with the text beside it and the badge
    float m_aboveHeight = 0;  ///< the lines over the name
    float m_markY = 0;        ///< where the mark bobs from in the whole block
    float m_headHeight = 0;
    float m_numbersHeight = 0;
    bool m_alive = false;
    /// What the block covers in the head's space, left, bottom, right and top; empty when right < left.
    struct Extent {
        float left = 0, bottom = 0, right = -1, top = 0;
    } m_block, m_shortBlock;
    /// The fit of the block as last placed; a role drawn alone keeps all of it.
    LabelBox::Fit m_fit = LabelBox::Fit::Whole;
    const Extent& ShownBlock() const { return m_fit == LabelBox::Fit::Short ? m_shortBlock : m_block; }
    LabelBox m_headBox{};
    int64_t m_badgeId = 0;
    float m_badgeRight = 0;  ///< from the names' bottom centre
    int64_t m_markId = 0;
    std::unique_ptr<TalkBubble> m_bubble;
    float m_bubbleHeight = 0;  ///< where the bubble's tail ends, over the head's origin
    HurtNumbers m_numbers;
};
