// The main scene: runs the frame, and routes input to the windows first and to the world second. Main thread only.
#pragma once

#include "Classes/Windows/Quest/AutoQuest.h"
#include "Foundation/Core/RDSmartPtr.h"
#include "Foundation/Core/T_Singleton.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Node.h"

#include <optional>
#include <string>

class CPlayer;
class RecordThread;
struct WndMsg;

class GameMain final : public T_Singleton<GameMain>, private Engine::InputListener {
public:
    /// The z order of the desktop in the scene; the world's layers go below it.
    static constexpr int kDesktopZOrder = 30;

    /// What the edit field that opened the soft keyboard asked of it.
    struct KeyboardRequest {
        int inputFlag = 0;
        std::string text;
        int maxLength = 0;
    };

    /// Hangs the desktop into the main scene and installs the network's timer hook. Needs the screen canvas.
    static Engine::RefPtr<Engine::Node> createScene();
    bool HasRendered() const { return m_renderPasses > 0; }
    AutoQuest& GetAutoQuest() { return m_autoQuest; }

    /// Every message enters here; the answer is kMsgConsumed or kMsgPassed.
    int WndProc(const WndMsg& msg);
    /// While false, only the timer reaches the windows and the world.
    void SetCanTouch(bool allow) { m_canTouch = allow; }

    void TextureGC(bool force);
    void OnMemoryWarning() { TextureGC(true); }

    /// The voice messages' recorder and player.
    static RecordThread* GetRecord();

    // The soft keyboard (GameMain_Input.cpp)

    void setKeyboardInputFlag(int flag) { m_keyboard.inputFlag = flag; }
    void setKeyboardText(const std::string& text) { m_keyboard.text = text; }
    void setKeyboardMaxLength(int length) { m_keyboard.maxLength = length; }
    void attachWithIME();
    void detachWithIME();

    // The world (GameMain_World.cpp)

    /// Makes the object of the local player anew.
    void ReCreatePlayerInstance();
    const RDSmartPtr<CPlayer>& GetPlayerSelfInstance() const { return m_player; }
    /// In map pixels; zero before the world is entered.
    Engine::Vec2 GetCameraPos() const;
    /// Logs in again with the same role, if the scripts want that.
    void OnEnterForeGround();

    /// A touch on the world, from a finger or a joystick. Points are screen pixels, y down.
    void doTouchStart(Engine::Vec2 point, int touchId, bool fromJoystick);
    void doTouchMove(Engine::Vec2 point, int touchId, bool fromJoystick);
    void doTouchEnded(Engine::Vec2 point, int touchId, bool fromJoystick);
    /// Makes the next world touch a press of the right button, which only moves and picks nothing.
    void SetRightButton(bool right) { m_rightButton = right; }

private:
    friend T_Singleton<GameMain>;
    class Scene;

    GameMain();
    ~GameMain() override;

    void onEnter();
    void onExit();
    int GameMessageProc(const WndMsg& msg);
    void OnTimmer();
    void CheckPendingDisconnect();
    void RenderProcess();
    void UpdateVoice();
    void ChooseFrameInterval();
    void Render();
    void OnFirstFrame();

    void AttachWorld();
    bool SkipsFrame();
    void UpdateWorld();
    void RenderWorld();
    void UpdateAutoQuest();

    void OnTouchBegan(const Engine::Touch& touch) override;
    void OnTouchMoved(const Engine::Touch& touch) override;
    void OnTouchEnded(const Engine::Touch& touch) override;
    void OnRightButtonDown(Engine::Vec2 position) override;
    void OnRightButtonUp(Engine::Vec2 position) override;
    void OnKeyDown(Engine::Key key) override;
    void OnKeyUp(Engine::Key key) override;
    void OnCharacter(std::string_view character) override;

    Engine::RefPtr<Engine::Node> m_scene;
    RDSmartPtr<CPlayer> m_player;
    Engine::RefPtr<Engine::Node> m_pointerLayer;  // for the icon that is being dragged
    AutoQuest m_autoQuest;
    uint32_t m_renderPasses = 0;
    uint32_t m_lastCollection = 0;
    uint32_t m_lastVoiceUpdate = 0;
    uint32_t m_lastMovement = 0;
    Engine::Vec2 m_lastCameraPos;

    std::optional<int> m_trackedTouch;
    bool m_worldPressed = false;
    bool m_skippedFrame = false;
    bool m_canTouch = true;
    bool m_rightButton = false;
    KeyboardRequest m_keyboard;
};
