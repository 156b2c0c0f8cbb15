// Making messages and telling them apart.
#pragma once

#include "Network/Protocol/FieldTypes.h"
#include "Network/Protocol/MessageIds.h"
#include "Network/Protocol/RecordMemory.h"

namespace Proto {

/// Owns an empty message of type T off the stack. Fill it through `->`; it converts to a reference for sending.
template <class T>
class HeapMessage {
public:
    HeapMessage() : m_memory(sizeof(T)) { static_cast<Message&>(**this) = IdOf<T>::kHeader; }

    T* operator->() const { return reinterpret_cast<T*>(m_memory.Get()); }
    T& operator*() const { return *operator->(); }
    operator T&() const { return **this; }

private:
    RecordMemory m_memory;
};

inline constexpr size_t kMaxStackMessageSize = 32 * 1024;

/// An empty message with its ids set: the record itself or, if that is too large for the stack, a HeapMessage.
/// The large ones are those with an ITEM_INFO or CUSTOM_INFO, the script forms and a few long lists.
template <class T>
auto MakeMessage()
{
    if constexpr (sizeof(T) > kMaxStackMessageSize) {
        return HeapMessage<T>();
    } else {
        T message{};
        static_cast<Message&>(message) = IdOf<T>::kHeader;
        return message;
    }
}

template <class T>
bool IsMessage(const Message& message)
{
    return message.moduleId == IdOf<T>::kHeader.moduleId && message.msgId == IdOf<T>::kHeader.msgId;
}

/// The message as a T; null when it is null or another message.
template <class T>
const T* MessageCast(const Message* message)
{
    return message && IsMessage<T>(*message) ? static_cast<const T*>(message) : nullptr;
}

}  // namespace Proto

using Proto::MakeMessage;
