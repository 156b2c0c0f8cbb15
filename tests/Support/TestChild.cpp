/*
 * Runs the current test once more in a new process and hands it its part through the environment.
 * Start spawns the running executable with a filter for this one test and an environment that
 * holds the role, the values and the temporary folder. In the new process Role and Value read them
 * back with getenv, while Wait collects the exit status in the test's own process.
 */
#include "tests/Support/TestChild.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr std::string_view kRoleVariable = "TARNIX_TEST_CHILD";
constexpr std::string_view kValuePrefix = "TARNIX_TEST_CHILD_";

/// What the started program must not share with the test's: the report file that the test writes, and the share of
/// the tests that a sharded run gives this process.
bool IsLeftOut(std::string_view entry)
{
    // The equals sign makes each entry match a whole variable name. TMPDIR is left out because
    // Start adds its own.
    for (const std::string_view name :
         {"GTEST_OUTPUT=", "GTEST_TOTAL_SHARDS=", "GTEST_SHARD_INDEX=", "GTEST_SHARD_STATUS_FILE=", "TMPDIR="})
        if (entry.starts_with(name))
            return true;
    // kValuePrefix begins with the role variable's name, so this one check also drops the values
    // inherited from an outer start.
    return entry.starts_with(kRoleVariable);
}

}  // namespace

namespace TestChild {

std::string Role()
{
    const char* role = std::getenv(std::string(kRoleVariable).c_str());
    return role ? role : "";
}

std::string Value(std::string_view name)
{
    const char* value = std::getenv((std::string(kValuePrefix) + std::string(name)).c_str());
    return value ? value : "";
}

pid_t Start(std::string_view role, const std::vector<std::pair<std::string, std::string>>& values,
            const std::string& tempFolder)
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    if (!test)
        throw std::logic_error("a test's own process starts only from inside a test");
    std::vector<std::string> arguments = {"/proc/self/exe",
                                          "--gtest_filter=" + std::string(test->test_suite_name()) + "." + test->name(),
                                          "--gtest_brief=1"};
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry)
        if (!IsLeftOut(*entry))
            environment.emplace_back(*entry);
    environment.push_back(std::string(kRoleVariable) + "=" + std::string(role));
    for (const auto& [name, value] : values)
        environment.push_back(std::string(kValuePrefix) + name + "=" + value);
    environment.push_back("TMPDIR=" + tempFolder);

    const auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> list;
        for (std::string& text : texts)
            list.push_back(text.data());
        list.push_back(nullptr);
        return list;
    };
    // The pointers are taken once both vectors are complete: a later push_back could move the
    // strings and leave the pointers dangling.
    std::vector<char*> argv = pointers(arguments);
    std::vector<char*> envp = pointers(environment);
    pid_t child = 0;
    // posix_spawn returns the error number itself, so errno is not read here as it is in Wait.
    if (const int error = posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), envp.data()))
        throw std::runtime_error("cannot start the test program again: " + std::string(strerror(error)));
    return child;
}

int Wait(pid_t child)
{
    int status = 0;
    // A signal can interrupt the wait before the child has ended; EINTR therefore means try again.
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            throw std::runtime_error("cannot wait for the test program's own process: " + std::string(strerror(errno)));
    return status;
}

}  // namespace TestChild
