// The figure of a role: up to nine parts that play one action in one direction together.
#pragma once

#include "Classes/Actors/AvatarPartCL.h"
#include "Foundation/Core/RDSmartPtr.h"
#include "Platform/Engine/RefPtr.h"

#include <array>
#include <optional>

namespace Engine {
class Node;
}
class ImageSprite;
struct SRoleProp;

class AvatarCL : public RDSmartPointBaseCL {
public:
    /// The scripts' highlight of the selected role, in place of the default one.
    static inline RDColor DRAWSELECTCOLOR;
    static inline bool USEUSERSELECTCOLOR = false;
    /// The scene's option to leave hats out.
    static inline bool sm_hideHats = false;

    AvatarCL();
    ~AvatarCL() override;

    /// Id 0 deletes the part; a slot that does not exist is ignored.
    void SetAvatarPart(int slot, uint32_t id, int level = 0, int variant = 0);
    /// Null for an empty slot.
    AvatarPartCL* GetAvatarPartPtr(int slot);
    uint32_t GetPartID(int slot) const;
    /// Puts on the look of a converted record, all but the mount.
    void UpdataByProperty(const SRoleProp& prop);

    /// Standing and moving loop, and go on when they are set again; the others play once and hold their last frame.
    /// `duration` is the time for all frames, by default that of the action-speed table.
    void SetAction(int action, uint32_t duration = 0);
    void SkipToLastFrame();
    int GetCurAction() const { return m_action; }
    int GetCurFrame() const;
    bool HasAction(int action) const;
    uint32_t GetActionDuration() const { return m_duration; }

    void SetCurDir(int direction);
    int GetCurDir() const { return m_direction; }
    void SetScale(float scale);
    void SetDrawAvatar(bool draw) { m_draw = draw; }
    bool GetDrawAvatar() const { return m_draw; }

    /// From the feet to the top of the standing figure, in pixels.
    int GetBodyHeight() const;
    /// What the body covers at present, relative to the feet, y downwards.
    RDRect GetBodyRect() const;

    /// Shows the present frame at (x, y) of `parent`. With a `frameSkip` of n, only every nth frame is shown. The parts
    /// are children of `parent` itself, with z orders from 0 up to below kFrontDepth.
    void Draw(Engine::Node& parent, int x, int y, RDColor color, int frameSkip);
    /// The least z order of a sibling of the parts that lies in front of the whole figure.
    static constexpr int kFrontDepth = 10;

private:
    struct Pose {
        int action = -1;
        int direction = 0;
        int frame = 0;
        RDColor color;

        bool operator==(const Pose&) const = default;
    };

    /// Where the parts stand in the parent, and whether they show.
    struct Placement {
        int x = 0;
        int y = 0;
        float scale = 1;
        bool shown = true;

        bool operator==(const Placement&) const = default;
    };

    uint32_t GetTableDuration(int action) const;
    void Place(Engine::Node& parent);
    void PlaceSprite(ImageSprite& sprite) const;
    bool DrawPart(Engine::Node& parent, int slot, const Pose& pose);
    static bool DrawPlainShadow(ImageSprite& sprite, uint8_t opacity);
    void MeasureHeight();

    std::array<std::optional<AvatarPartCL>, kAvatarSlotCount> m_parts;
    int m_action = kActionStand;
    int m_direction = kDirectionDown;
    int m_frameCount = 1;
    uint32_t m_startTick = 0;
    uint32_t m_duration = 1;
    float m_scale = 1;
    float m_height;
    bool m_heightMeasured = false;
    bool m_draw = true;
    bool m_hatsHidden = false;

    /// Children of the parent of the last Draw; held here too, so that they outlive a parent that goes first.
    std::array<Engine::RefPtr<ImageSprite>, kAvatarSlotCount> m_sprites{};
    Engine::Node* m_parent = nullptr;  ///< only compared, never followed
    Placement m_placement;
    Pose m_shownPose;  ///< reset to have the sprites set anew
};
