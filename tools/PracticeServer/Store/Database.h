// The practice server's world on disk: one SQLite file, held by one server at a time.
//
// How a feature keeps its state
// -----------------------------
// 1. Its tables are created by a step of `Schema.cpp`. A step, once released, never changes: a new table or column is
//    a new step at the end of the list, which brings every older world up to date when it is next opened. The file's
//    `user_version` counts the steps it has had.
// 2. In its constructor the feature declares each table it writes, with its key columns first, and which rows it puts
//    again together (`Rows`, which every table names, since there is no default): all of a shared table
//    (`Rows::Shared`, of what lives in a `Kept`), the rows of each role (`Rows::OfRole`, named by a column of the
//    role's GUID), or each row on its own (`Rows::EachOnItsOwn`, counters and what is never removed). Of a shared
//    table, what is not put at a keep that puts any of it is deleted; of a table of roles, the rows of each group that
//    its feature restates and does not put. So a table of roles' rows declared as shared would lose every other
//    role's rows at the first keep. `m_kept = &server.GetStore().Keep("role_skills", {"role", "skill"}, {},
//    Store::Rows::OfRole("role"));` The schema's declared type of each column is the type of what is put there.
// 3. In `Rules::OnLoad`, when every feature stands, it reads `m_kept->Load()` back into its own state.
// 4. In `Rules::OnKeep`, once per pump, it puts what its marks say changed, and says itself which groups of its tables
//    it puts again whole: `Restate(group)`, then `Put` of every row of the group; a group restated and not wholly put
//    loses the rows left out, and a `Put` into a group that was not restated is std::logic_error, so that no feature
//    can half-put a group by mistake. `PutAlone` puts one row and leaves the rest of its group as it was; `Remove`
//    deletes one, unless it is put in the same keep. A role's state is marked state by state when it is taken for
//    change (`Role::State<T>` marks T, `ChangeBrief` the brief): `Accounts::Changed<T>()` are the roles to put again
//    for T. The avatar of a player in the world is reached from the maps as a plain `Player*`, without its role, so
//    its kept parts mark themselves: an item found, added or removed for change marks that item and `ChangeAll` the
//    whole inventory, `Marked` members (skills, fixed attributes, a hero's disabled skills) when taken by `Change`;
//    the one row of its place, numbers and wealth, and its hero's, whose columns are plain members, when whatever
//    changes one of them marks it (`Entity::MarkRow`: a step its place, a purchase its wealth). The features look for
//    those marks in each of `Accounts::PlayingOrMarked`. A role that enters or leaves the world is marked whole. A
//    shared state held in a `Kept` is marked when taken by `Change`, and its feature puts it whole when `TakeChanged`
//    says so. No feature says by hand what it changed: taking for change marks, and reading through the const accessors
//    marks nothing; `OnKeep` reads through them. What the compiler does not hold: `Player::role` is a `Role*` in a
//    `const Player&`, the maps hand out plain `Player*`, and a row's mark is set by hand wherever its columns change.
//    The audit finds what slips past (the server's `Options::auditKeep`, on in the tests): after each keep, every
//    feature puts again whole every role that a keep has put since the start and every shared state, and the store
//    compares it with what it wrote, without writing; a difference is a change that no mark said, std::logic_error
//    naming the table and the row. The store compares what was put with what it wrote last and writes only what
//    differs, in the pump's one transaction, before the answers of that pump leave; a pump that puts nothing new opens
//    no transaction. What it wrote is held by the keys of each row, in hash tables, with the group of the row: a row
//    put again as it was costs a look-up and a comparison, whatever the size of the world, and a group put again whole
//    with all of its rows is found to have lost none by counting them. A failed write keeps what was put, to be written
//    at the next, unless its group is put anew before; and so does a pump's write that is put off rather than wait for
//    the disk.
// Values are bound as parameters, never written into SQL; the names of tables and columns are the code's own.
#pragma once

#include "tools/PracticeServer/Store/WriteAheadLog.h"

#include <atomic>
#include <csignal>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Practice::Store {

/// A file that cannot be the world, with what is wrong with it.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What changed could not be written. The file holds what it held before, and a later write may succeed; unless the
/// path no longer leads to the file that was opened, which no later write mends.
class KeepError : public StoreError {
public:
    KeepError(const std::string& path, std::string reason, bool lost)
        : StoreError("The world " + path + " cannot keep what changed: " + reason + "."), m_reason(std::move(reason)),
          m_lost(lost)
    {}

    /// For the players: "the disk is full".
    const std::string& GetReason() const { return m_reason; }
    bool IsLost() const { return m_lost; }

private:
    std::string m_reason;
    bool m_lost;
};

/// Bytes that are not UTF-8 text, such as the GBK names of the wire.
struct Bytes {
    std::string bytes;

    auto operator<=>(const Bytes&) const = default;
};

using Value = std::variant<int64_t, std::string, Bytes>;
using Row = std::vector<Value>;

/// A GUID or an id as SQLite holds whole numbers.
constexpr int64_t Signed(uint64_t value)
{
    return static_cast<int64_t>(value);
}

class Database;

/// One prepared statement; `?` marks are bound in order, from 1.
class Statement {
public:
    Statement(Database& database, std::string_view sql);
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&&) = delete;
    ~Statement();

    Statement& Bind(int index, const Value& value);
    /// True while there is a row to read.
    bool Step();
    /// Steps to the end, and makes the statement ready for new values.
    void Run();
    void Reset();

    int ColumnCount() const;
    int64_t Int(int column) const;
    /// UTF-8 text, or the bytes of a blob as they are.
    std::string Text(int column) const;
    /// As it is stored: a whole number, text, or bytes.
    Value Column(int column) const;

private:
    std::string BytesOf(int column) const;

    Database& m_database;
    sqlite3_stmt* m_statement = nullptr;
};

class KeptTable;
class CountingDisk;

/// Which rows of a kept table a feature puts again together: of those, what it does not put is deleted, and the
/// others stay as they were written. Every kept table names its kind: there is none by default, since each deletes
/// what another would keep.
struct Rows {
    enum Kind : uint8_t { kShared, kOfRole, kEachOnItsOwn };
    /// The group of a row, where it is not just the value of `column`.
    using GroupFunction = Value (*)(const Row& keys, const Row& values);

    /// All of the table, whenever any of it is put: a feature's shared state.
    static Rows Shared() { return {kShared, {}, nullptr}; }
    /// Those of each role that its feature puts, which `column` names by its GUID; `groupOf` may put some rows into a
    /// group of other rows instead, which is put again as a whole by its own feature.
    static Rows OfRole(std::string column, GroupFunction groupOf = nullptr)
    {
        return {kOfRole, std::move(column), groupOf};
    }
    /// Each row alone, never deleted for not being put: counters, and what is never removed.
    static Rows EachOnItsOwn() { return {kEachOnItsOwn, {}, nullptr}; }

    bool operator==(const Rows&) const = default;

    Kind kind;
    std::string column;
    GroupFunction groupOf;

private:
    Rows(Kind kind, std::string column, GroupFunction groupOf) : kind(kind), column(std::move(column)), groupOf(groupOf)
    {}
};

class Database {
public:
    static constexpr std::string_view kInMemory = ":memory:";

    /// Opens the world at `path`, or makes a new one (0600) where there is no file or an empty one. Throws StoreError
    /// naming the file when it, its log or the log's index is not a regular file of the user's own (a link, a pipe),
    /// it cannot be written, is not a world of this server, is damaged or has a damaged log or another file's, was
    /// made by a newer server, is held by another server (the file is locked while the database lives) or is named
    /// as a backup that is not whole yet (kUnfinishedBackup). The schema's steps, and all that the features load and
    /// put first, reach the file with the first `WriteBack`: a world that is refused, or let go before that, is left
    /// as it was, its file, log and index byte for byte, and unlocked. A world that records no log of its own, new or
    /// older, is given a record in the file by that `WriteBack`, with its log copied into the file first. `schemaUpTo`
    /// is for the tests of older worlds.
    explicit Database(std::string path, int schemaUpTo = -1);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const std::string& GetPath() const { return m_path; }
    bool IsInMemory() const { return m_path == kInMemory; }
    /// The steps of the schema that the file has had.
    int GetSchemaVersion();
    /// What the start has to say of the log that it found: frames that a crash left after its last whole commit,
    /// which are left out, and where the log is kept as it was. Empty when there is nothing to say.
    const std::string& GetLogNote() const { return m_logNote; }

    /// For SQL without values.
    void Execute(std::string_view sql);
    Statement Prepare(std::string_view sql) { return Statement(*this, sql); }

    /// A table that a feature writes back; valid as long as the database. Declared again alike, the same one; declared
    /// otherwise, std::logic_error.
    KeptTable& Keep(std::string table, std::vector<std::string> keys, std::vector<std::string> values, Rows rows);
    /// Writes what the kept tables were given since the last time and differs from the file, in one transaction: of
    /// the tables in groups, the rows of each group restated are those given, none if none was. Without anything
    /// given, it does nothing. Throws KeepError when it cannot, and before it writes when the path no longer leads to
    /// the file that was opened, or it cannot be written. With `mayPutOff`, for a pump, it does not wait while the
    /// copy beside it starts the log again, which waits for the disk: it writes nothing then, keeps what was given for
    /// the next write, and says false. Without, it waits for a copy under way first, as a stop does.
    bool WriteBack(bool mayPutOff = false);
    /// For an audit of the marks, before its puts: every `Kept` is taken for change, so that its feature puts it
    /// whole. The rows that the audit puts are not counted.
    void MarkKepts();
    /// Compares what the kept tables were given since the last write with what they wrote, and writes nothing: after
    /// a write, with everything put again whole, each difference is a change that was not marked. Throws
    /// std::logic_error naming the table and the row of each; forgets what was given either way.
    void Audit();
    /// How many rows the features have put since the start, whether they differed or not: what a keep costs.
    int64_t CountRowsPut() const { return m_rowsPut; }
    void NoteRowPut() { ++m_rowsPut; }
    /// How many rows carried from a failed write the puts after it have looked through to find those of the groups
    /// put anew, since the start: what a pump on a full disk costs beyond the rows put.
    int64_t CountCarriedRowsSought() const { return m_carriedRowsSought; }
    void NoteCarriedRowsSought(size_t rows) { m_carriedRowsSought += static_cast<int64_t>(rows); }
    /// How many write-backs were put off so, since the start.
    int64_t CountPutOff() const { return m_putOff; }
    /// How many times the server's own thread has waited for the disk to sync, since the start; and the longest of
    /// those waits, in microseconds, since the last call. A pump should never.
    int64_t CountServerSyncs() const;
    int64_t TakeLongestServerSync();
    /// How many times the server's own thread has waited for a lock that the copy beside it holds, since the start.
    /// A pump should never: it puts its write off instead.
    int64_t CountServerSleeps() const;
    /// The longest that one write-back has taken, in microseconds, since the last call: comparing and writing.
    int64_t TakeLongestWrite();
    /// Of that, the longest wait for the file: the commit, in microseconds, since the last call.
    int64_t TakeLongestCommit();
    /// Starts copying the log into the file when the server is `idle`, or once the log is a second old or has grown
    /// long: so the file alone holds the world within seconds of a change. For after a pump's answers have left. The
    /// copy runs beside the server, on a connection of its own, and the server goes on committing meanwhile: what it
    /// commits during the copy is copied by a later one. A log wholly copied, beside which the server committed
    /// nothing, is started again by the copy, with a write of its own whose sync is its own too, and cut to that one
    /// page: the server's commits only add to a log, and never wait for the disk. The log's states are set down at the
    /// head of Database.cpp. Throws StoreError for a copy that failed, whose log still holds all of it.
    void CheckpointIfDue(bool idle);
    /// Copies the log into the file now, and empties it, as at a stop.
    void Checkpoint();
    /// Copies the log into the file now, and begins it again at once, as at a start: the sync of the new log's header
    /// is the start's, and the commits of the pumps after it only add to the log.
    void CheckpointAndBegin();
    /// Waits for a copy that runs beside the server: before the log is emptied, and before the files are copied.
    void WaitForCheckpoint();
    /// The longest copy of the log into the file, in microseconds, since the last call.
    int64_t TakeLongestCheckpoint();
    /// The longest that the server has waited for one, in microseconds, since the last call.
    int64_t TakeLongestCheckpointWait();

    /// The server's own connection, for its thread alone: a copy of the log beside it does not hold it up.
    sqlite3* Handle() const { return m_handle; }
    /// Throws StoreError naming the file, for an SQLite result that is not `expected`.
    void Check(int result, std::string_view doing, int expected = 0) const;
    /// Throws StoreError naming the file, with why it cannot be used.
    [[noreturn]] void Refuse(std::string_view why) const;
    /// Throws KeepError when the file opened is gone, has been replaced, or cannot be written.
    void CheckFile() const;

    /// Copies the world at `path` into the new file `backup`, whole by itself, as it stands at one moment: safe while
    /// a server runs on it, whose lock it does not take, and changing nothing of the world's files when none does,
    /// nor making any beside them. The backup, put back, takes no log that the world wrote, but those that begin after
    /// it. It is written under the name `backup` + kUnfinishedBackup, and given its own name only once it is whole,
    /// checked and marked; until then no start takes it, and the next backup into `backup` writes over what one cut
    /// short left there. Throws StoreError naming the file that failed, for a name of the world's own files too; a
    /// backup that failed is removed.
    static void BackUp(const std::string& path, const std::string& backup);
    /// What a backup's name ends in until it is whole.
    static constexpr std::string_view kUnfinishedBackup = ".unfinished";
    /// For a signal's handler: removes the files of the backup under way in this process, unless it is whole and has
    /// its name already. Async-signal-safe.
    static void RemoveUnfinishedBackup();
    /// The signals that stop the program politely: their handler removes the backup under way, and a backup holds
    /// them back through the steps that they must not cut in two.
    static constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};

private:
    /// What a copy of the log into the file did.
    struct Copy {
        int result = 0;
        int logged = 0;  // pages in the log as the copy began
        int copied = 0;  // of those, in the file when it ended
        int64_t took = 0;
        std::string failure;
    };

    void OpenFile();
    /// Refuses a log that cannot be used; how many frames of it SQLite takes.
    int CheckLog(const std::string& log);
    void BeginLog(const std::string& log, uint32_t pageSize, unsigned mode);
    /// Writes the log that the file's record takes for its own, begun and empty; the system's error, else 0.
    int WriteBegunLog(const std::string& log, uint32_t pageSize, unsigned mode, bool replace) const;
    /// Whether the world, as loaded, records no log: it has a record drawn once the world is taken.
    bool RecordsNoLog();
    /// Gives a world that records no log a record of its own, and begins the log that follows a record, when the file
    /// has none of it: before the store takes up the log as the server's own.
    void KeyLog();
    std::string JournalMode();
    /// Closes a world that is not taken, leaving its files as they were; `removeFile` for one made for it.
    void LetGo(bool removeFile);
    void MakeCut();
    void RecordLog();
    bool IsLost() const;
    void CheckIdentity();
    void TakeLock();
    void OpenCopier();
    /// A connection of its own to the world's file, for the copy's thread.
    sqlite3* OpenBeside();
    void NoteLogged(int pages);
    void TakeCopy();
    /// BEGIN IMMEDIATE, unless another connection writes; whether it began.
    bool TryBegin();

    std::string m_path;
    std::unique_ptr<CountingDisk> m_disk;  // under both connections, of a world in a file
    std::string m_openedPath;              // what SQLite opens: the path through the folders that its links lead to
    sqlite3* m_handle = nullptr;
    sqlite3* m_copier = nullptr;  // the log's copy into the file, used on the copy's thread alone
    sqlite3* m_holder = nullptr;  // a reader that holds the log during the copy, on that thread too
    int m_file = -1;  // the file as it was opened, to tell whether the path still leads to it; holds the lock
    // As the start found them, to be left so should the world not be taken.
    bool m_locked = false;  // by this server, which may then put back what is beside the file
    bool m_madeFile = false;
    bool m_hadLog = false;
    bool m_hadIndex = false;                  // whatever it is: one that is refused stays too
    std::optional<std::string> m_index;       // the index of the log, its bytes, when it is a file of the world's
    std::optional<std::string> m_logAsFound;  // the log's bytes, once the start has begun it again
    std::string m_cut;                        // the copy of a log whose tail is left out, once made
    int m_leftOut = 0;                        // frames of the log after its last whole commit
    std::string m_logNote;
    // The log's salts that the file records: the file's own log has them, or has begun again after them.
    std::optional<LogRecord> m_record;
    bool m_drawRecord = false;    // the world as loaded records none
    bool m_recordDue = false;     // a commit may have begun the log again since they were recorded
    bool m_recordFailed = false;  // recording them did
    struct Identity {
        uint64_t device = 0, inode = 0;
    };
    Identity m_logIdentity, m_indexIdentity;  // of the files beside the world that this server wrote
    mutable int m_lastResult = 0;             // of SQLite, that Check refused
    mutable int m_lastError = 0;              // of the system, beneath it
    mutable std::string m_lastMessage;
    std::vector<std::unique_ptr<KeptTable>> m_kept;
    int64_t m_longestWrite = 0;
    int64_t m_longestCommit = 0;
    std::future<Copy> m_checkpoint;  // the copy beside the server
    int64_t m_checkpointStart = 0;   // milliseconds of the engine's clock
    std::string m_checkpointFailure;
    int64_t m_longestCheckpoint = 0;
    int64_t m_longestCheckpointWait = 0;
    int64_t m_putOff = 0;
    int64_t m_rowsPut = 0;
    int64_t m_rowsPutBeforeAudit = 0;
    int64_t m_carriedRowsSought = 0;
    bool m_loading = false;     // the transaction of the steps and the first write-back is open
    int m_loggedPages = 0;      // in the log since the last copy began
    int64_t m_logSince = 0;     // milliseconds of the engine's clock, when the first of them was written
    bool m_logEmptied = false;  // by the last stop's copy, and written to by no commit since
    // Counted on the server's thread, read by the copy's.
    std::atomic<int64_t> m_serverCommits = 0;
    static constexpr int kCheckpointPages = 1000;
    static constexpr int64_t kLongestLogMilliseconds = 1000;
    // A moment's contention with the copy is waited out, not taken for another server.
    static constexpr int kBusyMilliseconds = 100;
    // The copy waits for the server's commits, which never wait for the disk.
    static constexpr int kCopierBusyMilliseconds = 2000;
};

/// One transaction; rolled back unless committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    /// For one that `begun` already.
    Transaction(Database& database, bool begun);
    ~Transaction();
    void Commit();

private:
    Database& m_database;
    bool m_open = true;
};

}  // namespace Practice::Store
