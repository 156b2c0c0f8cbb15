// Script forms for a server that has sent form check data.
#pragma once

#include "Network/Protocol/Messages/FormMessages.h"

#include <string_view>

namespace Proto {

/// How wide the check value is for the mode in the first byte of the check data; 0 for a mode that has none.
size_t CheckValueWidth(const Bytes<32>& checkData);
/// The `checkBytes` of `form` for the server's `checkData`, signed with the key shared with that server. The client
/// and the practice server both use this one function.
Bytes<32> FormCheckValue(const SubmitForm& form, const Bytes<32>& checkData, std::string_view key);
/// The contents of `form` as a SubmitForm2, with the check value for the server's latest `checkData`.
HeapMessage<SubmitForm2> MakeCheckedForm(const SubmitForm& form, const Bytes<32>& checkData, std::string_view key);

}  // namespace Proto
