#pragma once

#include <cstdint>
#include <vector>

using ALCdevice = struct ALCdevice_struct;

namespace Sound {

/// Records 16-bit mono sound from the default microphone.
class Recorder {
public:
    Recorder() = default;
    ~Recorder() { Stop(); }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    static int DeviceCount();

    /// False without a microphone, or while recording. Samples that are not taken within `bufferSeconds` are lost.
    bool Start(int rate, int bufferSeconds);
    void Stop();
    bool IsRecording() const { return m_device != nullptr || m_fed; }

    /// The samples that arrived since the last call.
    std::vector<int16_t> TakeSamples();

    /// In place of the microphone, for machines without one: while on, there is one recording device, and what
    /// `Speak` gives is what the recording hears, as if it had just arrived.
    static void UseSpokenInput(bool on);
    static void Speak(const std::vector<int16_t>& samples);

private:
    ALCdevice* m_device = nullptr;
    bool m_fed = false;
};

}  // namespace Sound
