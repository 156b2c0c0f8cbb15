// One-call compression and decompression over the LZMA SDK, whose Debian package has only the coder sources.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr size_t kLzmaPropsSize = 5;

/// The two results that callers tell apart; every other is a failure.
inline constexpr int kLzmaOk = 0;
inline constexpr int kLzmaInputEnded = 6;

/// Writes the coder's properties to `outProps` and a stream without an end mark to `dest`.
int LzmaCompress(uint8_t* dest, size_t* destLength, const uint8_t* source, size_t sourceLength, uint8_t* outProps,
                 size_t* outPropsSize, int level, unsigned dictionarySize, int lc, int lp, int pb, int fastBytes,
                 int threads);

/// Stops when `dest` is full or the input is used up; both lengths then tell how far it came.
int LzmaUncompress(uint8_t* dest, size_t* destLength, const uint8_t* source, size_t* sourceLength, const uint8_t* props,
                   size_t propsSize);
