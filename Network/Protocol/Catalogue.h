// The tables from module and message id to name, encoder and decoder, and coding of any message through them.
#pragma once

#include "Network/Protocol/CNetData.h"
#include "Network/Protocol/MessageIds.h"
#include "Network/Protocol/RecordMemory.h"

#include <span>
#include <string>
#include <string_view>

namespace Proto {

struct MessageCodec {
    Message header;
    const char* name;
    size_t recordSize;
    int (*encode)(const void* record, CNetData* data);
    int (*decode)(void* record, CNetData* data);
};

/// The messages of one module, indexed by id.
struct ModuleCodec {
    ModuleId moduleId;
    std::span<const MessageCodec> messages;

    /// Null for a message of another module or with an unknown id.
    const MessageCodec* Find(const Message& header) const
    {
        return header.moduleId == moduleId && header.msgId < messages.size() ? &messages[header.msgId] : nullptr;
    }

    /// Writes the body and gives its length; -1 when the message is not ours or does not fit.
    int Encode(const Message& message, char* buffer, int size) const;

    /// Builds the body's record at `record`. Null when the body is not ours, which leaves the record untouched, or is
    /// malformed. Bytes after the last field are ignored.
    Message* Decode(const char* body, int length, void* record) const;

    /// Sets `data` to the start of a body and gives its message id, known or not; -1 when the body is not ours.
    int Open(const char* body, int length, CNetData& data) const
    {
        data.Prepare(const_cast<char*>(body), length);
        Message header;
        if (data.DelBlob(&header, sizeof header) < 0 || header.moduleId != moduleId)
            return -1;
        data.Reset();
        return header.msgId;
    }
};

extern const ModuleCodec kLoginCodec, kSocialCodec, kGameCodec, kGlobalCodec, kDataInfoCodec;

/// The four modules whose messages travel.
std::span<const ModuleCodec* const> AllModules();

/// Null for unknown ids.
const MessageCodec* FindMessage(const Message& header);

/// The body of a message of any module, in either direction; empty when it cannot be encoded.
std::string EncodeMessage(const Message& message);
/// The same, written to `buffer`: its length, or -1 when it cannot be encoded or does not fit into `size` bytes.
int EncodeMessage(const Message& message, char* buffer, int size);

/// Decodes a body of any module into `area`, which must have the default size. Null when it is unknown or malformed.
Message* DecodeMessage(std::string_view body, RecordMemory& area);

}  // namespace Proto
