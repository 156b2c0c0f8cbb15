/*
 * Turns layers of notes into the bytes of a mono 16-bit WAV. Synthesize grows one buffer to the
 * end of the latest layer and lets MixNote add the notes to it, with a fresh Oscillator for each.
 * Once all layers are mixed, the samples are squeezed into range and written after a header whose
 * sizes depend on their count.
 */
#include "tools/ResourceBuilder/Sound/Synthesizer.h"

#include "tools/ResourceBuilder/Core/Files.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace Resources {
namespace {

constexpr uint32_t kSampleRate = 22050;

struct WavHeader {
    char riff[4] = {'R', 'I', 'F', 'F'};
    uint32_t riffSize = 0;
    char waveAndFormat[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    uint32_t formatSize = 16;
    uint16_t encoding = 1;  // PCM
    uint16_t channels = 1;
    uint32_t sampleRate = kSampleRate;
    uint32_t bytesPerSecond = kSampleRate * sizeof(int16_t);
    uint16_t bytesPerSample = sizeof(int16_t);
    uint16_t bitsPerSample = 16;
    char data[4] = {'d', 'a', 't', 'a'};
    uint32_t dataSize = 0;
};
static_assert(sizeof(WavHeader) == 44);

class Oscillator {
public:
    explicit Oscillator(Wave wave) : m_wave(wave) {}

    /// The next sample, from -1 to 1.
    double Next(double hertz)
    {
        const double step = hertz / kSampleRate;
        m_phase = std::fmod(m_phase + step, 1.0);
        switch (m_wave) {
        case Wave::kSine:
            return std::sin(2 * std::numbers::pi * m_phase);
        case Wave::kTriangle:
            return 4 * std::abs(m_phase - 0.5) - 1;
        case Wave::kSquare:
            return m_phase < 0.5 ? 1 : -1;
        case Wave::kSaw:
            return 2 * m_phase - 1;
        case Wave::kNoise:
            return NextNoise(step);
        }
        return 0;
    }

private:
    /// White noise through a low-pass filter.
    double NextNoise(double cutOff)
    {
        const double white = 2.0 * static_cast<double>(m_random()) / std::minstd_rand::max() - 1;
        // The cut-off comes in as a share of the sample rate, so the pitch of a noise note sets
        // how muffled it sounds.
        m_noise += (white - m_noise) * (1 - std::exp(-2 * std::numbers::pi * cutOff));
        return m_noise;
    }

    Wave m_wave;
    double m_phase = 0;
    double m_noise = 0;
    // Keeps its default seed, so the same layers give the same noise each time.
    std::minstd_rand m_random;
};

size_t ToSamples(double seconds)
{
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

void MixNote(const SoundLayer& layer, const Note& note, double start, std::vector<double>& mix)
{
    const size_t first = ToSamples(start);
    const size_t count = ToSamples(layer.length + layer.ring);
    // One sample more than asked, so that an attack of 0 does not divide by zero.
    const auto attack = static_cast<double>(ToSamples(layer.attack) + 1);
    Oscillator oscillator(layer.wave);
    for (size_t i = 0; i < count && first + i < mix.size(); ++i) {
        const double progress = static_cast<double>(i) / static_cast<double>(count);
        const double envelope = std::min(static_cast<double>(i) / attack, 1.0) * (1 - progress) * (1 - progress);
        // Glides evenly in pitch rather than in hertz: from 220 to 880, the midpoint is 440.
        mix[first + i] += layer.gain * envelope * oscillator.Next(note.from * std::pow(note.to / note.from, progress));
    }
}

}  // namespace

std::string Synthesize(const std::vector<SoundLayer>& layers)
{
    std::vector<double> mix;
    for (const auto& layer : layers) {
        mix.resize(std::max(mix.size(), ToSamples(layer.End())));
        // A fractional repeat ends partway through the notes: 1.5 times 3 notes gives 4.
        const auto noteCount = static_cast<size_t>(layer.repeat * static_cast<double>(layer.notes.size()));
        for (size_t i = 0; i < noteCount; ++i) {
            // A note without a pitch is a rest: nothing sounds, but the next one still starts a
            // length later.
            if (const Note& note = layer.notes[i % layer.notes.size()]; note.from > 0)
                MixNote(layer, note, layer.start + layer.length * static_cast<double>(i), mix);
        }
    }

    WavHeader header;
    header.dataSize = static_cast<uint32_t>(mix.size() * sizeof(int16_t));
    // Counts what follows the size field itself: 100 samples give 200 bytes of data and 236 here.
    header.riffSize = header.dataSize + static_cast<uint32_t>(sizeof header - offsetof(WavHeader, waveAndFormat));
    std::string wav;
    AppendRecord(wav, header);
    // Loud layers saturate softly instead of clipping.
    for (const double sample : mix)
        AppendRecord(wav, static_cast<int16_t>(std::tanh(sample) * INT16_MAX));
    return wav;
}

}  // namespace Resources
