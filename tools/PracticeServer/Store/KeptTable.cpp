/*
 * Holds the rows of one table twice, as the file has them and as they were put since, and sends
 * the file the difference. Loading fills the first copy; putting, removing and restating fill the
 * second; `Compare` then lists the rows to delete and to change, and `Write` runs the statements
 * for them. The first copy is brought up to date in `Written`, so a rolled back transaction, told
 * by `Unwritten`, leaves it true. The list of changes points into both copies, so nothing may be
 * put or removed between `Compare` and the call that ends the write. `RowReader` is apart from
 * this: it reads a loaded row column by column.
 */
#include "tools/PracticeServer/Store/KeptTable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace Practice::Store {

namespace {

// Builds the SQL lists: names a and b with " = ?" and " AND " give "a = ? AND b = ?". No names
// give an empty text.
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

// One placeholder for each column: 3 gives "?, ?, ?".
std::string Marks(size_t count)
{
    std::string marks;
    for (size_t i = 0; i < count; ++i)
        marks += i == 0 ? "?" : ", ?";
    return marks;
}

// For the upsert: a and b give "a = excluded.a, b = excluded.b", where `excluded` is SQLite's name
// for the row that the insert tried to add.
std::string Assignments(const std::vector<std::string>& columns)
{
    std::string assignments;
    for (const std::string& column : columns)
        assignments += (assignments.empty() ? "" : ", ") + column + " = excluded." + column;
    return assignments;
}

constexpr char kNoAffinity = 'b';

/// As SQLite derives a column's affinity from its declared type.
char AffinityOf(std::string type)
{
    // The cast to unsigned char matters: `toupper` is undefined for a negative char.
    std::ranges::transform(type, type.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // The order of these tests is part of the rule, as the first match wins: "FLOATING POINT"
    // holds "INT" and is an integer column, though it holds "FLOA" too.
    if (type.find("INT") != std::string::npos)
        return 'i';
    if (type.find("CHAR") != std::string::npos || type.find("CLOB") != std::string::npos ||
        type.find("TEXT") != std::string::npos)
        return 't';
    if (type.empty() || type.find("BLOB") != std::string::npos)
        return kNoAffinity;
    if (type.find("REAL") != std::string::npos || type.find("FLOA") != std::string::npos ||
        type.find("DOUB") != std::string::npos)
        return 'r';
    // Whatever matched nothing above is numeric, such as DECIMAL(10,5).
    return 'n';
}

/// A whole number that SQLite would make of text put into a numeric column.
std::optional<int64_t> WholeNumberIn(std::string_view text)
{
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    // `from_chars` takes a leading minus but no plus.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    int64_t whole = 0;
    // The number must reach the end of the text: "12" gives 12, while "12a" fails here and again
    // below, and stays text.
    if (const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), whole);
        error == std::errc() && end == text.data() + text.size())
        return whole;
    // What is not written as an integer may still be one: "1e3" gives 1000 and "3.0" gives 3, but
    // "3.5" gives nothing. Digits too many for an int64_t come here as well, and are turned away
    // by the limit.
    double number = 0;
    if (const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    // A real that is a whole number within range is stored as that number.
    constexpr double kLimit = 9223372036854775807.0;
    // As a double the limit rounds up to 2^63, which no int64_t holds, hence `>=`; its negative is
    // the lowest int64_t, hence `<`. Past them the cast would be undefined. A NaN differs from its
    // own floor, and infinity fails the limit.
    if (number != std::floor(number) || number >= kLimit || number < -kLimit)
        return std::nullopt;
    return static_cast<int64_t>(number);
}

/// Puts `value` as the file gives it back from a column of `affinity`.
void Conform(Value& value, char affinity)
{
    // Without this, a number 7 put into a text column would differ from the "7" loaded from it,
    // and the row would look changed, or as a key would not be found at all.
    if (affinity == 't') {
        if (const auto* number = std::get_if<int64_t>(&value))
            value = std::to_string(*number);
    } else if (affinity == 'i' || affinity == 'n') {
        // Text "42" becomes 42; text that is no whole number stays text. Bytes are left as they
        // are, as is every value of a real or untyped column.
        if (const auto* text = std::get_if<std::string>(&value)) {
            if (const std::optional<int64_t> number = WholeNumberIn(*text))
                value = *number;
        }
    }
}

}  // namespace

size_t ValueHash::operator()(const Value& value) const
{
    // The kind counts, as it does in comparing: the number 1 and the text "1" are different values.
    const size_t kind = value.index();
    // The shift binds before the xor, so the kind goes into the topmost bits, away from those in
    // which small numbers differ.
    if (const auto* number = std::get_if<int64_t>(&value))
        return std::hash<int64_t>{}(*number) ^ kind << 61;
    // Text and bytes hash alike but for the kind. A value of any further kind would make
    // `std::get` throw here.
    const std::string& text =
        std::holds_alternative<Bytes>(value) ? std::get<Bytes>(value).bytes : std::get<std::string>(value);
    return std::hash<std::string_view>{}(text) ^ kind;
}

// Each step mixes in the hash so far, so the order of the values counts: (1, 2) and (2, 1) go
// different ways.
size_t RowHash::operator()(const Row& row) const
{
    size_t hash = row.size();
    for (const Value& value : row)
        hash ^= ValueHash{}(value) + 0x9e3779b97f4a7c15 + (hash << 6) + (hash >> 2);
    return hash;
}

// `first` is a copy, so the caller's list stays as it was. Keys before values is the order in
// which columns are counted throughout this class.
std::vector<std::string> Columns(std::vector<std::string> first, const std::vector<std::string>& then)
{
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// The statements are built from the members for table, keys and values, which must therefore stay
// declared before them. Key a with values b and c upserts with "INSERT INTO t (a, b, c) VALUES (?,
// ?, ?) ON CONFLICT (a) DO UPDATE SET b = excluded.b, c = excluded.c"; SQLite takes that only if
// the schema makes the keys unique together.
KeptTable::KeptTable(Database& database, std::string table, std::vector<std::string> keys,
                     std::vector<std::string> values, Rows rows)
    : m_database(database), m_table(std::move(table)), m_keys(std::move(keys)), m_values(std::move(values)),
      m_rows(std::move(rows)),
      m_select(database, "SELECT " + Join(Columns(m_keys, m_values), "", ", ") + " FROM " + m_table),
      // An update in place, not a replacement: a row that others refer to is never deleted on the way.
      m_upsert(database, "INSERT INTO " + m_table + " (" + Join(Columns(m_keys, m_values), "", ", ") + ") VALUES (" +
                             Marks(m_keys.size() + m_values.size()) + ") ON CONFLICT (" + Join(m_keys, "", ", ") +
                             ") " +
                             (m_values.empty() ? std::string("DO NOTHING") : "DO UPDATE SET " + Assignments(m_values))),
      m_delete(database, "DELETE FROM " + m_table + " WHERE " + Join(m_keys, " = ?", " AND "))
{
    const std::vector<std::string> columns = Columns(m_keys, m_values);
    // The group's column may be a key or a value; its place is counted from the first key. Other
    // kinds of table keep `kWholeTable`, which the code below tests before asking for a group.
    if (m_rows.kind == Rows::kOfRole) {
        const auto found = std::ranges::find(columns, m_rows.column);
        if (found == columns.end())
            throw std::logic_error("The kept table " + m_table + " has no column " + m_rows.column);
        m_groupColumn = static_cast<int>(found - columns.begin());
    }
    std::map<std::string, char> declared;
    Statement info(database, "SELECT name, type FROM pragma_table_info(?)");
    info.Bind(1, m_table);
    while (info.Step())
        declared[info.Text(0)] = AffinityOf(info.Text(1));
    // A column that the schema does not list gets no affinity: its values are neither converted
    // nor checked on loading.
    for (const std::string& column : columns)
        m_affinities.push_back(declared.contains(column) ? declared[column] : kNoAffinity);
}

// The order of the columns counts too, since rows are matched to them by position.
bool KeptTable::IsDeclaredAs(const std::vector<std::string>& keys, const std::vector<std::string>& values,
                             const Rows& rows) const
{
    return keys == m_keys && values == m_values && rows == m_rows;
}

// For tables in groups alone. With two keys, group column 3 is the second value, `values[1]`. A
// row too short for it throws std::out_of_range.
Value KeptTable::GroupOf(const Row& keys, const Row& values) const
{
    if (m_rows.groupOf)
        return m_rows.groupOf(keys, values);
    const auto column = static_cast<size_t>(m_groupColumn);
    return column < keys.size() ? keys[column] : values.at(column - keys.size());
}

// `firstColumn` is the place of the row's first value among all columns: 0 for keys, the number of
// keys for values. The qualified name is needed, as this method hides the free function.
void KeptTable::Conform(Row& row, size_t firstColumn) const
{
    for (size_t i = 0; i < row.size() && firstColumn + i < m_affinities.size(); ++i)
        Store::Conform(row[i], m_affinities[firstColumn + i]);
}

std::vector<Row> KeptTable::Load()
{
    std::vector<Row> rows;
    // Starts the copy of the file anew; what was put and not yet written is not touched.
    m_written.clear();
    m_keysOf.clear();
    while (m_select.Step()) {
        Row row;
        for (int column = 0; column < m_select.ColumnCount(); ++column)
            row.push_back(m_select.Column(column));
        // What the features read as a number: text there is not taken for one.
        for (size_t column = 0; column < row.size() && column < m_affinities.size(); ++column) {
            if (m_affinities[column] == 'i' && !std::holds_alternative<int64_t>(row[column]))
                Refuse(row, "holds no whole number in its column " + Columns(m_keys, m_values)[column]);
        }
        Row keys(row.begin(), row.begin() + static_cast<ptrdiff_t>(m_keys.size()));
        Row values(row.begin() + static_cast<ptrdiff_t>(m_keys.size()), row.end());
        Value group = int64_t{0};
        if (m_groupColumn != kWholeTable) {
            group = GroupOf(keys, values);
            m_keysOf[group].insert(keys);
        }
        // The keys are moved away here, so the group's index has to take its copy before this.
        m_written.insert_or_assign(std::move(keys), Stored{std::move(values), std::move(group)});
        rows.push_back(std::move(row));
    }
    m_select.Reset();
    return rows;
}

// The values are conformed first, because the group and the lookup by key both depend on their
// types.
void KeptTable::Put(Row keys, Row values)
{
    m_database.NoteRowPut();
    Conform(keys, 0);
    Conform(values, m_keys.size());
    if (m_rows.kind == Rows::kShared) {
        // This must come before `Hold`: after a failed write the first restating clears the rows
        // carried over, and would take this row with them.
        Restate(int64_t{0});
    } else if (m_rows.kind == Rows::kOfRole && !m_restatedNow.contains(GroupOf(keys, values))) {
        // Its group would lose every row that was not put with it.
        throw std::logic_error("The row of " + m_table + " (" + Describe(keys) +
                               ") is put into a group that its feature did not restate");
    }
    Hold(std::move(keys), std::move(values));
}

// No restating is asked for, since a group that is not restated has no rows deleted for being left
// out. A shared table has no such groups: its one row would make `Compare` delete all the others.
void KeptTable::PutAlone(Row keys, Row values)
{
    if (m_rows.kind == Rows::kShared)
        throw std::logic_error("The shared table " + m_table + " is put whole, not a row on its own");
    m_database.NoteRowPut();
    Conform(keys, 0);
    Conform(values, m_keys.size());
    Hold(std::move(keys), std::move(values));
}

void KeptTable::Hold(Row keys, Row values)
{
    // The row is now of this keep, not left from a failed write, so a later `Remove` will not drop
    // it.
    if (!m_stale.empty())
        m_stale.erase(keys);
    m_now.insert_or_assign(std::move(keys), std::move(values));
}

void KeptTable::Remove(Row keys)
{
    // A row put and then removed in one keep stays held, and `Compare` passes over its removal.
    // One carried from a failed write is dropped from what is held, so that its deletion goes
    // through.
    Conform(keys, 0);
    // What a failed write left of it is no longer so; what was put in this keep, into another group, stands.
    if (m_stale.erase(keys))
        m_now.erase(keys);
    m_removed.insert(std::move(keys));
}

void KeptTable::MarkKepts()
{
    // Setting the mark from here makes `Kept::Change` skip its own restating, as it does that only
    // while the mark is unset. So the table is restated below.
    for (bool* changed : m_keptMarks)
        *changed = true;
    if (!m_keptMarks.empty())
        Restate(int64_t{0});
}

void KeptTable::Restate(const Value& group)
{
    if (m_rows.kind == Rows::kEachOnItsOwn)
        return;
    // After a failed write, what was put then stands until its group is put anew: found by the group, so that putting
    // every role anew costs the rows carried, not roles times rows.
    if (m_carried && m_fresh.insert(group).second) {
        // The insertion into `m_fresh` succeeds once per group after a failure, so a second
        // restating does not throw away rows put since the first.
        if (m_rows.kind == Rows::kShared) {
            m_now.clear();
        } else if (const auto carried = m_carriedOf.find(group); carried != m_carriedOf.end()) {
            m_database.NoteCarriedRowsSought(carried->second.size());
            for (const Row& keys : carried->second) {
                // Unless it has been put anew meanwhile, into another group.
                const auto row = m_now.find(keys);
                // Example: a row carried in group 5 and since put into group 6 survives the
                // restating of group 5.
                if (row != m_now.end() && GroupOf(row->first, row->second) == group)
                    m_now.erase(row);
            }
            m_carriedOf.erase(carried);
        }
    }
    // Two sets for two spans: `m_restated` lasts until a write succeeds, so that lost rows are
    // still deleted after a failure; `m_restatedNow` lasts for one keep, and is what `Put` checks.
    m_restated.insert(group);
    m_restatedNow.insert(group);
}

bool KeptTable::Compare()
{
    m_deleted.clear();
    m_changed.clear();
    if (m_rows.kind == Rows::kShared && !m_heldInKept)
        Restate(int64_t{0});  // its feature puts all of it at every keep
    m_restatedNow.clear();    // the keep's puts are all in
    // Also guards a shared table held in a `Kept` that was not taken for change: with nothing put,
    // the loop below would delete every row of it.
    if (!HasPuts())
        return false;
    for (const Row& keys : m_removed) {
        // A removed row that the file does not hold needs no deletion.
        if (!m_now.contains(keys) && m_written.contains(keys))
            m_deleted.push_back(keys);
    }
    if (m_rows.kind == Rows::kShared) {
        for (const auto& [keys, values] : m_written) {
            if (!m_now.contains(keys))
                m_deleted.push_back(keys);
        }
    }
    // The rows of a group put again that are still in it; where they are all of it, none is to be deleted.
    m_stayed.clear();
    // The pointers taken here stay good while the lists are sorted and while other rows are added
    // or erased, as an unordered_map does not move its elements.
    for (auto& row : m_now) {
        const auto written = m_written.find(row.first);
        if (written == m_written.end())
            m_changed.push_back({&row, nullptr});
        else if (written->second.values != row.second)
            m_changed.push_back({&row, &written->second});
        // Only a group put again whole can have lost rows.
        if (m_rows.kind == Rows::kOfRole && written != m_written.end() && !m_restated.empty()) {
            // A row that came from another group is not counted, so the count can be compared with
            // the number of keys the file has in this group.
            if (Value group = GroupOf(row.first, row.second); group == written->second.group)
                ++m_stayed[std::move(group)];
        }
    }
    if (m_rows.kind != Rows::kOfRole)
        return Found();
    for (const Value& group : m_restated) {
        const auto kept = m_keysOf.find(group);
        const auto stayed = m_stayed.find(group);
        // If the file has 5 rows of the group and 5 stayed, none is missing and the walk is
        // spared. If 4 stayed, the 5 are looked up, and the missing one is deleted unless it
        // moved. A group restated with nothing put has 0 stayed, and loses all.
        if (kept == m_keysOf.end() || kept->second.size() == (stayed != m_stayed.end() ? stayed->second : 0))
            continue;
        // A row put under another group has moved there, and is updated in place.
        for (const Row& keys : kept->second) {
            if (!m_now.contains(keys))
                m_deleted.push_back(keys);
        }
    }
    return Found();
}

bool KeptTable::Found()
{
    // Written in the order of the keys, so that what a write does never hangs on the order of the hash tables.
    std::ranges::sort(m_deleted);
    // `unique` drops neighbours only, so it relies on the sort before it.
    m_deleted.erase(std::ranges::unique(m_deleted).begin(), m_deleted.end());  // removed, and left out of its group
    std::ranges::sort(m_changed, {}, [](const Changed& changed) -> const Row& { return changed.row->first; });
    return !m_deleted.empty() || !m_changed.empty();
}

void KeptTable::Write()
{
    // Deletions go first, so that a value in a unique index is free again before a changed or new
    // row takes it.
    for (const Row& keys : m_deleted) {
        for (size_t i = 0; i < keys.size(); ++i)
            m_delete.Bind(static_cast<int>(i + 1), keys[i]);
        m_delete.Run();
    }
    for (const auto& [row, written] : m_changed) {
        int index = 1;
        // A row that the file holds already is updated by its keys, which costs less than an insert that fails first;
        // and only in the columns that differ.
        if (written && !m_values.empty()) {
            // A table of keys alone does not come here: an update with no columns to set would not
            // be valid SQL.
            const Row& was = written->values;
            const Row& now = row->second;
            uint64_t changed = 0;
            // Values 1, 2, 3 becoming 1, 5, 3 set bit 1, so `changed` is 2. With more than 64
            // columns the shift would be undefined, and with unequal lengths the comparison would
            // run past the shorter row, so then all bits are set.
            if (was.size() == now.size() && now.size() <= kMostColumnsUpdatedApart) {
                for (size_t i = 0; i < now.size(); ++i)
                    changed |= uint64_t{was[i] != now[i]} << i;
            } else {
                changed = ~uint64_t{0};
            }
            // The mask may come back widened to all columns, so it is read again below, after this
            // call.
            Statement& update = UpdateOf(changed);
            for (size_t i = 0; i < now.size(); ++i) {
                // This must be the same test as in `UpdateOf`, or the values bound would not match
                // the placeholders. The keys follow, as they stand in the WHERE.
                if (i >= kMostColumnsUpdatedApart || (changed >> i & 1) != 0)
                    update.Bind(index++, now[i]);
            }
            for (const Value& value : row->first)
                update.Bind(index++, value);
            update.Run();
            continue;
        }
        for (const Value& value : row->first)
            m_upsert.Bind(index++, value);
        for (const Value& value : row->second)
            m_upsert.Bind(index++, value);
        m_upsert.Run();
    }
}

Statement& KeptTable::UpdateOf(uint64_t& changed)
{
    if (const auto found = m_updates.find(changed); found != m_updates.end())
        return found->second;
    // The full mask passes this test, so the call repeats once at most and the map can reach one
    // more than `kMostUpdates`.
    if (m_updates.size() >= kMostUpdates && changed != ~uint64_t{0}) {
        changed = ~uint64_t{0};
        return UpdateOf(changed);
    }
    std::vector<std::string> columns;
    for (size_t i = 0; i < m_values.size(); ++i) {
        if (i >= kMostColumnsUpdatedApart || (changed >> i & 1) != 0)
            columns.push_back(m_values[i]);
    }
    // References to statements stay valid as more are added, since the map does not move its
    // elements.
    return m_updates
        .try_emplace(changed, m_database,
                     "UPDATE " + m_table + " SET " + Join(columns, " = ?", ", ") + " WHERE " +
                         Join(m_keys, " = ?", " AND "))
        .first->second;
}

// Takes a whole row or its keys alone, and names just the keys: 7 and "a" with a line feed, for
// keys id and name, give "id 7, name 'a\x0a'".
std::string KeptTable::Describe(const Row& row) const
{
    // A key may hold any byte: those that would end or garble the message are shown by their number.
    const auto quoted = [](std::string_view text) {
        std::string shown = "'";
        for (const char byte : text) {
            const auto code = static_cast<unsigned char>(byte);
            // Bytes from 0x80 up pass unchanged, so names in other encodings are not spelled out
            // as numbers.
            if (code >= 0x20 && code != 0x7f) {
                shown += byte;
                continue;
            }
            constexpr char kDigits[] = "0123456789abcdef";
            shown += std::string("\\x") + kDigits[code >> 4] + kDigits[code & 0xf];
        }
        return shown + "'";
    };
    std::string keys;
    for (size_t i = 0; i < m_keys.size() && i < row.size(); ++i) {
        keys += (i == 0 ? "" : ", ") + m_keys[i] + " ";
        if (const auto* number = std::get_if<int64_t>(&row[i]))
            keys += std::to_string(*number);
        else
            keys += quoted(std::holds_alternative<Bytes>(row[i]) ? std::get<Bytes>(row[i]).bytes
                                                                 : std::get<std::string>(row[i]));
    }
    return keys;
}

void KeptTable::Refuse(const Row& row, std::string_view why) const
{
    m_database.Refuse("its row of " + m_table + " (" + Describe(row) + ") " + std::string(why));
}

// A table in a `Kept` needs `MarkKepts` and its rows put before this; otherwise there is nothing
// to compare, and no difference is reported.
std::vector<std::string> KeptTable::Audit()
{
    std::vector<std::string> found;
    if (Compare()) {
        for (const Row& keys : m_deleted)
            found.push_back(m_table + " (" + Describe(keys) + ") is in the file, and no longer held");
        for (const auto& [row, written] : m_changed) {
            found.push_back(m_table + " (" + Describe(row->first) + ") is held " +
                            (written ? "otherwise than the file has it" : "and not in the file"));
        }
    }
    Forget();
    return found;
}

void KeptTable::Written()
{
    for (const Row& keys : m_deleted) {
        const auto written = m_written.find(keys);
        if (written == m_written.end())
            continue;
        // The group is read from the written row, so this has to precede its erasure.
        if (m_groupColumn != kWholeTable)
            m_keysOf[written->second.group].erase(keys);
        m_written.erase(written);
    }
    // What was put and not changed is written already, in its group. What was put is not needed after this.
    for (const auto& [row, stored] : m_changed) {
        const Row& keys = row->first;
        const bool added = stored == nullptr;
        // A new row starts out empty and is filled below; a known one is reached by the pointer
        // that `Compare` kept.
        Stored& written = added ? m_written.try_emplace(keys).first->second : *stored;
        if (m_groupColumn != kWholeTable) {
            // Worked out before the values are moved out of the row below, as the group may depend
            // on them.
            Value group = GroupOf(keys, row->second);
            // `added` is tested on its own because a new row's group has a default value, which
            // could equal the true one and leave the row out of the index.
            if (added || written.group != group) {
                if (!added)
                    m_keysOf[written.group].erase(keys);
                m_keysOf[group].insert(keys);
                written.group = std::move(group);
            }
        }
        written.values = std::move(row->second);
    }
    Forget();
}

// The changes point at the rows held, so both are emptied together. What the file holds is kept.
void KeptTable::Forget()
{
    m_now.clear();
    m_restated.clear();
    m_restatedNow.clear();
    m_fresh.clear();
    m_carriedOf.clear();
    m_removed.clear();
    m_stale.clear();
    m_deleted.clear();
    m_changed.clear();
    m_carried = false;
}

// The rows held, the groups restated and the removals all stay, so the next `Compare` finds the
// same differences again. If group 5 held rows A and B, and the next keep restates it and puts A
// alone, B is dropped and deleted from the file if it is there.
void KeptTable::Unwritten()
{
    m_carried = true;
    m_carriedOf.clear();
    m_restatedNow.clear();
    m_stale.clear();
    // Every row held is now a carried one, until `Hold` takes it out of this set.
    for (const auto& row : m_now)
        m_stale.insert(row.first);
    // A shared table needs no such index, as restating it clears all that is held.
    if (m_rows.kind == Rows::kOfRole) {
        for (const auto& [keys, values] : m_now)
            m_carriedOf[GroupOf(keys, values)].push_back(keys);
    }
    m_fresh.clear();
    m_deleted.clear();
    m_changed.clear();
}

// With two keys, column 3 is the second value; a number past the last column throws
// std::out_of_range.
const std::string& KeptTable::ColumnName(size_t column) const
{
    return column < m_keys.size() ? m_keys.at(column) : m_values.at(column - m_keys.size());
}

const Value& RowReader::Next()
{
    if (m_next >= m_row.size())
        throw StoreError("a stored row has fewer columns than its reader wants");
    // Moves on before the value is judged, which is why `RefuseLast` looks one column back. The
    // reference is into the caller's row, which must outlive the reader.
    return m_row[m_next++];
}

void RowReader::RefuseLast(std::string_view held, std::string_view why) const
{
    m_table.Refuse(m_row, "holds " + std::string(held) + " in its column " + m_table.ColumnName(m_next - 1) + ", " +
                              std::string(why));
}

int64_t RowReader::Int()
{
    const Value& value = Next();
    // Digits held as text are refused, not parsed.
    if (const auto* number = std::get_if<int64_t>(&value))
        return *number;
    RefuseLast(std::holds_alternative<Bytes>(value) ? "bytes" : "text", "where a number belongs");
}

std::string RowReader::Text()
{
    const Value& value = Next();
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    if (const auto* number = std::get_if<int64_t>(&value))
        return std::to_string(*number);
    RefuseLast("bytes", "where text belongs");
}

std::string RowReader::Blob()
{
    const Value& value = Next();
    if (const auto* bytes = std::get_if<Bytes>(&value))
        return bytes->bytes;
    // Text is taken as its bytes, but a number is refused, since its digits would be no stored
    // bytes.
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    RefuseLast("a number", "where bytes belong");
}

}  // namespace Practice::Store
