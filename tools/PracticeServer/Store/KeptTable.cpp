#include "tools/PracticeServer/Store/KeptTable.h"

namespace Practice::Store {

namespace {

std::string Join(const std::vector<std::string>& names, std::string_view each, std::string_view between)
{
    std::string joined;
    for (const std::string& name : names) {
        if (!joined.empty())
            joined += between;
        joined += std::string(name) + std::string(each);
    }
    return joined;
}

std::string Marks(size_t count)
{
    std::string marks;
    for (size_t i = 0; i < count; ++i)
        marks += i == 0 ? "?" : ", ?";
    return marks;
}

std::string Assignments(const std::vector<std::string>& columns)
{
    std::string assignments;
    for (const std::string& column : columns)
        assignments += (assignments.empty() ? "" : ", ") + column + " = excluded." + column;
    return assignments;
}

}  // namespace

std::vector<std::string> Columns(std::vector<std::string> first, const std::vector<std::string>& then)
{
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

KeptTable::KeptTable(Database& database, std::string table, std::vector<std::string> keys,
                     std::vector<std::string> values)
    : m_database(database), m_table(std::move(table)), m_keys(keys), m_keyCount(keys.size()),
      m_select(database, "SELECT " + Join(Columns(keys, values), "", ", ") + " FROM " + m_table),
      // An update in place, not a replacement: a row that others refer to is never deleted on the way.
      m_upsert(database, "INSERT INTO " + m_table + " (" + Join(Columns(keys, values), "", ", ") + ") VALUES (" +
                             Marks(keys.size() + values.size()) + ") ON CONFLICT (" + Join(keys, "", ", ") + ") " +
                             (values.empty() ? std::string("DO NOTHING") : "DO UPDATE SET " + Assignments(values))),
      m_delete(database, "DELETE FROM " + m_table + " WHERE " + Join(keys, " = ?", " AND "))
{}

std::vector<Row> KeptTable::Load()
{
    std::vector<Row> rows;
    m_written.clear();
    while (m_select.Step()) {
        Row row;
        for (int column = 0; column < m_select.ColumnCount(); ++column)
            row.push_back(m_select.Column(column));
        m_written[Row(row.begin(), row.begin() + static_cast<ptrdiff_t>(m_keyCount))] =
            Row(row.begin() + static_cast<ptrdiff_t>(m_keyCount), row.end());
        rows.push_back(std::move(row));
    }
    m_select.Reset();
    return rows;
}

void KeptTable::Put(Row keys, Row values)
{
    m_now.insert_or_assign(std::move(keys), std::move(values));
}

void KeptTable::Write()
{
    // Both are ordered by key, so one walk finds what was added, changed and removed.
    auto was = m_written.begin();
    auto is = m_now.begin();
    while (was != m_written.end() || is != m_now.end()) {
        if (is == m_now.end() || (was != m_written.end() && was->first < is->first)) {
            for (size_t i = 0; i < was->first.size(); ++i)
                m_delete.Bind(static_cast<int>(i + 1), was->first[i]);
            m_delete.Run();
            ++was;
            continue;
        }
        const bool same = was != m_written.end() && !(is->first < was->first);
        if (!same || was->second != is->second) {
            int index = 1;
            for (const Value& value : is->first)
                m_upsert.Bind(index++, value);
            for (const Value& value : is->second)
                m_upsert.Bind(index++, value);
            m_upsert.Run();
        }
        if (same)
            ++was;
        ++is;
    }
}

void KeptTable::Refuse(const Row& row, std::string_view why) const
{
    std::string keys;
    for (size_t i = 0; i < m_keys.size() && i < row.size(); ++i) {
        keys += (i == 0 ? "" : ", ") + m_keys[i] + " ";
        if (const auto* number = std::get_if<int64_t>(&row[i]))
            keys += std::to_string(*number);
        else
            keys += "'" +
                    (std::holds_alternative<Bytes>(row[i]) ? std::get<Bytes>(row[i]).bytes
                                                           : std::get<std::string>(row[i])) +
                    "'";
    }
    m_database.Refuse("its row of " + m_table + " (" + keys + ") " + std::string(why));
}

void KeptTable::Written()
{
    m_written.swap(m_now);
    m_now.clear();
}

void KeptTable::Unwritten()
{
    m_now.clear();
}

const Value& RowReader::Next()
{
    if (m_next >= m_row.size())
        throw StoreError("a stored row has fewer columns than its reader wants");
    return m_row[m_next++];
}

int64_t RowReader::Int()
{
    const Value& value = Next();
    if (const auto* number = std::get_if<int64_t>(&value))
        return *number;
    throw StoreError("a stored column holds no number where one belongs");
}

std::string RowReader::Text()
{
    const Value& value = Next();
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    if (const auto* bytes = std::get_if<Bytes>(&value))
        return bytes->bytes;
    return std::to_string(std::get<int64_t>(value));
}

std::string RowReader::Blob()
{
    return Text();
}

}  // namespace Practice::Store
