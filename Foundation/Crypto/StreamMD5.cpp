/*
 * Wraps an MD5 context in an object that can give its digest at any point and still take more
 * data. A flag tells whether the stored digest is current; reset and update clear it, and the next
 * request computes it anew.
 */
#include "Foundation/Crypto/StreamMD5.h"

#include "Foundation/Text/CVarTypeCvt.h"

#include <fstream>

namespace stream_md5 {

void MD5::reset()
{
    ::MD5::MD5Init(&m_context);
    m_finished = false;
}

void MD5::update(const void* data, size_t length)
{
    m_finished = false;
    ::MD5::MD5Update(&m_context, data, length);
}

void MD5::update(std::ifstream& file)
{
    if (!file)
        return;
    for (char piece[1024]; file;) {
        file.read(piece, sizeof piece);
        // The last read usually comes up short, so only the bytes that arrived are added.
        update(piece, file.gcount());
    }
    file.close();
}

const uint8_t* MD5::digest()
{
    if (!m_finished)
        final();
    return m_digest;
}

// Finishes a copy, so the running context stays free of padding and later updates continue the
// same message.
void MD5::final()
{
    ::MD5::MD5_CTX padded = m_context;
    ::MD5::MD5Final(m_digest, &padded);
    m_finished = true;
}

std::string MD5::bytesToHexString(const uint8_t* bytes, size_t length)
{
    return CVarTypeCvt::HexToStr(bytes, length, false);
}

}  // namespace stream_md5
