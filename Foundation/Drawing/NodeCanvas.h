// The canvas on the engine's node tree. The game's screen canvas derives from it.
#pragma once

#include "Foundation/Drawing/CanvasTextureCache.h"
#include "Foundation/Drawing/ICanvas.h"
#include "Platform/Engine/Program.h"
#include "Platform/Engine/SpriteFrame.h"

#include <optional>

// Keeps drawing state between calls: scale, angle, centre, offset, current font and glow. A setter
// stays in force until the next one, so code that changes state for one picture has to put it
// back. Textures hold a reference to the canvas and read scale, angle and centre from it when they
// draw.
class NodeCanvas : public ICanvas {
public:
    // Sizes the interval table for all pack keys with zeros, so nothing is animated until Init or
    // SetAnimateData fills it. The size is stored as given, without the correction that
    // SetScreenSize makes.
    NodeCanvas(int width, int height);

    void Init(bool flag) override;
    // Stores the flag and clears nothing by itself; ClearCache is the call for that.
    void SetClearCache(bool clear) override { m_clearCache = clear; }

    // NodeCanvas_Pictures.cpp
    Node* Draw(int x, int y, int64_t id, int tag, Node* parent) override;
    Node* Draw(int x, int y, int64_t id, RDColor color, int tag, Node* parent) override;
    Node* Draw(int x, int y, const RDRect& rect, int64_t id, int tag, Node* parent) override;
    Node* Draw(int x, int y, const TexturePtr& texture, RDColor color, int tag, Node* parent) override;
    Node* Draw(int x, int y, const RDRect& rect, const TexturePtr& texture, RDColor color, int tag,
               Node* parent) override;
    Node* RectDraw(int x, int y, const RDRect& rect, const TexturePtr& texture, RDColor color, int tag,
                   Node* parent) override;
    Node* Draw9Image(int x, int y, int width, int height, int64_t id, RDColor color, int format, int tag,
                     Node* parent) override;
    Node* DrawFile(int x, int y, RDColor color, const RDRect& rect, const std::string& path, Node* parent,
                   int tag) override;
    Node* DrawFile(int x, int y, RDColor color, const std::string& path, Node* parent, int tag) override;
    Engine::RefPtr<Engine::SpriteFrame> GetFileTextureInfo(const std::string& path) override;

    // NodeCanvas_Text.cpp
    Node* TextOut(int x, int y, std::string_view text, RDColor color, Node* parent, int tag) override;
    Node* TextOut(int x, int y, const RDRect& rect, std::string_view text, RDColor color, int format, Node* parent,
                  int tag) override;
    Node* WTextOut(int x, int y, std::string_view text, RDColor color, Node* parent, int tag) override;
    Node* WTextOut(int x, int y, const RDRect& rect, std::string_view text, RDColor color, int format, Node* parent,
                   int tag) override;
    void CreateFont() override;
    void DestroyFont();
    void SetCurFont(std::string_view name) override;
    const std::string& GetCurFontName() const override;
    // Null until a font has been chosen, as the member starts out null.
    IRDFont* GetCurFont() const override { return m_currentFont; }
    IRDFont* GetFont(std::string_view name) const override;
    void SetFontDistance(int distance) override;
    int GetTextHeight() const override;
    int GetStrWidth(std::string_view text) const override;
    int GetGBKStrWidth(std::string_view text) const override;
    void SetUseTextGrow(bool use) override;
    // On by default.
    bool GetUseTextGrow() const override { return m_useTextGlow; }
    void SetGrowColor(RDColor color) override { m_glowColor = color; }
    RDColor GetGrowColor() const override { return m_glowColor; }
    // Fixed at 0, whatever SetGrowColor was given; GetGrowColor returns the stored colour.
    RDColor GetDrawGrowColor() const override { return 0; }

    // NodeCanvas_Shapes.cpp
    Node* DrawLine(int x1, int y1, int x2, int y2, RDColor color, Node* parent, int tag) override;
    Node* DrawParallelLine(int x1, int y, int x2, RDColor color, Node* parent, int tag) override;
    void DrawRect(const RDRect& rect, RDColor color, Node* parent, int tag) override;
    Node* FillRect(int x1, int y1, int x2, int y2, RDColor color, Node* parent, int tag, int mode = 0) override;
    Node* FillRect(const RDRect& rect, RDColor color, Node* parent, int tag, int mode = 0) override;

    // NodeCanvas_Caches.cpp
    TexturePtr GetTexture(int64_t id) override { return GetInfoTexture(id); }
    /// Sets the use tick of a new texture only; the screen canvas refreshes that of every texture it hands out.
    TexturePtr GetInfoTexture(int64_t id) override;
    const TextureHashInfo* GetTextrueHashInfo(int64_t id) const override;
    // Asks for the hash entry alone and does not request the texture, so true does not promise
    // that the picture can be drawn yet.
    bool IsTextureExist(int64_t id) const override { return GetTextrueHashInfo(id) != nullptr; }
    void ClearCache(bool force) override;
    void UpdataImageHashTable(const ImageDivID& div) override;

    // NodeCanvas_Shaders.cpp
    Engine::RefPtr<Engine::Program> GetShader(int kind) override;

    // Replaces the offset, where AddOffset builds on it: (10, 5) and then AddOffset(3, -2) gives
    // (13, 3). To undo an AddOffset, add the negated values.
    void SetOffset(int x, int y) override { m_offset = {x, y}; }
    void GetOffset(int& x, int& y) const override;
    void AddOffset(int dx, int dy) override { m_offset = m_offset + RDPoint{dx, dy}; }

    void SetScreenSize(int width, int height) override;
    void GetScreenSize(int& width, int& height) const override;
    int GetDeviceWidth() const override;
    int GetDeviceHeight() const override;

    // Also stretches the shift that a partial picture gets, since InfoTexture multiplies what is
    // cut away by this scale.
    void SetScale(float width, float height) override { m_scale = {width, height}; }
    // Leaves the centre as it is, which SetCenter alone changes.
    void SetScaleAndAngle(float width, float height, float angle) override;
    // In radians; InfoTexture converts to degrees when it sets a sprite's rotation.
    void SetAngle(float angle) override { m_angle = angle; }
    void SetCenter(float x, float y, float z) override { m_center = {x, y, z}; }
    float GetScaleW() const override { return m_scale.x; }
    float GetScaleH() const override { return m_scale.y; }
    float GetAngle() const override { return m_angle; }
    // A reference to the live member, so a caller that wants to restore the centre later has to
    // copy it first.
    const CanvasCenter& GetCenter() const override { return m_center; }

    /// Replaces the animation table by the shipped settings.
    virtual void LoadAnimateData();
    // Adds to the table without clearing it, so a second file overrides the packs it lists and
    // leaves the others.
    void LoadAnimConfigFile(const std::string& path) override;
    // Counts for a whole pack, not for one image. An animation texture that has already been drawn
    // keeps the interval it fetched.
    void SetAnimateData(int packKey, int interval) override;
    // False for an interval of 0 and for ids whose pack key lies outside the table, for which
    // GetElapseTime returns 0.
    bool IsAnim(int64_t id) const override { return GetElapseTime(id) > 0; }
    int GetElapseTime(int64_t id) const override;

    virtual std::string GetSettingFilePath() const;
    bool IsFileImageID(int64_t id) const override;
    const std::string& GetIntImageFileName(int64_t id) override;

    // Counts only what callers report, so each AddTextureCount needs its DecTextureCount. It is
    // separate from InfoTexture's own live count.
    void AddTextureCount() override { ++m_textureCount; }
    void DecTextureCount() override { --m_textureCount; }
    int GetTextureCount() const override { return m_textureCount; }
    // This setter and those below only store their value; none of them redraws or reloads
    // anything.
    void BScalePosition(bool scale) override { m_scalePosition = scale; }
    void SetBkColor(RDColor color) override { m_backgroundColor = color; }
    RDColor GetBkColor() const override { return m_backgroundColor; }
    void SetRenderState(int state) override { m_renderState = state; }
    int GetRenderState() const override { return m_renderState; }
    void SetActive(bool active) override { m_active = active; }
    bool GetActive() const override { return m_active; }
    void SetClipTexture(bool clip) override { m_clipTexture = clip; }
    bool GetGlipTexture() const { return m_clipTexture; }
    void Set9ScaleSpriteEnable(bool enable) override { m_nineSliceEnabled = enable; }
    bool Get9ScaleSpriteEnable() const override { return m_nineSliceEnabled; }
    void SetInitEnd(bool ended) override { m_initEnded = ended; }
    bool GetInitEnd() const override { return m_initEnded; }

    // The engine owns the device and draws every frame whole, which leaves nothing for these to do.
    virtual int DoLostDevice() { return 0; }
    void SetForceDrawFlag(bool /*force*/) {}
    void SetTexture(int /*stage*/, ITexture*) {}

protected:
    /// Logs the path, clears the animation table and reads it from that file.
    void ReplaceAnimateData(const std::string& path);
    /// What the constructor or SetScreenSize was given.
    RDSize GetStoredScreenSize() const { return m_screenSize; }

private:
    // Lets one private DrawText serve text in either encoding.
    enum class Encoding { kGbk, kUtf8 };

    // An empty format stays distinct from format 0, which a caller may pass on purpose.
    Node* DrawText(RDPoint at, std::string_view text, Encoding encoding, RDColor color, std::optional<int> format,
                   Node* parent, int tag);
    // The part is a pointer because one DrawFile overload has no rectangle to give.
    Node* DrawFilePart(RDPoint at, RDColor color, const RDRect* part, const std::string& path, Node* parent, int tag);

    // Chooses among the three caches below by image type; it returns a reference, so a type must
    // always lead to one of them.
    CanvasTextureCache& GetCacheOf(int imageType);
    void ClearByCount(size_t count, bool force);
    void ClearActionTextureCache(bool force);
    void ClearUITextureCache(bool force);

    CanvasTextureCache m_generalCache;
    CanvasTextureCache m_interfaceCache;
    CanvasTextureCache m_actorCache;
    // Indexed directly after a range check against kPackKeyCount, so its length has to stay at
    // that number. Zero marks a still pack.
    std::vector<int32_t> m_frameIntervals;  // by pack key
    // Sized by the highest kind, kShaderHighlight; a new kind beyond it needs this bound raised.
    std::array<Engine::RefPtr<Engine::Program>, kShaderHighlight + 1> m_shaders;

    // The fonts belong to FontSetting, so the canvas must not delete them, and the pointers are
    // good only while FontSetting keeps them.
    std::vector<IRDFont*> m_fonts;  // FontSetting's
    // Borrowed like the list above.
    IRDFont* m_currentFont = nullptr;
    bool m_useTextGlow = true;
    RDColor m_glowColor = kOpaqueBlack;

    // Apart from the window's design size, which GetDeviceWidth and GetDeviceHeight read afresh at
    // each call.
    RDSize m_screenSize;
    RDPoint m_offset;
    CanvasCenter m_center;
    // Starts at natural size on both axes.
    Engine::Vec2 m_scale{1, 1};
    float m_angle = 0;

    // Empty until GetIntImageFileName first builds it. That method returns a reference to this
    // string, so it must not be reassigned while callers hold on to it.
    std::string m_imageFileName;
    RDColor m_backgroundColor;
    int m_renderState = 0;
    int m_textureCount = 0;
    bool m_active = true;
    bool m_scalePosition = true;
    bool m_clipTexture = true;
    bool m_initEnded = false;
    bool m_clearCache = false;
    bool m_nineSliceEnabled = false;
};
