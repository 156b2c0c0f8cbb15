// Builds a chunked stream in memory: fill an RDStreamCL, then `writer.StreamWriteM(&stream, id)`.
#pragma once

#include "Foundation/Serialize/RDStreamOpeBase.h"

class RDChunkWriter : private RDStreamOpeBase {
public:
    RDChunkWriter() : RDStreamOpeBase(nullptr, size_t{0}) {}

    using RDStreamOpeBase::StreamWriteM;
    const std::string& GetBytes() const { return m_image; }

private:
    int SaveChunkM(const FileChunkHeadD* chunk) override;
};
