/*
 * Lists the player's skills in pages of rows and lets a learned one be given a hot key or picked
 * up. UpdataSkill fills the shared store with the learned skills, builds the page's own list of
 * those still to learn, and hands their sum to the pager. UpdataPage then draws the rows, asking
 * GetItemGUIData for each row's entry, and ends with the hot key images. The order matters: the
 * learned count has to be set before the second list is built, and both before the pager's count.
 * Key images and row wiring are prepared once, in the constructor.
 */
#include "Classes/Windows/Item/RoleSkill.h"

#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/App/MouseManagerCL.h"
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Hud/SkillHotKey.h"
#include "Classes/Windows/Item/SkillPageRows.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/SkillConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Controls/RDWnd2DImageCL.h"
#include "QVGUI/Controls/RDWnd2DItemCtrl.h"

namespace {

constexpr char kClip[] = "RoleSkillClipWnd";
constexpr char kHotKeyWindow[] = "SkillHotKey";
constexpr int kPageLimit = 5;  ///< pages that the store of learned skills holds
constexpr int kTextNotLearned = 110;
constexpr int kTextProficiency = 111;
constexpr uint32_t kNoKeyImage = 1930200099;
constexpr uint32_t kFirstKeyImage = 1930200035;
constexpr uint32_t kKeyImageStep = 4;
constexpr uint32_t kRowTextFlags = 32;
constexpr int kHotKeyColor = 28;
constexpr RDColor kLearnedColor = 0xFFFFFFFF;
constexpr RDColor kNotLearnedColor = 0xFF828282;
constexpr int kHotKeyDialogGap = 20;

// This store belongs to GUIDataManager and not to the page. Only its first m_learnedCount entries
// are learned skills; what lies behind them may be left from a longer list.
RoleSkillData& Learned()
{
    return GUIDataManager::GetInstance()->GetRoleSkillData();
}

const DATA::SkillConfig* Skills()
{
    return DBManager::GetInstance()->GetSkillConfig();
}

}  // namespace

RoleSkill::RoleSkill(const std::string& name, RDWndBaseCL* parent) : GameWnd(name, parent)
{
    ReadKeyImages();
    // The row count from Lua is held between 1 and a fifth of the store's size, so that five full
    // pages never ask for more entries than the store has.
    if (!Build("RoleSkill"))
        m_pager.SetCapacity(std::clamp(LuaAux::GetLuaGlobal("RoleSkillItemCount", 30), 1,
                                       static_cast<int>(std::tuple_size_v<RoleSkillData>) / kPageLimit));
    m_pager.Bind(*this, {.previous = "LeftBtn", .next = "RightBtn", .label = "PageEdit", .empty = "1 / 1"},
                 [this] { UpdataPage(m_pager.Position()); });
    if (FindChild("Close"))
        OnTap("Close", [this] { CloseM(); });
    // The capacity has to be settled by now, because only the rows below it are wired.
    PrepareRows();
    UpdataSkill();
    UpdataPage(0);
}

RoleSkill::~RoleSkill()
{
    // Hot keys are saved when the page goes away, not at each change made in it.
    OnGameLuaEvent(LuaEvent::RoleSkillClosed);
    GUIDataManager::GetInstance()->SaveHotKeys();
}

// Index 0 is the picture for no key and index 1 to 16 that of each key. By default key 1 gets
// 1930200035, key 2 gets 1930200039 and key 16 gets 1930200095.
void RoleSkill::ReadKeyImages()
{
    m_keyImages[0] = kNoKeyImage;
    for (int key = 1; key <= kKeyCount; ++key)
        m_keyImages[key] = kFirstKeyImage + kKeyImageStep * static_cast<uint32_t>(key - 1);
    const std::string custom = LuaAux::GetLuaGlobal("RoleSkillKeyImageStr", "");
    const std::vector<std::string> numbers = StringHelper::stringSplit(custom, ',');
    if (numbers.size() != m_keyImages.size())
        return;
    // Only seventeen numbers replace the images; anything else keeps them all.
    std::array<uint32_t, kKeyCount + 1> images{};
    for (size_t index = 0; index < numbers.size(); ++index) {
        // Numbers are collected in a local array and copied only after the last one has parsed, so
        // a bad entry halfway cannot leave a mix of custom and default images.
        const std::optional<uint32_t> image = StringHelper::ParseNumber<uint32_t>(numbers[index]);
        if (!image)
            return;
        images[index] = *image;
    }
    m_keyImages = images;
}

// Row controls are found by stem and row number, such as "Name3", inside the clip window if the
// layout has one and otherwise on the page itself. A layout may lack some of them, so check the
// result before using it.
RDWnd2DBaseCL* RoleSkill::RowChild(const char* stem, int row) const
{
    const RDWndBaseCL* clip = FindChildM(kClip);
    return FindControl(clip ? clip : this, Format("%s%d", stem, row));
}

void RoleSkill::PrepareRows()
{
    for (int row = 0; row < m_pager.Capacity(); ++row) {
        for (const char* stem : {"Name", "Level"}) {
            if (RDWnd2DBaseCL* label = RowChild(stem, row)) {
                label->AddFlagsM(kRowTextFlags);
                label->SetEnableM(false);
            }
        }
        if (RDWnd2DBaseCL* edit = RowChild("Edit", row))
            edit->SetEnableM(false);
        if (RDWnd2DBaseCL* caption = RowChild("Des", row)) {
            SetControlGbk(caption, GbkText(kTextProficiency));
            caption->AddFlagsM(kRowTextFlags);
            caption->SetEnableM(false);
        }
        if (auto* key = dynamic_cast<RDWnd2DEditCL*>(RowChild("HotKeyEdit", row))) {
            key->SetEnableM(false);
            key->SetTextColor(RDColor::COLORTABLE[kHotKeyColor]);
        }
        if (RDWnd2DBaseCL* button = RowChild("HotKey", row)) {
            // The button carries its row number, which HotKey_OnLButtonUp reads back. It names a
            // row and not a skill, so it stays right when the page turns.
            button->SetWndParam(row);
            button->SetOnLButtonUp([this](EventDataD& event) { HotKey_OnLButtonUp(event); });
        }
        if (auto* bar = dynamic_cast<RDWnd2DImageCL*>(RowChild("Image", row)))
            bar->SetDrawRect(0, 0, 0, 1);
        if (RDWnd2DBaseCL* cell = RowChild("Skill", row))
            cell->SetOnLButtonUp([this](EventDataD& event) { SkillItem_OnLButtonUp(event); });
    }
}

// Without the skill table both lists and the page stay as they are. Without a player the learned
// count becomes 0.
void RoleSkill::UpdataSkill()
{
    const DATA::SkillConfig* skills = Skills();
    if (!skills)
        return;
    const auto player = GameSence::GetInstance()->GetPlayerSelf();
    // This also sorts the player's own skill list by site, as ListLearnedSkills takes it by
    // reference.
    const int listed = player ? ListLearnedSkills(*skills, player->GetPlayerSkillList(), Learned(), LastSite()) : 0;
    m_learnedCount = listed;
    // Reads m_learnedCount to know which store entries count as learned, so it cannot run before
    // the line above.
    UpdataUnknownSkill();
    m_pager.SetCount(listed + static_cast<int>(m_unknownSkills.size()));
    UpdataPage(m_pager.Position());
}

// Rebuilds only the list. The page count and the rows still show the old one until UpdataSkill
// goes on to renew them. Clearing first means that a missing table or player gives an empty list,
// not a stale one.
void RoleSkill::UpdataUnknownSkill()
{
    m_unknownSkills.clear();
    const DATA::SkillConfig* skills = Skills();
    const CPlayer* player = GameSence::GetInstance()->GetSelfRole();
    if (!skills || !player)
        return;
    m_unknownSkills = UnlearnedSkillSlots(*skills, player->GetRoleProperty()[RoleAttr::Job], SkillPanel::Player,
                                          LearnedLinkages(*skills, Learned(), m_learnedCount));
}

// Turns page and row into one index over both lists: with 30 rows, row 4 of page 2 is index 64.
// Without a player or with a row out of range the result is null and `learned` is false.
ItemGUIData* RoleSkill::GetItemGUIData(int page, int row, bool& learned)
{
    learned = false;
    const auto player = GameSence::GetInstance()->GetPlayerSelf();
    if (row < 0 || row >= m_pager.Capacity() || !player)
        return nullptr;
    return SkillRowModel(page * m_pager.Capacity() + row, learned, Learned(), m_learnedCount, m_unknownSkills,
                         LastSite());
}

// With 30 rows this is 150. It is both the highest table site that is listed and the limit up to
// which empty rows get an entry.
int RoleSkill::LastSite() const
{
    return m_pager.Capacity() * kPageLimit;
}

void RoleSkill::UpdataPage(int page)
{
    // The rows are read from the pager's position after the turn, not from the argument.
    m_pager.TurnTo(page);
    for (int row = 0; row < m_pager.Capacity(); ++row) {
        bool learned = false;
        if (ItemGUIData* model = GetItemGUIData(m_pager.Position(), row, learned))
            ShowRow(row, *model, learned);
    }
    UpdataSkillHotKey();
}

// Draws one of three kinds of row: a learned skill, one still to learn, or an empty one, whose
// entry has the config ID 0. Each return below ends the row for one of the lesser kinds.
void RoleSkill::ShowRow(int row, ItemGUIData& model, bool learned)
{
    if (auto* cell = dynamic_cast<RDWnd2DItemCtrl*>(RowChild("Skill", row))) {
        model.m_bFilled = true;
        cell->SetItemInfo(&model);
        // SkillItem_OnLButtonUp asks the cell for this flag, so it is what keeps an unlearned
        // skill from being picked up.
        cell->SetEnableSelect(learned);
        cell->SetRBtnUse(learned);
        cell->SetGrayImage(!learned);
    }
    // Texts and bar are blanked first, because an empty or unlearned row returns early and would
    // otherwise keep those of the skill shown there before.
    for (const char* stem : {"Name", "Level", "Edit", "RateEdit"})
        SetControlGbk(RowChild(stem, row), "");
    auto* bar = dynamic_cast<RDWnd2DImageCL*>(RowChild("Image", row));
    if (bar)
        bar->SetDrawRect(0, 0, 0, 1);

    const DATA::SkillConfig* skills = Skills();
    const DATA::Skill* skill = skills && model.m_nConfigID != 0 ? skills->Get(model.m_nConfigID) : nullptr;
    // Level and proficiency are a learned skill's: an empty row or one still to learn shows neither, and an empty row
    // no hot key either.
    for (const char* stem : {"LevelCaption", "Level", "Des", "ImageBack", "Image", "Edit"}) {
        if (RDWnd2DBaseCL* control = RowChild(stem, row))
            control->SetVisibleM(learned && skill);
    }
    for (const char* stem : {"KeyCaption", "HotKey"}) {
        if (RDWnd2DBaseCL* control = RowChild(stem, row))
            control->SetVisibleM(skill != nullptr);
    }
    if (!skill)
        return;
    RDWnd2DBaseCL* name = RowChild("Name", row);
    SetControlGbk(name, learned ? std::string(TextOf(skill->name))
                                : std::string(TextOf(skill->name)) + GbkText(kTextNotLearned));
    if (auto* label = dynamic_cast<RDWnd2DEditCL*>(name))
        label->SetTextColor(learned ? kLearnedColor : kNotLearnedColor);
    if (!learned)
        return;
    // The number shown is one below the table's level and never negative: a level 1 record shows
    // 0, a level 4 record shows 3.
    SetControlGbk(RowChild("Level", row), Format("%d", std::max(skill->level - 1, 0)));
    // The player needs no check here: the entry comes from GetItemGUIData, which gives none
    // without a player.
    const auto player = GameSence::GetInstance()->GetPlayerSelf();
    const auto& list = player->GetPlayerSkillList();
    const auto info = std::ranges::find(list, model.m_nConfigID, &PlayerSkillInfo::skillId);
    const int proficiency = info != list.end() ? info->proficiency : 0;
    const int needed = skill->proficiency;
    // A skill that needs no proficiency gets share 0 instead of a division by zero. With 150 of
    // 200 the share is 0.75; with 250 of 200 it is 1.25, which the bar clamps to full while
    // RateEdit gets the unclamped number.
    const float share = needed != 0 ? static_cast<float>(proficiency) / static_cast<float>(needed) : 0;
    if (bar)
        bar->SetDrawRect(0, std::clamp(share, 0.0f, 1.0f), 0, 1);
    SetControlGbk(RowChild("Edit", row), Format("%d / %d", proficiency, needed));
    SetControlGbk(RowChild("RateEdit", row), Format("%f", share));
}

// Can be called alone after a key has changed, since it touches only the buttons of the current
// page.
void RoleSkill::UpdataSkillHotKey()
{
    const SkillHotKeyData& keys = GUIDataManager::GetInstance()->GetSkillHotKeyData();
    for (int row = 0; row < m_pager.Capacity(); ++row) {
        RDWnd2DBaseCL* button = RowChild("HotKey", row);
        if (!button)
            continue;
        bool learned = false;
        const ItemGUIData* model = GetItemGUIData(m_pager.Position(), row, learned);
        uint32_t image = m_keyImages[0];
        // Skill ID 0 skips the search, so a row without a learned skill always gets the picture
        // for no key.
        const uint16_t skillId = learned && model ? model->m_nConfigID : 0;
        for (int key = 1; key <= kKeyCount && skillId != 0; ++key) {
            // The key store counts from 0 and the images from 1: a skill in keys[2] shows
            // m_keyImages[3]. If several keys hold the skill, the highest one is shown.
            if (keys[key - 1] == skillId)
                image = m_keyImages[key];
        }
        button->SetImageID(image);
        button->SetEnableM(learned);
    }
}

void RoleSkill::HotKey_OnLButtonUp(EventDataD& event)
{
    if (!event.m_pWnd)
        return;
    const auto row = static_cast<int>(event.m_pWnd->GetWndParam());
    bool learned = false;
    const ItemGUIData* model = GetItemGUIData(m_pager.Position(), row, learned);
    if (!learned || !model)
        return;
    // One dialog serves all rows. A tap while it is open only closes it, even on another row's
    // button; the next tap opens it for that row.
    if (RDWnd2DBaseCL* open = FindChild(kHotKeyWindow)) {
        open->CloseM();
        return;
    }
    auto* dialog = new SkillHotKey(kHotKeyWindow, this);
    dialog->AttachNode();
    dialog->SetWndParam(model->m_nConfigID);
    dialog->SetSkillImage(model->m_nIconID);
    // The cast relies on PrepareRows, which gives this handler only to RDWnd2DBaseCL buttons.
    const auto* pressed = static_cast<RDWnd2DBaseCL*>(event.m_pWnd);
    dialog->SetPosM(pressed->GetPosM().x, pressed->GetPosM().y + kHotKeyDialogGap);
}

// Empty cells and cells whose selection ShowRow has turned off are ignored.
void RoleSkill::SkillItem_OnLButtonUp(EventDataD& event)
{
    const auto* cell = dynamic_cast<RDWnd2DItemCtrl*>(event.m_pWnd);
    const ItemGUIData* model = cell ? cell->GetItemData() : nullptr;
    if (cell && cell->EnableSelect() && model && model->m_nConfigID != 0)
        MouseManagerCL::GetInstance()->SetMouseGUIItem(model);
}
