// The members of `CL` that ask a server for a list and answer through a callback, and those that give one value at
// once: measures of the screen, fonts and pictures, maps, the player's state, the device, a random role name.
#include "Classes/Account/PlatformSDK.h"
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/CChatDataMgr.h"
#include "Classes/DataMgr/CFamilyDataMgr.h"
#include "Classes/DataMgr/CRankDataMgr.h"
#include "Classes/DataMgr/CTeamDataMgr.h"
#include "Classes/DataMgr/CTradeP2PDataMgr.h"
#include "Classes/LuaCom/CLuaScriptCallBack.h"
#include "Classes/LuaCom/LuaBinder.h"
#include "Classes/LuaCom/LuaHelp.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Hud/GameMainInterface.h"
#include "Classes/Windows/Hud/RockerWnd.h"
#include "Classes/Windows/Item/OtherRoleEquiment.h"
#include "Classes/Windows/Moba/MOBAManager.h"
#include "Classes/Windows/Social/ChatFaceData.h"
#include "Classes/Windows/Social/ChatWindow.h"
#include "Classes/Windows/Trade/MarketOrders.h"
#include "Classes/World/GameSence.h"
#include "Classes/World/GameUtilty.h"
#include "Foundation/Core/FileBase.h"
#include "Foundation/Core/RandomGen.h"
#include "Foundation/Core/ZCallBackMgr.h"
#include "Foundation/Drawing/FontSetting.h"
#include "Foundation/Drawing/ICanvas.h"
#include "Foundation/Resources/ConvertImageId.h"
#include "Foundation/Resources/MPackDataServer.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/MapConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "GameData/Texts/NameManager.h"
#include "Network/Protocol/Messages/TeamMessages.h"
#include "Platform/Engine/Window.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "QVGUI/RichText/GUIStringParse.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

#include <cstdlib>

namespace {

using Arg = const std::string&;
using Tag = LuaScriptCallbackTag;

constexpr int kTextStallNameSuffix = 370;
constexpr int kHardWareType = 1;
constexpr int kFaceIconWidth = 34;
constexpr std::string_view kFaceCode = "#FACE";
constexpr int kMale = 1;

// The family request kinds that the list members ask for.
enum FamilyListKind : int {
    kFamilyMembers = 8,
    kFamilyApplicants = 64,
    kFamilies = 256,
    kFamilyOnlineMembers = 512,
    kFamilyAllMembers = 2048,
};

// Scripts get these as plain numbers from 0 for logged out to 3 for dead, so the order must not
// change and new states belong at the end.
enum PlayerStatus : int { kLoggedOut, kLoggedIn, kAlive, kDead };

void Register(Tag tag, Arg key, Arg function)
{
    CLuaScriptCallBack::GetInstance()->RegisterScript(tag, key, function);
}

std::string Utf8(std::string_view gbk)
{
    return StringHelper::convertGBKToUTF8(gbk, true);
}

GameSence& Scene()
{
    return *GameSence::GetInstance();
}

// Requests whose answers run a callback.

void GetNearbyTeamInfo(Arg key, Arg function)
{
    // As in the other list requests up to FamilyList, the callback is registered before the
    // request is sent, so it is there when the answer is handled.
    Register(Tag::NearbyTeams, key, function);
    CNetMgr::GetInstance()->SendPkg(MakeMessage<Proto::GetAroundTeamReq>());
}

bool GetRankList(int type, Arg key, Arg function)
{
    // A negative type is refused before the registration, so no callback is left waiting for an
    // answer that cannot come.
    if (type < 0)
        return false;
    Register(Tag::RankList, key, function);
    CRankDataMgr::GetInstance()->SendRankReq(type);
    return true;
}

bool GetDelegateMineList(Arg key, Arg function)
{
    Register(Tag::DelegateMineList, key, function);
    MarketOrders::SendMineRequest();
    return true;
}

/// The name goes out as the script gave it.
template <bool kSellOrders>
bool GetDelegateList(int start, int pageSize, int category, int subcategory, Arg name, int order, Arg key, Arg function)
{
    // The template argument picks the tag as well as the request, which keeps the answers for sell
    // and buy orders apart.
    Register(kSellOrders ? Tag::DelegateSellList : Tag::DelegateBuyList, key, function);
    // The casts do not check the script's numbers. A start of -1 goes out as 4294967295, a
    // category of 65536 as 0, and only the low eight bits of the order remain.
    MarketOrders::SendScriptListRequest(kSellOrders, static_cast<uint32_t>(start), static_cast<uint32_t>(pageSize),
                                        static_cast<uint16_t>(category), static_cast<uint16_t>(subcategory), name,
                                        static_cast<uint8_t>(order));
    return true;
}

// The common path of the family lists: the lambdas at the registration fix the kind and the tag,
// and the script supplies the page and the callback. The two must fit together, since the answer
// finds its callback through the tag.
bool FamilyList(int kind, Tag tag, int start, int count, std::optional<int> third, Arg key, Arg function)
{
    Register(tag, key, function);
    FamilyInfoReqParamD parameters;
    parameters.start = static_cast<uint32_t>(start);
    parameters.count = static_cast<uint32_t>(count);
    // Lists without a third argument leave the title id at its default instead of sending a 0 that
    // the script never gave.
    if (third)
        parameters.titleId = static_cast<uint32_t>(*third);
    CFamilyDataMgr::GetInstance()->FamilyInfoReqSend(kind, &parameters);
    return true;
}

void GetMobaRoomMemberList(int roomId, Arg key, Arg function)
{
    MOBAManager::RequestRoomMembers(roomId);
    RDLog(Gbk("请求MOBA房间玩家列表"));
    Register(Tag::MobaRoomMembers, key, function);
}

// Measures.

int GetFontStrHeight(std::string_view useName)
{
    // An unknown font has the height 0, so a script that divides by the height must test it first.
    const IRDFont* font = FontSetting::GetInstance()->getFontSetByUseName(useName);
    return font ? font->FontHeight : 0;
}

/// A byte below 0x80 is half the font's size wide, a two-byte character the whole size.
int GetFontStrWidth(Arg fontName, Arg text)
{
    ICanvas* canvas = RDGetUIManager()->GetCanvas();
    if (!canvas)
        return 0;
    // The current font belongs to the canvas and is shared with all drawing. It is saved here and
    // put back at the end, or measuring a text would change the font of whatever is drawn next.
    const std::string saved = canvas->GetCurFontName();
    canvas->SetCurFont(fontName);
    const IRDFont* font = canvas->GetCurFont();
    int width = 0;
    // If the font cannot be had, the width stays 0, but the function still runs on to restore the
    // saved font.
    if (font) {
        // The measure counts bytes, so the text must be in GBK, where a Chinese character has two;
        // in UTF-8 it would usually have three.
        const std::string gbk = StringHelper::convertUTF8ToGBK(text, true);
        int single = 0;
        int wide = 0;
        for (size_t at = 0; at < gbk.size(); ++at) {
            if (static_cast<unsigned char>(gbk[at]) < 0x80) {
                ++single;
            } else {
                ++wide;
                // The second byte of a character is skipped. In GBK it can be below 0x80 and would
                // then be counted as a letter of its own.
                ++at;
            }
        }
        // With a font 20 wide, two letters and one Chinese character give 2 * 20 / 2 + 20 = 40.
        // Multiplying first loses less: three letters at a width of 15 give 45 / 2 = 22, where
        // three times the halved 7 would be 21.
        width = single * font->FontWidth / 2 + wide * font->FontWidth;
    }
    canvas->SetCurFont(saved);
    return width;
}

/// Each face icon counts as 34 pixels.
int GetRichEditFontStrWidth(Arg fontName, Arg text)
{
    int sum = 0;
    std::string rest = text;
    // The shortest text with a face code has five bytes, so anything shorter ends the loop without
    // a search. The position is assigned inside the condition and is valid only in the body.
    for (size_t at; rest.size() > 4 && (at = rest.find(kFaceCode)) != std::string::npos;) {
        sum += GetFontStrWidth(fontName, rest.substr(0, at));
        // The text before the code has been measured and is removed, so that the rest begins with
        // the code, as the checks below expect.
        rest.erase(0, at);
        if (GUIStringParse::IsLinkControl(rest, "FACE")) {
            RichEditScripData code;
            const int length = GUIStringParse::ParseControlCode(rest, code);
            // At least one byte is removed even if the parser reports no length; otherwise the
            // loop would find the same code for ever.
            rest.erase(0, static_cast<size_t>(std::max(length, 1)));
            // With a font 20 wide, "Hi", one face and "ok" add up to 20 + 34 + 20 = 74.
            sum += kFaceIconWidth;
        } else {
            // Not a face after all: its first byte is text, and the search goes on behind it.
            sum += GetFontStrWidth(fontName, rest.substr(0, 1));
            rest.erase(0, 1);
        }
    }
    // What remains holds no further face code and is measured as plain text; an empty rest adds 0.
    return sum + GetFontStrWidth(fontName, rest);
}

// The parameter is a pointer to the field to read, so width and height share this function. A
// picture without a record measures 0.
template <uint16_t TextureHashInfo::*kMeasure>
int TextureMeasure(uint32_t imageId)
{
    const TextureHashInfo* record = MPackDataServer::GetInstance()->GetHashInfo(imageId);
    return record ? record->*kMeasure : 0;
}

int GetChatWindowSelectedChatLine()
{
    // The main interface, its chat window and the selected line can each be missing, and every gap
    // leads to the answer 0.
    const auto* hud = GetWnd<GameMainInterface>();
    const ChatWindow* chat = hud ? hud->GetChatWindow() : nullptr;
    const RDWnd2DRichEditCL* line = chat ? chat->GetSelectedChatLine() : nullptr;
    return line ? line->GetGUIID() : 0;
}

// The player.

int GetPlayerStatus()
{
    const GameStatus& status = *GameStatus::GetInstance();
    // The login flag counts only outside the game. In the game the role decides, and without a
    // role the answer is 0, logged out, even though the login flag may be set.
    if (!status.m_inGame)
        return status.m_loggedIn ? kLoggedIn : kLoggedOut;
    const CPlayer* player = Scene().GetSelfRole();
    if (!player)
        return kLoggedOut;
    return player->IsAlive() ? kAlive : kDead;
}

int GetStallState()
{
    const CPlayer* player = Scene().GetSelfRole();
    return player ? player->GetInStallState() : 0;
}

bool GetPlayerAutoAttac()
{
    const RDSmartPtr<CPlayerSelfCL> player = Scene().GetPlayerSelf();
    // Without a player the answer is false, the same as for a player whose automatic attack is
    // off.
    return player && player->GetAutoAttac();
}

std::string GetKillerName()
{
    const RDSmartPtr<CPlayerSelfCL> player = Scene().GetPlayerSelf();
    return player ? Utf8(player->GetKillName()) : std::string();
}

std::string GetCurHeroGUID()
{
    const RDSmartPtr<CPlayerSelfCL> player = Scene().GetPlayerSelf();
    // The GUID is given as decimal text, so that Lua does not have to hold 64 bits in a number. An
    // empty text means that there is no player.
    return player ? std::to_string(player->GetCurHeroGUID()) : std::string();
}

std::string GetViewEquipTarPlayerGUID()
{
    const OtherRoleEquiment* view = GetWnd<OtherRoleEquiment>();
    // A window that shows nobody has the GUID 0, which is turned into an empty text; scripts need
    // to test for that alone and not for "0" as well.
    return view && view->GetPlayerGUID() != 0 ? std::to_string(view->GetPlayerGUID()) : std::string();
}

/// Stays in GBK, as the stall window's name field holds it.
std::string GetPlayerSelfDefaultStallName()
{
    const CPlayer* player = Scene().GetSelfRole();
    // Name and suffix are both in GBK before they are joined. Converting only one of them would
    // mix two encodings in one text.
    return player ? player->GetPlayerName() + GbkText(kTextStallNameSuffix) : std::string();
}

// Maps.

const DATA::Map* MapByKeyName(std::string_view utf8KeyName)
{
    const DATA::MapConfig* maps = DBManager::GetInstance()->GetMapConfig();
    // The table is searched by GBK names, while scripts pass UTF-8. Without the conversion only
    // plain ASCII names would be found.
    return maps ? maps->GetByKeyName(StringHelper::convertUTF8ToGBK(utf8KeyName, true)) : nullptr;
}

const DATA::Map* MapById(int id)
{
    const DATA::MapConfig* maps = DBManager::GetInstance()->GetMapConfig();
    // The id is cut to 16 bits, so 65537 finds the same map as 1.
    return maps ? maps->Get(static_cast<uint16_t>(id)) : nullptr;
}

int GetMapOption()
{
    const DATA::MapConfig* maps = DBManager::GetInstance()->GetMapConfig();
    // The scene's key name is already in GBK and goes straight to the table. MapByKeyName would
    // convert it a second time and spoil it.
    const DATA::Map* map = maps ? maps->GetByKeyName(Scene().GetMapKeyName()) : nullptr;
    return map ? map->option : 0;
}

std::string GetMapNameByKeyName(Arg keyName)
{
    const DATA::Map* map = MapByKeyName(keyName);
    return map ? Utf8(map->name) : std::string();
}

std::string GetMapNameByID(int id)
{
    const DATA::Map* map = MapById(id);
    return map ? Utf8(map->name) : std::string();
}

int GetMiniMapImageID(int id)
{
    const DATA::Map* map = MapById(id);
    // The map stores a number for its small map, not the id of a picture; ConvertImageId makes the
    // id from it. An unknown map gives 0.
    return map ? static_cast<int>(ConvertImageId::GetMiniMapImageID(static_cast<uint32_t>(map->miniMap))) : 0;
}

// The rest.

std::string GetTimeStrWithFormat(Arg seconds, Arg format)
{
    // Only the low 32 bits of the time are kept, so 4294967297 is formatted like 1. Widening the
    // unsigned value afterwards keeps it from turning negative.
    const auto low = static_cast<uint32_t>(StringHelper::stringToUint64(seconds));
    return Tools::GetTimeStrWithFormat(int64_t{low}, format.c_str());
}

std::string GetCurWorkPath()
{
    FileBase* files = FileBase::GetInstance();
    // An empty text is the answer while there is no file system object.
    return files ? files->GetCurWorkPath() : std::string();
}

/// An empty list gives an empty part, where the draw would divide by its size.
std::string RandomPart(int count, std::string (NameManager::*byIndex)(int) const)
{
    const int draw = RandomGen::GetInstance()->GetOneRandNum(count);
    if (count <= 0)
        return {};
    // A negative draw must not reach the list as an index, hence its absolute value.
    return (NameManager::GetInstance()->*byIndex)(std::abs(draw));
}

std::string GetRandName(int gender)
{
    const NameManager& names = *NameManager::GetInstance();
    // The family name comes first and the given name follows without a space, as is usual in
    // Chinese names.
    std::string name = RandomPart(names.getSurNameLength(), &NameManager::getSurNameByIndex);
    // Only 1 selects the male names; every other number, not just one particular value, selects
    // the female ones.
    if (gender == kMale)
        name += RandomPart(names.getMaleNameLength(), &NameManager::getMaleNameByIndex);
    else
        name += RandomPart(names.getFemaleNameLength(), &NameManager::getFemaleNameByIndex);
    return name;
}

}  // namespace

LUA_TOPIC(GameLuaAPI_Getters)
{
    LUA_BIND(cl, GetNearbyTeamInfo);
    LUA_BIND(cl, GetRankList);
    LUA_BIND(cl, GetDelegateMineList);
    cl.Def("GetDelegateBuyList", GetDelegateList<false>);
    cl.Def("GetDelegateSellList", GetDelegateList<true>);
    // This list and those of the applicants and of all members take no third argument, so the
    // script's key must come right behind the count. The lists of members and online members
    // expect a title id in between.
    cl.Def("GetFamilyList", [](int start, int count, Arg key, Arg function) {
        return FamilyList(kFamilies, Tag::FamilyList, start, count, std::nullopt, key, function);
    });
    cl.Def("GetApplyPlayerList", [](int start, int count, Arg key, Arg function) {
        return FamilyList(kFamilyApplicants, Tag::FamilyAppliers, start, count, std::nullopt, key, function);
    });
    cl.Def("GetFamilyMenberList", [](int start, int count, int third, Arg key, Arg function) {
        return FamilyList(kFamilyMembers, Tag::FamilyMembers, start, count, third, key, function);
    });
    cl.Def("GetFamilyOnlineMenberList", [](int start, int count, int third, Arg key, Arg function) {
        return FamilyList(kFamilyOnlineMembers, Tag::FamilyOnlineMembers, start, count, third, key, function);
    });
    cl.Def("GetFamilyAllMenberList", [](int start, int count, Arg key, Arg function) {
        return FamilyList(kFamilyAllMembers, Tag::FamilyAllMembers, start, count, std::nullopt, key, function);
    });
    LUA_BIND(cl, GetMobaRoomMemberList);

    cl.Def("GetShowFashion", [] { return CPlayerSelfCL::FASHIONSHOW; });
    // This answer is fixed and does not follow any state, unlike the one above, which reads the
    // flag of the player class at each call.
    cl.Def("GetShowWeapFashion", [] { return false; });
    cl.Def("GetRockerWaklDis", [] { return RockerWnd::WALK_DIS; });
    cl.Def("GetRockerRadiusDis", [] { return RockerWnd::ROCK_RADIUS; });
    // These two give the frame's size from the game status, while GetScreenWidth and
    // GetScreenHeight give the design size of the engine's window. The pairs can differ, so a
    // script should not mix them in one calculation.
    cl.Def("GetHardWareWidth", [] { return GameStatus::GetInstance()->m_frameWidth; });
    cl.Def("GetHardWareHeight", [] { return GameStatus::GetInstance()->m_frameHeight; });
    cl.Def("GetHardWareType", [] { return kHardWareType; });
    cl.Def("GetScreenWidth", [] { return static_cast<int>(Engine::Window::Get().GetDesignSize().width); });
    cl.Def("GetScreenHeight", [] { return static_cast<int>(Engine::Window::Get().GetDesignSize().height); });
    cl.Def("GetColor", [](Arg name) { return GameUtilty::GetColor(name); });
    LUA_BIND(cl, GetFontStrHeight);
    LUA_BIND(cl, GetFontStrWidth);
    LUA_BIND(cl, GetRichEditFontStrWidth);
    // The original size of the picture is reported, as its hash record holds it, so no picture has
    // to be loaded for this.
    cl.Def("GetTextureWidth", TextureMeasure<&TextureHashInfo::originalWidth>);
    cl.Def("GetTextureHeight", TextureMeasure<&TextureHashInfo::originalHeight>);
    cl.Def("GetGameEventFlag", [](int flag) { return LuaHelp::GetGameEventFlag(flag); });
    cl.Def("GetEnableUseChatFace", [] { return ChatFaceData::GetInstance()->EnableUseChatFace(); });
    cl.Def("GetShowChannelText", [](int channel) { return CChatDataMgr::GetInstance()->GetShowChannel(channel); });
    LUA_BIND(cl, GetChatWindowSelectedChatLine);
    cl.Def("GetCursorColor", [] { return static_cast<uint32_t>(RDGetUIManager()->GetImeCtrlM()->GetCursorColor()); });
    LUA_BIND(cl, GetPlayerStatus);
    LUA_BIND(cl, GetStallState);
    LUA_BIND(cl, GetPlayerAutoAttac);
    cl.Def("GetBatteryLevel", [] { return PlatformSDK::GetInstance()->getBatteryLevel(); });
    cl.Def("GetNetSignalLevel", [] { return PlatformSDK::GetInstance()->getNetSignalLevel(); });
    cl.Def("GetAppName", [] { return PlatformSDK::GetInstance()->getAppName(); });
    cl.Def("GetDeviceInfo", [] { return PlatformSDK::GetInstance()->GetDeviceType(); });
    LUA_BIND(cl, GetKillerName);
    LUA_BIND(cl, GetCurWorkPath);
    // This and GetTextToClipBoard give an empty text at every call; a script that uses them has to
    // cope with that.
    cl.Def("GetMouseGUIItemData", [] { return std::string(); });
    cl.Def("GetTextToClipBoard", [] { return std::string(); });
    // The scene holds the name in GBK, so it is converted on the way out; GetMapNameByKeyName
    // converts it back and accepts the result as it is.
    cl.Def("GetCurMapKeyName", [] { return Utf8(Scene().GetMapKeyName()); });
    LUA_BIND(cl, GetMapOption);
    LUA_BIND(cl, GetMapNameByKeyName);
    LUA_BIND(cl, GetMapNameByID);
    LUA_BIND(cl, GetMiniMapImageID);
    cl.Def("GetCallBackCount", [](Arg name) { return ZCallBackMgr::s_instance.GetCallBackCount(name); });
    // This count and the one for trades use the same counter as GetCallBackCount but fix the
    // queue, so scripts need not know the queues' names.
    cl.Def("GetTeamInviteCount", [] { return ZCallBackMgr::s_instance.GetCallBackCount(CTeamDataMgr::kInviteQueue); });
    cl.Def("GetTradeRequestCount",
           [] { return ZCallBackMgr::s_instance.GetCallBackCount(CTradeP2PDataMgr::kRequestQueue); });
    LUA_BIND(cl, GetTimeStrWithFormat);
    // The id leaves as decimal text, the form in which the family functions also take their ids.
    cl.Def("GetPlayerSelfGUID", [] { return std::to_string(Scene().GetPlayerSelfID()); });
    LUA_BIND(cl, GetCurHeroGUID);
    LUA_BIND(cl, GetViewEquipTarPlayerGUID);
    LUA_BIND(cl, GetPlayerSelfDefaultStallName);
    LUA_BIND(cl, GetRandName);
}
