#include "Classes/Actors/ImageSprite.h"

#include "Foundation/Core/TickCount.h"
#include "Foundation/Drawing/CanvasManagerCL.h"

#include <array>

namespace {

ICanvas* ScreenCanvas()
{
    return CanvasManagerCL::GetInstance()->GetScreenCanvas();
}

/// The pictures found while SharedLookups live, by id. The canvas's cache holds the textures all the while.
class FoundPictures {
public:
    void Open()
    {
        if (m_depth++ != 0)
            return;
        m_count = 0;
        // The entries of all earlier passes count as free; once in a great while, the number starts again.
        if (++m_pass == 0) {
            m_entries = {};
            m_pass = 1;
        }
    }
    void Close() { --m_depth; }

    ITexture* Find(int64_t id) const
    {
        if (m_depth == 0)
            return nullptr;
        for (size_t slot = SlotOf(id);; slot = (slot + 1) % kSlots) {
            const Entry& entry = m_entries[slot];
            if (entry.pass != m_pass)
                return nullptr;
            if (entry.id == id)
                return entry.texture;
        }
    }

    void Add(int64_t id, ITexture* texture)
    {
        // Kept at most half full, so that a search soon meets a free slot; beyond that the canvas is asked.
        if (m_depth == 0 || m_count >= kSlots / 2)
            return;
        size_t slot = SlotOf(id);
        while (m_entries[slot].pass == m_pass)
            slot = (slot + 1) % kSlots;
        m_entries[slot] = {id, m_pass, texture};
        ++m_count;
    }

private:
    static constexpr size_t kSlots = 1024;
    struct Entry {
        int64_t id = 0;
        uint32_t pass = 0;  ///< the entry is free unless it is the present one
        ITexture* texture = nullptr;
    };

    static size_t SlotOf(int64_t id)
    {
        return static_cast<size_t>((static_cast<uint64_t>(id) * 0x9E3779B97F4A7C15u) >> 54);
    }

    std::array<Entry, kSlots> m_entries{};
    uint32_t m_pass = 0;
    size_t m_count = 0;
    int m_depth = 0;
};

FoundPictures g_found;

}  // namespace

ImageSprite::SharedLookups::SharedLookups()
{
    g_found.Open();
}

ImageSprite::SharedLookups::~SharedLookups()
{
    g_found.Close();
}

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
    if (ITexture* found = g_found.Find(id)) {
        found->UpdataUseTick();
        SetFrame(found->GetSpriteFrame());
    } else if (!Exists(id)) {
        SetFrame(nullptr);
    } else if (const auto texture = ScreenCanvas()->GetTexture(id)) {
        texture->UpdataUseTick();
        SetFrame(texture->GetSpriteFrame());
        g_found.Add(id, texture.get());
    } else {
        return false;
    }
    m_shownId = id;
    return true;
}
