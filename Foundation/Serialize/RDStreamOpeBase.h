// A sequence of tagged chunks in memory, as in map files. A chunk is three 32-bit numbers (its id, a spare one and its
// length) and then its data. The data of a named chunk begins with a 32-bit length and the name.
#pragma once

#include "Foundation/Serialize/RDStreamCL.h"

#include <memory>
#include <vector>

struct FileChunkHeadD {
    /// A null name matches every chunk of the id.
    bool IsChunkM(int id, const char* name) const;
    /// Empty when the data holds no name of at most 255 bytes.
    std::string_view GetName() const;

    int32_t m_id = 0;
    int32_t m_spare = 0;
    std::string_view m_data;
};

class RDStreamOpeBase {
public:
    /// Copies the bytes. Nothing is listed until MakeChunkLstM.
    RDStreamOpeBase(const void* bytes, size_t length);
    /// Only keeps the two texts, for a derived class that opens the file.
    RDStreamOpeBase(const char* fileName, const char* openMode);
    RDStreamOpeBase(const RDStreamOpeBase&) = delete;
    RDStreamOpeBase& operator=(const RDStreamOpeBase&) = delete;
    virtual ~RDStreamOpeBase() = default;

    virtual const char* GetFileNameM() { return nullptr; }
    virtual const char* GetOpenTypeM() { return nullptr; }
    virtual int OpenM() { return 0; }
    /// Frees the image, and with it every chunk.
    virtual int CloseM();
    virtual void ReadDataM() {}
    virtual int SaveChunkM(const FileChunkHeadD* /*chunk*/) { return 0; }

    /// Lists the chunks up to the first damaged one.
    void MakeChunkLstM();
    int GetChunkNumM() const { return static_cast<int>(m_chunks.size()); }
    int GetChunkNumM(int id, const char* name) const;
    const FileChunkHeadD* GetChunkM(int index) const;

    /// A reader at the chunk's first byte, before any name; null when nothing matches. It points into this object.
    std::shared_ptr<RDStreamCL> FindChunkM(int id, const char* name) const;
    std::shared_ptr<RDStreamCL> FindChunkM(const char* name) const;
    std::shared_ptr<RDStreamCL> FindChunkM(int id, int occurrence) const;

    /// Hands what a writer has collected to SaveChunkM; 0 for a reader.
    int StreamWriteM(const RDStreamCL* stream, int id);

protected:
    std::string m_fileName;
    std::string m_openMode;
    std::string m_image;

private:
    std::vector<FileChunkHeadD> m_chunks;
};
