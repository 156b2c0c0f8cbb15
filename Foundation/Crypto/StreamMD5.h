// An MD5 that is fed bit by bit. Reading the digest does not end the message: more may follow.
#pragma once

#include "Foundation/Crypto/MD5.h"

#include <iosfwd>

namespace stream_md5 {

class MD5 {
public:
    MD5() { reset(); }
    MD5(const void* data, size_t length) : MD5() { update(data, length); }
    explicit MD5(std::string_view text) : MD5() { update(text); }
    explicit MD5(std::ifstream& file) : MD5() { update(file); }

    void reset();
    void update(const void* data, size_t length);
    void update(std::string_view text) { update(text.data(), text.size()); }
    /// Reads the file to its end and closes it.
    void update(std::ifstream& file);

    /// The 16 bytes for everything fed so far.
    const uint8_t* digest();
    /// In lower case.
    std::string toString() { return bytesToHexString(digest(), sizeof m_digest); }
    static std::string bytesToHexString(const uint8_t* bytes, size_t length);

private:
    void final();

    ::MD5::MD5_CTX m_context;
    uint8_t m_digest[::MD5::kDigestSize] = {};
    bool m_finished = false;
};

}  // namespace stream_md5
