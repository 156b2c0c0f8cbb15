/*
 * Builds and places what hangs over a role: the bar, the name lines, the badge, the mark, the
 * speech bubble and the damage numbers. Draw stacks the pieces upwards from the bar and gathers
 * the space they take in two extents, one whole and one without the lines above the name.
 * GetHeadBox hands that space out as a box, whose shift and fit Place then applies, so a frame
 * runs in the order Draw, GetHeadBox, Place. Shift and fit carry over from frame to frame until
 * ForgetPlace or until there is nothing to show. Heights count upwards, while the offsets passed
 * in count downwards.
 */
#include "Classes/Actors/RoleOverhead.h"

#include "Classes/Actors/ActorImages.h"
#include "Classes/Actors/ImageSprite.h"
#include "Classes/Actors/TalkBubble.h"
#include "Classes/Actors/WorldLabel.h"
#include "Foundation/Core/TickCount.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kHeadGap = 4;
constexpr float kBarHeight = 8;
constexpr float kBarFillWidth = 50;
constexpr float kBarTextHeight = 13;
constexpr float kLineHeight = 17;
constexpr float kBadgeGap = 2;
constexpr uint32_t kBobTime = 1200;
constexpr float kBobHeight = 6;
/// The head's pieces from the back to the front; the bar and the mark are at 0.
constexpr int kBadgeDepth = 1;
constexpr int kNamesDepth = 2;
constexpr int kBarTextDepth = 3;
constexpr int kEventImageDepth = 4;

// The parent keeps the group alive once the local reference is gone, so the returned pointer is
// good while the group stays its child.
Engine::Node* AddGroup(Engine::Node& parent)
{
    const auto group = Engine::MakeRef<Engine::Node>();
    parent.AddChild(group, 1);
    return group.Get();
}

/// Hangs a label on whole pixels, whatever its size.
void PlaceLabel(Engine::Label& label, float left, float bottom)
{
    label.SetAnchor({0, 0});
    label.SetPosition(std::round(left), bottom);
}

}  // namespace

// Both nodes are held by reference and must outlive this object.
RoleOverhead::RoleOverhead(Engine::Node& root, Engine::Node& speech)
    : m_root(root), m_speech(speech), m_head(AddGroup(root))
{}

RoleOverhead::~RoleOverhead() = default;

void RoleOverhead::SetPlate(const NamePlate& plate)
{
    // Every name label and the badge is in m_names, so this loop removes them all. The pointers to
    // them are cleared below before anything new is made.
    for (const NamePiece& piece : m_names)
        piece.node->RemoveFromParent();
    m_names.clear();
    // Forces the next DrawNames to position the new nodes, even if the offset and the bar are the
    // same as before.
    m_namesAt.reset();
    m_name = nullptr;
    m_badge = nullptr;
    m_namesHeight = 0;
    m_namesLeft = m_namesRight = m_namesTop = m_nameTop = 0;
    // Stacks a line on those before it and widens the bounds; an empty line takes no room. A name
    // with two lines above it puts them at 0, 17 and 34.
    const auto addLine = [this](const NamePlate::Line& line, bool above) -> Engine::Label* {
        if (line.text.empty())
            return nullptr;
        Engine::Label* label = AddWorldLabel(*m_head, line.text, line.color);
        const float halfWidth = label->GetContentSize().width / 2;
        label->SetAnchor({0, 0});
        AddNamePiece(*label, {std::round(-halfWidth), m_namesHeight}, above);
        // Kept apart from m_namesHeight, because a label may be taller than the line spacing.
        m_namesTop = std::max(m_namesTop, m_namesHeight + label->GetContentSize().height);
        m_namesHeight += kLineHeight;
        m_namesLeft = std::min(m_namesLeft, -halfWidth);
        m_namesRight = std::max(m_namesRight, halfWidth);
        return label;
    };
    m_name = addLine(plate.name, false);
    // Taken before the upper lines are added, so it is the top of the name alone, as the short
    // block needs it.
    m_nameTop = m_namesTop;
    for (const NamePlate::Line& line : plate.above)
        addLine(line, true);
    // The height of the upper lines without the name's own: three lines make 51, less 17 leaves
    // 34.
    m_aboveHeight = m_namesHeight - (m_name ? kLineHeight : 0);

    const float halfWidth = m_name ? m_name->GetContentSize().width / 2 : 0;
    if (!plate.besideName.text.empty()) {
        Engine::Label* beside = AddWorldLabel(*m_head, plate.besideName.text, plate.besideName.color);
        beside->SetAnchor({0, 0});
        AddNamePiece(*beside, {std::round(halfWidth + kBadgeGap), 0});
        m_namesRight = std::max(m_namesRight, halfWidth + kBadgeGap + beside->GetContentSize().width);
        m_namesTop = std::max(m_namesTop, beside->GetContentSize().height);
        m_nameTop = std::max(m_nameTop, beside->GetContentSize().height);
    }
    m_badgeId = plate.badgeId;
    // Set before AddNamePiece, which compares its node with m_badge to leave the badge at its own
    // depth.
    m_badge = m_badgeId != 0 ? ImageSprite::AddTo(*m_head, kBadgeDepth) : nullptr;
    if (m_badge) {
        // Anchored by its right edge, the badge grows away from the name, so its width need not be
        // known yet.
        m_badge->SetAnchor({1, 0});
        m_badgeRight = std::round(-halfWidth - kBadgeGap);
        AddNamePiece(*m_badge, {m_badgeRight, 0});
    }
}

void RoleOverhead::AddNamePiece(Engine::Node& node, Engine::Vec2 at, bool above)
{
    // The lines are drawn over the bar, the mark and the badge, and under the hit points, whenever they came about.
    if (&node != m_badge)
        node.SetZOrder(kNamesDepth);
    node.SetPosition(at);
    m_names.push_back({&node, at, above});
    // The lines above the name are shown just while the whole block fits; a new piece must obey
    // the current fit at once.
    node.SetVisible(m_namesVisible && (!above || m_fit == LabelBox::Fit::Whole));
}

void RoleOverhead::ShowNames()
{
    for (const NamePiece& piece : m_names)
        piece.node->SetVisible(m_namesVisible && (!piece.above || m_fit == LabelBox::Fit::Whole));
}

void RoleOverhead::SetNameColor(RDColor color)
{
    if (m_name)
        m_name->SetTextColor(Engine::Color::FromArgb(color));
}

void RoleOverhead::SetNameVisible(bool visible)
{
    if (std::exchange(m_namesVisible, visible) != visible)
        ShowNames();
}

void RoleOverhead::SetOffsets(RDPoint name, RDPoint bar)
{
    m_nameOffset = name;
    // The offset is no part of the comparison of bars in Draw, so a change must make the bar stale
    // here. The name's offset needs no such step, as DrawNames compares positions itself.
    if (std::exchange(m_barOffset, bar) != bar)
        m_shownBar.reset();
}

void RoleOverhead::SetBar(int hp, int maxHp, RDColor color, bool withText)
{
    // Without a maximum there is no bar. Otherwise the hit points are held within 0 and the
    // maximum, so the fill neither turns over nor runs past its end.
    m_bar = maxHp > 0 ? Bar{std::clamp(hp, 0, maxHp), maxHp, color, withText} : Bar{};
}

void RoleOverhead::SetEventImage(int64_t imageId, Engine::Vec2 offset)
{
    // No sprite is made until there is a first image to show.
    if (!m_eventImage && imageId == 0)
        return;
    if (!m_eventImage)
        m_eventImage = ImageSprite::AddTo(*m_head, kEventImageDepth);
    m_eventImage->SetImage(imageId);
    m_eventImage->SetPosition(offset.x, -offset.y);
}

void RoleOverhead::Say(std::string_view text)
{
    m_bubble = text.empty() ? nullptr : std::make_unique<TalkBubble>(text);
}

void RoleOverhead::Draw(int bodyHeight, bool alive)
{
    // Set before the early return for the dead, because Place goes on drawing the numbers of a
    // role that has just died.
    m_numbersHeight = static_cast<float>(bodyHeight) * 0.8f;
    m_alive = alive;
    m_block = m_shortBlock = {};
    m_head->SetVisible(alive && m_fit != LabelBox::Fit::Crowded);
    m_speech.SetVisible(alive);
    if (!alive)
        return;
    m_headHeight = static_cast<float>(bodyHeight) + kHeadGap;
    m_head->SetPosition(0, m_headHeight + m_headBox.shift);
    // The bar counts as shown just when DrawBar succeeds; if an image could not be set, the next
    // frame tries again.
    if (m_shownBar != m_bar && DrawBar())
        m_shownBar = m_bar;
    CoverBar();

    // The names start above the bar and its text: 8 + 13 = 21 with text, 8 without, 0 with no bar.
    const float barTop = m_bar.maxHp == 0 ? 0 : m_bar.withText ? kBarHeight + kBarTextHeight : kBarHeight;
    const float top = DrawMark(DrawNames(barTop));
    if (m_bubble && m_bubble->IsOver())
        m_bubble.reset();
    m_bubbleHeight = top + kHeadGap;
    PlaceBubble();
}

// Called from Draw and again from Place, because the shift and the fit may have changed in
// between.
void RoleOverhead::PlaceBubble()
{
    if (m_bubble)
        m_bubble->Draw(m_speech, m_headHeight + m_headBox.shift + m_bubbleHeight - ShortDrop());
}

// Widens the chosen extents to take in a rectangle. An extent whose right is less than its left is
// empty and takes the rectangle as it is. Rectangles without area are ignored, so pieces with
// nothing to show claim no room.
void RoleOverhead::Cover(float left, float bottom, float width, float height, Blocks blocks)
{
    if (width <= 0 || height <= 0)
        return;
    for (Extent* block :
         {blocks != Blocks::Short ? &m_block : nullptr, blocks != Blocks::Whole ? &m_shortBlock : nullptr}) {
        if (!block)
            continue;
        if (block->right < block->left)
            *block = {left, bottom, left + width, bottom + height};
        else
            *block = {std::min(block->left, left), std::min(block->bottom, bottom),
                      std::max(block->right, left + width), std::max(block->top, bottom + height)};
    }
}

// Null when there is nothing to place; the old shift and fit are then dropped, so they do not
// reappear later.
LabelBox* RoleOverhead::GetHeadBox()
{
    if (!m_alive || m_block.right < m_block.left) {
        m_headBox.shift = 0;
        m_headBox.fit = LabelBox::Fit::Whole;
        return nullptr;
    }
    // On whole pixels, as the head's pieces are, so that the shifts are whole too.
    const Engine::Vec2 head = m_root.GetPosition() + Engine::Vec2(0, m_headHeight);
    // Edges are rounded outwards, so the box never cuts into a label. With the head at 100 and a
    // block from -30.4 to 30.4, it runs from 69 to 131.
    const float left = std::floor(head.x + m_block.left);
    const float bottom = std::floor(head.y + m_block.bottom);
    const float height = std::ceil(head.y + m_block.top) - bottom;
    // Last frame's shift and fit go into the new box, so placing starts from where the head
    // already is.
    m_headBox = {left, bottom, std::ceil(head.x + m_block.right) - left, height, m_headBox.shift, 0, m_headBox.fit};
    // The short block starts where the whole one does: at the bar, or else at the name.
    if (m_shortBlock.right >= m_shortBlock.left)
        m_headBox.shortHeight = std::min(std::ceil(head.y + m_shortBlock.top) - bottom, height);
    return &m_headBox;
}

LabelBox* RoleOverhead::GetNumbersBox()
{
    return m_numbers.GetColumn(m_root.GetPosition(), m_numbersHeight);
}

bool RoleOverhead::Covers(Engine::Vec2 fromFeet) const
{
    // Tested against the block as shown, so lines left out for lack of room do not catch a tap.
    const Extent& block = ShownBlock();
    if (!m_alive || m_fit == LabelBox::Fit::Crowded || block.right < block.left)
        return false;
    const Engine::Vec2 at = fromFeet - Engine::Vec2(0, m_headHeight + m_headBox.shift);
    return at.x >= block.left && at.x <= block.right && at.y >= block.bottom && at.y <= block.top;
}

void RoleOverhead::Place()
{
    if (m_alive) {
        // The fit is stored before ShowNames runs, since ShowNames decides by it.
        if (std::exchange(m_fit, m_headBox.fit) != m_headBox.fit)
            ShowNames();
        m_head->SetVisible(m_fit != LabelBox::Fit::Crowded);
        m_head->SetPosition(0, m_headHeight + m_headBox.shift);
        // The fit has just been taken over, so the mark's drop is worked out again here.
        if (m_mark)
            m_mark->SetPosition(0, m_markY - ShortDrop());
        PlaceBubble();
    }
    m_numbers.Draw(m_root, m_numbersHeight);
}

void RoleOverhead::ForgetPlace()
{
    m_headBox.shift = 0;
    m_headBox.fit = LabelBox::Fit::Whole;
}

// Returns whether the bar is as it should be. A hidden bar counts as done, so Draw does not come
// back to it each frame.
bool RoleOverhead::DrawBar()
{
    if (!m_barBack) {
        m_barBack = ImageSprite::AddTo(*m_head);
        m_barFill = ImageSprite::AddTo(*m_head);
        // Anchored at its left end, the fill shrinks towards the left as hit points are lost.
        m_barFill->SetAnchor({0, 0.5f});
    }
    const bool shown = m_bar.maxHp > 0;
    m_barBack->SetVisible(shown);
    m_barFill->SetVisible(shown);
    // Comes before the early return, so that the text is updated for a bar that has gone too.
    DrawBarText();
    if (!shown)
        return true;

    const Engine::Vec2 center(m_barOffset.x, kBarHeight / 2 - static_cast<float>(m_barOffset.y));
    m_barBack->SetPosition(center);
    m_barFill->SetPosition(center.x - kBarFillWidth / 2, center.y);
    // The scale is the share of hit points left: 30 of 120 gives 0.25.
    m_barFill->SetScale(static_cast<float>(m_bar.hp) / static_cast<float>(m_bar.maxHp), 1);
    m_barFill->SetColor(Engine::Color::FromArgb(m_bar.color));
    return m_barBack->SetImage(ActorImages::kBarBack) && m_barFill->SetImage(ActorImages::kBarFill);
}

void RoleOverhead::CoverBar()
{
    if (m_bar.maxHp > 0) {
        // The back may not have its size yet, so the nominal fill width and bar height serve as
        // the least.
        const Engine::Size back = m_barBack ? m_barBack->GetContentSize() : Engine::Size();
        const float width = std::max(kBarFillWidth, back.width);
        const float height = std::max(kBarHeight, back.height);
        // A back taller than the bar spreads evenly about its middle: a height of 12 runs from -2
        // to 10.
        Cover(static_cast<float>(m_barOffset.x) - width / 2,
              (kBarHeight - height) / 2 - static_cast<float>(m_barOffset.y), width, height);
    }
    if (m_bar.withText && m_barText) {
        const Engine::Size size = m_barText->GetContentSize();
        Cover(m_barText->GetPosition().x, m_barText->GetPosition().y, size.width, size.height);
    }
}

void RoleOverhead::DrawBarText()
{
    // Made when text is first wanted, and afterwards hidden rather than removed.
    if (!m_barText && m_bar.withText) {
        m_barText = AddWorldLabel(*m_head, "", kOpaqueWhite, WorldFont::HitPoints);
        m_barText->SetZOrder(kBarTextDepth);
    }
    if (!m_barText)
        return;
    m_barText->SetVisible(m_bar.withText);
    m_barText->SetText(std::to_string(m_bar.hp) + "/" + std::to_string(m_bar.maxHp));
    PlaceLabel(*m_barText, static_cast<float>(m_barOffset.x) - m_barText->GetContentSize().width / 2,
               kBarHeight - 1 - static_cast<float>(m_barOffset.y));
}

// Puts the name block on top of the height given and returns the height above it. The name offset
// is included in that, so the mark and the bubble move with the names.
float RoleOverhead::DrawNames(float y)
{
    if (!m_namesVisible)
        return y;
    y -= static_cast<float>(m_nameOffset.y);
    const Engine::Vec2 at(static_cast<float>(m_nameOffset.x), y);
    // The nodes are moved just when the place has changed.
    if (m_namesAt != at) {
        m_namesAt = at;
        for (const NamePiece& piece : m_names)
            piece.node->SetPosition(at + piece.at);
    }
    float left = m_namesLeft;
    float top = m_namesTop;
    if (m_badge) {
        // The badge's size is read after its image is set, and again every time, because SetPlate
        // could not know it.
        m_badge->SetImage(m_badgeId);
        left = std::min(left, m_badgeRight - m_badge->GetContentSize().width);
        top = std::max(top, m_badge->GetContentSize().height);
    }
    // With no names and no badge the width is 0, and Cover ignores the call.
    Cover(static_cast<float>(m_nameOffset.x) + left, y, m_namesRight - left, top, Blocks::Whole);
    // A short block keeps the name, the text beside it and the badge, but not the lines over it.
    const float nameTop = m_badge ? std::max(m_nameTop, m_badge->GetContentSize().height) : m_nameTop;
    Cover(static_cast<float>(m_nameOffset.x) + left, y, m_namesRight - left, nameTop, Blocks::Short);
    return y + m_namesHeight;
}

float RoleOverhead::DrawMark(float y)
{
    if (!m_mark && m_markId == 0)
        return y;
    if (!m_mark) {
        m_mark = ImageSprite::AddTo(*m_head);
        m_mark->SetAnchor({0.5f, 0});
    }
    m_mark->SetAnimation(m_markId);
    // The mark rises and falls along a parabola over 1200 ms: at 300 ms the phase is 0.25 and the
    // height 4.5, rounded to 5; at 600 ms it peaks at 6.
    const float phase = static_cast<float>(RDGetTickCount() % kBobTime) / kBobTime;
    // On whole pixels the mark stays sharp, and the frames between two steps of it are the same picture.
    m_markY = y + std::round(kBobHeight * 4 * phase * (1 - phase));
    m_mark->SetPosition(0, m_markY - ShortDrop());
    if (m_markId == 0)
        return y;
    const Engine::Size size = m_mark->GetContentSize();
    // Covers the full travel of the bob, not the present height, so the box stays still while the
    // mark moves.
    Cover(-size.width / 2, y, size.width, kBobHeight + size.height, Blocks::Whole);
    // Without the upper lines the mark sits lower by their height.
    Cover(-size.width / 2, y - m_aboveHeight, size.width, kBobHeight + size.height, Blocks::Short);
    return y + kBobHeight + size.height;
}
