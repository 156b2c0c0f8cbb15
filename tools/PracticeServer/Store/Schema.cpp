/*
 * Keeps the world's SQL as an ordered array in which the entry at index n takes a file from
 * version n to n + 1, and plays the entries that a given file still lacks. The count of entries
 * doubles as the newest version, so adding one at the end is all that a new version needs.
 * Progress is kept in the database file itself: Migrate takes its start from the file's version,
 * runs each step and stamps the file anew after it. Later steps build on the tables of earlier
 * ones, so they work in this order alone.
 */
#include "tools/PracticeServer/Store/Schema.h"

#include "tools/PracticeServer/Store/Database.h"

#include <iterator>
#include <string>

namespace Practice::Store::Schema {

namespace {

// What an item holds, after its GUID, owner, container and slot; for the steps that move items.
#define ITEM_VALUES                                                                                                    \
    "template, count, durability, bound, refine_level, refine_type, property1_type, property1_value, property2_type, " \
    "property2_value, property3_type, property3_value"

// A released step never changes: what a later version needs is a step of its own, at the end.
// GBK text of the wire (names) is kept as bytes; what the server makes itself is text.
constexpr const char* kSteps[] = {
    // 1: accounts, their roles, and the counters that must never hand out a number twice.
    R"(
    CREATE TABLE accounts (
        user_id INTEGER PRIMARY KEY,
        name TEXT NOT NULL,                 -- in lower case
        password_digest BLOB NOT NULL,      -- MD5 of the name and the password
        phone TEXT NOT NULL DEFAULT '',
        login_token_digest BLOB NOT NULL DEFAULT x'',
        last_played INTEGER NOT NULL DEFAULT 0  -- GUID of the role last played
    );
    CREATE TABLE roles (
        guid INTEGER PRIMARY KEY,
        user_id INTEGER NOT NULL REFERENCES accounts (user_id),
        name BLOB NOT NULL,
        level INTEGER NOT NULL,
        list_state INTEGER NOT NULL,        -- active, deleted, unlisted
        job INTEGER NOT NULL,
        gender INTEGER NOT NULL
    );
    CREATE INDEX roles_by_account ON roles (user_id);
    CREATE TABLE counters (
        name TEXT PRIMARY KEY,
        value INTEGER NOT NULL
    );
    )",
    // 2: where each player is, what it has and carries, and what it has learnt.
    R"(
    CREATE TABLE players (
        guid INTEGER PRIMARY KEY REFERENCES roles (guid),
        map BLOB NOT NULL,                  -- empty before its first stay in the world
        x INTEGER NOT NULL,
        y INTEGER NOT NULL,
        direction INTEGER NOT NULL,
        home_map BLOB NOT NULL,             -- where it is revived
        home_x INTEGER NOT NULL,
        home_y INTEGER NOT NULL,
        hp INTEGER NOT NULL,
        mp INTEGER NOT NULL,
        experience INTEGER NOT NULL,
        ingot INTEGER NOT NULL,
        bound_ingot INTEGER NOT NULL,
        warehouse_gold INTEGER NOT NULL,
        gold INTEGER NOT NULL,
        bound_gold INTEGER NOT NULL,
        package_size INTEGER NOT NULL,
        mounted INTEGER NOT NULL
    );
    -- Of players and heroes: the attributes that hold over the tables, such as the points that a player spent.
    CREATE TABLE avatar_attributes (
        owner INTEGER NOT NULL,
        attribute INTEGER NOT NULL,
        value INTEGER NOT NULL,
        PRIMARY KEY (owner, attribute)
    );
    CREATE TABLE avatar_skills (
        owner INTEGER NOT NULL,
        skill INTEGER NOT NULL,
        PRIMARY KEY (owner, skill)
    );
    CREATE TABLE items (
        guid INTEGER PRIMARY KEY,
        owner INTEGER NOT NULL,             -- a player or a hero
        container TEXT NOT NULL,            -- equipment, package, warehouse, large_warehouse, tool_bar, more_equipment
        slot INTEGER NOT NULL,              -- from 0 in its container
        template INTEGER NOT NULL,          -- in the item table
        count INTEGER NOT NULL,
        durability INTEGER NOT NULL,
        bound INTEGER NOT NULL,
        refine_level INTEGER NOT NULL,
        refine_type INTEGER NOT NULL,
        property1_type INTEGER NOT NULL,
        property1_value INTEGER NOT NULL,
        property2_type INTEGER NOT NULL,
        property2_value INTEGER NOT NULL,
        property3_type INTEGER NOT NULL,
        property3_value INTEGER NOT NULL
    );
    CREATE INDEX items_by_owner ON items (owner);
    CREATE TABLE starter_packages (
        role INTEGER PRIMARY KEY REFERENCES roles (guid)
    );
    )",
    // 3: quests, points and titles, the quick bar, the second password, VIP, heroes and payments.
    R"(
    CREATE TABLE quests (
        role INTEGER NOT NULL REFERENCES roles (guid),
        quest INTEGER NOT NULL,
        told_ready INTEGER NOT NULL,        -- the client has been told that it can be handed in
        PRIMARY KEY (role, quest)
    );
    CREATE TABLE quest_goals (
        role INTEGER NOT NULL,
        quest INTEGER NOT NULL,
        goal INTEGER NOT NULL,              -- its place among the goals of the quest's template
        current INTEGER NOT NULL,
        PRIMARY KEY (role, quest, goal),
        FOREIGN KEY (role, quest) REFERENCES quests (role, quest) DEFERRABLE INITIALLY DEFERRED
    );
    CREATE TABLE done_quests (
        role INTEGER NOT NULL REFERENCES roles (guid),
        quest INTEGER NOT NULL,
        PRIMARY KEY (role, quest)
    );
    CREATE TABLE role_points (
        role INTEGER PRIMARY KEY REFERENCES roles (guid),
        level INTEGER NOT NULL              -- the last level that brought points
    );
    CREATE TABLE role_titles (
        role INTEGER NOT NULL REFERENCES roles (guid),
        place INTEGER NOT NULL,             -- in the order in which they were given
        title INTEGER NOT NULL,
        PRIMARY KEY (role, place)
    );
    CREATE TABLE quick_bars (
        role INTEGER PRIMARY KEY REFERENCES roles (guid),
        hot_keys BLOB NOT NULL              -- sixteen 16-bit values, as the wire has them
    );
    CREATE TABLE quick_bar_slots (
        role INTEGER NOT NULL REFERENCES quick_bars (role) DEFERRABLE INITIALLY DEFERRED,
        slot INTEGER NOT NULL,
        kind INTEGER NOT NULL,              -- a skill or an item
        template INTEGER NOT NULL,          -- of the skill or the item
        item INTEGER NOT NULL,              -- GUID of the item, or 0
        PRIMARY KEY (role, slot)
    );
    CREATE TABLE second_passwords (
        role INTEGER PRIMARY KEY REFERENCES roles (guid),
        digest BLOB NOT NULL,               -- as the client sends it
        locked INTEGER NOT NULL,
        tries_left INTEGER NOT NULL
    );
    CREATE TABLE vip (
        role INTEGER PRIMARY KEY REFERENCES roles (guid),
        level INTEGER NOT NULL,
        level_ends INTEGER NOT NULL         -- milliseconds since 1970
    );
    CREATE TABLE vip_privileges (
        role INTEGER NOT NULL REFERENCES roles (guid),
        privilege INTEGER NOT NULL,
        ends INTEGER NOT NULL,              -- milliseconds since 1970
        PRIMARY KEY (role, privilege)
    );
    CREATE TABLE heroes (
        owner INTEGER PRIMARY KEY REFERENCES roles (guid),
        guid INTEGER NOT NULL UNIQUE,       -- its items, attributes and skills are kept under this
        level INTEGER NOT NULL,
        hp INTEGER NOT NULL,
        mp INTEGER NOT NULL,
        experience INTEGER NOT NULL,
        state INTEGER NOT NULL,             -- follow, attack, rest, guard
        dressed INTEGER NOT NULL            -- has had its first clothes
    );
    CREATE TABLE hero_disabled_skills (
        hero INTEGER NOT NULL,
        skill INTEGER NOT NULL,
        PRIMARY KEY (hero, skill)
    );
    CREATE TABLE payments (
        order_id TEXT PRIMARY KEY,
        user_id INTEGER NOT NULL REFERENCES accounts (user_id),
        role INTEGER NOT NULL,
        amount INTEGER NOT NULL,            -- as the player paid it
        pay_type TEXT NOT NULL,
        ingots INTEGER NOT NULL,            -- given for it, the bonus included
        paid_at INTEGER NOT NULL            -- milliseconds since 1970
    );
    )",
    // 4: friends and black lists, families, the market, mail, honours, bonds, the wheels of fortune and the mall.
    R"(
    CREATE TABLE friends (
        owner INTEGER NOT NULL REFERENCES roles (guid),
        friend INTEGER NOT NULL,            -- GUID of the role listed
        name BLOB NOT NULL,
        relation INTEGER NOT NULL,          -- 0 a friend, -1 on the black list
        PRIMARY KEY (owner, friend)
    );
    CREATE TABLE families (
        id INTEGER PRIMARY KEY,
        name BLOB NOT NULL,
        founded_at INTEGER NOT NULL,        -- seconds since 1970
        notice BLOB NOT NULL,
        news BLOB NOT NULL                  -- one line to an event, oldest first
    );
    CREATE TABLE family_titles (
        family INTEGER NOT NULL REFERENCES families (id) DEFERRABLE INITIALLY DEFERRED,
        title INTEGER NOT NULL,
        name BLOB NOT NULL,
        PRIMARY KEY (family, title)
    );
    CREATE TABLE family_members (
        role INTEGER PRIMARY KEY REFERENCES roles (guid),
        family INTEGER NOT NULL REFERENCES families (id) DEFERRABLE INITIALLY DEFERRED,
        name BLOB NOT NULL,
        level INTEGER NOT NULL,             -- when last seen
        title INTEGER NOT NULL,
        joined_at INTEGER NOT NULL          -- seconds since 1970
    );
    CREATE INDEX family_members_by_family ON family_members (family);
    CREATE TABLE family_applicants (
        family INTEGER NOT NULL REFERENCES families (id) DEFERRABLE INITIALLY DEFERRED,
        role INTEGER NOT NULL REFERENCES roles (guid),
        PRIMARY KEY (family, role)
    );
    CREATE TABLE family_relations (
        family INTEGER NOT NULL REFERENCES families (id) DEFERRABLE INITIALLY DEFERRED,
        other INTEGER NOT NULL REFERENCES families (id) DEFERRABLE INITIALLY DEFERRED,
        relation INTEGER NOT NULL,          -- 1 allies, 2 enemies
        PRIMARY KEY (family, other)
    );
    -- The items of the market: for sale, and waiting to be delivered. Their columns are those of the items table.
    CREATE TABLE market_sell_orders (
        id INTEGER PRIMARY KEY,
        seller INTEGER NOT NULL REFERENCES roles (guid),
        seller_name BLOB NOT NULL,
        price INTEGER NOT NULL,             -- of one piece
        ingots INTEGER NOT NULL,            -- priced in ingots, else in gold
        posted INTEGER NOT NULL,            -- seconds since 1970
        item INTEGER NOT NULL,              -- its GUID
        template INTEGER NOT NULL,
        count INTEGER NOT NULL,
        durability INTEGER NOT NULL,
        bound INTEGER NOT NULL,
        refine_level INTEGER NOT NULL,
        refine_type INTEGER NOT NULL,
        property1_type INTEGER NOT NULL,
        property1_value INTEGER NOT NULL,
        property2_type INTEGER NOT NULL,
        property2_value INTEGER NOT NULL,
        property3_type INTEGER NOT NULL,
        property3_value INTEGER NOT NULL
    );
    -- Their coins are the escrow of the market.
    CREATE TABLE market_buy_orders (
        id INTEGER PRIMARY KEY,
        buyer INTEGER NOT NULL REFERENCES roles (guid),
        buyer_name BLOB NOT NULL,
        template INTEGER NOT NULL,
        wanted INTEGER NOT NULL,
        price INTEGER NOT NULL,
        ingots INTEGER NOT NULL,
        posted INTEGER NOT NULL
    );
    CREATE TABLE market_delivery_coins (
        owner INTEGER NOT NULL REFERENCES roles (guid),
        currency INTEGER NOT NULL,          -- the role's attribute that holds them
        coins INTEGER NOT NULL,
        PRIMARY KEY (owner, currency)
    );
    CREATE TABLE market_delivery_items (
        owner INTEGER NOT NULL REFERENCES roles (guid),
        place INTEGER NOT NULL,             -- in the order in which they came
        item INTEGER NOT NULL,
        template INTEGER NOT NULL,
        count INTEGER NOT NULL,
        durability INTEGER NOT NULL,
        bound INTEGER NOT NULL,
        refine_level INTEGER NOT NULL,
        refine_type INTEGER NOT NULL,
        property1_type INTEGER NOT NULL,
        property1_value INTEGER NOT NULL,
        property2_type INTEGER NOT NULL,
        property2_value INTEGER NOT NULL,
        property3_type INTEGER NOT NULL,
        property3_value INTEGER NOT NULL,
        PRIMARY KEY (owner, place)
    );
    -- What the market's fees and the mall's sales took in, so that the coins of the world stay counted.
    CREATE TABLE tills (
        till TEXT NOT NULL,                 -- market, mall
        currency INTEGER NOT NULL,
        coins INTEGER NOT NULL,
        PRIMARY KEY (till, currency)
    );
    CREATE TABLE mall_stock (
        goods INTEGER PRIMARY KEY,          -- in the mall table
        left_to_sell INTEGER NOT NULL
    );
    CREATE TABLE mail (
        id INTEGER PRIMARY KEY,
        role INTEGER NOT NULL REFERENCES roles (guid),
        sent_at INTEGER NOT NULL,           -- seconds since 1970
        sender BLOB NOT NULL,               -- empty from the system
        text BLOB NOT NULL,
        gold INTEGER NOT NULL,
        flags INTEGER NOT NULL              -- unread, and the attachments not yet taken
    );
    CREATE INDEX mail_by_role ON mail (role);
    CREATE TABLE mail_items (
        mail INTEGER NOT NULL REFERENCES mail (id) DEFERRABLE INITIALLY DEFERRED,
        place INTEGER NOT NULL,
        template INTEGER NOT NULL,
        count INTEGER NOT NULL,
        PRIMARY KEY (mail, place)
    );
    CREATE TABLE achievements (
        role INTEGER NOT NULL REFERENCES roles (guid),
        achievement INTEGER NOT NULL,
        state INTEGER NOT NULL,             -- finished, claimed
        PRIMARY KEY (role, achievement)
    );
    CREATE TABLE campaign_joins (
        role INTEGER NOT NULL REFERENCES roles (guid),
        campaign INTEGER NOT NULL,
        times INTEGER NOT NULL,
        PRIMARY KEY (role, campaign)
    );
    CREATE TABLE bonds (
        role INTEGER NOT NULL REFERENCES roles (guid),
        bond INTEGER NOT NULL,              -- 0 the master, 1 the spouse
        partner BLOB NOT NULL,              -- the name
        PRIMARY KEY (role, bond)
    );
    CREATE TABLE fortune_wheels (
        role INTEGER NOT NULL REFERENCES roles (guid),
        form BLOB NOT NULL,                 -- the wheel's form
        taken BLOB NOT NULL,                -- the slots won in this lap, a byte each, in the order won
        prize INTEGER NOT NULL,             -- the slot won and not yet taken, or 0
        PRIMARY KEY (role, form)
    );
    )",
    // 5: the market's items join all the others, under containers of their own: an order's under its seller in
    // market, linked from the order by its GUID, and what waits for a player under that player in market_delivery,
    // its place as the slot. An item is thus written in one table alone.
    "INSERT INTO items (guid, owner, container, slot, " ITEM_VALUES ")"
    " SELECT item, seller, 'market', 0, " ITEM_VALUES " FROM market_sell_orders;"
    "INSERT INTO items (guid, owner, container, slot, " ITEM_VALUES ")"
    " SELECT item, owner, 'market_delivery', place, " ITEM_VALUES " FROM market_delivery_items;"
    R"(
    DROP TABLE market_delivery_items;
    CREATE TABLE market_sell_orders_now (
        id INTEGER PRIMARY KEY,
        seller INTEGER NOT NULL REFERENCES roles (guid),
        seller_name BLOB NOT NULL,
        price INTEGER NOT NULL,             -- of one piece
        ingots INTEGER NOT NULL,            -- priced in ingots, else in gold
        posted INTEGER NOT NULL,            -- seconds since 1970
        item INTEGER NOT NULL               -- GUID of its item
    );
    INSERT INTO market_sell_orders_now SELECT id, seller, seller_name, price, ingots, posted, item FROM market_sell_orders;
    DROP TABLE market_sell_orders;
    ALTER TABLE market_sell_orders_now RENAME TO market_sell_orders;
    )",
    // 6: how well each role knows its skills.
    R"(
    CREATE TABLE skill_proficiency (
        role INTEGER NOT NULL REFERENCES roles (guid),
        skill INTEGER NOT NULL,
        proficiency INTEGER NOT NULL,
        PRIMARY KEY (role, skill)
    );
    )",
    // 7: when a second password's used-up tries come back.
    R"(
    ALTER TABLE second_passwords ADD COLUMN tries_back_at INTEGER NOT NULL DEFAULT 0;  -- milliseconds since 1970
    )",
    // 8: that column holds when the tries were used up, and is named so; what it held stays.
    R"(
    ALTER TABLE second_passwords RENAME COLUMN tries_back_at TO tries_used_up_at;
    )",
    // 9: the log that the file was last written with, so that a log written for another file is not taken for its
    // own; the store's alone.
    R"(
    CREATE TABLE world_log (
        id INTEGER PRIMARY KEY CHECK (id = 1),
        salt1 INTEGER NOT NULL,             -- of the log's header
        salt2 INTEGER NOT NULL,
        followed_by_next INTEGER NOT NULL   -- 1: a log begun again after it follows on from the file; 0 in a backup
    );
    )",
    // 10: the log recorded until now may have had its first salt counted up from none, as in every other world, so that
    // worlds took each other's logs for their own: the start draws the world a record of its own instead.
    R"(
    DELETE FROM world_log;
    )",
};

#undef ITEM_VALUES

}  // namespace

// Files carry this number after a full migration, so it ties the array to worlds already on disk.
// A step put in the middle or taken out would shift the numbers of those after it: a file stamped
// 6 would then skip a step that it never had, or meet one that it has had already. It is also the
// default for upTo in the header, where it is evaluated anew at each call, so callers that leave
// upTo out follow the array as it grows.
int Version()
{
    // Counts array elements, not string literals: step 5 is written as several literals with no
    // comma between them, which the compiler joins into one element, so the ten numbered steps
    // give 10. The comma after each step therefore matters. Without it two steps would fuse into
    // one element, the count would drop by one with no error from the compiler, and the later
    // steps would get the wrong numbers. The cast gives a signed number, to be compared with the
    // signed versions in Migrate.
    return static_cast<int>(std::size(kSteps));
}

// The caller's transaction is what makes this all or nothing. SQLite rolls back table changes and
// both header numbers set here together, so a failure in the middle leaves the file at its old
// version with its old tables, once the caller rolls back. Without a transaction, a stop between a
// step and its stamp would leave tables that the version does not tell of, and the next run would
// fail on a CREATE TABLE for a table that is there. An upTo above Version() must not be passed, as
// it bounds the index into the steps; one at or below the file's version changes nothing.
void Migrate(Database& database, int upTo)
{
    // Taken once, before any step runs; from here on the loop counts for itself. The number has to
    // mean how many steps the file has had, since it is used unchanged as the index of the next
    // one: 0 starts with the accounts, 4 starts with the move of the market's items. SQLite gives
    // a newly made database a user_version of 0, so a new world and an old one take the same path,
    // and there is no separate script for creating the newest tables at once.
    const int from = database.GetSchemaVersion();
    // Refuses before anything is written, so the file stays as it was. SQLite keeps user_version
    // as a signed number, hence the test below 0, which would otherwise index in front of the
    // array. A number above Version(), such as 11 with ten steps, belongs to a longer list than
    // this one: its tables may differ from what these steps make, and there are no steps back. A
    // file exactly at Version() passes, and the loop then has nothing to do.
    if (from < 0 || from > Version())
        throw StoreError("The world " + database.GetPath() + " has no schema version " + std::to_string(from) + ".");
    // With a file at 8 and upTo at 10 this runs twice: index 8 creates world_log and stamps 9,
    // then index 9 empties that table and stamps 10. An upTo of 4 on a new file stops with the
    // market's items still in tables of their own, and a later call with the default goes on from
    // there with step 5. When the file is at upTo or past it the body never runs, so not even the
    // header is written.
    for (int version = from; version < upTo; ++version) {
        // A step goes over as one string of several statements, and their order inside it counts.
        // Step 5 copies the market's items into items before it drops or rebuilds the tables that
        // held them: an order of seller 5 for item 77 becomes item 77 with owner 5, container
        // market, slot 0, and a delivery at place 3 gets slot 3. All of a seller's orders share
        // slot 0, which the items table allows, but a GUID already present there breaks its
        // primary key and fails the step.
        database.Execute(kSteps[version]);
        database.Execute("PRAGMA application_id = " + std::to_string(kApplicationId));
        // The step at index version brings the file to version + 1, the number that its comment in
        // the array bears: index 0 is step 1. It comes after the step, so that the file does not
        // claim tables that it has yet to get. Stamping the index itself would make the next run
        // repeat the last step, and most steps cannot run twice: a table would exist already, or
        // step 8 would look for a column that it has renamed.
        database.Execute("PRAGMA user_version = " + std::to_string(version + 1));
    }
}

}  // namespace Practice::Store::Schema
