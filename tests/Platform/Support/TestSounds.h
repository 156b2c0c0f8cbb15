#pragma once

#include <string>

/// A WAV file of a mono square wave at 44,100 Hz and half the full scale.
std::string ToneWav(int frames = 4096);

/// Writes a sound bank that holds one event. The folder must exist.
void WriteSoundBank(const std::string& path, const std::string& event, const std::string& wav);
