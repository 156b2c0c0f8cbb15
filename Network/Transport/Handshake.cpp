/*
 * Turns the two handshake records into framed packets and back by copying their memory as it is;
 * FromBody expects the body without its frame.
 */
#include "Network/Transport/Handshake.h"

#include "Network/Transport/CPacketParser.h"

#include <bit>

namespace {

// Both records lie in memory as they travel.
static_assert(sizeof(HandshakeRequest) == 8 && sizeof(HandshakeReply) == 12);
// No byte is swapped, so version 1 travels as 01 00 00 00.
static_assert(std::endian::native == std::endian::little);

template <class Record>
std::string PacketOf(const Record& record)
{
    return FramePacket({reinterpret_cast<const char*>(&record), sizeof record});
}

template <class Record>
std::optional<Record> RecordIn(std::string_view body)
{
    // Only the length is checked; the field values are left to the caller.
    if (body.size() != sizeof(Record))
        return std::nullopt;
    Record record;
    // Copied rather than cast, since the body may not be aligned.
    body.copy(reinterpret_cast<char*>(&record), sizeof record);
    return record;
}

}  // namespace

std::string HandshakeRequest::ToPacket() const
{
    return PacketOf(*this);
}

std::optional<HandshakeRequest> HandshakeRequest::FromBody(std::string_view body)
{
    return RecordIn<HandshakeRequest>(body);
}

std::string HandshakeReply::ToPacket() const
{
    return PacketOf(*this);
}

std::optional<HandshakeReply> HandshakeReply::FromBody(std::string_view body)
{
    return RecordIn<HandshakeReply>(body);
}
