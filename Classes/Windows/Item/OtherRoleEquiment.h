// What another player, or a hero, wears: its name, level and family, each worn item in its cell with tips, the figure
// that the items make and the refine medal; from here the player can trade, whisper or ask for friendship. The
// answer to a player query fills it.
#pragma once

#include "Classes/DataMgr/ItemGUIDataCL.h"
#include "Classes/Windows/Common/GameWnd.h"
#include "Classes/Windows/Item/AvatarShowContainer.h"

#include <span>

namespace Proto {
struct ITEM_INFO;
}

class OtherRoleEquiment final : public GameWnd {
public:
    explicit OtherRoleEquiment(const std::string& name);
    ~OtherRoleEquiment() override;

    /// Texts are GBK.
    void SetPlayerInfo(uint64_t guid, const std::string& name, int level, const std::string& familyName,
                       const std::string& familyTitle, uint8_t sex, uint8_t job);
    /// Keeps only the worn ones.
    void SetEquiement(std::span<const Proto::ITEM_INFO> items);
    void UpdataAvatarContainer() { m_Avatar.UpdataCtr(); }
    /// Shows the items on the figure again, as when hats are hidden or shown.
    void RefreshFigure();
    /// Forgets the items shown.
    void ClearItem();

    uint64_t GetPlayerGUID() const { return m_nPlayerGUID; }
    /// Null for a site that is not worn.
    ItemGUIDataCL* GetSiteCell(int site);

private:
    void FillCells();
    void OnInitTip(EventDataD& event);
    void RichEdit_OnLButtonUp(EventDataD& event);
    bool ShowsHero() const;

    uint64_t m_nPlayerGUID = 0;
    std::string m_strPlayerName;
    std::map<int, ItemGUIDataCL> m_SiteCells;
    std::vector<uint64_t> m_Items;  ///< the temporary items registered for the tips
    AvatarShowContainer m_Avatar;
};
