// A sprite that shows an image id, and keeps asking for it while its pack loads.
#pragma once

#include "Platform/Engine/Sprite.h"

class ImageSprite : public Engine::Sprite {
public:
    /// While one lives, a picture that a sprite has found is handed to the others that show it without asking the
    /// canvas again: a crowd shows the same few pictures over and over. Nothing may empty the texture caches meanwhile.
    class SharedLookups {
    public:
        SharedLookups();
        ~SharedLookups();
        SharedLookups(const SharedLookups&) = delete;
        SharedLookups& operator=(const SharedLookups&) = delete;
    };

    /// A new child of `parent`, which holds it.
    static ImageSprite* AddTo(Engine::Node& parent, int z = 0);
    /// Whether the index knows the picture.
    static bool Exists(int64_t id);

    /// Call it every frame: it is free once the picture shows, and true from then on. Until then the last picture
    /// stays. 0 shows nothing.
    bool SetImage(int64_t id) { return id == m_shownId || Load(id); }
    /// The picture that shows, 0 for none.
    int64_t GetShownId() const { return m_shownId; }
    /// Likewise, but plays the picture's frames when the animation table gives it an interval.
    bool SetAnimation(int64_t id);

private:
    bool Load(int64_t id);

    int64_t m_shownId = 0;
};
