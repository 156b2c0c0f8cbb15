/*
 * Builds a random message body by filling a record in memory and encoding it. The header selects
 * the codec, which gives the record's size, and is copied to the record's start. The message's own
 * Fields method then hands its members to a Filler, which picks a value for each according to its
 * type and descends into nested structures. All choices come from one seeded generator, so the
 * order in which fields are visited is part of what makes a body repeatable.
 */
#include "tests/Network/Support/RandomBody.h"

#include "Network/Protocol/AllMessages.h"
#include "Network/Protocol/Catalogue.h"

#include <random>

using namespace Proto;

namespace {

/// A third walker of the field lists, beside the encoder and the decoder.
class Filler {
public:
    Filler(uint32_t seed, const RandomBodyOptions& options) : m_random(seed), m_options(options) {}

    // The comma fold visits fields left to right; both the random sequence and the handling of
    // shared counts depend on that order.
    bool operator()(auto&&... fields)
    {
        (Fill(fields), ...);
        return true;
    }

private:
    // The bound must not be 0, so callers check that a list has entries before choosing from it.
    uint64_t Below(uint64_t bound) { return m_random() % bound; }
    bool OneIn(uint64_t chances) { return Below(chances) == 0; }

    /// Mostly small, since that is where switches and table rows are.
    uint64_t Number(size_t width)
    {
        // Any 64-bit field counts as a guid here, whatever it holds.
        const bool isGuid = width == sizeof(uint64_t);
        if (isGuid && !m_options.knownGuids.empty() && OneIn(2))
            return m_options.knownGuids[Below(m_options.knownGuids.size())];
        if (isGuid && OneIn(2))
            return Below(5) << 60 | Below(1000);  // an object of a valid kind
        // For a width of 2 this is 0x8000: with signBit - 1 it gives both ends of the signed
        // range, and ~0 becomes -1 or the unsigned maximum once cast.
        const uint64_t signBit = uint64_t{1} << (width * 8 - 1);
        const uint64_t choices[] = {0, 1, Below(8), Below(8), Below(300), m_random(), signBit, signBit - 1, ~0ull};
        return choices[Below(std::size(choices))];
    }

    std::string Characters(size_t maxLength)
    {
        if (!m_options.knownTexts.empty() && OneIn(2))
            return m_options.knownTexts[Below(m_options.knownTexts.size())];
        std::string text(m_options.extremes && OneIn(8) ? maxLength : Below(12), ' ');
        const bool printable = OneIn(2);
        // Gives codes 32 to 126, or 1 to 255; zero is left out of both.
        for (char& c : text)
            c = static_cast<char>(printable ? ' ' + Below(95) : 1 + Below(255));
        return text;
    }

    // The final min keeps the count within its type: a capacity of 300 with an 8-bit unsigned
    // count gives 255, not 300 or 301.
    int64_t PickCount(int64_t capacity, int64_t least, int64_t most)
    {
        if (!m_options.extremes || OneIn(2))
            return Below(4);
        const int64_t choices[] = {capacity, capacity + 1, most, least};
        return std::min(choices[Below(std::size(choices))], most);
    }

    template <class T>
    void Fill(T& field)
    {
        if constexpr (std::integral<T>)
            field = static_cast<T>(Number(sizeof field));
        else
            field.Fields(*this);
    }

    template <size_t N>
    void Fill(Text<N>& text)
    {
        text = Characters(text.kMaxLength);
    }

    template <size_t K>
    void Fill(Bytes<K>& bytes)
    {
        for (uint8_t& byte : bytes)
            Fill(byte);
    }

    template <class Items, class Count>
    void Fill(Counted<Items, Count>& field)
    {
        // Arrays that share a count follow one another; the first of them picks it.
        if (std::exchange(m_lastCount, &field.count) != &field.count) {
            using Limits = std::numeric_limits<Count>;
            // The count of a block must not be negative as a 32-bit integer.
            constexpr bool kIsBlock = std::integral<std::remove_reference_t<decltype(field.items[0])>>;
            const int64_t least = kIsBlock ? 0 : Limits::min();
            const int64_t most = kIsBlock ? std::min<int64_t>(Limits::max(), INT32_MAX) : Limits::max();
            field.count = static_cast<Count>(PickCount(Items::kCapacity, least, most));
        }
        // The count may be negative or above the capacity by now, so the loop follows the view
        // instead of counting up to it.
        for (auto& item : field.items.View(field.count))
            Fill(item);
    }

    std::mt19937_64 m_random;
    const RandomBodyOptions& m_options;
    // Address of the count filled last, used for comparison only.
    const void* m_lastCount = nullptr;
};

}  // namespace

std::string RandomBody(const Message& header, uint32_t seed, const RandomBodyOptions& options)
{
    const MessageCodec* codec = FindMessage(header);
    if (!codec)
        return {};
    const RecordMemory memory(codec->recordSize);
    Message& message = *reinterpret_cast<Message*>(memory.Get()) = header;
    // Mixing in the id gives different messages different values under one seed: seed 2 and id 15
    // start from 2015.
    Filler filler(seed * 1000 + header.msgId, options);

#define FILL_IF_IT_IS(id, Name)                                                                                        \
    if (IsMessage<Proto::Name>(message))                                                                               \
        static_cast<Proto::Name&>(message).Fields(filler);
    PROTO_ALL_MESSAGES(FILL_IF_IT_IS)

    return EncodeMessage(message);
}
