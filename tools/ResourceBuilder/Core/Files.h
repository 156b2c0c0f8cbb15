// Whole-file helpers of the builder. Those that can fail throw.
#pragma once

#include "Foundation/Core/DiskFile.h"
#include "tools/ResourceBuilder/Core/BuildError.h"

#include <string_view>
#include <vector>

namespace Resources {

std::string ReadFile(const fs::path& path);
/// Makes the folders, and replaces the file in one step. Several processes may write the same file at once.
void WriteFile(const fs::path& path, std::string_view bytes);

/// The files at any depth under `folder`, sorted, without hidden ones. A missing folder has none.
std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension = {});

/// A strong digest in hexadecimal digits.
std::string Digest(std::string_view bytes);
/// A zlib stream, with its header.
std::string Deflate(std::string_view bytes, int level);

template <typename Record>
void AppendRecord(std::string& bytes, const Record& record)
{
    static_assert(std::has_unique_object_representations_v<Record>, "Padding would make the output vary");
    bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
}

}  // namespace Resources
