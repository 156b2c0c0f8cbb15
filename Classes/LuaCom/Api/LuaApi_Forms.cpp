// The members of `UI` that build windows from forms.
#include "Classes/App/GameStatus.h"
#include "Classes/LuaCom/Forms/GUICtrlFactory.h"
#include "Classes/LuaCom/GUILayoutManager.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/LuaCom/LuaApi.h"
#include "Classes/LuaCom/LuaBinder.h"

namespace {

bool Holds(const std::string& text, std::string_view part)
{
    return text.find(part) != std::string::npos;
}

// An empty name answers false before the archive is asked. Lua_GenForm relies on that, since it
// may pass an empty form or script name.
bool IsInArchive(const std::string& name)
{
    return !name.empty() && !GUILayoutManager::GetInstance()->getGUILayoutStringFromFile(name).empty();
}

// A name with a backslash anywhere in it counts as a full path and stays as it is; any other is
// put behind the layout path.
std::string PathOf(const std::string& name)
{
    return Holds(name, "\\") ? name : GameStatus::GetInstance()->GetGUILayPath() + name;
}

// The last step of both openers, reached only after a successful parse. The form's script runs
// before its controls are created.
void RunAndCreate(GUICtrlFactory& builder)
{
    builder.RunScript();
    builder.CreateAllCtrls();
}

/// "Name#parameters" opens the form "Name.laye" or else the script "Name.lua"; an extension chooses between them.
bool Lua_GenForm(const std::string& request)
{
    if (request.empty())
        return false;
    const size_t hash = request.find('#');
    const std::string base = request.substr(0, hash);
    const bool bare = !Holds(base, ".");
    // "Bag#3" has the base "Bag" and gives "Bag.laye" and "Bag.lua" as candidates. "Bag.lua#3"
    // leaves the form empty, and "Bag.txt" leaves both empty, so that request fails below.
    const std::string form = bare ? base + ".laye" : Holds(base, ".laye") ? base : "";
    const std::string script = bare ? base + ".lua" : form.empty() && Holds(base, ".lua") ? base : "";

    GUICtrlFactory builder;
    builder.SetParam(hash != std::string::npos ? request.substr(hash + 1) : "");
    const bool isForm = IsInArchive(form);
    const std::string path = PathOf(isForm ? form : script);
    // The form goes first: a form that is in the archive but does not parse ends the call, and the
    // script of the same name is not tried.
    if (isForm ? !builder.ParseFile(path) : !IsInArchive(script))
        return false;
    if (isForm)
        RunAndCreate(builder);
    else
        LuaApi::Lua_OpenWindow(0, script);
    OnGameLuaEvent(LuaEvent::FormOpened, path, 0);
    return true;
}

// Takes the layout itself instead of a name, so there is no archive lookup and no FormOpened event
// from here.
bool Lua_GenFormByString(const std::string& text)
{
    GUICtrlFactory builder;
    if (!builder.ParseString(text))
        return false;
    RunAndCreate(builder);
    return true;
}

}  // namespace

LUA_TOPIC(LuaApi_Forms)
{
    LUA_BIND(ui, Lua_GenForm);
    LUA_BIND(ui, Lua_GenFormByString);
}
