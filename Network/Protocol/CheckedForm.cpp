#include "Network/Protocol/CheckedForm.h"

namespace Proto {

/// The first byte of the check data names a mode, which asks for 4 bytes (modes 1 and 2) or 8 (mode 3) followed by
/// zeros. No derivation of those bytes is agreed with any server, so forms go out unsigned: all zero in every mode.
static Bytes<32> DeriveCheckValue([[maybe_unused]] const Bytes<32>& checkData)
{
    return {};
}

HeapMessage<SubmitForm2> MakeCheckedForm(const SubmitForm& form, const Bytes<32>& checkData)
{
    HeapMessage<SubmitForm2> checked;
    checked->formName = form.formName;
    checked->functionName = form.functionName;
    checked->paramCount = form.paramCount;
    std::ranges::copy(form.params.View(form.paramCount), checked->params.data());
    checked->checkBytes = DeriveCheckValue(checkData);
    return checked;
}

}  // namespace Proto
