#include "Foundation/Serialize/RDStreamOpeBase.h"

#include "Foundation/Text/FixedText.h"

#include <algorithm>

namespace {

constexpr int kHeadSize = 12;
constexpr int kMaxNameLength = 255;

std::shared_ptr<RDStreamCL> OpenFirst(const std::vector<FileChunkHeadD>& chunks, auto matches)
{
    const auto chunk = std::ranges::find_if(chunks, matches);
    return chunk == chunks.end() ? nullptr : std::make_shared<RDStreamCL>(chunk->m_data);
}

}  // namespace

bool FileChunkHeadD::IsChunkM(int id, const char* name) const
{
    return m_id == id && (!name || GetName() == name);
}

std::string_view FileChunkHeadD::GetName() const
{
    RDStreamCL reader(m_data);
    const int32_t length = reader.ReadIntM();
    if (length < 0 || length > std::min(kMaxNameLength, reader.GetRemaining()))
        return {};
    return TextOf(m_data.substr(reader.GetPosition(), length));
}

RDStreamOpeBase::RDStreamOpeBase(const void* bytes, size_t length)
{
    if (bytes)
        m_image.assign(static_cast<const char*>(bytes), length);
}

RDStreamOpeBase::RDStreamOpeBase(const char* fileName, const char* openMode)
    : m_fileName(TextOrEmpty(fileName)), m_openMode(TextOrEmpty(openMode))
{}

int RDStreamOpeBase::CloseM()
{
    m_chunks.clear();
    std::string().swap(m_image);
    return 0;
}

void RDStreamOpeBase::MakeChunkLstM()
{
    m_chunks.clear();
    // The format's own rule: a bare head at the very end is a chunk only when it is the first.
    for (std::string_view rest = m_image; rest.size() > kHeadSize || (rest.size() == kHeadSize && m_chunks.empty());) {
        RDStreamCL head(rest);
        const int32_t id = head.ReadIntM();
        const int32_t spare = head.ReadIntM();
        const int32_t length = head.ReadIntM();
        if (length < 0 || length > head.GetRemaining())
            return;
        m_chunks.push_back({id, spare, rest.substr(kHeadSize, length)});
        rest.remove_prefix(kHeadSize + length);
    }
}

int RDStreamOpeBase::GetChunkNumM(int id, const char* name) const
{
    return static_cast<int>(
        std::ranges::count_if(m_chunks, [&](const auto& chunk) { return chunk.IsChunkM(id, name); }));
}

const FileChunkHeadD* RDStreamOpeBase::GetChunkM(int index) const
{
    return index >= 0 && index < GetChunkNumM() ? &m_chunks[index] : nullptr;
}

std::shared_ptr<RDStreamCL> RDStreamOpeBase::FindChunkM(int id, const char* name) const
{
    return OpenFirst(m_chunks, [&](const FileChunkHeadD& chunk) { return chunk.IsChunkM(id, name); });
}

std::shared_ptr<RDStreamCL> RDStreamOpeBase::FindChunkM(const char* name) const
{
    return OpenFirst(m_chunks, [&](const FileChunkHeadD& chunk) { return name && chunk.GetName() == name; });
}

std::shared_ptr<RDStreamCL> RDStreamOpeBase::FindChunkM(int id, int occurrence) const
{
    int seen = 0;
    return OpenFirst(m_chunks, [&](const FileChunkHeadD& chunk) { return chunk.m_id == id && seen++ == occurrence; });
}

int RDStreamOpeBase::StreamWriteM(const RDStreamCL* stream, int id)
{
    if (!stream || !stream->IsWriter())
        return 0;
    const FileChunkHeadD chunk{id, 0, stream->GetData()};
    return SaveChunkM(&chunk);
}
