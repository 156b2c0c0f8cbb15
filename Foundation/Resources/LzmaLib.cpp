/*
 * Wraps the one-call encoder and decoder of the LZMA SDK, supplying the allocator and settings
 * that they ask for.
 */
#include "Foundation/Resources/LzmaLib.h"

#include <cstdlib>

extern "C" {
#include <lzma/LzmaDec.h>
#include <lzma/LzmaEnc.h>
}

// Callers see only our own constants, so a mismatch with the SDK's values must stop the build.
static_assert(kLzmaPropsSize == LZMA_PROPS_SIZE && kLzmaOk == SZ_OK && kLzmaInputEnded == SZ_ERROR_INPUT_EOF);

namespace {

ISzAlloc g_heap = {
    [](void*, size_t size) { return std::malloc(size); },
    [](void*, void* address) { std::free(address); },
};

}  // namespace

int LzmaCompress(uint8_t* dest, size_t* destLength, const uint8_t* source, size_t sourceLength, uint8_t* outProps,
                 size_t* outPropsSize, int level, unsigned dictionarySize, int lc, int lp, int pb, int fastBytes,
                 int threads)
{
    CLzmaEncProps props;
    // Must run before the fields are set, as it resets all of them to their defaults.
    LzmaEncProps_Init(&props);
    props.level = level;
    props.dictSize = dictionarySize;
    props.lc = lc;
    props.lp = lp;
    props.pb = pb;
    props.fb = fastBytes;
    props.numThreads = threads;
    // Without an end mark a decoder can tell the end only by a full destination or by input
    // running out.
    constexpr int kNoEndMark = 0;
    return LzmaEncode(dest, destLength, source, sourceLength, &props, outProps, outPropsSize, kNoEndMark, nullptr,
                      &g_heap, &g_heap);
}

int LzmaUncompress(uint8_t* dest, size_t* destLength, const uint8_t* source, size_t* sourceLength, const uint8_t* props,
                   size_t propsSize)
{
    ELzmaStatus status;
    // LZMA_FINISH_ANY lets decoding stop at a full destination even if the stream goes on.
    return LzmaDecode(dest, destLength, source, sourceLength, props, static_cast<unsigned>(propsSize), LZMA_FINISH_ANY,
                      &status, &g_heap);
}
