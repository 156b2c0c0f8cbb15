// Long texts of forms and talks arrive deflated, without their length.
#include "Classes/Handlers/NetDataGS.h"

#include <zlib.h>

// Inflates a zlib block of unknown size by guessing a buffer and doubling it until the text fits.
bool NetDataGS::Uncompr(std::string_view packed, std::string& text)
{
    constexpr size_t kFirstRatio = 3;
    constexpr size_t kMaxLength = 16 * 1024 * 1024;

    // For 100 packed bytes the tries are 300, 600, 1200 and so on up to the limit; empty input
    // gives 0 and fails at once.
    for (size_t capacity = packed.size() * kFirstRatio; capacity != 0 && capacity <= kMaxLength; capacity *= 2) {
        std::string inflated(capacity, '\0');
        uLongf length = capacity;
        const int result = uncompress(reinterpret_cast<Bytef*>(inflated.data()), &length,
                                      reinterpret_cast<const Bytef*>(packed.data()), packed.size());
        if (result == Z_OK) {
            inflated.resize(length);
            text = std::move(inflated);
            return true;
        }
        // Only a buffer that was too small is worth another try.
        if (result != Z_BUF_ERROR)
            break;
    }
    text.clear();
    return false;
}
