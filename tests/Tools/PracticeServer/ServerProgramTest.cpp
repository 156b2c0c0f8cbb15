// The practice server as a program of its own, as a player who plays from a clone starts it.
#include "tests/Support/TestFiles.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

bool IsNonBlocking(int descriptor)
{
    return (::fcntl(descriptor, F_GETFL) & O_NONBLOCK) != 0;
}

}  // namespace

TEST(ServerProgram, LeavesItsCommandInputAsItFoundItWhenItStops)
{
    // The server's standard input shares its flags with the starter's, as a terminal does with its shell.
    int input[2], output[2];
    ASSERT_EQ(::pipe(input), 0);
    ASSERT_EQ(::pipe(output), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, input[1]);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    std::string program = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tarnix-server").string();
    std::vector<std::string> words = {
        program, "--port", "0", "--world", ":memory:", "--res", ContentDir(), "--commands", "1"};
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t server = 0;
    ASSERT_EQ(posix_spawn(&server, program.c_str(), &actions, nullptr, arguments.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);

    // Its answer to a command shows that it reads them.
    const std::string command = "no_such_command\n";
    ASSERT_EQ(::write(input[1], command.data(), command.size()), static_cast<ssize_t>(command.size()));
    std::string said;
    char buffer[4096];
    for (ssize_t got; said.find('\x1e') == std::string::npos && (got = ::read(output[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<size_t>(got));
    ASSERT_NE(said.find('\x1e'), std::string::npos) << said;
    EXPECT_TRUE(IsNonBlocking(input[0])) << "it reads without waiting while it runs";

    ::kill(server, SIGTERM);
    int status = 0;
    ::waitpid(server, &status, 0);
    EXPECT_TRUE(WIFEXITED(status)) << status;
    EXPECT_FALSE(IsNonBlocking(input[0]));
    for (const int descriptor : {input[0], input[1], output[0]})
        ::close(descriptor);
}
