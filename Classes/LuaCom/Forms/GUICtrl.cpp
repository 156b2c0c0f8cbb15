#include "Classes/LuaCom/Forms/GUICtrl.h"

#include "Classes/LuaCom/GUIScriptAPI.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/LuaCom/LuaTask.h"
#include "QVGUI/Core/RDGUIEventDefine.h"
#include "QVGUI/Core/RDUIManagerCL.h"

#include <set>

namespace {

struct Definition {
    std::string_view element;
    std::set<std::string_view> attributes = {};
    std::map<std::string_view, WndEvent> events = {};
};

const std::set<std::string_view> kCommonAttributes = {
    "x", "y", "w", "h", "esc_close", "drag", "revmsg", "enable", "visible", "param", "tip", "tipex", "scroll"};

/// The format, by GUICtrl::Type.
const Definition kDefinitions[] = {
    {},
    {"wnd"},
    {"dialog", {"image", "color", "fitsize", "close", "title", "title_color", "center", "savepos", "magic", "npc"}},
    {"button", {"image", "text", "text_color", "page_btn", "shine"}},
    {"check", {"image", "text", "text_color", "checked", "auto_change"}, {{"OnCheckChange", WndEvent::CheckChange}}},
    {"radio", {"image", "content", "select"}, {{"OnRadioSelChange", WndEvent::RadioSelectChange}}},
    {"image", {"type", "image", "image_color", "fitsize", "check_point", "gray"}},
    {"edit",
     {"text", "text_color", "type", "canedit", "limit", "align"},
     {{"OnEditKeyEnter", WndEvent::EditKeyEnter},
      {"OnEditStrChange", WndEvent::EditStrChange},
      {"OnEditLBtnDown", WndEvent::EditLBtnDown},
      {"OnEditMouseIn", WndEvent::EditMouseIn},
      {"OnEditMouseOut", WndEvent::EditMouseOut},
      {"OnEditKeyDown", WndEvent::EditKeyDown},
      {"OnEditKeyUp", WndEvent::EditKeyUp}}},
    {"richedit",
     {"text", "text_color", "canedit", "font", "align"},
     {{"OnRichEditKeyEnter", WndEvent::RichEditKeyEnter},
      {"OnRichEditStrChange", WndEvent::RichEditStrChange},
      {"OnRichEditPosChange", WndEvent::RichEditPosChange}}},
    {"static", {"text", "text_color", "font"}},
    {"itemctrl",
     {"auto_manage", "rbtn_use", "invalid", "count", "is_bound", "init_item", "big_icon", "offx", "offy", "use_back",
      "OnItemMoveIn"},
     {{"OnItemCtrlDbClick", WndEvent::ItemCtrlDbClick}, {"OnItemMoveOut", WndEvent::ItemMoveOut}}},
    {"combobox",
     {"image", "fill_image", "text", "text_color", "length", "content"},
     {{"OnComboStrChange", WndEvent::ComboSelectChange}}},
};

}  // namespace

GUICtrl::Type GUICtrl::GetTypeByString(std::string_view element)
{
    const auto found = std::ranges::find(kDefinitions, element, &Definition::element);
    return found != std::end(kDefinitions) ? static_cast<Type>(found - kDefinitions) : kNone;
}

GUICtrl::GUICtrl(Type type, std::string name, std::string parentPath, std::string param)
    : m_nType(type), m_strName(std::move(name)), m_strParentPath(std::move(parentPath)), m_strParam(std::move(param))
{}

void GUICtrl::AddAttribute(const std::string& name, const std::string& value)
{
    const Definition& definition = kDefinitions[m_nType];
    const auto& windowEvents = RDGUIEventDefine::DEF_WndEvents;
    if (kCommonAttributes.contains(name) || definition.attributes.contains(name))
        m_attributes.Set(name, value);
    else if (const auto event = windowEvents.find(name); event != windowEvents.end())
        m_mapWndEvent[event->second] = value;
    else if (const auto own = definition.events.find(name); own != definition.events.end())
        m_mapCtrlEvent[own->second] = value;
    else
        m_mapOtherAttr[name] = value;
}

std::string GUICtrl::GetWndPath() const
{
    return m_strParentPath.empty() ? m_strName : m_strParentPath + ',' + m_strName;
}

RDWnd2DBaseCL* GUICtrl::CreateCtrls(RDWndBaseCL* parent) const
{
    RDWnd2DBaseCL* window = CreateThis(parent ? parent : GUIScriptAPI::GetWindow(nullptr, m_strParentPath));
    if (!window)
        return nullptr;
    UpdateProperty(*window);
    for (const auto& [name, value] : m_mapOtherAttr)
        window->AddWndProperty(name, value);
    for (const auto& child : m_lstChildren)
        child->CreateCtrls(window);
    AnnounceToScripts(*window);
    return window;
}

RDWnd2DBaseCL* GUICtrl::CreateThis(RDWndBaseCL* parent) const
{
    if (!parent || m_strName.empty())
        return nullptr;
    if (RDWnd2DBaseCL* existing = parent->FindChild(m_strName); existing && existing->IsLiveM())
        return existing;
    RDWnd2DBaseCL* window = MakeWindow(parent);
    window->AttachNode();
    return window;
}

void GUICtrl::AnnounceToScripts(const RDWnd2DBaseCL& window) const
{
    const std::string handle = std::to_string(window.GetGUIID());
    if (const std::string taker = m_attributes.Text("OnItemMoveIn").value_or(""); !taker.empty())
        CLuaEngine::GetInstance()->RunLuaString("Sys_PushBackItemWindow(" + handle + "," + QuoteLua(taker) + ")");
    // As a task, so that it finds the whole form built.
    if (const auto init = m_mapWndEvent.find(WndEvent::Init); init != m_mapWndEvent.end() && !init->second.empty())
        LuaTask::GetInstance()->AddTask(init->second + "(" + handle + "," + QuoteLua(m_strParam) + ",0,0)", 1, 1);
}
