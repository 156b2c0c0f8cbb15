// Pictures, the screen and sounds, for `UI`.
#include "Classes/Actors/CPlayer.h"
#include "Classes/App/CSoundHelp.h"
#include "Classes/App/CSoundManagerCL.h"
#include "Classes/LuaCom/LuaBinder.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Drawing/ICanvas.h"
#include "Foundation/Resources/MPackDataServer.h"
#include "QVGUI/Core/RDUIManagerCL.h"

namespace {

// May be null, so the members below test it before they use it.
ICanvas* Canvas()
{
    return RDGetUIManager()->GetCanvas();
}

// The measuring method is a template argument, so width and height share this code and each
// instance can be bound as a plain function.
template <int (ITexture::*Measure)() const>
bool MeasureTexture(int imageId)
{
    if (imageId == 0 || !Canvas())
        return false;
    const RDSmartPtr<ITexture> texture = Canvas()->GetTexture(imageId);
    // The texture is tested before the member pointer is applied; an image that yields no texture
    // answers false.
    return texture && SetLuaRet((texture.get()->*Measure)());
}

/// Needs no loaded texture.
bool Lua_GetTextureWidthHeight(int imageId)
{
    const TextureHashInfo* record = MPackDataServer::GetInstance()->GetHashInfo(imageId);
    return record && SetLuaRet(LuaList(record->originalWidth, record->originalHeight));
}

bool Lua_GetScreenSize()
{
    // Width comes first, then height. Without a canvas nothing is published.
    return Canvas() && SetLuaRet(LuaList(Canvas()->GetDeviceWidth(), Canvas()->GetDeviceHeight()));
}

// True means only that the request was passed on; the outcome of playing is not reported.
bool Lua_PlaySound(const std::string& name, int volumeType)
{
    CSoundManagerCL::GetInstance()->Play2D(name, volumeType);
    return true;
}

/// Takes the place of the music.
bool Lua_Play3DSound(const std::string& name, int x, int y, bool loop)
{
    const CPlayer* player = GameSence::GetInstance()->GetSelfRole();
    // Only 0, 0 together stand for the player's own place. With the player at 120, 80, the
    // arguments 0, 0 play there, while 0, 5 is taken as given. Without a player, 0, 0 stays the
    // literal position.
    const Engine::Vec2 position = x == 0 && y == 0 && player ? player->GetCurPos() : Engine::Vec2(x, y);
    const SoundPlayD request{SoundPlayD::k3D, name, position.x, position.y, loop};
    CSoundManagerCL::GetInstance()->Play(request, kVolumeMusic);
    return true;
}

bool Lua_PlaySoundEx(const std::string& name, const std::string& tag, unsigned number)
{
    CSoundHelp::GetInstance()->PlaySnd(name, tag, number);
    return true;
}

}  // namespace

LUA_TOPIC(LuaApi_Media)
{
    // Publishes false when there is no canvas, whereas the measuring members then publish nothing
    // and answer false.
    ui.Def("Lua_IsTextureExists", [](int imageId) { return SetLuaRet(Canvas() && Canvas()->IsTextureExist(imageId)); });
    ui.Def("Lua_GetTextureWidth", MeasureTexture<&ITexture::GetWidth>);
    ui.Def("Lua_GetTextureHeight", MeasureTexture<&ITexture::GetHeight>);
    LUA_BIND(ui, Lua_GetTextureWidthHeight);

    ui.Def("Lua_GetScreenWidth", [] { return Canvas() && SetLuaRet(Canvas()->GetDeviceWidth()); });
    ui.Def("Lua_GetScreenHeight", [] { return Canvas() && SetLuaRet(Canvas()->GetDeviceHeight()); });
    LUA_BIND(ui, Lua_GetScreenSize);

    LUA_BIND(ui, Lua_PlaySound);
    LUA_BIND(ui, Lua_Play3DSound);
    LUA_BIND(ui, Lua_PlaySoundEx);
}
