// One table that a feature writes back: it tells the whole of what it holds, and only what differs is written.
#pragma once

#include "tools/PracticeServer/Store/Database.h"

#include <map>

namespace Practice::Store {

class KeptTable {
public:
    /// Column names are the code's own, never a player's.
    KeptTable(Database& database, std::string table, std::vector<std::string> keys, std::vector<std::string> values);

    const std::string& GetName() const { return m_table; }
    /// Every row of the file, its keys and then its values; they count as written.
    std::vector<Row> Load();
    /// Refuses the world for a loaded row that holds what this server cannot take, naming the table and the row.
    [[noreturn]] void Refuse(const Row& row, std::string_view why) const;
    /// One row of what the feature holds now; a key put twice keeps the last values.
    void Put(Row keys, Row values = {});
    /// Writes the rows that were put since the last write and differ from it, and deletes those that were not put
    /// again; they count as written once the transaction is committed.
    void Write();
    /// The transaction of the last `Write` is committed.
    void Written();
    /// The transaction of the last `Write` is rolled back: the file holds what it held before, and the rows are put
    /// again.
    void Unwritten();

private:
    Database& m_database;
    std::string m_table;
    std::vector<std::string> m_keys;
    size_t m_keyCount;
    Statement m_select;
    Statement m_upsert;
    Statement m_delete;
    std::map<Row, Row> m_written;
    std::map<Row, Row> m_now;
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
