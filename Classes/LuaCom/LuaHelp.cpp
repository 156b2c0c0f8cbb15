/*
 * Keeps a bit array of event flags in step with one file per role, and fetches rules from Lua
 * functions and tables. The flags live in a single static array, whichever role they belong to:
 * loading replaces its content, and each successful change writes the whole array back. The rule
 * getters hold no state and ask Lua at every call. The table readers check the type of each entry
 * before they convert it.
 */
#include "Classes/LuaCom/LuaHelp.h"

#include "Classes/App/GameStatus.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Core/DiskFile.h"
#include "Foundation/Text/StringHelper.h"
#include "QVGUI/Core/RDWndBaseCL.h"

#include <algorithm>
#include <optional>

namespace {

constexpr const char* kCurrentTipOption = "CurTipPointer";

constexpr uint32_t kOwnSideColor = 0xFF2943F3;
constexpr uint32_t kEnemySideColor = 0xFFF96C0F;
constexpr uint32_t kThirdSideColor = 0xFF48F91C;
constexpr uint32_t kNoSideColor = 0xFFFFFFFF;

// The names are compared as UTF-8, so this file must stay in that encoding.
constexpr std::pair<std::string_view, uint32_t> kWarSideColors[] = {
    {"攻城战我方", kOwnSideColor},   {"行会战我方", kOwnSideColor},     {"攻城战敌方", kEnemySideColor},
    {"行会战敌方", kEnemySideColor}, {"攻城战第三方", kThirdSideColor}, {"行会战第三方", kThirdSideColor},
};

std::optional<uint64_t> LocalRoleId()
{
    const GameSence& scene = *GameSence::GetInstance();
    return scene.GetSelfRole() ? std::optional(scene.GetPlayerSelfID()) : std::nullopt;
}

std::string FlagFilePath(uint64_t roleId)
{
    return GameStatus::GetInstance()->GetExteraDataPath() + "/Config/" + std::to_string(roleId) + "/GameEventFlag.Dat";
}

bool IsText(const CLuaValue& value)
{
    return value.GetType() == LuaType::String;
}

bool IsNumber(const CLuaValue& value)
{
    return value.GetType() == LuaType::Number;
}

/// Nothing when an entry is not a text.
std::optional<std::vector<std::string>> ReadTexts(const CLuaValue& list)
{
    // Reading ends at the first nil, so a gap hides what follows: {"a", nil, "b"} gives just "a".
    // An empty list gives an empty vector, which callers can tell from the nullopt of a wrong
    // entry.
    std::vector<std::string> texts;
    for (int i = 1; !list[i].IsNil(); ++i) {
        if (!IsText(list[i]))
            return std::nullopt;
        texts.push_back(list[i].GetString());
    }
    return texts;
}

}  // namespace

int LuaHelp::GetGameEventFlag(int flag)
{
    // Flag 10 is bit 2 of byte 1: with that byte at 0x04, 0x04 >> 2 & 1 gives 1. The range test
    // comes first because a negative or too large flag would index outside the array.
    return flag < 0 || flag >= kFlagCount ? 1 : s_GameEventFlag[flag / 8] >> flag % 8 & 1;
}

bool LuaHelp::SetGameEventFlag(int flag, int value)
{
    if (flag < 0 || flag >= kFlagCount)
        return false;
    uint8_t& byte = s_GameEventFlag[flag / 8];
    const int bit = 1 << flag % 8;
    // Any value but 0 sets the bit. For flag 10 the bit is 4: a byte of 0x01 becomes 0x05 when set
    // and 0x01 again when cleared, and its other seven flags stay.
    byte = value != 0 ? byte | bit : byte & ~bit;
    // Without a local player this writes nothing; the flag is then changed in memory alone, and
    // the result is still true.
    SaveGameEventFlag();
    return true;
}

void LuaHelp::LoadGameEventFlag()
{
    // Cleared even when there is no local player, so that the flags of the role before do not
    // linger.
    s_GameEventFlag.fill(0);
    if (const auto roleId = LocalRoleId())
        LoadGameEventFlag(*roleId);
}

void LuaHelp::SaveGameEventFlag()
{
    if (const auto roleId = LocalRoleId())
        SaveGameEventFlag(*roleId);
}

void LuaHelp::LoadGameEventFlag(uint64_t roleId)
{
    s_GameEventFlag.fill(0);
    // A file of another length is accepted: one of 100 bytes fills flags 0 to 799 and leaves the
    // rest at 0, and bytes beyond the array are ignored. When nothing can be read, a file of
    // cleared flags is written.
    if (const auto bytes = ReadDiskFile(FlagFilePath(roleId)))
        std::copy_n(bytes->begin(), std::min(bytes->size(), s_GameEventFlag.size()), s_GameEventFlag.begin());
    else
        SaveGameEventFlag(roleId);
}

void LuaHelp::SaveGameEventFlag(uint64_t roleId)
{
    // Writes whatever the array holds, as 128 raw bytes, without knowing whose flags they are. A
    // caller that passes an ID must have that role's flags loaded, or they overwrite the role's
    // file.
    WriteDiskFile(FlagFilePath(roleId), std::string(s_GameEventFlag.begin(), s_GameEventFlag.end()));
}

void LuaHelp::SetCurTipPtr(const RDWndBaseCL* tip)
{
    // Lua holds the window's GUIID rather than its address, so GetCurTipPtr looks the window up
    // anew at each call. No tip is stored as 0.
    LuaAux::SetLuaGlobal(kCurrentTipOption, tip ? tip->GetGUIID() : 0);
}

RDWndBaseCL* LuaHelp::GetCurTipPtr()
{
    return RDWndBaseCL::GetWndHandle(LuaAux::GetLuaGlobal(kCurrentTipOption, 0));
}

int LuaHelp::GetEquipedBaseRefineLevel(bool flag)
{
    // The function is found by this text, as in the getters below, so a rename in the scripts goes
    // unnoticed by the compiler.
    return CallLua<int>("GetEquipedBaseRefineLevel", flag);
}

int LuaHelp::GetEquipmentEnhanceStoneByLevel(int level)
{
    return CallLua<int>("GetEquipmentEnhanceStoneByLevel", level);
}

int LuaHelp::GetEquipmentEnhanceGoldByLevel(int level)
{
    return CallLua<int>("GetEquipmentEnhanceGoldByLevel", level);
}

int LuaHelp::GetEquipmentEnhance2StoneByLevel(int level)
{
    return CallLua<int>("GetEquipmentEnhance2StoneByLevel", level);
}

int LuaHelp::GetEquipmentEnhance2GoldByLevel(int level)
{
    return CallLua<int>("GetEquipmentEnhance2GoldByLevel", level);
}

int LuaHelp::GetEquipmentEnhance2SuccessPctByLevel(int level)
{
    return CallLua<int>("GetEquipmentEnhance2SuccessPctByLevel", level);
}

int LuaHelp::GetXinyunPctAddByItemID(int itemId)
{
    return CallLua<int>("GetXinyunPctAddByItemID", itemId);
}

std::string LuaHelp::GetEquipmentEnhanceDesc()
{
    return CallLua<std::string>("GetEquipmentEnhanceDesc");
}

int LuaHelp::GetEquipmentIdentifyGold()
{
    return CallLua<int>("GetEquipmentIdentifyGold");
}

int LuaHelp::GetEnhanceTransferGold()
{
    return CallLua<int>("GetEnhanceTransferGold");
}

int LuaHelp::GetEnhanceChangeGold()
{
    return CallLua<int>("GetEnhanceChangeGold");
}

int LuaHelp::GetHorseIdentifyGold()
{
    return CallLua<int>("GetHorseIdentifyGold");
}

int LuaHelp::GetHorseRestoreGold()
{
    return CallLua<int>("GetHorseRestoreGold");
}

std::string LuaHelp::GetEnhanceTypeStrByType(int type)
{
    return CallLua<std::string>("GetEnhanceTypeStrByType", type);
}

int LuaHelp::GetHeroEquipedBaseRefineLevel()
{
    constexpr const char* kFunction = "GetHeroEquipedBaseRefineLevel";
    // Asks first, so that a script without the function gives 0 without a failed call.
    return LuaAux::FunctionExist(kFunction) ? CallLua<int>(kFunction) : 0;
}

int LuaHelp::GetEquipmentEnhanceLevels()
{
    return LuaAux::GetValue("EquipmentEnhanceParam").Length();
}

int LuaHelp::GetEquipmentEnhance2Levels()
{
    return LuaAux::GetValue("EquipmentEnhanceParam2").Length();
}

bool LuaHelp::GetEnhanceTypeStr(std::vector<EnhanceType>& types)
{
    const CLuaValue rows = LuaAux::GetValue("EnhanceTypeStr");
    const int count = rows.Length();
    // An empty table counts as a missing one and also leaves `types` as it was.
    if (count == 0)
        return false;

    types.clear();
    for (int i = 1; i <= count; ++i) {
        const CLuaValue& row = rows[i];
        if (!IsText(row[1]) || !IsNumber(row[2])) {
            LogLuaBridgeFailure("GetEnhanceTypeStr");
            // Keeps the rows read so far and still returns true: if the third of four rows is
            // wrong, `types` ends up with two entries.
            break;
        }
        types.push_back({StringHelper::convertUTF8ToGBK(row[1].GetString(), true), row[2].GetInt()});
    }
    return true;
}

bool LuaHelp::GetItemCanEnhanceTypes(std::vector<ItemCanEnhanceType>& types)
{
    const CLuaValue rows = LuaAux::GetValue("ItemCanEnhanceTypes");
    const int count = rows.Length();
    if (count == 0)
        return false;

    types.clear();
    for (int i = 1; i <= count; ++i) {
        const CLuaValue& row = rows[i];
        const auto names = ReadTexts(row[2]);
        // A list with a wrong entry ends the reading here, which also guarantees that `names`
        // holds a value below.
        if (!IsNumber(row[1]) || !names) {
            LogLuaBridgeFailure("GetItemCanEnhanceTypes");
            break;
        }
        // An item kind without any type names voids the whole result, including the rows before
        // it, unlike a malformed row, which merely ends the reading.
        if (names->empty()) {
            types.clear();
            return false;
        }
        types.push_back({row[1].GetInt(), *names});
    }
    return true;
}

void LuaHelp::GetItemGUIDByLuaFunc(int windowKind, const std::string& function, std::list<uint64_t>& guids)
{
    guids.clear();
    const CLuaValue listed = CallLua<CLuaValue>(function, windowKind);
    for (const auto& [key, value] : listed.GetTable()) {
        // The IDs must be decimal texts; entries of other types are skipped, and the keys are
        // ignored.
        if (IsText(value))
            guids.push_back(value.GetId());
    }
}

uint32_t LuaHelp::GetColorByName(const std::string& name)
{
    const std::string utf8Name = StringHelper::convertGBKToUTF8(name, true);
    for (const auto& [side, color] : kWarSideColors) {
        if (side == utf8Name)
            return color;
    }
    return kNoSideColor;
}
