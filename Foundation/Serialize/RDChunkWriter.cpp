#include "Foundation/Serialize/RDChunkWriter.h"

#include "Foundation/Core/LittleEndian.h"

int RDChunkWriter::SaveChunkM(const FileChunkHeadD* chunk)
{
    AppendLittleEndian(m_image, chunk->m_id);
    AppendLittleEndian(m_image, chunk->m_spare);
    AppendLittleEndian(m_image, static_cast<int32_t>(chunk->m_data.size()));
    m_image += chunk->m_data;
    return 1;
}
