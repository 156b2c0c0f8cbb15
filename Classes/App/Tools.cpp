/*
 * Hands small requests on to the subsystem that can answer them: colours, digests, file copies,
 * sounds, script globals and the text table. Only the two name lookups decide something here, by
 * turning a number into a text id. Nothing is stored between calls.
 */
#include "Classes/App/Tools.h"

#include "Classes/App/SoundNameTable.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Foundation/Crypto/MD5.h"
#include "Foundation/Drawing/ColorNames.h"
#include "GameData/Roles/RoleAttr.h"
#include "GameData/Settings/SettingFiles.h"
#include "GameData/Texts/MultiLanguageManager.h"

namespace {

constexpr int kTextUnknown = 197;
constexpr int kTextMale = 337;
constexpr int kTextFemale = 338;

constexpr int kTextWarrior = 109;  // then the others downwards, in the order of RoleJob

constexpr int kMale = 1;
constexpr int kFemale = 2;
constexpr int kDefaultMoneyDigits = 8;

}  // namespace

uint32_t Tools::GetColor(std::string_view text)
{
    return RDGetColor(text);
}

std::string Tools::GetMD5(std::string_view text)
{
    // Every byte: a signature must cover all that the request carries, a zero byte and what follows it too.
    return MD5::HexOf(text, true);
}

std::string Tools::GetPlayerGender(int sex)
{
    return Text(sex == kMale ? kTextMale : sex == kFemale ? kTextFemale : kTextUnknown);
}

std::string Tools::GetPlayerProfession(int job)
{
    // Text ids fall while job numbers rise, so the job one above kJobWarrior gets 109 - 1 = 108.
    // The range test keeps other numbers from picking an unrelated text.
    return Text(job >= kJobWarrior && job <= kJobTaoist ? kTextWarrior - (job - kJobWarrior) : kTextUnknown);
}

bool Tools::CopyFile(const std::string& source, const std::string& target)
{
    return SettingFiles::Copy(source, target);
}

void Tools::GameStatusBeginSelSvr()
{
    SoundNameTable::GetInstance()->PlaySoundByID(SoundNameTable::kTitleMusic);
}

void Tools::GameStatusBeginSelRole()
{
    SoundNameTable::GetInstance()->PlaySoundByID(SoundNameTable::kSelectRoleMusic);
}

void Tools::GameStatusClearSelRoleSnd()
{
    // This may give null, and then there is no tune to stop.
    if (SoundNameTable* sounds = SoundNameTable::PeekInstance())
        sounds->StopSoundByID(SoundNameTable::kSelectRoleMusic);
}

void Tools::GameStatusBeginEnterGame()
{
    // Both tunes are stopped, whichever of the earlier stages the player comes from.
    SoundNameTable::GetInstance()->StopSoundByID(SoundNameTable::kTitleMusic);
    GameStatusClearSelRoleSnd();
}

bool Tools::GetShowAchieveMsg()
{
    return LuaAux::GetLuaGlobal("ShowAchieveMsg", true);
}

int Tools::GetInputMoneyMaxCharNum()
{
    return LuaAux::GetLuaGlobal("InputMoneyMaxCharNum", kDefaultMoneyDigits);
}
