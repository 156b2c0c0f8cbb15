// The wall clock in milliseconds and the size of the window.
#pragma once

#include <cstdint>

class SystemUtil {
public:
    /// Wraps at 32 bits: compare times by unsigned difference.
    static uint32_t getTime();

    /// The design screen size in points, stored once at start-up.
    static inline float win_width = 1280;
    static inline float win_height = 720;
};
