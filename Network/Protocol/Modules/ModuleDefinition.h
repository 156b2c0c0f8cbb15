// The bodies of what ModuleClass.h declares, for the sources of the five module classes.
#pragma once

#include "Network/Protocol/Catalogue.h"
#include "Network/Protocol/Codec/Coders.h"

// One jump by id serves both the decoder and the operation; going through the decoder table would cost a second.
#define PROTO_HANDLE_MESSAGE(id, Name)                                                                                 \
    case id:                                                                                                           \
        if (Proto::DeCode##Name(record, &data) < 0)                                                                    \
            return false;                                                                                              \
        OnRecv_##Name(*static_cast<Proto::Name*>(record));                                                             \
        return true;

// A jump through a table by id is mispredicted nearly whenever the next message is of another kind than the last, and
// costs a third of the decoding; the tree of compares that replaces it is learnt as the traffic repeats.
#if defined(__GNUC__) && !defined(__clang__)
#define PROTO_DISPATCH_BY_COMPARES [[gnu::optimize("no-jump-tables")]]
#else
#define PROTO_DISPATCH_BY_COMPARES
#endif

// The messages that arrive most often are looked for first, in the order of a short list, before the tree.
#define PROTO_HANDLE_FREQUENT_MESSAGE(Name)                                                                            \
    if (id == Proto::IdOf<Proto::Name>::kHeader.msgId) {                                                               \
        if (Proto::DeCode##Name(record, &data) < 0)                                                                    \
            return false;                                                                                              \
        OnRecv_##Name(*static_cast<Proto::Name*>(record));                                                             \
        return true;                                                                                                   \
    }

/// For a module without messages that come more often than the others.
#define PROTO_NO_FREQUENT_MESSAGES(X)

/// Defines the two entry points of a module class. FREQUENT lists, as X(name), messages of LIST to look for first.
#define PROTO_DEFINE_MODULE(Class, codec, LIST, FREQUENT)                                                              \
    int Class::BuildProtocol(const Proto::Message* message, char* buffer, int size) const                              \
    {                                                                                                                  \
        return codec.Encode(*message, buffer, size);                                                                   \
    }                                                                                                                  \
    PROTO_DISPATCH_BY_COMPARES bool Class::HandleProtocol(const char* body, int length, void* record)                  \
    {                                                                                                                  \
        CNetData data;                                                                                                 \
        const int id = codec.Open(body, length, data);                                                                 \
        FREQUENT(PROTO_HANDLE_FREQUENT_MESSAGE)                                                                        \
        switch (id) {                                                                                                  \
            LIST(PROTO_HANDLE_MESSAGE)                                                                                 \
        }                                                                                                              \
        return false;                                                                                                  \
    }
