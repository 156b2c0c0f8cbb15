// What the windows between the title screen and the world share: the ways back, and the wait for the world.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class RDWnd2DBaseCL;
class RDWnd2DEditCL;

namespace LoginRoad {

/// What the log shows of a token.
constexpr char kMaskedToken[] = "***";

/// An AccountSetting::LoginType; none without account settings.
std::optional<int> LastLoginType();
/// The scripts allow platform logins, and the last login was not by password.
bool UsesPlatformLogin();
/// A platform login has left its account and token for the login window.
bool HoldsPlatformLogin();
/// The WeChat nickname or the phone number, if the last login was one of those.
std::optional<std::string> PlatformAccountName();

/// Hangs up, and connects to the same gate for a fresh login.
void Reconnect();
/// Hangs up, closes the windows on the road and shows the server selection.
void BackToServerSelect();
/// The "Back" of the role windows: to wherever this account logs in.
void BackToLogin();

/// Gives the field the caret and the keyboard. Null is skipped.
void FocusField(RDWnd2DEditCL* field);
/// For every frame: while the screen is in front and none of its fields is being typed in, it has the key focus.
void KeepKeys(RDWnd2DBaseCL& screen);
/// Lets any key that reaches the screen itself put the caret back into its field. Null is skipped. With `onEnter`,
/// Enter confirms the screen instead, wherever the caret is.
void RefocusOnKey(RDWnd2DBaseCL& screen, RDWnd2DEditCL* field, std::function<void()> onEnter = {});
/// For every frame: tells the control only of a change. Null is skipped.
void KeepEnabled(RDWnd2DBaseCL* control, bool enabled);

/// The four seconds in which the player can still stop an automatic login.
class Countdown {
public:
    void Start();
    void Stop() { m_start.reset(); }
    bool IsRunning() const { return m_start.has_value(); }
    bool IsOver() const;
    /// Rounded down.
    int SecondsLeft() const;

private:
    std::optional<uint32_t> m_start;
};

/// A window's request to enter the world.
class RoleEntry {
public:
    /// Sends nothing while any window's request is out.
    void Request(uint64_t roleGuid);
    /// Every frame: hangs up and tells the player when the answer is overdue.
    void Update();

private:
    std::optional<uint32_t> m_sentTick;
};

}  // namespace LoginRoad
