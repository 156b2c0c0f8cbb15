#include "Classes/LuaCom/GameGUIDataBridgeCL.h"

#include "Classes/App/CSoundManagerCL.h"
#include "Classes/App/GameMain.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/MouseManager.h"
#include "Classes/App/Tools.h"
#include "Classes/LuaCom/GameBaseBridge.h"
#include "Classes/LuaCom/ItemProps.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/LuaCom/LuaHelp.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Item/GUITip.h"
#include "Classes/Windows/Item/GUITipParser.h"
#include "Classes/Windows/Item/ItemCtrlCLFactoryCL.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Drawing/IRDFont.h"
#include "Foundation/Text/Format.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/ItemGUIData.h"

std::string GameGUIDataBridgeCL::GetWording(std::string_view text)
{
    return WordingOfText(text);
}

void GameGUIDataBridgeCL::Play2D(const std::string& sound, int volumeType)
{
    CSoundManagerCL::GetInstance()->Play2D(sound, volumeType);
}

void GameGUIDataBridgeCL::OnBadKeyWord(std::string& text)
{
    GameBaseBridge::GetInstance()->OnBadKeyWord(text);
}

void GameGUIDataBridgeCL::OnCharactersRefused(RDWnd2DEditCL&)
{
    constexpr int kTextCharactersRefused = 11261;
    // In the world the chat tells it; before, where there is no chat, a box that only tells.
    if (GameSence::GetInstance()->GetSelfRole())
        Tools::AddTempSystemInfo(Text(kTextCharactersRefused));
    else
        Tools::ShowDefaultMessageBox(Text(kTextCharactersRefused));
}

RDColor GameGUIDataBridgeCL::GetItemLinkColorByItemID(uint32_t itemId)
{
    return GameBaseBridge::GetInstance()->GetItemLinkColorByItemID(itemId);
}

RDWnd2DItemCtrl* GameGUIDataBridgeCL::CreateItemCtrl(const std::string& name, RDWndBaseCL* parent, uint32_t imageId,
                                                     RDColor color, int x, int y, int width, int height, uint32_t flags)
{
    if (!ItemCtrlCLFactoryBase::GetInstance())
        ItemCtrlCLFactoryBase::SetInistance(ItemCtrlCLFactoryCL::Instance());
    return ItemCtrlCLFactoryBase::GetInstance()->CreateItemCtrl(name, parent, imageId, color, x, y, width, height,
                                                                flags);
}

void GameGUIDataBridgeCL::SetItemGUIDataPropByType(ItemGUIData* model, int type)
{
    if (model)
        ItemProps::SetOfSlot(model->GetHandle(), type, GetLuaArg());
}

void GameGUIDataBridgeCL::GetItemGUIDataPropByType(ItemGUIData* model, int type)
{
    if (const auto value = model ? ItemProps::OfSlot(model->GetHandle(), type) : std::nullopt)
        SetLuaRet(*value);
}

bool GameGUIDataBridgeCL::GetWndPos(RDWndBaseCL*, int&, int&, int, int, int)
{
    throw std::runtime_error("not implemented");
}

void GameGUIDataBridgeCL::SetWndPos(RDWndBaseCL*)
{
    throw std::runtime_error("not implemented");
}

std::string GameGUIDataBridgeCL::GetGUILayPath()
{
    return GameStatus::GetInstance()->GetGUILayPath();
}

RDPoint GameGUIDataBridgeCL::GetMousePos()
{
    return MouseManager::GetInstance()->GetMousePos();
}

RDWndBaseCL* GameGUIDataBridgeCL::GetWebViewWnd()
{
    return GUIFormManager::GetInstance()->Find("WebViewWnd");
}

void GameGUIDataBridgeCL::CallUIEventLuaFunc(const std::string& function, EventDataD* event)
{
    if (!event || !event->m_pWnd)
        return;
    const int handle = event->m_pWnd->GetGUIID();
    LuaAux::SetTemporary(handle);
    const auto param = static_cast<uint32_t>(event->m_lParam);
    RunLuaString(function + Format("(%d, %u, %d, %d)", handle, param, event->m_nX, event->m_nY));
}

void GameGUIDataBridgeCL::CallScriptEvent(const std::string& function, uint32_t senderId, uint32_t param)
{
    if (CLuaEngine::PeekInstance())
        CallLua(function, senderId, param);
}

void GameGUIDataBridgeCL::RunLuaString(const std::string& source)
{
    // Windows still raise events while the game is being taken down.
    if (CLuaEngine* engine = CLuaEngine::PeekInstance())
        engine->RunLuaString(source);
}

void GameGUIDataBridgeCL::OnLuaEvent(int eventId, const std::string& text, RDWndBaseCL* window)
{
    if (!window)
        return;
    LuaAux::SetTemporary(window->GetGUIID());
    CallLua("OnGameLuaEvent", eventId, text, window->GetGUIID());
}

std::string GameGUIDataBridgeCL::CallTipsLayoutFunc(const std::string& function)
{
    return CallLua<std::string>(function);
}

void GameGUIDataBridgeCL::SetTipParam(const std::map<std::string, std::string>& params)
{
    CLuaValue table = CLuaValue::EmptyTable();
    for (const auto& [key, value] : params)
        table[key] = value;
    LuaAux::SetValue("TipParam", table);
}

void GameGUIDataBridgeCL::ParseTipString(const std::string& json, std::vector<TipInfo>& parts)
{
    parts.clear();
    GUITipParser::ReadParts(json, parts);
}

void GameGUIDataBridgeCL::SetCurTipPtr(GUITipBase* tip)
{
    LuaHelp::SetCurTipPtr(tip);
}

void GameGUIDataBridgeCL::ShowWndTip(RDWnd2DBaseCL& owner)
{
    GUITip::OpenForWindow(owner);
}

void GameGUIDataBridgeCL::CutString(const IRDFont* font, const std::string& text, int width, std::string& fitted,
                                    std::string& rest)
{
    RDCutString(font, text, width, fitted, rest);
}

void GameGUIDataBridgeCL::setKeyboardInputFlag(int flag)
{
    GameMain::GetInstance()->setKeyboardInputFlag(flag);
}

void GameGUIDataBridgeCL::setKeyboardText(const std::string& text)
{
    GameMain::GetInstance()->setKeyboardText(text);
}

void GameGUIDataBridgeCL::setKeyboardMaxLength(int length)
{
    GameMain::GetInstance()->setKeyboardMaxLength(length);
}

void GameGUIDataBridgeCL::attachWithIM()
{
    GameMain::GetInstance()->attachWithIME();
}

void GameGUIDataBridgeCL::detachWithIME()
{
    if (GameMain* main = GameMain::PeekInstance())
        main->detachWithIME();
}
