#include "Platform/Sound/Recorder.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cstring>
#include <utility>

namespace Sound {

int Recorder::DeviceCount()
{
    // The names follow each other, and an empty one ends the list.
    int count = 0;
    for (auto* name = alcGetString(nullptr, ALC_CAPTURE_DEVICE_SPECIFIER); name && *name; name += std::strlen(name) + 1)
        ++count;
    return count;
}

bool Recorder::Start(int rate, int bufferSeconds)
{
    if (m_device)
        return false;
    m_device = alcCaptureOpenDevice(nullptr, rate, AL_FORMAT_MONO16, rate * bufferSeconds);
    if (m_device)
        alcCaptureStart(m_device);
    return IsRecording();
}

void Recorder::Stop()
{
    if (!m_device)
        return;
    alcCaptureStop(m_device);
    alcCaptureCloseDevice(std::exchange(m_device, nullptr));
}

std::vector<int16_t> Recorder::TakeSamples()
{
    ALCint count = 0;
    if (m_device)
        alcGetIntegerv(m_device, ALC_CAPTURE_SAMPLES, 1, &count);
    std::vector<int16_t> samples(count);
    if (count > 0)
        alcCaptureSamples(m_device, samples.data(), count);
    return samples;
}

}  // namespace Sound
