// The buttons and gauges along the screen's edges. Its script lays them out and binds them; this class keeps the
// player's numbers on them current. Every control is optional.
#pragma once

#include "Classes/DataMgr/GameDataObsever.h"
#include "Classes/Windows/Common/GameWnd.h"

#include <optional>

class RDWnd2DImageCL;
struct SRoleProp;

class GameMainBar : public GameWnd, public RolePropertyObsever {
public:
    GameMainBar(const std::string& name, RDWndBaseCL* parent);

    void UpdataRoleProperty() override;
    void UpdataHeroProperty() override;
    void SetAttackMode(int mode);
    void UpdateHeroState();
    /// The key is UTF-8.
    void UpdateMapInfo(const std::string& mapKey);
    void UpdateMapInfoAndPlayerPos();
    void UpdatePackageLeftCount();

    /// Lets the picture of a ground item fly from that map pixel to the local player.
    void FlySenceItemToPlayer(uint32_t imageId, Engine::Vec2 from, float scale, int durationMs);
    /// Only kept.
    void SetMaskImageID(uint32_t imageId, int x, int y) { m_mask = {imageId, {x, y}}; }

    void UpDatedataM() override;
    bool DrawM(ICanvas* canvas) override;

private:
    /// The binding window, for an account of the game that has no phone yet, where the scripts ask for it.
    void OfferPhoneBinding();
    static constexpr int kNoAttackMode = 255;
    static constexpr int kNoSlotCount = 0xFFFF;

    RDWnd2DImageCL* Image(std::string_view name) const;
    void ShowText(std::string_view name, const std::string& text) const { SetControlGbk(FindChildM(name), text); }
    void ShowHint(std::string_view name, const std::string& gbk) const;
    void SetShine(std::string_view name, bool shine) const;

    void ShowAttackMode(int mode);
    void ShowWeight(const SRoleProp& prop) const;
    void ShowExperience(const SRoleProp& prop) const;
    void ShowFreeSlots();
    void CenterEffect(std::string_view effectName, std::string_view buttonName) const;
    void DrawBackground(ICanvas& canvas) const;
    void FillGlobes(const SRoleProp& prop);

    int m_attackMode = kNoAttackMode;
    int m_freeSlots = 0;
    int m_shownFreeSlots = kNoSlotCount;
    int m_framesSinceSlotCount = 0;
    std::optional<int> m_drawnMp;
    std::string m_mapName;  ///< GBK
    std::pair<uint32_t, RDPoint> m_mask;
};
