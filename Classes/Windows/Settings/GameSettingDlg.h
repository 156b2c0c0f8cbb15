// The settings dialog: a row of page buttons, and the pages that they show.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

class GameProtectSetting;

class GameSettingDlg final : public GameWnd {
public:
    enum Page : int { kBasic, kProtect, kBattle, kItems, kHabits, kUserGuide, kChat, kCustom, kPageCount };

    explicit GameSettingDlg(const std::string& name);

    /// A number without a page shows none.
    void ShowDialog(int page);
    GameProtectSetting* GetGameProtectSetting() const;

private:
    template <class Window>
    void AddPage(Page page, const std::string& name);
    void Page_OnLButtonUp(int page);

    std::array<WndHandle<RDWnd2DBaseCL>, kPageCount> m_pages;
};
