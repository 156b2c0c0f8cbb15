// The mini-map: the part of the map's overview around the local player, with its neighbours as dots, the place, the
// zone and the network's delay. A tap on it walks there. Every control is optional.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"
#include "Classes/World/TerrainPoint.h"

#include <optional>

class LittleMap : public GameWnd {
public:
    /// GBK.
    static inline std::string m_MapName;

    LittleMap(const std::string& name, RDWndBaseCL* parent);

    /// The GBK name of the map with that UTF-8 key; empty when there is none.
    static std::string FindMapName(const std::string& mapKey);

    /// Holds until the next refresh, which goes back to the game status's.
    void SetLittleMapID(int64_t imageId) { m_imageId = imageId; }
    /// These two are only kept.
    void SetMaskImageID(uint32_t imageId, int x, int y) { m_mask = {imageId, {x, y}}; }
    void SetHighlightImageID(uint32_t imageId, int x, int y) { m_highlight = {imageId, {x, y}}; }

    void UpdateMapInfo(const std::string& mapKey);
    void UpdateMapInfoAndPlayerPos();
    void UpdataZoneInfo();
    /// Shows or hides all but the title line.
    void ShowLittleMap();

    void UpDatedataM() override;
    void DrawPostM(ICanvas* canvas) override;

private:
    struct Projection;

    void BindButtons();
    void ShowLittleMap_OnLButtonUp();
    void MapImage_OnLButtonUp(EventDataD& event);
    void Campaign_OnLButtonUp();

    void UpdataAutoMove();
    void UpdateNetworkStatus();
    void ShowDelay(const std::string& hint, uint32_t icon) const;

    void DrawDots(ICanvas& canvas, const Projection& projection) const;
    void DrawMarker(ICanvas& canvas, RDPoint center) const;

    int64_t m_imageId = 0;
    bool m_expanded = true;
    std::optional<TerrainPoint> m_walkTarget;
    TerrainPoint m_zoneCell{0, 0};
    int m_updateCount = 0;
    std::optional<uint32_t> m_networkTick;
    std::pair<uint32_t, RDPoint> m_mask;
    std::pair<uint32_t, RDPoint> m_highlight;
};
