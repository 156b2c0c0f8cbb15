// Lists the package items that may be sold, five to a row, and puts the chosen one onto the stall. The stall window
// hides while the picker is open.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

class RDItemCtrlCL;

class GameStallUpload : public GameWnd {
public:
    static constexpr int kColumns = 5;
    static constexpr int kCellStep = 80;
    static constexpr int kCellSize = 66;

    explicit GameStallUpload(const std::string& name);
    ~GameStallUpload() override;

    int GetCandidateCount() const { return static_cast<int>(m_cells.size()); }
    void Select(int index);
    void EquipUpload_OnLButtonUp();

    bool DrawM(ICanvas* canvas) override;

private:
    std::vector<WndHandle<RDItemCtrlCL>> m_cells;
    WndHandle<RDItemCtrlCL> m_current;
    WndHandle<RDItemCtrlCL> m_tipShown;
};
