// The driver's command table: what each script command does, and the few commands (the monkey,
// the stage script's report, the seed of the next battle, frame times) that need more than a line.
#include "driver_run.h"

namespace Braxo::Drive::Running {

// Carries out one script command and returns once it is done: commands that wait step the frames
// themselves before coming back. What goes wrong leaves as a Failure. The battle helpers and the
// runner's checks throw std::runtime_error instead, so those calls are wrapped and thrown again,
// in most cases with words that say which command failed. When and ExpectError only record
// something here for later.
void Run::perform(const Command& c) {
    using K = Command::Kind;
    switch (c.kind) {
        case K::Wait:
            frames(c.frames);
            break;
        case K::WaitFor:
            waitFor(c.target, c.absent, c.frames, c.then);
            break;
        case K::Expect:
            // One comparison covers both forms. With absent false, a missing target gives false ==
            // false and fails; with absent true, a target that is there gives true == true and
            // fails. It looks once, at the present state, and steps no frame, unlike WaitFor.
            if (isPresent(c.target, game().alerts()) == c.absent)
                throw Failure{"expected " + std::string(c.absent ? "no " : "") + c.target.describe()};
            break;
        case K::ExpectScreen: {
            Window& window = game().window();
            if (window.screenWidth() != c.width || window.screenHeight() != c.height)
                throw Failure{"the screen is " + std::to_string(window.screenWidth()) + "x" +
                              std::to_string(window.screenHeight()) + ", not " + std::to_string(c.width) +
                              "x" + std::to_string(c.height)};
            break;
        }
        case K::ExpectError:
            // "maybe": an error that may come, or not, as the timing of the run has it.
            m_ExpectedErrors.push_back({c.text, c.line, c.absent});
            break;
        case K::Tap:
            touch(c.target, {}, 0, 0);
            break;
        case K::LongPress:
            touch(c.target, {}, 0, c.frames);
            break;
        case K::Drag:
        case K::Scroll:
            drag(c);
            break;
        case K::Type: {
            DeviceEvent text;
            text.kind = EventKind::Text;
            text.text = c.text;
            // The whole text goes in as a single event within one frame, not letter by letter. The
            // span points at the local event, which lives until the call returns.
            frame(std::span(&text, 1));
            break;
        }
        case K::Press:
            press(c.text);
            break;
        case K::Away:
            away(c.frames);
            break;
        case K::Answer:
            answer(c.text, c.frames);
            break;
        case K::Png:
            picture(c.text);
            break;
        case K::Tree:
            tree(c);
            break;
        case K::Restart:
            restart(c.name);
            break;
        case K::Open:
            try {
                game();
                if (c.window)
                    openWindow(c.name);
                else
                    openView(c.name, c.text);
            } catch (const std::runtime_error& e) {
                throw Failure{std::string("cannot open it: ") + e.what()};
            }
            // Gives what was opened one frame before the next command looks at it. It stands
            // outside the try, so trouble in that frame is not reported as "cannot open it".
            frame();
            break;
        case K::ExpectFits: {
            game();
            Ref<GameObject> under;
            // A target of kind Name with an empty value stands for no target: under stays null and
            // the helpers below get a null root. With a target given, finding nothing is a
            // failure, since otherwise a mistyped name would pass unchecked.
            if (!c.target.value.empty() || c.target.kind != Target::Kind::Name) {
                under = findObject(c.target, m_Game->alerts());
                if (!under) throw Failure{"there is no " + c.target.describe()};
            }
            Window& window = game().window();
            const Vector2 screen{static_cast<float>(window.screenWidth()),
                                 static_cast<float>(window.screenHeight())};
            auto report = [](const std::vector<std::string>& lines) {
                std::string all;
                for (const std::string& line : lines) all += (all.empty() ? "" : "; ") + line;
                return all;
            };
            // The three layout tests run in turn and the first with findings ends the command, so
            // a crowded button stays unreported while a text overflows. Within one test all
            // findings are joined: "a" and "b" come out as "a; b".
            std::vector<std::string> wrong = overflowingTexts(under.get(), screen);
            if (!wrong.empty()) throw Failure{"a text does not fit its box: " + report(wrong)};
            std::vector<std::string> crowded = crowdedButtons(under.get(), screen);
            if (!crowded.empty()) throw Failure{"two buttons lie over each other: " + report(crowded)};
            std::vector<std::string> cut = buttonsPastScreenEdge(under.get(), screen);
            if (!cut.empty()) throw Failure{"a button is cut by the screen's edge: " + report(cut)};
            break;
        }
        case K::Server:
            server(c);
            break;
        case K::Battle:
            // Opens an empty score slot for this battle, which Pilot fills later. A battle no
            // pilot plays keeps the empty slot, and SameScore refuses it instead of comparing with
            // an older battle.
            m_BattleScores.push_back(std::nullopt);
            try {
                enterBattle(battleHost(), c.stage, c.party, kBattleEntryFrames, c.seed);
            } catch (const std::runtime_error& e) {
                throw Failure{std::string("cannot enter the battle: ") + e.what()};
            }
            break;
        case K::Sortie:
            m_BattleScores.push_back(std::nullopt);
            try {
                // Takes no seed, unlike Battle. A seed for a battle entered this way can come from
                // an earlier Seed command, which reseedNewBattle applies once the new battle
                // exists.
                enterBattleBySortie(battleHost(), c.stage, c.party, kBattleEntryFrames);
            } catch (const std::runtime_error& e) {
                throw Failure{std::string("cannot start the stage: ") + e.what()};
            }
            break;
        case K::Party:
            try {
                setParty(battleHost(), c.party, c.units, kBattleEntryFrames);
            } catch (const std::runtime_error& e) {
                throw Failure{std::string("cannot make the party: ") + e.what()};
            }
            break;
        case K::Developer:
            try {
                grantByDeveloper(battleHost(), c.grant, kBattleEntryFrames);
            } catch (const std::runtime_error& e) {
                throw Failure{std::string("the developer action failed: ") + e.what()};
            }
            break;
        case K::ClearWayTo:
            try {
                const ClearedWay way = clearWayTo(battleHost(), c.stage, c.party, kClearWayFrames);
                // With three stages cleared and levels 5 and 6, the line ends "3 stage(s) cleared,
                // the party at level 5, 6". With no levels, the part about the party is left out.
                m_Report << "  the way to " << c.stage << ": " << way.stages << " stage(s) cleared";
                if (!way.levels.empty()) {
                    m_Report << ", the party at level";
                    for (size_t i = 0; i < way.levels.size(); ++i)
                        m_Report << (i ? ", " : " ") << way.levels[i];
                }
                m_Report << "\n";
            } catch (const std::runtime_error& e) {
                throw Failure{std::string("cannot clear the way: ") + e.what()};
            }
            break;
        case K::Pilot: {
            // The first flag set in this order decides where the pilot stops. untilWin is not
            // among them: it plays to End, and the win is judged from the result further down.
            PilotStop stop = c.untilBoss      ? PilotStop::Boss
                             : c.untilWarning ? PilotStop::Warning
                             : c.untilLose    ? PilotStop::Lose
                             : c.untilForm    ? PilotStop::Form
                                              : PilotStop::End;
            PilotResult result = pilotBattle(battleHost(), c.frames, stop, c.continuing, c.collecting);
            const std::string& ended = result.ended;
            // Two different clocks meet in this report. An empty ended is printed as "time up",
            // while result.timeUp says that the battle's own clock ran out, which can go together
            // with a named ending.
            m_Report << "  pilot: " << (ended.empty() ? "time up" : ended);
            if (result.timeUp) m_Report << " after the battle's clock ran out";
            m_Report << ", score " << result.score;
            if (result.continues) m_Report << ", " << result.continues << " continue(s)";
            // Counts 60 frames to the second and drops the rest: 1799 frames are reported as 29 s.
            m_Report << ", " << result.frames / 60 << " s played, party life " << result.life << " of "
                     << result.maxLife;
            m_Report << "\n";
            // The score goes to the battle entered last, and a second pilot command in the same
            // battle overwrites it. The test for empty is needed because a pilot can be run with
            // no Battle or Sortie command before it. The score is stored before the checks below,
            // which may throw.
            if (!m_BattleScores.empty()) m_BattleScores.back() = result.score;
            if (c.untilBoss && ended != "Boss")
                throw Failure{"no boss came: " + (ended.empty() ? std::string("time up") : ended)};
            if (c.untilWarning && ended != "Warning")
                throw Failure{"no boss warning came: " + (ended.empty() ? std::string("time up") : ended)};
            if (c.untilForm && ended != "Form")
                throw Failure{"the boss did not change its form: " +
                              (ended.empty() ? std::string("time up") : ended)};
            // Two endings count as a loss, "Lose" and "UIContinue"; anything else fails, including
            // an empty ending.
            if (c.untilLose && ended != "Lose" && ended != "UIContinue")
                throw Failure{"the pilot did not lose: " + (ended.empty() ? std::string("time up") : ended)};
            if (c.untilWin && !result.won())
                throw Failure{"the pilot did not win: " + (ended.empty() ? std::string("time up") : ended)};
            // A fight won after its clock ran out ends as a timed-up play, which clears no stage.
            if (c.untilWin && !result.cleared())
                throw Failure{"the pilot won only after the battle's clock ran out, which clears nothing"};
            // An unset limit allows any number of continues, while a limit of 0 is a real bound: a
            // single continue then fails the command.
            if (c.maxContinues && result.continues > *c.maxContinues)
                throw Failure{"the pilot took " + std::to_string(result.continues) +
                              " continues, more than " + std::to_string(*c.maxContinues)};
            break;
        }
        case K::ScriptShown:
            scriptShown();
            break;
        case K::UnitTap:
            try {
                tapUnitSlot(battleHost(), c.party);
            } catch (const std::runtime_error& e) {
                throw Failure{e.what()};
            }
            break;
        case K::ExpectUnit:
            // Looks before each frame, so the right unit already on the field costs no frame, and
            // with c.frames at 0 there is just one look. The test after the loop is needed because
            // the loop also ends when the frames run out, and it sees the state the last frame
            // left.
            for (int waited = 0; waited < c.frames && unitOnField() != c.party; ++waited) frame();
            if (unitOnField() != c.party)
                throw Failure{"the unit on the field is the party's " + std::to_string(unitOnField()) +
                              " (life " + std::to_string(lifeOnField()) + "), not its " +
                              std::to_string(c.party)};
            break;
        case K::Wound:
            try {
                woundUnit(c.life, c.absent);
            } catch (const std::runtime_error& e) {
                throw Failure{e.what()};
            }
            break;
        case K::HudAgrees: {
            // The HUD draws what the battle changed on its next update.
            battleHost().frame({});
            std::vector<std::string> wrong = hudDisagreements();
            if (!wrong.empty()) {
                std::string all;
                for (const std::string& line : wrong) all += (all.empty() ? "" : "; ") + line;
                throw Failure{"the HUD disagrees with the battle: " + all};
            }
            break;
        }
        case K::Pickup: {
            std::string why = pickUp(c.item);
            if (!why.empty()) throw Failure{"cannot pick up item " + std::to_string(c.item) + ": " + why};
            break;
        }
        case K::ExpectStill: {
            std::vector<std::string> wrong = stillnessFaults(battleHost(), c.frames, c.timeStop);
            if (!wrong.empty()) {
                std::string all;
                for (const std::string& line : wrong) all += (all.empty() ? "" : "; ") + line;
                throw Failure{std::string(c.timeStop ? "the time stop" : "the pause") + " let go: " + all};
            }
            break;
        }
        case K::Check: {
            auto check = m_Options.checks.find(c.text);
            if (check == m_Options.checks.end()) throw Failure{"no check is called \"" + c.text + "\""};
            try {
                check->second(battleHost(), c.words);
            } catch (const std::runtime_error& e) {
                throw Failure{c.text + ": " + e.what()};
            }
            break;
        }
        case K::Monkey:
            monkey(c);
            break;
        case K::Seed:
            m_PendingSeed = c.seed;
            // Remembers the battle running now, or null when there is none, so that
            // reseedNewBattle passes it over and keeps the seed for the next one.
            m_SeededBattle = Play::mbTestMain::Instance();
            break;
        case K::Ledger:
            writeLedger(c.text);
            break;
        case K::Setting:
            // The settings given so far stay in the map, so a new value replaces the old one of
            // the same name and leaves the others alone. The settings are written again after a
            // removal too.
            if (c.absent)
                m_SettingsSet.erase(c.name);
            else
                m_SettingsSet[c.name] = c.text;
            writeGameSettings();
            break;
        case K::SaveFile: {
            std::string error;
            if (!writeFileAtomically(m_GameFolder / c.name, c.text, &error))
                throw Failure{"cannot write the save's " + c.name + ": " + error};
            break;
        }
        case K::ExpectLedger:
            expectLedger(c.text);
            break;
        case K::When:
            // Keeps a pointer to the command, not a copy. The Command passed to perform must
            // therefore stay at its address for as long as the handler is used; a temporary would
            // leave it dangling.
            m_Handlers.push_back({&c, 0});
            break;
        case K::Settle:
            settle(c.frames);
            break;
        case K::ExpectRims: {
            game();
            Ref<GameObject> under;
            if (!c.target.value.empty() || c.target.kind != Target::Kind::Name) {
                under = findObject(c.target, m_Game->alerts());
                if (!under) throw Failure{"there is no " + c.target.describe()};
            }
            std::string all;
            for (const std::string& line : textsOnRims(under.get())) all += (all.empty() ? "" : "; ") + line;
            if (!all.empty()) throw Failure{"a text lies on the rim of its box: " + all};
            break;
        }
        case K::Ready:
            ready(c);
            break;
        case K::FrameTimes:
            frameTimes(c);
            break;
        case K::ExpectInput: {
            // With a time given, the screen has that long to come to take input (a window closing,
            // a change of view running out); the frames stepped act on no `when` command.
            std::string why = inputRefused();
            // An empty answer from inputRefused means that input is taken. Asking again after each
            // frame keeps the latest reason in why, so the failure names what still blocks the
            // screen at the end of the wait.
            for (int waited = 0; !why.empty() && waited < c.frames; ++waited) {
                frame();
                why = inputRefused();
            }
            if (!why.empty())
                throw Failure{
                    "the screen takes no input" +
                    (c.frames > 0 ? " within " + std::to_string(c.frames) + " frames" : std::string()) +
                    ": " + why};
            break;
        }
        case K::ExpectSeen:
            expectSeen(c.target, c.absent);
            break;
        case K::ExpectCoins:
            // The coins the HUD counts are those the unit drew in and took, one a coin's worth.
            if (Play::mbUIMan::m_CoinNum < c.times)
                throw Failure{"the battle's unit picked up " + std::to_string(Play::mbUIMan::m_CoinNum) +
                              " coins, fewer than " + std::to_string(c.times)};
            break;
        case K::SameScore: {
            const size_t n = m_BattleScores.size();
            // The size is tested first because n - 2 would wrap around for fewer than two battles.
            // Both slots must also hold a score: Battle, Pilot, Battle, same-score fails here, as
            // the second battle was never piloted.
            if (n < 2 || !m_BattleScores[n - 1] || !m_BattleScores[n - 2])
                throw Failure{"same-score needs two battles played by the pilot before it"};
            if (*m_BattleScores[n - 1] != *m_BattleScores[n - 2])
                throw Failure{"the last two battles scored " + std::to_string(*m_BattleScores[n - 2]) +
                              " and " + std::to_string(*m_BattleScores[n - 1])};
            break;
        }
    }
}

// Lends the monkey this run's own frame stepping, screen size, alerts and restart, so its input
// takes the same path as the script's. The lambdas capture this and are used only during
// playMonkey. The command must carry a seed, since c.seed is dereferenced without a test.
void Run::monkey(const Command& c) {
    MonkeyHands hands;
    hands.frame = [this](std::span<const DeviceEvent> input) { frame(input); };
    hands.screen = [this] {
        Window& window = game().window();
        return Vector2{static_cast<float>(window.screenWidth()), static_cast<float>(window.screenHeight())};
    };
    hands.alerts = [this]() -> Alerts& { return game().alerts(); };
    // A missing game counts as quit too, and the test for it comes first so that m_Game is not
    // dereferenced when empty.
    hands.quit = [this] { return !m_Game || m_Game->quitRequested(); };
    hands.progress = [this](int act, int frames) {
        // std::endl flushes the line, so progress can be followed while a long run is still going.
        m_Report << "  monkey: " << act << " acts, " << frames << " frames" << std::endl;
    };
    hands.restart = [this] {
        m_Report << "  the game quit; started again\n";
        restart("");
    };
    MonkeyTally tally;
    try {
        tally = playMonkey(hands, c.times, *c.seed);
    } catch (const std::runtime_error& e) {
        throw Failure{std::string("the monkey found a screen that takes no input: ") + e.what()};
    }
    m_Report << "  monkey: " << tally.aimedTaps << " aimed taps, " << tally.blindTaps << " taps anywhere, "
             << tally.drags << " drags, " << tally.longPresses << " long presses, " << tally.backs
             << " back keys, " << tally.trips << " trips away, " << tally.waits << " waits, " << tally.answers
             << " alerts answered, " << tally.restarts << " restarts, " << tally.frames << " frames\n";
}

// Lists each watched script entry in a file named after the stage, then fails if some were not
// shown. The file and the count are written before the throw, so a failed run still leaves the
// full list to read.
void Run::scriptShown() {
    const auto& entries = scriptEntries();
    // With no entries nothing could be missing and the command would pass, so an empty list is
    // made a failure of its own.
    if (entries.empty()) throw Failure{"no stage script was watched"};
    const int64_t stage = Sys::cGlobalValue::instance().getStageId();
    std::ofstream out(m_Out / (std::to_string(stage) + ".script.txt"));
    std::string missing;
    size_t shown = 0;
    for (const ScriptEntry& e : entries) {
        // "shown" is padded to the seven letters of "MISSING" so that the columns line up.
        out << (e.seen ? "shown  " : "MISSING") << " block " << e.block << " \"" << e.blockName
            << "\" member " << e.member << ": " << e.what << "\n";
        if (e.seen) {
            ++shown;
            continue;
        }
        if (!missing.empty()) missing += "; ";
        missing += "block " + std::to_string(e.block) + " \"" + e.blockName + "\" member " +
                   std::to_string(e.member) + " (" + e.what + ")";
    }
    m_Report << "  script of " << stage << ": " << shown << " of " << entries.size() << " members shown\n";
    if (!missing.empty()) throw Failure{"not shown in " + std::to_string(stage) + ": " + missing};
}

// Builds the set of callbacks through which the battle helpers and the runner's checks drive this
// run. They capture this, so a host must not outlive the Run.
BattleHost Run::battleHost() {
    BattleHost host;
    host.frame = [this](std::span<const DeviceEvent> input) { frame(input); };
    host.tapNamed = [this](const std::string& name) {
        Target target;
        target.kind = Target::Kind::Name;
        target.value = name;
        // A player waits for the button to take the touch: a window that comes in over a few
        // frames takes none until it is in.
        if (!isPresent(target, game().alerts()) || !inputRefused().empty()) return false;
        touch(target, {}, 0, 0);
        return true;
    };
    // Without a local server this callback stays empty, so a helper has to test it before calling
    // it.
    if (m_Server) host.waitServerTime = [this](int64_t seconds) { m_Server->advanceClock(seconds); };
    host.screen = [this] {
        Window& window = game().window();
        return Vector2{static_cast<float>(window.screenWidth()), static_cast<float>(window.screenHeight())};
    };
    return host;
}

// Applies a pending seed once, to the first battle that is not the one remembered. With battle A
// running when seed 7 is given, calls return early during A and while there is no battle; when B
// appears, the shared generator is reseeded with 7 and the pending seed is cleared, so later calls
// leave B's random sequence alone.
void Run::reseedNewBattle() {
    if (!m_PendingSeed) return;
    Play::mbTestMain* battle = Play::mbTestMain::Instance();
    if (!battle || battle == m_SeededBattle) return;
    Random::shared().reseed(*m_PendingSeed);
    m_PendingSeed.reset();
    m_SeededBattle = battle;
}

namespace {
// Frame times are a figure of the release build: the sanitizers make every frame several times
// dearer, so there the figures are written and reported but their bounds are not held.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kFrameBoundsHold = false;
#else
constexpr bool kFrameBoundsHold = true;
#endif
#else
// A compiler without __has_feature ends up here. The feature test is nested inside the defined()
// test because such a compiler could not parse it on the same line.
constexpr bool kFrameBoundsHold = true;
#endif
}  // namespace

// Works as a pair of commands: "start" opens an empty recording, dropping one still open, and any
// other word closes it and names the file its figures go to.
void Run::frameTimes(const Command& c) {
    if (c.text == "start") {
        m_FrameTimes.emplace();
        return;
    }
    if (!m_FrameTimes) throw Failure{"no frame-times start came before"};
    const FrameFigures figures = figuresOf(std::move(*m_FrameTimes));
    // Moving the content out leaves the optional engaged, so it has to be reset; otherwise a
    // second closing command would pass the test above without a new start.
    m_FrameTimes.reset();
    const std::string text = describe(figures);
    auto file = m_Out / (c.text + ".txt");
    std::string error;
    // The figures are saved and reported before they are judged, so a run that breaks a bound
    // still leaves its numbers behind.
    if (!writeFileAtomically(file, text + "\n", &error))
        throw Failure{"cannot write " + file.string() + ": " + error};
    m_Report << "  frame times: " << text << "\n";
    // Comes before the bounds, which would otherwise be held against figures that measured
    // nothing.
    if (figures.frames == 0) throw Failure{"no frame was recorded"};
    if (!kFrameBoundsHold) {
        m_Report << "  (a sanitized build: the bounds are held in the release build only)\n";
        return;
    }
    // A bound of 0 or less means none was asked for. The bound itself still passes: with 16 ms
    // allowed, a median of exactly 16 is accepted. When both bounds are broken, only the median is
    // reported.
    if (c.medianMs > 0 && figures.medianMs > c.medianMs)
        throw Failure{"the median frame took " + describe(figures) + ", over " + std::to_string(c.medianMs) +
                      " ms"};
    if (c.p99Ms > 0 && figures.p99Ms > c.p99Ms)
        throw Failure{"the 99th percentile frame took " + describe(figures) + ", over " +
                      std::to_string(c.p99Ms) + " ms"};
}

}  // namespace Braxo::Drive::Running
