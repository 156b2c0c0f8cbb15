// How each role's quests last in the world's file: those under way with the count of each goal, and those done.
#include "tools/PracticeServer/Quests/QuestJournal.h"
#include "tools/PracticeServer/Quests/QuestRules.h"

namespace Practice {

using Store::Row;
using Store::RowReader;

// Rebuilds the journals from three tables. Quests have to be loaded before goals, since a goal row
// only fills in a count of a quest that is already in `taken`.
void QuestRules::OnLoad()
{
    Accounts& accounts = m_server.GetAccounts();
    // Reads the role from the first column and moves the reader on, so it has to be called before
    // the other columns are read. Rows of a role that is not found give null and are skipped.
    const auto journalOf = [&accounts](RowReader& read) -> QuestJournal* {
        Role* role = accounts.FindRole(read.As<uint64_t>());
        return role ? &QuestJournal::Change(World::PlayerOf(*role)) : nullptr;
    };
    // A quest that the content does not have stays in the file as it is, for content that has it again.
    const auto keepUnknown = [](auto& unknown, const Row& row, size_t keyCount) {
        // The leading columns are the keys: a quest row of three columns splits into role and
        // quest on one side and told_ready on the other, ready for Put.
        const auto split = row.begin() + static_cast<ptrdiff_t>(keyCount);
        unknown[static_cast<uint64_t>(std::get<int64_t>(row.front()))].emplace_back(Row(row.begin(), split),
                                                                                    Row(split, row.end()));
    };
    for (const Row& row : m_keptQuests.Load()) {
        RowReader read(m_keptQuests, row);
        QuestJournal* journal = journalOf(read);
        const auto questId = read.As<uint16_t>();
        const QuestHolder* quest = QuestJournal::FindTemplate(questId);
        // The goals are built from the present template with counts of zero; the goal rows then
        // supply the counts.
        if (journal && quest)
            journal->taken.try_emplace(questId, *quest).first->second.toldReady = read.Int() != 0;
        else if (journal)
            keepUnknown(m_unknownQuests, row, 2);
    }
    for (const Row& row : m_keptGoals.Load()) {
        RowReader read(m_keptGoals, row);
        QuestJournal* journal = journalOf(read);
        const auto questId = read.As<uint16_t>();
        // Without a journal this iterator is only a placeholder, and the test on `journal` below
        // keeps it from being compared.
        const auto taken = journal ? journal->taken.find(questId) : decltype(journal->taken.end()){};
        if (journal && !QuestJournal::FindTemplate(questId))
            keepUnknown(m_unknownGoals, row, 3);
        if (!journal || taken == journal->taken.end())
            continue;
        const auto goal = read.As<size_t>();
        // A template may now have fewer goals than when the row was kept: with two goals, a row
        // for place 2 is passed over.
        if (goal < taken->second.goals.size())
            taken->second.goals[goal].current = taken->second.goals[goal].told = read.As<int>();
    }
    for (const Row& row : m_keptDone.Load()) {
        RowReader read(m_keptDone, row);
        if (QuestJournal* journal = journalOf(read))
            journal->completed.insert(read.As<uint16_t>());
    }
}

void QuestRules::OnKeep()
{
    for (const Role* role : m_server.GetAccounts().Changed<QuestJournal>()) {
        const QuestJournal& journal = role->State<QuestJournal>();
        const auto guid = static_cast<int64_t>(role->Guid());
        // All three tables are restated before the first Put, as the loops below write the role's
        // entire state and not just the differences.
        for (Store::KeptTable* table : {&m_keptQuests, &m_keptGoals, &m_keptDone})
            table->Restate(guid);
        for (const auto& [questId, quest] : journal.taken) {
            m_keptQuests.Put({guid, int64_t{questId}}, {int64_t{quest.toldReady}});
            // The key is the place in the whole list, not the goal's `index`, which repeats
            // between kinds.
            for (int64_t place = 0; const Goal& goal : quest.goals)
                m_keptGoals.Put({guid, int64_t{questId}, place++}, {int64_t{goal.current}});
        }
        for (const uint16_t questId : journal.completed)
            m_keptDone.Put({guid, int64_t{questId}});
        // Rows set aside by OnLoad are put back unchanged along with the rest; otherwise restating
        // the role would leave them out.
        for (auto* unknown : {&m_unknownQuests, &m_unknownGoals}) {
            const auto kept = unknown->find(role->Guid());
            if (kept == unknown->end())
                continue;
            for (const auto& [keys, values] : kept->second)
                (unknown == &m_unknownQuests ? m_keptQuests : m_keptGoals).Put(keys, values);
        }
    }
}

}  // namespace Practice
