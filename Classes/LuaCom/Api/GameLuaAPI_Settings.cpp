// The members of `CL` with which the scripts of the settings pages write the player's options.
#include "Classes/LuaCom/LuaBinder.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/GameWndLibAPI.h"
#include "Classes/Windows/Settings/GameProtectSetting.h"
#include "Classes/Windows/Settings/GameSettingDlg.h"
#include "Foundation/Text/CPP_AUX.h"
#include "GameData/Settings/GameSettingParse.h"

namespace {

// Scripts pass these numbers, so the values must stay as they are. kUseHpRate is handled by
// ChangeBasicSetting, the others by SetProtectValue, where they choose the list to write.
enum ProtectCode : int {
    kUseHpRate = 2001,
    kDelay = 2003,
    kThreshold = 2004,
    kRateThreshold = 2005,
    kRowSwitch = 2006,
    kChoice = 2007,
};

void ChangeBasicSetting(int code, bool on)
{
    GameProtectSettingData* protect = GameSettingParse::GetInstance()->GetGameProtectSettingData();
    // Any other code is ignored without a word to the script.
    if (protect && code == kUseHpRate)
        protect->m_UseHPRate = on;
}

// T follows from the list, so the same text is read as whatever type that list holds.
template <class T>
void SetRow(std::vector<T>& list, int row, std::string_view text)
{
    // Lists are not grown here: with four rows, rows 0 to 3 are written and -1 or 4 is ignored.
    // std::ssize is signed, which keeps the comparison with a negative row correct.
    if (row >= 0 && row < std::ssize(list))
        list[row] = CPP_AUX::StrToAll<T>(text);
}

void SetProtectValue(GameProtectSettingData& protect, int code, int row, std::string_view text)
{
    // A code without a case, kUseHpRate included, leaves the data unchanged.
    switch (code) {
    case kDelay:
        return SetRow(protect.m_DelayTime, row, text);
    case kThreshold:
        return SetRow(protect.m_HPData, row, text);
    case kRateThreshold:
        return SetRow(protect.m_HPRateData, row, text);
    case kRowSwitch:
        return SetRow(protect.m_CheckData, row, text);
    case kChoice:
        return SetRow(protect.m_SelectDataIndex, row, text);
    }
}

// The result is true on every path, even when there are no settings to write or the row is
// ignored.
bool SetProtectIndex(int code, int row, std::string_view text)
{
    GameProtectSettingData* protect = GameSettingParse::GetInstance()->GetGameProtectSettingData();
    if (!protect)
        return true;
    // The value is stored before the page is told to update, and it is stored just the same when
    // the dialog is closed and there is no page.
    SetProtectValue(*protect, code, row, text);
    const auto* dialog = GetWnd<GameSettingDlg>();
    if (GameProtectSetting* page = dialog ? dialog->GetGameProtectSetting() : nullptr)
        page->UpdataPlayerProtectData();
    return true;
}

}  // namespace

LUA_TOPIC(GameLuaAPI_Settings)
{
    cl.Def("SetBasicSetting", GameWndLibAPI::BasicCheckChange);
    LUA_BIND(cl, ChangeBasicSetting);
    LUA_BIND(cl, SetProtectIndex);
}
