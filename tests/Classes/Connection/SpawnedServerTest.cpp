/*
 * Starts a server on a file that is no world and checks that the failures leave the number of open
 * descriptors unchanged.
 */
#include "tests/Classes/Support/SpawnedServer.h"
#include "tests/Support/TestFiles.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <stdexcept>

namespace {

size_t OpenDescriptors()
{
    // The iterator's own descriptor is listed as well, equally in both counts.
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

}  // namespace

TEST(SpawnedServer, AServerThatDoesNotStartLeavesNoPipeOpen)
{
    TempDir folder;
    const std::string world = folder.Path("world.sqlite");
    std::ofstream(world) << "not a world";
    const size_t before = OpenDescriptors();
    for (int attempt = 0; attempt < 3; ++attempt)
        EXPECT_THROW(SpawnedServer(world, ContentDir()), std::runtime_error);
    EXPECT_EQ(OpenDescriptors(), before);
}
