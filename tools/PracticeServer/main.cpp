// tarnix-server: the practice server as a program of its own.
#include "Foundation/Core/FileBaseCL.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/QuestTemplate.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Log.h"
#include "tools/PracticeServer/PracticeServer.h"
#include "tools/PracticeServer/Store/WorldFile.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "Usage: tarnix-server [--port PORT] [--res DIR] [--world FILE] | [--world FILE] --backup NEW_FILE\n"
    "  --port PORT  on 127.0.0.1; 7400 by default, 0 for any free one; the payment gate listens on the next port,\n"
    "               the web services on the one after, and both on any free one with 0\n"
    "  --res DIR    the built content; ../res beside the program by default\n"
    "  --trickle MS sends one byte every MS milliseconds, as a bad mobile link does\n"
    "  --world FILE where the world is kept from one run to the next; :memory: for one that ends with the server;\n"
    "               $XDG_DATA_HOME/tarnix-server/world.sqlite by default (~/.local/share without XDG_DATA_HOME)\n"
    "  --backup NEW_FILE copies the world into a new file, whole by itself, and ends; while a server runs on it too\n"
    "  --commands 1 takes the server's commands on its standard input, one to a line, its words apart by tabs and\n"
    "               each UTF-8 text of characters that GBK has, without a zero byte, and answers each with a line\n"
    "               that begins with the character 0x1e and \"ok \" or \"error \" and why\n";
constexpr int kExitUsage = 2;
constexpr uint32_t kTickMs = 20;

// Set by a signal's handler, which may run on any of the server's threads.
std::atomic<bool> g_stopRequested = false;
static_assert(std::atomic<bool>::is_always_lock_free, "set by a signal's handler");

struct CommandLine {
    uint16_t port = 7400;
    std::string world;  // empty for the default
    std::string backup;
    bool commands = false;
    uint32_t byteIntervalMs = 0;
    fs::path resources = fs::read_symlink("/proc/self/exe").parent_path() / "../res";
};

std::optional<CommandLine> Parse(const std::vector<std::string_view>& words)
{
    if (words.size() % 2 != 0)
        return std::nullopt;
    CommandLine line;
    for (size_t i = 0; i < words.size(); i += 2) {
        const std::string_view value = words[i + 1];
        if (words[i] == "--res") {
            line.resources = value;
            continue;
        }
        if (words[i] == "--commands") {
            if (value != "1" && value != "0")
                return std::nullopt;
            line.commands = value == "1";
            continue;
        }
        if (words[i] == "--world" || words[i] == "--backup") {
            if (value.empty())
                return std::nullopt;
            (words[i] == "--world" ? line.world : line.backup) = value;
            continue;
        }
        const bool trickle = words[i] == "--trickle";
        const auto [end, error] = trickle ? std::from_chars(value.begin(), value.end(), line.byteIntervalMs)
                                          : std::from_chars(value.begin(), value.end(), line.port);
        if ((words[i] != "--port" && !trickle) || error != std::errc() || end != value.end())
            return std::nullopt;
    }
    return line;
}

/// Commands from whoever started the server, on its standard input.
class CommandReader {
public:
    explicit CommandReader(bool enabled) : m_enabled(enabled)
    {
        if (!m_enabled)
            return;
        m_inputFlags = ::fcntl(STDIN_FILENO, F_GETFL);
        ::fcntl(STDIN_FILENO, F_SETFL, m_inputFlags | O_NONBLOCK);
    }
    // The flags belong to the input as the starter holds it too, such as a terminal that its shell reads next.
    ~CommandReader()
    {
        if (m_enabled && m_inputFlags != -1)
            ::fcntl(STDIN_FILENO, F_SETFL, m_inputFlags);
    }
    CommandReader(const CommandReader&) = delete;
    CommandReader& operator=(const CommandReader&) = delete;

    void Serve(PracticeServer& server)
    {
        if (!m_enabled)
            return;
        Release(server);
        char buffer[4096];
        for (ssize_t got; (got = ::read(STDIN_FILENO, buffer, sizeof buffer)) > 0;)
            m_pending.append(buffer, static_cast<size_t>(got));
        for (size_t end; (end = m_pending.find('\n')) != std::string::npos;) {
            const std::string line = m_pending.substr(0, end);
            m_pending.erase(0, end + 1);
            Answer(server, line);
        }
        Release(server);
    }

    /// The answers that wait for the world's file, now that it holds what they tell, or never will: then the answer is
    /// `notKept`, why.
    void Finish(const std::string& notKept = {})
    {
        for (const std::string& answer : m_waiting)
            PrintAnswer(notKept.empty() || answer.starts_with("error") ? answer : "error not kept: " + notKept);
        m_waiting.clear();
    }

private:
    /// An answer leaves once what the command changed is in the file, by the rule of a player's; those after it, after
    /// it. A write that failed and one put off for the copy of the log alike hold it.
    void Release(const PracticeServer& server)
    {
        if (!server.IsAllKept() && !server.IsWorldLost())
            return;
        Finish(server.IsWorldLost() ? server.GetUnkeptReason() : std::string());
    }

    static void PrintAnswer(std::string answer)
    {
        std::ranges::replace(answer, '\n', ' ');
        PracticeServer::PrintLine("\x1e" + answer);
    }

    void Answer(PracticeServer& server, const std::string& line)
    {
        std::vector<std::string> words;
        for (size_t start = 0; start <= line.size();) {
            const size_t tab = std::min(line.find('\t', start), line.size());
            words.push_back(line.substr(start, tab - start));
            start = tab + 1;
        }
        std::string answer;
        try {
            // What the command changed is kept before it returns.
            answer = "ok " + server.RunCommand(words[0], std::span(words).subspan(1));
        } catch (const std::exception& error) {
            answer = std::string("error ") + error.what();
        }
        m_waiting.push_back(std::move(answer));
    }

    bool m_enabled;
    int m_inputFlags = -1;  // as the server found them
    std::string m_pending;
    std::vector<std::string> m_waiting;  // answers, oldest first
};

/// The tables want a place for their caches, of which the server keeps none.
class ScratchFolder {
public:
    ScratchFolder()
    {
        if (!mkdtemp(m_path.data()))
            throw std::runtime_error("cannot create " + m_path);
        Engine::FileSystem::SetWritablePath(m_path);
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }

private:
    std::string m_path = fs::temp_directory_path() / "tarnix-server-XXXXXX";
};

void Serve(const CommandLine& line)
{
    Practice::Options options;
    options.resourceDir = fs::canonical(line.resources).string() + "/";
    options.keepReceived = false;
    options.printCodes = true;
    options.byteIntervalMs = line.byteIntervalMs;
    options.world = line.world.empty() ? Practice::Store::DefaultWorldPath() : line.world;
    // A start that is refused leaves nothing behind: not the new world that it made for itself either, while the
    // file under its name is still that one.
    struct MadeWorld {
        std::string path;
        struct stat made {};
        bool taken = false;
        ~MadeWorld()
        {
            struct stat now {};
            if (!path.empty() && !taken && ::lstat(path.c_str(), &now) == 0 && now.st_dev == made.st_dev &&
                now.st_ino == made.st_ino)
                ::unlink(path.c_str());
        }
    } made;
    if (options.world != Practice::Store::Database::kInMemory && Practice::Store::PrepareWorldFile(options.world) &&
        ::lstat(options.world.c_str(), &made.made) == 0)
        made.path = options.world;

    Engine::SetLogEcho(Engine::LogLevel::Warning);
    const ScratchFolder scratch;
    FileBaseCL::Install();
    Engine::FileSystem::SetResourcePath(options.resourceDir);
    DBManager::GetInstance()->SetDBDataPath(options.resourceDir + "DB/");
    DBManager::GetInstance()->LoadData();
    QuestTemplate::CreateInstance();
    for (const std::string& name : Engine::FileSystem::ListDirectory(options.resourceDir + "task/"))
        QuestTemplate::sm_poInstance->parse(options.resourceDir + "task/" + name);

    PracticeServer server(options);
    made.taken = true;
    if (const std::string& note = server.GetStore().GetLogNote(); !note.empty())
        std::fprintf(stderr, "%s\n", note.c_str());
    const uint16_t webPort = line.port == 0 ? 0 : line.port + 2;
    if (!server.Start(line.port, webPort))
        throw std::runtime_error("cannot listen on port " + std::to_string(line.port) + " or " +
                                 std::to_string(webPort));
    std::printf("Listening on 127.0.0.1:%u\n", server.GetPort());
    std::printf("Web services on %s\n", server.GetWeb().GetBase().c_str());
    std::printf("Payment gate on 127.0.0.1:%u\n", server.GetPayPort());
    std::printf("World kept in %s\n", options.world.c_str());
    for (const auto& [name, password] : Practice::kSampleAccounts)
        std::printf("Sample account: %s / %s\n", name, password);
    std::fflush(stdout);

    CommandReader commands(line.commands);
    while (!g_stopRequested) {
        server.Pump(kTickMs);
        commands.Serve(server);
    }
    // The last changes, and the log copied into the file: the file alone holds the world when the server has stopped.
    // A file lost meanwhile is told, whether or not anything changed after it.
    try {
        server.GetStore().CheckFile();
        server.KeepWorld();
        server.GetStore().Checkpoint();
    } catch (const Practice::Store::StoreError& error) {
        commands.Finish(error.what());
        throw std::runtime_error(
            std::string(error.what()) +
            " What changed after its last write is lost; the answers that told of it were held, and never sent.");
    }
    commands.Finish();
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> words(argv + 1, argv + argc);
    if (std::ranges::count(words, "--help") > 0) {
        std::fputs(kUsage, stdout);
        return EXIT_SUCCESS;
    }
    const auto line = Parse(words);
    if (!line) {
        std::fputs(kUsage, stderr);
        return kExitUsage;
    }

    if (!line->backup.empty()) {
        // A stop leaves nothing of a backup that is not whole yet, and then ends the program as it would have.
        for (const int signal : Practice::Store::Database::kStopSignals)
            std::signal(signal, [](int signal) {
                Practice::Store::Database::RemoveUnfinishedBackup();
                std::signal(signal, SIG_DFL);
                std::raise(signal);
            });
        try {
            const std::string world = line->world.empty() ? Practice::Store::DefaultWorldPath() : line->world;
            Practice::Store::Database::BackUp(world, line->backup);
            std::printf("The world %s is backed up in %s\n", world.c_str(), line->backup.c_str());
        } catch (const std::exception& error) {
            std::fprintf(stderr, "tarnix-server: %s\n", error.what());
            return EXIT_FAILURE;
        }
        return EXIT_SUCCESS;
    }
    // A closed terminal, and a quit from the keyboard, stop it as a polite stop does: with the last copy of its log.
    for (const int signal : Practice::Store::Database::kStopSignals)
        std::signal(signal, [](int) { g_stopRequested = true; });
    // A world's file that reaches the user's file size limit is as a full disk: the server holds its answers, as for
    // any write that fails, rather than end.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        Serve(*line);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tarnix-server: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
