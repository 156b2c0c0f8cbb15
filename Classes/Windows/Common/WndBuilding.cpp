/*
 * Builds a window from a loose layout or a Lua script, centres it and fills its controls with
 * text. A script that does not open is noted in the same list as the controls that FindControl
 * misses, until Take empties it.
 */
#include "Classes/Windows/Common/WndBuilding.h"

#include "Classes/App/GameStatus.h"
#include "Classes/LuaCom/LuaApi.h"
#include "Foundation/Core/FileBase.h"
#include "Foundation/Core/T_Singleton.h"
#include "Foundation/Text/StringHelper.h"
#include "QVGUI/Controls/RDWnd2DCheckCL.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

#include <set>

namespace {

// One set for the whole client: a path noted twice is kept once, and Take returns the paths
// sorted.
struct Misses : T_Singleton<Misses> {
    std::set<std::string> paths;
};

}  // namespace

bool HasLooseLayout(const std::string& name)
{
    return RDIsFileExist(GameStatus::GetInstance()->GetExteraDataPath() + "/GUILayout/" + name + ".lay");
}

void BuildFromScript(RDWnd2DBaseCL& window, const std::string& name)
{
    const std::string script = name + ".lua";
    if (!LuaApi::Lua_OpenWindow(window.GetGUIID(), script))
        MissingControls::Note(window, script);
}

bool BuildFromLayoutOrScript(RDWnd2DBaseCL& window, const std::string& name)
{
    // Once the file exists the script is not tried, even if LoadLayout returns false.
    if (HasLooseLayout(name))
        return window.LoadLayout(name);
    BuildFromScript(window, name);
    return false;
}

void CenterInParent(RDWnd2DBaseCL& window)
{
    // A window 300 wide in a parent 800 wide goes to 400 - 150 = 250.
    const RDSize outer = window.GetParentM() ? window.GetParentM()->GetSizeM() : RDSize{};
    const RDSize size = window.GetSizeM();
    window.SetPosM(outer.width / 2 - size.width / 2, outer.height / 2 - size.height / 2);
}

void MissingControls::Note(const RDWndBaseCL& parent, std::string_view path)
{
    Misses::GetInstance()->paths.insert(parent.GetIDM() + '\\' + std::string(path));
}

std::vector<std::string> MissingControls::Take()
{
    // The exchange leaves an empty set behind, so the next Take returns only later misses.
    const auto paths = std::exchange(Misses::GetInstance()->paths, {});
    return {paths.begin(), paths.end()};
}

void SetControlGbk(RDWndBaseCL* control, std::string_view gbk)
{
    // The first kind that fits wins. A cast of null gives null, so a null control falls through
    // every branch.
    if (auto* rich = dynamic_cast<RDWnd2DRichEditCL*>(control)) {
        rich->Clear();
        rich->AppendGbkString(gbk);
    } else if (auto* edit = dynamic_cast<RDWnd2DEditCL*>(control)) {
        edit->SetGbkText(std::string(gbk));
    } else if (auto* check = dynamic_cast<RDWnd2DCheckCL*>(control)) {
        check->SetText(std::string(gbk));
    } else if (control) {
        control->SetTextM(std::string(gbk));
    }
}

void SetControlUtf8(RDWndBaseCL* control, std::string_view utf8)
{
    SetControlGbk(control, StringHelper::convertUTF8ToGBK(utf8, true));
}
