#pragma once

#include <cstdint>

/// How often the calling thread has allocated so far; only the difference of two calls means something.
int64_t AllocationCount();
