#include "Classes/Actors/ImageSprite.h"

#include "Foundation/Core/TickCount.h"
#include "Foundation/Drawing/CanvasManagerCL.h"

namespace {

ICanvas* ScreenCanvas()
{
    return CanvasManagerCL::GetInstance()->GetScreenCanvas();
}

}  // namespace

ImageSprite* ImageSprite::AddTo(Engine::Node& parent, int z)
{
    const auto sprite = Engine::MakeRef<ImageSprite>();
    parent.AddChild(sprite, z);
    return sprite.Get();
}

bool ImageSprite::Exists(int64_t id)
{
    const ICanvas* canvas = ScreenCanvas();
    return canvas && id > 0 && canvas->IsTextureExist(id);
}

bool ImageSprite::SetAnimation(int64_t id)
{
    ICanvas* canvas = ScreenCanvas();
    const int interval = canvas && id > 0 ? canvas->GetElapseTime(id) : 0;
    if (interval <= 0)
        return SetImage(id);
    const auto texture = canvas->GetTexture(id);
    IAnimTexture* animation = texture ? texture->GetAnimPoint() : nullptr;
    if (!animation)
        return SetImage(id);

    animation->SetCurCount(RDGetTickCount() / static_cast<uint32_t>(interval));
    texture->UpdataUseTick();
    SetFrame(texture->GetSpriteFrame());
    m_shownId = id;
    return true;
}

bool ImageSprite::Load(int64_t id)
{
    if (!Exists(id)) {
        SetFrame(nullptr);
    } else if (const auto texture = ScreenCanvas()->GetTexture(id)) {
        texture->UpdataUseTick();
        SetFrame(texture->GetSpriteFrame());
    } else {
        return false;
    }
    m_shownId = id;
    return true;
}
