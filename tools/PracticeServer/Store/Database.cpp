#include "tools/PracticeServer/Store/Database.h"

#include "Platform/Engine/Clock.h"
#include "tools/PracticeServer/Store/ForwardingDisk.h"
#include "tools/PracticeServer/Store/KeptTable.h"
#include "tools/PracticeServer/Store/Schema.h"
#include "tools/PracticeServer/Store/WriteAheadLog.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

// The log's states
// ----------------
// The file records one log by its salts (`world_log`, mirrored in `m_record`), and takes for its own a log with those
// salts or those of the log begun again after it, whose first salt is the next number; any other log with a whole
// commit in it is refused. So a crash at any instant leaves a log that the next start takes, when no state below lasts
// beyond the one that the record names, or its next. A comment of the code that moves the log on names the state
// that it leaves and the one that it reaches. The world's log and its record:
//
//   state         beside the file                              the file records    a kill -9 here: the next start
//   ------------  -------------------------------------------  ------------------  --------------------------------
//   emptied       no log, or an empty one: as a stop leaves    the last log        begins the log: begun
//   begun         a header of the record's next salts, no      the log before it   takes the header (or leaves out a
//                 commit                                                          torn first commit, kept as .cut)
//   written       whole commits of the log begun               the log before it   takes them
//   recorded      whole commits, not all in the file yet       this log            takes them
//   copied        all of them in the file                      this log            takes them (the file holds them)
//   begun again   the copy's one page, in a log of new salts   the log before it   takes it
//   marked        (a backup) no log of the world's             salts of no log     begins the mark's next: begun
//
// The events, from state to state:
//   start         emptied or marked -> begun (`BeginLog`; a world that records no log is given a record first,
//                 `KeyLog`); a log with whole commits stays as it is: recorded, or written. After its first write-back
//                 the start copies the log and begins it again itself (`CheckpointAndBegin`): the sync of a new log's
//                 header is the start's, and no pump's.
//   commit        begun -> written; the pumps' and commands' commits only add to a log, and never begin one.
//   record        written or begun again -> recorded (`RecordLog`): after the commit that follows a copy, and always
//                 before a copy begins, so that no copy takes into the file a log that it does not record.
//   copy          recorded -> copied, beside the server (`CheckpointIfDue`); a reader holds the log as the copy began,
//                 so that what the server commits meanwhile only adds to it (recorded again, not copied).
//   begin again   copied -> begun again: the copy's own write, with the sync of the new header its own, and only when
//                 the server added nothing during the copy; else the log stays recorded, for a later copy.
//   put off       a pump that meets the copy's write lock (begin again) writes nothing and keeps what was put for the
//                 next pump, with its answers: it does not wait (`WriteBack` with `mayPutOff`, `CountPutOff`).
//   stop          recorded -> emptied: the last record, then the copy of all of the log and its end (`Checkpoint`).
//   backup        a new file, marked with salts drawn at random that follow on (`BackUp`).

namespace Practice::Store {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSqliteMagic{"SQLite format 3\0", 16};
constexpr mode_t kPrivateFile = 0600;

/// What keeps a file at `path` from being a world's file or its log; empty for a regular file of the user's own.
std::string WhyNotOurs(const struct stat& status)
{
    if (S_ISLNK(status.st_mode))
        return "it is a symbolic link; name the file itself";
    if (!S_ISREG(status.st_mode))
        return "it is not a regular file";
    if (status.st_uid != ::geteuid())
        return "it belongs to another user";
    return {};
}

/// What the system said when SQLite last failed to write the log, else the file, else the index of the log, which
/// SQLite keeps no note of: there the last failure of a call, which later calls that succeed leave as it is.
int LastSystemError(sqlite3* handle)
{
    const int failed = errno;
    int error = 0;
    sqlite3_file* log = nullptr;
    if (sqlite3_file_control(handle, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) == SQLITE_OK && log && log->pMethods)
        log->pMethods->xFileControl(log, SQLITE_FCNTL_LAST_ERRNO, &error);
    if (error == 0)
        sqlite3_file_control(handle, "main", SQLITE_FCNTL_LAST_ERRNO, &error);
    const int extended = sqlite3_extended_errcode(handle);
    if (error == 0 && (extended == SQLITE_IOERR_SHMOPEN || extended == SQLITE_IOERR_SHMSIZE))
        error = failed;
    return error;
}

int64_t Microseconds()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

constexpr const char* kDiskFull = "the disk is full";

/// What players are told when a write fails with `result`, and the system's `error` beneath it.
std::string ReasonOf(int result, int error, std::string_view message)
{
    // Beneath an I/O error lies what the system said; a trigger's refusal has nothing to do with it.
    if ((result & 0xff) == SQLITE_IOERR && (error == ENOSPC || error == EFBIG || error == EDQUOT))
        return kDiskFull;
    if ((result & 0xff) == SQLITE_IOERR && (error == EACCES || error == EROFS || error == EPERM))
        return "the world's file cannot be written";
    switch (result & 0xff) {
    case SQLITE_FULL:
        return kDiskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
        return "the world's file cannot be written";
    default:
        return std::string(message);
    }
}

/// The whole of a file; empty when it cannot be read.
std::string ReadFileOf(const std::string& path)
{
    std::string bytes;
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return bytes;
    char buffer[65536];
    for (ssize_t got; (got = ::read(descriptor, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, static_cast<size_t>(got));
    ::close(descriptor);
    return bytes;
}

/// `path` as an SQLite URI.
std::string UriOf(const std::string& path)
{
    std::string uri = "file:";
    for (const char c : path) {
        if (std::isalnum(static_cast<unsigned char>(c)) ||
            std::string_view("/-._~").find(c) != std::string_view::npos) {
            uri += c;
            continue;
        }
        static constexpr char kHex[] = "0123456789abcdef";
        uri += '%';
        uri += kHex[static_cast<unsigned char>(c) >> 4];
        uri += kHex[static_cast<unsigned char>(c) & 0xf];
    }
    return uri;
}

/// What the file at `path` records of its log, read from the file alone: neither its log nor anything beside it is
/// read or made. None for a world of a server that recorded none, or a file that cannot be read so.
std::optional<LogRecord> RecordOf(const std::string& path)
{
    sqlite3* alone = nullptr;
    std::optional<LogRecord> record;
    if (sqlite3_open_v2((UriOf(path) + "?immutable=1").c_str(), &alone, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                        nullptr) == SQLITE_OK) {
        sqlite3_stmt* read = nullptr;
        if (sqlite3_prepare_v2(alone, "SELECT salt1, salt2, followed_by_next FROM world_log", -1, &read, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(read) == SQLITE_ROW)
            record = LogRecord{{static_cast<uint32_t>(sqlite3_column_int64(read, 0)),
                                static_cast<uint32_t>(sqlite3_column_int64(read, 1))},
                               sqlite3_column_int64(read, 2) != 0};
        sqlite3_finalize(read);
    }
    sqlite3_close_v2(alone);
    return record;
}

bool IsBusy(int result)
{
    return (result & 0xff) == SQLITE_BUSY || (result & 0xff) == SQLITE_LOCKED;
}

bool IsDamage(int result)
{
    return (result & 0xff) == SQLITE_CORRUPT || (result & 0xff) == SQLITE_NOTADB;
}

}  // namespace

/// The file system under the world, as SQLite would use it, with the syncs that the server's own thread waits for
/// counted and timed: the one thread that must never wait for the disk.
class CountingDisk : public ForwardingDisk {
public:
    CountingDisk()
        : ForwardingDisk("tarnix-world-" + std::to_string(reinterpret_cast<uintptr_t>(this)), false),
          m_serverThread(std::this_thread::get_id())
    {}

    int64_t CountServerSyncs() const { return m_serverSyncs; }
    int64_t TakeLongestServerSync() { return std::exchange(m_longestServerSync, 0); }
    int64_t CountServerSleeps() const { return m_serverSleeps; }

protected:
    int Sync(File& file, int flags) override
    {
        if (std::this_thread::get_id() != m_serverThread)
            return file.Sync(flags);
        const auto start = std::chrono::steady_clock::now();
        const int result = file.Sync(flags);
        const auto took =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
        ++m_serverSyncs;
        m_longestServerSync = std::max<int64_t>(m_longestServerSync, took);
        return result;
    }

    int Sleep(int microseconds) override
    {
        if (std::this_thread::get_id() == m_serverThread)
            ++m_serverSleeps;
        return ForwardingDisk::Sleep(microseconds);
    }

private:
    std::thread::id m_serverThread;
    int64_t m_serverSyncs = 0;  // written on the server's thread alone
    int64_t m_serverSleeps = 0;
    int64_t m_longestServerSync = 0;
};

Statement::Statement(Database& database, std::string_view sql) : m_database(database)
{
    database.Check(sqlite3_prepare_v3(database.Handle(), sql.data(), static_cast<int>(sql.size()),
                                      SQLITE_PREPARE_PERSISTENT, &m_statement, nullptr),
                   sql);
}

Statement::Statement(Statement&& other) noexcept
    : m_database(other.m_database), m_statement(std::exchange(other.m_statement, nullptr))
{}

Statement::~Statement()
{
    sqlite3_finalize(m_statement);
}

Statement& Statement::Bind(int index, const Value& value)
{
    int result = SQLITE_OK;
    if (const auto* number = std::get_if<int64_t>(&value)) {
        result = sqlite3_bind_int64(m_statement, index, *number);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        result = sqlite3_bind_text(m_statement, index, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    } else {
        const std::string& bytes = std::get<Bytes>(value).bytes;
        result = sqlite3_bind_blob(m_statement, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    }
    m_database.Check(result, "binding a value");
    return *this;
}

bool Statement::Step()
{
    const int result = sqlite3_step(m_statement);
    if (result == SQLITE_ROW)
        return true;
    if (result != SQLITE_DONE) {
        sqlite3_reset(m_statement);
        m_database.Check(result, sqlite3_sql(m_statement));
    }
    return false;
}

void Statement::Run()
{
    while (Step()) {
    }
    Reset();
}

void Statement::Reset()
{
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
}

int Statement::ColumnCount() const
{
    return sqlite3_column_count(m_statement);
}

int64_t Statement::Int(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

std::string Statement::Text(int column) const
{
    if (sqlite3_column_type(m_statement, column) == SQLITE_BLOB)
        return BytesOf(column);
    // As UTF-8, whatever the file's own encoding: a world may hold its text in UTF-16.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(m_statement, column))) : std::string();
}

std::string Statement::BytesOf(int column) const
{
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
    return bytes ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(m_statement, column))) : std::string();
}

Value Statement::Column(int column) const
{
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        return Int(column);
    case SQLITE_BLOB:
        return Bytes{BytesOf(column)};
    case SQLITE_NULL:
        return int64_t{0};
    default:
        return Text(column);
    }
}

Database::Database(std::string path, int schemaUpTo) : m_path(std::move(path)), m_openedPath(m_path)
{
    const int flags =
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW | (IsInMemory() ? SQLITE_OPEN_CREATE : 0);
    try {
        if (!IsInMemory()) {
            OpenFile();
            m_disk = std::make_unique<CountingDisk>();
        }
        const int opened =
            sqlite3_open_v2(m_openedPath.c_str(), &m_handle, flags, m_disk ? m_disk->GetName() : nullptr);
        if (opened != SQLITE_OK)
            Refuse(m_handle ? sqlite3_errmsg(m_handle) : "it cannot be opened");
        // Until the world is taken, closing copies nothing of the log into the file; and no page is written into
        // the log or the file before the loading transaction commits.
        sqlite3_db_config(m_handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_extended_result_codes(m_handle, 1);
        sqlite3_busy_timeout(m_handle, kBusyMilliseconds);

        Execute("PRAGMA cache_spill = false");
        Execute("PRAGMA foreign_keys = ON");
        CheckIdentity();
        // The steps stay in the loading transaction, which only the first write-back commits: a world refused for
        // what it holds stays as it was, and an older server can still open it.
        Execute("BEGIN EXCLUSIVE");
        m_loading = true;
        Schema::Migrate(*this, schemaUpTo < 0 ? Schema::Version() : schemaUpTo);
        m_drawRecord = !IsInMemory() && RecordsNoLog();
    } catch (...) {
        // No destructor runs for a world that is refused, and a file made for it goes too.
        LetGo(m_madeFile);
        throw;
    }
}

Database::~Database()
{
    WaitForCheckpoint();
    sqlite3_close_v2(m_holder);
    sqlite3_close_v2(m_copier);
    m_kept.clear();
    if (m_loading) {
        sqlite3_exec(m_handle, "ROLLBACK", nullptr, nullptr, nullptr);
        LetGo(false);
        return;
    }
    // A file that the path no longer leads to takes nothing more; its log and index go with it, should they still
    // be the ones that this server wrote.
    const bool lost = IsLost();
    if (lost)
        sqlite3_db_config(m_handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close_v2(m_handle);
    if (lost) {
        for (const auto& [name, identity] :
             {std::pair{m_path + "-wal", m_logIdentity}, std::pair{m_path + "-shm", m_indexIdentity}}) {
            struct stat status {};
            if (::lstat(name.c_str(), &status) == 0 && status.st_dev == identity.device &&
                status.st_ino == identity.inode)
                ::unlink(name.c_str());
        }
    }
    if (m_file >= 0)
        ::close(m_file);
}

void Database::LetGo(bool removeFile)
{
    // The connection first, which copies nothing into the file; then the files beside it as they were; the file's
    // descriptor last, since closing it lets go of the lock and of SQLite's locks.
    sqlite3_close_v2(std::exchange(m_handle, nullptr));
    // Only while this server holds the file: the files beside one that another server holds are that server's.
    if (!IsInMemory() && m_locked) {
        const std::string log = m_openedPath + "-wal";
        if (!m_hadLog) {
            ::unlink(log.c_str());
        } else if (m_logAsFound) {
            // As it was before the start began it.
            const int descriptor = ::open(log.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
            if (descriptor >= 0) {
                (void)!::write(descriptor, m_logAsFound->data(), m_logAsFound->size());
                ::close(descriptor);
            }
        }
        const std::string index = m_openedPath + "-shm";
        if (!m_hadIndex) {
            ::unlink(index.c_str());
        } else if (m_index && ReadFileOf(index) != *m_index) {
            // Its index as it was: SQLite rebuilds one from the log at every start.
            const int descriptor = ::open(index.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
            if (descriptor >= 0) {
                (void)!::write(descriptor, m_index->data(), m_index->size());
                ::close(descriptor);
            }
        }
        if (!m_cut.empty())
            ::unlink(m_cut.c_str());
        if (removeFile)
            ::unlink(m_path.c_str());
    }
    if (m_file >= 0)
        ::close(std::exchange(m_file, -1));
}

void Database::OpenFile()
{
    // What a backup cut short left is no world, though it may hold one that lacks its backup's mark.
    if (std::string_view(m_path).ends_with(kUnfinishedBackup))
        Refuse("it is a backup that was cut short before it was whole, under the name that a backup has until then; "
               "back the world up again");
    // Neither followed as a link nor waited on as a pipe; a missing file is made private before SQLite sees it.
    struct stat status {};
    if (::lstat(m_path.c_str(), &status) == 0) {
        if (const std::string why = WhyNotOurs(status); !why.empty())
            Refuse(why);
    } else if (errno == ENOENT) {
        const int made = ::open(m_path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kPrivateFile);
        if (made < 0)
            Refuse(std::string("it cannot be made: ") + std::strerror(errno));
        ::close(made);
        m_madeFile = true;
    } else {
        Refuse(std::strerror(errno));
    }
    m_file = ::open(m_path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (m_file < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
        Refuse(std::string("it cannot be written (") + std::strerror(errno) + ")");
    if (m_file < 0)
        Refuse(std::strerror(errno));
    // The same checks on what was opened, should the path have changed in between.
    if (::fstat(m_file, &status) != 0)
        Refuse(std::strerror(errno));
    if (const std::string why = WhyNotOurs(status); !why.empty())
        Refuse(why);
    // One server to a file, before anything else is read: held on this descriptor until it is closed, beside SQLite's
    // own locks, which let the log's copy run on a connection of its own.
    if (::flock(m_file, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            Refuse("another server is using it");
        Refuse(std::string("it cannot be locked: ") + std::strerror(errno));
    }
    m_locked = true;
    // The folders on the way may be links, as a home reached through one: SQLite, which refuses every link, is
    // given the path that they lead to. The file itself, its log and its index are checked here.
    const fs::path given(m_path);
    char* folder = ::realpath(given.has_parent_path() ? given.parent_path().c_str() : ".", nullptr);
    if (!folder)
        Refuse(std::string("its folder cannot be found: ") + std::strerror(errno));
    m_openedPath = (fs::path(folder) / given.filename()).string();
    std::free(folder);

    // Both are looked at before either is refused: what was there stays there.
    const std::string log = m_path + "-wal";
    struct stat logStatus {};
    m_hadLog = ::lstat(log.c_str(), &logStatus) == 0;
    // The index of the log that SQLite shares between connections; made with the world's mode.
    const std::string index = m_path + "-shm";
    struct stat indexStatus {};
    m_hadIndex = ::lstat(index.c_str(), &indexStatus) == 0;
    if (m_hadLog) {
        if (const std::string why = WhyNotOurs(logStatus); !why.empty())
            Refuse("its log " + log + " cannot be used: " + why);
    }
    if (m_hadIndex) {
        if (const std::string why = WhyNotOurs(indexStatus); !why.empty())
            Refuse("the index of its log " + index + " cannot be used: " + why);
        m_index = ReadFileOf(index);
    }
    if (status.st_size == 0) {
        if (m_hadLog && logStatus.st_size > 0)
            Refuse("it is empty, but its log " + log + " is not");
        ::fchmod(m_file, kPrivateFile);  // a new world, whatever the empty file was
        return;
    }
    // The database's header: its magic, then its page size and the versions that say that it is written by a log.
    std::string head(kSqliteMagic.size() + 4, '\0');
    if (::pread(m_file, head.data(), head.size(), 0) != static_cast<ssize_t>(head.size()) ||
        head.substr(0, kSqliteMagic.size()) != kSqliteMagic)
        Refuse("it is not a world of this server: it is not an SQLite database");
    m_record = RecordOf(m_openedPath);
    const int committed = m_hadLog ? CheckLog(log) : 0;
    const auto byte = [&](size_t at) { return static_cast<uint8_t>(head[at]); };
    const uint32_t pageSize = byte(16) << 8 | byte(17);
    const bool writtenByLog = byte(18) == 2 && byte(19) == 2;
    if (committed == 0 && writtenByLog && m_record)
        BeginLog(log, pageSize == 1 ? 65536 : pageSize, status.st_mode & 0777);
}

void Database::BeginLog(const std::string& log, uint32_t pageSize, unsigned mode)
{
    // Emptied -> begun (the log's states, above): SQLite would begin the log at the first commit with salts of its
    // own, which a crash before their record would leave unnamed. What a crash left in a log without a whole commit,
    // which SQLite would leave out, is kept as it was found, for the cut.
    if (m_hadLog)
        m_logAsFound = ReadFileOf(log);
    if (const int error = WriteBegunLog(log, pageSize, mode, m_hadLog); error != 0) {
        const bool full = error == ENOSPC || error == EFBIG || error == EDQUOT;
        Refuse(full ? std::string(kDiskFull) : "its log " + log + " cannot be begun: " + std::strerror(error));
    }
}

int Database::WriteBegunLog(const std::string& log, uint32_t pageSize, unsigned mode, bool replace) const
{
    // The log that follows the one recorded; a backup of an earlier server's records one followed by none, and takes
    // only that one.
    LogSalts salts = m_record->salts;
    if (m_record->followedByNext) {
        ++salts[0];
        sqlite3_randomness(sizeof salts[1], &salts[1]);
    }
    const std::string bytes = BegunLog(pageSize, salts);
    const int flags = O_WRONLY | O_NOFOLLOW | O_CLOEXEC | (replace ? O_TRUNC : O_CREAT | O_EXCL);
    const int descriptor = ::open(log.c_str(), flags, mode);
    const bool written = descriptor >= 0 && ::fchmod(descriptor, mode) == 0 &&
                         ::write(descriptor, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    const int error = errno;
    if (descriptor >= 0)
        ::close(descriptor);
    return written ? 0 : error;
}

int Database::CheckLog(const std::string& log)
{
    const LogReading reading = ReadLog(log);
    if (!reading.damage.empty())
        Refuse("its log " + log + " is damaged (" + reading.damage + ")");
    // A log that holds a commit is taken only by the file that it was written for.
    if (reading.committed > 0 && m_record && reading.salts && !IsOwnLog(*reading.salts, *m_record))
        Refuse("its log " + log + " was not written for " + m_path +
               ", which records another. If another SQLite program stopped in the midst of writing this world, open "
               "the world once with that program, which copies the log into the file as it closes; else the log is "
               "another world's: move it away to start from the file alone");
    m_leftOut = reading.leftOut;
    return reading.committed;
}

void Database::MakeCut()
{
    if (m_leftOut == 0)
        return;
    // Beside the world, under a name of its own, so that an earlier one stays too.
    const std::string bytes = m_logAsFound ? *m_logAsFound : ReadFileOf(m_openedPath + "-wal");
    int descriptor = -1;
    for (int number = 1; descriptor < 0 && number < 100; ++number) {
        m_cut = m_path + "-wal.cut" + (number > 1 ? "." + std::to_string(number) : "");
        descriptor = ::open(m_cut.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kPrivateFile);
        if (descriptor < 0 && errno != EEXIST)
            break;
    }
    const bool written = descriptor >= 0 &&
                         ::write(descriptor, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
                         ::fsync(descriptor) == 0;
    if (descriptor >= 0)
        ::close(descriptor);
    if (!written) {
        const std::string why = std::strerror(errno);
        if (descriptor >= 0)
            ::unlink(m_cut.c_str());
        m_cut.clear();
        Refuse("its log " + m_path + "-wal ends in " + std::to_string(m_leftOut) +
               " frames after its last whole commit, and cannot be kept as it is before they are left out: " + why);
    }
    m_logNote = "The world " + m_path + ": its log ended in " + std::to_string(m_leftOut) +
                (m_leftOut == 1 ? " frame" : " frames") +
                " after its last whole commit, as a crash leaves it; they are left out, and the log as it was is kept "
                "in " +
                m_cut + ".";
}

bool Database::IsLost() const
{
    if (IsInMemory() || m_file < 0)
        return false;
    struct stat opened {};
    struct stat now {};
    ::fstat(m_file, &opened);
    return ::stat(m_path.c_str(), &now) != 0 || now.st_dev != opened.st_dev || now.st_ino != opened.st_ino;
}

void Database::CheckFile() const
{
    if (IsInMemory())
        return;
    struct stat opened {};
    struct stat now {};
    ::fstat(m_file, &opened);
    if (::stat(m_path.c_str(), &now) != 0)
        throw KeepError(m_path, "the world's file was deleted", true);
    if (now.st_dev != opened.st_dev || now.st_ino != opened.st_ino)
        throw KeepError(m_path, "the world's file was replaced by another", true);
    if (::access(m_path.c_str(), W_OK) != 0)
        throw KeepError(m_path, "the world's file cannot be written", false);
}

void Database::Refuse(std::string_view why) const
{
    throw StoreError("The world " + m_path + " cannot be used: " + std::string(why) + ". It is left as it is.");
}

void Database::Check(int result, std::string_view doing, int expected) const
{
    if (result == expected || result == SQLITE_OK)
        return;
    m_lastResult = result;
    m_lastError = LastSystemError(m_handle);
    m_lastMessage = sqlite3_errmsg(m_handle);
    if (IsBusy(result))
        Refuse("another server is using it");
    if (IsDamage(result))
        Refuse("it is damaged (" + std::string(sqlite3_errstr(result)) + ")");
    if (const std::string reason = ReasonOf(result, m_lastError, m_lastMessage); reason == kDiskFull)
        Refuse(reason);
    Refuse(std::string(sqlite3_errmsg(m_handle)) + ", while " + std::string(doing));
}

void Database::CheckIdentity()
{
    // Only reads, so that a file that turns out not to be ours is not changed.
    Statement identity(*this, "PRAGMA application_id");
    identity.Step();
    const int64_t application = identity.Int(0);
    identity.Reset();
    // Only a file without a page is a new world; one with pages but no tables is checked like any other.
    Statement pages(*this, "PRAGMA page_count");
    pages.Step();
    const int64_t pageCount = pages.Int(0);
    pages.Reset();
    if (pageCount == 0)
        return;

    // Wholly, with the log applied: its indexes too, which a log that is not the file's own leaves astray.
    Statement check(*this, "PRAGMA integrity_check");
    while (check.Step()) {
        if (const std::string verdict = check.Text(0); verdict != "ok")
            Refuse("it is damaged (" + verdict + ")");
    }
    if (application != Schema::kApplicationId)
        Refuse("it is not a world of this server, but another SQLite database");
    const int version = GetSchemaVersion();
    if (version < 0)
        Refuse("it is damaged (its schema version is " + std::to_string(version) + ")");
    if (version > Schema::Version())
        Refuse("it was made by a newer server (its schema is version " + std::to_string(version) +
               ", and this server knows up to version " + std::to_string(Schema::Version()) + ")");
}

void Database::TakeLock()
{
    if (!IsInMemory()) {
        KeyLog();
        Execute("PRAGMA journal_mode = WAL");
    }
    // A commit in WAL mode reaches the log at once; the log reaches the file in the background of later commits.
    Execute("PRAGMA synchronous = NORMAL");
    // The log is copied into the file by CheckpointIfDue, after a pump's answers have left, not within a commit.
    Execute("PRAGMA wal_autocheckpoint = 0");
    sqlite3_wal_hook(
        m_handle,
        [](void* database, sqlite3*, const char*, int logged) {
            static_cast<Database*>(database)->NoteLogged(logged);
            return SQLITE_OK;
        },
        this);
    // Counted as each commit sets out, before a reader can see any of it: counted once it is in the log, a commit
    // caught between the two by the copy's reader would be one that the copy took whole and yet one made beside it,
    // and the copy would leave the log copied whole for the server's next commit to begin again, waiting for the disk.
    sqlite3_commit_hook(
        m_handle,
        [](void* commits) {
            ++*static_cast<std::atomic<int64_t>*>(commits);
            return 0;
        },
        &m_serverCommits);
    if (IsInMemory())
        return;
    OpenCopier();
    // The log and its index are this server's now, to be removed with a file that is lost.
    struct stat status {};
    if (::stat((m_openedPath + "-wal").c_str(), &status) == 0)
        m_logIdentity = {status.st_dev, status.st_ino};
    if (::stat((m_openedPath + "-shm").c_str(), &status) == 0)
        m_indexIdentity = {status.st_dev, status.st_ino};
    m_recordDue = true;
    RecordLog();
}

std::string Database::JournalMode()
{
    Statement mode(*this, "PRAGMA journal_mode");
    return mode.Step() ? mode.Text(0) : std::string();
}

void Database::KeyLog()
{
    // To begun (the log's states, above), for a world that is in none of them yet. A world that records no log (a new
    // one, or one whose record the steps dropped) would take any log beside it for its own. It is given a record drawn
    // at random, in the file itself, with the log taken wholly into the file and gone first: a record committed into a
    // log would reach the file only with a copy of that log. And a file that has no log, whichever its record, has it
    // begun as one that the record names, before SQLite begins one of its own, whose salts it would record only after
    // its first commit there.
    if (m_drawRecord)
        m_record.reset();
    if (JournalMode() == "wal") {
        if (!m_drawRecord)
            return;  // its log is one that the record names: begun so at the start, or recorded
        // SQLite leaves the log once it has copied all of it into the file. Should another connection read the world,
        // as a backup does, the log stays, and its salts are recorded after the next commit, as they always were.
        if (sqlite3_exec(m_handle, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr) != SQLITE_OK ||
            JournalMode() != "delete")
            return;
    }
    if (m_drawRecord) {
        LogSalts drawn{};
        sqlite3_randomness(sizeof drawn, drawn.data());
        try {
            auto record = Prepare("INSERT OR REPLACE INTO world_log VALUES (1, ?, ?, 1)");
            record.Bind(1, int64_t{drawn[0]}).Bind(2, int64_t{drawn[1]}).Run();
        } catch (const StoreError&) {
            return;  // SQLite begins the log, whose salts are recorded after its first commit
        }
        m_record = LogRecord{drawn, true};
        m_drawRecord = false;
    }
    if (!m_record)
        return;
    Statement pageSize(*this, "PRAGMA page_size");
    pageSize.Step();
    struct stat status {};
    ::fstat(m_file, &status);
    const std::string log = m_openedPath + "-wal";
    struct stat logStatus {};
    const bool exists = ::lstat(log.c_str(), &logStatus) == 0;
    if (exists && logStatus.st_size > 0)
        return;
    // Should it fail, SQLite begins the log, whose salts are recorded after its first commit.
    WriteBegunLog(log, static_cast<uint32_t>(pageSize.Int(0)), status.st_mode & 0777, exists);
}

void Database::RecordLog()
{
    if (!m_recordDue || IsInMemory())
        return;
    // Written or begun again -> recorded (the log's states, above): before a copy can take the log into the file, so
    // that the file records the log beside it, or the one before, which this one then follows.
    const std::optional<LogSalts> salts = ReadLogSalts(m_openedPath + "-wal");
    if (!salts)
        return;  // not begun yet
    if (!m_record || m_record->salts != *salts) {
        // Beside a copy, which holds the log's write lock through the sync of the log that it begins again, a pump
        // does not wait for it: the record is tried again after the next commit, and before the next copy.
        const bool beside = m_checkpoint.valid();
        if (beside)
            sqlite3_busy_timeout(m_handle, 0);
        bool recorded = true;
        try {
            auto record = Prepare("INSERT OR REPLACE INTO world_log VALUES (1, ?, ?, 1)");
            record.Bind(1, int64_t{(*salts)[0]}).Bind(2, int64_t{(*salts)[1]}).Run();
        } catch (const StoreError&) {
            recorded = false;
        }
        if (beside)
            sqlite3_busy_timeout(m_handle, kBusyMilliseconds);
        if (!recorded) {
            m_recordFailed = true;  // tried again before the next copy, which waits for it
            return;
        }
        m_record = LogRecord{*salts, true};
    }
    m_recordFailed = false;
    // Without a copy under way, the log cannot begin again before the next one.
    m_recordDue = m_checkpoint.valid();
}

void Database::OpenCopier()
{
    m_copier = OpenBeside();
    m_holder = OpenBeside();
}

sqlite3* Database::OpenBeside()
{
    // On the file system that the server's connection uses, which need not be the default one any more.
    sqlite3_vfs* vfs = nullptr;
    Check(sqlite3_file_control(m_handle, "main", SQLITE_FCNTL_VFS_POINTER, &vfs), "finding the file system");
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW;
    sqlite3* beside = nullptr;
    const int opened = sqlite3_open_v2(m_openedPath.c_str(), &beside, flags, vfs ? vfs->zName : nullptr);
    if (opened != SQLITE_OK) {
        const std::string why = beside ? sqlite3_errmsg(beside) : "it cannot be opened";
        sqlite3_close_v2(beside);
        Refuse(why + ", while opening it to copy its log");
    }
    sqlite3_extended_result_codes(beside, 1);
    sqlite3_busy_timeout(beside, kCopierBusyMilliseconds);
    CheckFile();  // before the copy reads what the path leads to
    // Reading the journal mode takes up the log, which the copy needs open; the copy syncs as the server would.
    sqlite3_stmt* mode = nullptr;
    std::string journal;
    if (sqlite3_prepare_v2(beside, "PRAGMA journal_mode", -1, &mode, nullptr) == SQLITE_OK &&
        sqlite3_step(mode) == SQLITE_ROW)
        journal = reinterpret_cast<const char*>(sqlite3_column_text(mode, 0));
    sqlite3_finalize(mode);
    // The log that the copy starts again is cut to the page that starts it. And it copies only when it is told: SQLite
    // would copy a log of a thousand pages by itself after the copy's own commit, which adds to a log that the server
    // added to meanwhile, and would leave it copied whole without beginning it again, for the server's next commit to
    // begin, waiting for the disk.
    const int synchronous = sqlite3_exec(
        beside, "PRAGMA synchronous = NORMAL; PRAGMA journal_size_limit = 0; PRAGMA wal_autocheckpoint = 0", nullptr,
        nullptr, nullptr);
    if (journal != "wal" || synchronous != SQLITE_OK) {
        const std::string why = sqlite3_errmsg(beside);
        sqlite3_close_v2(beside);
        Refuse(why + ", while opening it to copy its log");
    }
    return beside;
}

bool Database::RecordsNoLog()
{
    // A world of a schema before the record has none to draw.
    sqlite3_stmt* count = nullptr;
    const bool none =
        sqlite3_prepare_v2(m_handle, "SELECT count(*) FROM world_log", -1, &count, nullptr) == SQLITE_OK &&
        sqlite3_step(count) == SQLITE_ROW && sqlite3_column_int64(count, 0) == 0;
    sqlite3_finalize(count);
    return none;
}

int Database::GetSchemaVersion()
{
    Statement version(*this, "PRAGMA user_version");
    version.Step();
    return static_cast<int>(version.Int(0));
}

void Database::Execute(std::string_view sql)
{
    char* error = nullptr;
    const int result = sqlite3_exec(m_handle, std::string(sql).c_str(), nullptr, nullptr, &error);
    const std::string message = error ? error : "";
    sqlite3_free(error);
    if (result != SQLITE_OK && !IsBusy(result) && !IsDamage(result)) {
        m_lastResult = result;
        m_lastError = LastSystemError(m_handle);
        m_lastMessage = message;
        if (const std::string reason = ReasonOf(result, m_lastError, message); reason == kDiskFull)
            Refuse(reason);
        Refuse(message + ", while " + std::string(sql));
    }
    Check(result, sql);
}

KeptTable& Database::Keep(std::string table, std::vector<std::string> keys, std::vector<std::string> values, Rows rows)
{
    // Features may share a table, such as the counters, as long as each puts all of its own rows.
    for (const auto& kept : m_kept) {
        if (kept->GetName() != table)
            continue;
        if (!kept->IsDeclaredAs(keys, values, rows))
            throw std::logic_error("The kept table " + table + " is declared twice, with other columns");
        return *kept;
    }
    return *m_kept.emplace_back(
        std::make_unique<KeptTable>(*this, std::move(table), std::move(keys), std::move(values), std::move(rows)));
}

void Database::NoteLogged(int pages)
{
    if (m_loggedPages == 0)
        m_logSince = Engine::Clock::Milliseconds();
    m_loggedPages = pages;
    m_logEmptied = false;
}

bool Database::WriteBack(bool mayPutOff)
{
    if (m_loading) {
        // What the features loaded and put first is committed with the schema's steps; then the log is taken up.
        for (const auto& table : m_kept)
            table->Compare();
        for (const auto& table : m_kept)
            table->Write();
        MakeCut();  // before the commit writes over the tail that is left out
        Execute("COMMIT");
        m_loading = false;
        // Taken: from now on, the last connection to close copies the log into the file.
        sqlite3_db_config(m_handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        Execute("PRAGMA cache_spill = true");
        for (const auto& table : m_kept)
            table->Written();
        TakeLock();
        return true;
    }
    const auto start = std::chrono::steady_clock::now();
    bool differs = false;
    for (const auto& table : m_kept)
        differs = table->Compare() || differs;
    if (!differs) {
        // The file holds it all already: no transaction.
        for (const auto& table : m_kept)
            table->Written();
        return true;
    }
    auto committing = start;
    try {
        CheckFile();
        // Whoever may not put it off waits for the copy, which may hold the log's write lock a while.
        if (!mayPutOff)
            WaitForCheckpoint();
        if (mayPutOff && !TryBegin()) {
            // The copy is starting the log again, and waits for the disk meanwhile: the next pump writes it.
            for (const auto& table : m_kept)
                table->Unwritten();
            ++m_putOff;
            return false;
        }
        Transaction transaction(*this, mayPutOff);
        for (const auto& table : m_kept)
            table->Write();
        committing = std::chrono::steady_clock::now();
        transaction.Commit();
    } catch (const KeepError&) {
        // None of it reached the file: what was put stays to be written at the next try.
        for (const auto& table : m_kept)
            table->Unwritten();
        throw;
    } catch (const StoreError&) {
        for (const auto& table : m_kept)
            table->Unwritten();
        throw KeepError(m_path, ReasonOf(m_lastResult, m_lastError, m_lastMessage), false);
    } catch (...) {
        for (const auto& table : m_kept)
            table->Unwritten();
        throw;
    }
    for (const auto& table : m_kept)
        table->Written();
    RecordLog();
    const auto end = std::chrono::steady_clock::now();
    const auto took = [](auto from, auto to) {
        return std::chrono::duration_cast<std::chrono::microseconds>(to - from).count();
    };
    m_longestWrite = std::max<int64_t>(m_longestWrite, took(start, end));
    m_longestCommit = std::max<int64_t>(m_longestCommit, took(committing, end));
    return true;
}

void Database::MarkKepts()
{
    m_rowsPutBeforeAudit = m_rowsPut;
    for (const auto& table : m_kept)
        table->MarkKepts();
}

void Database::Audit()
{
    std::string missed;
    for (const auto& table : m_kept) {
        for (const std::string& row : table->Audit())
            missed += (missed.empty() ? "" : "; ") + row;
    }
    m_rowsPut = m_rowsPutBeforeAudit;  // what a keep costs, without the audit's
    if (!missed.empty())
        throw std::logic_error("The keep of " + m_path + " missed a change: " + missed);
}

bool Database::TryBegin()
{
    sqlite3_busy_timeout(m_handle, 0);
    const int result = sqlite3_exec(m_handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_busy_timeout(m_handle, kBusyMilliseconds);
    if (IsBusy(result))
        return false;
    Check(result, "BEGIN IMMEDIATE");
    return true;
}

int64_t Database::CountServerSyncs() const
{
    return m_disk ? m_disk->CountServerSyncs() : 0;
}

int64_t Database::CountServerSleeps() const
{
    return m_disk ? m_disk->CountServerSleeps() : 0;
}

int64_t Database::TakeLongestServerSync()
{
    return m_disk ? m_disk->TakeLongestServerSync() : 0;
}

int64_t Database::TakeLongestWrite()
{
    return std::exchange(m_longestWrite, 0);
}

void Database::CheckpointIfDue(bool idle)
{
    if (m_checkpoint.valid()) {
        if (m_checkpoint.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;  // still copying: looked at again after the next pump
        TakeCopy();
    }
    if (!m_checkpointFailure.empty())
        throw StoreError("The world " + m_path + " could not have its log copied into it: " +
                         std::exchange(m_checkpointFailure, {}) + ". The log holds all of it, and is copied later.");
    if (IsInMemory() || m_loggedPages == 0)
        return;
    if (!idle && m_loggedPages < kCheckpointPages &&
        Engine::Clock::Milliseconds() - m_logSince < kLongestLogMilliseconds)
        return;
    // Recorded first, whoever began the log: never one two beginnings behind (the log's states, above).
    m_recordDue = true;
    RecordLog();
    if (m_recordFailed)
        return;
    m_loggedPages = 0;
    m_recordDue = true;  // the copy begins the log again once it has taken all of it
    m_checkpointStart = Engine::Clock::Milliseconds();
    // Recorded -> copied -> begun again (the log's states, above). The copy waits for the disk, twice, which a tick
    // would feel: it runs on a thread and a connection of its own, beside the server's commits, which WAL lets go on.
    // A reader holds the log as the copy began, so that a commit of the server's meanwhile adds to the log instead of
    // beginning it again, with the sync of a new header; the copy begins it again itself, by a write of the file's own
    // application id as it stands, and only when the server committed nothing beside it, since that write would then
    // only add a page and put the pumps' writes off for nothing.
    const auto copy = [copier = m_copier, holder = m_holder, commits = &m_serverCommits] {
        Copy done;
        const int64_t start = Microseconds();
        bool holding =
            sqlite3_exec(holder, "BEGIN; SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) == SQLITE_OK;
        // Counted once the reader holds the log: what the server committed before is the copy's to take, and a log
        // that it took wholly must be begun again by the copy, not by the server's next commit.
        const int64_t committed = commits->load();
        done.result = sqlite3_wal_checkpoint_v2(copier, nullptr, SQLITE_CHECKPOINT_PASSIVE, &done.logged, &done.copied);
        if (done.result == SQLITE_OK && done.copied >= done.logged && done.logged > 0 && commits->load() == committed &&
            sqlite3_exec(copier, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK) {
            // The server cannot commit now; should it have added to the log meanwhile, this adds a page, which the
            // next copy takes.
            sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
            holding = false;
            const std::string restart =
                "PRAGMA application_id = " + std::to_string(Schema::kApplicationId) + "; COMMIT";
            if (sqlite3_exec(copier, restart.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
                sqlite3_exec(copier, "ROLLBACK", nullptr, nullptr, nullptr);  // the server's next commit starts it
        }
        if (holding)
            sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
        done.took = Microseconds() - start;
        if (done.result != SQLITE_OK && !IsBusy(done.result))
            done.failure = ReasonOf(done.result, LastSystemError(copier), sqlite3_errmsg(copier));
        return done;
    };
    // A build of SQLite without its mutexes cannot have two threads on it: there the copy is the server's.
    m_checkpoint = std::async(sqlite3_threadsafe() ? std::launch::async : std::launch::deferred, copy);
    if (!sqlite3_threadsafe())
        WaitForCheckpoint();
}

void Database::TakeCopy()
{
    const Copy copy = m_checkpoint.get();
    m_longestCheckpoint = std::max(m_longestCheckpoint, copy.took);
    if (!copy.failure.empty()) {
        m_checkpointFailure = copy.failure;
        return;
    }
    if (copy.result == SQLITE_OK && copy.copied >= copy.logged)
        return;
    // The log was busy, or a reader kept some of it: what is left is as old as the copy, and is due with what came
    // after it.
    if (m_loggedPages == 0)
        m_logSince = m_checkpointStart;
    m_loggedPages = std::max({m_loggedPages, copy.logged - copy.copied, 1});
}

void Database::WaitForCheckpoint()
{
    if (!m_checkpoint.valid())
        return;
    const int64_t start = Microseconds();
    m_checkpoint.wait();
    m_longestCheckpointWait = std::max(m_longestCheckpointWait, Microseconds() - start);
    TakeCopy();
}

void Database::Checkpoint()
{
    WaitForCheckpoint();
    if (IsInMemory())
        return;
    // A log emptied already is left so: each emptying begins the log again, and a log begun again with nothing
    // written to it would leave the file's record behind.
    if (m_logEmptied)
        return;
    // Nor is a log that no commit has begun: emptied, SQLite would begin it with the first salt counted up from none,
    // as in every other world, where one that it begins itself has salts drawn at random. A world's next log is told
    // from another world's by that first salt.
    struct stat log {};
    if (::stat((m_openedPath + "-wal").c_str(), &log) != 0 || log.st_size == 0) {
        m_logEmptied = true;
        return;
    }
    // Recorded -> emptied (the log's states, above): the log that this copy takes into the file is recorded in it
    // first.
    m_recordDue = true;
    RecordLog();
    const int64_t start = Microseconds();
    Check(sqlite3_wal_checkpoint_v2(m_handle, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr), "a checkpoint");
    m_logEmptied = true;
    m_recordDue = true;
    m_checkpointFailure.clear();
    m_loggedPages = 0;
    m_longestCheckpoint = std::max(m_longestCheckpoint, Microseconds() - start);
}

void Database::CheckpointAndBegin()
{
    Checkpoint();
    if (IsInMemory())
        return;
    // A write of the file's own application id, as it stands, as the copy begins a log that it has wholly copied.
    Execute("PRAGMA application_id = " + std::to_string(Schema::kApplicationId));
    RecordLog();
}

namespace {

/// The files that SQLite makes beside a database, and what each is.
constexpr std::pair<const char*, const char*> kBesideParts[] = {
    {"-wal", "log"}, {"-shm", "log's index"}, {"-journal", "journal"}};

/// The files of the backup under way in this process, for a signal's handler: the paths are written before it is
/// armed, and read only while it is.
struct UnfinishedPaths {
    static constexpr size_t kPartRoom = 16;  // for the longest of kBesideParts, and the end
    static constexpr size_t kLongest = PATH_MAX + kPartRoom;
    std::atomic<bool> armed{false};
    char paths[1 + std::size(kBesideParts)][kLongest]{};
};
static_assert(std::atomic<bool>::is_always_lock_free, "read by a signal's handler");
UnfinishedPaths g_unfinished;

/// The signals that stop a program politely, held back while it is in a step that they must not cut in two.
class StopSignalsHeld {
public:
    StopSignalsHeld()
    {
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : Database::kStopSignals)
            sigaddset(&held, signal);
        pthread_sigmask(SIG_BLOCK, &held, &m_before);
    }
    ~StopSignalsHeld() { pthread_sigmask(SIG_SETMASK, &m_before, nullptr); }
    StopSignalsHeld(const StopSignalsHeld&) = delete;
    StopSignalsHeld& operator=(const StopSignalsHeld&) = delete;

private:
    sigset_t m_before{};
};

/// Writes all of `bytes` at `at`; the system's error, else 0.
int WriteAllAt(int descriptor, std::string_view bytes, off_t at)
{
    while (!bytes.empty()) {
        const ssize_t wrote = ::pwrite(descriptor, bytes.data(), bytes.size(), at);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return wrote < 0 ? errno : EIO;
        bytes.remove_prefix(static_cast<size_t>(wrote));
        at += wrote;
    }
    return 0;
}

/// Copies the whole of one open file into another, from their beginnings; the system's error, else 0.
int CopyWhole(int from, int to)
{
    char buffer[65536];
    for (off_t at = 0;;) {
        const ssize_t got = ::pread(from, buffer, sizeof buffer, at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return got < 0 ? errno : 0;
        if (const int error = WriteAllAt(to, std::string_view(buffer, static_cast<size_t>(got)), at); error != 0)
            return error;
        at += got;
    }
}

/// A backup until it is whole: written under a name of its own beside the backup's, locked meanwhile, and removed
/// unless it is given the backup's name, by a signal's handler too. What a backup that was killed left under that
/// name, the next backup into the same file takes over.
class UnfinishedBackup {
public:
    explicit UnfinishedBackup(std::string backup)
        : m_backup(std::move(backup)), m_path(m_backup + std::string(Database::kUnfinishedBackup))
    {}
    ~UnfinishedBackup() { Remove(); }
    UnfinishedBackup(const UnfinishedBackup&) = delete;
    UnfinishedBackup& operator=(const UnfinishedBackup&) = delete;

    const std::string& GetPath() const { return m_path; }
    int GetDescriptor() const { return m_file; }

    /// Makes its file empty and its own; why it cannot, else empty.
    std::string Take()
    {
        if (m_path.size() + UnfinishedPaths::kPartRoom >= UnfinishedPaths::kLongest)
            return "its name is too long";
        // Armed before the file is made, and no signal between: a stop leaves nothing of it.
        const StopSignalsHeld held;
        std::strcpy(g_unfinished.paths[0], m_path.c_str());
        for (size_t part = 0; part < std::size(kBesideParts); ++part)
            std::strcpy(g_unfinished.paths[part + 1], (m_path + kBesideParts[part].first).c_str());
        g_unfinished.armed = true;
        const std::string why = Open();
        if (!why.empty())
            g_unfinished.armed = false;  // what lies under its name is not this backup's
        return why;
    }

    /// Gives it the backup's name, which must still be free, once it is on the disk; why it cannot, else empty.
    std::string Place()
    {
        if (::fsync(m_file) != 0)
            return std::string("it cannot be synced: ") + std::strerror(errno);
        {
            // A stop once it has the name leaves it there: whole.
            const StopSignalsHeld held;
            if (::renameat2(AT_FDCWD, m_path.c_str(), AT_FDCWD, m_backup.c_str(), RENAME_NOREPLACE) != 0) {
                if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
                    return errno == EEXIST ? "the backup's file exists already; name a new one" : std::strerror(errno);
                // A file system without it: the second name, which is never written over, then the first one gone.
                if (::link(m_path.c_str(), m_backup.c_str()) != 0)
                    return errno == EEXIST ? "the backup's file exists already; name a new one" : std::strerror(errno);
                ::unlink(m_path.c_str());
            }
            g_unfinished.armed = false;
            m_placed = true;
        }
        const fs::path given(m_backup);
        const int folder = ::open(given.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const bool synced = folder >= 0 && ::fsync(folder) == 0;
        if (folder >= 0)
            ::close(folder);
        ::close(std::exchange(m_file, -1));
        return synced ? std::string() : "its folder cannot be synced: " + std::string(std::strerror(errno));
    }

    /// Removes what SQLite left beside it; why one that holds something cannot be, else empty.
    std::string RemoveBeside() const
    {
        for (const auto& [part, what] : kBesideParts) {
            const std::string beside = m_path + part;
            struct stat status {};
            if (::lstat(beside.c_str(), &status) != 0)
                continue;
            if (std::string_view(part) == "-wal" && status.st_size > 0)
                return std::string("the copy's ") + what + " could not be taken into it";
            ::unlink(beside.c_str());
        }
        return {};
    }

private:
    std::string Open()
    {
        m_file = ::open(m_path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, kPrivateFile);
        if (m_file < 0)
            return m_path + " cannot be made: " + std::strerror(errno);
        struct stat opened {};
        if (::fstat(m_file, &opened) != 0)
            return Close(std::strerror(errno));
        if (const std::string why = WhyNotOurs(opened); !why.empty())
            return Close(m_path + " cannot be written: " + why);
        if (::flock(m_file, LOCK_EX | LOCK_NB) != 0)
            return Close(errno == EWOULDBLOCK ? "another backup into it is under way" : std::strerror(errno));
        // Another backup may have taken this file over, and placed it, between the open and the lock.
        struct stat named {};
        if (::stat(m_path.c_str(), &named) != 0 || named.st_dev != opened.st_dev || named.st_ino != opened.st_ino)
            return Close("another backup into it is under way");
        // This backup's now: what one that was killed left in it and beside it goes.
        m_taken = true;
        if (::ftruncate(m_file, 0) != 0 || ::fchmod(m_file, kPrivateFile) != 0)
            return std::strerror(errno);
        for (const auto& [part, what] : kBesideParts)
            ::unlink((m_path + part).c_str());
        return {};
    }

    std::string Close(std::string why)
    {
        ::close(std::exchange(m_file, -1));
        return why;
    }

    void Remove()
    {
        if (m_taken && !m_placed) {
            g_unfinished.armed = false;
            ::unlink(m_path.c_str());
            for (const auto& [part, what] : kBesideParts)
                ::unlink((m_path + part).c_str());
        }
        if (m_file >= 0)
            ::close(std::exchange(m_file, -1));
    }

    std::string m_backup;
    std::string m_path;
    int m_file = -1;
    bool m_taken = false;   // its file is this backup's
    bool m_placed = false;  // and has the backup's name
};

}  // namespace

void Database::RemoveUnfinishedBackup()
{
    if (!g_unfinished.armed.exchange(false))
        return;
    for (const char* path : g_unfinished.paths)
        ::unlink(path);
}

void Database::BackUp(const std::string& path, const std::string& backup)
{
    const auto refuse = [&](const std::string& why) {
        throw StoreError("The world " + path + " cannot be backed up into " + backup + ": " + why + ".");
    };
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0)
        refuse(std::strerror(errno));
    if (const std::string why = WhyNotOurs(status); !why.empty())
        refuse(why);
    if (status.st_size == 0)
        refuse("it holds no world yet");
    // The folders on the way to either file may be links, which SQLite refuses: it is given the paths they lead to.
    const auto resolved = [&](const std::string& file, const char* whose) {
        const fs::path given(file);
        char* folder = ::realpath(given.has_parent_path() ? given.parent_path().c_str() : ".", nullptr);
        if (!folder)
            refuse(std::string(whose) + " folder cannot be found: " + std::strerror(errno));
        const std::string opened = (fs::path(folder) / given.filename()).string();
        std::free(folder);
        return opened;
    };
    const std::string opened = resolved(path, "its");
    const std::string backupOpened = resolved(backup, "the backup's");
    // Under the name of a file beside the world, a backup would be taken for it, or removed with it.
    for (const auto& [part, what] : kBesideParts) {
        if (backupOpened == opened + part)
            refuse(std::string("that is the name of its ") + what + ", not a backup's; name a new file");
    }
    if (backupOpened.ends_with(kUnfinishedBackup))
        refuse("a name that ends in " + std::string(kUnfinishedBackup) +
               " is a backup's until it is whole; name another");
    struct stat existing {};
    if (::lstat(backupOpened.c_str(), &existing) == 0)
        refuse("the backup's file exists already; name a new one");
    if (errno != ENOENT)
        refuse(std::strerror(errno));
    // While no server runs, the world's lock, held meanwhile, keeps one from starting: its file and the log's whole
    // commits are copied as they are, and SQLite reads the copies, so that nothing of the world's files is changed or
    // made, not even by a backup that is killed. While one runs, it owns them, and the backup reads beside it as a
    // second connection.
    const int world = ::open(opened.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (world < 0)
        refuse(std::strerror(errno));
    const bool alone = ::flock(world, LOCK_SH | LOCK_NB) == 0;
    const std::string log = opened + "-wal";
    UnfinishedBackup unfinished(backupOpened);
    sqlite3* from = nullptr;
    sqlite3* into = nullptr;
    try {
        bool takeLog = false;
        struct stat logStatus {};
        if (alone && ::lstat(log.c_str(), &logStatus) == 0) {
            if (const std::string why = WhyNotOurs(logStatus); !why.empty())
                refuse("its log " + path + "-wal cannot be used: " + why);
            const LogReading reading = ReadLog(log);
            const std::optional<LogRecord> record = RecordOf(opened);
            if (!reading.damage.empty())
                refuse("its log " + path + "-wal is damaged (" + reading.damage + ")");
            if (reading.committed > 0 && record && reading.salts && !IsOwnLog(*reading.salts, *record))
                refuse("its log " + path + "-wal was not written for it");
            takeLog = reading.committed > 0;
        }
        if (const std::string why = unfinished.Take(); !why.empty())
            refuse(why);
        const std::string copy = unfinished.GetPath();
        if (alone) {
            if (const int error = CopyWhole(world, unfinished.GetDescriptor()); error != 0)
                refuse(std::string("it cannot be copied: ") + std::strerror(error));
            if (takeLog) {
                const int source = ::open(log.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
                const int target =
                    ::open((copy + "-wal").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kPrivateFile);
                const int error = source < 0 || target < 0 ? errno : CopyWhole(source, target);
                for (const int descriptor : {source, target}) {
                    if (descriptor >= 0)
                        ::close(descriptor);
                }
                if (error != 0)
                    refuse("its log " + path + "-wal cannot be copied: " + std::strerror(error));
            }
        } else {
            if (sqlite3_open_v2(opened.c_str(), &from, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr) !=
                SQLITE_OK)
                refuse(from ? sqlite3_errmsg(from) : "it cannot be opened");
            sqlite3_db_config(from, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            sqlite3_busy_timeout(from, kBusyMilliseconds);
        }
        if (sqlite3_open_v2(copy.c_str(), &into, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr) != SQLITE_OK)
            refuse(into ? sqlite3_errmsg(into) : "it cannot be opened");
        sqlite3_busy_timeout(into, kBusyMilliseconds);
        if (from) {
            // One moment of the world: the backup copies within this read.
            if (sqlite3_exec(from, "BEGIN; SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK)
                refuse(sqlite3_errmsg(from));
            sqlite3_backup* job = sqlite3_backup_init(into, "main", from, "main");
            if (!job)
                refuse(sqlite3_errmsg(into));
            int result = SQLITE_OK;
            while ((result = sqlite3_backup_step(job, -1)) == SQLITE_OK || IsBusy(result))
                sqlite3_sleep(kBusyMilliseconds / 10);
            sqlite3_backup_finish(job);
            if (result != SQLITE_DONE)
                refuse(ReasonOf(result, LastSystemError(into), sqlite3_errstr(result)));
            sqlite3_exec(from, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close_v2(std::exchange(from, nullptr));
        }
        // Put back, the backup takes no log that the world wrote, which went on from a moment in its midst: it records
        // salts that none of them has, and its own first log, which a start begins, follows them.
        LogSalts mark{};
        sqlite3_randomness(sizeof mark, mark.data());
        const std::string record = "INSERT OR REPLACE INTO world_log (id, salt1, salt2, followed_by_next) VALUES (1, " +
                                   std::to_string(mark[0]) + ", " + std::to_string(mark[1]) + ", 1)";
        if (sqlite3_exec(into, "SELECT 1 FROM world_log", nullptr, nullptr, nullptr) == SQLITE_OK &&
            sqlite3_exec(into, record.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            refuse(ReasonOf(sqlite3_extended_errcode(into), LastSystemError(into), sqlite3_errmsg(into)));
        // Whole by itself: what its own log holds, the world's log that it took and the mark, is copied into it.
        int logged = 0;
        int copied = 0;
        const int taken = sqlite3_wal_checkpoint_v2(into, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &logged, &copied);
        if (taken != SQLITE_OK || logged != copied)
            refuse(ReasonOf(sqlite3_extended_errcode(into), LastSystemError(into), sqlite3_errmsg(into)));
        sqlite3_stmt* check = nullptr;
        std::string verdict = "it cannot be read";
        if (sqlite3_prepare_v2(into, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
            sqlite3_step(check) == SQLITE_ROW)
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        sqlite3_finalize(check);
        if (verdict != "ok")
            refuse("the copy is damaged (" + verdict + ")");
        sqlite3_close_v2(std::exchange(into, nullptr));
        if (const std::string why = unfinished.RemoveBeside(); !why.empty())
            refuse(why);
        if (const std::string why = unfinished.Place(); !why.empty())
            refuse(why);
    } catch (...) {
        sqlite3_close_v2(into);
        sqlite3_close_v2(from);
        ::close(world);
        throw;
    }
    ::close(world);
}

int64_t Database::TakeLongestCheckpoint()
{
    WaitForCheckpoint();
    return std::exchange(m_longestCheckpoint, 0);
}

int64_t Database::TakeLongestCheckpointWait()
{
    return std::exchange(m_longestCheckpointWait, 0);
}

int64_t Database::TakeLongestCommit()
{
    return std::exchange(m_longestCommit, 0);
}

Transaction::Transaction(Database& database) : Transaction(database, false) {}

Transaction::Transaction(Database& database, bool begun) : m_database(database)
{
    if (!begun)
        m_database.Execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    if (m_open)
        sqlite3_exec(m_database.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit()
{
    m_database.Execute("COMMIT");
    m_open = false;
}

}  // namespace Practice::Store
