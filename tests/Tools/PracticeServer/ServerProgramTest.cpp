// The practice server as a program of its own, as a player who plays from a clone starts it.
#include "tests/Support/TestFiles.h"
#include "tools/PracticeServer/Store/WriteAheadLog.h"

#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <optional>
#include <poll.h>
#include <random>
#include <set>
#include <spawn.h>
#include <sqlite3.h>
#include <string>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

bool IsNonBlocking(int descriptor)
{
    return (::fcntl(descriptor, F_GETFL) & O_NONBLOCK) != 0;
}

/// tarnix-server with `words`, its standard files as `actions` sets them; its process id, or 0 when it did not start.
pid_t Spawn(std::vector<std::string> words, const posix_spawn_file_actions_t* actions)
{
    const std::string program =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tarnix-server").string();
    words.insert(words.begin(), program);
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t pid = 0;
    if (const int error = posix_spawn(&pid, program.c_str(), actions, nullptr, arguments.data(), environ)) {
        ADD_FAILURE() << "cannot start " << program << ": " << std::strerror(error);
        return 0;
    }
    return pid;
}

/// tarnix-server on any free port, taking commands on its standard input.
class ServerProgram {
public:
    explicit ServerProgram(const std::string& world)
    {
        int input[2], output[2], errors[2];
        EXPECT_EQ(::pipe(input), 0);
        EXPECT_EQ(::pipe(output), 0);
        EXPECT_EQ(::pipe(errors), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);
        for (const int descriptor : {input[1], output[0], errors[0]})
            posix_spawn_file_actions_addclose(&actions, descriptor);
        m_pid = Spawn({"--port", "0", "--world", world, "--res", ContentDir(), "--commands", "1"}, &actions);
        posix_spawn_file_actions_destroy(&actions);
        for (const int descriptor : {output[1], errors[1]})
            ::close(descriptor);
        m_input = input[0];
        m_commands = input[1];
        m_output = output[0];
        m_errors = errors[0];
    }
    ~ServerProgram()
    {
        if (m_pid > 0)
            Stop();
        for (const int descriptor : {m_input, m_commands, m_output, m_errors})
            ::close(descriptor);
    }
    ServerProgram(const ServerProgram&) = delete;
    ServerProgram& operator=(const ServerProgram&) = delete;

    /// The words apart by tabs.
    void Command(const std::string& line)
    {
        const std::string sent = line + "\n";
        EXPECT_EQ(::write(m_commands, sent.data(), sent.size()), static_cast<ssize_t>(sent.size()));
    }
    /// The next answer to a command: "ok ..." or "error ...".
    std::string Answer()
    {
        ReadUntil(m_output, m_said, [&] { return m_said.find('\n', m_said.find('\x1e')) != std::string::npos; });
        return TakeAnswer().value_or("");
    }
    /// The answers that it gives within `milliseconds`, however many.
    std::vector<std::string> AnswersWithin(int milliseconds)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now()) {
            pollfd output{m_output, POLLIN, 0};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now).count();
            if (::poll(&output, 1, static_cast<int>(left)) <= 0)
                continue;
            char buffer[4096];
            const ssize_t got = ::read(m_output, buffer, sizeof buffer);
            if (got <= 0)
                break;
            m_said.append(buffer, static_cast<size_t>(got));
        }
        std::vector<std::string> answers;
        while (std::optional<std::string> answer = TakeAnswer())
            answers.push_back(std::move(*answer));
        return answers;
    }
    /// What it has said on its standard error since the last call, up to and with `wanted`.
    std::string NextErrorsUpTo(const std::string& wanted)
    {
        const auto found = [&] { return m_complaints.find(wanted, m_heard); };
        ReadUntil(m_errors, m_complaints, [&] { return found() != std::string::npos; });
        const size_t from = std::exchange(m_heard, std::min(found(), m_complaints.size()) + wanted.size());
        return m_complaints.substr(from, m_heard - from);
    }
    /// Its exit status, after `signal`; -1 when it never started, since a signal to pid 0 goes to our own group.
    int Stop(int signal = SIGTERM)
    {
        if (m_pid <= 0)
            return -1;
        ::kill(m_pid, signal);
        int status = 0;
        ::waitpid(std::exchange(m_pid, 0), &status, 0);
        ReadUntil(m_errors, m_complaints, [] { return false; });
        return status;
    }
    const std::string& Complaints() const { return m_complaints; }
    bool Started() const { return m_pid > 0; }
    pid_t Pid() const { return m_pid; }
    int Input() const { return m_input; }
    /// Its standard output, which it first writes to once it serves.
    int Output() const { return m_output; }

private:
    /// The first whole answer of what it has said, taken from it; none while there is none.
    std::optional<std::string> TakeAnswer()
    {
        const size_t start = m_said.find('\x1e');
        const size_t end = start == std::string::npos ? start : m_said.find('\n', start);
        if (end == std::string::npos)
            return std::nullopt;
        std::string answer = m_said.substr(start + 1, end - start - 1);
        m_said.erase(0, end + 1);
        return answer;
    }

    template <class Done>
    static void ReadUntil(int descriptor, std::string& into, Done done)
    {
        char buffer[4096];
        for (ssize_t got; !done() && (got = ::read(descriptor, buffer, sizeof buffer)) > 0;)
            into.append(buffer, static_cast<size_t>(got));
    }

    pid_t m_pid = 0;
    int m_input = -1, m_commands = -1, m_output = -1, m_errors = -1;
    std::string m_said, m_complaints;
    size_t m_heard = 0;  // of the complaints
};

/// tarnix-server with `words`, to its end; its exit status.
int RunProgram(std::vector<std::string> words)
{
    const pid_t pid = Spawn(std::move(words), nullptr);
    if (pid == 0)
        return -1;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

/// The one number that `sql` answers in the file alone, beside which no log is left.
int64_t NumberInFileAlone(const std::string& path, const std::string& sql)
{
    sqlite3* handle = nullptr;
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_open_v2(("file:" + path + "?immutable=1").c_str(), &handle,
                              SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr),
              SQLITE_OK);
    EXPECT_EQ(sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(handle);
    const int64_t number = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
    sqlite3_finalize(statement);
    sqlite3_close(handle);
    return number;
}

/// tarnix-server with `words`, started with its output going nowhere; its process id, or 0 when it did not start.
pid_t StartQuietly(std::vector<std::string> words)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int descriptor : {STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&actions, descriptor, "/dev/null", O_WRONLY, 0);
    const pid_t pid = Spawn(std::move(words), &actions);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

/// The changes made to the files of a folder whose names begin with a prefix, counted as they are made: moments of
/// a program's work that a test picks by number, however fast the machine is.
class FolderWatch {
public:
    FolderWatch(const std::string& folder, std::string prefix)
        : m_watch(::inotify_init1(IN_CLOEXEC)), m_prefix(std::move(prefix))
    {
        EXPECT_GE(::inotify_add_watch(m_watch, folder.c_str(),
                                      IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE),
                  0)
            << std::strerror(errno);
    }
    ~FolderWatch() { ::close(m_watch); }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    /// Waits until `count` changes have been made, the process `pid` has ended, or there is something to read from
    /// `said`, when it is given; whether the process still runs.
    bool AwaitChanges(pid_t pid, int count, int said = -1)
    {
        const int ended = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
        EXPECT_GE(ended, 0) << std::strerror(errno);
        bool running = true;
        for (int seen = 0; seen < count && running;) {
            pollfd waits[] = {{m_watch, POLLIN, 0}, {ended, POLLIN, 0}, {said, POLLIN, 0}};
            if (::poll(waits, said < 0 ? 2 : 3, -1) < 0 && errno == EINTR)
                continue;
            if (said >= 0 && (waits[2].revents & POLLIN))
                break;
            if (waits[0].revents & POLLIN) {
                alignas(inotify_event) char buffer[4096];
                const ssize_t got = ::read(m_watch, buffer, sizeof buffer);
                for (ssize_t at = 0; at < got;) {
                    const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                    if (event->len > 0 && std::string_view(event->name).starts_with(m_prefix))
                        ++seen;
                    at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                }
                continue;
            }
            running = (waits[1].revents & POLLIN) == 0;
        }
        ::close(ended);
        return running;
    }

private:
    int m_watch;
    std::string m_prefix;
};

/// The names in `folder` that begin with `prefix`.
std::set<std::string> NamesIn(const std::string& folder, std::string_view prefix)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (std::string name = entry.path().filename(); name.starts_with(prefix))
            names.insert(std::move(name));
    }
    return names;
}

/// The one text that `sql` answers in the file alone.
std::string TextInFileAlone(const std::string& path, const std::string& sql)
{
    sqlite3* handle = nullptr;
    sqlite3_stmt* statement = nullptr;
    std::string text;
    if (sqlite3_open_v2(("file:" + path + "?immutable=1").c_str(), &handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                        nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0))
        text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(handle);
    return text;
}

/// Whether the backup at `backup` is whole by itself with `mails`, and marked as one: its record names salts that no
/// log of the world near its own has, neither the world's log now nor the one that the world's file records.
void ExpectWholeMarkedBackup(const std::string& backup, const std::string& world, int64_t mails)
{
    EXPECT_FALSE(std::filesystem::exists(backup + "-wal"));
    EXPECT_EQ(TextInFileAlone(backup, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(NumberInFileAlone(backup, "SELECT count(*) FROM mail"), mails);
    const int64_t mark = NumberInFileAlone(backup, "SELECT salt1 FROM world_log");
    std::vector<int64_t> near;
    if (const auto salts = Practice::Store::ReadLogSalts(world + "-wal"))
        near.push_back((*salts)[0]);
    if (!std::filesystem::exists(world + "-wal"))
        near.push_back(NumberInFileAlone(world, "SELECT salt1 FROM world_log"));
    for (const int64_t salt : near)
        EXPECT_GT(std::abs(mark - salt), 2) << "the backup records the world's own log";
}

/// The one number that `sql` answers in the world as another program reads it, with its log, while the server runs.
int64_t NumberInWorld(const std::string& path, const std::string& sql)
{
    sqlite3* handle = nullptr;
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_busy_timeout(handle, 60'000);  // beside the server's copy of the log as it begins the log again
    EXPECT_EQ(sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(handle);
    const int64_t number = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
    sqlite3_finalize(statement);
    sqlite3_close(handle);
    return number;
}

/// Another program's write transaction on the world, which holds the log's write lock while it lives, as the copy of
/// the log beside the server does while it begins the log again.
class WriteLock {
public:
    explicit WriteLock(const std::string& path)
    {
        EXPECT_EQ(sqlite3_open_v2(path.c_str(), &m_handle, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        // The server's commit, or its copy of the log, may hold the lock for a moment.
        sqlite3_busy_timeout(m_handle, 60'000);
        EXPECT_EQ(sqlite3_exec(m_handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(m_handle);
    }
    ~WriteLock() { Release(); }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

    void Release()
    {
        if (!m_handle)
            return;
        sqlite3_exec(m_handle, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(std::exchange(m_handle, nullptr));
    }

private:
    sqlite3* m_handle = nullptr;
};

/// The world's file may grow only so far: writes beyond fail with "File too large", as on a full disk.
void LimitFileSize(pid_t pid, rlim_t bytes)
{
    // prlimit on pid 0 would limit the test program itself, and every test after this one would die of it.
    ASSERT_GT(pid, 0) << "no server runs to limit";
    const rlimit limit{bytes, RLIM_INFINITY};
    ASSERT_EQ(::prlimit(pid, RLIMIT_FSIZE, &limit, nullptr), 0);
}

/// The server on a world in a file, with a role to mail.
class WorldProgram : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_server.Started()) << "the test needs tarnix-server, built beside it";
        m_server.Command("add_role\ttester\tZed\t1\t1");
        ASSERT_THAT(m_server.Answer(), testing::StartsWith("ok "));
    }

    TempDir m_folder;
    const std::string m_world = m_folder.Path("world.sqlite");
    ServerProgram m_server{m_world};
};

}  // namespace

TEST(ServerProgram, LeavesItsCommandInputAsItFoundItWhenItStops)
{
    // The server's standard input shares its flags with the starter's, as a terminal does with its shell.
    ServerProgram server(":memory:");
    ASSERT_TRUE(server.Started());
    // Its answer to a command shows that it reads them.
    server.Command("no_such_command");
    ASSERT_THAT(server.Answer(), testing::StartsWith("error"));
    EXPECT_TRUE(IsNonBlocking(server.Input())) << "it reads without waiting while it runs";
    const int status = server.Stop();
    EXPECT_TRUE(WIFEXITED(status)) << status;
    EXPECT_FALSE(IsNonBlocking(server.Input()));
}

TEST_F(WorldProgram, AnAnswerWaitsForItsWriteAndAStopThatCannotWriteFailsSayingSo)
{
    LimitFileSize(m_server.Pid(), 16);  // not even the log's header
    m_server.Command("mail\tZed\tHello\t0");
    EXPECT_THAT(m_server.NextErrorsUpTo("holds its answers"),
                testing::HasSubstr(m_world + " cannot keep what changed: the disk is full"));
    m_server.Command("no_such_command");
    LimitFileSize(m_server.Pid(), RLIM_INFINITY);
    EXPECT_EQ(m_server.Answer(), "ok 1") << "the change is kept, and its answer said so once it was";
    EXPECT_THAT(m_server.Answer(), testing::StartsWith("error The practice server has no command"));

    LimitFileSize(m_server.Pid(), 16);
    m_server.Command("mail\tZed\tAgain\t0");
    m_server.NextErrorsUpTo("holds its answers");
    const int status = m_server.Stop();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << status;
    EXPECT_THAT(m_server.Complaints(), testing::HasSubstr("What changed after its last write is lost"));
    EXPECT_THAT(m_server.Answer(), testing::StartsWith("error not kept:"));
}

TEST_F(WorldProgram, ADeletedWorldTakesNoMoreCommandsAndItsStopFails)
{
    ASSERT_EQ(::unlink(m_world.c_str()), 0);
    // Refused, whether the server noticed at a pump before the command, or at the command's write.
    m_server.Command("mail\tZed\tLost\t0");
    const std::string answer = m_server.Answer();
    EXPECT_THAT(answer, testing::StartsWith("error "));
    EXPECT_THAT(answer, testing::HasSubstr("the world's file was deleted"));
    EXPECT_THAT(m_server.NextErrorsUpTo("stop it"), testing::HasSubstr(m_world + " cannot keep what changed"));
    const int status = m_server.Stop();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << status;
    EXPECT_FALSE(std::filesystem::exists(m_world));
}

TEST_F(WorldProgram, ACommandWordThatNoLoginOrNameCouldHoldIsRefusedSayingWhyAndNothingIsKept)
{
    using namespace std::string_literals;
    const struct {
        std::string line;
        const char* why;  // empty where it is taken
    } cases[] = {
        {"add_account\tNewBie\0x\tpw12345"s, "word 2 holds a zero byte"},
        {"add_account\t" + std::string(300, 'n') + "\tpw12345", "An account's name has"},
        {"exp\t\0Zed\t200"s, "word 2 holds a zero byte"},
        {"mail\tZed\tHi\0there\t0"s, "word 3 holds a zero byte"},
        {"add_account\tnewbie\tpw12345", ""},
        {"add_account\tNEWBIE\tpw12345", "There is such an account already."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        m_server.Command(c.line);
        const std::string answer = m_server.Answer();
        if (*c.why == '\0') {
            EXPECT_THAT(answer, testing::StartsWith("ok "));
            continue;
        }
        EXPECT_THAT(answer, testing::StartsWith("error "));
        EXPECT_THAT(answer, testing::HasSubstr(c.why));
    }
    const int status = m_server.Stop();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    // The file holds one account of that name, and no mail.
    sqlite3* world = nullptr;
    ASSERT_EQ(sqlite3_open(m_world.c_str(), &world), SQLITE_OK);
    const auto count = [world](const char* sql) {
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(world, sql, -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(world);
        const int64_t counted = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
        sqlite3_finalize(statement);
        return counted;
    };
    EXPECT_EQ(count("SELECT count(*) FROM accounts WHERE substr(CAST(name AS BLOB), 1, 6) = CAST('newbie' AS BLOB)"),
              1);
    EXPECT_EQ(count("SELECT count(*) FROM mail"), 0);
    sqlite3_close(world);
}

TEST(ServerProgram, AClosedTerminalOrAQuitStopsItWithTheWholeWorldInTheFile)
{
    for (const int signal : {SIGHUP, SIGQUIT, SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        TempDir folder;
        const std::string world = folder.Path("world.sqlite");
        ServerProgram server(world);
        ASSERT_TRUE(server.Started());
        server.Command("add_role\ttester\tZed\t1\t1");
        ASSERT_THAT(server.Answer(), testing::StartsWith("ok "));
        for (int mail = 1; mail <= 20; ++mail) {
            server.Command("mail\tZed\tHello\t0");
            ASSERT_EQ(server.Answer(), "ok " + std::to_string(mail));
        }
        const int status = server.Stop(signal);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_FALSE(std::filesystem::exists(world + "-wal"));
        EXPECT_EQ(NumberInFileAlone(world, "SELECT count(*) FROM mail"), 20);
    }
}

TEST_F(WorldProgram, AWorldDeletedUnderAnIdleServerFailsItsStopAndLeavesNothingOfIt)
{
    ASSERT_EQ(::unlink(m_world.c_str()), 0);
    const int status = m_server.Stop();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_THAT(m_server.Complaints(),
                testing::HasSubstr(m_world + " cannot keep what changed: the world's file was deleted"));
    for (const char* beside : {"", "-wal", "-shm"})
        EXPECT_FALSE(std::filesystem::exists(m_world + beside)) << beside;
}

TEST_F(WorldProgram, ABackupMadeWhileTheServerRunsIsWholeByItself)
{
    for (int mail = 1; mail <= 30; ++mail) {
        m_server.Command("mail\tZed\tHello\t0");
        ASSERT_EQ(m_server.Answer(), "ok " + std::to_string(mail));
    }
    const std::string backup = m_folder.Path("backup.sqlite");
    const int status = RunProgram({"--world", m_world, "--backup", backup});
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_FALSE(std::filesystem::exists(backup + "-wal"));
    EXPECT_EQ(NumberInFileAlone(backup, "SELECT count(*) FROM mail"), 30);
    // The server goes on, on its world.
    m_server.Command("mail\tZed\tAfter\t0");
    EXPECT_EQ(m_server.Answer(), "ok 31");
    // A backup is not written over.
    const int again = RunProgram({"--world", m_world, "--backup", backup});
    EXPECT_TRUE(WIFEXITED(again) && WEXITSTATUS(again) == 1) << again;
    EXPECT_EQ(NumberInFileAlone(backup, "SELECT count(*) FROM mail"), 30);
}

TEST_F(WorldProgram, ABackupStoppedAtAnyMomentLeavesNothingOrAWholeMarkedBackup)
{
    constexpr int kMails = 200;
    for (int mail = 1; mail <= kMails; ++mail)
        m_server.Command("mail\tZed\tHello\t0");
    for (int mail = 1; mail <= kMails; ++mail)
        ASSERT_EQ(m_server.Answer(), "ok " + std::to_string(mail));
    const std::string backup = m_folder.Path("backup.sqlite");
    const std::string unfinished = "backup.sqlite.unfinished";
    // After so many changes to the backup's files; past the last one, it has ended.
    const int moments[] = {0, 1, 2, 3, 5, 8, 13, 21, 34, 55, 89, 1000};
    for (const bool running : {true, false}) {
        SCOPED_TRACE(running ? "beside a running server" : "with no server running");
        if (!running) {
            const int stopped = m_server.Stop();
            ASSERT_TRUE(WIFEXITED(stopped) && WEXITSTATUS(stopped) == 0) << stopped;
        }
        const auto world = FilesIn(m_folder.Path(""), "world.sqlite");
        for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGKILL}) {
            for (const int moment : moments) {
                SCOPED_TRACE(std::string(strsignal(signal)) + " after " + std::to_string(moment) + " changes");
                FolderWatch watch(m_folder.Path(""), "backup.sqlite");
                const pid_t pid = StartQuietly({"--world", m_world, "--backup", backup});
                ASSERT_GT(pid, 0);
                if (watch.AwaitChanges(pid, moment))
                    ::kill(pid, signal);
                int status = 0;
                ::waitpid(pid, &status, 0);
                const bool whole = std::filesystem::exists(backup);
                if (whole) {
                    ExpectWholeMarkedBackup(backup, m_world, kMails);
                } else {
                    EXPECT_TRUE(WIFSIGNALED(status)) << "it failed without a signal: " << status;
                }
                for (const std::string& name : NamesIn(m_folder.Path(""), "backup.sqlite"))
                    EXPECT_TRUE(name == "backup.sqlite" || (signal == SIGKILL && name.starts_with(unfinished))) << name;
                if (!running) {
                    EXPECT_EQ(FilesIn(m_folder.Path(""), "world.sqlite"), world) << "the world's files are changed";
                }
                // What a kill left is taken over by the next backup into that name.
                if (!whole) {
                    const int again = RunProgram({"--world", m_world, "--backup", backup});
                    EXPECT_TRUE(WIFEXITED(again) && WEXITSTATUS(again) == 0) << again;
                    ExpectWholeMarkedBackup(backup, m_world, kMails);
                }
                EXPECT_EQ(NamesIn(m_folder.Path(""), "backup.sqlite"), std::set<std::string>{"backup.sqlite"});
                std::filesystem::remove(backup);
            }
        }
    }
}

TEST(ServerProgram, AServerKilledAtAnyMomentOfABackupBesideItStartsWithEveryCommit)
{
    TempDir folder;
    const std::string world = folder.Path("world.sqlite");
    const std::string backup = folder.Path("backup.sqlite");
    const int moments[] = {0, 1, 2, 4, 8, 16, 32, 1000};
    int mails = 0;
    for (const int moment : moments) {
        SCOPED_TRACE("killed after " + std::to_string(moment) + " changes to the backup's files");
        ServerProgram server(world);
        ASSERT_TRUE(server.Started());
        if (mails == 0) {
            server.Command("add_role\ttester\tZed\t1\t1");
            ASSERT_THAT(server.Answer(), testing::StartsWith("ok "));
        }
        server.Command("mails\tZed");
        ASSERT_EQ(server.Answer(), "ok " + std::to_string(mails)) << "a commit before the kill is lost";
        for (int mail = 0; mail < 20; ++mail) {
            server.Command("mail\tZed\tHello\t0");
            ASSERT_EQ(server.Answer(), "ok " + std::to_string(++mails));
        }
        server.Command("mails\tZed");
        ASSERT_EQ(server.Answer(), "ok " + std::to_string(mails));
        FolderWatch watch(folder.Path(""), "backup.sqlite");
        const pid_t pid = StartQuietly({"--world", world, "--backup", backup});
        ASSERT_GT(pid, 0);
        watch.AwaitChanges(pid, moment);
        server.Stop(SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (std::filesystem::exists(backup))
            ExpectWholeMarkedBackup(backup, world, mails);
        EXPECT_EQ(NamesIn(folder.Path(""), "backup.sqlite"),
                  std::filesystem::exists(backup) ? std::set<std::string>{"backup.sqlite"} : std::set<std::string>{})
            << "a backup that was not killed leaves nothing but itself";
        std::filesystem::remove(backup);
    }
    ServerProgram server(world);
    server.Command("mails\tZed");
    EXPECT_EQ(server.Answer(), "ok " + std::to_string(mails));
}

TEST_F(WorldProgram, ABackupOfTheWorldThatAKilledServerLeftChangesNoneOfItsFiles)
{
    for (int mail = 1; mail <= 10; ++mail) {
        m_server.Command("mail\tZed\tHello\t0");
        ASSERT_EQ(m_server.Answer(), "ok " + std::to_string(mail));
    }
    m_server.Stop(SIGKILL);
    const auto before = FilesIn(m_folder.Path(""), "world.sqlite");
    ASSERT_TRUE(before.contains("world.sqlite-wal") && before.contains("world.sqlite-shm"));
    const std::string backup = m_folder.Path("backup.sqlite");
    const int status = RunProgram({"--world", m_world, "--backup", backup});
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(FilesIn(m_folder.Path(""), "world.sqlite"), before);
    // With every whole commit of the log that it left, as a start takes them.
    TempDir copy;
    for (const char* part : {"", "-wal"})
        std::filesystem::copy_file(m_world + part, copy.Path("world.sqlite") + part);
    ServerProgram again(copy.Path("world.sqlite"));
    again.Command("mails\tZed");
    const std::string mails = again.Answer();
    ASSERT_THAT(mails, testing::StartsWith("ok "));
    ExpectWholeMarkedBackup(backup, m_world, std::stoi(mails.substr(3)));
}

TEST(ServerProgram, AStartOnAnEmptyFileSaysThatItIsEmptyAndLeavesIt)
{
    TempDir folder;
    const std::string world = folder.Path("world.sqlite");
    std::ofstream(world, std::ios::binary).flush();
    ServerProgram server(world);
    server.Command("mails\tZed");
    EXPECT_EQ(server.Answer(), "") << "it serves";
    const int status = server.Stop();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_THAT(server.Complaints(), testing::HasSubstr(world + " cannot be used: it is an empty file"));
    EXPECT_EQ(NamesIn(folder.Path(""), "world.sqlite"), std::set<std::string>{"world.sqlite"});
    EXPECT_EQ(std::filesystem::file_size(world), 0u);
}

TEST(ServerProgram, AFirstStartKilledAtAnyMomentLeavesNoWorldOrAWholeOneThatTheNextStartTakes)
{
    // After so many changes to the files of the world; past the first start's last one, it serves.
    const int moments[] = {0, 1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64, 96, 128, 160, 192, 256, 384, 1000};
    for (const int moment : moments) {
        SCOPED_TRACE("killed after " + std::to_string(moment) + " changes");
        TempDir folder;
        const std::string world = folder.Path("world.sqlite");
        bool serving = false;
        {
            FolderWatch watch(folder.Path(""), "world.sqlite");
            ServerProgram first(world);
            ASSERT_TRUE(first.Started());
            watch.AwaitChanges(first.Pid(), moment, first.Output());
            pollfd said{first.Output(), POLLIN, 0};
            serving = ::poll(&said, 1, 0) == 1;
            first.Stop(SIGKILL);
        }
        // The next start makes the world or takes the one made, and takes over what the kill left.
        ServerProgram next(world);
        next.Command("add_role\ttester\tZed\t1\t1");
        EXPECT_THAT(next.Answer(), testing::StartsWith("ok "));
        const int status = next.Stop();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << next.Complaints();
        EXPECT_EQ(NamesIn(folder.Path(""), "world.sqlite.new"), std::set<std::string>());
        if (serving)
            break;  // and so would it at every later moment
    }
}

TEST(ServerProgram, AKillAtAnyInstantOfTheFirstSecondsAfterACleanStartLeavesTheWorldWithEveryAnsweredChange)
{
    TempDir folder;
    const std::string world = folder.Path("world.sqlite");
    {
        ServerProgram first(world);
        ASSERT_TRUE(first.Started());
        first.Command("add_role\ttester\tZed\t1\t1");
        ASSERT_THAT(first.Answer(), testing::StartsWith("ok "));
    }
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // From before the world is opened to past its first copies, on a busy machine too.
    std::uniform_int_distribution<int> instant(0, 2500);
    constexpr int kRounds = 12;
    constexpr int kMails = 20;
    int64_t told = 0;  // mails that the world holds, as the answers said
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        {
            // Started after a clean stop, with commands waiting from its first moment.
            ServerProgram server(world);
            ASSERT_TRUE(server.Started());
            for (int mail = 0; mail < kMails; ++mail)
                server.Command("mail\tZed\tHello\t0");
            for (const std::string& answer : server.AnswersWithin(instant(random))) {
                ASSERT_THAT(answer, testing::StartsWith("ok "));
                told = std::max<int64_t>(told, std::stoll(answer.substr(3)));
            }
            server.Stop(SIGKILL);
        }
        // The next start takes the world with every mail answered, and stops cleanly for the next round.
        ServerProgram next(world);
        next.Command("mails\tZed");
        const std::string held = next.Answer();
        const int status = next.Stop();
        ASSERT_THAT(held, testing::StartsWith("ok ")) << next.Complaints();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << next.Complaints();
        EXPECT_GE(std::stoll(held.substr(3)), told);
        told = std::stoll(held.substr(3));
    }
}

TEST_F(WorldProgram, ACommandsAnswerLeavesOnlyOnceTheFileHoldsWhatItChanged)
{
    // Read as each answer comes, while the copy of the log beside the server puts off some of its writes.
    int mails = 0;
    for (; mails < 100; ++mails) {
        m_server.Command("mail\tZed\tHello\t0");
        ASSERT_EQ(m_server.Answer(), "ok " + std::to_string(mails + 1));
        ASSERT_EQ(NumberInWorld(m_world, "SELECT count(*) FROM mail"), mails + 1) << "answered before it was kept";
    }
    // While another holds the log's write lock, each write is put off: the answer waits, and those after it.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        WriteLock lock(m_world);
        m_server.Command("mail\tZed\tHeld\t0");
        m_server.Command("mails\tZed");
        EXPECT_THAT(m_server.AnswersWithin(500), testing::IsEmpty()) << "answered while nothing could be written";
        lock.Release();
        EXPECT_EQ(m_server.Answer(), "ok " + std::to_string(++mails));
        EXPECT_EQ(NumberInWorld(m_world, "SELECT count(*) FROM mail"), mails);
        EXPECT_EQ(m_server.Answer(), "ok " + std::to_string(mails));
    }
}
