// The drawing interface of the whole client: pictures by image id, text in the current font, lines and rectangles.
//
// Drawing is retained: a call names a parent node and a tag, creates that child once and only updates it afterwards.
// It returns the child, or null when nothing was drawn. Pictures take the tag first, everything else the parent.
// A picture that is not ready is no error: the call draws nothing and starts its load, and a later frame shows it.
// Main thread only.
#pragma once

#include "Foundation/Drawing/IRDFont.h"
#include "Foundation/Drawing/ITexture.h"
#include "Platform/Engine/RefPtr.h"

#include <string>
#include <string_view>

struct ImageDivID;
struct TextureHashInfo;

/// The point of a picture, in its own pixels, that lies at the drawing position and that it scales and turns around.
struct CanvasCenter {
    float x = 0;
    float y = 0;
    float z = 0;
};

enum ShaderKind : int {
    kShaderNormal = 0,
    kShaderGray = 1,
    kShaderStone = 2,
    kShaderOutline = 3,
    kShaderHighlight = 4,
    kShaderMask = 5,    ///< Uniforms "offset", "scale", "topleft" and "bottomright"; the mask is the second texture.
    kShaderUvAnim = 6,  ///< Uniforms "start" and "end".
};

class ICanvas {
public:
    using Node = Engine::Node;
    using TexturePtr = RDSmartPtr<ITexture>;

    virtual ~ICanvas() = default;

    /// Loads the animation table and takes the fonts; once, before anything draws.
    virtual void Init(bool flag) = 0;
    virtual void SetClearCache(bool clear) = 0;

    // The engine draws the node tree by itself, so a frame needs neither opening nor closing.
    virtual bool Begin(bool /*clear*/, RDColor) { return true; }
    virtual bool End() { return true; }
    virtual void DrawBegin() {}
    virtual void DrawEnd() {}
    virtual void Flush() {}

    // Pictures; see ITexture. The Draw forms with an id remove the child when the id is 0.
    virtual Node* Draw(int x, int y, int64_t id, int tag, Node* parent) = 0;
    virtual Node* Draw(int x, int y, int64_t id, RDColor color, int tag, Node* parent) = 0;
    /// The one form that adds the canvas offset.
    virtual Node* Draw(int x, int y, const RDRect& rect, int64_t id, int tag, Node* parent) = 0;
    virtual Node* Draw(int x, int y, const TexturePtr& texture, RDColor color, int tag, Node* parent) = 0;
    virtual Node* Draw(int x, int y, const RDRect& rect, const TexturePtr& texture, RDColor color, int tag,
                       Node* parent) = 0;
    virtual Node* RectDraw(int x, int y, const RDRect& rect, const TexturePtr& texture, RDColor color, int tag,
                           Node* parent) = 0;
    virtual Node* Draw9Image(int x, int y, int width, int height, int64_t id, RDColor color, int format, int tag,
                             Node* parent) = 0;
    /// A picture file. The child keeps the picture that it was created with.
    virtual Node* DrawFile(int x, int y, RDColor color, const RDRect& rect, const std::string& path, Node* parent,
                           int tag) = 0;
    virtual Node* DrawFile(int x, int y, RDColor color, const std::string& path, Node* parent, int tag) = 0;

    // Text: TextOut takes GBK and WTextOut UTF-8. The child is an Engine::Label and keeps the font that it was created
    // with. `format` is an Alignment; the rectangle is not read.
    virtual Node* TextOut(int x, int y, std::string_view text, RDColor color, Node* parent, int tag) = 0;
    virtual Node* TextOut(int x, int y, const RDRect& rect, std::string_view text, RDColor color, int format,
                          Node* parent, int tag) = 0;
    virtual Node* WTextOut(int x, int y, std::string_view text, RDColor color, Node* parent, int tag) = 0;
    virtual Node* WTextOut(int x, int y, const RDRect& rect, std::string_view text, RDColor color, int format,
                           Node* parent, int tag) = 0;

    // Shapes. A line keeps the length and colour that it was created with; later calls only move it.
    virtual Node* DrawLine(int x1, int y1, int x2, int y2, RDColor color, Node* parent, int tag) = 0;
    virtual Node* DrawParallelLine(int x1, int y, int x2, RDColor color, Node* parent, int tag) = 0;
    /// The top, right, bottom and left edges take the tags `tag` to `tag + 3`.
    virtual void DrawRect(const RDRect& rect, RDColor color, Node* parent, int tag) = 0;
    virtual Node* FillRect(int x1, int y1, int x2, int y2, RDColor color, Node* parent, int tag, int mode = 0) = 0;
    virtual Node* FillRect(const RDRect& rect, RDColor color, Node* parent, int tag, int mode = 0) = 0;

    virtual void SetOffset(int x, int y) = 0;
    virtual void GetOffset(int& x, int& y) const = 0;
    virtual void AddOffset(int dx, int dy) = 0;

    virtual void SetScreenSize(int width, int height) = 0;
    /// The engine's window size, as GetDeviceWidth and GetDeviceHeight; not what SetScreenSize stored.
    virtual void GetScreenSize(int& width, int& height) const = 0;
    virtual int GetDeviceWidth() const = 0;
    virtual int GetDeviceHeight() const = 0;

    // Fonts, by use name.
    /// Takes the fonts of FontSetting and selects "system".
    virtual void CreateFont() = 0;
    /// An unknown name leaves the current font.
    virtual void SetCurFont(std::string_view name) = 0;
    /// Stays valid when another font is selected, so it can be kept in order to restore this one.
    virtual const std::string& GetCurFontName() const = 0;
    virtual IRDFont* GetCurFont() const = 0;
    virtual IRDFont* GetFont(std::string_view name) const = 0;
    virtual void SetFontDistance(int distance) = 0;
    virtual int GetTextHeight() const = 0;
    /// Of a UTF-8 text.
    virtual int GetStrWidth(std::string_view text) const = 0;
    virtual int GetGBKStrWidth(std::string_view text) const = 0;
    /// Whether text gets an outline in the glow colour.
    virtual void SetUseTextGrow(bool use) = 0;
    virtual bool GetUseTextGrow() const = 0;
    virtual void SetGrowColor(RDColor color) = 0;
    virtual RDColor GetGrowColor() const = 0;
    virtual RDColor GetDrawGrowColor() const = 0;

    // Textures. They come back empty until their pack is loaded.
    virtual TexturePtr GetTexture(int64_t id) = 0;
    virtual TexturePtr GetInfoTexture(int64_t id) = 0;
    /// A new frame over the whole of a picture file, or null.
    virtual Engine::RefPtr<Engine::SpriteFrame> GetFileTextureInfo(const std::string& path) = 0;
    virtual const TextureHashInfo* GetTextrueHashInfo(int64_t id) const = 0;
    /// Whether the index knows the id; its pack may still have to be downloaded.
    virtual bool IsTextureExist(int64_t id) const = 0;
    virtual void DownLoadImage(int64_t /*id*/) {}
    virtual bool IsFileImageID(int64_t id) const = 0;
    virtual const std::string& GetIntImageFileName(int64_t id) = 0;
    /// Evicts textures that have not been drawn for a while.
    virtual void ClearCache(bool force) = 0;
    /// Makes room in the caches for the pictures that share a record list with `div`.
    virtual void UpdataImageHashTable(const ImageDivID& div) = 0;
    virtual void AddTextureCount() = 0;
    virtual void DecTextureCount() = 0;
    virtual int GetTextureCount() const = 0;

    // What pictures read when they are drawn. The angle is in radians, clockwise.
    virtual void SetScale(float width, float height) = 0;
    virtual void SetScaleAndAngle(float width, float height, float angle) = 0;
    virtual void SetAngle(float angle) = 0;
    virtual void SetCenter(float x, float y, float z) = 0;
    virtual float GetScaleW() const = 0;
    virtual float GetScaleH() const = 0;
    virtual float GetAngle() const = 0;
    virtual const CanvasCenter& GetCenter() const = 0;
    virtual float GetDrawScaleW() const { return 1; }
    virtual float GetDrawScaleH() const { return 1; }
    virtual float GetDrawAngle() const { return 0; }
    virtual const CanvasCenter* GetDrawCenter() const { return nullptr; }

    // The animation table: a frame interval in milliseconds per pack key; 0 is not animated.
    virtual void LoadAnimConfigFile(const std::string& path) = 0;
    virtual void SetAnimateData(int packKey, int interval) = 0;
    virtual bool IsAnim(int64_t id) const = 0;
    virtual int GetElapseTime(int64_t id) const = 0;

    /// The mask and UV programs are new at each call; the others are shared. Null for no ShaderKind.
    virtual Engine::RefPtr<Engine::Program> GetShader(int kind) = 0;

    // Values that the canvas only keeps for their readers.
    virtual void BScalePosition(bool scale) = 0;
    virtual void SetBkColor(RDColor color) = 0;
    virtual RDColor GetBkColor() const = 0;
    virtual void SetRenderState(int state) = 0;
    virtual int GetRenderState() const = 0;
    virtual void SetActive(bool active) = 0;
    virtual bool GetActive() const = 0;
    virtual void SetClipTexture(bool clip) = 0;
    virtual void Set9ScaleSpriteEnable(bool enable) = 0;
    virtual bool Get9ScaleSpriteEnable() const = 0;
    /// Whether the main scene has drawn its first frame.
    virtual void SetInitEnd(bool ended) = 0;
    virtual bool GetInitEnd() const = 0;

    // The engine owns the device and its states, so no canvas has work to do here.
    virtual void PushRenderState(int /*state*/, int /*value*/) {}
    virtual void PopRenderState(int /*state*/) {}
    virtual void SetAlphaEnable(bool /*enable*/) {}
    virtual void CreateDXFont() {}
    virtual void CreateRDFont() {}
    virtual int DecodeString(const char* /*text*/, int /*length*/, int /*mode*/) { return 0; }
    virtual void Snap() {}
    virtual void OnLostDevice() {}
    virtual void OnResetDevice() {}
};
