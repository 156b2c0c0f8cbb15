// A game data bridge that writes down what the framework asks of it.
#pragma once

#include "Foundation/Drawing/IRDFont.h"
#include "Foundation/Text/Format.h"
#include "QVGUI/Core/GameGUIDataBridge.h"
#include "QVGUI/Core/RDWnd2DBaseCL.h"
#include "QVGUI/Core/WndHandle.h"

// Notifications are appended to public lists in the order of the calls, and queries are answered
// from public fields, which a test may fill beforehand. Text cutting is the exception: it does
// real work, because layouts depend on its result.
class RecordingBridge : public GameGUIDataBridge {
public:
    void Play2D(const std::string& sound, int) override { sounds.push_back(sound); }
    std::string GetGUILayPath() override { return layoutPath; }
    void OnLoadLayOut(const std::string& name, RDWndBaseCL*) override { layouts.push_back(name); }
    void OnOpenDeskWindow(const std::string& name) override { deskWindows.push_back(name); }
    RDWndBaseCL* GetWebViewWnd() override { return webView.Get(); }

    void CallUIEventLuaFunc(const std::string& function, EventDataD* event) override
    {
        // An event without a window is written with id 0, and the long parameter is cut to its low
        // 32 bits. A call for window 12 may read "OnClick(12, 0, 5, 6)".
        scripts.push_back(Format("%s(%d, %u, %d, %d)", function, event->m_pWnd ? event->m_pWnd->GetGUIID() : 0,
                                 static_cast<uint32_t>(event->m_lParam), event->m_nX, event->m_nY));
    }
    void CallScriptEvent(const std::string& function, uint32_t senderId, uint32_t param) override
    {
        scripts.push_back(Format("%s(%u, %u)", function, senderId, param));
    }
    // Goes into the same list as the two kinds of calls above, so their order among each other is
    // kept.
    void RunLuaString(const std::string& source) override { scripts.push_back(source); }
    void ShowWndTip(RDWnd2DBaseCL& owner) override { tipOwners.push_back(owner.GetIDM()); }
    void CutString(const IRDFont* font, const std::string& text, int width, std::string& fitted,
                   std::string& rest) override
    {
        RDCutString(font, text, width, fitted, rest);
    }

    void setKeyboardInputFlag(int flag) override { keyboard.inputFlag = flag; }
    void setKeyboardText(const std::string& text) override { keyboard.text = text; }
    void setKeyboardMaxLength(int length) override { keyboard.maxLength = length; }
    void attachWithIM() override { keyboard.open = true; }
    void detachWithIME() override { keyboard.open = false; }
    // Answers from what attaching and detaching left, so the framework sees the keyboard state it
    // asked for.
    bool isShowIME() override { return keyboard.open; }

    std::vector<std::string> sounds;
    std::vector<std::string> scripts;  // each call, written as Lua
    std::vector<std::string> layouts;
    std::vector<std::string> deskWindows;
    std::vector<std::string> tipOwners;  // the windows whose tips were asked for
    // Only the latest values are held; closing the keyboard leaves the text, flag and length in
    // place.
    struct {
        bool open = false;
        int inputFlag = 0;
        int maxLength = 0;
        std::string text;
    } keyboard;

    std::string layoutPath;
    WndHandle<> webView;
};
