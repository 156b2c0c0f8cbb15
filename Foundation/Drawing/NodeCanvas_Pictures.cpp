/*
 * Draws pictures as children that are known by their tag under a parent. The calls that take an id
 * fetch its texture and let the texture do the drawing; without a texture they return null. Files
 * take another way: both DrawFile overloads end in DrawFilePart, which keeps a sprite of its own
 * and sets its colour, anchor and position on each successful call.
 */
#include "Foundation/Drawing/NodeCanvas.h"
#include "Foundation/Drawing/RetainedChild.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/TextureCache.h"

using Engine::Node;

namespace {

/// Remembers the file that it was last drawn for, so that an unchanged call does not go to the disk.
class FileSprite final : public Engine::Sprite {
public:
    using Sprite::Sprite;

    std::string path;
    // The untrimmed size of the whole picture. The anchor is worked out from it even when only a
    // part is shown.
    Engine::Size pictureSize;
};

// Returns null in either case, so that a caller can remove the child and return in one statement.
Node* RemovePicture(Node* parent, int tag)
{
    if (parent)
        parent->RemoveChildByTag(tag);
    return nullptr;
}

}  // namespace

Node* NodeCanvas::Draw(int x, int y, int64_t id, int tag, Node* parent)
{
    return Draw(x, y, id, kOpaqueWhite, tag, parent);
}

Node* NodeCanvas::Draw(int x, int y, int64_t id, RDColor color, int tag, Node* parent)
{
    // An id of 0 takes the child of the tag away. A missing texture does not: the call then
    // returns null and leaves the children as they are.
    return id == 0 ? RemovePicture(parent, tag) : Draw(x, y, GetTexture(id), color, tag, parent);
}

Node* NodeCanvas::Draw(int x, int y, const RDRect& rect, int64_t id, int tag, Node* parent)
{
    if (id == 0)
        return RemovePicture(parent, tag);
    // Of the overloads here only this one adds m_offset, and the one it calls takes the position
    // as given. With an offset of (5, -3), a call for (10, 10) draws at (15, 7).
    return Draw(x + m_offset.x, y + m_offset.y, rect, GetTexture(id), kOpaqueWhite, tag, parent);
}

Node* NodeCanvas::Draw(int x, int y, const TexturePtr& texture, RDColor color, int tag, Node* parent)
{
    return texture ? texture->Draw(x, y, color, tag, parent) : nullptr;
}

Node* NodeCanvas::Draw(int x, int y, const RDRect& rect, const TexturePtr& texture, RDColor color, int tag,
                       Node* parent)
{
    return texture ? texture->Draw(x, y, rect, color, tag, parent) : nullptr;
}

Node* NodeCanvas::RectDraw(int x, int y, const RDRect& rect, const TexturePtr& texture, RDColor color, int tag,
                           Node* parent)
{
    return texture ? texture->RectDraw(x, y, rect, color, tag, parent) : nullptr;
}

Node* NodeCanvas::Draw9Image(int x, int y, int width, int height, int64_t id, RDColor color, int format, int tag,
                             Node* parent)
{
    // An id of 0 has no special meaning here, so this call cannot be used to remove a picture.
    const TexturePtr texture = GetTexture(id);
    return texture ? texture->Draw9Image(x, y, width, height, texture, color, format, tag, parent) : nullptr;
}

Node* NodeCanvas::DrawFile(int x, int y, RDColor color, const RDRect& rect, const std::string& path, Node* parent,
                           int tag)
{
    return DrawFilePart({x, y}, color, &rect, path, parent, tag);
}

Node* NodeCanvas::DrawFile(int x, int y, RDColor color, const std::string& path, Node* parent, int tag)
{
    // The null stands for the whole picture: no texture rectangle is set.
    return DrawFilePart({x, y}, color, nullptr, path, parent, tag);
}

Node* NodeCanvas::DrawFilePart(RDPoint at, RDColor color, const RDRect* part, const std::string& path, Node* parent,
                               int tag)
{
    if (!parent)
        return nullptr;
    auto* sprite = parent->GetChildByTag<FileSprite>(tag);
    if (!sprite || sprite->path != path) {
        const auto frame = GetFileTextureInfo(path);
        if (!frame)
            return nullptr;
        sprite = &FindOrAddChild<FileSprite>(*parent, tag, [&] { return Engine::MakeRef<FileSprite>(frame); });
        sprite->path = path;
        sprite->pictureSize = frame->GetUntrimmedSize();
    }
    if (part)
        sprite->SetTextureRect({part->left, part->top, part->Width(), part->Height()});
    sprite->SetColor(convertARGBIntToColor4B(color));
    // The centre is read on each call, so a changed m_center moves a sprite that is otherwise
    // drawn the same.
    sprite->SetAnchor(CalculateAnchor(sprite->pictureSize, m_center));
    return ShowAt(*sprite, {at.x, at.y});
}

// Null when the file gives no texture; DrawFilePart then stops before it creates a sprite.
Engine::RefPtr<Engine::SpriteFrame> NodeCanvas::GetFileTextureInfo(const std::string& path)
{
    Engine::Texture* texture = Engine::TextureCache::Get().Load(path);
    return texture ? Engine::MakeRef<Engine::SpriteFrame>(texture) : nullptr;
}
