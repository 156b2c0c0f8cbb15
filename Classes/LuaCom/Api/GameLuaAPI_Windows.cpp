// The members of `CL` that open and close the activity windows, animate a window, place avatar previews, and set the
// pictures over the mini-map and the health-and-mana bar.
#include "Classes/DataMgr/CRankDataMgr.h"
#include "Classes/LuaCom/LuaBinder.h"
#include "Classes/LuaCom/ScriptWindows.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/GameWndLibAPI.h"
#include "Classes/Windows/Hud/GameMainBar.h"
#include "Classes/Windows/Hud/GameMainInterface.h"
#include "Classes/Windows/Hud/LittleMap.h"
#include "Classes/Windows/Item/AvatarShowCtrl.h"
#include "Platform/Engine/Window.h"

namespace {

constexpr char kCampaign[] = "Campaign";
constexpr char kRanks[] = "RankWnd";
constexpr char kBindPhone[] = "BindPhoneWnd2";

/// The registry alone decides: a window that it holds closes even when it is hidden.
bool CloseIfHeld(std::string_view className)
{
    GUIFormManager* registry = GUIFormManager::GetInstance();
    if (!registry->Find(className))
        return false;
    registry->CloseWndByClassName(className);
    return true;
}

void OnOpenCampaign()
{
    if (!CloseIfHeld(kCampaign))
        GUIFormManager::GetInstance()->ShowWndByClassName(kCampaign);
}

/// The ranking window opens when the first page of ranks arrives.
void OnOpenTop()
{
    if (!CloseIfHeld(kRanks))
        CRankDataMgr::GetInstance()->FirstReq();
}

void OnBindPhoneWnd2()
{
    GUIFormManager::GetInstance()->ShowWndByClassName(kBindPhone);
}

void SetGUIAnimate(int handle, bool show)
{
    if (auto* window = dynamic_cast<RDWnd2DBaseCL*>(RDWndBaseCL::GetWndHandle(handle)))
        GameWndLibAPI::SetGUIAnimate(window, show);
}

int AvatarContainerCreate(int parentHandle, const std::string& name, int x, int y, bool mirrored)
{
    return CreateControlAtZ<AvatarShowCtrl>(1, parentHandle, name, x, y, mirrored);
}

AvatarShowCtrl* FindFigure(int handle)
{
    return dynamic_cast<AvatarShowCtrl*>(WndHandle<>::FromId(handle).GetLive());
}

void AvatarContainerSetInfo(int handle, int first, int second)
{
    if (AvatarShowCtrl* figure = FindFigure(handle))
        figure->SetShowPlayerInfo(first, second);
}

void AvatarContainerSetData(int handle, int part, int itemId)
{
    if (AvatarShowCtrl* figure = FindFigure(handle))
        figure->SetAvatarItemID(part, itemId);
}

void AvatarContainerSetWingData(int handle, int scaleTimes10000, int x, int y)
{
    if (AvatarShowCtrl* figure = FindFigure(handle))
        figure->SetWingData(scaleTimes10000, x, y);
}

void SetLittleMapMaskImage(uint32_t imageId, int x, int y)
{
    const GameMainInterface* hud = GetWnd<GameMainInterface>();
    if (LittleMap* map = hud ? hud->GetLittleMap() : nullptr)
        map->SetMaskImageID(imageId, x, y);
}

void SetLittleMapHighlightImage(uint32_t imageId, int x, int y)
{
    const GameMainInterface* hud = GetWnd<GameMainInterface>();
    if (LittleMap* map = hud ? hud->GetLittleMap() : nullptr)
        map->SetHighlightImageID(imageId, x, y);
}

/// The script places it on the whole screen; the bar lies where the design's area begins.
void SetHPMPMaskImage(uint32_t imageId, int x, int y)
{
    if (GameMainBar* bar = GameMainInterface::FindMainBar())
        bar->SetMaskImageID(imageId, x - static_cast<int>(Engine::Window::Get().GetVisibleOrigin().x), y);
}

}  // namespace

LUA_TOPIC(GameLuaAPI_Windows)
{
    LUA_BIND(cl, OnOpenCampaign);
    LUA_BIND(cl, OnOpenTop);
    LUA_BIND(cl, OnBindPhoneWnd2);
    LUA_BIND(cl, SetGUIAnimate);
    LUA_BIND(cl, AvatarContainerCreate);
    LUA_BIND(cl, AvatarContainerSetInfo);
    LUA_BIND(cl, AvatarContainerSetData);
    LUA_BIND(cl, AvatarContainerSetWingData);
    LUA_BIND(cl, SetLittleMapMaskImage);
    LUA_BIND(cl, SetLittleMapHighlightImage);
    LUA_BIND(cl, SetHPMPMaskImage);
}
