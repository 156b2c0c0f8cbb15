// Every file reader is fed truncated and byte-flipped copies of a good file. To add readers, from any test source:
//     INSTANTIATE_TEST_SUITE_P(Packs, DamagedFiles, testing::Values(FileReader{...}, ...), DamagedFiles::Name);
#pragma once

#include "tests/Foundation/Support/WorkPath.h"

#include <gtest/gtest.h>

#include <functional>

struct FileReader {
    std::string name;
    std::function<std::string()> makeGoodFile;
    /// Reads the bytes, through a file in the work path where need be. False when it refuses them or finds less than
    /// the good file holds.
    std::function<bool(const std::string& bytes, const WorkPath& work)> read;

    friend void PrintTo(const FileReader& reader, std::ostream* out) { *out << reader.name; }
};

class DamagedFiles : public testing::TestWithParam<FileReader> {
public:
    static std::string Name(const testing::TestParamInfo<FileReader>& info) { return info.param.name; }
};
