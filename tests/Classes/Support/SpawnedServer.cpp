/*
 * Runs the practice server as a child process and talks to it in lines over two pipes. The
 * constructor starts the program and reads its output until both ports and the web address are
 * known. After that, Run writes one command and reads on until the marked answer comes, so
 * commands go strictly one after another. ReadLine keeps what it has read past a line's end for
 * the next call, and Kill ends and reaps the child, after which IsRunning is false.
 */
#include "tests/Classes/Support/SpawnedServer.h"

#include "Foundation/Text/StringHelper.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <spawn.h>
#include <stdexcept>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The server begins the line that answers a command with the character 0x1e.
constexpr std::string_view kAnswered = "\x1eok ";
// The literal is split because a hexadecimal escape takes in every hex digit that follows: the "e"
// of "error" would become part of the character. The "o" of "ok" is no such digit.
constexpr std::string_view kRefused = "\x1e"
                                      "error ";
constexpr std::string_view kWebServicesOn = "Web services on ";

/// The number after `prefix` in a line that begins with it.
std::optional<uint16_t> PortAfter(std::string_view line, std::string_view prefix)
{
    return line.starts_with(prefix) ? StringHelper::ParseNumber<uint16_t>(line.substr(prefix.size())) : std::nullopt;
}

}  // namespace

SpawnedServer::SpawnedServer(const std::string& world, const std::string& resources)
{
    int toServer[2], fromServer[2];
    // Close-on-exec keeps the child from inheriting these four descriptors. A server that held the
    // writing end of its own input would never see that input end.
    if (::pipe2(toServer, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipes for the practice server");
    if (::pipe2(fromServer, O_CLOEXEC) != 0) {
        ::close(toServer[0]);
        ::close(toServer[1]);
        throw std::runtime_error("no pipes for the practice server");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made by dup2 do not carry the close-on-exec flag, so just these two ends live on
    // in the server.
    posix_spawn_file_actions_adddup2(&actions, toServer[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromServer[1], STDOUT_FILENO);
    const std::string program =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tarnix-server").string();
    // Port 0 lets the system choose a free one, which is why the real numbers have to be read from
    // the output.
    std::vector<std::string> words = {program, "--port", "0", "--world", world, "--res", resources, "--commands", "1"};
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    // The argument list must end with a null pointer. The others point into `words`, which must
    // not change until the spawn is done.
    arguments.push_back(nullptr);
    const int spawned = posix_spawn(&m_process, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(toServer[0]);
    ::close(fromServer[1]);
    // With the child's ends closed on this side, a read from the output reports its end once the
    // server is gone instead of blocking forever.
    m_input = toServer[1];
    m_output = fromServer[0];
    // No destructor runs for a server that does not start: its pipes are closed here.
    try {
        if (spawned != 0) {
            // posix_spawn reports failure by its result and may leave the process number
            // undefined; zero makes IsRunning false.
            m_process = 0;
            throw std::runtime_error("cannot start " + program);
        }
        // The three announcements may come in any order, and other lines are dropped. A server
        // that ends first makes ReadLine throw, which ends the loop.
        while (m_port == 0 || m_payPort == 0 || m_webBase.empty()) {
            const std::string line = ReadLine();
            if (const auto port = PortAfter(line, "Listening on 127.0.0.1:"))
                m_port = *port;
            else if (const auto pay = PortAfter(line, "Payment gate on 127.0.0.1:"))
                m_payPort = *pay;
            else if (line.starts_with(kWebServicesOn))
                m_webBase = line.substr(kWebServicesOn.size());
        }
    } catch (...) {
        ClosePipes();
        throw;
    }
}

SpawnedServer::~SpawnedServer()
{
    if (IsRunning())
        Kill(SIGTERM);
    ClosePipes();
}

void SpawnedServer::ClosePipes()
{
    ::close(m_input);
    ::close(m_output);
    m_input = m_output = -1;
}

std::string SpawnedServer::ReadLine()
{
    for (;;) {
        // One read may bring several lines or part of one, so whole lines are served from the
        // buffer before the pipe is read again.
        if (const size_t end = m_pending.find('\n'); end != std::string::npos) {
            std::string line = m_pending.substr(0, end);
            m_pending.erase(0, end + 1);
            return line;
        }
        char buffer[4096];
        const ssize_t got = ::read(m_output, buffer, sizeof buffer);
        if (got <= 0) {
            // Reaps the child and clears its process number, so that the next Run says that the
            // server has ended.
            Kill(SIGKILL);
            throw std::runtime_error("the practice server has ended; its reason is in its error output");
        }
        m_pending.append(buffer, static_cast<size_t>(got));
    }
}

std::string SpawnedServer::Run(const std::vector<std::string>& words)
{
    if (!IsRunning())
        throw std::runtime_error("the practice server has ended");
    std::string line;
    // The words are joined by tabs: {"guid", "Bob"} is sent as "guid", a tab, "Bob" and a line
    // break.
    for (const std::string& word : words)
        line += (line.empty() ? "" : "\t") + word;
    line += '\n';
    if (::write(m_input, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
        throw std::runtime_error("the practice server does not listen to its commands");
    // Lines without either mark are ordinary output of the server and are passed over.
    for (;;) {
        const std::string answer = ReadLine();
        if (answer.starts_with(kAnswered))
            return answer.substr(kAnswered.size());
        if (answer.starts_with(kRefused))
            throw std::runtime_error(answer.substr(kRefused.size()));
    }
}

void SpawnedServer::Kill(int signal)
{
    if (!IsRunning())
        return;
    ::kill(m_process, signal);
    int status = 0;
    ::waitpid(m_process, &status, 0);
    // Once reaped, the number may be given to another process, so it must not be signalled again.
    m_process = 0;
}
