/*
 * Follows one role by its GUID and redraws the panel from that role's present state on each
 * update. SetRoleGUID chooses the target and tells the scripts; UpDatedataM then looks the role up
 * afresh, so no pointer to it is held between updates. While the role lives and stays selected,
 * Describe gathers name, picture and level, and the Show methods write them out along with health
 * and buffs. Otherwise the panel closes itself, taking the player menu with it, and reports the
 * loss if it was on show.
 */
#include "Classes/Windows/Hud/OtherRoleHeadInfo.h"

#include "Classes/Actors/CMonster.h"
#include "Classes/Actors/CPlayer.h"
#include "Classes/Actors/ObjectKind.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Hud/BuffInfo.h"
#include "Classes/Windows/Hud/Gauges.h"
#include "Classes/Windows/Social/OtherHeaderMenu.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Drawing/ICanvas.h"
#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/Format.h"
#include "GameData/Tables/AvatarConfig.h"
#include "GameData/Tables/MonsterConfig.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Controls/RDWnd2DImageCL.h"
#include "QVGUI/Core/RDUIManagerCL.h"

#include <cmath>

namespace {

constexpr uint32_t kImageUnknownMonster = 1899100900;
constexpr float kEasing = 0.08f;
constexpr RDRect kPictureArea = RDRect::FromEdges(8, 3, 57, 49);

// Where the user data of "HeaderImage" hold x, y, width and height.
constexpr int kMonsterPlaceData = 0;
// Monsters use entries 0 to 3 and players 4 to 7, as their pictures may differ in place and size.
constexpr int kPlayerPlaceData = 4;

/// As the scripts are told.
enum TargetKind : int { kTargetPlayer = 0, kTargetHero = 1, kTargetMonster = 2 };

// Players and heroes are told apart by the GUID and sent with 0 as the last value; monsters send
// their type there. A monster that is not in the scene, or has no data, raises no event.
void AnnounceTarget(uint64_t guid)
{
    if (GetObjectKind(guid) == ObjectKind::Player) {
        OnGameLuaEvent(LuaEvent::TargetSelected, IsHeroGUID(guid) ? kTargetHero : kTargetPlayer, guid, 0);
        return;
    }
    const auto monster = GameSence::GetInstance()->GetMonster(guid);
    if (const DATA::Monster* data = monster ? monster->GetMonsterData() : nullptr)
        OnGameLuaEvent(LuaEvent::TargetSelected, kTargetMonster, guid, data->type);
}

}  // namespace

OtherRoleHeadInfo::OtherRoleHeadInfo(const std::string& name)
    : GameWnd(name), m_showsBuffs(LuaAux::GetLuaGlobal("ShowOtherInfoBuff", true))
{
    BuildScript("OtherRoleHeadInfo");
    PrepareControls();
    SetOnRButtonUp([this](EventDataD&) { OnHeaderRBtn(); });
    // A touch screen has no right button: there a tap on the picture offers the menu.
    SetOnLButtonUp([this](EventDataD&) { OnHeaderRBtn(); });
    ShowWnd<OtherHeaderMenu>();
}

void OtherRoleHeadInfo::PrepareControls()
{
    for (const char* name : {"Level", "RoleName", "HeaderImage", "RoleHP", "GUI_2"})
        IgnoreTouches(name);
    MakeLabel("Level", RDWnd2DEditCL::kCenterHorizontally);
    MakeLabel("RoleName", RDWnd2DEditCL::kCenterHorizontally);
    if (auto* picture = Child<RDWnd2DImageCL>("HeaderImage")) {
        picture->SetCheckTexturePoint(0);
        picture->SetFitSize(true);
    }
    if (const RDWnd2DBaseCL* bar = Child("RoleHP")) {
        for (int i = 0; i < std::ssize(m_playerHeads); ++i) {
            // The script may replace each head through the bar's user data 0 to 5; a 0 keeps the
            // default from the class.
            if (const int image = bar->GetUserData(i); image != 0)
                m_playerHeads[i] = static_cast<uint32_t>(image);
        }
    }

    // These only hold the places of the buff icons, which bring their own labels.
    for (int slot = 0; slot < kBuffSlots; ++slot) {
        for (const char* pattern : {"Buff%d", "Count%d", "Time%d"}) {
            if (RDWndBaseCL* place = FindChildM(Format(pattern, slot))) {
                place->SetCanRevMsg(false);
                place->SetVisibleM(false);
                place->SetWndParam(slot);
            }
        }
    }
}

void OtherRoleHeadInfo::SetRoleGUID(uint64_t guid)
{
    // Choosing the same target again neither restarts the eased health nor tells the scripts a
    // second time.
    if (guid == m_guid)
        return;
    m_guid = guid;
    // Makes the next GetHPRate start at the new target's real health instead of sliding there from
    // the last one's. Both fields are set before the event, so a script that reacts to it finds
    // the panel already on the new target.
    m_easedHp = kUnsetHp;
    AnnounceTarget(guid);
}

void OtherRoleHeadInfo::RectifyPos()
{
    SetPosM((GetScreenCanvas()->GetDeviceWidth() - m_nWidth) / 2, 0);
}

// The first call after a change of target takes hp as it is; later ones cover 8% of the remaining
// distance. From 1000 towards 500 the shown value goes to 960, then 923.2. The speed thus depends
// on how often this is called. On the way down it rests once the whole part equals hp, for example
// at 500.9.
float OtherRoleHeadInfo::GetHPRate(int maxHp, int hp)
{
    if (m_easedHp < 0)
        m_easedHp = static_cast<float>(hp);
    else if (static_cast<int64_t>(m_easedHp) != hp)
        m_easedHp = std::lerp(m_easedHp, static_cast<float>(hp), kEasing);
    return Gauges::Fraction(m_easedHp, maxHp);
}

void OtherRoleHeadInfo::UpDatedataM()
{
    const GameSence& scene = *GameSence::GetInstance();
    const RDSmartPtr<RoleCL> role = scene.GetRoleByID(m_guid);
    // The panel speaks for the selection: once the player has chosen another role, a character too, it goes.
    const bool replaced = scene.GetSelectObjGUID() != 0 && scene.GetSelectObjGUID() != m_guid;
    if (!role || !role->IsAlive() || replaced) {
        // Read before CloseM, which may change these states; a panel that was already hidden or
        // closing reports no loss.
        const bool wasShown = m_bLive && m_bVisible && !IsClosing();
        // Closed first: a script that hears of the loss may select another target, which needs a panel of its own.
        CloseM();
        if (wasShown)
            OnGameLuaEvent(LuaEvent::TargetLost);
    } else {
        const Look look = Describe(*role);
        SetChildGbk("Level", std::to_string(look.level));
        SetChildGbk("RoleName", look.name);
        ShowPicture(look.picture, role->GetType() == kRoleMonster);
        ShowHealth(*role);
        ShowBuffs(*role);
    }
    GameWnd::UpDatedataM();
}

OtherRoleHeadInfo::Look OtherRoleHeadInfo::Describe(const RoleCL& role) const
{
    Look look;
    const SRoleProp& prop = role.GetRoleProperty();
    if (const auto* player = dynamic_cast<const CPlayer*>(&role)) {
        look = {player->GetPlayerName(), GetPlayerHead(prop[RoleAttr::Job], prop[RoleAttr::Sex]),
                prop[RoleAttr::Level]};
    } else if (const DATA::Monster* data = static_cast<const CMonster&>(role).GetMonsterData()) {
        const bool drawn = GetScreenCanvas()->IsTextureExist(data->head);
        look = {std::string(TextOf(data->name)), drawn ? static_cast<uint32_t>(data->head) : kImageUnknownMonster,
                data->level};
    }

    // A transformation overrides what was gathered above, so it has to come last. A hidden name
    // wins over a replaced one, and a changeLevel of 0 keeps the role's own level.
    if (const DATA::Avatar* form = role.GetTransformation()) {
        if (!form->nameShow)
            look.name.clear();
        else if (form->modifyName)
            look.name = TextOf(form->name);
        if (form->modifyHead)
            look.picture = static_cast<uint32_t>(form->head);
        if (form->changeLevel != 0)
            look.level = form->changeLevel;
    }
    return look;
}

uint32_t OtherRoleHeadInfo::GetPlayerHead(int job, int sex) const
{
    // Guards the index below; the 0 returned for an unknown job or sex makes ShowPicture leave the
    // picture alone.
    if (job < kJobWarrior || job > kJobTaoist || (sex != kSexMan && sex != kSexWoman))
        return 0;
    // Two heads for each job: the job after kJobWarrior with kSexMan gives 1 * 2 + 0 = 2, the
    // third entry.
    return m_playerHeads[(job - kJobWarrior) * 2 + sex - kSexMan];
}

void OtherRoleHeadInfo::ShowPicture(uint32_t imageId, bool ofMonster) const
{
    auto* picture = Child<RDWnd2DImageCL>("HeaderImage");
    // Place and size are written only together with a new picture, so an unchanged one costs
    // nothing on each update.
    if (!picture || imageId == 0 || imageId == picture->GetImageID())
        return;
    const int data = ofMonster ? kMonsterPlaceData : kPlayerPlaceData;
    picture->SetImageID(imageId);
    picture->SetPosM(picture->GetUserData(data), picture->GetUserData(data + 1));
    picture->SetSizeM(picture->GetUserData(data + 2), picture->GetUserData(data + 3));
}

void OtherRoleHeadInfo::ShowHealth(const RoleCL& role)
{
    const int hp = role.GetRoleProperty()[RoleAttr::Hp];
    const int maxHp = role.GetRoleProperty()[RoleAttr::MaxHp];
    // Health that is not known yet must not read as that of the last target.
    Gauges::SetHorizontal(Child<RDWnd2DImageCL>("RoleHP"), maxHp > 0 ? GetHPRate(maxHp, hp) : 0);
    SetChildGbk("HPEdit", maxHp > 0 ? Gauges::Describe(hp, maxHp) : "");
}

void OtherRoleHeadInfo::ShowBuffs(const RoleCL& role)
{
    int used = 0;
    if (m_showsBuffs && !role.InAvatarBuffState()) {
        for (const RoleBuffState& buff : role.GetBuffList()) {
            // Slots are handed out without gaps: of a shown, a hidden and another shown buff, the
            // two shown ones get slots 0 and 1. Past kBuffSlots no more icons are asked for.
            if (BuffInfo* icon = used < kBuffSlots && BuffInfo::IsShown(buff) ? GetBuffIcon(used++) : nullptr)
                icon->UpdataByBuffState(buff);
        }
    }
    // Icons left over from an update with more buffs are switched off here. GetLive is used and
    // not GetBuffIcon, so that no icon is made just to be hidden.
    for (int slot = 0; slot < kBuffSlots; ++slot) {
        if (BuffInfo* icon = m_buffIcons[slot].GetLive()) {
            icon->SetAlive(slot < used);
            icon->SetVisibleM(icon->GetAlive());
        }
    }
}

/// Made on first use; null when the script has no place for it.
BuffInfo* OtherRoleHeadInfo::GetBuffIcon(int slot)
{
    if (BuffInfo* icon = m_buffIcons[slot].GetLive())
        return icon;
    BuffInfo* icon = BuffInfo::CreateAtPlace(*this, slot);
    if (!icon)
        MissingControls::Note(*this, Format("Buff%d", slot));
    // Without a place a null handle is stored, so the next call for this slot tries again.
    m_buffIcons[slot] = WndHandle<BuffInfo>(icon);
    return icon;
}

void OtherRoleHeadInfo::OnHeaderRBtn()
{
    const RDSmartPtr<RoleCL> role = GameSence::GetInstance()->GetRoleByID(m_guid);
    // The menu is for players and heroes; a monster's picture offers none, and a transformation
    // can withhold it too.
    if (!role || GetObjectKind(m_guid) != ObjectKind::Player)
        return;
    if (const DATA::Avatar* form = role->GetTransformation(); form && !form->rightClikMenuShow)
        return;
    if (OtherHeaderMenu* menu = GetWnd<OtherHeaderMenu>())
        menu->Open(m_guid, IsHeroGUID(m_guid));
}

bool OtherRoleHeadInfo::PtInWindowM(int x, int y)
{
    return kPictureArea.Contains(x, y);
}

void OtherRoleHeadInfo::CloseM()
{
    if (OtherHeaderMenu* menu = GetWnd<OtherHeaderMenu>()) {
        // The popup is closed only if it is this menu, so that another one the player has open
        // stays.
        if (RDGetUIManager()->GetPopupMenu() == menu)
            RDGetUIManager()->ClosePopupMenu();
        menu->SetVisibleM(false);
    }
    GameWnd::CloseM();
}
