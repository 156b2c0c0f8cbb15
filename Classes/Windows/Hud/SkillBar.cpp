/*
 * Builds the main skill bar from a script, as a wheel or a grid, and turns touches on its cells
 * into TapSlot() calls. OpenLayout() has to come first, because it settles m_SkillBarType and
 * creates the controls that the other setup steps look up. In the wheel layout drags go to
 * m_wheel; in both layouts a pressed cell is remembered in m_pressedCell, so that UpDatedataM()
 * can repeat it. UpDatedataM() and DrawM() poll the player and the package, and set texts, images
 * and visibility only when they differ from what is shown.
 */
#include "Classes/Windows/Hud/SkillBar.h"

#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Hud/GameMainInterface.h"
#include "Classes/Windows/Hud/SkillBarItemCtrl.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Core/SystemUtil.h"
#include "Foundation/Core/TickCount.h"
#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/Gbk.h"
#include "GameData/Settings/GameBasicSetting.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/SkillConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/SkillMessages.h"
#include "QVGUI/Controls/RDWnd2DCheckCL.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"

#include <cmath>

namespace {

constexpr int kNineGridCellCount = 18;
constexpr int kAttackCell = 0;
constexpr int kAttackPenetratType = 3;

/// User values of "SkillBarWnd".
enum WheelValue : int { kHitRadiusValue = 0, kPrepareEffectValue = 2 };
/// User values of "AutoFightImage".
enum AutoFightValue : int { kFightingImageValue = 0, kRestingImageValue = 1 };

constexpr uint32_t kPlainAttackIcon = 1859600000;
constexpr uint32_t kFightingImage = 1853710050;
constexpr uint32_t kRestingImage = 1853710046;
constexpr int kTextSkillPrepared = 92;

struct AttackImage {
    const char* name;
    float restScale;
    float pressedScale;
};
constexpr AttackImage kAttackImages[] = {{"SkillDefaultImg", 1.4142857f, 1.7f}, {"bg0", 1.0f, 1.2f}};

/// A count up to the first number stands that far from its cell's left edge.
constexpr std::pair<int, int> kCountOffsets[] = {{9, 25}, {99, 19}, {999, 13}, {9999, 7}};

RDSmartPtr<CPlayerSelfCL> Player()
{
    return GameSence::GetInstance()->GetPlayerSelf();
}

int NumberOf(const RDWndBaseCL& cell)
{
    // An attack button that takes swipes carries kKeepsTouchParam in place of its number, so that
    // value is turned back into cell 0.
    const uint32_t param = cell.GetWndParam();
    return param == RDWnd2DBaseCL::kKeepsTouchParam ? kAttackCell : static_cast<int>(param);
}

/// The text is GBK. Setting one lays it out anew, which is too much for every frame.
void ChangeText(RDWndBaseCL* control, const std::string& text)
{
    if (control && control->GetTextM() != text)
        SetControlGbk(control, text);
}

int CountInPackage(int itemId)
{
    // Adds up the stacks of the same item: stacks of 20 and 5 count as 25.
    int count = 0;
    for (const ItemGUIData& held : GUIDataManager::GetInstance()->GetPackageData())
        count += held.m_nConfigID == itemId ? held.m_nCount : 0;
    return count;
}

/// A slot whose stack is used up goes on to the next one.
void RebindToPackage(ItemGUIData& slot)
{
    const PackData& package = GUIDataManager::GetInstance()->GetPackageData();
    // A slot without a GUID, or whose stack is still in the package, stays as it is.
    if (slot.m_nGUID == 0 || std::ranges::find(package, slot.m_nGUID, &ItemGUIData::m_nGUID) != package.end())
        return;
    const auto next = std::ranges::find_if(package, [&](const ItemGUIData& held) {
        return held.m_nConfigID == slot.m_nConfigID && held.GUIDInvalidata();
    });
    // When no other stack is left the old GUID stays. The slot keeps its item, and its count shows
    // as 0.
    if (next != package.end())
        slot.m_nGUID = next->m_nGUID;
}

// Writes into the slot it is given, which is the shared quick bar data and not a copy. The icon
// falls back to kPlainAttackIcon when the skill is not in the table or has no icon there.
void PutPlainAttack(ItemGUIData& slot)
{
    const DATA::Skill* skill = DBManager::GetInstance()->GetSkillData(kPlainAttackSkill);
    slot.m_nKind = kItemDataSkill;
    slot.m_nConfigID = kPlainAttackSkill;
    slot.m_nIconID = skill && skill->icon != 0 ? static_cast<uint32_t>(skill->icon) : kPlainAttackIcon;
}

bool IsSwitchedOff(const ItemGUIData& slot, const CPlayerSelfCL& player)
{
    const DATA::Skill* skill = DBManager::GetInstance()->GetSkillData(slot.m_nConfigID);
    // Needs a skill that can be switched and that the player knows with switchState 0. A skill
    // missing from the player's list does not count as switched off.
    return slot.m_nKind == kItemDataSkill && skill && skill->switch_ &&
           std::ranges::any_of(player.GetPlayerSkillList(), [&](const PlayerSkillInfo& known) {
               return known.skillId == skill->id && known.switchState == 0;
           });
}

/// The button starts the fight by itself, and stops whatever the player does by itself.
void ToggleAutoFight(EventDataD&)
{
    const auto player = Player();
    if (player && player->IsPlayingByItself())
        player->StopPlayingByItself();
    else if (player)
        player->SetAutoAttac(true);
}

// Changes only the player's state; DrawM() brings the check box into line with it.
void ToggleAutoPickUp()
{
    if (const auto player = Player())
        player->SetAutoPickUpItem(!player->GetAutoPickUpItem());
}

}  // namespace

SkillBar::SkillBar(const std::string& name, RDWndBaseCL* parent) : SkillBarBase(name, parent, Rank::Main)
{
    OpenLayout();
    m_TargetSelectType = LuaAux::GetLuaGlobal("TargetSelectType", 0);
    SetUpSwitches();
    SetUpCells();
    UpdataGUIFromData();
    SetUpTargetChoice();
    for (const AttackImage& part : kAttackImages) {
        if (RDWndBaseCL* image = FindChildM(part.name))
            image->BringTopM();
    }
}

SkillBar* SkillBar::Find()
{
    const GameMainInterface* hud = GetWnd<GameMainInterface>();
    return hud ? hud->GetSkillBar() : nullptr;
}

void SkillBar::OpenLayout()
{
    // SkillBarType is the starting value, and the player's own setting replaces it only where
    // UseNewSkillBarType is on and the settings exist.
    const bool playerChooses = LuaAux::GetLuaGlobal("UseNewSkillBarType", false);
    m_SkillBarType = LuaAux::GetLuaGlobal<int>("SkillBarType", kWheel);
    if (const GameBasicSetting* options = GameSettingParse::GetInstance()->GetGameBasicSetting();
        options && playerChooses)
        m_SkillBarType = options->IsOn(GameBasicSetting::kNineGridSkillBar) ? kNineGrid : kWheel;

    // The grid's script opens only where the player may choose. Without UseNewSkillBarType, a
    // SkillBarType of 1 still opens SkillBar.lua, whose cells are then set up as a grid.
    if (playerChooses && m_SkillBarType != kWheel) {
        OpenScript("SkillBar9Grid.lua");
        return;
    }
    OpenScript("SkillBar.lua");
    // SkillBar.lua may set the global itself, so it is read again after the script has run.
    // SetUpCells() and the per-frame code go by this second value.
    m_SkillBarType = LuaAux::GetLuaGlobal<int>("SkillBarType", kWheel);
}

void SkillBar::SetUpSwitches()
{
    Bind("AutoFightImage", WndEvent::LButtonUp, ToggleAutoFight);
    if (RDWndBaseCL* second = FindChildM("AutoFightImage2"))
        second->SetOnLButtonUp(ToggleAutoFight);
    OnTap("PickUpItem", ToggleAutoPickUp);
}

void SkillBar::SetUpCells()
{
    const bool isWheel = m_SkillBarType == kWheel;
    const bool isGrid = m_SkillBarType == kNineGrid;
    RDWnd2DBaseCL* wheel = Child("SkillBarWnd");
    // Has to precede the loop below, which would otherwise stop after the wheel's 10 cells.
    if (isGrid)
        m_cellCount = kNineGridCellCount;
    // 0 means the script gives no radius, and the default of 280 stays.
    if (wheel && wheel->GetUserData(kHitRadiusValue) != 0)
        m_hitRadius = wheel->GetUserData(kHitRadiusValue);
    SetPenetratType(isWheel ? kPenetratDrag : kPenetratNone);

    for (int number = 0; number < m_cellCount; ++number) {
        // The attack button is a child of the bar itself, and the other cells of a wheel are
        // children of "SkillBarWnd". In a grid they are all children of the bar.
        SkillBarItemCtrl* cell = AdoptCell(isGrid || number == kAttackCell ? this : wheel, number);
        // In a layout that is neither wheel nor grid the cells are still adopted, so they show
        // their contents, but they get no touch handlers here.
        if (!cell || !(isWheel || isGrid))
            continue;
        cell->SetOnLButtonDown(std::bind_front(&SkillBar::SkillBtn_OnLButtonDown, this));
        cell->SetOnLButtonUp(std::bind_front(&SkillBar::SkillBtn_OnLButtonUp, this));
        // Comes after the handlers above, because SetUpAttackButton() may replace the one for the
        // release.
        if (isWheel && number == kAttackCell)
            SetUpAttackButton(*cell);
        else if (wheel)
            cell->SetSkillPrepareEffectImageID(wheel->GetUserData(kPrepareEffectValue));
        if (isGrid) {
            HideItemMarks(*cell);
            cell->SetSkillBarType(SkillBarItemCtrl::kNineGridCell);
        }
    }
    // What follows is for the wheel alone. In other layouts m_wheel stays empty, which makes
    // MouseMoveM() and LButtonUpM() pass their messages on.
    if (!isWheel)
        return;

    if (wheel)
        m_wheel.emplace(*this, *wheel);
    for (int number = 0; number < m_cellCount; ++number) {
        if (auto* label = FindChild<RDWnd2DEditCL>(Format("Edit%d", number))) {
            label->SetEnableM(false);
            label->SetTextColor(RDColor::COLORTABLE[RDColor::kGold]);
            label->SetLimitStringSize(false);
            // m_countLabels has SkillWheel::kLastCell + 1 entries and is indexed unchecked, so
            // m_cellCount must not exceed that in the wheel layout.
            m_countLabels[number] = WndHandle<RDWnd2DEditCL>(label);
        }
    }
}

// With m_TargetSelectType 0 the release goes to AttackBtn_OnSwipe() in place of
// SkillBtn_OnLButtonUp(), and the window param no longer holds the cell's number. Code that needs
// the number has to go through NumberOf().
void SkillBar::SetUpAttackButton(SkillBarItemCtrl& cell)
{
    const bool swipes = m_TargetSelectType == 0;
    cell.SetWndParam(swipes ? kKeepsTouchParam : kAttackCell);
    if (swipes)
        cell.SetOnLButtonUp(std::bind_front(&SkillBar::AttackBtn_OnSwipe, this));
    cell.SetPenetratType(kAttackPenetratType);
    // Leaving the button shrinks its images again without waiting for a release.
    cell.SetOnMouseOut([this](EventDataD&) { ShowAttackPressed(false); });
}

void SkillBar::OpenSkillPage()
{
    // In the other layouts the call does nothing.
    if (m_SkillBarType == kWheel)
        SkillBarBase::OpenSkillPage();
}

// The contents

void SkillBar::UpdataGUIFromData()
{
    // A reference into the shared quick bar data. The plain attack put here is therefore also what
    // SaveToServer() sends later.
    ItemGUIData& attack = Slot(kAttackCell);
    if (m_SkillBarType == kNineGrid && (!attack.HasData() || attack.m_nIconID == 0))
        PutPlainAttack(attack);
    // Comes after the attack slot is filled in, so that its cell shows the plain attack at once.
    FillCells();
    if (m_SkillBarType == kWheel)
        ShowAttackCell();
}

void SkillBar::SaveToServer() const
{
    uint8_t number = 0;
    for (const ItemGUIData& slot : GUIDataManager::GetInstance()->GetSkillBarData()) {
        // One message goes out per slot, numbered by its place in the data. For an empty slot only
        // the number is set, and the other fields stay as MakeMessage() left them.
        auto request = MakeMessage<Proto::QuickBarSet>();
        request.slot = number++;
        if (slot.m_nConfigID != 0) {
            request.entryType = static_cast<uint8_t>(slot.m_nKind);
            request.entryId = slot.m_nConfigID;
            request.itemGuid = slot.m_nGUID;
        }
        CNetMgr::GetInstance()->SendPkg(request);
    }
}

// Touches

bool SkillBar::PtInWindowM(int x, int y)
{
    const RDPoint point = GetPosInScreenM(x, y);
    // The bar takes touches within a quarter circle around the screen corner at (win_width,
    // win_height). With the default radius of 280, a point 168 and 224 pixels from that corner is
    // exactly 280 away and just outside.
    return static_cast<int>(std::hypot(SystemUtil::win_width - point.x, SystemUtil::win_height - point.y)) <
           m_hitRadius;
}

int SkillBar::MouseMoveM(int, RDPoint point, int)
{
    if (!m_wheel || IsInMobaMatch())
        return kMsgPassed;
    ShowAttackPressed(false);  // the drag may have begun on the button
    m_wheel->Drag(GetPosInScreenM(point));
    return kMsgConsumed;
}

int SkillBar::LButtonUpM(int, RDPoint, int)
{
    if (!m_wheel || IsInMobaMatch())
        return kMsgPassed;
    m_wheel->Release();
    return kMsgConsumed;
}

void SkillBar::SkillBtn_OnLButtonDown(const EventDataD& event)
{
    // Starts the automatic repeat too: RepeatPressedCell() measures its interval from this tick,
    // and a press on another cell takes the place of the earlier one.
    m_pressedCell = WndHandle<>(event.m_pWnd);
    m_pressTick = RDGetTickCount();
    m_pressPoint = {event.m_nX, event.m_nY};
    if (NumberOf(*event.m_pWnd) == kAttackCell)
        ShowAttackPressed(true);
}

void SkillBar::SkillBtn_OnLButtonUp(const EventDataD& event)
{
    TapCell(*event.m_pWnd);
}

// Serves both the finger's release and the automatic repeat, so a repeated cell acts just as a
// tapped one does.
void SkillBar::TapCell(const RDWndBaseCL& cell)
{
    const int number = NumberOf(cell);
    if (number == kAttackCell)
        ShowAttackPressed(false);
    if (number >= 0 && number <= m_cellCount)
        TapSlot(number);
}

void SkillBar::ShowAttackPressed(bool pressed)
{
    for (const AttackImage& part : kAttackImages) {
        const float scale = pressed ? part.pressedScale : part.restScale;
        if (auto* image = FindChild<RDWnd2DImageCL>(part.name))
            image->SetImageScale(scale, scale, 0);
    }
}

/// The release does not end it; only the loss of the target does.
void SkillBar::RepeatPressedCell()
{
    const int interval = CPlayerSelf::AUTOUSESKILL_CLICKTICK;
    const uint32_t now = RDGetTickCount();
    // An interval of 0 turns the repeat off. With 500, a press at tick 1000 repeats first at 1501,
    // not at 1500. The unsigned subtraction stays right when the tick count wraps around.
    if (interval == 0 || !m_pressedCell || now - m_pressTick <= static_cast<uint32_t>(interval))
        return;
    ExecAutoSkill();
    // The next interval counts from this repeat, so a late frame causes one repeat and not several
    // to catch up.
    m_pressTick = now;
}

void SkillBar::ExecAutoSkill()
{
    // The caller has checked that m_pressedCell is still there. Without a target the cell is
    // forgotten, so selecting another target does not resume the repeat; that takes a new press.
    if (GameSence::GetInstance()->GetCurSelect())
        TapCell(*m_pressedCell.Get());
    else
        m_pressedCell.Reset();
}

// Every frame

void SkillBar::UpDatedataM()
{
    if (m_SkillBarType == kWheel) {
        ShowItemCounts();
        ShowAttackCell();
    }
    ShowPrepareHint();
    RepeatPressedCell();
    UpdateSkillSwitchTip();
    SkillBarBase::UpDatedataM();
}

void SkillBar::ShowAttackCell()
{
    const int id = Slot(kAttackCell).m_nConfigID;
    // An empty attack slot counts as the plain attack, so the default image shows for both.
    const bool plain = id == 0 || id == kPlainAttackSkill;
    if (RDWndBaseCL* image = FindChildM("SkillDefaultImg"); image && image->GetVisibleM() != plain)
        image->SetVisibleM(plain);
}

void SkillBar::ShowItemCounts()
{
    for (int number = 0; number <= SkillWheel::kLastCell; ++number) {
        ItemGUIData& slot = Slot(number);
        const bool holdsItem = number != kAttackCell && slot.m_nKind == kItemDataItem && slot.m_nConfigID != 0;
        // Done before the checks on the label and the wheel, so a slot moves on to its next stack
        // even while its cell is out of view.
        if (holdsItem)
            RebindToPackage(slot);

        // The labels do not turn with the wheel.
        RDWnd2DEditCL* label = m_countLabels[number].Get();
        const SkillBarItemCtrl* cell = GetCell(number);
        // The count is blanked, not left standing, while the cell is turning or out of view,
        // because the label would no longer be next to it.
        if (!holdsItem || !label || !cell || !m_wheel || !m_wheel->IsAtRestInView(number)) {
            ChangeText(label, "");
            continue;
        }
        const int count = CountInPackage(slot.m_nConfigID);
        // Finds the first row whose limit is not below the count: 9 gives an offset of 25, 10 and
        // 99 give 19, and 100 gives 13. Above 9999 there is no row, and the label stays where it
        // was.
        const auto row = std::ranges::lower_bound(kCountOffsets, count, {}, &std::pair<int, int>::first);
        if (row != std::end(kCountOffsets))
            label->SetPosM(ChangeScreenToClientM(cell->GetPosInScreenM()).x + row->second, label->GetPosM().y);
        ChangeText(label, std::to_string(count));
    }
}

void SkillBar::ShowPrepareHint()
{
    RDWndBaseCL* hint = FindChildM("PrepareSkillHint");
    const auto player = Player();
    if (!hint || !player)
        return;
    const int id = player->GetPrepareSkillID();
    // Null when nothing is prepared and also when the table has no such skill; either way the hint
    // is hidden.
    const DATA::Skill* skill = id != CPlayerSelf::kNoSkill ? DBManager::GetInstance()->GetSkillData(id) : nullptr;
    if (skill)
        ChangeText(hint, std::string(TextOf(skill->name)) + GbkText(kTextSkillPrepared));
    // The hint's visibility serves as the memory of the last frame. The lines below run only when
    // a prepared skill appears or goes, not when one replaces another, which changes just the
    // text.
    if (hint->GetVisibleM() == (skill != nullptr))
        return;
    hint->SetVisibleM(skill != nullptr);
    ShowPreparedSkill();  // a tap on the world may have cast it
}

void SkillBar::UpdateSkillSwitchTip()
{
    const auto player = Player();
    if (!player)
        return;
    for (int number = 0; number < m_cellCount; ++number) {
        // A cell without a "SwitchTip" is passed over by ChangeText(), and an empty text removes
        // the tip once the skill is on again.
        if (const SkillBarItemCtrl* cell = GetCell(number))
            ChangeText(cell->FindChildM("SwitchTip"), IsSwitchedOff(Slot(number), *player) ? GbkWording("已关闭") : "");
    }
}

bool SkillBar::DrawM(ICanvas* canvas)
{
    const auto player = Player();
    if (RDWnd2DBaseCL* button = FindChild("AutoFightImage"); button && player) {
        const bool fighting = player->IsPlayingByItself();
        // The script may give its own image for each state as a user value; 0 selects the built-in
        // one.
        const uint32_t chosen = button->GetUserData(fighting ? kFightingImageValue : kRestingImageValue);
        const uint32_t image = chosen != 0 ? chosen : fighting ? kFightingImage : kRestingImage;
        if (button->GetImageID() != image)
            button->SetImageID(image);
    }
    auto* check = FindChild<RDWnd2DCheckCL>("PickUpItem");
    // The player's state leads and the check box follows, so a change made elsewhere shows here as
    // well.
    if (check && player && check->GetCheckM() != player->GetAutoPickUpItem())
        check->SetCheckM(player->GetAutoPickUpItem());
    return SkillBarBase::DrawM(canvas);
}
