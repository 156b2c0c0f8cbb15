// One control element of a form, with those below it, from parsing until its window is made.
#pragma once

#include "Classes/LuaCom/Forms/FormAttributes.h"
#include "QVGUI/Core/WndEvent.h"

#include <memory>

class RDWnd2DBaseCL;

class GUICtrl {
public:
    enum Type : int {
        kNone,
        kWnd,
        kDialog,
        kButton,
        kCheck,
        kRadio,
        kImage,
        kEdit,
        kRichEdit,
        kStatic,
        kItemCtrl,
        kComboBox
    };

    static Type GetTypeByString(std::string_view element);

    GUICtrl(Type type, std::string name, std::string parentPath, std::string param);

    /// Sorts it into the attributes, the events, or the window's free properties.
    void AddAttribute(const std::string& name, const std::string& value);
    void AddChild(std::unique_ptr<GUICtrl> child) { m_lstChildren.push_back(std::move(child)); }
    /// Window names from the desktop down, joined with commas.
    std::string GetWndPath() const;
    const std::string& GetParentPath() const { return m_strParentPath; }

    /// Makes the window, or takes a live one of its name, and then the children. Without `parent`, the parent is looked
    /// up by its path; null when there is none.
    RDWnd2DBaseCL* CreateCtrls(RDWndBaseCL* parent) const;

private:
    RDWnd2DBaseCL* CreateThis(RDWndBaseCL* parent) const;
    void AnnounceToScripts(const RDWnd2DBaseCL& window) const;

    // GUICtrl_Kinds.cpp
    RDWnd2DBaseCL* MakeWindow(RDWndBaseCL* parent) const;
    void UpdateProperty(RDWnd2DBaseCL& window) const;

    Type m_nType;
    std::string m_strName;
    std::string m_strParentPath;
    std::string m_strParam;
    FormAttributes m_attributes;
    std::map<WndEvent, std::string> m_mapWndEvent;
    std::map<WndEvent, std::string> m_mapCtrlEvent;
    std::map<std::string, std::string> m_mapOtherAttr;
    std::vector<std::unique_ptr<GUICtrl>> m_lstChildren;
};
