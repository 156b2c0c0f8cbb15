/*
 * Refreshes a team member's head on each update from the best source at hand. While the member's
 * role exists in the game world, ShowFromWorld supplies level, name, health, picture and buffs;
 * otherwise ShowFromStore fills level, name and picture from the team data. The owner of the head
 * picks the member through SetMemberID, and the next UpDatedataM shows the change. Buff icons are
 * created when first needed and reused afterwards.
 */
#include "Classes/Windows/Social/TeamRoleHeadInfo.h"

#include "Classes/Actors/CPlayer.h"
#include "Classes/DataMgr/CFriendDataMgr.h"
#include "Classes/DataMgr/CTeamDataMgr.h"
#include "Classes/Windows/Hud/BuffInfo.h"
#include "Classes/Windows/Hud/Gauges.h"
#include "Classes/Windows/Item/GUITipBase.h"
#include "Classes/Windows/Social/TeamHeadImage.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/Format.h"
#include "GameData/Tables/AvatarConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DImageCL.h"

namespace {

constexpr int kTextHealth = 492;

/// Puts a pass-through image in the place of the script's plain one, with its name, place, size and picture.
TeamHeadImage* ReplaceWithHeadImage(RDWnd2DBaseCL& head, const std::string& name)
{
    RDWndBaseCL* found = head.FindChildM(name);
    RDWnd2DBaseCL* plain = found ? found->As2D() : nullptr;
    if (!plain)
        return nullptr;
    // These values must be read before SafeDelete, because plain cannot be used after it.
    const RDPoint position = plain->GetPosM();
    const RDSize size = plain->GetSizeM();
    const uint32_t imageId = plain->GetImageID();
    const int zOrder = plain->GetNode()->GetZOrder();
    RDWndBaseCL::SafeDelete(plain);

    auto* image = new TeamHeadImage(name, &head, imageId, position.x, position.y);
    image->AttachNode(zOrder);
    image->SetSizeM(size.width, size.height);
    image->SetPassThrough(true);
    image->SetCheckTexturePoint(0);
    return image;
}

}  // namespace

TeamRoleHeadInfo::TeamRoleHeadInfo(const std::string& name, RDWndBaseCL* parent) : BackdropWnd(name, parent)
{
    BuildScript("TeamRoleHeadInfo");
    KeepOwnSize();
    for (const char* part : {"GUI_2", "Level", "RoleName"})
        IgnoreTouches(part);
    if (TeamHeadImage* picture = ReplaceWithHeadImage(*this, "HeaderImage")) {
        picture->SetFitSize(true);
        picture->SetTipFunction("tipLayoutFunctionTeamHead");
        Bind("HeaderImage", WndEvent::TipsInit, &TeamRoleHeadInfo::TeamHeadTipInit);
    }
    ReplaceWithHeadImage(*this, "RoleHP");
    // The size of the first place serves for all buff icons.
    if (const RDWnd2DBaseCL* first = Child("Buff0"))
        m_buffIconSize = first->GetSizeM();
    for (int slot = 0; slot < kBuffSlots; ++slot)
        IgnoreTouches(Format("Buff%d", slot));
    UpDatedataM();
}

void TeamRoleHeadInfo::TeamHeadTipInit(EventDataD& event)
{
    // The event carries a window id, not a pointer, so a tip that no longer exists is simply
    // skipped.
    if (GUITipBase* tip = WndHandle<GUITipBase>::FromId(static_cast<int>(event.m_lParam)).Get())
        tip->AddParam("ROLEGUID", m_memberId);
}

void TeamRoleHeadInfo::UpDatedataM()
{
    // An empty head is not cleared here; hiding it is up to its owner.
    if (m_memberId != 0) {
        if (const RDSmartPtr<RoleCL> role = GameSence::GetInstance()->GetRoleByID(m_memberId))
            ShowFromWorld(*role);
        else
            ShowFromStore();
    }
    GameWnd::UpDatedataM();
}

void TeamRoleHeadInfo::ShowFromWorld(const RoleCL& role)
{
    ShowBuffs(role);
    const SRoleProp& prop = role.GetRoleProperty();
    const auto* player = dynamic_cast<const CPlayer*>(&role);
    std::string name = player ? player->GetPlayerName() : std::string();
    // 0 means that no picture is known, and the one on display is then left alone.
    uint32_t picture = 0;
    if (const TeamMemberInfo* member = CTeamDataMgr::GetInstance()->GetMemberInfo(m_memberId))
        picture = GetPlayerHeadImage(member->member.param1, prop[RoleAttr::Sex]);
    // A transformed member can appear under the form's name and picture. The two are switched
    // separately, so a form may change the picture and keep the player's name.
    if (const DATA::Avatar* form = role.InAvatarBuffState() ? role.GetTransformation() : nullptr) {
        if (form->nameShow && form->modifyName)
            name = TextOf(form->name);
        if (form->modifyHead)
            picture = static_cast<uint32_t>(form->head);
    }
    SetChildGbk("Level", std::to_string(prop[RoleAttr::Level]));
    SetChildGbk("RoleName", name);
    const int hp = prop[RoleAttr::Hp];
    const int maxHp = prop[RoleAttr::MaxHp];
    // Without a maximum there is nothing to divide by, so the bar and its hint keep their last
    // state.
    if (maxHp != 0) {
        auto* bar = Child<RDWnd2DImageCL>("RoleHP");
        Gauges::SetHorizontal(bar, Gauges::Fraction(hp, maxHp));
        if (bar)
            bar->SetHint(Format("%s%d/%d", Text(kTextHealth), hp, maxHp));
    }
    if (picture != 0)
        SetChildImage("HeaderImage", picture);
}

// Health and buffs are not touched on this path and keep what the world last showed.
void TeamRoleHeadInfo::ShowFromStore()
{
    const TeamMemberInfo* member = CTeamDataMgr::GetInstance()->GetMemberInfo(m_memberId);
    if (!member)
        return;
    SetChildGbk("Level", std::to_string(member->member.param3));
    SetChildGbk("RoleName", member->member.roleName.Str());
    SetChildImage("HeaderImage", GetPlayerHeadImage(member->member.param1, member->member.param5));
}

void TeamRoleHeadInfo::ShowBuffs(const RoleCL& role)
{
    // Counts the icons in use, so shown buffs close up from the left: if the second of three is
    // not to be shown, the first and third take slots 0 and 1. Buffs beyond kBuffSlots are passed
    // over.
    int used = 0;
    for (const RoleBuffState& buff : role.GetBuffList()) {
        if (used >= kBuffSlots || !BuffInfo::IsShown(buff))
            continue;
        BuffInfo* icon = GetBuffIcon(used);
        if (!icon)
            break;
        ++used;
        icon->UpdataByBuffState(buff);
    }
    // Icons past the used ones are switched off but not deleted.
    for (int slot = 0; slot < kBuffSlots; ++slot) {
        if (BuffInfo* icon = m_buffIcons[slot].GetLive()) {
            icon->SetAlive(slot < used);
            icon->SetVisibleM(icon->GetAlive());
        }
    }
}

BuffInfo* TeamRoleHeadInfo::GetBuffIcon(int slot)
{
    // The slot holds a handle, so an icon that has been destroyed is noticed here and a new one
    // made in its place.
    if (BuffInfo* icon = m_buffIcons[slot].GetLive())
        return icon;
    BuffInfo* icon = BuffInfo::CreateAtPlace(*this, slot, m_buffIconSize);
    m_buffIcons[slot] = WndHandle<BuffInfo>(icon);
    return icon;
}
