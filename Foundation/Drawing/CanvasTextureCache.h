// One of the canvas's texture caches: a list with the most recently used texture first, and a table of its nodes that
// is laid out like the image hash index, so that a hit neither hashes nor allocates.
#pragma once

#include "Foundation/Core/PooledList.h"
#include "Foundation/Drawing/ITexture.h"
#include "Foundation/Resources/ImageId.h"

#include <memory>
#include <vector>

class CanvasTextureCache {
public:
    /// A texture that is found becomes the most recently used.
    RDSmartPtr<ITexture> Find(int64_t id);
    void Add(const RDSmartPtr<ITexture>& texture);
    /// Drops up to `count` textures and their sprite frames, least recently used first, and stops at the first one
    /// that was drawn less than `minIdleTime` milliseconds ago.
    void Evict(size_t count, uint32_t minIdleTime);
    size_t Size() const { return m_textures.size(); }

    /// Gives every picture of the id's record list a place in the table.
    void UpdataImageHashTable(const ImageDivID& div);

private:
    using TextureList = CPP_Algorithm::list<RDSmartPtr<ITexture>>;
    /// The list's end stands for no node.
    using ListNode = TextureList::iterator;
    using GroupNodes = std::array<std::vector<ListNode>, kListsPerGroup>;

    ListNode* FindSlot(int64_t id);
    ListNode GetTextureNode(int64_t id);
    bool SetListNode(int64_t id, ListNode node);

    TinyMemeoryAlloctor m_nodeAllocator;
    TextureList m_textures{m_nodeAllocator};
    std::vector<std::unique_ptr<GroupNodes>> m_groups{kIndexedTypeCount * kGroupsPerType};  // by pack key
};
