/*
 * Keeps the hero's small panel current by two paths. UpdataHeroProperty fills the bars, their
 * hints and the job, once at construction and then on notices; UpDatedataM renews buffs, head
 * picture, level, name and the drop target. Both fetch the hero from GameSence each time and leave
 * its values alone when there is none. The drop target is a hidden image that shows only while the
 * pointer carries a suitable item, and a release on it moves that item to the hero's package.
 */
#include "Classes/Windows/Item/HeroHeaderInfo.h"

#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/App/MouseManagerCL.h"
#include "Classes/App/Tools.h"
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/Windows/Common/GameWndLibAPI.h"
#include "Classes/Windows/Hud/BuffInfo.h"
#include "Classes/Windows/Hud/Gauges.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/Format.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/HeroConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Records/ItemRecords.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Controls/RDWnd2DImageCL.h"

namespace {

constexpr int kTextPackageFull = 178;
constexpr int kTextFirstJob = 179;  // then 180 and 181
constexpr int kTextExp = 460;
constexpr int kTextHp = 461;
constexpr int kTextMp = 462;
constexpr int kHintWidth = 150;
constexpr uint32_t kNameFlag = 0x400000;
// Added to the role's head number to give the picture: head 3 is 1989900003 for sex 1 and
// 1989905003 for any other value.
constexpr uint32_t kMaleHeads = 1989900000;
constexpr uint32_t kFemaleHeads = 1989905000;
constexpr int kSexMale = 1;
/// The head picture, in window coordinates, its edges included.
constexpr RDRect kHead = RDRect::FromEdges(8, 3, 57, 49);

// Finds the record by level and job together, since the experience needed for a level depends on
// both. Callers must expect null.
const DATA::Hero* LevelOf(const SRoleProp& role)
{
    const DATA::HeroConfig* levels = DBManager::GetInstance()->GetHeroConfig();
    return levels ? levels->Get(role[RoleAttr::Level], static_cast<uint8_t>(role[RoleAttr::Job])) : nullptr;
}

}  // namespace

HeroHeaderInfo::HeroHeaderInfo(const std::string& name, RDWndBaseCL* parent) : GameWnd(name, parent)
{
    GameDataObsever::GetInstance()->RegisterRolePropertyObs(this);
    PlayOpenAndCloseSounds();
    Build("HeroHeadInfo");
    IgnoreTouches("GUI_2");
    for (const char* label : {"Level", "RoleName"}) {
        MakeLabel(label, kNameFlag);
        SetChildEnable(label, false);
    }
    if (auto* picture = Child<RDWnd2DImageCL>("HeaderImage")) {
        picture->SetCheckTexturePoint(0);
        picture->SetFitSize(true);
        IgnoreTouches("HeaderImage");
    }
    if (auto* drop = Child<RDWnd2DImageCL>("DummyImage")) {
        // Stays hidden until UpDatedataM finds a carried item that may be dropped here.
        drop->SetVisibleM(false);
        drop->SetCheckTexturePoint(0);
        OnTap("DummyImage", &HeroHeaderInfo::HeaderImage_OnLButtonUp);
    }
    // These only hold the places of the buff icons.
    for (int slot = 0; slot < kBuffSlots; ++slot) {
        if (auto* place = Child<RDWnd2DImageCL>(Format("Buff%d", slot))) {
            place->SetCanRevMsg(false);
            place->SetVisibleM(false);
            place->SetFitSize(true);
            place->SetWndParam(slot);
        }
    }
    // Without a pointer to carry anything, a tap on the head is how the hero panel opens.
    SetOnLButtonUp([](EventDataD&) { GameWndLibAPI::OnHeroPropWindow(); });
    UpdataHeroProperty();
}

bool HeroHeaderInfo::PtInWindowM(int x, int y)
{
    return kHead.Contains(x, y);
}

void HeroHeaderInfo::ShowBar(const char* name, float fraction) const
{
    auto* bar = FindChild<RDWnd2DImageCL>(name);
    if (!bar)
        return;
    Gauges::SetHorizontal(bar, fraction);
    // Each refresh adds the hint lines again, so the old ones must go first or they would pile up.
    bar->ClearHint();
    bar->SetHintWidth(kHintWidth);
    std::vector<std::string> lines;
    // The lines are not chosen by bar: each bar shows all of them. When there are none, the bar is
    // left without a hint.
    GetHintMessage(lines);
    for (const std::string& line : lines)
        bar->AddHint(line);
}

void HeroHeaderInfo::UpdataHeroProperty()
{
    const CPlayer* hero = GameSence::GetInstance()->GetHeroRole();
    if (!hero)
        return;
    const SRoleProp& role = hero->GetRoleProperty();
    // Keeps a zero divisor away from the fraction. The bar then stays as it was, and so does the
    // mana bar below under the same test.
    if (role[RoleAttr::MaxHp] != 0)
        ShowBar("RoleHP", Gauges::Fraction(role[RoleAttr::Hp], role[RoleAttr::MaxHp]));
    if (role[RoleAttr::MaxMp] != 0)
        ShowBar("RoleMP", Gauges::Fraction(role[RoleAttr::Mp], role[RoleAttr::MaxMp]));
    if (const DATA::Hero* level = LevelOf(role))
        ShowBar("RoleEXP", Gauges::Fraction(static_cast<double>(role[RoleExtAttr::Exp]), level->upgradeExp));
    SetChildEnable("HeroJob", false);
    // Jobs 1 to 3 map to texts 179 to 181, so job 2 reads text 180. Any other job leaves the
    // label's text unchanged.
    if (const int64_t job = role[RoleAttr::Job]; job >= 1 && job <= 3)
        SetChildGbk("HeroJob", GbkText(static_cast<int>(kTextFirstJob + job - 1)));
}

void HeroHeaderInfo::GetHintMessage(std::vector<std::string>& lines) const
{
    const CPlayer* hero = GameSence::GetInstance()->GetHeroRole();
    if (!hero)
        return;
    const SRoleProp& role = hero->GetRoleProperty();
    const DATA::Hero* level = LevelOf(role);
    if (role[RoleAttr::MaxHp] == 0 || role[RoleAttr::MaxMp] == 0 || !level)
        return;
    lines.push_back(Format("%s %d / %d", GbkText(kTextHp), role[RoleAttr::Hp], role[RoleAttr::MaxHp]));
    lines.push_back(Format("%s %d / %d", GbkText(kTextMp), role[RoleAttr::Mp], role[RoleAttr::MaxMp]));
    // A level without a next one counts as none of the way.
    const double percent =
        level->upgradeExp != 0 ? static_cast<double>(role[RoleExtAttr::Exp]) * 100.0 / level->upgradeExp : 0.0;
    // 250 of 1000 experience points read as 25.00%; the doubled percent sign prints one.
    lines.push_back(Format("%s%0.2f%%", GbkText(kTextExp), percent));
}

void HeroHeaderInfo::UpDatedataM()
{
    // Each icon first loses its alive mark, ShowBuffs gives it back to those it fills, and the
    // last loop hides the rest. With two buffs to show, the icons in slots 2 to 4 vanish; without
    // a hero all of them do.
    for (const WndHandle<BuffInfo>& icon : m_buffIcons) {
        if (BuffInfo* live = icon.GetLive())
            live->SetAlive(false);
    }
    const ItemGUIDataCL& carried = MouseManagerCL::GetInstance()->GetMouseGUIItemData();
    // The same test as in HeaderImage_OnLButtonUp, so the target shows only for what that handler
    // would go on to examine.
    SetChildVisible("DummyImage", carried.HasData() && carried.GUIDInvalidata());
    if (const CPlayer* hero = GameSence::GetInstance()->GetHeroRole()) {
        ShowBuffs(*hero);
        const SRoleProp& role = hero->GetRoleProperty();
        // Head number 0 stands for no picture, and the one shown before stays.
        if (role.headImage != 0)
            SetChildImage("HeaderImage",
                          role.headImage + (role[RoleAttr::Sex] == kSexMale ? kMaleHeads : kFemaleHeads));
        if (auto* level = Child<RDWnd2DEditCL>("Level"))
            level->SetInt(static_cast<int>(role[RoleAttr::Level]));
        SetChildGbk("RoleName", hero->GetPlayerName());
    }
    for (const WndHandle<BuffInfo>& icon : m_buffIcons) {
        if (BuffInfo* live = icon.GetLive(); live && !live->GetAlive())
            live->SetVisibleM(false);
    }
    GameWnd::UpDatedataM();
}

void HeroHeaderInfo::ShowBuffs(const RoleCL& hero)
{
    // Counts the icons filled, not the place in the list: if the second of three buffs is not to
    // be shown, the first and third take slots 0 and 1.
    int used = 0;
    for (const RoleBuffState& buff : hero.GetBuffList()) {
        // Buffs beyond the last slot are left out, in the order of the list.
        if (used == kBuffSlots)
            break;
        if (!BuffInfo::IsShown(buff))
            continue;
        BuffInfo* icon = GetBuffIcon(used);
        // A slot without an icon ends the search, so later slots stay unused as well.
        if (!icon)
            break;
        icon->SetVisibleM(true);
        icon->SetAlive(true);
        icon->UpdataByBuffState(buff);
        ++used;
    }
}

/// Made on first use; null when the script has no place for it.
BuffInfo* HeroHeaderInfo::GetBuffIcon(int slot)
{
    // The slot is used as an index unchecked and must lie between 0 and kBuffSlots - 1. An icon
    // whose window has gone is replaced by a new one.
    if (BuffInfo* icon = m_buffIcons[slot].GetLive())
        return icon;
    BuffInfo* icon = BuffInfo::CreateAtPlace(*this, slot);
    m_buffIcons[slot] = WndHandle<BuffInfo>(icon);
    return icon;
}

void HeroHeaderInfo::HeaderImage_OnLButtonUp()
{
    // A copy, so that the item's id stays the same through the calls below, whatever happens to
    // the pointer's own data.
    const ItemGUIDataCL carried = MouseManagerCL::GetInstance()->GetMouseGUIItemData();
    if (!carried.HasData() || !carried.GUIDInvalidata())
        return;
    const GameSence& scene = *GameSence::GetInstance();
    const Proto::ITEM_INFO* record = GameItemData::GetInstance()->GetItemInfoByID(carried.m_nGUID);
    const auto player = scene.GetPlayerSelf();
    // param1 holds the owner's id here. Only an item of the player's is accepted; one that is
    // already the hero's is left on the pointer.
    if (!record || !player || record->param1 != player->GetID() || !scene.GetHeroRole())
        return;
    // When no slot takes the item, the player is told and the item stays on the pointer for
    // another try.
    if (!Tools::MoveItemToEmptySlot(carried.m_nGUID, player->GetID(), scene.GetPlayerHeroGUID(),
                                    GUIDataManager::GetInstance()->GetHeroPackageData())) {
        Tools::AddSysMsg(GbkText(kTextPackageFull));
        return;
    }
    // Reached only after the move was accepted; from here on the pointer carries nothing.
    MouseManagerCL::GetInstance()->PutMouseGUIItem(nullptr);
    MouseManagerCL::GetInstance()->GetMouseGUIItemData().ClearData();
}
