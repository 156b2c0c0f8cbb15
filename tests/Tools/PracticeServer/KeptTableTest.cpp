#include "tools/PracticeServer/Store/KeptTable.h"
#include "tools/PracticeServer/Store/Kept.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <sqlite3.h>

using Practice::Store::Database;
using Practice::Store::KeptTable;
using Practice::Store::Row;

namespace {

/// A world in memory with one table of notes, each of a role, put again whole for each role restated.
class KeptNotes : public testing::Test {
protected:
    KeptNotes() { m_notes.Load(); }

    static KeptTable& Declare(Database& world)
    {
        world.Execute("CREATE TABLE notes (id INTEGER PRIMARY KEY, owner INTEGER NOT NULL, text TEXT)");
        return world.Keep("notes", {"id"}, {"owner", "text"}, Practice::Store::Rows::OfRole("owner"));
    }

    /// As a feature puts a role's notes: its group restated, then each of them.
    void Note(int64_t id, int64_t owner, std::string text)
    {
        m_notes.Restate(owner);
        m_notes.Put({id}, {owner, std::move(text)});
    }

    void Restate(const std::vector<int64_t>& roles)
    {
        for (const int64_t role : roles)
            m_notes.Restate(role);
    }

    /// Writes back with the groups of `marked` restated, and says how many rows it wrote and whether it opened a
    /// transaction.
    std::pair<int, bool> WriteBack(const std::vector<int64_t>& marked)
    {
        Restate(marked);
        const int before = sqlite3_total_changes(m_world.Handle());
        bool opened = false;
        sqlite3_trace_v2(
            m_world.Handle(), SQLITE_TRACE_STMT,
            [](unsigned, void* opened, void*, void* sql) {
                *static_cast<bool*>(opened) |= std::string_view(static_cast<const char*>(sql)) == "BEGIN IMMEDIATE";
                return 0;
            },
            &opened);
        m_world.WriteBack();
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
    EXPECT_THROW((Restate({10, 20}), m_world.WriteBack()), Practice::Store::KeepError);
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
    EXPECT_THROW((Restate({10}), m_world.WriteBack()), Practice::Store::KeepError);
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
    EXPECT_THROW((Restate(roles), m_world.WriteBack()), Practice::Store::KeepError);

    // Every role put anew at each pump while the write fails, as the server puts those online.
    for (const std::string text : {"c", "d", "e"}) {
        SCOPED_TRACE(text);
        const int64_t sought = m_world.CountCarriedRowsSought();
        noteAll(text);
        EXPECT_EQ(m_world.CountCarriedRowsSought() - sought, kRoles * kNotesOfARole);
        EXPECT_THROW((Restate(roles), m_world.WriteBack()), Practice::Store::KeepError);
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

TEST_F(KeptNotes, AGroupIsPutWholeOrARowOnItsOwnAndARemovedRowGoesUnlessPutAgain)
{
    Note(1, 10, "a");
    Note(2, 10, "b");
    Note(3, 20, "c");
    WriteBack({10, 20});

    // Into a group that was not restated: it would lose every row not put with it.
    EXPECT_THROW(m_notes.Put({int64_t{1}}, {int64_t{10}, std::string("a2")}), std::logic_error);
    EXPECT_EQ(WriteBack({}), std::pair(0, false));

    // A row on its own leaves the rest of its group as it was.
    m_notes.PutAlone({int64_t{2}}, {int64_t{10}, std::string("b2")});
    EXPECT_EQ(WriteBack({}), std::pair(1, true));
    EXPECT_EQ(Notes(), (std::vector<std::string>{"1|10|a", "2|10|b2", "3|20|c"}));

    // Removed and put under another role in the same keep, in either order, it moves; removed alone, it goes.
    m_notes.Remove({int64_t{1}});
    m_notes.PutAlone({int64_t{1}}, {int64_t{20}, std::string("a")});
    m_notes.PutAlone({int64_t{2}}, {int64_t{20}, std::string("b2")});
    m_notes.Remove({int64_t{2}});
    m_notes.Remove({int64_t{3}});
    EXPECT_EQ(WriteBack({}), std::pair(3, true));
    EXPECT_EQ(Notes(), (std::vector<std::string>{"1|20|a", "2|20|b2"}));

    // What a failed write left of a row is not written once the row is removed after it.
    m_world.Execute("CREATE TEMP TRIGGER refused BEFORE UPDATE ON notes BEGIN SELECT RAISE(ABORT, 'refused'); END");
    m_notes.PutAlone({int64_t{1}}, {int64_t{20}, std::string("a2")});
    EXPECT_THROW(m_world.WriteBack(), Practice::Store::KeepError);
    m_world.Execute("DROP TRIGGER refused");
    m_notes.Remove({int64_t{1}});
    EXPECT_EQ(WriteBack({}), std::pair(1, true));
    EXPECT_EQ(Notes(), std::vector<std::string>{"2|20|b2"});
}

TEST_F(KeptNotes, AnAuditNamesEachRowThatDiffersFromTheFileAndWritesNothing)
{
    Note(1, 10, "a");
    Note(2, 10, "b");
    WriteBack({10});

    // All of role 10 again, as it stands: nothing differs.
    Note(1, 10, "a");
    Note(2, 10, "b");
    EXPECT_NO_THROW(m_world.Audit());

    // A change that was never written, and a row that is no longer held.
    Note(1, 10, "a2");
    try {
        m_world.Audit();
        ADD_FAILURE() << "the audit found nothing";
    } catch (const std::logic_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("notes (id 1) is held otherwise than the file has it"));
        EXPECT_THAT(error.what(), testing::HasSubstr("notes (id 2) is in the file, and no longer held"));
    }
    EXPECT_EQ(Notes(), (std::vector<std::string>{"1|10|a", "2|10|b"}));
    EXPECT_EQ(WriteBack({}), std::pair(0, false)) << "what the audit was given is forgotten";
}
