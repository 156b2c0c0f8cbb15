#include "QVGUI/Core/GameGUIDataBridge.h"

#include "Foundation/Core/FileBase.h"
#include "Platform/Engine/Input.h"
#include "QVGUI/Core/RDUIManagerCL.h"

namespace {

std::unique_ptr<GameGUIDataBridge> installedBridge;

}  // namespace

GameGUIDataBridge* GameGUIDataBridge::GetInstance()
{
    if (!installedBridge)
        installedBridge = std::make_unique<GameGUIDataBridge>();
    return installedBridge.get();
}

void GameGUIDataBridge::SetInstance(std::unique_ptr<GameGUIDataBridge> bridge)
{
    installedBridge = std::move(bridge);
}

RDWnd2DItemCtrl* GameGUIDataBridge::CreateItemCtrl(const std::string&, RDWndBaseCL*, uint32_t, RDColor, int, int, int,
                                                   int, uint32_t)
{
    // TODO(RDWnd2DItemCtrl): make a plain item cell from these arguments.
    return nullptr;
}

std::string GameGUIDataBridge::GetGUILayPath()
{
    return FileBase::GetInstance()->GetCurWorkPath() + "\\";
}

RDPoint GameGUIDataBridge::GetMousePos()
{
    return RDGetUIManager()->GetLastTouchPos();
}

bool GameGUIDataBridge::isShowIME()
{
    return Engine::Input::Get().IsTextInputOn();
}
