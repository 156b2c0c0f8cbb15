// Small services that much of the game shares. Each topic has a source file of its own, Tools_<Topic>.cpp.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Tools {

// Time

/// Seconds since the epoch.
int64_t GetCurTime();
/// Local time as "%Y-%m-%d %H:%M:%S".
std::string GetCurTimeStr();
std::string GetTimeStr(uint64_t seconds);
/// Local time in a strftime format; empty when that gives more than 31 characters.
std::string GetTimeStrWithFormat(int64_t seconds, const char* format);
/// A duration in days and hours or, below a day, in hours and minutes. UTF-8.
std::string GetTimeDesc(uint32_t seconds);
/// The image id of the frame that an animation shows at this moment.
int64_t getCurFrameIndex(int64_t firstImageId, int millisecondsPerFrame, int frameCount);

// Texts, digests and files

/// ARGB of "#RRGGBB", "#RRGGBBAA" or a colour's name; white for anything else.
uint32_t GetColor(std::string_view text);
/// Of the text up to its first zero byte, as 32 upper-case digits.
std::string GetMD5(std::string_view text);
/// UTF-8.
std::string GetPlayerGender(int sex);
/// Creates no folder.
bool CopyFile(const std::string& source, const std::string& target);

// What the player types into the account windows. Each tells the player when it refuses.

bool CheckAccount(std::string_view text);
bool CheckPassword(std::string_view text);
bool CheckPhone(std::string_view text);
bool CheckPhoneVerifyCode(std::string_view text);

// The music of the stages before the world. A tune that plays already goes on.

void GameStatusBeginSelSvr();
void GameStatusBeginSelRole();
void GameStatusClearSelRoleSnd();
void GameStatusBeginEnterGame();

// Options of the scripts

bool GetShowAchieveMsg();
int GetInputMoneyMaxCharNum();

}  // namespace Tools
