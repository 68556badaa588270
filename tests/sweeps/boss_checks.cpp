// The bosses in the live battle: the stage's own boss block brings the boss with its forms and bodies;
// it falls in and stands on the screen, takes the party's shots on every body into the one HP of its
// first body, changes form when a form's HP is gone, and at the last form's end dies and hands the win
// to the battle. A party beaten during the fight is offered a continue, and after it the boss's timer
// runs again from the start.
#include <algorithm>
#include <cmath>

#include "battle/bullets/bullet_man.h"
#include "battle/controller/player_action_base.h"
#include "battle/enemies/boss_action_main.h"
#include "battle/enemies/enemy_action_base.h"
#include "battle/hud/boss_hp.h"
#include "battle/hud/ui_man.h"
#include "battle/party/calc.h"
#include "battle/party/player_man.h"
#include "battle/runtime/entry_man.h"
#include "battle/runtime/entry_table.h"
#include "battle/runtime/stage_entry.h"
#include "battle/runtime/test_main.h"
#include "battle_step.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "sweep_battle.h"

namespace Braxo::Sweep {

using Play::mbBossActionMain;
using eStatus = Play::mbTestMain::eStatus;

namespace {

// What the checks of one script keep between them.
struct Fight {
    std::vector<Ref<mbBossActionMain>> bodies;
    int forms = 0;
    float limit = 0;  // the boss timer's full time
    int64_t healthAtLoss = 0;
    bool unsealAfterContinue = false;  // the shots that boss-time-up sealed fire again once play goes on
};
Fight fight;

std::vector<Ref<mbBossActionMain>> bodiesOnField() {
    std::vector<Ref<mbBossActionMain>> out;
    if (auto enemies = Field::layer(Play::eCollisionLayer::ENEMY))
        for (auto& boss : enemies->getComponentsInChildren<mbBossActionMain>()) out.push_back(boss);
    std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a->m_BodyIdx < b->m_BodyIdx; });
    return out;
}

// The boss timer as the HP bar shows it, whole seconds and tenths ("87.<size=..>4</size>"); -1
// without one.
float timeShown() {
    auto* hud = Play::mbUIMan::Instance();
    auto bar = hud ? hud->bossHpScript() : Ref<Play::mbBossHp>();
    if (!bar || !bar->m_time) return -1;
    const std::string text = bar->m_time->text();
    const size_t dot = text.find('.'), open = text.find('>'), close = text.find("</");
    if (dot == std::string::npos || open == std::string::npos || close == std::string::npos) return -1;
    return static_cast<float>(std::stoi(text.substr(0, dot))) +
           static_cast<float>(std::stoi(text.substr(open + 1, close - open - 1))) / 10;
}

int wordAfter(const Words& words, std::string_view name) {
    for (size_t i = 0; i + 1 < words.size(); ++i)
        if (words[i] == name) return std::stoi(words[i + 1]);
    fail("missing \"{0} N\"", name);
}

// `check boss-enter ID bodies N forms N`: the stage's block of that boss, fired at once; the boss
// falls in and every body stands inside the camera's view.
void enterCheck(const Drive::BattleHost& host, const Words& words) {
    if (words.empty()) fail("check boss-enter ID bodies N forms N");
    const int id = std::stoi(words[0]);
    const int bodies = wordAfter(words, "bodies"), forms = wordAfter(words, "forms");
    Field field(host);
    field.waitForPlay();
    field.quiet();
    auto script = field.stage()->getComponent<Play::mbStageEntry>();
    auto table = field.entryMan().EntryTable();
    int block = -1;
    for (size_t b = 0; b < script->m_Data.size(); ++b)
        for (const auto& member : script->m_Data[b].m_One) {
            const auto& row = table->m_Table[static_cast<size_t>(member.m_Index)];
            if (row.m_Category == Play::mbEntryTable::eCategory::Boss && row.m_Kind == id)
                block = static_cast<int>(b);
        }
    if (block < 0) fail("the stage brings no boss {0}", id);
    script->EntryObject(block);
    field.step();
    fight = {};
    fight.bodies = bodiesOnField();
    expect(static_cast<int>(fight.bodies.size()) == bodies,
           format("{0} bodies came for {1}", fight.bodies.size(), bodies));
    Ref<mbBossActionMain> first = fight.bodies[0];
    expect(mbBossActionMain::Instance() == first.get(), "body 0 is not the current boss");
    expect(first->m_FormNum == forms, format("{0} forms for {1}", first->m_FormNum, forms));
    fight.forms = first->m_FormNum;
    // The fall-in ends with the first action. Each body lands well below the HUD's score and boss
    // bars, so that the whole figure shows as it comes down.
    field.until([&] { return first && first->m_ActionIndex >= 0; }, 8, "the boss to land");
    // No hit reached it while it fell: the forms' HP still add up to the boss's HP.
    int64_t sum = 0;
    for (int64_t hp : first->m_Health) sum += hp;
    expect(sum > 0 && sum == first->m_HealthSum,
           format("the forms' HP add up to {0} on landing, the boss's HP is {1}", sum, first->m_HealthSum));
    auto camera = Play::cCalc::GetMainCamera(false);
    for (auto& body : fight.bodies) {
        const float landed = body ? camera->worldToViewportPoint(body->transform().position()).y : 1;
        expect(landed < 0.8f, format("body {0} lands at {1} of the view, under the HUD's bars",
                                     body ? body->m_BodyIdx : -1, landed));
    }
    for (float t = 0; t < 1.5f;) {
        field.step();
        t += Play::mbEnemyActionBase::BattleDeltaTime();
    }
    for (auto& body : fight.bodies) {
        expect(body && body->m_ShotCollision, "a body has no hit sphere");
        Vector3 v = camera->worldToViewportPoint(body->m_ShotCollision->transform().position());
        expect(v.x > 0.1f && v.x < 0.9f && v.y > 0.3f && v.y < 0.95f,
               format("body {0} stands at {1}, {2} of the view, not well on the screen", body->m_BodyIdx, v.x,
                      v.y));
        expect(body->WillRender(), format("body {0} is not drawn", body->m_BodyIdx));
    }
    auto* bullets = Play::mbBulletMan::Instance();
    expect(bullets != nullptr, "no bullet manager");
    fight.limit = bullets->STAGE_TIMER;
    // The timer has run since the landing, at the stage's rate (double on a stage that hurries it).
    auto* main = Play::mbTestMain::Instance();
    const float rate = Play::mbBulletMan::CountDownRate(main ? main->m_StageType : GM::eStageType::Normal);
    const float shown = timeShown();
    expect(shown > fight.limit - 2.5f * rate && shown < fight.limit - 0.5f * rate,
           format("the boss timer shows {0} s 1.5 s into a limit of {1} s running at {2}x", shown,
                  fight.limit, rate));
}

// The HP of the bodies is the first body's: every other body reads it and keeps its own untouched.
void judgeShare() {
    Ref<mbBossActionMain> first = fight.bodies[0];
    if (!first) return;
    for (size_t k = 1; k < fight.bodies.size(); ++k) {
        auto& body = fight.bodies[k];
        if (!body) continue;
        expect(
            body->health() == first->health() || body->m_FormIdx != first->m_FormIdx,
            format("body {0} reads {1} where the first body holds {2}", k, body->health(), first->health()));
    }
}

// `check boss-fight [until-lost [worn]]`: the party, standing where it came in, fights the boss until
// the win (or, with until-lost, steps into the boss's fire until it is beaten and offered a continue;
// with worn, every unit that comes onto the field has only its last point of life, so that the boss's
// next hit fells it before the party's shots can end the fight).
void fightCheck(const Drive::BattleHost& host, const Words& words) {
    const bool lose = !words.empty() && words[0] == "until-lost";
    const bool worn = lose && words.size() > 1 && words[1] == "worn";
    Field field(host);
    if (fight.bodies.empty() || !fight.bodies[0]) fail("no boss is in the fight");
    Ref<mbBossActionMain> first = fight.bodies[0];
    std::vector<int64_t> ownHealth;
    for (auto& body : fight.bodies) ownHealth.push_back(body->m_Health.empty() ? 0 : body->m_Health[0]);
    int form = first->m_FormIdx;
    std::vector<int> formsSeen{form};
    auto* main = Play::mbTestMain::Instance();
    if (lose) field.intoFire();
    for (int f = 0; f < 120 * 600; ++f) {
        if (auto party = Play::mbPlayerMan::Instance(); worn && party && party->HP() > 1) party->HP(1);
        field.step();
        main = Play::mbTestMain::Instance();
        if (!main) fail("the battle went");
        if (main->m_status == eStatus::UIContinue || main->m_status == eStatus::Lose) {
            if (lose) {
                field.lift();
                field.step();
                fight.healthAtLoss = first ? first->healthSum() : 0;
                return;
            }
            fail("the party was beaten by the boss");
        }
        if (main->m_status >= eStatus::Win && main->m_status != eStatus::Lose) break;
        if (!first) continue;
        judgeShare();
        for (size_t k = 1; k < fight.bodies.size(); ++k)
            if (fight.bodies[k] && !fight.bodies[k]->m_Health.empty())
                expect(fight.bodies[k]->m_Health[0] == ownHealth[k],
                       format("body {0}'s own HP changed: hits go to the first body", k));
        if (first->m_FormIdx != form) {
            expect(first->m_FormIdx == form + 1,
                   format("the form went from {0} to {1}", form, first->m_FormIdx));
            expect(first->m_Health[static_cast<size_t>(form)] == 0, "a form ended with HP left");
            form = first->m_FormIdx;
            formsSeen.push_back(form);
            for (auto& body : fight.bodies)
                if (body)
                    expect(body->m_FormIdx == form, format("body {0} did not change form", body->m_BodyIdx));
        }
    }
    if (lose) fail("the party stood in the boss's fire for 10 minutes and was not beaten");
    expect(main->m_status >= eStatus::Win,
           format("the fight did not end in 10 minutes (status {0})", static_cast<int>(main->m_status)));
    expect(static_cast<int>(formsSeen.size()) == fight.forms,
           format("the boss went through {0} forms of {1}", formsSeen.size(), fight.forms));
    // The death plays and the bodies go.
    field.until([] { return bodiesOnField().empty(); }, 20, "the beaten boss to go");
}

constexpr int SHOTS_SEALED = 1 << 13;

// The shooting routines of the units on the field start again. A unit's shooting routine reads the
// stage's shot seal only when it starts, so a seal raised or lifted in mid-battle takes effect with
// the next start.
void restartShots() {
    if (auto units = Field::layer(Play::eCollisionLayer::PLAYER))
        for (auto& unit : units->getComponentsInChildren<Play::mbPlayerActionBase>()) unit->RestartLaunch();
}

// `check boss-time-up`: the party outlasts the boss's timer: the unit holds its fire (the check seals
// the shots, as the stage gimmick does, and starts the shooting again so that the seal takes) and
// keeps its full life until the timer has run out and the ogres have come, and the boss's life stays
// whole meanwhile; then every unit that comes onto the field has only its last point of life, so
// that the ogres fell the party, which is offered a continue.
void timeUpCheck(const Drive::BattleHost& host, const Words&) {
    Field field(host);
    if (fight.bodies.empty() || !fight.bodies[0]) fail("no boss is in the fight");
    Ref<mbBossActionMain> first = fight.bodies[0];
    int& flags = field.entryMan().m_StageGimmickFlag;
    const bool sealed = flags & SHOTS_SEALED;
    flags |= SHOTS_SEALED;
    restartShots();
    const int64_t bossLife = first->healthSum();
    auto party = Play::mbPlayerMan::Instance();
    const int64_t life = party ? party->HP() : 0;
    auto ogres = [] { return Field::liveBullets(Play::eCollisionLayer::OGRE); };
    for (float t = 0;; t += Play::mbEnemyActionBase::BattleDeltaTime()) {
        if (t > fight.limit + 30)
            fail("the boss timer never ran out: it shows {0} s, {1} ogres are out", timeShown(), ogres());
        if (party && party->HP() > 0) party->HP(life);
        field.step();
        if (auto* main = Play::mbTestMain::Instance(); !main || !main->IsPlay())
            fail("the play stopped before the boss timer ran out (status {0}, {1} s left)",
                 main ? static_cast<int>(main->m_status) : -1, timeShown());
        if (timeShown() == 0 && ogres() > 0) break;
    }
    expect(!first || first->healthSum() == bossLife,
           format("the boss went from {0} to {1} of life while the unit held its fire", bossLife,
                  first ? first->healthSum() : 0));
    for (float t = 0; t < 120; t += Play::mbEnemyActionBase::BattleDeltaTime()) {
        if (party && party->HP() > 1) party->HP(1);
        field.step();
        auto* main = Play::mbTestMain::Instance();
        if (!main) fail("the battle went");
        if (main->m_status == eStatus::UIContinue || main->m_status == eStatus::Lose) {
            if (!sealed) flags &= ~SHOTS_SEALED;
            field.step();
            fight.healthAtLoss = first ? first->healthSum() : 0;
            fight.unsealAfterContinue = !sealed;
            return;
        }
    }
    fail("the ogres did not fell the party in two minutes");
}

// `check boss-continued`: after the continue, the battle plays on against the same boss, whose timer
// runs again from the time its entrance showed, and the unit shoots again.
void continuedCheck(const Drive::BattleHost& host, const Words&) {
    Field field(host);
    field.until(
        [] {
            auto* main = Play::mbTestMain::Instance();
            return main && main->IsPlay() && Field::unit();
        },
        20, "the play to go on after the continue");
    Ref<mbBossActionMain> first = fight.bodies.empty() ? Ref<mbBossActionMain>() : fight.bodies[0];
    expect(static_cast<bool>(first), "the boss did not stay through the continue");
    expect(first->healthSum() == fight.healthAtLoss, "the continue changed the boss's HP");
    field.step(2);
    const float restarted = timeShown();
    expect(restarted >= fight.limit - 0.2f,
           format("the timer shows {0} s after the continue, not its full {1} s", restarted, fight.limit));
    for (float t = 0; t < 3;) {
        field.step();
        t += Play::mbEnemyActionBase::BattleDeltaTime();
    }
    const float later = timeShown();
    expect(std::fabs(restarted - later - 3) < 0.2f,
           format("3 s after the continue the timer went from {0} to {1}", restarted, later));
    if (fight.unsealAfterContinue) {
        fight.unsealAfterContinue = false;
        restartShots();
    }
    field.until(
        [] {
            return Field::liveBullets(Play::eCollisionLayer::PLAYER_BULLET) +
                       Field::liveBullets(Play::eCollisionLayer::PLAYER_LASER) >
                   0;
        },
        5, "the unit to shoot after the continue");
}

bool reflectBusy() {
    auto* bullets = Play::mbBulletMan::Instance();
    return bullets && bullets->BossReflectBusy();
}
float reflectHeld = 0;  // battle time since the reflected volley began

// `check boss-reflect`: the party, standing where it came in, shoots the boss; the first hit that
// leaves it alive answers with the reflected volley of its entry row.
void reflectCheck(const Drive::BattleHost& host, const Words&) {
    Field field(host);
    if (fight.bodies.empty() || !fight.bodies[0]) fail("no boss is in the fight");
    // A volley that the fall-in's hits began is let run out first, so that this one is timed whole.
    field.until([] { return !reflectBusy(); }, 10, "the boss's earlier reflected volley to let it go");
    field.until(reflectBusy, 10, "a hit on the boss to fire its reflected volley");
    const int row = fight.bodies[0] ? fight.bodies[0]->m_TableIndex : -1;
    reflectHeld = 0;
    for (int f = 0; Field::liveBullets(Play::eCollisionLayer::ENEMY_BULLET, row) == 0; ++f) {
        if (f > 120) fail("the reflected volley launched no bullet in two seconds");
        field.step();
        reflectHeld += Play::mbEnemyActionBase::BattleDeltaTime();
    }
}

// `check boss-reflect-held SECONDS`: after boss-reflect, the boss fires no other reflected volley for
// the row's reflect interval, however many shots hit it meanwhile, and may again after it.
void reflectHeldCheck(const Drive::BattleHost& host, const Words& words) {
    if (words.empty()) fail("check boss-reflect-held SECONDS");
    const float interval = std::stof(words[0]);
    Field field(host);
    while (reflectBusy()) {
        field.step();
        reflectHeld += Play::mbEnemyActionBase::BattleDeltaTime();
        if (reflectHeld > interval + 2)
            fail("the boss stayed busy with its reflection for over {0} s", reflectHeld);
    }
    expect(
        std::abs(reflectHeld - interval) < 0.25f,
        format("the reflected volley held the boss for {0} s, its row gives {1} s", reflectHeld, interval));
}

// `check won-after-time-up`: the pilot fells the boss after the fight's clock has once run out: the
// battle is won, but the pilot reports the time-up, so that the win clears nothing.
void wonAfterTimeUpCheck(const Drive::BattleHost& host, const Words&) {
    constexpr int PILOT_FRAMES = 300 * 60;
    const Drive::PilotResult result = Drive::pilotBattle(host, PILOT_FRAMES);
    expect(result.won(), format("the pilot did not fell the boss: {0}", result.ended));
    expect(result.timeUp, "the pilot's report misses the clock that ran out");
    expect(!result.cleared(), "the pilot counts a win after the time ran out as a clear");
}

}  // namespace

void addBossChecks(Checks& checks) {
    checks["boss-enter"] = enterCheck;
    checks["boss-fight"] = fightCheck;
    checks["boss-continued"] = continuedCheck;
    checks["boss-time-up"] = timeUpCheck;
    checks["won-after-time-up"] = wonAfterTimeUpCheck;
    checks["boss-reflect"] = reflectCheck;
    checks["boss-reflect-held"] = reflectHeldCheck;
}

}  // namespace Braxo::Sweep
