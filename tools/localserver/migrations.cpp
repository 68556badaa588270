// The schema, as the steps that built it. A step is never edited once it has shipped: a change of
// the tables is a new step at the end, and a store is brought up to date by the steps it lacks.
#include <array>
#include <string_view>

#include "store.h"

namespace Braxo::Local {
namespace {

// The steps in order; the count follows the list.
constexpr auto kSteps = std::to_array<std::string_view>({
    R"(
    CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);

    -- One account. device_key is the account key the client sends as its device identifier; a
    -- deleted account keeps its row without one.
    CREATE TABLE users (
        user_id INTEGER PRIMARY KEY AUTOINCREMENT,
        device_key TEXT UNIQUE,
        name TEXT NOT NULL DEFAULT '',
        level INTEGER NOT NULL DEFAULT 1,
        exp INTEGER NOT NULL DEFAULT 0,
        avatar_id INTEGER NOT NULL DEFAULT 0,
        coin INTEGER NOT NULL DEFAULT 0,
        free_gem INTEGER NOT NULL DEFAULT 0,
        charge_gem INTEGER NOT NULL DEFAULT 0,
        stamina INTEGER NOT NULL DEFAULT 0,
        stamina_since INTEGER NOT NULL DEFAULT 0,   -- when the stored stamina was counted
        tutorial_flag INTEGER NOT NULL DEFAULT 0,
        birthday TEXT NOT NULL DEFAULT '',
        password_hash TEXT NOT NULL DEFAULT '',
        password_length INTEGER NOT NULL DEFAULT 0,
        notice_access INTEGER NOT NULL DEFAULT 0,
        device_info TEXT NOT NULL DEFAULT '{}',
        created INTEGER NOT NULL,
        deleted INTEGER NOT NULL DEFAULT 0
    );

    -- Sessions and tokens are kept as digests: the store never holds one that could be replayed.
    CREATE TABLE sessions (
        digest TEXT PRIMARY KEY,
        user_id INTEGER NOT NULL REFERENCES users (user_id),
        created INTEGER NOT NULL
    );
    CREATE TABLE tokens (
        digest TEXT PRIMARY KEY,
        session TEXT,
        issued INTEGER NOT NULL
    );
    CREATE INDEX tokens_by_session ON tokens (session);

    -- The last reply of each action of a session, for a resend of the same request.
    CREATE TABLE replies (
        session TEXT NOT NULL,
        controller TEXT NOT NULL,
        action TEXT NOT NULL,
        param TEXT NOT NULL,
        token TEXT NOT NULL,
        payload TEXT NOT NULL,
        PRIMARY KEY (session, controller, action)
    );

    CREATE TABLE units (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        user_id INTEGER NOT NULL REFERENCES users (user_id),
        unit_id INTEGER NOT NULL,
        level INTEGER NOT NULL DEFAULT 1,
        exp INTEGER NOT NULL DEFAULT 0,
        rarityup_count INTEGER NOT NULL DEFAULT 0,
        overlimit_count INTEGER NOT NULL DEFAULT 0,
        grade_up INTEGER NOT NULL DEFAULT 0,
        skill_level INTEGER NOT NULL DEFAULT 1,
        skill_exp INTEGER NOT NULL DEFAULT 0,
        compose_count INTEGER NOT NULL DEFAULT 0,
        is_new INTEGER NOT NULL DEFAULT 1,
        UNIQUE (user_id, unit_id)
    );

    CREATE TABLE parties (
        user_id INTEGER NOT NULL REFERENCES users (user_id),
        party_no INTEGER NOT NULL,
        member01 INTEGER NOT NULL,
        member02 INTEGER NOT NULL,
        member03 INTEGER NOT NULL,
        member04 INTEGER NOT NULL,
        PRIMARY KEY (user_id, party_no)
    );

    CREATE TABLE items (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        user_id INTEGER NOT NULL REFERENCES users (user_id),
        category INTEGER NOT NULL,
        item_id INTEGER NOT NULL,
        count INTEGER NOT NULL,
        is_new INTEGER NOT NULL DEFAULT 1,
        UNIQUE (user_id, category, item_id)
    );

    -- A real-money purchase: registered before the store takes it, credited once the stand-in
    -- store has sold it.
    CREATE TABLE purchases (
        handle INTEGER PRIMARY KEY AUTOINCREMENT,
        user_id INTEGER NOT NULL REFERENCES users (user_id),
        store_id INTEGER NOT NULL,
        registered INTEGER NOT NULL,
        credited INTEGER
    );

    -- Publisher accounts tied to game accounts; the device token is kept as a digest.
    CREATE TABLE links (
        account_key TEXT PRIMARY KEY,
        user_id INTEGER NOT NULL REFERENCES users (user_id),
        device_token TEXT NOT NULL,
        platform TEXT NOT NULL
    );
    )",
    R"(
    -- The stage a user is playing: from its start until its end, retire or the next start.
    CREATE TABLE plays (
        user_id INTEGER PRIMARY KEY REFERENCES users (user_id),
        stage_id INTEGER NOT NULL,
        party_id INTEGER NOT NULL,
        continue_count INTEGER NOT NULL DEFAULT 0,
        started INTEGER NOT NULL
    );

    -- What a user has achieved on a stage.
    CREATE TABLE stage_clears (
        user_id INTEGER NOT NULL REFERENCES users (user_id),
        stage_id INTEGER NOT NULL,
        clear_count INTEGER NOT NULL DEFAULT 0,
        high_score INTEGER NOT NULL DEFAULT 0,
        best_rank INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (user_id, stage_id)
    );
    )",
    R"(
    -- A locked account can neither sign in nor be moved to another device.
    ALTER TABLE users ADD COLUMN locked INTEGER NOT NULL DEFAULT 0;

    -- The coupon codes each account has redeemed.
    CREATE TABLE coupon_uses (
        user_id INTEGER NOT NULL REFERENCES users (user_id),
        code TEXT NOT NULL,
        used INTEGER NOT NULL,
        PRIMARY KEY (user_id, code)
    );
    )",
    R"(
    -- The reply to a user's last stage end, answered again when the same end comes once more
    -- because its reply was lost: the clear is granted once.
    CREATE TABLE ended_plays (
        user_id INTEGER PRIMARY KEY REFERENCES users (user_id),
        stage_id INTEGER NOT NULL,
        score INTEGER NOT NULL,
        reply TEXT NOT NULL
    );
    )",
    R"(
    -- The present box: what was sent to each account, until it is received.
    CREATE TABLE gifts (
        gift_id INTEGER PRIMARY KEY,
        user_id INTEGER NOT NULL REFERENCES users (user_id),
        category INTEGER NOT NULL,
        item_id INTEGER NOT NULL,
        count INTEGER NOT NULL,
        rarity INTEGER NOT NULL DEFAULT 0,
        message TEXT NOT NULL DEFAULT '',
        expires INTEGER,
        created INTEGER NOT NULL,
        received INTEGER
    );
    CREATE INDEX gifts_by_user ON gifts (user_id, received);

    -- Each account's login bonus: how many of its days were given, the calendar day of the last
    -- one, and whether the welcome presents were sent.
    CREATE TABLE login_bonus (
        user_id INTEGER NOT NULL REFERENCES users (user_id),
        bonus_id INTEGER NOT NULL,
        days INTEGER NOT NULL DEFAULT 0,
        last_day INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (user_id, bonus_id)
    );
    ALTER TABLE users ADD COLUMN welcomed INTEGER NOT NULL DEFAULT 0;
    )",
    R"(
    -- What each account has drawn of each gacha: the first-time prices end with the first single
    -- and the first multi draw, and the normal gacha's free draw comes once a calendar day.
    CREATE TABLE gacha_draws (
        user_id INTEGER NOT NULL REFERENCES users (user_id),
        gacha_id INTEGER NOT NULL,
        singles INTEGER NOT NULL DEFAULT 0,
        multis INTEGER NOT NULL DEFAULT 0,
        free_day INTEGER NOT NULL DEFAULT -1,
        PRIMARY KEY (user_id, gacha_id)
    );
    )",
    R"(
    -- How far each adventure difficulty has been opened: the stage to play next. A difficulty has a
    -- row once it is released (Easy from the start).
    CREATE TABLE adventure_progress (
        user_id INTEGER NOT NULL REFERENCES users (user_id),
        difficulty INTEGER NOT NULL,
        chapter INTEGER NOT NULL,
        stage_order INTEGER NOT NULL,
        PRIMARY KEY (user_id, difficulty)
    );
    )",
    R"(
    -- The shops: which lineup of the normal shop each account sees (a reshuffle moves it on), and
    -- how many of each limited entry it has bought.
    CREATE TABLE shop_lineups (
        user_id INTEGER PRIMARY KEY REFERENCES users (user_id),
        lineup INTEGER NOT NULL DEFAULT 0
    );
    CREATE TABLE shop_bought (
        user_id INTEGER NOT NULL REFERENCES users (user_id),
        entry_id INTEGER NOT NULL,
        bought INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (user_id, entry_id)
    );
    )",
    R"(
    -- What a unit wears: one row a filled slot (0 weapon, 1 guard, 2 and on accessories). The pieces
    -- themselves stay counted among the items; a worn piece is one of them that is not free.
    CREATE TABLE unit_accessories (
        user_id INTEGER NOT NULL REFERENCES users (user_id),
        unit_id INTEGER NOT NULL,
        slot INTEGER NOT NULL,
        accessory_id INTEGER NOT NULL,
        PRIMARY KEY (user_id, unit_id, slot)
    );
    -- A unit's custom-skill slots: a row a slot opened (slots count from 1); type 0 holds no skill.
    CREATE TABLE unit_custom_skills (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        user_id INTEGER NOT NULL REFERENCES users (user_id),
        unit_id INTEGER NOT NULL,
        slot INTEGER NOT NULL,
        skill_id INTEGER NOT NULL DEFAULT 0,
        type INTEGER NOT NULL DEFAULT 0,
        grade INTEGER NOT NULL DEFAULT 0,
        value REAL NOT NULL DEFAULT 0,
        UNIQUE (user_id, unit_id, slot)
    );
    )",
    R"(
    -- The normal gacha's free draws count from a moment and its reset times rather than from the
    -- calendar day; and how many multi draws of each gacha in a row held no rare.
    ALTER TABLE gacha_draws ADD COLUMN free_start INTEGER NOT NULL DEFAULT -1;
    ALTER TABLE gacha_draws ADD COLUMN norare INTEGER NOT NULL DEFAULT 0;
    )",
    R"(
    -- A day of the daily quests released for gems: open from start to end (seconds).
    CREATE TABLE daily_releases (
        user_id INTEGER NOT NULL REFERENCES users (user_id),
        day_of_week INTEGER NOT NULL,
        start_time INTEGER NOT NULL,
        end_time INTEGER NOT NULL,
        PRIMARY KEY (user_id, day_of_week)
    );
    -- An account's standing in an event: its points (and the most one play brought), best score and
    -- best time, over the whole event (day 0) and on each day (local midnight in seconds), with the rank it last held there.
    CREATE TABLE event_records (
        user_id INTEGER NOT NULL REFERENCES users (user_id),
        event_id INTEGER NOT NULL,
        day INTEGER NOT NULL,
        point INTEGER NOT NULL DEFAULT 0,
        best_point INTEGER NOT NULL DEFAULT 0,
        score INTEGER NOT NULL DEFAULT 0,
        clear_time REAL NOT NULL DEFAULT 0,
        rank INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (user_id, event_id, day)
    );
    )",
    R"(
    -- The exchange counter: each account's points of a point event, and the exchanges it has made
    -- of each entry since the entry's count last started (0, or the start of the week).
    CREATE TABLE event_points (
        user_id INTEGER NOT NULL REFERENCES users (user_id),
        event_id INTEGER NOT NULL,
        point INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (user_id, event_id)
    );
    CREATE TABLE exchange_counts (
        user_id INTEGER NOT NULL REFERENCES users (user_id),
        entry_id INTEGER NOT NULL,
        since INTEGER NOT NULL,
        count INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (user_id, entry_id, since)
    );
    -- The reply a credited purchase was answered with, so that a resend gets the same answer.
    ALTER TABLE purchases ADD COLUMN reply TEXT;
    )",
    R"(
    -- Custom skills won in battle and not yet set into a unit's slot or exchanged for runes.
    CREATE TABLE waiting_custom_skills (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        user_id INTEGER NOT NULL REFERENCES users (user_id),
        skill_id INTEGER NOT NULL,
        created INTEGER NOT NULL
    );
    )",
    R"(
    -- The entry keys of a point-ranking event that a user spent on a day (local midnight in seconds).
    CREATE TABLE event_keys (
        user_id INTEGER NOT NULL REFERENCES users (user_id),
        event_id INTEGER NOT NULL,
        day INTEGER NOT NULL,
        spent INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (user_id, event_id, day)
    );
    )",
    R"(
    -- Account settings the server was given while it runs, in place of the table's (the gem cap).
    CREATE TABLE account_settings (
        key TEXT PRIMARY KEY,
        value INTEGER NOT NULL
    );
    )",
    R"(
    -- An account's progress on a challenge in a period (0 for the lasting challenges, local midnight
    -- for the daily ones, the term's start for the dated ones), the goals it received there, and the
    -- days (local midnight) it signed in on.
    CREATE TABLE challenge_progress (
        user_id INTEGER NOT NULL REFERENCES users (user_id),
        challenge_id INTEGER NOT NULL,
        period INTEGER NOT NULL,
        count INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (user_id, challenge_id, period)
    );
    CREATE TABLE challenge_receipts (
        user_id INTEGER NOT NULL REFERENCES users (user_id),
        challenge_id INTEGER NOT NULL,
        period INTEGER NOT NULL,
        goal INTEGER NOT NULL,
        received INTEGER NOT NULL,
        PRIMARY KEY (user_id, challenge_id, period, goal)
    );
    CREATE TABLE challenge_login_days (
        user_id INTEGER NOT NULL REFERENCES users (user_id),
        day INTEGER NOT NULL,
        PRIMARY KEY (user_id, day)
    );
    )",
    R"(
    -- The local midnight that the calendar tables' season days count from.
    CREATE TABLE calendar_season (
        id INTEGER PRIMARY KEY CHECK (id = 1),
        start INTEGER NOT NULL
    );
    )",
    R"(
    -- The calendar day of each account's last rewarded share.
    CREATE TABLE share_rewards (
        user_id INTEGER PRIMARY KEY REFERENCES users (user_id),
        last_day INTEGER NOT NULL
    );
    )",
    R"(
    -- Free and ticket draws, which the first-time gem prices leave out; draws before this step
    -- stay where they were counted.
    ALTER TABLE gacha_draws ADD COLUMN others INTEGER NOT NULL DEFAULT 0;
    )",
    R"(
    -- Wrong transfer passwords of each account in a row, and the waits they have brought.
    CREATE TABLE transfer_failures (
        user_id INTEGER PRIMARY KEY REFERENCES users (user_id),
        failures INTEGER NOT NULL,
        waits INTEGER NOT NULL,
        until INTEGER NOT NULL
    );
    )",
    R"(
    -- Tokens given without a session are no longer kept.
    DELETE FROM tokens WHERE session IS NULL;
    )",
    R"(
    -- Wrong passwords of each account in a row given through its own session (the password check,
    -- the old password of a change), and the waits they have brought; apart from the transfer's.
    CREATE TABLE password_failures (
        user_id INTEGER PRIMARY KEY REFERENCES users (user_id),
        failures INTEGER NOT NULL,
        waits INTEGER NOT NULL,
        until INTEGER NOT NULL
    );
    )",
});

}  // namespace

// Compares the version recorded in the store with the list of steps and runs those that are
// missing, in order. A new store gets all 22; a store at version 20 gets only the clearing of
// tokens without a session and the password_failures table; a store at 22 gets nothing, so calling
// this again on an up-to-date store changes no table. It has to finish before other code queries
// the store, because a column such as gacha_draws.others exists only once its step has run.
void migrate(Store& store) {
    // This table is made outside the steps because the version must be readable before it is known
    // which steps to run. IF NOT EXISTS lets the statement pass on a store that already has the
    // table, and its rows stay. The CREATE TABLE statements inside the steps have no such clause:
    // they rely on the version to run once, and a repeated one would fail on the existing table.
    // The meta table cannot serve here, since it comes only with the first step and is not there
    // yet in a new store.
    store.exec("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
    // The version is the number of steps applied. The table gains a row for each step instead of
    // having one row updated, hence max(): after three steps it holds 1, 2 and 3, and the answer
    // is 3. Over an empty table max() still yields one row, holding NULL, and value_or(0) turns
    // the absent number into 0, so a new store begins with the first step. A store whose earlier
    // migration stopped before its first commit is in the same state and begins there too.
    int64_t version = store.integer("SELECT max(version) FROM schema_version").value_or(0);
    // Indexes count from 0 and versions from 1, so the version is itself the index of the first
    // missing step: at version 5 the indexes 0 to 4 are done, and index 5, which creates
    // gacha_draws, comes next. This holds only while the list grows at its end. With an entry put
    // in the middle, a store at 22 would miss the new one and run the old last one a second time.
    // A version at or above the size of the list ends the loop at once.
    for (size_t step = static_cast<size_t>(version); step < kSteps.size(); ++step) {
        // Each step has a transaction of its own instead of one around the whole loop, so finished
        // steps stay when a later one fails: if step 21 fails on a store at version 18, steps 19
        // and 20 are kept and the next call resumes at 21. Being declared in the loop body, it
        // ends before the next one begins. SQLite's transactions cover changes of the schema as
        // well as of rows, so tables and columns are included. A step's text must not hold a
        // COMMIT, which would end the transaction before the version is written.
        Transaction transaction(store);
        // The text goes over as one script, because an entry can hold several statements: the
        // fifth creates gifts, its index and login_bonus, and adds users.welcomed. Later steps
        // build on earlier ones: the third and fifth extend users from the first, the tenth and
        // nineteenth extend gacha_draws from the sixth, and the twelfth extends purchases. Rows
        // already in a table take the new column's default, so older draws have 0 in others and
        // older purchases have NULL in reply. SQLite adds a NOT NULL column only with a default
        // that is not null, which a new step has to respect.
        store.exec(kSteps[step]);
        // Index 0 writes 1 and index 21 writes 22, the number that the next call reads back as its
        // starting index. The row belongs in the same transaction as the step. If the step were
        // kept without its number, the next call would repeat it and fail on a table or column
        // that already exists; if the number were kept without the step, the tables would be
        // missing and no later call would make them. A store built from nothing ends with 22 rows
        // here.
        store.run("INSERT INTO schema_version (version) VALUES (?1)", {static_cast<int64_t>(step + 1)});
        // Nothing of the step lasts before this line. An exception from the script or from the
        // insert leaves the function without reaching it, so no later step runs over a gap. A
        // process that ends between two commits leaves the store at a lower but complete version,
        // from which the next call goes on. Steps that change data depend on this as much as those
        // that change tables: the twenty-first deletes token rows, and that deletion becomes
        // lasting only together with version 21.
        transaction.commit();
    }
}

}  // namespace Braxo::Local
