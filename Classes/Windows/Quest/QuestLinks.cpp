/*
 * Finds the characters at both ends of a quest and follows the links in rich text. To set out for
 * a quest, a caller selects a link with SelectFirstLink, gets an action from BeginWalkFor, and
 * passes both to Follow, which acts on the edit's selected item and then tells the scripts.
 */
#include "Classes/Windows/Quest/QuestLinks.h"

#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/App/GameMain.h"
#include "Classes/DataMgr/QuestData.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/Windows/Common/GUIPublicApi.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/NpcConfig.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

namespace {

// The key name in the link wins; otherwise the numeric id is looked up in the table. Empty if
// neither leads to a character.
std::optional<std::string> NpcKeyNameOf(const RichEditScripData& link)
{
    if (link.Has("NPCKEYNAME"))
        return link.Text("NPCKEYNAME");
    const auto id = link.Number<uint16_t>("NPCID");
    const DATA::NpcConfig* table = DBManager::GetInstance()->GetNPCConfig();
    const DATA::Npc* npc = id && table ? table->Get(*id) : nullptr;
    return npc ? std::optional<std::string>(TextOf(npc->keyName)) : std::nullopt;
}

// A map link reports its map, a character link its key name, both turned from GBK into UTF-8. Any
// other kind, or a link without the needed value, reports nothing.
void TellScripts(uint32_t kind, const RichEditScripData& link)
{
    if (kind == kLinkPosition && link.Has("MAP"))
        OnGameLuaEvent(LuaEvent::QuestMapLink, StringHelper::convertGBKToUTF8(link.Text("MAP"), true));
    else if (const auto keyName = kind == kLinkNpc ? NpcKeyNameOf(link) : std::nullopt)
        OnGameLuaEvent(LuaEvent::QuestNpcLink, StringHelper::convertGBKToUTF8(*keyName, true));
}

}  // namespace

QuestLinks::Npc QuestLinks::FindNpc(const std::string& keyName)
{
    const std::string& key = keyName;
    const DATA::NpcConfig* table = DBManager::GetInstance()->GetNPCConfig();
    if (const DATA::Npc* npc = table && !key.empty() ? table->GetByKeyName(key) : nullptr)
        return {key, npc->id, std::string(TextOf(npc->name))};
    // Only the key is filled in for an empty or unknown name; callers tell this by the id of 0.
    return {key};
}

QuestLinks::Npc QuestLinks::GetGiver(uint32_t questId)
{
    return FindNpc(DBManager::GetInstance()->GetFromNpcQuestBindingData(questId));
}

QuestLinks::Npc QuestLinks::GetTaker(uint32_t questId)
{
    return FindNpc(DBManager::GetInstance()->GetToNpcQuestBindingData(questId));
}

RichEditRenderItem* QuestLinks::SelectFirstLink(RDWnd2DRichEditCL& edit)
{
    RichEditRenderItem* link = edit.AutoGetSelectClickItem();
    // Without a link, the edit's selection is left as it was.
    if (link)
        edit.SetBtnClickSelect(link->GetID());
    return link;
}

void QuestLinks::StopAutoAttack()
{
    if (const auto player = GameSence::GetInstance()->GetPlayerSelf())
        player->SetAutoAttac(false);
}

QuestAction QuestLinks::BeginWalkFor(uint32_t questId)
{
    const QuestHolder& quest = QuestData::GetTemplate(questId);
    GameMain::GetInstance()->GetAutoQuest().Follow(questId);
    // Only group huntings turn on the attack; a quest with single huntings alone does not.
    return {.questId = questId, .autoAttack = !quest.achievements.groupHuntings.empty()};
}

void QuestLinks::Follow(RDWnd2DRichEditCL& edit, RDWnd2DBaseCL& owner, const QuestAction& action)
{
    // Copied first: acting on a link may refill the edit.
    RichEditRenderItem* item = edit.GetSelectClickItem();
    const RichEditScripData* params = item && item->GetCurSelect() ? item->GetScripData() : nullptr;
    const RichEditScripData link = params ? *params : RichEditScripData{};
    // Without a selected link the kind is none: the click is still passed on, but TellScripts
    // stays silent.
    const uint32_t kind = params ? item->GetDataType() : kLinkNone;

    GUIPublicApi::GetInstance()->OnRichEditDown(&edit, &owner, action);
    TellScripts(kind, link);
}
