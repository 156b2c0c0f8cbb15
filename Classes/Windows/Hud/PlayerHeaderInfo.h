// The local player's head panel: picture, name, level, health, mana and the number of its buffs.
#pragma once

#include "Classes/DataMgr/GameDataObsever.h"
#include "Classes/Windows/Common/GameWnd.h"

class CPlayer;

class PlayerHeaderInfo : public GameWnd, public RolePropertyObsever {
public:
    PlayerHeaderInfo(const std::string& name, RDWndBaseCL* parent);

    /// Name, picture and level.
    void UpdataRoleInfo();
    void UpdataRoleProperty() override;

    void UpDatedataM() override;
    bool PtInWindowM(int, int) override { return false; }

private:
    void ShowLevel(const CPlayer& player) const;
    void ShowBar(std::string_view bar, std::string_view label, int value, int maximum) const;
    void ShowBuffCount(const CPlayer& player);

    std::pair<uint32_t, uint32_t> m_shownLook;  ///< the transformation and the picture
    int m_shownBuffCount = -1;
};
