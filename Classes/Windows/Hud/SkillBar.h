// The main skill bar: the attack button, the cells as a wheel or as a grid, the choice of targets, and the switches
// for fighting and picking up automatically. Its contents are the quick bar's slots, which the server keeps.
#pragma once

#include "Classes/Windows/Hud/SkillBarBase.h"
#include "Classes/Windows/Hud/SkillWheel.h"

class RDWnd2DEditCL;

class SkillBar : public SkillBarBase {
public:
    enum Layout : int { kWheel = 0, kNineGrid = 1 };

    // The scripts' options, as they were when the last bar was built.
    static inline int m_SkillBarType = kWheel;
    /// 0: a swipe on the attack button picks a target; otherwise two buttons do.
    static inline int m_TargetSelectType = 0;

    SkillBar(const std::string& name, RDWndBaseCL* parent);

    /// The main interface's; null outside the world.
    static SkillBar* Find();

    void UpdataGUIFromData();
    /// Sends all 30 slots, the empty ones too.
    void SaveToServer() const;

    bool PtInWindowM(int x, int y) override;
    int MouseMoveM(int wparam, RDPoint point, int touchIndex) override;
    int LButtonUpM(int wparam, RDPoint point, int touchIndex) override;
    void UpDatedataM() override;
    bool DrawM(ICanvas* canvas) override;

private:
    void OpenLayout();
    void SetUpCells();
    void SetUpAttackButton(SkillBarItemCtrl& cell);
    void SetUpSwitches();
    void OpenSkillPage() override;

    void SkillBtn_OnLButtonDown(const EventDataD& event);
    void SkillBtn_OnLButtonUp(const EventDataD& event);
    void TapCell(const RDWndBaseCL& cell);
    void ShowAttackPressed(bool pressed);
    void RepeatPressedCell();
    void ExecAutoSkill();

    void ShowAttackCell();
    void ShowItemCounts();
    void ShowPrepareHint();
    void UpdateSkillSwitchTip();

    // Targets (SkillBar_Targets.cpp)
    void SetUpTargetChoice();
    void TransSelectTargetStyle(int style);
    void AttackBtn_OnSwipe(const EventDataD& event);
    static void SelectTarget(int kind);
    static void ShowTipNoPlayerOrMonster(int kind);
    void Flash(const char* imageName);

    int m_cellCount = 10;
    int m_hitRadius = 280;
    std::optional<SkillWheel> m_wheel;
    std::array<WndHandle<RDWnd2DEditCL>, SkillWheel::kLastCell + 1> m_countLabels;

    WndHandle<> m_pressedCell;
    uint32_t m_pressTick = 0;
    RDPoint m_pressPoint;
};
