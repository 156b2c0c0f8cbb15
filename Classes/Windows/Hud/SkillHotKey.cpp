/*
 * Binds a skill to a hot key by writing its id into the key table of GUIDataManager, then has the
 * role panel's skill page update and closes. The constructor stores each button's index as its
 * window parameter, and Key_OnLButtonUp reads it back as the index into the table.
 */
#include "Classes/Windows/Hud/SkillHotKey.h"

#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/LuaCom/LuaApi.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Item/RoleGUI.h"
#include "Classes/Windows/Item/RoleSkill.h"
#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/Gbk.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/SkillConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DImageCL.h"

namespace {

/// The one after the last key takes the skill off all keys.
constexpr uint32_t kClearKey = std::tuple_size_v<SkillHotKeyData>;

}  // namespace

SkillHotKey::SkillHotKey(const std::string& name, RDWndBaseCL* parent) : GameWnd(name, parent)
{
    // Build supplies the controls when the script cannot open the window.
    if (!LuaApi::Lua_OpenWindow(GetGUIID(), "SkillHotKey.lua"))
        Build("SkillHotKey");
    SetMoveWithLBM();
    SetIsESCClose(true);

    if (RDWndBaseCL* frame = FindChildM("GUI_0"))
        frame->SetCanRevMsg(false);
    // The bound is inclusive: with 16 keys, Key0 to Key15 bind and Key16 clears.
    for (uint32_t key = 0; key <= kClearKey; ++key) {
        if (RDWnd2DBaseCL* button = OnTap(Format("Key%d", key), &SkillHotKey::Key_OnLButtonUp))
            button->SetWndParam(key);
    }
    if (auto* image = Child<RDWnd2DImageCL>("SkillImage")) {
        image->SetFitSize(true);
        image->SetCanRevMsg(false);
    }
    CloseOnTap("Close");
    MakeReadOnly("SkillHotKeyTipRE");
}

void SkillHotKey::UpDatedataM()
{
    // The name doubles as the mark that the title is set, so a later change of the window
    // parameter leaves the title as it is.
    if (GetWndParam() != 0 && m_skillName.empty()) {
        if (const DATA::Skill* skill = DBManager::GetInstance()->GetSkillData(GetWndParam())) {
            m_skillName = TextOf(skill->name);
            SetChildGbk("SkillHotKeyTipRE", Format(GbkWording("为技能《 %s 》设置快捷键"), m_skillName));
        }
    }
    GameWnd::UpDatedataM();
}

void SkillHotKey::Key_OnLButtonUp(const EventDataD& event)
{
    SkillHotKeyData& keys = GUIDataManager::GetInstance()->GetSkillHotKeyData();
    const auto skillId = static_cast<uint16_t>(GetWndParam());
    const uint32_t key = event.m_pWnd->GetWndParam();
    if (key >= kClearKey) {
        std::ranges::replace(keys, skillId, 0);
    } else {
        // A skill sits on one key at most, and 0 marks a free key. With skill 7 on key 1, binding
        // it to key 0 first empties key 1 and then overwrites key 0, whose former skill loses its
        // key. Writing first could make the search find the new entry and erase it.
        if (const auto former = std::ranges::find(keys, skillId); former != keys.end())
            *former = 0;
        keys[key] = skillId;
    }
    if (const RoleGUI* panel = ShowWnd<RoleGUI>()) {
        if (RoleSkill* skills = panel->GetRoleSkill())
            skills->UpdataSkillHotKey();
    }
    CloseM();
}
