/*
 * Plays samples through OpenAL. Upload copies them into a Buffer, Start gives each playing sound a
 * source and a handle, and the other methods find the channel again by that handle. OpenAL calls
 * act on the current context, so Activate has to come before them. A sound that has ended keeps
 * its channel until Stop or a later Start removes it.
 */
#include "Platform/Sound/Mixer.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/ZipArchive.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace Sound {
namespace {

constexpr size_t kMaxChannels = 64;
constexpr std::string_view kSoundSuffix = ".wav";

bool IsSourcePlaying(ALuint source)
{
    // Stands as the answer if the query fails, so an invalid source counts as not playing.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace

/// Samples on the device, shared by an event and the channels that play it.
class Mixer::Buffer {
public:
    explicit Buffer(const Pcm& pcm)
    {
        alGenBuffers(1, &m_id);
        alBufferData(m_id, pcm.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.samples.data(),
                     ALsizei(pcm.samples.size() * sizeof(int16_t)), pcm.rate);
    }
    ~Buffer() { alDeleteBuffers(1, &m_id); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    ALuint Id() const { return m_id; }

private:
    ALuint m_id = 0;
};

Mixer::Mixer(Output output) : m_output(output)
{
    // Pairs of attribute and value, ended by 0: 16-bit stereo at kLoopbackRate, which is the
    // layout that Render hands out.
    constexpr ALCint kLoopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                          ALC_STEREO_SOFT,
                                          ALC_FORMAT_TYPE_SOFT,
                                          ALC_SHORT_SOFT,
                                          ALC_FREQUENCY,
                                          kLoopbackRate,
                                          0};
    const bool loopback = output == Output::Loopback;
    m_device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (m_device)
        m_context = alcCreateContext(m_device, loopback ? kLoopbackFormat : nullptr);
    if (Activate())
        alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    else
        LogInfo("No sound device: the game runs silent");
}

Mixer::~Mixer()
{
    // The order matters: sources go before the buffers they use, both need the context, and the
    // device can close only once its context is gone.
    if (Activate()) {
        StopAll();
        m_events.clear();
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(m_context);
    }
    if (m_device)
        alcCloseDevice(m_device);
}

bool Mixer::LoadBank(const std::string& path)
{
    const auto bank = Engine::ZipArchive::Open(path);
    if (!bank) {
        LogError("Cannot read the sound bank %s", path.c_str());
        return false;
    }

    // Gathered apart from m_events, so a damaged entry halfway through leaves the loaded events
    // untouched. Without a device the buffers are null, yet the events are still known by name.
    std::map<std::string, std::shared_ptr<Buffer>> events;
    for (const auto& name : bank->GetNames()) {
        if (!name.ends_with(kSoundSuffix))
            continue;
        const auto pcm = DecodeWav(bank->Read(name).value_or(""));
        if (!pcm) {
            LogError("The sound bank %s is damaged at %s", path.c_str(), name.c_str());
            return false;
        }
        events[name.substr(0, name.size() - kSoundSuffix.size())] = Upload(*pcm);
    }
    // A replaced buffer lives on while a channel still plays it, since the channel shares its
    // ownership.
    for (auto& [event, buffer] : events)
        m_events[event] = std::move(buffer);
    return true;
}

Handle Mixer::PlayEvent(const std::string& event, const PlayOptions& options)
{
    const auto found = m_events.find(event);
    return found == m_events.end() ? 0 : Start(found->second, options);
}

Handle Mixer::PlayPcm(const Pcm& pcm, const PlayOptions& options)
{
    // The channel becomes the only owner of this buffer, so the samples are freed along with it.
    return Start(Upload(pcm), options);
}

bool Mixer::IsPlaying(Handle sound) const
{
    const auto found = m_channels.find(sound);
    return found != m_channels.end() && Activate() && IsSourcePlaying(found->second.source);
}

void Mixer::Stop(Handle sound)
{
    if (const auto* channel = FindChannel(sound)) {
        // The source goes first, because OpenAL refuses to delete a buffer that is still attached
        // to one; erasing the channel may then free the buffer.
        alDeleteSources(1, &channel->source);
        m_channels.erase(sound);
    }
}

void Mixer::StopAll()
{
    while (!m_channels.empty())
        Stop(m_channels.begin()->first);
}

void Mixer::SetVolume(Handle sound, float volume)
{
    if (auto* channel = FindChannel(sound)) {
        channel->volume = volume;
        ApplyGain(*channel);
    }
}

void Mixer::SetMuted(Handle sound, bool muted)
{
    if (auto* channel = FindChannel(sound)) {
        channel->muted = muted;
        ApplyGain(*channel);
    }
}

void Mixer::SetPosition(Handle sound, Position position)
{
    if (const auto* channel = FindChannel(sound))
        alSource3f(channel->source, AL_POSITION, position.x, position.y, position.z);
}

void Mixer::SetListener(Position position)
{
    if (Activate())
        alListener3f(AL_POSITION, position.x, position.y, position.z);
}

Pcm Mixer::Render(int frames)
{
    // Two samples to a frame, so 100 frames make 200 values. They start as zeros and stay silent
    // unless this is a working loopback mixer.
    Pcm pcm{kLoopbackRate, 2, std::vector<int16_t>(frames * 2)};
    if (m_output == Output::Loopback && Activate())
        alcRenderSamplesSOFT(m_device, pcm.samples.data(), frames);
    return pcm;
}

bool Mixer::Activate() const
{
    return m_context && (alcGetCurrentContext() == m_context || alcMakeContextCurrent(m_context));
}

// Also makes the context current, so callers can use the source at once. The pointer holds until
// the channel is erased.
Mixer::Channel* Mixer::FindChannel(Handle sound)
{
    const auto found = m_channels.find(sound);
    if (found == m_channels.end())
        return nullptr;
    Activate();
    return &found->second;
}

std::shared_ptr<Mixer::Buffer> Mixer::Upload(const Pcm& pcm)
{
    return !pcm.samples.empty() && Activate() ? std::make_shared<Buffer>(pcm) : nullptr;
}

Handle Mixer::Start(std::shared_ptr<Buffer> buffer, const PlayOptions& options)
{
    if (!buffer || !Activate())
        return 0;
    // Finished sounds make room before the limit is checked, so only those still playing count
    // towards kMaxChannels.
    ReleaseFinishedChannels();
    if (m_channels.size() >= kMaxChannels)
        return 0;

    Channel channel{0, std::move(buffer), options.volume, options.muted};
    alGenSources(1, &channel.source);
    alSourcei(channel.source, AL_BUFFER, ALint(channel.buffer->Id()));
    alSourcei(channel.source, AL_LOOPING, options.loop);
    // A sound without a position is placed relative to the listener, at the zero offset set below,
    // so it stays at the same distance wherever the listener goes.
    alSourcei(channel.source, AL_SOURCE_RELATIVE, !options.position);
    // With the linear model and OpenAL's default reference distance of 1, a range of 1000 gives
    // half gain at 500.5.
    alSourcef(channel.source, AL_MAX_DISTANCE, options.range);
    ApplyGain(channel);

    const Handle sound = ++m_lastHandle;
    // Must come before SetPosition, which looks the channel up by its handle.
    m_channels.emplace(sound, channel);
    SetPosition(sound, options.position.value_or(Position{}));
    alSourcePlay(channel.source);
    return sound;
}

void Mixer::ReleaseFinishedChannels()
{
    for (auto next = m_channels.begin(); next != m_channels.end();) {
        // The iterator moves on before Stop erases the channel, which would invalidate it.
        const auto& [sound, channel] = *next++;
        if (!IsSourcePlaying(channel.source))
            Stop(sound);
    }
}

void Mixer::ApplyGain(const Channel& channel)
{
    // Muting leaves the stored volume alone, so unmuting brings it back. A volume of 1.5 plays as
    // 1.
    alSourcef(channel.source, AL_GAIN, channel.muted ? 0 : std::clamp(channel.volume, 0.0f, 1.0f));
}

}  // namespace Sound
