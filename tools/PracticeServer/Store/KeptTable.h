// One table that a feature writes back: it tells the whole of what it holds of a group of rows, and only what differs
// is written.
#pragma once

#include "tools/PracticeServer/Store/Database.h"

#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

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
    bool IsOfRoles() const { return m_rows.kind == Rows::kOfRole; }
    bool IsShared() const { return m_rows.kind == Rows::kShared; }
    /// Every row of the file, its keys and then its values; they count as written.
    std::vector<Row> Load();
    /// Refuses the world for a loaded row that holds what this server cannot take, naming the table and the row.
    [[noreturn]] void Refuse(const Row& row, std::string_view why) const;
    /// One row of what the feature holds now; a key put twice keeps the last values. Its group is put again: of a
    /// shared table, the whole table; of a role's rows, that role's. Each value takes the type of its column, as the
    /// file would give it back.
    void Put(Row keys, Row values = {});
    /// The rows of `group` are those put since the last write, none if none was. A role's rows are put again for every
    /// marked role without this; it is for rows that belong to something else, such as a hero.
    void Restate(const Value& group);
    /// Finds the rows that were put since the last write and differ from it, and those of the groups put again that
    /// were not put; whether there are any.
    bool Compare();
    /// Its rows are held in a `Kept`, which says when they changed; else a shared table is compared at every keep.
    void HeldInKept() { m_heldInKept = true; }
    /// Writes and deletes what `Compare` found; they count as written once the transaction is committed.
    void Write();
    /// The transaction of the last `Write` is committed.
    void Written();
    /// The transaction of the last `Write` is rolled back: the file holds what it held before, and what was put stays
    /// to be written next time, unless its group is put again before.
    void Unwritten();

private:
    static constexpr int kWholeTable = -1;

    /// The column of `keys` + `values` that names a row's group.
    Value GroupOf(const Row& keys, const Row& values) const;
    void Conform(Row& row, size_t firstColumn) const;
    bool HasPuts() const { return !m_now.empty() || !m_restated.empty(); }
    /// Puts what `Compare` found in order; whether there is any.
    bool Found();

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
    Statement m_delete;
    std::unordered_map<Row, Stored, RowHash> m_written;
    std::unordered_map<Value, std::unordered_set<Row, RowHash>, ValueHash> m_keysOf;  // of tables in groups
    std::unordered_map<Row, Row, RowHash> m_now;
    std::unordered_set<Value, ValueHash> m_restated;  // groups put again since the last write; a whole table is 0
    std::unordered_set<Value, ValueHash> m_fresh;     // of those, the ones put again since the last failed write
    std::unordered_map<Value, std::vector<Row>, ValueHash> m_carriedOf;  // the keys left from it, by group
    std::unordered_map<Value, size_t, ValueHash> m_stayed;  // of `Compare`, kept between keeps for its room
    std::vector<Row> m_deleted;                             // found by the last `Compare`
    std::vector<std::pair<const Row, Row>*> m_changed;
    bool m_carried = false;  // what is put is left from a failed write
    bool m_heldInKept = false;
};

/// The names of `first`'s columns and then `then`'s, for tables that share some columns.
std::vector<std::string> Columns(std::vector<std::string> first, const std::vector<std::string>& then);

/// The columns of a loaded row, read in order: `Reader read(row); read.Int()`.
class RowReader {
public:
    explicit RowReader(const Row& row) : m_row(row) {}

    int64_t Int();
    std::string Text();
    std::string Blob();
    template <class T>
    T As()
    {
        return static_cast<T>(Int());
    }

private:
    const Value& Next();

    const Row& m_row;
    size_t m_next = 0;
};

}  // namespace Practice::Store
