// How the families last in the world's file: each with its titles, notice and news, its members, the applications
// that wait for an answer, its allies and enemies, and the family that holds the castle.
#include "tools/PracticeServer/Social/FamilyRules.h"

namespace Practice {

namespace {

using Store::Bytes;
using Store::Row;
using Store::RowReader;
using Store::Signed;

// The id of the castle's family is stored under the second name, while m_castleOwner holds a
// family name; OnLoad and OnKeep translate between the two.
constexpr const char* kLastFamilyId = "last_family_id";
constexpr const char* kCastleFamily = "castle_family";
// These numbers are stored in the relation column, so changing them would change the meaning of
// rows already kept. OnLoad takes whatever is not kAlly for an enemy.
enum Relation : int64_t { kAlly = 1, kEnemy = 2 };

}  // namespace

// Static, since it needs no other member: m_families takes the addresses of these tables in its
// initializer, so m_kept is declared before it and has to stay there.
FamilyRules::KeptTables FamilyRules::KeepTables(Store::Database& store)
{
    // The tables fill KeptTables by position and share one type, so two that are swapped would
    // still compile. OnLoad reads the key columns and then the others in the order given here, and
    // OnKeep puts them so. Members are keyed by role alone, which holds a player to one family.
    return {store.Keep("families", {"id"}, {"name", "founded_at", "notice", "news"}, Store::Rows::Shared()),
            store.Keep("family_titles", {"family", "title"}, {"name"}, Store::Rows::Shared()),
            store.Keep("family_members", {"role"}, {"family", "name", "level", "title", "joined_at"},
                       Store::Rows::Shared()),
            store.Keep("family_applicants", {"family", "role"}, {}, Store::Rows::Shared()),
            store.Keep("family_relations", {"family", "other"}, {"relation"}, Store::Rows::Shared()),
            store.Keep("counters", {"name"}, {"value"}, Store::Rows::EachOnItsOwn())};
}

// The order of the loops matters: titles, members, applicants and relations find their family
// among those loaded first, and a member's title is compared with the titles already read. Rows
// that name an unknown family are passed over.
void FamilyRules::OnLoad()
{
    for (const Row& row : m_kept.families.Load()) {
        RowReader read(m_kept.families, row);
        const auto id = read.As<uint64_t>();
        Family& family = m_families.Change()[id];
        family.id = id;
        family.name = read.Blob();
        family.foundedAt = read.As<uint32_t>();
        family.notice = read.Blob();
        family.messages = read.Blob();
        m_lastFamilyId = std::max(m_lastFamilyId, id);
    }
    for (const Row& row : m_kept.titles.Load()) {
        RowReader read(m_kept.titles, row);
        if (Family* family = FindFamily(read.As<uint64_t>())) {
            // Tested as the wide number, before the cast: 256 would become title 0 in a uint8_t
            // and pass. Titles 0 to 19 are accepted.
            const int64_t title = read.Int();
            if (title < 0 || title >= kTitleCount)
                m_kept.titles.Refuse(row, "names a title that no family can have");
            family->titles[static_cast<uint8_t>(title)] = read.Blob();
        }
    }
    // A member whose title is gone is shown with the members' own, and the first titles are never deleted.
    for (const auto& [id, family] : *m_families) {
        for (uint8_t title = 0; title < kFixedTitles; ++title) {
            if (!family.titles.contains(title))
                m_kept.families.Refuse({Signed(id)},
                                       "has no title " + std::to_string(title) + ", which every family holds");
        }
    }
    for (const Row& row : m_kept.members.Load()) {
        RowReader read(m_kept.members, row);
        const auto guid = read.As<uint64_t>();
        Family* family = FindFamily(read.As<uint64_t>());
        if (!family)
            continue;
        Member& member = family->members[guid];
        member.name = read.Blob();
        member.level = read.As<uint32_t>();
        const int64_t title = read.Int();
        if (title < 0 || title >= kTitleCount)
            m_kept.members.Refuse(row, "holds a title that no family can have");
        member.title = static_cast<uint8_t>(title);
        member.joinedAt = read.As<uint32_t>();
        // A title that the family no longer has is the members' own.
        if (!family->titles.contains(member.title))
            member.title = kMemberTitle;
        // The index from player to family is not stored but rebuilt here from the members.
        m_familyOf[guid] = family->id;
    }
    for (const Row& row : m_kept.applicants.Load()) {
        RowReader read(m_kept.applicants, row);
        if (Family* family = FindFamily(read.As<uint64_t>()))
            family->applicants.insert(read.As<uint64_t>());
    }
    for (const Row& row : m_kept.relations.Load()) {
        RowReader read(m_kept.relations, row);
        Family* family = FindFamily(read.As<uint64_t>());
        const auto other = read.As<uint64_t>();
        // Both families must exist, so that none keeps an ally or enemy that is gone. A row sets
        // one direction only.
        if (!family || !FindFamily(other))
            continue;
        (read.Int() == kAlly ? family->allies : family->enemies).insert(other);
    }
    // MailRules keeps its last mail id in this table too, so rows with other names are skipped.
    // The greater number wins: with families up to 5 and a counter of 7, m_lastFamilyId becomes 7.
    for (const Row& row : m_kept.counters.Load()) {
        RowReader read(m_kept.counters, row);
        const std::string name = read.Text();
        if (name == kLastFamilyId)
            m_lastFamilyId = std::max(m_lastFamilyId, read.As<uint64_t>());
        else if (const Family* castle = name == kCastleFamily ? FindFamily(read.As<uint64_t>()) : nullptr)
            m_castleOwner = castle->name;
    }
}

void FamilyRules::OnKeep()
{
    // The counters are put at every keep: two rows, compared in place.
    m_kept.counters.Put({std::string(kLastFamilyId)}, {Signed(m_lastFamilyId)});
    // Looked up before the test for changes, since m_castleOwner lies outside m_families and a new
    // owner need not mark them as changed.
    uint64_t castle = 0;
    for (const auto& [id, family] : *m_families)
        castle = family.name == m_castleOwner && !m_castleOwner.empty() ? id : castle;
    m_kept.counters.Put({std::string(kCastleFamily)}, {Signed(castle)});
    // After a single change, every family is put again with all that belongs to it.
    if (!m_families.TakeChanged())
        return;
    for (const auto& [id, family] : *m_families) {
        m_kept.families.Put({Signed(id)}, {Bytes{family.name}, int64_t{family.foundedAt}, Bytes{family.notice},
                                           Bytes{family.messages}});
        for (const auto& [title, name] : family.titles)
            m_kept.titles.Put({Signed(id), int64_t{title}}, {Bytes{name}});
        for (const auto& [guid, member] : family.members)
            m_kept.members.Put({Signed(guid)}, {Signed(id), Bytes{member.name}, int64_t{member.level},
                                                int64_t{member.title}, int64_t{member.joinedAt}});
        for (const uint64_t guid : family.applicants)
            m_kept.applicants.Put({Signed(id), Signed(guid)});
        for (const uint64_t other : family.allies)
            m_kept.relations.Put({Signed(id), Signed(other)}, {int64_t{kAlly}});
        for (const uint64_t other : family.enemies)
            m_kept.relations.Put({Signed(id), Signed(other)}, {int64_t{kEnemy}});
    }
}

}  // namespace Practice
