// How each role's quests last in the world's file: those under way with the count of each goal, and those done.
#include "tools/PracticeServer/Quests/QuestJournal.h"
#include "tools/PracticeServer/Quests/QuestRules.h"

namespace Practice {

using Store::Row;
using Store::RowReader;

void QuestRules::OnLoad()
{
    Accounts& accounts = m_server.GetAccounts();
    const auto journalOf = [&accounts](RowReader& read) -> QuestJournal* {
        Role* role = accounts.FindRole(read.As<uint64_t>());
        return role ? &QuestJournal::Of(World::PlayerOf(*role)) : nullptr;
    };
    for (const Row& row : m_keptQuests.Load()) {
        RowReader read(row);
        QuestJournal* journal = journalOf(read);
        const auto questId = read.As<uint16_t>();
        // A quest that the content no longer has is dropped.
        const QuestHolder* quest = QuestJournal::FindTemplate(questId);
        if (journal && quest)
            journal->taken.try_emplace(questId, *quest).first->second.toldReady = read.Int() != 0;
    }
    for (const Row& row : m_keptGoals.Load()) {
        RowReader read(row);
        QuestJournal* journal = journalOf(read);
        const auto taken = journal ? journal->taken.find(read.As<uint16_t>()) : decltype(journal->taken.end()){};
        if (!journal || taken == journal->taken.end())
            continue;
        const auto goal = read.As<size_t>();
        if (goal < taken->second.goals.size())
            taken->second.goals[goal].current = taken->second.goals[goal].told = read.As<int>();
    }
    for (const Row& row : m_keptDone.Load()) {
        RowReader read(row);
        if (QuestJournal* journal = journalOf(read))
            journal->completed.insert(read.As<uint16_t>());
    }
}

void QuestRules::OnKeep()
{
    for (Role* role : m_server.GetAccounts().AllRoles()) {
        const QuestJournal& journal = QuestJournal::Of(World::PlayerOf(*role));
        const auto guid = static_cast<int64_t>(role->Guid());
        for (const auto& [questId, quest] : journal.taken) {
            m_keptQuests.Put({guid, int64_t{questId}}, {int64_t{quest.toldReady}});
            for (int64_t place = 0; const Goal& goal : quest.goals)
                m_keptGoals.Put({guid, int64_t{questId}, place++}, {int64_t{goal.current}});
        }
        for (const uint16_t questId : journal.completed)
            m_keptDone.Put({guid, int64_t{questId}});
    }
}

}  // namespace Practice
