// What a voice clip is: its names, its frames, and the sound that it decodes to.
#include "Classes/Voice/RecordThread.h"

#include "Platform/Engine/FileSystem.h"

#include <opencore-amrnb/interf_dec.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace FileSystem = Engine::FileSystem;

namespace {

/// The payload bytes of an AMR-NB frame, by its type.
constexpr int kFramePayload[16] = {12, 13, 15, 17, 19, 20, 26, 31, 5, 6, 5, 5, 0, 0, 0, 0};

/// Takes the place of the normalizing effect: the loudest sample of a clip reaches this level.
constexpr float kNormalPeak = 0.9f * 32767;

// The frame type sits in bits 3 to 6 of the header, and the header byte itself adds one: 0x3C
// gives type 7, so 1 + 31 = 32 bytes. The result is at least 1, so a walk from frame to frame
// keeps moving.
size_t FrameSize(uint8_t header)
{
    return 1 + kFramePayload[(header >> 3) & 15];
}

void Normalize(std::vector<int16_t>& samples)
{
    // Held as an int because the magnitude of -32768 does not fit in an int16_t.
    int peak = 0;
    for (const int16_t sample : samples)
        peak = std::max(peak, std::abs(int{sample}));
    // Silence, or a clip without samples, has no peak to divide by.
    if (peak == 0)
        return;
    const float gain = kNormalPeak / static_cast<float>(peak);
    for (int16_t& sample : samples)
        sample = static_cast<int16_t>(std::clamp(std::lround(sample * gain), -32768L, 32767L));
}

}  // namespace

bool RecordThread::IsPlainClipName(std::string_view name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    return std::ranges::none_of(name, [](char c) {
        // Where char is signed, a byte from 0x80 up would be negative and count as a control
        // character; as unsigned it passes.
        const auto byte = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F;
    });
}

bool RecordThread::IsWholeClip(std::string_view file)
{
    if (file.size() > kMaxClipBytes || !file.starts_with(kClipMagic))
        return false;
    size_t at = kClipMagic.size();
    while (at < file.size())
        at += FrameSize(static_cast<uint8_t>(file[at]));
    // A cut last frame carries the walk past the end: 32 bytes wanted with 20 left overshoots by
    // 12. The magic with no frames after it counts as whole.
    return at == file.size();
}

std::vector<int16_t> RecordThread::DecodeClip(std::string_view file, size_t maxSamples)
{
    std::vector<int16_t> samples;
    if (file.size() <= kClipMagic.size() - 1 || !file.starts_with(kClipMagic))
        return samples;
    void* decoder = Decoder_Interface_init();
    if (!decoder)
        return samples;
    size_t at = kClipMagic.size();
    // A frame can be a single byte: what a clip may hold is bounded by its time, not by its size.
    while (at < file.size() && samples.size() + kFrameSamples <= maxSamples) {
        const size_t size = FrameSize(static_cast<uint8_t>(file[at]));
        // A cut last frame is dropped, and the frames decoded before it are still returned.
        if (at + size > file.size())
            break;
        int16_t frame[kFrameSamples] = {};
        Decoder_Interface_Decode(decoder, reinterpret_cast<const unsigned char*>(file.data() + at), frame, 0);
        samples.insert(samples.end(), std::begin(frame), std::end(frame));
        at += size;
    }
    Decoder_Interface_exit(decoder);
    return samples;
}

std::shared_ptr<Sound::Pcm> RecordThread::Decode(const JobSettings& settings, std::string_view clip)
{
    // A negative limit would wrap to a huge size_t, so it becomes 0, which yields a sound without
    // samples.
    const size_t longest =
        static_cast<size_t>(kSampleRate) * static_cast<size_t>(std::max(settings.maxRecordSeconds, 0));
    auto sound = std::make_shared<Sound::Pcm>(Sound::Pcm{.rate = kSampleRate, .channels = 1});
    sound->samples = DecodeClip(clip, longest);
    Normalize(sound->samples);
    return sound;
}

// The size is tested before the read, so an oversized file is not loaded. Whatever fails a test is
// removed, and Download then asks the voice service instead.
std::optional<std::string> RecordThread::ReadCachedClip(const JobSettings& settings, const std::string& name)
{
    const std::string path = settings.recordDirectory + name;
    const std::optional<FileSystem::FileVersion> version = FileSystem::GetFileVersion(path);
    std::optional<std::string> clip;
    if (version && version->size <= kMaxClipBytes)
        clip = FileSystem::ReadFile(path);
    if (clip && IsWholeClip(*clip))
        return clip;
    FileSystem::RemoveFile(path);
    return std::nullopt;
}

void RecordThread::ClearRecordFiles()
{
    for (const std::string& name : FileSystem::ListDirectory(m_recordDirectory)) {
        if (!name.ends_with('/'))
            FileSystem::RemoveFile(m_recordDirectory + name);
    }
}
