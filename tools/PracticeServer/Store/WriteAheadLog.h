// The log beside a world's file, in which SQLite writes each commit before it copies it into the file. SQLite itself
// takes a damaged log for a shorter one and drops the rest without a word; the server reads it first, and refuses it.
#pragma once

#include <string>

namespace Practice::Store {

/// Why the log at `path` cannot be used: its header or one of its committed frames is damaged. Empty when it can, or
/// when it ends in frames that were being written when the server stopped, which no commit had finished.
std::string CheckLog(const std::string& path);

}  // namespace Practice::Store
