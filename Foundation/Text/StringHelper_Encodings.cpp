/*
 * Converts text between GBK, UTF-8 and UTF-16 with iconv, and recognises UTF-8 by its byte
 * patterns. The public conversions use isUTF8 to decide whether there is anything to convert. GBK
 * and UTF-8 then pass through ConvertNarrow, which spares ASCII the trip to iconv, and a Converter
 * kept per thread. Converter writes into a pooled buffer, or a heap one for long texts, and copies
 * the result out.
 */
#include "Foundation/Text/QVStringPool.h"
#include "Foundation/Text/StringHelper.h"

#include <algorithm>
#include <iconv.h>

namespace {

// A single ASCII byte turned into UTF-16 reaches this: two bytes of byte-order mark and two of
// character.
constexpr size_t kMaxGrowth = 4;  // output bytes per input byte

/// One direction of conversion. Opening one is slow, so each thread keeps its own.
class Converter {
public:
    // iconv_open takes the target encoding first.
    Converter(const char* from, const char* to) : m_handle(iconv_open(to, from)) {}
    ~Converter()
    {
        if (IsOpen())
            iconv_close(m_handle);
    }
    // A copy would close the same handle a second time.
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    /// What could be converted before the first bad sequence.
    std::string Convert(std::string_view text)
    {
        const size_t room = kMaxGrowth * text.size();
        // 63 input bytes need 252 and use a tiny buffer, 64 to 255 use a giant one, and 256 need
        // 1024 and come here. The temporary array lives until the full expression ends, when the
        // result has been copied.
        if (room >= QVStringPool::kGiantSize)
            return ConvertThrough(text, std::make_unique_for_overwrite<char[]>(room).get(), room);

        QVStringPool* pool = QVStringPool::getInstance();
        const bool tiny = room < QVStringPool::kTinySize;
        char* buffer = tiny ? pool->getTinyStringItem() : pool->getGiantStringItem();
        // The result is copied out before the buffer goes back, since another thread may take it
        // at once.
        std::string result = ConvertThrough(text, buffer, room);
        pool->returnStringItem(buffer, tiny ? QVStringPool::kTiny : QVStringPool::kGiant);
        return result;
    }

private:
    bool IsOpen() const { return m_handle != reinterpret_cast<iconv_t>(-1); }

    std::string ConvertThrough(std::string_view text, char* buffer, size_t room)
    {
        char* in = const_cast<char*>(text.data());
        size_t inLeft = text.size();
        char* out = buffer;
        // The return value is not needed: iconv moves `out` past what it wrote, so after a bad
        // sequence the good beginning is returned. If the handle did not open, the result is
        // empty.
        if (IsOpen() && inLeft != 0)
            iconv(m_handle, &in, &inLeft, &out, &room);
        return {buffer, out};
    }

    iconv_t m_handle;
};

bool IsAscii(std::string_view text)
{
    return std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
}

/// GBK and UTF-8 agree on ASCII, and a converted text ends at its first zero byte.
std::string ConvertNarrow(Converter& converter, std::string_view text)
{
    text = text.substr(0, text.find('\0'));
    return IsAscii(text) ? std::string(text) : converter.Convert(text);
}

/// The length of the well-formed character of up to three bytes that opens the text; 0 when there is none.
size_t WellFormedLength(std::string_view text)
{
    // False beyond the end, so a character cut short gives 0. The text itself must not be empty,
    // because text[0] is read further down.
    const auto within = [text](size_t index, unsigned char low, unsigned char high) {
        return index < text.size() && static_cast<unsigned char>(text[index]) >= low &&
               static_cast<unsigned char>(text[index]) <= high;
    };
    if (within(0, 0x00, 0x7F))
        return 1;
    // C0 and C1 are left out because they could only begin overlong forms.
    if (within(0, 0xC2, 0xDF))
        return within(1, 0x80, 0xBF) ? 2 : 0;
    // After E0 the low range would be overlong; after ED the high range would be a surrogate.
    const unsigned char low = text[0] == '\xE0' ? 0xA0 : 0x80;
    const unsigned char high = text[0] == '\xED' ? 0x9F : 0xBF;
    return within(0, 0xE0, 0xEF) && within(1, low, high) && within(2, 0x80, 0xBF) ? 3 : 0;
}

size_t LengthByLeadByte(unsigned char lead)
{
    constexpr unsigned char kFirstLeadOfLongerForm[] = {192, 224, 240, 248, 252};
    // A lead of 228 reaches 192 and 224, so the length is 1 + 2 = 3. A stray continuation byte
    // counts as 1, so a walk by this length always moves on.
    return 1 + std::ranges::count_if(kFirstLeadOfLongerForm, [lead](unsigned char first) { return lead >= first; });
}

}  // namespace

bool StringHelper::isUTF8(std::string_view text)
{
    while (!text.empty()) {
        const size_t length = WellFormedLength(text);
        if (length == 0)
            return false;
        text.remove_prefix(length);
    }
    return true;
}

std::string StringHelper::convertGBKToUTF8(std::string_view text, bool force)
{
    // Some GBK text is well-formed UTF-8 too, such as the bytes C4 A3, and is converted only when
    // forced.
    if (!force && isUTF8(text))
        return std::string(text);
    // One per thread, because an iconv handle carries state and cannot serve two threads at once.
    thread_local Converter converter("GBK", "UTF-8");
    return ConvertNarrow(converter, text);
}

std::string StringHelper::convertUTF8ToGBK(std::string_view text, bool force)
{
    if (!force && !isUTF8(text))
        return std::string(text);
    thread_local Converter converter("UTF-8", "GBK");
    return ConvertNarrow(converter, text);
}

std::string StringHelper::convertUTF8ToUTF16(std::string_view text)
{
    // Opened anew for each call: a handle keeps its state, and a used one could leave out the
    // byte-order mark. ConvertNarrow would not do here, as it passes ASCII through unconverted.
    return isUTF8(text) ? Converter("UTF-8", "UTF-16").Convert(text) : std::string(text);
}

std::string StringHelper::convertUTF16ToUTF8(std::string_view text)
{
    // A byte-order mark is not well-formed UTF-8, so marked text is converted. Without one, 41 00
    // passes as UTF-8 and comes back unchanged.
    return isUTF8(text) ? std::string(text) : Converter("UTF-16", "UTF-8").Convert(text);
}

void StringHelper::Utf8ToCharset(std::string_view text, std::vector<std::string>& characters)
{
    while (!text.empty()) {
        // substr stops at the end of the text, so a last character cut short is kept with the
        // bytes it has.
        characters.emplace_back(text.substr(0, LengthByLeadByte(text.front())));
        text.remove_prefix(characters.back().size());
    }
}

void StringHelper::Utf8ToCharset(std::string_view text, std::vector<std::string>& characters, std::vector<int>& lengths)
{
    // `characters` may already hold entries; lengths are added only for the new ones.
    const size_t first = characters.size();
    Utf8ToCharset(text, characters);
    for (size_t i = first; i < characters.size(); ++i)
        lengths.push_back(static_cast<int>(characters[i].size()));
}
