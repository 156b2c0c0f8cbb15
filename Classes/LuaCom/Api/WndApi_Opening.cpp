// The members of `UI` that open windows from scripts and forms, and that fill the current window from text.
#include "Classes/App/GameStatus.h"
#include "Classes/LuaCom/Forms/GUICtrlFactory.h"
#include "Classes/LuaCom/GUILayoutManager.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/LuaCom/LuaApi.h"
#include "Classes/LuaCom/ScriptMenus.h"
#include "Classes/LuaCom/WndBinder.h"
#include "Foundation/Serialize/Xml.h"
#include "Foundation/Text/CPP_AUX.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "Platform/Engine/FileSystem.h"
#include "QVGUI/Controls/RDWnd2DGuideImageCL.h"
#include "QVGUI/Controls/RDWnd2DPopupMenuCL.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "QVGUI/Core/UIWndProperty.h"

namespace {

using Wnd = RDWnd2DBaseCL;

// Lua_OpenWindow sets this Lua global to the parent's id before a script runs and back to 0
// afterwards. Scripts reach it by this exact spelling.
constexpr char kAttachParent[] = "AttachPartent";
// CreateCtrl puts this in front of the text it parses. XML allows a declaration only at the very
// start, so the text passed in must begin with its element and not bring a declaration of its own.
constexpr char kXmlDeclaration[] = R"(<?xml version="1.0" encoding="GB2312" standalone="yes" ?>)";

// A stored layout with empty text counts as missing, since emptiness is the only sign tested.
bool IsInLayoutStore(const std::string& name)
{
    return !GUILayoutManager::GetInstance()->getGUILayoutStringFromFile(name).empty();
}

/// What "Shop#12#3" names: the form "Shop.laye", else the script "Shop.lua", with the parameter "12#3".
struct FormRequest {
    std::string form;
    std::string script;
    std::string parameter;
};

/// A name with an extension stands only for that kind of file.
FormRequest ParseFormRequest(const std::string& text)
{
    // "Shop.lua" fills only `script` and "Shop.laye" only `form`. "Shop.txt" fills neither, and
    // Lua_GenForm then returns false.
    FormRequest request;
    std::string name;
    StringHelper::split_of_first(text, '#', &name, &request.parameter);
    if (name.find('.') == std::string::npos) {
        request.form = name + ".laye";
        request.script = name + ".lua";
    } else if (name.find(".laye") != std::string::npos) {
        // The extension may stand anywhere in the name, and ".laye" is tested first, so a name
        // holding both is taken as a form.
        request.form = name;
    } else if (name.find(".lua") != std::string::npos) {
        request.script = name;
    }
    return request;
}

// Only a backslash makes the name a path. "ui/Shop.laye" has none, so it still gets the layout
// folder in front.
std::string LayoutPathOf(const std::string& name)
{
    const bool isPath = GbkFind(StringHelper::convertUTF8ToGBK(name, true), '\\') != std::string::npos;
    return isPath ? name : GameStatus::GetInstance()->GetGUILayPath() + name;
}

// The builder must have parsed its input successfully before this is called. The form's script
// runs first, so it has finished by the time the controls are created.
void RunAndCreate(GUICtrlFactory& builder)
{
    builder.RunScript();
    builder.CreateAllCtrls();
}

// Unlike Lua_GenForm, this sets no parameter on the builder and raises no FormOpened event.
bool Lua_GenFormByString(const std::string& text)
{
    GUICtrlFactory builder;
    if (!builder.ParseString(text))
        return false;
    RunAndCreate(builder);
    return true;
}

/// `items` are the class, the name, and then as far as given: image, x, y, width, height, colour.
Wnd* CreateGuideImage(Wnd& parent, const std::vector<std::string>& items)
{
    // The values are positions in `items`, starting at 1 because items[0] is the class. The name
    // is read without a bounds check, so the caller must pass at least two items, as
    // CreateWndByString ensures.
    enum Item : size_t { kName = 1, kImage, kX, kY, kWidth, kHeight, kColor };
    // The type of the fallback decides how the text is parsed: 0 reads an int, 0xFFFFFFFFu an
    // unsigned value, which the colour needs because it does not fit an int.
    // "RDWnd2DGuideImageCL,hint,120,10,20" gives image 120 at x 10 and y 20, with width and height
    // 0 and colour 0xFFFFFFFF.
    const auto number = [&]<class T>(Item item, T fallback) {
        return item < items.size() ? CPP_AUX::StrToAll<T>(items[item]) : fallback;
    };
    const auto pixels = [&](Item item) { return ToPixels(number(item, 0)); };

    auto* image = new RDWnd2DGuideImageCL(items[kName], &parent, number(kImage, 0), number(kColor, 0xFFFFFFFFu),
                                          pixels(kX), pixels(kY), pixels(kWidth), pixels(kHeight));
    image->AttachNode();
    return image;
}

// Takes the list by value because the blanks are erased in place. They go everywhere, even inside
// a name, so "RDWnd2DPopupMenuCL, my menu" creates a menu called "mymenu". A class other than the
// two compared below gives false.
bool CreateWndByString(Wnd& parent, std::string list)
{
    std::erase_if(list, [](char c) { return c == ' ' || c == '\t'; });
    std::vector<std::string> items;
    CPP_AUX::SplitStringBy(list, items, ',');
    if (!parent.IsLiveM() || items.size() < 2)
        return false;
    if (items[0] == "RDWnd2DGuideImageCL")
        return MakeCurrentWindow(CreateGuideImage(parent, items));
    if (items[0] == "RDWnd2DPopupMenuCL")
        return MakeCurrentWindow(ScriptMenus::GetInstance()->Create(parent, items[1]));
    return false;
}

// Builds the control in two steps: the manager supplies a blank record for the type, the XML's
// first element fills it, and the control is then created from that record and updated by it.
bool CreateCtrl(Wnd& parent, ENUM_UITYPE type, const std::string& xml)
{
    TiXmlDocument document;
    // Text can parse and still hold no element. The element is dereferenced below, so that case
    // must end here.
    if (!ParseXml(document, kXmlDeclaration + xml) || !document.FirstChildElement())
        return false;
    const UIWndPropertyPtr record = RDGetUIManager()->CreateUIProperty(type);
    if (!record)
        return false;
    record->Load(*document.FirstChildElement());
    // The type is compared after Load, so XML that leaves the record with another type than the
    // script asked for creates no control.
    Wnd* control = record->UIType == type ? RDGetUIManager()->CreateGUIWnd(*record, &parent) : nullptr;
    if (control)
        control->UpdataByProperty(*record);
    return MakeCurrentWindow(control);
}

// This and the next two functions differ in what the script supplies: a layout name, the layout
// text itself, or the path of a file. Each rejects an empty string before the window is touched.
bool LoadLayoutByName(Wnd& window, const std::string& name)
{
    return !name.empty() && window.LoadLayout(name);
}

bool LoadLayoutText(Wnd& window, const std::string& text)
{
    return !text.empty() && window.LoadLayOutString(text);
}

bool LoadLayoutFile(Wnd& window, const std::string& path)
{
    return !path.empty() && Engine::FileSystem::FileExists(path) && window.LoadLayOut(path);
}

}  // namespace

// True means that the script was found and handed to the engine. The outcome of running it is not
// passed on.
bool LuaApi::Lua_OpenWindow(int parent, const std::string& name)
{
    const RDWndBaseCL* window = WindowOrDesktop(parent);
    const std::string script = CLuaEngine::ScriptFileName(name);
    if (!window || !IsInLayoutStore(script))
        return false;
    // Must be set before the load, because the script reads its parent while it runs.
    LuaAux::SetLuaGlobal(kAttachParent, window->GetGUIID());
    CLuaEngine::GetInstance()->LoadLuaScripts(script, /*force=*/true, /*fromLayoutPack=*/true);
    // Also after a nested opening, so a script reads its parent before it opens another.
    LuaAux::SetLuaGlobal(kAttachParent, 0);
    return true;
}

// A stored form takes precedence over a script of the same name. Once the form is found, a failure
// to parse it ends the call with false, and the script is not tried.
bool LuaApi::Lua_GenForm(const std::string& text)
{
    if (text.empty())
        return false;
    const FormRequest request = ParseFormRequest(text);
    GUICtrlFactory builder;
    // The parameter has to be in the builder before RunAndCreate, which runs the form's script.
    builder.SetParam(request.parameter);
    if (!request.form.empty() && IsInLayoutStore(request.form)) {
        const std::string formPath = LayoutPathOf(request.form);
        if (!builder.ParseFile(formPath))
            return false;
        RunAndCreate(builder);
        // Raised only after the controls exist, and with the full layout path rather than the name
        // the script passed.
        OnGameLuaEvent(LuaEvent::FormOpened, formPath, 0);
        return true;
    }

    const std::string scriptPath = LayoutPathOf(request.script);
    if (request.script.empty() || !IsInLayoutStore(scriptPath))
        return false;
    LuaApi::Lua_OpenWindow(0, request.script);
    OnGameLuaEvent(LuaEvent::FormOpened, scriptPath, 0);
    return true;
}

LUA_TOPIC(WndApi_Opening)
{
    LUA_BIND(ui, LuaApi::Lua_OpenWindow);
    ui.Def("Lua_GenForm", LuaApi::Lua_GenForm);
    LUA_BIND(ui, Lua_GenFormByString);

    WndBinder<Wnd> wnd(ui, gui);
    wnd.UiDirect("Lua_CreateWndByString", CreateWndByString);
    wnd.UiDirect("Lua_WndCreateCtrl", CreateCtrl);
    wnd.UiDirect("Lua_WndLoadLayOut", LoadLayoutByName);
    wnd.UiDirect("Lua_WndLoadLayOutString", LoadLayoutText);
    wnd.UiDirect("Lua_WndLoadLayOutFile", LoadLayoutFile);
}
