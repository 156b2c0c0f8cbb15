// A drawable picture of an image id; ask the canvas for one.
//
// Drawing is retained: a call names a parent node and a tag, creates that child once and only updates it afterwards.
// It returns the child, or null when nothing was drawn. The canvas's scale, angle and centre apply at the call.
#pragma once

#include "Foundation/Core/RDSmartPtr.h"
#include "Foundation/Drawing/EngineFwd.h"
#include "Foundation/Drawing/RDTypes.h"

class IAnimTexture {
public:
    virtual IAnimTexture* GetAnimTexturePoint() = 0;
    /// Counts frame changes for ever; the frame shown is this count modulo the number of frames.
    virtual uint32_t GetCurCount() const = 0;
    virtual void SetCurCount(uint32_t count) = 0;
    virtual int GetFrameNum() const = 0;

protected:
    ~IAnimTexture() = default;
};

class ITexture : public RDSmartPointBaseCL {
public:
    virtual int64_t GetID() const = 0;

    Engine::Node* Draw(int x, int y, int tag, Engine::Node* parent) { return Draw(x, y, kOpaqueWhite, tag, parent); }
    virtual Engine::Node* Draw(int x, int y, RDColor color, int tag, Engine::Node* parent) = 0;

    /// Draws the part `rect` of the untrimmed picture. A part that reaches an edge stays where it lies in the whole.
    Engine::Node* Draw(int x, int y, const RDRect& rect, int tag, Engine::Node* parent)
    {
        return Draw(x, y, rect, kOpaqueWhite, tag, parent);
    }
    virtual Engine::Node* Draw(int x, int y, const RDRect& rect, RDColor color, int tag, Engine::Node* parent) = 0;

    /// Draws the part `rect` of the trimmed picture with its top left corner at (x, y), neither scaled nor rotated.
    virtual Engine::Node* RectDraw(int x, int y, const RDRect& rect, RDColor color, int tag, Engine::Node* parent) = 0;

    /// Stretches the middle of the picture and keeps its corners. `format` is an Alignment, read on the first call.
    virtual Engine::Node* Draw9Image(int /*x*/, int /*y*/, int /*width*/, int /*height*/,
                                     const RDSmartPtr<ITexture>& /*texture*/, RDColor, int /*format*/, int /*tag*/,
                                     Engine::Node* /*parent*/)
    {
        return nullptr;
    }

    /// As Draw with a rectangle, but a part that starts inside the picture moves further when centre display is on.
    virtual Engine::Node* DrawRect(int /*x*/, int /*y*/, const RDRect&, RDColor, int /*tag*/, Engine::Node* /*parent*/)
    {
        return nullptr;
    }

    /// The untrimmed size.
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    /// The size without the transparent margins.
    virtual int GetClipWidth() const { return 0; }
    virtual int GetClipHeight() const { return 0; }

    /// The caches evict by this tick.
    virtual void UpdataUseTick() = 0;
    virtual uint32_t GetLastUseTick() const = 0;

    virtual IAnimTexture* GetAnimPoint() { return nullptr; }

    /// Tests against the trimmed rectangle, widened to at least 64 pixels.
    virtual bool IsPtInRect(int x, int y) const = 0;
    /// Tests against the untrimmed rectangle; `mode` is not read.
    virtual bool IsPtInTexture(int x, int y, int mode) const = 0;
    /// Where the trimmed rectangle is taken to start in the untrimmed one.
    virtual void GetOffset(int& x, int& y) const = 0;

    virtual Engine::SpriteFrame* GetSpriteFrame() const = 0;
    virtual void SetCenterDisplay(bool /*center*/) {}
};
