// Connects the window framework to the scripts, the sounds, the soft keyboard and the game's item cells.
#pragma once

#include "QVGUI/Core/GameGUIDataBridge.h"

class GameGUIDataBridgeCL : public GameGUIDataBridge {
public:
    void Play2D(const std::string& sound, int volumeType) override;
    /// Through the content's text tables.
    std::string GetWording(std::string_view text) override;
    void OnBadKeyWord(std::string& text) override;
    void OnCharactersRefused(RDWnd2DEditCL&) override;
    RDColor GetItemLinkColorByItemID(uint32_t itemId) override;

    /// Through the installed factory; the ordinary one is installed when there is none.
    RDWnd2DItemCtrl* CreateItemCtrl(const std::string& name, RDWndBaseCL* parent, uint32_t imageId, RDColor color,
                                    int x, int y, int width, int height, uint32_t flags) override;
    /// The value comes from `LuaArg`, or goes to `LuaRet`.
    void SetItemGUIDataPropByType(ItemGUIData* model, int type) override;
    void GetItemGUIDataPropByType(ItemGUIData* model, int type) override;

    /// Both throw std::runtime_error.
    bool GetWndPos(RDWndBaseCL*, int&, int&, int, int, int) override;
    void SetWndPos(RDWndBaseCL*) override;
    std::string GetGUILayPath() override;
    RDPoint GetMousePos() override;
    RDWndBaseCL* GetWebViewWnd() override;

    void CallUIEventLuaFunc(const std::string& function, EventDataD* event) override;
    void CallScriptEvent(const std::string& function, uint32_t senderId, uint32_t param) override;
    void RunLuaString(const std::string& source) override;
    void OnLuaEvent(int eventId, const std::string& text, RDWndBaseCL* window) override;

    std::string CallTipsLayoutFunc(const std::string& function) override;
    void ParseTipString(const std::string& json, std::vector<TipInfo>& parts) override;
    void SetTipParam(const std::map<std::string, std::string>& params) override;
    void SetCurTipPtr(GUITipBase* tip) override;
    void ShowWndTip(RDWnd2DBaseCL& owner) override;
    void CutString(const IRDFont* font, const std::string& text, int width, std::string& fitted,
                   std::string& rest) override;

    void setKeyboardInputFlag(int flag) override;
    void setKeyboardText(const std::string& text) override;
    void setKeyboardMaxLength(int length) override;
    void attachWithIM() override;
    void detachWithIME() override;
};
