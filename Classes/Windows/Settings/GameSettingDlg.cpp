/*
 * Creates every page up front as a child window and then switches between them by visibility, so a
 * page keeps its state while another is shown. A tap on a page button goes to Page_OnLButtonUp,
 * which marks that button and calls ShowDialog. The handles in m_pages are looked up again at each
 * use, and an empty slot is passed over.
 */
#include "Classes/Windows/Settings/GameSettingDlg.h"

#include "Classes/LuaCom/LuaApi.h"
#include "Classes/Windows/Settings/GameBattleSetting.h"
#include "Classes/Windows/Settings/GameChatSetting.h"
#include "Classes/Windows/Settings/GameItemSetting.h"
#include "Classes/Windows/Settings/GameProtectSetting.h"
#include "Classes/Windows/Settings/GameSettingBasic.h"
#include "Classes/Windows/Settings/GameSettingOpHabit.h"
#include "Classes/Windows/Settings/GameUserGuide.h"
#include "Foundation/Text/Format.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"

namespace {

constexpr char kPageButton[] = "Page%d";

}  // namespace

template <class Window>
void GameSettingDlg::AddPage(Page page, const std::string& name)
{
    RDWnd2DBaseCL* window = new Window(name, this);
    window->AttachNode();
    window->SetPosM(0, 0);
    // The slot follows the Page number, not the order of creation, so the pages can be added in
    // another order than the enum lists them.
    m_pages[page] = WndHandle<RDWnd2DBaseCL>(window);
}

GameSettingDlg::GameSettingDlg(const std::string& name) : GameWnd(name)
{
    PlayOpenAndCloseSounds();
    Build("GameSettingDlg");
    SetFlagsM(kWndTopOnActivate);
    for (int page = 0; page < kPageCount; ++page) {
        // A layout may leave out buttons. OnTap's result is used directly, which is why the button
        // is looked up first.
        if (const std::string button = Format(kPageButton, page); FindChildM(button))
            OnTap(button, [this, page] { Page_OnLButtonUp(page); })->SetWndParam(page);
    }
    CloseOnTap("Close");

    AddPage<GameSettingBasic>(kBasic, "GameSettingBasic");
    AddPage<GameProtectSetting>(kProtect, "GameProtectSetting");
    AddPage<GameBattleSetting>(kBattle, "GameBattleSetting");
    AddPage<GameItemSetting>(kItems, "GameItemSetting");
    AddPage<GameUserGuide>(kUserGuide, "GameUserGuide");
    AddPage<GameChatSetting>(kChat, "GameChatSetting");
    // A server may supply a page of its own.
    LuaApi::Lua_OpenWindow(GetGUIID(), "GameCustomSetting.lua");
    // The window is found by its name after the script has run. If the script opened none, the
    // slot stays empty and page 7 shows nothing.
    m_pages[kCustom] = WndHandle<RDWnd2DBaseCL>(FindChild("GameCustomSetting"));
    AddPage<GameSettingOpHabit>(kHabits, "GameSettingOpHabit");
    // Has to come last: ShowDialog hides only pages that are already in m_pages.
    Page_OnLButtonUp(kBasic);
}

void GameSettingDlg::Page_OnLButtonUp(int page)
{
    for (int i = 0; i < kPageCount; ++i) {
        if (auto* button = FindChild<RDWnd2DButtonCL>(Format(kPageButton, i)))
            button->SetIsActivePageBtn(i == page);
    }
    ShowDialog(page);
}

void GameSettingDlg::ShowDialog(int page)
{
    // Changes only the pages; the look of the buttons is left to Page_OnLButtonUp.
    for (int i = 0; i < kPageCount; ++i) {
        if (RDWnd2DBaseCL* window = m_pages[i].GetLive())
            window->SetVisibleM(i == page);
    }
}

GameProtectSetting* GameSettingDlg::GetGameProtectSetting() const
{
    // The cast holds because the constructor puts nothing but a GameProtectSetting into this slot.
    // The result is null once that window is gone.
    return static_cast<GameProtectSetting*>(m_pages[kProtect].GetLive());
}
