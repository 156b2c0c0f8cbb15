/*
 * Holds the one installed bridge and supplies the framework's fallback answers, which come from
 * the UI manager, the file system and the engine's input.
 */
#include "QVGUI/Core/GameGUIDataBridge.h"

#include "Foundation/Core/FileBase.h"
#include "Platform/Engine/Input.h"
#include "QVGUI/Controls/RDWnd2DItemCtrl.h"
#include "QVGUI/Core/RDUIManagerCL.h"

namespace {

std::unique_ptr<GameGUIDataBridge> installedBridge;

}  // namespace

GameGUIDataBridge* GameGUIDataBridge::GetInstance()
{
    // Made on first use, and again after SetInstance(null).
    if (!installedBridge)
        installedBridge = std::make_unique<GameGUIDataBridge>();
    return installedBridge.get();
}

void GameGUIDataBridge::SetInstance(std::unique_ptr<GameGUIDataBridge> bridge)
{
    // The former bridge is destroyed here, so a pointer kept from an earlier GetInstance must not
    // be used afterwards.
    installedBridge = std::move(bridge);
}

RDWnd2DItemCtrl* GameGUIDataBridge::CreateItemCtrl(const std::string& name, RDWndBaseCL* parent, uint32_t imageId,
                                                   RDColor color, int x, int y, int width, int height, uint32_t flags)
{
    // The caller gets a plain pointer, as the parent owns the cell.
    return new RDWnd2DItemCtrl(name, parent, imageId, color, x, y, width, height, flags);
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
