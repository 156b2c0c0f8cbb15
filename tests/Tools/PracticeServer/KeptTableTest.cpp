#include "tools/PracticeServer/Store/KeptTable.h"
#include "tools/PracticeServer/Store/Kept.h"

#include <gtest/gtest.h>
#include <map>
#include <sqlite3.h>

using Practice::Store::Database;
using Practice::Store::KeptTable;
using Practice::Store::Row;

namespace {

/// A world in memory with one table of notes, each of a role, put again whole for each role marked.
class KeptNotes : public testing::Test {
protected:
    KeptNotes() { m_notes.Load(); }

    static KeptTable& Declare(Database& world)
    {
        world.Execute("CREATE TABLE notes (id INTEGER PRIMARY KEY, owner INTEGER NOT NULL, text TEXT)");
        return world.Keep("notes", {"id"}, {"owner", "text"}, Practice::Store::Rows::OfRole("owner"));
    }

    void Note(int64_t id, int64_t owner, std::string text) { m_notes.Put({id}, {owner, std::move(text)}); }

    /// Writes back, and says how many rows it wrote and whether it opened a transaction.
    std::pair<int, bool> WriteBack(std::vector<int64_t> marked)
    {
        const int before = sqlite3_total_changes(m_world.Handle());
        bool opened = false;
        sqlite3_trace_v2(
            m_world.Handle(), SQLITE_TRACE_STMT,
            [](unsigned, void* opened, void*, void* sql) {
                *static_cast<bool*>(opened) |= std::string_view(static_cast<const char*>(sql)) == "BEGIN IMMEDIATE";
                return 0;
            },
            &opened);
        m_world.WriteBack(marked);
        sqlite3_trace_v2(m_world.Handle(), 0, nullptr, nullptr);
        return {sqlite3_total_changes(m_world.Handle()) - before, opened};
    }

    std::vector<std::string> Notes()
    {
        std::vector<std::string> notes;
        auto select = m_world.Prepare("SELECT id, owner, text FROM notes ORDER BY id");
        while (select.Step())
            notes.push_back(select.Text(0) + "|" + select.Text(1) + "|" + select.Text(2));
        select.Reset();
        return notes;
    }

    Database m_world{std::string(Database::kInMemory)};
    KeptTable& m_notes = Declare(m_world);
};

}  // namespace

TEST_F(KeptNotes, OnlyWhatARolesRowsChangedIsWrittenAndARowThatMovesIsUpdatedInPlace)
{
    Note(1, 10, "a");
    Note(2, 10, "b");
    Note(3, 20, "c");
    WriteBack({10, 20});
    ASSERT_EQ(Notes(), (std::vector<std::string>{"1|10|a", "2|10|b", "3|20|c"}));

    // The same rows again: nothing to write, and no transaction.
    Note(2, 10, "b");
    Note(1, 10, "a");
    EXPECT_EQ(WriteBack({10}), std::pair(0, false));

    // One changed, one no longer put: the other role's row stays as it is.
    Note(1, 10, "a2");
    EXPECT_EQ(WriteBack({10}), std::pair(2, true));
    EXPECT_EQ(Notes(), (std::vector<std::string>{"1|10|a2", "3|20|c"}));

    // A row put by another role has moved to it, and its former role putting nothing deletes nothing.
    Note(1, 10, "a2");
    Note(3, 10, "c");
    EXPECT_EQ(WriteBack({10, 20}), std::pair(1, true));
    EXPECT_EQ(WriteBack({20}), std::pair(0, false));
    EXPECT_EQ(Notes(), (std::vector<std::string>{"1|10|a2", "3|10|c"}));

    // A role marked with nothing put has no rows any more.
    EXPECT_EQ(WriteBack({10}), std::pair(2, true));
    EXPECT_EQ(Notes(), std::vector<std::string>{});
}

TEST_F(KeptNotes, WhatAFailedWriteWasGivenIsWrittenAtTheNextUnlessItsRoleIsPutAgain)
{
    Note(1, 10, "a");
    Note(2, 20, "b");
    WriteBack({10, 20});
    m_world.Execute("CREATE TEMP TRIGGER refused BEFORE UPDATE ON notes BEGIN SELECT RAISE(ABORT, 'refused'); END");
    Note(1, 10, "a2");
    Note(2, 20, "b2");
    EXPECT_THROW(m_world.WriteBack(std::vector<int64_t>{10, 20}), Practice::Store::KeepError);
    EXPECT_EQ(Notes(), (std::vector<std::string>{"1|10|a", "2|20|b"}));
    m_world.Execute("DROP TRIGGER refused");

    // Role 20 is put anew meanwhile, with nothing: its row goes, and role 10's carried change is written.
    EXPECT_EQ(WriteBack({20}), std::pair(2, true));
    EXPECT_EQ(Notes(), std::vector<std::string>{"1|10|a2"});
    EXPECT_EQ(WriteBack({}), std::pair(0, false));

    // Failed again; then the carried row is put anew under role 30, before its former role is put anew, with nothing.
    m_world.Execute("CREATE TEMP TRIGGER refused BEFORE UPDATE ON notes BEGIN SELECT RAISE(ABORT, 'refused'); END");
    Note(1, 10, "a3");
    Note(4, 10, "d");
    EXPECT_THROW(m_world.WriteBack(std::vector<int64_t>{10}), Practice::Store::KeepError);
    m_world.Execute("DROP TRIGGER refused");
    Note(1, 30, "a4");
    EXPECT_EQ(WriteBack({10}), std::pair(1, true)) << "the row moved stays put; the one carried for role 10 goes";
    EXPECT_EQ(Notes(), std::vector<std::string>{"1|30|a4"});
}

TEST_F(KeptNotes, EveryRolePutAnewAfterAFailedWriteCostsTheRowsCarriedNotRolesTimesRows)
{
    constexpr int64_t kRoles = 20;
    constexpr int64_t kNotesOfARole = 5;
    std::vector<int64_t> roles;
    for (int64_t role = 0; role < kRoles; ++role)
        roles.push_back(role);
    const auto noteAll = [&](const std::string& text) {
        for (const int64_t role : roles) {
            for (int64_t note = 0; note < kNotesOfARole; ++note)
                Note(role * kNotesOfARole + note, role, text);
        }
    };
    noteAll("a");
    WriteBack(roles);
    m_world.Execute("CREATE TEMP TRIGGER refused BEFORE UPDATE ON notes BEGIN SELECT RAISE(ABORT, 'refused'); END");
    noteAll("b");
    EXPECT_THROW(m_world.WriteBack(roles), Practice::Store::KeepError);

    // Every role put anew at each pump while the write fails, as the server puts those online.
    for (const std::string text : {"c", "d", "e"}) {
        SCOPED_TRACE(text);
        const int64_t sought = m_world.CountCarriedRowsSought();
        noteAll(text);
        EXPECT_EQ(m_world.CountCarriedRowsSought() - sought, kRoles * kNotesOfARole);
        EXPECT_THROW(m_world.WriteBack(roles), Practice::Store::KeepError);
    }
    m_world.Execute("DROP TRIGGER refused");
    EXPECT_EQ(WriteBack({}), std::pair(static_cast<int>(kRoles * kNotesOfARole), true)) << "the last put is carried";
    const std::vector<std::string> notes = Notes();
    ASSERT_EQ(notes.size(), static_cast<size_t>(kRoles * kNotesOfARole));
    for (const std::string& note : notes)
        EXPECT_TRUE(note.ends_with("|e")) << note;
}

TEST_F(KeptNotes, OnlySharedTablesCanHoldAKeptState)
{
    // Its rows are put again by role: a Kept, put again whole, would hold them as a shared table's.
    using Notes = Practice::Store::Kept<std::map<int64_t, std::string>>;
    EXPECT_THROW(Notes{&m_notes}, std::logic_error);
    m_world.Execute("CREATE TABLE motd (id INTEGER PRIMARY KEY, text TEXT)");
    EXPECT_NO_THROW(Notes{&m_world.Keep("motd", {"id"}, {"text"}, Practice::Store::Rows::Shared())});
}
