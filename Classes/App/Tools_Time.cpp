/*
 * Formats times and durations and picks animation frames. The ready-made time texts all go through
 * GetTimeStrWithFormat, while the frames run on the SystemUtil counter and not on the game's
 * clock.
 */
#include "Classes/App/Tools.h"

#include "Foundation/Core/SystemUtil.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Platform/Engine/Clock.h"

#include <ctime>

namespace {

constexpr int kTextDays = 334;
constexpr int kTextHours = 335;
constexpr int kTextMinutes = 336;

}  // namespace

int64_t Tools::GetCurTime()
{
    return Engine::Clock::Milliseconds() / 1000;
}

std::string Tools::GetUnixTime()
{
    return std::to_string(GetCurTime());
}

std::string Tools::GetCurTimeStr()
{
    return GetTimeStr(static_cast<uint64_t>(GetCurTime()));
}

std::string Tools::GetTimeStr(uint64_t seconds)
{
    return GetTimeStrWithFormat(static_cast<int64_t>(seconds), "%Y-%m-%d %H:%M:%S");
}

std::string Tools::GetTimeStrWithFormat(int64_t seconds, const char* format)
{
    const time_t time = seconds;
    tm local{};
    if (!format || !localtime_r(&time, &local))
        return {};
    char text[32];
    // strftime returns 0 when the text and its terminator exceed the array. Used as the length,
    // that gives an empty string without reading the array.
    return {text, strftime(text, sizeof text, format, &local)};
}

std::string Tools::GetTimeDesc(uint32_t seconds)
{
    const uint32_t minutes = seconds / 60;
    const uint32_t hours = minutes / 60;
    const uint32_t days = hours / 24;
    // What is left over is dropped: 93784 seconds give 1 day and 2 hours, 3784 give 1 hour and 3
    // minutes.
    if (days > 0)
        return std::to_string(days) + Text(kTextDays) + std::to_string(hours % 24) + Text(kTextHours);
    return std::to_string(hours) + Text(kTextHours) + std::to_string(minutes % 60) + Text(kTextMinutes);
}

int64_t Tools::getCurFrameIndex(int64_t firstImageId, int millisecondsPerFrame, int frameCount)
{
    if (millisecondsPerFrame <= 0 || frameCount <= 0)
        return firstImageId;
    // With 100 ms per frame and 4 frames, time 1350 gives 13 % 4 = 1, the second image. No start
    // time is kept, so animations of equal timing run in step.
    return firstImageId + int64_t{SystemUtil::getTime()} / millisecondsPerFrame % frameCount;
}
