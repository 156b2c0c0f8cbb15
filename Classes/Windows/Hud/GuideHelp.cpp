/*
 * Answers what the guides need from elsewhere: their name and parent from the scripts, windows by
 * path, a map cell's place on the screen, and whether a removed body was the watched one.
 */
#include "Classes/Windows/Hud/GuideHelp.h"

#include "Classes/Actors/CPlayer.h"
#include "Classes/LuaCom/GUIScriptAPI.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Hud/GuideDlg.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Core/SystemUtil.h"
#include "Foundation/Drawing/DrawInfo.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "QVGUI/Core/RDUIManagerCL.h"

namespace {

constexpr std::string_view kInfoFunction = "GetGuideInfo";
constexpr std::string_view kWatchedBody = "MonsterDeadGUID";
constexpr int kDeadBodyGuide = 10;

}  // namespace

bool GuideHelp::GetGuideInfo(int id, std::string& name, RDWndBaseCL*& parent)
{
    if (!LuaAux::FunctionExist(kInfoFunction))
        return false;
    std::string info = StringHelper::convertUTF8ToGBK(CallLua<std::string>(kInfoFunction, id), true);
    std::erase(info, ' ');
    // "Arrow|Bar" gives a name and a parent's path, "Arrow" alone the desktop as parent. The split
    // must know GBK, where the byte of '|' can be the second half of a character.
    const std::vector<std::string> parts = GbkSplit(info, '|');
    if (parts.empty() || parts.size() > 2 || parts[0].empty())
        return false;
    name = parts[0];
    // The name is already set when a parent is not found, so the results count only on true.
    parent = parts.size() == 2 ? GUIScriptAPI::GetWindow(nullptr, parts[1]) : RDGetWndDeskTop();
    return parent != nullptr;
}

RDWndBaseCL* GuideHelp::GuideGetWindow(std::string_view path)
{
    GuideDlg* guide = GuideDlg::GetCurrent();
    return guide ? GUIScriptAPI::GetWindow(guide, path) : nullptr;
}

bool GuideHelp::GridToPix(int gridX, int gridY, int& x, int& y)
{
    const CPlayer* player = GameSence::GetInstance()->GetSelfRole();
    if (!player)
        return false;
    const Engine::Vec2 center = player->GetCurPos();
    // The player is taken to stand mid-screen. With cells 48 wide, column 330 starts at 15840; for
    // a player at 15864 on a screen of 1136 that gives 15840 + 568 - 15864 = 544.
    x = static_cast<int>(static_cast<double>(gridX) * DrawInfo::m_GridWidth + SystemUtil::win_width * 0.5 - center.x);
    y = static_cast<int>(static_cast<double>(gridY) * DrawInfo::m_GridHeight + SystemUtil::win_height * 0.5 - center.y);
    return true;
}

void GuideHelp::OnMonsterDeadBodyRemove(uint64_t guid)
{
    if (LuaAux::GetValue(kWatchedBody, "") != std::to_string(guid))
        return;
    // Cleared before closing, because a script run by Close may name another body to watch.
    LuaAux::SetValue(kWatchedBody, "");
    if (GuideDlg* guide = GuideDlg::GetCurrent(); guide && guide->GetGuideId() == kDeadBodyGuide)
        guide->Close();
}
