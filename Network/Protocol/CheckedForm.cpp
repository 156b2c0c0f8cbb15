#include "Network/Protocol/CheckedForm.h"

#include "Foundation/Crypto/MD5.h"

namespace Proto {

namespace {

void AppendNumber(std::string& out, uint16_t value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
}

/// Its length in 16 bits, then its bytes.
void AppendText(std::string& out, std::string_view text)
{
    AppendNumber(out, static_cast<uint16_t>(text.size()));
    out += text;
}

}  // namespace

size_t CheckValueWidth(const Bytes<32>& checkData)
{
    switch (checkData[0]) {
    case kFormCheckOf4:
    case kFormCheckOf4Too:
        return 4;
    case kFormCheckOf8:
        return 8;
    default:
        return 0;
    }
}

/// The check value binds the form to the check data that the server sent last:
///
///     signed = check data (all 32 bytes, the mode in the first)
///              ‖ form name ‖ function name                    each: length (u16, little-endian), then its bytes
///              ‖ parameter count (u16 LE, as the field says)
///              ‖ for each parameter carried (at most 100): type (1 byte) ‖ value (u16 LE length, then its bytes)
///     digest = HMAC-MD5(key, signed)                          RFC 2104; the key is FormCheckKey of Keys.xml
///     value  = the first 4 bytes of the digest for modes 1 and 2, the first 8 for mode 3, then zeros to 32 bytes
///
/// Texts are the bytes that travel (GBK), without terminators. Any other mode has no value: all 32 bytes are zero.
Bytes<32> FormCheckValue(const SubmitForm& form, const Bytes<32>& checkData, std::string_view key)
{
    Bytes<32> value{};
    const size_t width = CheckValueWidth(checkData);
    if (width == 0)
        return value;

    std::string signedBytes(reinterpret_cast<const char*>(checkData.data()), checkData.size());
    AppendText(signedBytes, form.formName.View());
    AppendText(signedBytes, form.functionName.View());
    AppendNumber(signedBytes, form.paramCount);
    for (const PARAM_INFO& param : form.params.View(form.paramCount)) {
        signedBytes += static_cast<char>(param.paramType);
        AppendText(signedBytes, param.paramValue.View());
    }
    const std::string digest = MD5::Hmac(key, signedBytes);
    std::copy_n(digest.begin(), width, value.begin());
    return value;
}

HeapMessage<SubmitForm2> MakeCheckedForm(const SubmitForm& form, const Bytes<32>& checkData, std::string_view key)
{
    HeapMessage<SubmitForm2> checked;
    checked->formName = form.formName;
    checked->functionName = form.functionName;
    checked->paramCount = form.paramCount;
    std::ranges::copy(form.params.View(form.paramCount), checked->params.data());
    checked->checkBytes = FormCheckValue(form, checkData, key);
    return checked;
}

}  // namespace Proto
