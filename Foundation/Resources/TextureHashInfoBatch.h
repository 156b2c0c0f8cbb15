// The index records of one (type, group), in 800 lists of ascending ids.
#pragma once

#include "Foundation/Resources/ImageId.h"
#include "Foundation/Resources/PackFormat.h"

#include <array>
#include <span>
#include <vector>

class TextureHashInfoBatch {
public:
    /// `records` are indexable, of one group and in ascending id order.
    explicit TextureHashInfoBatch(std::span<const TextureHashInfo> records);

    std::span<TextureHashInfo> GetList(int listNumber)
    {
        const auto list = static_cast<size_t>(listNumber);
        return {m_records.data() + m_listStarts[list], m_records.data() + m_listStarts[list + 1]};
    }

private:
    std::vector<TextureHashInfo> m_records;  // list after list
    std::array<uint32_t, kListsPerGroup + 1> m_listStarts{};
};
