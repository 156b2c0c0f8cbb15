#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Sound {

/// Uncompressed 16-bit sound; the samples of a stereo sound alternate left and right.
struct Pcm {
    int rate = 0;
    int channels = 1;
    std::vector<int16_t> samples;
};

/// Reads a mono or stereo 16-bit WAV file; nothing for any other bytes.
std::optional<Pcm> DecodeWav(std::string_view file);

}  // namespace Sound
