// A live magic: an animated picture that stays at a point, rides on a role, or flies from its emitter to its target.
#pragma once

#include "Classes/Magic/CMagicNewTemplateCL.h"
#include "Classes/Magic/MagicInfo.h"
#include "Foundation/Core/RecordRegistry.h"

class GameSence;

class CMagicCL : public RDSmartPointBaseCL {
public:
    /// Every magic there is, for the scripts' handles.
    static inline RecordRegistry<CMagicCL>& data_magic_map = RegistryOf<CMagicCL>();

    CMagicCL(MagicInfo info, std::shared_ptr<CMagicNewTemplateCL> prop);
    ~CMagicCL() override;

    const MagicInfo& GetInfo() const { return m_info; }
    const CMagicNewTemplateCL* GetMagicProp() const { return m_prop.get(); }
    bool Flies() const { return m_speed > 0; }
    bool RidesOn(const RoleCL& role) const { return !Flies() && m_info.target.role.get() == &role; }
    /// The map pixel under the picture.
    Engine::Vec2 GetCurPos() const;

    /// Advances to the logical tick; false once it has arrived or its time is up.
    bool Update();
    void LetGoOf(const RoleCL& role);
    void PlaySound(CMagicNewTemplateCL::Field which) const;
    /// Hangs the picture into the scene's layers, or takes it out while it is not to be seen.
    void Show(const GameSence& scene);
    void Hide();

private:
    bool Fly(int elapsed);
    bool IsToBeSeen(const GameSence& scene) const;
    int GetFrame() const;
    float GetHeight() const;
    uint8_t GetOpacity() const;
    void MakeSprite();

    MagicInfo m_info;
    std::shared_ptr<CMagicNewTemplateCL> m_prop;
    int m_speed;
    int m_frameCount;
    int m_frameTime;
    int64_t m_lifeTime;  ///< negative: no limit
    int m_age = 0;
    Engine::Vec2 m_flightPos;
    Engine::Vec2 m_heading;
    float m_flown = 0;
    Engine::RefPtr<ImageSprite> m_sprite;
};
