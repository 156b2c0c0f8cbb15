// Sounds, for `CL`.
#include "Classes/Actors/CPlayer.h"
#include "Classes/App/CSoundHelp.h"
#include "Classes/App/CSoundManagerCL.h"
#include "Classes/LuaCom/LuaBinder.h"
#include "Classes/Windows/Common/GameWndLibAPI.h"
#include "Classes/World/GameSence.h"

#include <cmath>

namespace {

void PlaySoundEx(const std::string& name, const std::string& tag, unsigned number)
{
    CSoundHelp::GetInstance()->PlaySnd(name, tag, number);
}

void Play2DSound(const std::string& name, int volumeType)
{
    // Here the script chooses the volume type; Play3DSound fixes it to the music's.
    CSoundManagerCL::GetInstance()->Play2D(name, volumeType);
}

/// Takes the place of the music. (0, 0) stands for the local player's place.
int Play3DSound(const std::string& name, int x, int y, bool loop)
{
    Engine::Vec2 position(x, y);
    // A script cannot ask for the point (0, 0) itself while there is a local player: the sound
    // goes to the player's position instead. Without a player it stays at (0, 0).
    if (const CPlayer* player = GameSence::GetInstance()->GetSelfRole(); player && x == 0 && y == 0)
        position = player->GetCurPos();
    // Only the player's position can have a fraction, since x and y come as whole numbers. The
    // fraction is dropped toward zero: 12.7 becomes 12.
    const SoundPlayD request{SoundPlayD::k3D, name, std::trunc(position.x), std::trunc(position.y), loop};
    // The id goes back to the script, which can hand it to StopSoundPlay; a looped sound needs
    // that to be ended by id.
    return CSoundManagerCL::GetInstance()->Play(request, kVolumeMusic);
}

void StopSoundPlay(CSoundManagerCL::SoundId id)
{
    CSoundManagerCL::GetInstance()->Stop(id);
}

// This and SetHintSound leave the name with the scene, by gender, and start no sound here.
void SetGongShaSound(int gender, const std::string& name)
{
    GameSence::GetInstance()->SetGongShaSound(gender, name);
}

void SetHintSound(int gender, const std::string& name)
{
    GameSence::GetInstance()->SetHintSound(gender, name);
}

/// Toggles, whatever the argument.
void OnSoundMute(int)
{
    // The script has no way to ask for a certain state: calling twice with the same number
    // switches the sound and then switches it back.
    GameWndLibAPI::OnSoundMute();
}

}  // namespace

LUA_TOPIC(GameLuaAPI_Sound)
{
    LUA_BIND(cl, PlaySoundEx);
    LUA_BIND(cl, Play2DSound);
    LUA_BIND(cl, Play3DSound);
    LUA_BIND(cl, StopSoundPlay);
    LUA_BIND(cl, SetGongShaSound);
    LUA_BIND(cl, SetHintSound);
    LUA_BIND(cl, OnSoundMute);
}
