// Script forms for a server that has sent form check data.
#pragma once

#include "Network/Protocol/Messages/FormMessages.h"

namespace Proto {

/// The contents of `form` as a SubmitForm2, with the check value for the server's latest `checkData`.
HeapMessage<SubmitForm2> MakeCheckedForm(const SubmitForm& form, const Bytes<32>& checkData);

}  // namespace Proto
