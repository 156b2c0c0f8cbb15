// A file on disk of which only parts are wanted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class InputFile {
public:
    explicit InputFile(const std::string& path);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    /// Whether a regular file was opened.
    explicit operator bool() const { return m_size >= 0; }
    int64_t Size() const { return m_size; }
    bool Holds(int64_t offset, int64_t length) const { return offset >= 0 && offset + length <= m_size; }
    /// False unless every byte was read.
    bool ReadAt(int64_t offset, void* out, size_t length) const;

private:
    int m_descriptor;
    int64_t m_size = -1;
};
