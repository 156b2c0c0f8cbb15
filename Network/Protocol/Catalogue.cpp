/*
 * Expands the message lists into one constant table per module and codes messages through them.
 * The module id in a message's header picks the table, the message id is the index of the row, and
 * the row's functions do the coding. The functions for any module try the tables of AllModules in
 * turn until one succeeds.
 */
#include "Network/Protocol/Catalogue.h"

#include "Network/Protocol/AllMessages.h"
#include "Network/Protocol/Codec/Coders.h"

#include <type_traits>
#include <utility>

namespace Proto {
namespace {

// The values stand in the order of MessageCodec's fields. Each listed message needs a coder pair
// whose names end in its own, or the build fails.
#define PROTO_CODEC_ROW(id, Name) {IdOf<Name>::kHeader, #Name, sizeof(Name), EnCode##Name, DeCode##Name},

constexpr MessageCodec kLoginMessages[] = {PROTO_LOGIN_MESSAGES(PROTO_CODEC_ROW)};
constexpr MessageCodec kSocialMessages[] = {PROTO_SOCIAL_MESSAGES(PROTO_CODEC_ROW)};
constexpr MessageCodec kGameMessages[] = {PROTO_GAME_MESSAGES(PROTO_CODEC_ROW)};
constexpr MessageCodec kGlobalMessages[] = {PROTO_GLOBAL_MESSAGES(PROTO_CODEC_ROW)};
constexpr MessageCodec kDataInfoMessages[] = {PROTO_DATA_INFO_MESSAGES(PROTO_CODEC_ROW)};

// Records are built in raw memory, without a constructor.
#define PROTO_CHECK_RECORD(id, Name) static_assert(std::is_trivial_v<Name> && sizeof(Name) <= kMaxMessageSize);
PROTO_ALL_MESSAGES(PROTO_CHECK_RECORD)

consteval ModuleCodec MakeModule(ModuleId moduleId, std::span<const MessageCodec> messages)
{
    // Find uses the message id as an index, so row n must hold id n. The function runs only at
    // compile time, where reaching the throw stops the build: ids 0, 1, 3 fail at index 2.
    for (size_t index = 0; index < messages.size(); ++index) {
        if (messages[index].header.msgId != index)
            throw "the ids of a list must count up from 0";
    }
    return {moduleId, messages};
}

}  // namespace

const ModuleCodec kLoginCodec = MakeModule(kLoginModule, kLoginMessages);
const ModuleCodec kSocialCodec = MakeModule(kSocialModule, kSocialMessages);
const ModuleCodec kGameCodec = MakeModule(kGameModule, kGameMessages);
const ModuleCodec kGlobalCodec = MakeModule(kGlobalModule, kGlobalMessages);
const ModuleCodec kDataInfoCodec = MakeModule(kDataInfoModule, kDataInfoMessages);

int ModuleCodec::Encode(const Message& message, char* buffer, int size) const
{
    const MessageCodec* codec = Find(message);
    if (!codec)
        return -1;
    CNetData data;
    data.Prepare(buffer, size);
    return codec->encode(&message, &data);
}

Message* ModuleCodec::Decode(const char* body, int length, void* record) const
{
    CNetData data;
    // Open reads the header and then rewinds, so the decoder starts again from the first byte of
    // the body.
    const int id = Open(body, length, data);
    // The id is checked against the table before it is used as an index, so the record is
    // untouched unless a decoder runs.
    if (id < 0 || std::cmp_greater_equal(id, messages.size()) || messages[id].decode(record, &data) < 0)
        return nullptr;
    return static_cast<Message*>(record);
}

std::span<const ModuleCodec* const> AllModules()
{
    // kDataInfoCodec is not listed, so the functions below never consult its table; its messages
    // need that codec itself. The array is static because the returned span refers to it.
    static constexpr const ModuleCodec* kModules[] = {&kLoginCodec, &kSocialCodec, &kGameCodec, &kGlobalCodec};
    return kModules;
}

const MessageCodec* FindMessage(const Message& header)
{
    for (const ModuleCodec* module : AllModules()) {
        if (const MessageCodec* codec = module->Find(header))
            return codec;
    }
    return nullptr;
}

int EncodeMessage(const Message& message, char* buffer, int size)
{
    for (const ModuleCodec* module : AllModules()) {
        // A module gives -1 both for a message it does not know and for one that does not fit, so
        // the search goes on in either case.
        if (const int length = module->Encode(message, buffer, size); length >= 0)
            return length;
    }
    return -1;
}

std::string EncodeMessage(const Message& message)
{
    // One buffer per thread serves repeated calls without a new allocation, and threads cannot
    // overwrite each other's bytes. The result is copied out by length, as a body may contain zero
    // bytes.
    thread_local const RecordMemory buffer;
    const int length = EncodeMessage(message, buffer.Get(), kMaxMessageSize);
    return length >= 0 ? std::string(buffer.Get(), length) : std::string();
}

Message* DecodeMessage(std::string_view body, RecordMemory& area)
{
    for (const ModuleCodec* module : AllModules()) {
        // A decoder that fails midway may leave part of a record in the area, so its contents
        // count only when the result is not null.
        if (Message* message = module->Decode(body.data(), static_cast<int>(body.size()), area.Get()))
            return message;
    }
    return nullptr;
}

}  // namespace Proto
