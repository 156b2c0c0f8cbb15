#include "Foundation/Drawing/CanvasTextureCache.h"

#include "Foundation/Core/TickCount.h"
#include "Foundation/Resources/MPackDataServer.h"
#include "Foundation/Resources/SpriteFrameManager.h"

namespace {

std::span<const TextureHashInfo> GetRecordList(const ImageDivID& div)
{
    return MPackDataServer::GetInstacne()->GetMImageHashTable()->GetHashList(div);
}

void EraseSpriteFrames(ITexture& texture)
{
    const IAnimTexture* animation = texture.GetAnimPoint();
    const int frameCount = animation ? animation->GetFrameNum() : 1;
    for (int i = 0; i < frameCount; ++i)
        SpriteFrameManager::GetInstance()->eraseCacheFrameById(static_cast<uint32_t>(texture.GetID() + i));
}

}  // namespace

RDSmartPtr<ITexture> CanvasTextureCache::Find(int64_t id)
{
    const ListNode node = GetTextureNode(id);
    if (node == m_textures.end())
        return nullptr;
    m_textures.MoveNodeToListFront(node);
    return *node;
}

void CanvasTextureCache::Add(const RDSmartPtr<ITexture>& texture)
{
    // An atlas page can hold pictures of several lists, and its load prepared only the one that was asked for.
    UpdataImageHashTable(GetImageDivID(texture->GetID()));
    m_textures.push_front(texture);
    SetListNode(texture->GetID(), m_textures.begin());
}

void CanvasTextureCache::Evict(size_t count, uint32_t minIdleTime)
{
    const uint32_t now = RDGetTickCount();
    for (; count > 0 && !m_textures.empty(); --count) {
        ITexture& oldest = *m_textures.back();
        if (now - oldest.GetLastUseTick() < minIdleTime)
            return;
        EraseSpriteFrames(oldest);
        SetListNode(oldest.GetID(), m_textures.end());
        m_textures.pop_back();
    }
}

void CanvasTextureCache::UpdataImageHashTable(const ImageDivID& div)
{
    const size_t recordCount = GetRecordList(div).size();
    if (recordCount == 0)
        return;
    auto& group = m_groups[static_cast<size_t>(div.packKey)];
    if (!group)
        group = std::make_unique<GroupNodes>();
    (*group)[static_cast<size_t>(div.ListNumber())].resize(recordCount, m_textures.end());
}

CanvasTextureCache::ListNode* CanvasTextureCache::FindSlot(int64_t id)
{
    const ImageDivID div = GetImageDivID(id);
    const int index = MImageHashTable::GetHashInfoIndex(id, GetRecordList(div));
    GroupNodes* group = index < 0 ? nullptr : m_groups[static_cast<size_t>(div.packKey)].get();
    if (!group)
        return nullptr;
    std::vector<ListNode>& nodes = (*group)[static_cast<size_t>(div.ListNumber())];
    return static_cast<size_t>(index) < nodes.size() ? &nodes[static_cast<size_t>(index)] : nullptr;
}

CanvasTextureCache::ListNode CanvasTextureCache::GetTextureNode(int64_t id)
{
    const ListNode* slot = FindSlot(id);
    return slot ? *slot : m_textures.end();
}

bool CanvasTextureCache::SetListNode(int64_t id, ListNode node)
{
    ListNode* slot = FindSlot(id);
    if (slot)
        *slot = node;
    return slot != nullptr;
}
