/*
 * Keeps the head panel in step with the local player in two ways. Role property updates refresh
 * the bars and the level, while the regular window update polls the buff count and the look, and
 * repaints only on a change. A transformation may replace the name, picture and level, each under
 * its own condition, so these are always worked out from the current form first and the player's
 * own values second.
 */
#include "Classes/Windows/Hud/PlayerHeaderInfo.h"

#include "Classes/Actors/CPlayer.h"
#include "Classes/Windows/Hud/BuffInfo.h"
#include "Classes/Windows/Hud/Gauges.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/Format.h"
#include "GameData/Tables/AvatarConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Controls/RDWnd2DImageCL.h"

#include <algorithm>

namespace {

constexpr int kTextBuffCount = 452;

constexpr uint32_t kFirstManHead = 1989900000;
constexpr uint32_t kFirstWomanHead = 1989905000;

// A transformation that changes the head supplies the picture directly. Otherwise the head number
// is added to the first picture for the sex: head 3 gives 1989900003 for a man and 1989905003
// otherwise.
uint32_t GetHeadImage(const CPlayer& player)
{
    if (const DATA::Avatar* form = player.GetTransformation(); form && form->modifyHead)
        return static_cast<uint32_t>(form->head);
    const SRoleProp& prop = player.GetRoleProperty();
    const uint32_t first = prop[RoleAttr::Sex] == kSexMan ? kFirstManHead : kFirstWomanHead;
    return first + static_cast<uint32_t>(prop[RoleAttr::Head]);
}

}  // namespace

PlayerHeaderInfo::PlayerHeaderInfo(const std::string& name, RDWndBaseCL* parent) : GameWnd(name, parent)
{
    GameDataObsever::GetInstance()->RegisterRolePropertyObs(this);
    BuildScript("PlayerHeaderInfo");
    for (const char* label : {"PlayerName", "PlayerLevel"}) {
        MakeLabel(label, RDWnd2DEditCL::kCenterHorizontally);
        IgnoreTouches(label);
    }
    UpdataRoleInfo();
    UpdataRoleProperty();
}

void PlayerHeaderInfo::UpdataRoleInfo()
{
    const CPlayer* player = GameSence::GetInstance()->GetSelfRole();
    if (!player || !Child("PlayerName"))
        return;
    const DATA::Avatar* form = player->GetTransformation();
    // Both flags are needed; with only one of them set the player's own name stays.
    const bool renamed = form && form->nameShow && form->modifyName;
    SetChildGbk("PlayerName", renamed ? std::string(TextOf(form->name)) : player->GetPlayerName());
    if (auto* picture = Child<RDWnd2DImageCL>("HeaderImage")) {
        picture->SetFitSize(true);
        picture->SetImageID(GetHeadImage(*player));
    }
    ShowLevel(*player);
}

void PlayerHeaderInfo::UpdataRoleProperty()
{
    const CPlayer* player = GameSence::GetInstance()->GetSelfRole();
    if (!player)
        return;
    const SRoleProp& prop = player->GetRoleProperty();
    ShowBar("PlayerHP", "HPEdit", prop[RoleAttr::Hp], prop[RoleAttr::MaxHp]);
    ShowBar("PlayerMP", "MPEdit", prop[RoleAttr::Mp], prop[RoleAttr::MaxMp]);
    ShowLevel(*player);
}

void PlayerHeaderInfo::ShowLevel(const CPlayer& player) const
{
    const DATA::Avatar* form = player.GetTransformation();
    // A changeLevel of 0 means that the form leaves the level alone.
    const int level = form && form->changeLevel != 0 ? form->changeLevel : player.GetRoleProperty()[RoleAttr::Level];
    SetChildGbk("PlayerLevel", std::to_string(level));
}

void PlayerHeaderInfo::ShowBar(std::string_view bar, std::string_view label, int value, int maximum) const
{
    Gauges::SetHorizontal(Child<RDWnd2DImageCL>(bar), Gauges::Fraction(value, maximum));
    SetChildGbk(label, Gauges::Describe(value, maximum));
}

void PlayerHeaderInfo::ShowBuffCount(const CPlayer& player)
{
    const auto count = static_cast<int>(std::ranges::count_if(player.GetBuffList(), BuffInfo::IsShown));
    // Stores the new count and compares it with the old in one step. The start value of -1 matches
    // no count, so even a first count of 0 is written.
    if (std::exchange(m_shownBuffCount, count) == count)
        return;
    // A script has one of the two.
    SetControlUtf8(FindChildM("BuffButton"), Text(kTextBuffCount, count));
    SetControlGbk(FindChildM("BuffButton2"), Format("BUFFX%d", count));
}

void PlayerHeaderInfo::UpDatedataM()
{
    if (const CPlayer* player = GameSence::GetInstance()->GetSelfRole()) {
        ShowBuffCount(*player);
        // The pair holds both the avatar module and the picture, so a change of either one
        // refreshes name, picture and level. The new look is stored before the refresh, which
        // therefore runs once per change.
        if (const std::pair look{player->GetAvatarModuleID(), GetHeadImage(*player)};
            std::exchange(m_shownLook, look) != look)
            UpdataRoleInfo();
    }
    GameWnd::UpDatedataM();
}
