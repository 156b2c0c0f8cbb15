#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <sys/types.h>

/// A part of a test that must be a process of its own (one that is killed, or that sees the machine otherwise) runs in
/// a fresh start of the test program that runs only the current test, never in a fork of the test's process: that has
/// threads (a server's, a transfer's), and a fork of a threaded process may do nothing but what a signal handler may.
/// The test asks `Role()` first: in the started program it names the part to play.
namespace TestChild {

/// The part that this program was started to play; empty in the test's own process.
std::string Role();
/// A value that the test handed to the started program; empty when it handed none of that name.
std::string Value(std::string_view name);

/// Starts the test program again, running only the current test, as `role`, with `values` to read through `Value`
/// and its temporary folders made in `tempFolder`, which outlives it. Gives the new process's id.
pid_t Start(std::string_view role, const std::vector<std::pair<std::string, std::string>>& values,
            const std::string& tempFolder);

/// Waits for the started process to end and gives its status, as `waitpid` does.
int Wait(pid_t child);

}  // namespace TestChild
