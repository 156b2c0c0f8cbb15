// What scripts ask through `CL` of quests, talks, the server's forms and automatic travel.
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/App/GameMain.h"
#include "Classes/DataMgr/CAchieveDataMgr.h"
#include "Classes/DataMgr/CampaignDataMgr.h"
#include "Classes/DataMgr/QuestData.h"
#include "Classes/LuaCom/CLuaScriptCallBack.h"
#include "Classes/LuaCom/LuaBinder.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/GUIPublicApi.h"
#include "Classes/Windows/Common/ScriptForm.h"
#include "Classes/Windows/Quest/NpcTalk.h"
#include "Classes/Windows/Quest/TaskOperationDlg.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/StringHelper.h"

namespace {

/// Accepts whichever quest the dialog shows.
bool AcceptQuestByID(int /*questId*/)
{
    // The quest id plays no part. With no dialog open nothing is accepted, and the script still
    // gets true, so the result does not tell it whether a quest was taken.
    if (auto* dialog = GetWnd<TaskOperationDlg>())
        dialog->OnAcceptButton();
    return true;
}

// The id is cut to 16 bits on its way, here as in DropQuestByID and TaskQueryReady, so quest ids
// have to stay within 65535 to keep their value.
bool SubmitQuestByID(int questId)
{
    // Scripts choose no optional reward: the second value goes as 0.
    QuestData::AccomplishQuest(static_cast<uint16_t>(questId), 0);
    // Says that the call was made, not that the quest was completed.
    return true;
}

bool DropQuestByID(int questId)
{
    QuestData::DropQuest(static_cast<uint16_t>(questId));
    return true;
}

// A quest counts as accepted when QuestData finds a trace for its id; no trace means false.
bool TaskQueryAccepted(uint32_t questId)
{
    return QuestData::GetInstance()->FindQuestTrace(questId) != nullptr;
}

bool TaskQueryReady(uint32_t questId)
{
    return QuestData::GetInstance()->IsQuestReady(static_cast<uint16_t>(questId));
}

/// The answer runs `function` through the callback of tag 22.
void GetCampaignDetail(uint32_t campaignId, const std::string& key, const std::string& function)
{
    // The campaign id goes into the request alone. What is registered is the key and the function,
    // so the script has to remember which campaign it asked about.
    CampaignDataMgr::SendCampaignDetailReq(campaignId);
    CLuaScriptCallBack::GetInstance()->RegisterScript(LuaScriptCallbackTag::CampaignDetail, key, function);
}

/// Always false: scripts learn the outcome from the server's answer.
bool DoSubmitForm(const std::string& form, const std::string& function, const std::string& parameters)
{
    // Both names are needed: without a form there is nothing to call, and without a function no
    // one takes the answer. The script gets the same false as after a request that was sent.
    if (form.empty() || function.empty())
        return false;
    std::vector<std::string> pieces;
    // Cuts the parameters at each '#'. "12##7" gives "12", "" and "7": an empty piece in the
    // middle keeps its place. A '#' at the very end adds no empty piece, and an empty text gives
    // no pieces.
    for (size_t begin = 0; begin < parameters.size();) {
        // When no '#' is left, find returns npos, and the minimum turns that into the end of the
        // text. The next begin then lies past the end and stops the loop; npos + 1 would wrap to 0
        // and start it over.
        const size_t end = std::min(parameters.find('#', begin), parameters.size());
        pieces.push_back(parameters.substr(begin, end - begin));
        begin = end + 1;
    }
    SendScriptForm(form, pieces, function);
    return false;
}

void AutoFindPathByNPCKeyName(const std::string& keyName, uint32_t questId)
{
    GUIPublicApi::GetInstance()->AutoFindPathByNPCKeyName(StringHelper::convertUTF8ToGBK(keyName, true), questId);
}

void AutoRunByPos(const std::string& mapKey, int x, int y)
{
    const GameSence& scene = *GameSence::GetInstance();
    // An empty key means the map the player is on. The scene's own key is used as it is; a key
    // from the script is converted from UTF-8 first.
    const std::string map = mapKey.empty() ? scene.GetMapKeyName() : StringHelper::convertUTF8ToGBK(mapKey, true);
    // Travel needs the local player, so before one exists the call does nothing.
    if (scene.GetPlayerSelf())
        GUIPublicApi::GetInstance()->AutoFindPathByMapPos(map, x, y);
}

void SetPlayerAutoQuest(int status)
{
    // The script's number becomes the status as it stands, so it has to be one of the values of
    // AutoQuest::Status.
    GameMain::GetInstance()->GetAutoQuest().ChangeStatus(static_cast<AutoQuest::Status>(status));
}

void ResetAutoQuestState()
{
    if (const auto player = GameSence::GetInstance()->GetPlayerSelf())
        player->ResetAutoQuestState();
}

void SetTalkInfo(const std::string& talk, int width, int height)
{
    // The size goes before the text here, the reverse of the order in which the script gives them.
    if (auto* window = ShowWnd<NpcTalk>())
        window->SetTalkInfo(width, height, 0, StringHelper::convertUTF8ToGBK(talk, true));
}

}  // namespace

LUA_TOPIC(GameLuaAPI_Quests)
{
    LUA_BIND(cl, AcceptQuestByID);
    LUA_BIND(cl, SubmitQuestByID);
    LUA_BIND(cl, DropQuestByID);
    LUA_BIND(cl, TaskQueryAccepted);
    LUA_BIND(cl, TaskQueryReady);
    cl.Def("CampaignJoin", [](uint32_t campaignId) { CampaignDataMgr::SendCampaignJoinNtf(campaignId); });
    LUA_BIND(cl, GetCampaignDetail);
    cl.Def("GetGloryList", [] { CAchieveDataMgr::AchieveStateQueryReq(); });
    cl.Def("GetGloryAward",
           [](int achieveId) { CAchieveDataMgr::AchieveAwardGetReq(static_cast<uint16_t>(achieveId)); });
    LUA_BIND(cl, DoSubmitForm);
    LUA_BIND(cl, AutoFindPathByNPCKeyName);
    LUA_BIND(cl, AutoRunByPos);
    LUA_BIND(cl, SetPlayerAutoQuest);
    LUA_BIND(cl, ResetAutoQuestState);
    LUA_BIND(cl, SetTalkInfo);
}
