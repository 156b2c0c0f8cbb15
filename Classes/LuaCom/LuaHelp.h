// The player's event flags, record handles, and the game's questions about rules that the scripts define.
#pragma once

#include "Foundation/Core/RecordRegistry.h"

#include <array>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

class RDWndBaseCL;

struct EnhanceType {
    std::string name;  ///< GBK
    int type = 0;
};

struct ItemCanEnhanceType {
    int subType = 0;
    std::vector<std::string> typeNames;  ///< as Lua gives them
};

class LuaHelp {
public:
    // One-time events that scripts and guides remember, 1024 per role, in that role's "GameEventFlag.Dat".
    /// 1 also for a flag that does not exist.
    static int GetGameEventFlag(int flag);
    /// Saves at once. False for a flag that does not exist.
    static bool SetGameEventFlag(int flag, int value);
    // Of the local player; without one, loading only clears the flags.
    static void LoadGameEventFlag();
    static void SaveGameEventFlag();
    // Of any role.
    static void LoadGameEventFlag(uint64_t roleId);
    static void SaveGameEventFlag(uint64_t roleId);

    /// The handle of a record that its owner has entered in `RegistryOf<Record>()`; else 0.
    template <class Record>
    static int ConverPointerToID(const Record* record)
    {
        return static_cast<int>(RegistryOf<Record>().HandleOf(record));
    }
    /// Null once the record is gone, and for the handle of another kind.
    template <class Record>
    static Record* ConverIDToPointer(int handle)
    {
        return RegistryOf<Record>().Find(static_cast<uint32_t>(handle));
    }

    /// The tip on which the tip members of `UI` act.
    static void SetCurTipPtr(const RDWndBaseCL* tip);
    static RDWndBaseCL* GetCurTipPtr();

    // Each calls the Lua function of its name; a failure gives 0 or an empty text.
    static int GetEquipedBaseRefineLevel(bool flag);
    /// Scripts need not define this one.
    static int GetHeroEquipedBaseRefineLevel();
    static int GetEquipmentEnhanceStoneByLevel(int level);
    static int GetEquipmentEnhanceGoldByLevel(int level);
    static int GetEquipmentEnhance2StoneByLevel(int level);
    static int GetEquipmentEnhance2GoldByLevel(int level);
    static int GetEquipmentEnhance2SuccessPctByLevel(int level);
    static int GetXinyunPctAddByItemID(int itemId);
    static std::string GetEquipmentEnhanceDesc();
    static int GetEquipmentIdentifyGold();
    static int GetEnhanceTransferGold();
    static int GetEnhanceChangeGold();
    static int GetHorseIdentifyGold();
    static int GetHorseRestoreGold();
    static std::string GetEnhanceTypeStrByType(int type);

    // The lengths of the tables "EquipmentEnhanceParam" and "EquipmentEnhanceParam2".
    static int GetEquipmentEnhanceLevels();
    static int GetEquipmentEnhance2Levels();
    // From the tables "EnhanceTypeStr" and "ItemCanEnhanceTypes". Without the table: false, and `types` stays.
    static bool GetEnhanceTypeStr(std::vector<EnhanceType>& types);
    static bool GetItemCanEnhanceTypes(std::vector<ItemCanEnhanceType>& types);
    /// The GUIDs that `function(windowKind)` lists.
    static void GetItemGUIDByLuaFunc(int windowKind, const std::string& function, std::list<uint64_t>& guids);

    /// The name colour of a side in a castle or family war, by its name in UTF-8 or GBK; white for any other name.
    static uint32_t GetColorByName(const std::string& name);

private:
    static constexpr int kFlagCount = 1024;

    /// As in the file: flag n is bit n % 8 of byte n / 8.
    static inline std::array<uint8_t, kFlagCount / 8> s_GameEventFlag{};
};
