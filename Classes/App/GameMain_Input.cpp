// Turns the engine's touches and keys into window messages.
#include "Classes/App/GameMain.h"

#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/Voice/RecordThread.h"
#include "Classes/World/GameSence.h"
#include "GameData/Settings/GameSettingParse.h"
#include "QVGUI/Core/WndMessage.h"

using Engine::Key;

namespace {

/// No control acts on these two; they are for the scripts.
constexpr int kKeyLeft = 26;
constexpr int kKeyRight = 27;
/// Pixels that a finger may rise between two moves before a recording is taken back.
constexpr int kCancelRecordRise = 10;

constexpr std::pair<Key, int> kWindowKeys[] = {
    {Key::Escape, kKeyEscape},    {Key::Tab, kKeyNextWindow}, {Key::Up, kKeyUp},
    {Key::Down, kKeyDown},        {Key::Enter, kKeyEnter},    {Key::KeypadEnter, kKeyKeypadEnter},
    {Key::Backspace, kKeyDelete}, {Key::Delete, kKeyDelete},  {Key::Left, kKeyLeft},
    {Key::Right, kKeyRight},
};

void PostKey(GameMain& main, WndMessage id, Key key)
{
    for (const auto& [engineKey, windowKey] : kWindowKeys) {
        if (engineKey == key)
            main.WndProc({.id = id, .wparam = windowKey});
    }
}

/// The function key of the battle setting acts as the Auto button does.
void PressFunctionKey(int index)
{
    const RDSmartPtr<CPlayerSelfCL> player = GameSence::GetInstance()->GetPlayerSelf();
    const GameBattleSettingData* battle =
        player ? GameSettingParse::GetInstance()->GetGameBattleSettingData() : nullptr;
    if (!battle || battle->m_SelectIndex != index)
        return;
    if (player->IsPlayingByItself())
        player->StopPlayingByItself();
    else
        player->SetAutoAttac(true);
}

WndMsg TouchMessage(WndMessage id, const Engine::Touch& touch, int wparam = 0)
{
    return {.id = id, .wparam = wparam, .point = touch.position, .touchIndex = touch.id, .touch = &touch};
}

}  // namespace

void GameMain::OnTouchBegan(const Engine::Touch& touch)
{
    if (m_trackedTouch && m_trackedTouch != touch.id)
        return;
    m_trackedTouch = touch.id;
    detachWithIME();  // an edit field under the finger opens it again
    WndProc(TouchMessage(WndMessage::LButtonDown, touch));
}

void GameMain::OnTouchMoved(const Engine::Touch& touch)
{
    if (m_trackedTouch != touch.id)
        return;
    const int rise = static_cast<int>(touch.previous.y - touch.position.y);
    // A finger that slides up while holding the voice button takes the recording back.
    if (rise > kCancelRecordRise)
        GetRecord()->CancelRecord();
    WndProc(TouchMessage(WndMessage::MouseMove, touch, rise));
}

void GameMain::OnTouchEnded(const Engine::Touch& touch)
{
    if (m_trackedTouch != touch.id)
        return;
    m_trackedTouch.reset();
    WndProc(TouchMessage(WndMessage::LButtonUp, touch));
}

void GameMain::OnRightButtonDown(Engine::Vec2 position)
{
    WndProc({.id = WndMessage::RButtonDown, .point = position});
}

void GameMain::OnRightButtonUp(Engine::Vec2 position)
{
    WndProc({.id = WndMessage::RButtonUp, .point = position});
}

void GameMain::OnKeyDown(Key key)
{
    PostKey(*this, WndMessage::KeyDown, key);
}

void GameMain::OnKeyUp(Key key)
{
    PostKey(*this, WndMessage::KeyUp, key);
    if (m_canTouch && key >= Key::F1 && key <= Key::F12)
        PressFunctionKey(static_cast<int>(key) - static_cast<int>(Key::F1));
}

void GameMain::OnCharacter(std::string_view character)
{
    WndProc({.id = WndMessage::Char, .text = character});
}

void GameMain::attachWithIME()
{
    Engine::Input::Get().SetTextInput(true);
}

void GameMain::detachWithIME()
{
    Engine::Input::Get().SetTextInput(false);
}
