#include "Foundation/Resources/TextureHashInfoBatch.h"

#include <numeric>

TextureHashInfoBatch::TextureHashInfoBatch(std::span<const TextureHashInfo> records) : m_records(records.size())
{
    const auto listOf = [](const TextureHashInfo& record) {
        return static_cast<size_t>(GetImageDivID(record.id).ListNumber());
    };
    // A counting sort, which keeps the id order within each list.
    for (const TextureHashInfo& record : records)
        ++m_listStarts[listOf(record) + 1];
    std::partial_sum(m_listStarts.begin(), m_listStarts.end(), m_listStarts.begin());
    auto nextFree = m_listStarts;
    for (const TextureHashInfo& record : records)
        m_records[nextFree[listOf(record)]++] = record;
}
