#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "Foundation/Core/T_Singleton.h"

/// What the whole game knows about its own state, and the source of every data path.
class GameStatus : public T_Singleton<GameStatus> {
public:
    /// The look of the maps, chosen by the start setting's grid width. It also selects the resource folders.
    enum MapAngleMode : int { kAngleDefault = 0, kAngle48 = 1, kAngle60 = 2 };

    using CheckBlock = std::array<uint8_t, 32>;

    // Paths. The extra data path is the writable folder of the current area: the root of the update overlay and of the
    // per-role "Config" folders. A folder of the overlay wins over the shipped one.

    /// Chooses work path + "res/extra/" + `areaId`, and creates it with its "Config" folder.
    void SetExteraDataPath(const std::string& areaId);
    /// No trailing slash once an area is set; work path + "res/extra/" before.
    std::string GetExteraDataPath() const;
    /// "res/Setting" or "res/Setting61".
    std::string GetSettingFloderName() const;
    /// The shipped setting file `name`, relative to the work path.
    std::string GenSettingFilePath(std::string_view name) const;
    // These end with a slash.
    std::string GetSettingDataPath() const;
    std::string GetDBDataPath() const;
    std::string GetTaskPath() const;
    std::string GetGUILayPath() const;
    std::string GetScriptPath() const;

    /// Snaps to the supported zooms: 1 to 2 in steps of a quarter.
    void SetSceneScale(float scale);
    float GetSceneScale() const { return m_sceneScale; }

    // The installation
    std::string m_channelTag;  // the distribution channel of this build; empty for the game's own accounts
    std::string m_bundleId;    // the start setting's m_Package
    std::string m_oemId;
    MapAngleMode m_mapAngleMode = kAngleDefault;
    bool m_newAvatar = true;  // the new avatar resources with their frame counts ("UseNewAvatart")
    int m_frameWidth = 0;     // of the device, in pixels
    int m_frameHeight = 0;

    // The account
    std::string m_loginAccount;  // account, token and tag of a platform login; a tag selects LoginReq3rd
    std::string m_loginToken;
    std::string m_platformTag;
    std::string m_channelNickname;
    std::string m_unionId;
    std::string m_lastLoginName;              // lower-cased, as last sent
    std::string m_savedLoginName;             // shown again in the login window
    std::string m_randomKey;                  // from RandKeyNtf; also the relogin key
    bool m_randomKeyArrived = false;          // this connection's RandKeyNtf is in; a login waits for it
    std::array<uint8_t, 16> m_savedDigest{};  // MD5 of the lower-cased name and the password
    std::string m_proofText;
    uint32_t m_userId = 0;  // from LoginAck
    bool m_phoneBound = false;

    // The road from the server list into the world
    std::string m_serverName;  // the selected server, GBK
    std::string m_gateHost;    // the gate that the gate test chose
    std::string m_gatePort;
    int m_loginRequests = 0;               // while above 0, no further login request is sent
    bool m_loggedIn = false;               // the login was answered
    bool m_autoLoginOffer = false;         // the next login window may log in by itself
    bool m_autoLoginAllowed = false;       // the login window may show its auto-login panel and count down
    bool m_serverSelectRequested = false;  // the server selection is to pick server 0
    bool m_enterGameRequested = false;     // the role selection is to enter with the selected role
    int m_lastRoleIndex = -1;
    bool m_roleEntrySent = false;  // EnterGSReqEx is out; no second one is sent

    // The stay on a game server
    bool m_inGame = false;             // in the world: from EnterGSAck until the player leaves or is kicked
    bool m_enteredGameServer = false;  // a disconnect says ExitGSReq rather than LogoutRpt
    bool m_awaitingSelf = false;       // the local player has not appeared yet
    bool m_mapEntered = false;
    bool m_autoReconnect = false;  // the watchdog: a silent or dropped connection reconnects by itself
    bool m_quitting = false;       // leaving on purpose, which suppresses reconnection
    uint32_t m_quitTick = 0;       // when the leave was asked for; a disconnect is pending while it is not 0
    bool m_jumping = false;        // a server jump is under way
    bool m_migrating = false;      // MigrateRoleDataNtf announced a move of the role's data
    bool m_testRun = false;
    bool m_inMobaMatch = false;  // in MOBA mode: from the start of a match until the lobby's map is entered
    std::string m_serverVersion;
    std::array<uint8_t, 256> m_serverVersionBlock{};
    // The check data that the server sent last, with a talk page or a form's answer; every talk page voids it first.
    // The next form carries a value made from it, unless it is all zero.
    CheckBlock m_formCheck{};

    // Switches of the server (GlobalNtf)
    int m_minHpToRun = 0;             // "HpCantRun"
    bool m_warriorAutoSkill = false;  // "1001"
    bool m_classicNpcTalk = true;     // "ClassicalNPCTalk"
    bool m_remoteWarehouse = false;   // "RemoteOpenWarehouse"
    bool m_noAutoPickup = false;      // "DisallowRemoteAutoPick"

    // The role
    bool m_lockPasswordSet = false;  // a second password exists ("_lock_pwd")
    bool m_accountLocked = false;    // "set_lock_pwd" is 0
    bool m_pickAllItems = true;
    bool m_showAllItemNames = true;
    bool m_taskAutoAttack = false;  // the followed link asks to attack on arrival

    // Windows
    int m_miniMapImageId = 0;  // the overview image of the current map
    std::string m_customMiniMap;
    bool m_campaignPending = false;  // m_AutoPopCampaign, until the first map is entered
    bool m_campaignPopup = false;    // the activity window is to open on its second page
    bool m_heroHeadShown = true;
    bool m_teamPanelShown = true;
    bool m_pkNoticeDismissed = false;
    bool m_settingKeyPageShown = false;  // the settings dialog is on its page 5
    uint32_t m_glowColor = 0xFF202020;   // of small texts; windows that change the canvas's put this one back
    std::string m_authorText;            // the last line of the loading screen

    // Set by the chat's access lock
    bool m_debugTrace = false;  // flag A: the diagnostic log
    bool m_debugFlagB = false;
    bool m_debugFlagC = false;

private:
    std::string OverlayOrShipped(std::string_view overlayFolder, std::string_view shippedFolder) const;

    std::string m_extraDataPath;
    float m_sceneScale = 1.0f;
};
