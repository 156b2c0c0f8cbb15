#include "Classes/LuaCom/GameBaseBridgeCL.h"

#include "Classes/App/Tools.h"
#include "Classes/DataMgr/ProhibitWordCheck.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Foundation/Text/CPP_AUX.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "QVGUI/RichText/GUIStringParse.h"

using LuaAux::GetLuaGlobal;

namespace {

constexpr uint32_t kStallTitleImage = 1902000049;
constexpr uint32_t kFollowedStallTitleImage = 1902000045;
constexpr uint32_t kFirstVipImage = 1857010057;
constexpr int kVipImageCount = 10;
/// From level 1; the last is for all higher ones too.
constexpr RDColor kMonsterNameColors[] = {0xFF00FFFF, 0xFF00B7D4, 0xFF0086C8, 0xFF6D6DCD,
                                          0xFF4B4BE3, 0xFF0033FF, 0xFF0008C5};

/// 0 when the scripts do not define the function.
template <class... Args>
int Ask(std::string_view function, const Args&... arguments)
{
    return LuaAux::FunctionExist(function) ? CallLua<int>(function, arguments...) : 0;
}

}  // namespace

void GameBaseBridgeCL::OnPlayerStallTitleInit(uint32_t& normalImage, uint32_t& careImage, RDColor& careColor,
                                              RDColor& normalColor)
{
    normalImage = GetLuaGlobal("NormalStallTitleImageID", kStallTitleImage);
    careImage = GetLuaGlobal("CareStallTitleImageID", kFollowedStallTitleImage);
    careColor = Tools::GetColor(GetLuaGlobal("CareStallTitleFontColor", "WHITE"));
    normalColor = Tools::GetColor(GetLuaGlobal("NormalStallTitleFontColor", "WHITE"));
}

RDColor GameBaseBridgeCL::GetMonsterNameColorByLevel(int level, std::string_view)
{
    if (const uint32_t color = Ask("GetMonsterNameColorByLevel", level))
        return color;
    return level > 0 ? kMonsterNameColors[std::min<int>(level, std::size(kMonsterNameColors)) - 1] : PlainColor();
}

bool GameBaseBridgeCL::MonsterShowLevel()
{
    return GetLuaGlobal("MonsterShowLevel", false);
}

int GameBaseBridgeCL::PlayerTextPosOffset()
{
    return GetLuaGlobal("PlayerTextPosOffset", 0);
}

int GameBaseBridgeCL::PlayerHPPosOffset()
{
    return GetLuaGlobal("PlayerHPPosOffset", 0);
}

void GameBaseBridgeCL::NpcQuestHeadImage(std::array<uint32_t, 4>& images)
{
    const auto parts = StringHelper::stringSplit(GetLuaGlobal("NpcQuestHeadImage", ""), ',');
    if (parts.size() == images.size() - 1)
        std::ranges::transform(parts, images.begin() + 1, CPP_AUX::StrToAll<uint32_t>);
}

int GameBaseBridgeCL::GetVIPLevelImagesCount()
{
    return Ask("GetVIPLevelImagesCount");
}

uint32_t GameBaseBridgeCL::GetVIPLevelImages(int level)
{
    if (LuaAux::FunctionExist("GetVIPLevelImages"))
        return CallLua<int>("GetVIPLevelImages", level);
    return level >= 1 && level <= kVipImageCount ? kFirstVipImage + level - 1 : 0;
}

RDPoint GameBaseBridgeCL::GetVIPImageOffset(int level)
{
    return {Ask("GetVIPImageXOffset", level), Ask("GetVIPImageYOffset", level)};
}

int GameBaseBridgeCL::GetAvatarEffectBlend(int part)
{
    return GetLuaGlobal("AVATAR_EFFECTBLEND" + std::to_string(part), 0);
}

uint32_t GameBaseBridgeCL::GetAvatarEffectMask(int part)
{
    return GetLuaGlobal("AVATAR_EFFECTMASK" + std::to_string(part), 0xFFFFFFFFu);
}

uint32_t GameBaseBridgeCL::GetAvatarEffectMaskForce()
{
    return GetLuaGlobal("AVATAR_EFFECTMASKFORCE", 0u);
}

bool GameBaseBridgeCL::ShowDigBodyMagic()
{
    return GetLuaGlobal("ShowDigBodyMagic", true);
}

int GameBaseBridgeCL::ShowDigWithStand()
{
    return GetLuaGlobal("ShowDigWithStand", 1);
}

uint32_t GameBaseBridgeCL::PlayerDigImage()
{
    return GetLuaGlobal("PlayerDigImage", kDefaultDigImage);
}

bool GameBaseBridgeCL::PickUpAllItem()
{
    return GetLuaGlobal("PickUpAllItem", true);
}

bool GameBaseBridgeCL::ShowAllItemName()
{
    return GetLuaGlobal("ShowAllItemName", true);
}

RDColor GameBaseBridgeCL::GetItemLinkColorByItemID(int itemId)
{
    if (const uint32_t color = Ask("GetItemLinkColorByItemID", itemId))
        return color;
    const DATA::ItemConfig* items = DBManager::GetInstance()->GetItemConfig();
    const DATA::Item* item = items ? items->Get(itemId) : nullptr;
    return item ? RDColor(Tools::GetColor(TextOf(item->color))) : PlainColor();
}

void GameBaseBridgeCL::OnBadKeyWord(std::string& text)
{
    std::string utf8 = StringHelper::convertGBKToUTF8(text, true);
    text = StringHelper::convertUTF8ToGBK(ProhibitWordCheck::GetInstance()->ReplaceBanChatWord(utf8), true);
}

uint32_t GameBaseBridgeCL::GetChatFaceImageID(std::string_view text, int& length)
{
    RichEditScripData code;
    length = GUIStringParse::ParseControlCode(text, code);
    return static_cast<uint32_t>(code.Number<int64_t>("ID").value_or(0));
}

bool GameBaseBridgeCL::IsLinkControl(std::string_view text, std::string_view name)
{
    return GUIStringParse::IsLinkControl(text, name);
}

void GameBaseBridgeCL::GameLuaEvent(int id)
{
    OnGameLuaEvent(static_cast<LuaEvent>(id));
}

void GameBaseBridgeCL::GameLuaEvent(int id, int value)
{
    OnGameLuaEvent(static_cast<LuaEvent>(id), value);
}
