// The microphone, what a scenario says into it, and the clock that the sound device plays on.
#include "tools/Drive/Driver.h"

#include "Platform/Sound/Recorder.h"

#include <chrono>
#include <cmath>
#include <numbers>

namespace {

constexpr int kRate = 8000;
constexpr double kAmplitude = 12000;

/// speak_tone(hz, milliseconds): the microphone hears a tone, as if it had just arrived. The first call puts the
/// microphone in place of the machine's own.
CLuaValue SpeakTone(Driver&, const CLuaValue& arguments)
{
    const double hz = arguments[1].GetFloat();
    const int milliseconds = arguments[2].GetInt();
    if (hz <= 0 || milliseconds <= 0)
        throw StepFailure("a tone has a frequency and a length");
    std::vector<int16_t> samples(static_cast<size_t>(kRate) * milliseconds / 1000);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(kAmplitude * std::sin(2 * std::numbers::pi * hz * i / kRate));
    Sound::Recorder::Speak(samples);
    return {};
}

CLuaValue UseMicrophone(Driver&, const CLuaValue&)
{
    Sound::Recorder::UseSpokenInput(true);
    return {};
}

/// sound_clock(): milliseconds of the wall clock, on which the sound device plays, whereas the scenario's clock runs
/// as fast as the frames do.
CLuaValue SoundClock(Driver&, const CLuaValue&)
{
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

const DriverFunctions kFunctions = {
    {"use_test_microphone", UseMicrophone},
    {"speak_tone", SpeakTone},
    {"sound_clock", SoundClock},
};

}  // namespace
