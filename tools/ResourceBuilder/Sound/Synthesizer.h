// Makes a short sound out of layers of simple waves.
#pragma once

#include <string>
#include <vector>

namespace Resources {

enum class Wave { kSine, kTriangle, kSquare, kSaw, kNoise };

/// A slide between two pitches in hertz; a rest has neither.
struct Note {
    double from = 0;
    double to = 0;
};

/// Times are in seconds.
struct SoundLayer {
    Wave wave = Wave::kSine;
    std::vector<Note> notes;
    double start = 0;
    double length = 0.1;  ///< From one note to the next.
    double ring = 0;      ///< How long a note sounds on into the following ones.
    double attack = 0.005;
    double gain = 0.5;
    double repeat = 1;

    double End() const { return start + length * repeat * static_cast<double>(notes.size()) + ring; }
};

/// A WAV file of one 16-bit channel.
std::string Synthesize(const std::vector<SoundLayer>& layers);

}  // namespace Resources
