#pragma once

#include "Platform/Sound/Pcm.h"

#include <map>
#include <memory>
#include <string>

using ALCdevice = struct ALCdevice_struct;
using ALCcontext = struct ALCcontext_struct;

namespace Sound {

/// Names one playing sound. Never reused, so a handle that outlives its sound is harmless. 0 is no sound.
using Handle = int32_t;

struct Position {
    float x = 0, y = 0, z = 0;
};

struct PlayOptions {
    float volume = 1;
    bool muted = false;
    bool loop = false;
    /// Where the sound is, for a 3D sound; a 2D sound has no position and is heard alike everywhere.
    std::optional<Position> position;
    /// A 3D sound fades evenly with its distance from the listener and is silent from this far on.
    float range = 1000;
};

/// Plays events from banks, sound files and raw samples. Without a device everything succeeds silently and no sound
/// is ever playing. A bank is a zip of WAV files, each named "<event path>.wav". Used by one thread at a time.
class Mixer {
public:
    enum class Output {
        Device,    ///< the system's default device
        Loopback,  ///< no device: Render() pulls the mixed samples
    };
    static constexpr int kLoopbackRate = 44100;

    explicit Mixer(Output output = Output::Device);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Adds the events of a bank, replacing those of the same path. A damaged bank is logged and adds nothing.
    bool LoadBank(const std::string& path);
    bool HasEvent(const std::string& event) const { return m_events.contains(event); }

    /// Each gives 0 when there is nothing to play, no device or no free channel.
    Handle PlayEvent(const std::string& event, const PlayOptions& options = {});
    Handle PlayPcm(const Pcm& pcm, const PlayOptions& options = {});

    bool IsPlaying(Handle sound) const;
    void Stop(Handle sound);
    void StopAll();
    void SetVolume(Handle sound, float volume);
    void SetMuted(Handle sound, bool muted);
    void SetPosition(Handle sound, Position position);

    void SetListener(Position position);

    /// Mixes the next `frames` stereo frames of a loopback mixer.
    Pcm Render(int frames);

private:
    class Buffer;
    struct Channel {
        unsigned source;
        std::shared_ptr<Buffer> buffer;
        float volume;
        bool muted;
    };

    /// Makes this mixer's context the current one; false without a device.
    bool Activate() const;
    Channel* FindChannel(Handle sound);
    std::shared_ptr<Buffer> Upload(const Pcm& pcm);
    Handle Start(std::shared_ptr<Buffer> buffer, const PlayOptions& options);
    void ReleaseFinishedChannels();
    static void ApplyGain(const Channel& channel);

    ALCdevice* m_device = nullptr;
    ALCcontext* m_context = nullptr;
    Output m_output;
    std::map<std::string, std::shared_ptr<Buffer>> m_events;
    std::map<Handle, Channel> m_channels;
    Handle m_lastHandle = 0;
};

}  // namespace Sound
