#pragma once

#include "Foundation/Drawing/RDTypes.h"
#include "Platform/Engine/Geometry.h"
#include "QVGUI/Core/WndEvent.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class GUITipBase;
class ItemGUIData;
class RDWnd2DBaseCL;
class RDWnd2DEditCL;
class RDWnd2DItemCtrl;
struct IRDFont;
struct TipInfo;

/// Everything that the window framework asks of the game and its scripts. This class gives the least that keeps the
/// framework working; the game installs its own before the first layout is read.
class GameGUIDataBridge {
public:
    /// The volume type of the interface's sounds.
    static constexpr int kInterfaceSound = 5;

    static GameGUIDataBridge* GetInstance();
    /// Null goes back to the framework's own.
    static void SetInstance(std::unique_ptr<GameGUIDataBridge> bridge);

    virtual ~GameGUIDataBridge() = default;

    // The game's data.
    virtual std::string GetNPCName(uint32_t /*npcId*/) { return {}; }
    virtual std::string GetNPCMap(uint32_t /*npcId*/) { return {}; }
    virtual Engine::Vec2 GetNPCPos(uint32_t /*npcId*/) { return {-1, -1}; }
    virtual bool HasItem(uint64_t /*guid*/) { return false; }
    virtual void QueryItem(uint64_t /*guid*/, uint64_t /*ownerGuid*/) {}
    virtual RDColor GetItemLinkColorByItemID(uint32_t /*itemId*/) { return RDColor::COLORTABLE[RDColor::kWhite]; }
    /// May rewrite a GBK text to hide prohibited words.
    virtual void OnBadKeyWord(std::string& /*text*/) {}
    /// Typed characters that GBK cannot hold, such as emoji, were left out of the field.
    virtual void OnCharactersRefused(RDWnd2DEditCL& /*field*/) {}
    virtual void Play2D(const std::string& /*sound*/, int /*volumeType*/) {}
    /// The content's wording of one of the framework's own texts; UTF-8.
    virtual std::string GetWording(std::string_view text) { return std::string(text); }

    // Item cells. The cell belongs to its parent.
    virtual RDWnd2DItemCtrl* CreateItemCtrl(const std::string& name, RDWndBaseCL* parent, uint32_t imageId,
                                            RDColor color, int x, int y, int width, int height, uint32_t flags);
    virtual void SetItemGUIDataPropByType(ItemGUIData*, int /*type*/) {}
    virtual void GetItemGUIDataPropByType(ItemGUIData*, int /*type*/) {}

    // Windows and layouts.
    virtual bool GetWndPos(RDWndBaseCL*, int& /*x*/, int& /*y*/, int, int, int) { return false; }
    virtual void SetWndPos(RDWndBaseCL*) {}
    /// Ends in its separator.
    virtual std::string GetGUILayPath();
    virtual void OnLoadLayOut(const std::string& /*layoutName*/, RDWndBaseCL*) {}
    virtual void OnOpenDeskWindow(const std::string& /*name*/) {}
    /// The game's web view, which is offered touches out of turn; null while it is closed.
    virtual RDWndBaseCL* GetWebViewWnd() { return nullptr; }
    /// Where the pointer last moved to or went down.
    virtual RDPoint GetMousePos();

    // Scripts.
    /// Calls `function`(sender's id, parameter, x, y).
    virtual void CallUIEventLuaFunc(const std::string& /*function*/, EventDataD*) {}
    /// Calls `function`(senderId, param) directly, and leaves the script stack as it was.
    virtual void CallScriptEvent(const std::string& /*function*/, uint32_t /*senderId*/, uint32_t /*param*/) {}
    virtual void RunLuaString(const std::string& /*source*/) {}
    virtual void OnLuaEvent(int /*eventId*/, const std::string& /*text*/, RDWndBaseCL*) {}

    // Tips.
    virtual std::string CallTipsLayoutFunc(const std::string& /*function*/) { return {}; }
    virtual void ParseTipString(const std::string& /*json*/, std::vector<TipInfo>& /*parts*/) {}
    virtual void SetTipParam(const std::map<std::string, std::string>&) {}
    virtual void SetCurTipPtr(GUITipBase*) {}
    /// Shows the tip of a window that the player tapped, which has a tip function or text.
    virtual void ShowWndTip(RDWnd2DBaseCL&) {}
    /// Splits a GBK text into what fits the width and the rest.
    virtual void CutString(const IRDFont*, const std::string& /*text*/, int /*width*/, std::string& /*fitted*/,
                           std::string& /*rest*/)
    {}

    // The soft keyboard.
    virtual void setKeyboardInputFlag(int /*flag*/) {}
    virtual void setKeyboardText(const std::string& /*text*/) {}
    virtual void setKeyboardMaxLength(int /*length*/) {}
    virtual void attachWithIM() {}
    virtual void detachWithIME() {}
    virtual bool isShowIME();
};
