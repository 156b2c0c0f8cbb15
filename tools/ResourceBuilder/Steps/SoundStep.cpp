// sounds/: each file describes the sounds of one bank.
#include "tools/ResourceBuilder/Core/CodeDigests.h"
#include "tools/ResourceBuilder/Core/Files.h"
#include "tools/ResourceBuilder/Core/SourceText.h"
#include "tools/ResourceBuilder/Core/ZipWriter.h"
#include "tools/ResourceBuilder/Sound/Synthesizer.h"
#include "tools/ResourceBuilder/Steps/Steps.h"

#include <cmath>

namespace Resources {
namespace {

// Both limits are in seconds; ParseLayer applies the first to the end of a layer and the second to
// its note length.
constexpr double kLongestSound = 300;
constexpr double kShortestNote = 0.001;

const std::map<std::string, Wave> kWaves = {
    {"sine", Wave::kSine}, {"triangle", Wave::kTriangle}, {"square", Wave::kSquare},
    {"saw", Wave::kSaw},   {"noise", Wave::kNoise},
};
// Maps an option's word to the field it sets, so ParseLayer needs no case for each. A further
// option of type double takes just a row here.
const std::map<std::string, double SoundLayer::*> kOptions = {
    {"at", &SoundLayer::start},      {"length", &SoundLayer::length}, {"ring", &SoundLayer::ring},
    {"attack", &SoundLayer::attack}, {"gain", &SoundLayer::gain},     {"repeat", &SoundLayer::repeat},
};

/// Hertz, or a name such as "F#4".
double ParsePitch(std::string_view text, const Origin& origin)
{
    // A letter's position is its distance from C in semitones, with dots for the black keys: C is
    // 0, F is 5, A is 9.
    constexpr std::string_view kScale = "C.D.EF.G.A.B";
    // Octave 4 times 12, plus 9 for A.
    constexpr int kSemitoneOfA4 = 57;
    // Zero and negative numbers fall through to the name check, which refuses them.
    if (const auto hertz = TryParseNumber(text); hertz && *hertz > 0)
        return *hertz;
    if (text.size() < 2 || text[0] < 'A' || text[0] > 'G')
        throw BuildError(origin, "'" + std::string(text) + "' is not a pitch");
    const int shift = text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
    // The octave follows the letter, or the sharp or flat sign if there is one. "F#4" gives 4 * 12
    // + 5 + 1 = 54, three semitones below A4, so about 370 Hz.
    const int64_t octave = ParseInteger(text.substr(shift == 0 ? 1 : 2), origin, 0, 9);
    const int semitone = static_cast<int>(octave) * 12 + static_cast<int>(kScale.find(text[0])) + shift;
    return 440 * std::exp2((semitone - kSemitoneOfA4) / 12.0);
}

// "-" is a rest with both pitches zero, "A4>A5" slides from 440 to 880 Hz, and a single pitch is
// used for both ends.
Note ParseNote(std::string_view text, const Origin& origin)
{
    if (text == "-")
        return {};
    const size_t slide = text.find('>');
    const double from = ParsePitch(text.substr(0, slide), origin);
    return {from, slide == text.npos ? from : ParsePitch(text.substr(slide + 1), origin)};
}

// Reads a line such as "square C4,-,E4>G4 length=0.2 gain=0.3". The notes form one word, so no
// blank may stand between them. Fields without an option keep the defaults of SoundLayer, and of a
// repeated option the last one counts.
SoundLayer ParseLayer(const SourceLine& line)
{
    const auto words = Split(line.text);
    if (words.size() < 2 || !kWaves.contains(words[0]))
        throw BuildError(line.origin, "expected a wave and its notes");
    SoundLayer layer{kWaves.at(words[0])};
    for (const auto& note : Split(words[1], ","))
        layer.notes.push_back(ParseNote(note, line.origin));
    for (size_t i = 2; i < words.size(); ++i) {
        const auto option = Split(words[i], "=");
        if (option.size() != 2 || !kOptions.contains(option[0]) || option[1].starts_with('-'))
            throw BuildError(line.origin, "'" + words[i] + "' is not an option");
        layer.*kOptions.at(option[0]) = ParseNumber(option[1], line.origin);
    }
    // Checked after all options, since they come in any order and together decide the end. Four
    // notes of 0.1 s repeated twice with a ring of 0.5 s end at 0.8 + 0.5 = 1.3 s.
    if (layer.length < kShortestNote || layer.End() > kLongestSound)
        throw BuildError(line.origin, "the layer is too short or too long");
    return layer;
}

std::string MakeBank(const std::vector<SourceLine>& lines)
{
    ZipWriter bank;
    for (auto line = lines.begin(); line != lines.end();) {
        const SourceLine& event = *line++;
        std::vector<SoundLayer> layers;
        while (line != lines.end() && line->indented)
            layers.push_back(ParseLayer(*line++));
        // Only the first line of a file can be an indented event, because the loop above consumes
        // all indented lines that follow an event.
        if (event.indented || layers.empty())
            throw BuildError(event.origin, "expected an event path, followed by its indented layers");
        bank.Add(event.text + ".wav", Synthesize(layers), event.origin);
    }
    return bank.Finish();
}

}  // namespace

// One set of event paths spans all files, so a path is claimed across banks and not just within
// its own.
void BuildSounds(BuildContext& context)
{
    UniqueKeys events;
    for (const auto& path : ListFiles(context.sources / "sounds", ".txt")) {
        const auto lines = ReadLines(path);
        // Claimed outside the cached work: a bank taken from the cache does not pass through
        // MakeBank, and a check there would be skipped.
        for (const auto& line : lines) {
            if (!line.indented)
                events.Claim(line.text, line.origin);
        }
        // The file's text is part of the cache key, so an edited source gets a new bank.
        const std::string bank = context.cache.Get(kSoundCodeDigest + ReadFile(path), [&] { return MakeBank(lines); });
        context.output.Put("Sound/" + path.stem().string() + ".bank", bank, {path});
    }
}

}  // namespace Resources
