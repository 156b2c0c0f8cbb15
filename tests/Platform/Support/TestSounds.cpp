/*
 * Builds a WAV in memory from nested chunks and stores it in a zip under its event's name, so
 * "Sound/Tone" becomes "Sound/Tone.wav".
 */
#include "tests/Platform/Support/TestSounds.h"

#include "tests/Platform/Support/TestZip.h"
#include "tests/Support/TestBytes.h"

namespace {

std::string Chunk(const std::string& name, const std::string& content)
{
    std::string chunk = name;
    // The size is written lowest byte first: 16 becomes 10 00 00 00.
    for (int shift = 0; shift < 32; shift += 8)
        chunk += static_cast<char>(content.size() >> shift);
    return chunk + content;
}

}  // namespace

std::string ToneWav(int frames)
{
    const std::string high = Hex("0040"), low = Hex("00c0");
    std::string samples;
    // Bit 32 flips every 32 frames, starting low, so a period is 64 frames, about 689 Hz.
    for (int frame = 0; frame < frames; ++frame)
        samples += frame & 32 ? high : low;
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", Hex("0100 0100 44ac0000 88580100 0200 1000")) + Chunk("data", samples));
}

void WriteSoundBank(const std::string& path, const std::string& event, const std::string& wav)
{
    WriteZip(path, {{event + ".wav", wav}});
}
