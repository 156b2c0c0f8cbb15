/*
 * Builds the menu from its layout and ties its buttons to closing, to other windows, and to
 * leaving the game. The video and sound windows are opened as children of this one, with at most
 * one live copy of each, while the settings dialog is shown by ShowWnd.
 */
#include "Classes/Windows/Settings/SystemSet.h"

#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/GameWndLibAPI.h"
#include "Classes/Windows/Settings/AudioSet.h"
#include "Classes/Windows/Settings/GameSettingDlg.h"
#include "Classes/Windows/Settings/VedioSet.h"
#include "Foundation/Drawing/ICanvas.h"

template <class Window>
void SystemSet::OpenChild(const std::string& name)
{
    // A child that is found but no longer live does not count as open, so a tap then makes a new
    // one.
    if (const RDWndBaseCL* open = FindChildM(name); !open || !open->IsLiveM())
        (new Window(name, this))->AttachNode();
}

SystemSet::SystemSet(const std::string& name) : GameWnd(name)
{
    PlayOpenAndCloseSounds();
    if (Build("SystemSet")) {
        SetIsESCClose(true);
        SetMoveWithLBM();
        SetFlagsM(kWndTopOnActivate);
        IgnoreTouches("GUI_2");
    }
    if (ICanvas* canvas = GetScreenCanvas()) {
        canvas->OnLostDevice();
        canvas->OnResetDevice();
    }

    CloseOnTap("BackGame");
    CloseOnTap("Close");
    OnTap("GameSet", [] { ShowWnd<GameSettingDlg>(); });
    OnTap("GraphicSet", [this] { OpenChild<VedioSet>("VedioSet"); });
    OnTap("SoundSet", [this] { OpenChild<AudioSet>("AudioSet"); });
    OnTap("QiuteGame", [] { GameWndLibAPI::QuiteGame(); });
}
