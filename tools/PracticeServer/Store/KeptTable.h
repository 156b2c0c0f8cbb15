// One table that a feature writes back: it tells the whole of what it holds of a group of rows, and only what differs
// is written.
#pragma once

#include "tools/PracticeServer/Store/Database.h"

#include <chrono>
#include <map>
#include <set>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace Practice::Store {

/// For the kept rows, which are looked up once for each row put at every keep: a tree of rows, compared value by
/// value, costs far more.
struct ValueHash {
    size_t operator()(const Value& value) const;
};

struct RowHash {
    size_t operator()(const Row& row) const;
};

class KeptTable {
public:
    /// Column names are the code's own, never a player's. The types of the columns are those the schema declares.
    KeptTable(Database& database, std::string table, std::vector<std::string> keys, std::vector<std::string> values,
              Rows rows);

    const std::string& GetName() const { return m_table; }
    bool IsDeclaredAs(const std::vector<std::string>& keys, const std::vector<std::string>& values,
                      const Rows& rows) const;
    bool IsShared() const { return m_rows.kind == Rows::kShared; }
    /// Every row of the file, its keys and then its values; they count as written.
    std::vector<Row> Load();
    /// Refuses the world for a loaded row that holds what this server cannot take, naming the table and the row.
    [[noreturn]] void Refuse(const Row& row, std::string_view why) const;
    /// The name of a column of its rows, counted from its first key.
    const std::string& ColumnName(size_t column) const;
    /// One row of what the feature holds now; a key put twice keeps the last values. Of a shared table, the whole table
    /// is put again; of a table in groups, the row's group must have been restated since the last keep, or it is
    /// std::logic_error: a group is put whole or not at all. Each value takes the type of its column, as the file would
    /// give it back.
    void Put(Row keys, Row values = {});
    /// One row on its own, of a table in groups: the other rows of its group stay as they were written.
    void PutAlone(Row keys, Row values = {});
    /// The row of `keys` is no longer held, unless it is put in the same keep, into any group.
    void Remove(Row keys);
    /// The rows of `group` are those put since the last keep, none if none is: what its feature holds of it is put
    /// again whole. For a shared table, the group is 0. A group restated and not wholly put loses the rows left out.
    void Restate(const Value& group);
    /// Finds the rows that were put since the last write and differ from it, and those of the groups put again that
    /// were not put; whether there are any.
    bool Compare();
    /// What `Compare` found, each row named, without writing it: the rows that the file holds otherwise than they were
    /// put. Forgets what was put.
    std::vector<std::string> Audit();
    /// Its rows are held in a `Kept`, which says when they changed; else a shared table is compared at every keep.
    /// `changed` is the Kept's mark, which an audit sets.
    void HeldInKept(bool* changed)
    {
        m_heldInKept = true;
        m_keptMarks.push_back(changed);
    }
    /// For an audit: the Kepts that hold it are taken for change.
    void MarkKepts();
    /// Writes and deletes what `Compare` found; they count as written once the transaction is committed.
    void Write();
    /// The transaction of the last `Write` is committed.
    void Written();
    /// The transaction of the last `Write` is rolled back: the file holds what it held before, and what was put stays
    /// to be written next time, unless its group is put again before.
    void Unwritten();

private:
    static constexpr int kWholeTable = -1;
    /// Of more value columns than this, those past it are updated with every change.
    static constexpr size_t kMostColumnsUpdatedApart = 64;
    static constexpr size_t kMostUpdates = 256;

    /// The column of `keys` + `values` that names a row's group.
    Value GroupOf(const Row& keys, const Row& values) const;
    void Conform(Row& row, size_t firstColumn) const;
    bool HasPuts() const { return !m_now.empty() || !m_restated.empty() || !m_removed.empty(); }
    /// Forgets what was put since the last write, and the marks of this keep.
    void Forget();
    void Hold(Row keys, Row values);
    std::string Describe(const Row& keys) const;
    /// Puts what `Compare` found in order; whether there is any.
    bool Found();
    /// The update of the columns of `changed`, a bit for each value column; of all of them, in `changed` too, once the
    /// table has as many updates as it keeps.
    Statement& UpdateOf(uint64_t& changed);

    /// What the file holds of a row, past its keys.
    struct Stored {
        Row values;
        Value group;  // of tables in groups
    };

    Database& m_database;
    std::string m_table;
    std::vector<std::string> m_keys;
    std::vector<std::string> m_values;
    Rows m_rows;
    int m_groupColumn = kWholeTable;
    std::vector<char> m_affinities;  // of each column, as SQLite names them: 'i'nteger, 't'ext, 'b'lob, 'n'umeric
    Statement m_select;
    Statement m_upsert;
    /// An update in place of those values of a row that differ from what the file holds, by the bits of their columns:
    /// a step changes three of a player's seventeen, and an index whose columns are left out is not touched.
    std::unordered_map<uint64_t, Statement> m_updates;
    Statement m_delete;
    std::unordered_map<Row, Stored, RowHash> m_written;
    std::unordered_map<Value, std::unordered_set<Row, RowHash>, ValueHash> m_keysOf;  // of tables in groups
    std::unordered_map<Row, Row, RowHash> m_now;
    std::unordered_set<Value, ValueHash> m_restated;  // groups put again since the last write; a whole table is 0
    std::unordered_set<Value, ValueHash> m_fresh;     // of those, the ones put again since the last failed write
    std::unordered_map<Value, std::vector<Row>, ValueHash> m_carriedOf;  // the keys left from it, by group
    std::unordered_set<Value, ValueHash>
        m_restatedNow;                           // of the groups put again, those restated in the keep under way
    std::unordered_set<Row, RowHash> m_removed;  // keys of rows removed on their own
    std::unordered_set<Row, RowHash> m_stale;    // keys of rows carried from a failed write, not put since
    std::vector<bool*> m_keptMarks;
    std::unordered_map<Value, size_t, ValueHash> m_stayed;  // of `Compare`, kept between keeps for its room
    std::vector<Row> m_deleted;                             // found by the last `Compare`
    /// A row that `Compare` found to differ, with what the file holds of it, if anything: found once, for the write and
    /// for what counts as written.
    struct Changed {
        std::pair<const Row, Row>* row;
        Stored* written;
    };
    std::vector<Changed> m_changed;
    bool m_carried = false;  // what is put is left from a failed write
    bool m_heldInKept = false;
};

/// The names of `first`'s columns and then `then`'s, for tables that share some columns.
std::vector<std::string> Columns(std::vector<std::string> first, const std::vector<std::string>& then);

/// The columns of a loaded row, read in order: `RowReader read(table, row); read.Int()`. What a column holds that its
/// reader cannot take refuses the world, naming the table and the row.
class RowReader {
public:
    RowReader(const KeptTable& table, const Row& row) : m_table(table), m_row(row) {}

    int64_t Int();
    /// Of a column of text: its text, or a number as its digits, as a column declared TEXT keeps one.
    std::string Text();
    /// Of a column of bytes (a GBK name, a digest): the bytes of a blob, or of text, as they are stored.
    std::string Blob();
    /// A whole number that T holds. GUIDs and ids are stored by their bits (`Signed`), so a uint64_t takes every
    /// number; an enumeration takes what its underlying type holds.
    template <class T>
    T As()
    {
        const int64_t value = Int();
        if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(Within<std::underlying_type_t<T>>(value));
        } else if constexpr (std::is_same_v<T, uint64_t>) {
            return static_cast<uint64_t>(value);
        } else {
            return Within<T>(value);
        }
    }
    /// An instant on the wall clock, counted in `Unit`s from 1970: one that no clock reaches, before 1970 or past the
    /// year 9999, refuses the world, as the times reckoned from it would overflow.
    template <class Unit>
    int64_t Time()
    {
        const int64_t value = Int();
        if (value < 0 || value > std::chrono::duration_cast<Unit>(kLatestTime).count())
            RefuseLast(std::to_string(value), "a time that no clock reaches");
        return value;
    }

private:
    /// The last second of the year 9999.
    static constexpr std::chrono::seconds kLatestTime{253402300799};

    const Value& Next();
    template <class T>
    T Within(int64_t value)
    {
        if (!std::in_range<T>(value))
            RefuseLast(std::to_string(value), "out of its range");
        return static_cast<T>(value);
    }
    /// Refuses the world for what the column read last holds: `held`, and `why` it cannot be taken.
    [[noreturn]] void RefuseLast(std::string_view held, std::string_view why) const;

    const KeptTable& m_table;
    const Row& m_row;
    size_t m_next = 0;
};

}  // namespace Practice::Store
