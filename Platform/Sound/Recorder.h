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
    bool IsRecording() const { return m_device != nullptr; }

    /// The samples that arrived since the last call.
    std::vector<int16_t> TakeSamples();

private:
    ALCdevice* m_device = nullptr;
};

}  // namespace Sound
