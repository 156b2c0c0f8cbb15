/*
 * Pages through the hero's learned and unlearned skills and asks the server to switch a learned
 * one on or off. UpdataSkill rebuilds both lists and the pager's count; UpdataPage then gets a
 * model for each row from GetItemGUIData and has ShowRow draw it. The learned models lie in data
 * shared through GUIDataManager, with their count kept here, while the unlearned ones belong to
 * the window.
 */
#include "Classes/Windows/Item/HeroSkill.h"

#include "Classes/Actors/PlayerHeroCL.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/Windows/Item/SkillPageRows.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/Format.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/SkillConfig.h"
#include "Network/Protocol/Messages/HeroMessages.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Controls/RDWnd2DImageCL.h"
#include "QVGUI/Controls/RDWnd2DItemCtrl.h"

namespace {

constexpr uint32_t kPageFlags = 0x400000;
constexpr uint32_t kRowTextFlags = 32;
constexpr uint32_t kBackOn = 1906200019;
constexpr uint32_t kBackOff = 1906200020;
constexpr uint32_t kSwitchOn = 1906300133;
constexpr uint32_t kSwitchOff = 1906300137;
constexpr uint32_t kProficiencyBar = 1906200042;
constexpr RDColor kLearnedColor = 0xFFC99655;
constexpr RDColor kNotLearnedColor = 0xFF828282;
constexpr int kLastSite = 30;  ///< the hero's skills that the table places at sites 1 to 30

HeroSkillData& Learned()
{
    return GUIDataManager::GetInstance()->GetHeroSkillData();
}

const DATA::SkillConfig* Skills()
{
    return DBManager::GetInstance()->GetSkillConfig();
}

std::string Row(const char* stem, int row)
{
    return Format("%s%d", stem, row);
}

}  // namespace

HeroSkill::HeroSkill(const std::string& name, RDWndBaseCL* parent) : GameWnd(name, parent)
{
    Build("HeroSkill");
    // Bound before the first fill, since UpdataSkill and UpdataPage set the pager's count and turn
    // it.
    m_pager.Bind(
        *this,
        {.previous = "LeftBtn", .next = "RightBtn", .label = "PageEdit", .empty = "1 / 1", .labelFlags = kPageFlags},
        [this] { UpdataPage(m_pager.Position()); });
    for (int row = 0; row < kRowsPerPage; ++row) {
        MakeLabel(Row("Name", row), kRowTextFlags);
        MakeLabel(Row("Level", row), kRowTextFlags);
        MakeLabel(Row("Edit", row), kPageFlags);
        // One handler serves all the switches; it reads the row number back from this parameter to
        // find the cell beside the button.
        if (RDWnd2DBaseCL* button = OnTap(Row("SkillEnable", row), &HeroSkill::SkillEnble_OnLButtonUp))
            button->SetWndParam(row);
        if (auto* cell = Child<RDWnd2DItemCtrl>(Row("Skill", row))) {
            cell->SetRBtnUse(false);
            cell->SetWndParam(row);
            cell->SetEnableSelect(false);
        }
    }
    UpdataSkill();
    UpdataPage(0);
    UpdataSkillStatus();
}

void HeroSkill::UpdataSkill()
{
    const DATA::SkillConfig* skills = Skills();
    if (!skills)
        return;
    const auto hero = GameSence::GetInstance()->GetPlayerHero();
    // Fills the shared list and returns the number of its valid entries. Without a hero the count
    // is 0 but the list is not touched, so readers have to go by m_learnedCount.
    const int listed = hero ? ListLearnedSkills(*skills, hero->GetPlayerSkillList(), Learned(), kLastSite) : 0;
    m_learnedCount = listed;
    // Needs the new m_learnedCount, and the pager needs both results: 12 learned and 5 unlearned
    // skills make a count of 17.
    UpdataUnknownSkill();
    m_pager.SetCount(listed + static_cast<int>(m_unknownSkills.size()));
    UpdataPage(m_pager.Position());
}

void HeroSkill::UpdataUnknownSkill()
{
    // Cleared before the tests, so that a missing table or hero leaves no former entries behind.
    m_unknownSkills.clear();
    const DATA::SkillConfig* skills = Skills();
    const CPlayer* hero = GameSence::GetInstance()->GetHeroRole();
    if (!skills || !hero)
        return;
    m_unknownSkills = UnlearnedSkillSlots(*skills, hero->GetRoleProperty()[RoleAttr::Job], SkillPanel::Hero,
                                          LearnedLinkages(*skills, Learned(), m_learnedCount));
}

ItemGUIData* HeroSkill::GetItemGUIData(int page, int row, bool& learned)
{
    // Set before the first return, so the caller has a defined value even with a null result.
    learned = false;
    const auto hero = GameSence::GetInstance()->GetPlayerHero();
    if (row < 0 || row >= kRowsPerPage || !hero)
        return nullptr;
    // Entries are numbered through all pages from 0: with a capacity of 8, row 3 of page 2 is
    // entry 19.
    return SkillRowModel(page * m_pager.Capacity() + row, learned, Learned(), m_learnedCount, m_unknownSkills,
                         kLastSite);
}

void HeroSkill::UpdataPage(int page)
{
    m_pager.TurnTo(page);
    for (int row = 0; row < kRowsPerPage; ++row) {
        bool learned = false;
        // Goes by the pager's position after the turn, not by the argument, so the rows match the
        // page that the pager stands on.
        if (ItemGUIData* model = GetItemGUIData(m_pager.Position(), row, learned))
            ShowRow(row, *model, learned);
    }
}

void HeroSkill::ShowRow(int row, ItemGUIData& model, bool learned)
{
    if (auto* cell = Child<RDWnd2DItemCtrl>(Row("Skill", row))) {
        model.m_bFilled = true;
        cell->SetItemInfo(&model);
        cell->SetGrayImage(!learned);
    }
    // The controls are reused from page to page. Blanking them ahead of the early returns keeps an
    // unlearned or empty entry from showing the level or count of the one before.
    for (const char* stem : {"Name", "Level", "Edit"})
        SetChildGbk(Row(stem, row), "");
    SetChildImage(Row("Back", row), kBackOn);
    SetChildVisible(Row("Level", row), false);
    SetChildVisible(Row("Image", row), false);

    const auto hero = GameSence::GetInstance()->GetPlayerHero();
    const DATA::SkillConfig* skills = Skills();
    const DATA::Skill* skill = skills && model.m_nConfigID != 0 ? skills->Get(model.m_nConfigID) : nullptr;
    const PlayerSkillInfo* info = nullptr;
    if (hero && skill) {
        const auto& list = hero->GetPlayerSkillList();
        const auto found = std::ranges::find(list, model.m_nConfigID, &PlayerSkillInfo::skillId);
        info = found != list.end() ? &*found : nullptr;
    }
    // A skill without an entry in the hero's list counts as switched on.
    const bool switchedOff = info && !info->heroEnabled;
    // A learned skill that is switched off keeps its button enabled, so it can be turned on again,
    // but loses its level and bar. An unlearned one has the same dim back, with a disabled button
    // that shows the on image.
    SetChildEnable(Row("SkillEnable", row), learned);
    SetChildImage(Row("SkillEnable", row), learned && switchedOff ? kSwitchOff : kSwitchOn);
    SetChildImage(Row("Back", row), !learned || switchedOff ? kBackOff : kBackOn);
    SetChildVisible(Row("Level", row), learned && !switchedOff);
    SetChildVisible(Row("Image", row), learned && !switchedOff);
    if (!skill)
        return;
    SetChildGbk(Row("Name", row), std::string(TextOf(skill->name)));
    if (auto* name = Child<RDWnd2DEditCL>(Row("Name", row)))
        name->SetTextColor(learned ? kLearnedColor : kNotLearnedColor);
    if (!learned)
        return;
    // Shows one less than the table's level: 3 appears as 2, while 1 and 0 both appear as 0.
    SetChildGbk(Row("Level", row), Format("%d", std::max(skill->level - 1, 0)));
    const int proficiency = info ? info->proficiency : 0;
    const int needed = skill->proficiency;
    if (auto* bar = Child<RDWnd2DImageCL>(Row("Image", row))) {
        bar->SetImageID(kProficiencyBar);
        // A needed count of 0 gives an empty bar instead of a division by zero. The clamp limits
        // only the drawing: 250 of 200 fills the bar, yet the texts read 250 / 200.
        const float share = needed != 0 ? static_cast<float>(proficiency) / static_cast<float>(needed) : 0;
        bar->SetDrawRect(0, std::clamp(share, 0.0f, 1.0f), 0, 1);
        bar->SetHint(Format("%d / %d", proficiency, needed));
    }
    SetChildGbk(Row("Edit", row), Format("%d / %d", proficiency, needed));
}

void HeroSkill::SkillEnble_OnLButtonUp(EventDataD& event)
{
    const auto hero = GameSence::GetInstance()->GetPlayerHero();
    if (!event.m_pWnd || !hero)
        return;
    const auto row = static_cast<int>(event.m_pWnd->GetWndParam());
    auto* cell = Child<RDWnd2DItemCtrl>(Row("Skill", row));
    const ItemGUIData* model = cell ? cell->GetItemData() : nullptr;
    if (!model || model->m_nConfigID == 0)
        return;
    const auto& list = hero->GetPlayerSkillList();
    const auto info = std::ranges::find(list, model->m_nConfigID, &PlayerSkillInfo::skillId);
    // A skill that is not in the hero's list, such as an unlearned one, sends nothing.
    if (info == list.end())
        return;
    auto request = MakeMessage<Proto::HeroSkillSwitchReq>();
    request.heroId = hero->GetID();
    request.skillId = model->m_nConfigID;
    // Asks for the opposite of the present state. The local entry is not changed here, so a second
    // tap before the list is updated sends the same request again.
    request.enabled = !info->heroEnabled;
    CNetMgr::GetInstance()->SendPkg(request);
}
