/*
 * Turns draw calls for one picture into updates of a sprite that hangs under the caller's parent
 * node. Each draw finds or adds the child by its tag, gives it this picture's frame, and then sets
 * part, colour, anchor and position. Draw and DrawRect also take scale, angle and centre from the
 * canvas at that moment, while RectDraw and Draw9Image leave these out. Partial draws go through
 * DrawPart, which computes the two axes separately with CutSpan. The hit tests work on the sizes
 * stored at construction and need no sprite.
 */
#include "Foundation/Drawing/InfoTexture.h"

#include "Foundation/Core/TickCount.h"
#include "Foundation/Drawing/ICanvas.h"
#include "Foundation/Drawing/RetainedChild.h"
#include "Foundation/Resources/SpriteFrameManager.h"
#include "Platform/Engine/NineSliceSprite.h"

#include <algorithm>
#include <cmath>

// A member that pushes the object past its slot stops the build here.
static_assert(sizeof(InfoTexture) <= 64);

namespace {

// The canvas keeps its angle in radians and the sprite takes degrees: 1.5707963 becomes 90.
constexpr float kDegreesPerRadian = 180 / 3.1415925f;
/// Narrow pictures are hard to hit with a finger.
constexpr int kMinHitWidth = 64;

// Fractions are dropped, not rounded: 99.9 becomes 99.
RDSize ToPixels(Engine::Size size)
{
    return {static_cast<int>(size.width), static_cast<int>(size.height)};
}

/// One axis of a picture's part.
struct PartSpan {
    float start;     ///< in the texture
    float length;    ///< in the texture
    float position;  ///< of the sprite
};

/// A sprite shows its part in the middle of the whole picture's box, so the sprite moves to make up for what is cut.
/// `inwardShare` is how much of the cut it moves when the part does not start at the picture's edge.
PartSpan CutSpan(int at, int from, int to, int wholeLength, float frameStart, float frameLength, float inwardShare,
                 float scale)
{
    // Converts picture pixels to texture units: with a frame of 80 for a picture of 100, pixel 50
    // lies at 40. The lower bound of 1 avoids a division by zero for an empty picture.
    const auto inFrame = [&](float pixels) {
        return frameLength * pixels / static_cast<float>(std::max(wholeLength, 1));
    };
    PartSpan span{
        .start = frameStart + inFrame(static_cast<float>(from)),
        .length = inFrame(static_cast<float>(to) - static_cast<float>(from)),
        .position = static_cast<float>(at),
    };
    // Example with frame and picture 100 long, scale 1 and at = 10. The part 0 to 40 cuts 60 and
    // moves to 10 - 30 = -20. The part 60 to 100 moves to 10 + 30 = 40 with a share of 0.5. The
    // part 20 to 60 takes both steps and ends at 10, or at 40 with a share of 1.
    const float cut = (frameLength - span.length) * scale;
    if (to != static_cast<int>(frameLength))
        span.position = std::trunc(span.position - cut / 2);
    if (from != 0)
        span.position = std::trunc(span.position + cut * inwardShare);
    return span;
}

}  // namespace

RDSmartPtr<ITexture> RDCreateTexture(ICanvas* canvas, int64_t id, bool)
{
    // The frame is asked for before Create looks at the canvas, so the lookup happens even when
    // the canvas is null.
    return InfoTexture::Create(canvas, id, SpriteFrameManager::GetInstance()->getFrameByID(id, false));
}

RDSmartPtr<ITexture> InfoTexture::Create(ICanvas* canvas, int64_t id, Engine::SpriteFrame* frame)
{
    // The constructor takes references, so null has to be turned away here.
    return canvas && frame ? new InfoTexture(*canvas, id, *frame) : nullptr;
}

InfoTexture::InfoTexture(ICanvas& canvas, int64_t id, Engine::SpriteFrame& frame)
    : m_id(id), m_canvas(canvas), m_frame(&frame), m_size(ToPixels(frame.GetUntrimmedSize())),
      m_clipSize(ToPixels(frame.GetRect().GetSize()))
{
    ++s_liveCount;
}

InfoTexture::~InfoTexture()
{
    --s_liveCount;
}

Engine::Node* InfoTexture::Draw(int x, int y, RDColor color, int tag, Engine::Node* parent)
{
    if (!parent)
        return nullptr;
    Engine::Sprite& sprite = FindOrAddSprite(*parent, tag);
    ApplyCanvasState(sprite, color);
    return ShowAt(sprite, {x, y});
}

Engine::Node* InfoTexture::Draw(int x, int y, const RDRect& rect, RDColor color, int tag, Engine::Node* parent)
{
    // Half the cut makes up exactly for the sprite's centred box, so the part stays where it lies
    // in the whole.
    return DrawPart({x, y}, rect, 0.5f, color, tag, parent);
}

Engine::Node* InfoTexture::DrawRect(int x, int y, const RDRect& rect, RDColor color, int tag, Engine::Node* parent)
{
    return DrawPart({x, y}, rect, m_centerDisplay ? 1.0f : 0.5f, color, tag, parent);
}

Engine::Node* InfoTexture::DrawPart(RDPoint at, const RDRect& rect, float inwardShare, RDColor color, int tag,
                                    Engine::Node* parent)
{
    if (!parent)
        return nullptr;
    // Has to be asked before FindOrAddSprite, after which the child exists in either case. An
    // existing child leaves the request pending for a later one.
    const bool takesCenterDisplay = m_centerDisplayPending && !parent->GetChildByTag(tag);
    Engine::Sprite& sprite = FindOrAddSprite(*parent, tag);
    if (takesCenterDisplay) {
        sprite.SetCenterDisplay(m_centerDisplay);
        m_centerDisplayPending = false;
    }

    const Engine::Rect& frame = m_frame->GetRect();
    const PartSpan x =
        CutSpan(at.x, rect.left, rect.right, m_size.width, frame.x, frame.width, inwardShare, m_canvas.GetScaleW());
    const PartSpan y =
        CutSpan(at.y, rect.top, rect.bottom, m_size.height, frame.y, frame.height, inwardShare, m_canvas.GetScaleH());
    // The part is given together with the untrimmed size, which keeps the sprite's box as large as
    // the whole picture; CutSpan's shifts rely on that.
    sprite.SetTextureRect({x.start, y.start, x.length, y.length}, m_frame->GetUntrimmedSize());
    ApplyCanvasState(sprite, color);
    return ShowAt(sprite, {x.position, y.position});
}

Engine::Node* InfoTexture::RectDraw(int x, int y, const RDRect& rect, RDColor color, int tag, Engine::Node* parent)
{
    if (!parent)
        return nullptr;
    Engine::Sprite& sprite = FindOrAddSprite(*parent, tag);
    // Without a texture the child comes back with its frame set, but part, anchor, colour and
    // position are left alone.
    if (!m_frame->GetTexture())
        return &sprite;
    const Engine::Rect& frame = m_frame->GetRect();
    // The rectangle counts from the trimmed picture's corner, so it is added to the frame's origin
    // without any conversion.
    sprite.SetTextureRect({frame.x + rect.left, frame.y + rect.top, rect.Width(), rect.Height()});
    sprite.SetAnchor(kTopLeftAnchor);
    sprite.SetColor(convertARGBIntToColor4B(color));
    return ShowAt(sprite, {x, y});
}

Engine::Node* InfoTexture::Draw9Image(int x, int y, int width, int height, const RDSmartPtr<ITexture>&, RDColor color,
                                      int format, int tag, Engine::Node* parent)
{
    if (!parent)
        return nullptr;
    // The anchor is set inside the factory, so a later call with another format keeps the first
    // one. The texture argument is not read; the picture stretched is this one.
    auto& sprite = FindOrAddChild<Engine::NineSliceSprite>(*parent, tag, [format] {
        auto created = Engine::MakeRef<Engine::NineSliceSprite>();
        created->SetAnchor(CalculateAnchorByFormat(format));
        return created;
    });
    sprite.SetFrame(m_frame);
    sprite.SetContentSize({width, height});
    sprite.SetColor(convertARGBIntToColor4B(color));
    return ShowAt(sprite, {x, y});
}

/// The sprite comes back showing the whole of this picture.
Engine::Sprite& InfoTexture::FindOrAddSprite(Engine::Node& parent, int tag)
{
    auto& sprite = FindOrAddChild<Engine::Sprite>(parent, tag, Engine::MakeRef<Engine::Sprite>);
    // Set on every call, because the child under this tag may last have shown another picture or
    // only a part of this one.
    sprite.SetFrame(m_frame);
    return sprite;
}

void InfoTexture::ApplyCanvasState(Engine::Sprite& sprite, RDColor color) const
{
    sprite.SetScale(m_canvas.GetScaleW(), m_canvas.GetScaleH());
    sprite.SetRotation(m_canvas.GetAngle() * kDegreesPerRadian);
    sprite.SetAnchor(CalculateAnchorByTexture(*this, m_canvas.GetCenter()));
    sprite.SetColor(convertARGBIntToColor4B(color));
}

void InfoTexture::UpdataUseTick()
{
    // No draw method calls this, so drawing alone does not keep a texture young for the caches.
    m_lastUseTick = RDGetTickCount();
}

bool InfoTexture::IsPtInRect(int x, int y) const
{
    RDPoint offset;
    GetOffset(offset.x, offset.y);
    // The extra width goes to the right: a picture trimmed to 30 pixels is hit from its offset up
    // to 64 pixels further. The height is not widened.
    return RDRect::FromSize(offset.x, offset.y, std::max(m_clipSize.width, kMinHitWidth), m_clipSize.height)
        .Contains(x, y);
}

bool InfoTexture::IsPtInTexture(int x, int y, int) const
{
    return RDRect::FromSize(0, 0, m_size.width, m_size.height).Contains(x, y);
}

void InfoTexture::GetOffset(int& x, int& y) const
{
    // Takes the margins as equal on both sides and adds one pixel: 100 wide and trimmed to 60
    // gives 21, and a picture without margins gives 1.
    x = (m_size.width - m_clipSize.width + 2) / 2;
    y = (m_size.height - m_clipSize.height + 2) / 2;
}

void InfoTexture::SetCenterDisplay(bool center)
{
    // Armed even when the value stays the same, so the next new part sprite is told again.
    // DrawRect reads the value itself at once, pending or not.
    m_centerDisplayPending = true;
    m_centerDisplay = center;
}
