/*
 * Records from an OpenAL capture device, or from samples handed over by the program. Start picks
 * the source and a recorder keeps it until Stop, so a later UseSpokenInput does not move a running
 * one. The handed-over samples are one store for all recorders, guarded by a mutex, and whoever
 * takes them empties it.
 */
#include "Platform/Sound/Recorder.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cstring>
#include <mutex>
#include <utility>

namespace Sound {

namespace {

struct SpokenInput {
    std::mutex mutex;
    bool on = false;
    std::vector<int16_t> samples;
};

SpokenInput& Spoken()
{
    static SpokenInput input;
    return input;
}

}  // namespace

void Recorder::UseSpokenInput(bool on)
{
    const std::lock_guard lock(Spoken().mutex);
    Spoken().on = on;
    Spoken().samples.clear();
}

void Recorder::Speak(const std::vector<int16_t>& samples)
{
    const std::lock_guard lock(Spoken().mutex);
    if (Spoken().on)
        Spoken().samples.insert(Spoken().samples.end(), samples.begin(), samples.end());
}

int Recorder::DeviceCount()
{
    if (const std::lock_guard lock(Spoken().mutex); Spoken().on)
        return 1;
    // The names follow each other, and an empty one ends the list.
    int count = 0;
    for (auto* name = alcGetString(nullptr, ALC_CAPTURE_DEVICE_SPECIFIER); name && *name; name += std::strlen(name) + 1)
        ++count;
    return count;
}

bool Recorder::Start(int rate, int bufferSeconds)
{
    if (IsRecording())
        return false;
    // The lock lasts to the end of the if statement. Clearing drops what was spoken before this
    // recording.
    if (const std::lock_guard lock(Spoken().mutex); Spoken().on) {
        Spoken().samples.clear();
        m_fed = true;
        return true;
    }
    // The buffer length counts samples, not bytes: 16000 a second for 5 seconds asks for 80000.
    m_device = alcCaptureOpenDevice(nullptr, rate, AL_FORMAT_MONO16, rate * bufferSeconds);
    if (m_device)
        alcCaptureStart(m_device);
    return IsRecording();
}

void Recorder::Stop()
{
    m_fed = false;
    if (!m_device)
        return;
    alcCaptureStop(m_device);
    // The pointer is nulled as the device closes, so a second Stop, as from the destructor,
    // returns early.
    alcCaptureCloseDevice(std::exchange(m_device, nullptr));
}

std::vector<int16_t> Recorder::TakeSamples()
{
    if (m_fed) {
        const std::lock_guard lock(Spoken().mutex);
        return std::exchange(Spoken().samples, {});
    }
    ALCint count = 0;
    if (m_device)
        alcGetIntegerv(m_device, ALC_CAPTURE_SAMPLES, 1, &count);
    std::vector<int16_t> samples(count);
    if (count > 0)
        alcCaptureSamples(m_device, samples.data(), count);
    return samples;
}

}  // namespace Sound
