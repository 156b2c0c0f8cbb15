// The bar of minimised friend chats: up to five name buttons, with arrows once there are more, and a blinking button
// for a partner who wrote while the chat was minimised. A tap on a name opens the chat again.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

#include <array>

class RDWnd2DButtonCL;

class FriendChatMinWnd : public GameWnd {
public:
    static constexpr int kNameButtons = 5;

    FriendChatMinWnd(const char* name, RDWnd2DBaseCL* parent);

    void MinimizeWnd(const std::string& name);
    void TwinklingWnd(const std::string& name);
    void MiniWndDelete(const std::string& name);
    void UpdateUI();
    /// The name button that shows the name, or null.
    RDWnd2DButtonCL* FindBtnByText(const std::string& name) const;

    /// Only its shown buttons: the rest of its place, empty while no chat is minimised, is the world's.
    bool PtInWindowM(int x, int y) override;

    int GetScrollOffset() const { return m_scrollOffset; }
    const std::vector<std::string>& GetNames() const { return m_names; }
    const std::vector<std::string>& GetBlinkingNames() const { return m_blinkingNames; }

private:
    void UpBtn_OnLButtonUp();
    void DownBtn_OnLButtonUp();
    void Items_OnLButtonUp(RDWnd2DButtonCL* button);
    void OnTimer(int id);
    void PlaceButtons();

    WndHandle<RDWnd2DButtonCL> m_upButton;
    WndHandle<RDWnd2DButtonCL> m_downButton;
    std::array<WndHandle<RDWnd2DButtonCL>, kNameButtons> m_nameButtons;
    int m_scrollOffset = 0;
    std::vector<std::string> m_names;  // the oldest first
    std::vector<std::string> m_blinkingNames;
};
