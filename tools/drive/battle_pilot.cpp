// The pilot: plays a battle through the touch input alone, and the checks of what the HUD and a
// stop of time show while it plays.
#include "battle_step.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <tuple>

#include "battle/bullets/bullet_base.h"
#include "battle/bullets/bullet_bundle_29.h"
#include "battle/bullets/bullet_man.h"
#include "battle/collision/info.h"
#include "battle/controller/player_input.h"
#include "battle/enemies/boss_action_main.h"
#include "battle/enemies/enemy_action_base.h"
#include "battle/hud/boss_hp.h"
#include "battle/hud/ui_bomb_icon.h"
#include "battle/hud/ui_combo.h"
#include "battle/hud/ui_man.h"
#include "battle/hud/ui_skill_icon.h"
#include "battle/party/calc.h"
#include "battle/party/player_information.h"
#include "battle/party/player_man.h"
#include "battle/runtime/challenge.h"
#include "battle/runtime/entry_man.h"
#include "battle/runtime/entry_table.h"
#include "battle/runtime/test_main.h"
#include "core/game_setting.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/picture.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "live_shots.h"
#include "screens/quests/window_stage_story.h"
#include "script_watch.h"
#include "touch.h"

namespace Braxo::Drive {

namespace {

constexpr float DANGER_RADIUS = 4;              // bullets nearer than this push the unit away
constexpr float DODGE_PIXELS = 14;              // the finger's move a frame while dodging
constexpr float RETURN_PIXELS = 6;              // ... and while lining up on an enemy
constexpr float LINED_UP = 0.1f;                // the unit is in line when this near its place
constexpr float SLOW_DOWN = 0.6f;               // ... and nears it slower from this far
constexpr float DODGE_THREAT = 0.3f;            // a push weaker than this does not stop the lining up
constexpr float FIELD_HALF_WIDTH = 9;           // the unit keeps within this of the field's middle
constexpr float HOME_Z = -14;                   // where the unit drifts back to
constexpr float LOWEST_Z = -21;                 // the unit goes no lower, nor chases enemies below this
constexpr float REACH_STEP = 0.5f;              // the steps up the field in which a reachable place is sought
constexpr float REACH_MARGIN = 0.01f;           // ... and how far within the input's walls it must lie
constexpr float BELOW_ENEMY = 6;                // how far below an enemy the unit shoots from
constexpr float NEAR_ENEMY = 3;                 // ... and how near, when lined up from higher up
constexpr float UNHURT_FOR_LONG = 60;           // an enemy out of harm for longer than this is no target
constexpr float IN_VIEW_Z = 20;                 // an enemy below this stands within the view
constexpr float IN_LINE = 0.6f;                 // ... and this near the unit's column, in its line
constexpr float BELOW_BOSS = 10;                // how far below a boss the unit shoots from
constexpr float HIGHEST_UNDER_BOSS = -4;        // ... going no higher up the field than this
constexpr const char* CONTINUE_BUTTON = "Yes";  // the continue offer's accepting button
constexpr int CONTINUE_WAIT_FRAMES = 600;       // how long the pilot waits for the offer's button
constexpr int STORY_TAP_FRAMES = 60;            // frames between the pilot's taps through a story
constexpr int STORY_HOLD_FRAMES = 6;            // and how long each touch is held
constexpr float BOMB_THREAT = 2.5f;  // a push this strong (several bullets close) sets off the bomb

Play::mbTestMain* battle() {
    return Play::mbTestMain::Instance();
}

// The unit's position on the field, or none while no unit stands there.
std::optional<Vector3> unitPosition() {
    auto players = GameObject::find("/GameSpace/PLAYER");
    if (!players || players->transform().childCount() == 0) return std::nullopt;
    return players->transform().child(0).position();
}

// The sum of the pushes away from every enemy bullet close to `at`, on the floor plane.
Vector3 threat(Vector3 at) {
    Vector3 push;
    for (const char* layer : {"/GameSpace/ENEMY_BULLET", "/GameSpace/BREAKABLE_BULLET"}) {
        forEachLiveShotUnder(GameObject::find(layer).get(), [&](const Play::mbBulletBase& bullets, size_t i) {
            Vector3 p = bullets.m_Particles[i].position;
            Vector3 away(at.x - p.x, 0, at.z - p.z);
            float d = away.magnitude();
            if (d < DANGER_RADIUS && d > 1e-3f) push += away * ((DANGER_RADIUS - d) / (d * DANGER_RADIUS));
        });
    }
    return push;
}

// The way to the nearest enemy bullet from `at`, on the floor plane; zero when there is none.
Vector3 lure(Vector3 at) {
    Vector3 best;
    float nearest = 1e9f;
    for (const char* layer : {"/GameSpace/ENEMY_BULLET", "/GameSpace/BREAKABLE_BULLET"}) {
        forEachLiveShotUnder(GameObject::find(layer).get(), [&](const Play::mbBulletBase& bullets, size_t i) {
            Vector3 p = bullets.m_Particles[i].position;
            Vector3 way(p.x - at.x, 0, p.z - at.z);
            if (way.magnitude() < nearest) {
                nearest = way.magnitude();
                best = way;
            }
        });
    }
    return best;
}

// The lowest place from `z` up to `highest` where the unit can stand at `x`: the touch input keeps
// the unit within the middle of the screen's width, and the ground seen there widens up the field,
// so an enemy near the side is lined up from higher up. None when there is no such place.
std::optional<float> reachableZ(float x, float z, float highest) {
    auto players = GameObject::find("/GameSpace/PLAYER");
    auto unit = players && players->transform().childCount() > 0
                    ? players->transform().child(0).gameObject().getComponent<Play::mbPlayerInput>()
                    : Ref<Play::mbPlayerInput>();
    Ref<Camera> camera = Play::cCalc::GetMainCamera(false);
    if (!unit || !camera) return z;
    for (float up = z; up <= highest; up += REACH_STEP) {
        Vector3 v = camera->worldToViewportPoint(Vector3(x, 0, up));
        if (v.y > unit->m_ForwardWall) break;
        if (v.x >= unit->m_LeftWall + REACH_MARGIN && v.x <= unit->m_RightWall - REACH_MARGIN) return up;
    }
    return std::nullopt;
}

// Where the unit goes to shoot: in line with the small enemy or boss lowest on the field that still
// has life (the next to get away) and that it can get in line with, below it, and lower still when it
// has come down past the unit's usual place; in line with the lowest when it can reach none; the
// middle of the field when none is there.
Vector2 aimAt() {
    auto container = GameObject::find("/GameSpace/ENEMY");
    if (!container) return Vector2(0, HOME_Z);
    std::optional<Vector2> reachable, any;
    float lowestReachable = 1e9f, lowest = 1e9f;
    // The small enemies with life left, and the bodies of a boss with life left in their forms.
    struct Target {
        Vector3 at;
        bool boss;
    };
    std::vector<Target> targets;
    for (auto& enemy : container->getComponentsInChildren<Play::mbEnemyActionBase>()) {
        if (enemy->m_Health <= 0) continue;
        // One that no shot can hurt for long (the stalker that follows the unit) is no target.
        auto info = enemy->object()->getComponentInChildren<Play::mbInfo>(true);
        if (info && info->InvincibleTime() > UNHURT_FOR_LONG) continue;
        targets.push_back({enemy->object()->transform().position(), false});
    }
    for (auto& boss : container->getComponentsInChildren<Play::mbBossActionMain>()) {
        int64_t left = 0;
        for (int64_t h : boss->m_Health) left += std::max<int64_t>(h, 0);
        if (left > 0) targets.push_back({boss->object()->transform().position(), true});
    }
    for (const Target& target : targets) {
        const Vector3 p = target.at;
        if (p.z < LOWEST_Z) continue;
        const float x = std::clamp(p.x, -(FIELD_HALF_WIDTH - 1), FIELD_HALF_WIDTH - 1);
        // A boss holds up the field, beyond the reach of shorter shots from the unit's usual place.
        const float below = target.boss ? std::clamp(p.z - BELOW_BOSS, LOWEST_Z, HIGHEST_UNDER_BOSS)
                                        : std::clamp(p.z - BELOW_ENEMY, LOWEST_Z, HOME_Z);
        const std::optional<float> z = reachableZ(x, below, p.z - NEAR_ENEMY);
        if (p.z < lowest) {
            lowest = p.z;
            any = Vector2(x, z.value_or(below));
        }
        if (z && p.z < lowestReachable) {
            lowestReachable = p.z;
            reachable = Vector2(x, *z);
        }
    }
    return reachable ? *reachable : any ? *any : Vector2(0, HOME_Z);
}

// The place of what lies on the field for the unit to gather, nearest to `at` and within its
// reach, or none: a dropped item waiting to be taken comes before the coins.
std::optional<Vector2> itemAt(Vector3 at) {
    auto container = GameObject::find("/GameSpace/ITEM");
    if (!container) return std::nullopt;
    std::optional<Vector2> best;
    float nearest = 1e9f;
    auto consider = [&](Vector3 p) {
        if (p.z < LOWEST_Z || p.z > IN_VIEW_Z || std::fabs(p.x) > FIELD_HALF_WIDTH - 1) return;
        const std::optional<float> z = reachableZ(p.x, p.z, p.z);
        if (!z) return;
        const float d = Vector2(p.x - at.x, p.z - at.z).magnitude();
        if (d < nearest) {
            nearest = d;
            best = Vector2(p.x, *z);
        }
    };
    for (auto& drop : container->getComponentsInChildren<Play::mbBulletBundle29>())
        if (drop->m_Phase == Play::mbBulletBundle29::ePhase::IDLE) consider(drop->transform().position());
    if (best) return best;
    forEachLiveShotUnder(container.get(), [&](const Play::mbBulletBase& items, size_t i) {
        if (!dynamic_cast<const Play::mbBulletBundle29*>(&items)) consider(items.m_Particles[i].position);
    });
    return best;
}

// Under the stage gimmick that seals the party's shots the bomb is the unit's only weapon: it goes off
// as soon as it is charged while the unit stands in line with a small enemy with life in the view.
bool sealedShotsAndAnEnemyInLine(Vector3 at) {
    constexpr int SHOTS_SEALED = 1 << 13;
    auto* spawn = Play::mbEntryMan::Instance();
    auto container = GameObject::find("/GameSpace/ENEMY");
    if (!spawn || !(spawn->m_StageGimmickFlag & SHOTS_SEALED) || !container) return false;
    for (auto& enemy : container->getComponentsInChildren<Play::mbEnemyActionBase>()) {
        const Vector3 p = enemy->object()->transform().position();
        if (enemy->m_Health > 0 && p.z < IN_VIEW_Z && p.z > at.z && std::fabs(p.x - at.x) < IN_LINE)
            return true;
    }
    return false;
}

bool skillReady() {
    auto* hud = Play::mbUIMan::Instance();
    auto skill = hud && hud->m_Skill1Obj ? hud->m_Skill1Obj->getComponent<Play::mbUISkillIcon>()
                                         : Ref<Play::mbUISkillIcon>();
    return skill && skill->m_Rate >= 1;
}

// A tap on the field where no button lies, which the touch input takes for the action skill.
void tapSkill(const BattleHost& host) {
    DeviceEvent e =
        touchEvent(EventKind::PointerDown, Vector2(host.screen().x * 0.5f, host.screen().y * 0.5f));
    host.frame(std::span(&e, 1));
    e.kind = EventKind::PointerUp;
    host.frame(std::span(&e, 1));
}

bool bombReady() {
    auto* hud = Play::mbUIMan::Instance();
    return hud && hud->BombChargeRate() >= 1;
}

// A tap on the middle of the bomb button, as the touch input reads it.
void tapBomb(const BattleHost& host) {
    auto party = Play::mbPlayerMan::Instance();
    if (!party) return;
    const Rect bomb = Sys::cGameSetting::isReverseLayout() ? party->m_BombRectRev : party->m_BombRect;
    Vector2 screen = host.screen();
    DeviceEvent e = touchEvent(EventKind::PointerDown, Vector2((bomb.x + bomb.width / 2) * screen.x,
                                                               (bomb.y + bomb.height / 2) * screen.y));
    host.frame(std::span(&e, 1));
    e.kind = EventKind::PointerUp;
    host.frame(std::span(&e, 1));
}

std::string pilot(const BattleHost& host, int frames, PilotStop stop, bool collecting, int& used);

}  // namespace

namespace {

// The boss standing on the field, or null.
Play::mbBossActionMain* bossOnField() {
    auto enemies = GameObject::find("/GameSpace/ENEMY");
    if (!enemies) return nullptr;
    auto boss = enemies->getComponentInChildren<Play::mbBossActionMain>(true);
    return boss ? boss.get() : nullptr;
}

std::string textOf(const Ref<GameObject>& root, std::string_view name) {
    if (!root) return "(no HUD)";
    for (auto& text : root->getComponentsInChildren<Text>(true))
        if (text->object()->name() == name) return text->text();
    return "(no " + std::string(name) + ")";
}

}  // namespace

std::vector<std::string> hudDisagreements() {
    std::vector<std::string> out;
    auto* hud = Play::mbUIMan::Instance();
    Ref<Play::mbPlayerMan> party = Play::mbPlayerMan::Instance();
    if (!hud || !party) return {"no battle is running"};
    Ref<GameObject> root = hud->object();
    auto expect = [&](const std::string& what, const std::string& shown, const std::string& value) {
        if (shown != value) out.push_back(what + " shows \"" + shown + "\" for " + value);
    };
    expect("the score", textOf(root, hud->m_ScoreNumName), std::to_string(Play::mbUIMan::m_ScoreNum));
    expect("the coins", textOf(root, hud->m_CoinNumName), format("{0:#,0}", Play::mbUIMan::m_CoinNum));
    const auto& roster = party->m_PlayerInfo;
    const auto& icons = hud->PlayerObjs();
    for (size_t k = 0; k < roster.size() && k < icons.size(); ++k) {
        if (!roster[k] || !icons[k]) continue;
        auto bar = icons[k]->getComponentInChildren<Slider>(true);
        if (!bar) continue;
        const int64_t life = roster[k]->boostLife;
        const int64_t hp = static_cast<int>(k) == party->PlayIndex() ? party->HP() : roster[k]->hP;
        // The bar fills with the life lost.
        const float lost = life > 0 ? 1 - static_cast<float>(hp) / static_cast<float>(life) : 1.0f;
        if (std::fabs(bar->value() - lost) > 0.002f)
            out.push_back(format("unit {0}'s bar shows {1} lost for a life of {2} of {3}", k + 1,
                                 bar->value(), hp, life));
        // The unit on the field is the one its icon marks.
        if (auto anim = icons[k]->getComponent<Animator>()) {
            const float marked = anim->getFloat("PlayUnit");
            const float want = static_cast<int>(k) == party->PlayIndex() ? static_cast<float>(k + 1) : 0.0f;
            if (marked != want)
                out.push_back(format("unit {0}'s icon is marked {1} with unit {2} on the field", k + 1,
                                     marked, party->PlayIndex() + 1));
        }
    }
    // The bomb gauge shows the bomb's charge.
    if (auto button = hud->m_BombObj)
        if (auto bomb = button->getComponent<Play::mbUIBombIcon>(); bomb && bomb->m_Bar)
            if (auto gauge = bomb->m_Bar->getComponent<Slider>();
                gauge && std::fabs(gauge->value() - bomb->m_Rate) > 0.002f)
                out.push_back(
                    format("the bomb gauge shows {0} for a charge of {1}", gauge->value(), bomb->m_Rate));
    // The skill gauge shows the skill's charge.
    if (auto skill = hud->m_Skill1Obj ? hud->m_Skill1Obj->getComponent<Play::mbUISkillIcon>()
                                      : Ref<Play::mbUISkillIcon>())
        if (auto fill = skill->m_Bar ? skill->m_Bar->getComponent<Picture>() : Ref<Picture>();
            fill && std::fabs(fill->fillAmount() - std::clamp(skill->m_Rate, 0.0f, 1.0f)) > 0.002f)
            out.push_back(
                format("the skill gauge shows {0} for a charge of {1}", fill->fillAmount(), skill->m_Rate));
    // The combo counter shows the chain while one runs.
    if (auto combo = hud->m_Combo; combo && combo->m_ComboNum > 1 && combo->m_NumObj) {
        std::string inner;
        for (auto& text : combo->m_NumObj->getComponentsInChildren<Text>(true)) {
            inner = text->text();
            break;
        }
        if (inner != std::to_string(combo->m_ComboNum))
            out.push_back("the combo shows \"" + inner + "\" for " + std::to_string(combo->m_ComboNum));
    }
    // The boss bar shows what is left of the boss's life over all its forms.
    if (auto* boss = bossOnField()) {
        // Every body of a boss counts the life of its first.
        const Play::mbBossActionMain* body = boss;
        if (boss->m_BodyIdx != 0)
            if (auto* entry = Play::mbEntryMan::Instance();
                entry && !entry->m_BossObj.empty() && entry->m_BossObj[0])
                if (auto first = entry->m_BossObj[0]->getComponent<Play::mbBossActionMain>())
                    body = first.get();
        int64_t left = 0;
        for (int64_t h : body->m_Health) left += h;
        auto bar = root->getComponentInChildren<Play::mbBossHp>(true);
        if (bar && bar->m_slider && body->m_HealthSum > 0 && bar->object()->activeInHierarchy()) {
            const float rate = static_cast<float>(left) / static_cast<float>(body->m_HealthSum);
            if (std::fabs(bar->m_slider->value() - rate) > 0.002f)
                out.push_back(format("the boss bar shows {0} for a life of {1} of {2}",
                                     bar->m_slider->value(), left, body->m_HealthSum));
            // A marker where each form but the last ends, and none left from an earlier boss.
            const size_t forms = body->m_Health.size();
            const size_t marks = bar->m_divideTarget ? bar->m_divideTarget->transform().childCount() : 0;
            if (bar->m_divideTarget && bar->m_dividePrefab && forms > 0 && marks != forms - 1)
                out.push_back(
                    format("the boss bar carries {0} form marks for a boss of {1} forms", marks, forms));
        }
    }
    return out;
}

std::string pickUp(int item) {
    Ref<Play::mbPlayerMan> party = Play::mbPlayerMan::Instance();
    if (!party || !battle()) return "no battle is running";
    if (!unitPosition()) return "no unit stands on the field";
    party->GetItem(item, 10);  // coins (kind 0) come ten at a time
    return {};
}

namespace {

// Where the things a stop of time holds stand: each live bullet of the containers under the given
// layers by its container and slot, and each direct child of the enemy layer.
struct Positions {
    std::map<std::pair<const void*, size_t>, Vector3> at;
    void bullets(const char* layer) {
        forEachLiveShotUnder(GameObject::find(layer).get(), [&](const Play::mbBulletBase& group, size_t i) {
            at[{&group, i}] = group.m_Particles[i].position;
        });
    }
    void children(const char* layer) {
        auto container = GameObject::find(layer);
        if (!container) return;
        for (Transform* child : container->transform().children()) at[{child, 0}] = child->position();
    }
    // How many of what stood here before have moved since (gone ones do not count).
    int moved(const Positions& before) const {
        int n = 0;
        for (const auto& [key, p] : before.at)
            if (auto it = at.find(key); it != at.end() && (it->second - p).magnitude() > 1e-4f) ++n;
        return n;
    }
};

Positions hostiles() {
    Positions p;
    p.children("/GameSpace/ENEMY");
    p.bullets("/GameSpace/ENEMY_BULLET");
    p.bullets("/GameSpace/BREAKABLE_BULLET");
    return p;
}

Positions shots() {
    Positions p;
    p.bullets("/GameSpace/PLAYER_BULLET");
    return p;
}

}  // namespace

std::vector<std::string> stillnessFaults(const BattleHost& host, int frames, bool timeStop) {
    std::vector<std::string> out;
    auto* hud = Play::mbUIMan::Instance();
    if (!hud || !battle()) return {"no battle is running"};
    if (timeStop ? !hud->m_TimeStop : !hud->isPaused())
        return {timeStop ? "no time stop is on" : "the battle is not paused"};
    const Positions enemies = hostiles();
    const Positions ours = shots();
    const auto unit = unitPosition();
    const int64_t score = Play::mbUIMan::m_ScoreNum;
    auto skill =
        hud->m_Skill1Obj ? hud->m_Skill1Obj->getComponent<Play::mbUISkillIcon>() : Ref<Play::mbUISkillIcon>();
    const float charge = skill ? skill->m_Rate : 0.0f;
    const float comboLeft = hud->m_Combo ? hud->m_Combo->m_Timer : 0.0f;
    int shotsMoved = 0;
    for (int f = 0; f < frames; ++f) {
        Positions before = shots();
        host.frame({});
        shotsMoved += shots().moved(before);
    }
    if (int n = hostiles().moved(enemies); n > 0)
        out.push_back(format("{0} of {1} enemies and enemy bullets moved", n, enemies.at.size()));
    // Only what is hostile stands in a time stop: the unit's skill gauge charges on.
    const float charged = skill ? skill->m_Rate : 0.0f;
    if (timeStop) {
        if (!ours.at.empty() && shotsMoved == 0) out.push_back("the unit's shots stood still");
        if (skill && charge < 1 && charged <= charge)
            out.push_back(format("the skill gauge stood at {0}", charge));
        // The combo's time stands with the enemies (a new hit may still start it afresh).
        if (hud->m_Combo && comboLeft > 0 && hud->m_Combo->m_Timer < comboLeft)
            out.push_back(format("the combo ran down from {0} to {1} s", comboLeft, hud->m_Combo->m_Timer));
    } else {
        if (skill && charged != charge)
            out.push_back(format("the skill gauge went from {0} to {1}", charge, charged));
        if (int n = shots().moved(ours); n > 0) out.push_back(format("{0} of the unit's shots moved", n));
        const auto now = unitPosition();
        if (unit && now && (*now - *unit).magnitude() > 1e-4f) out.push_back("the unit moved");
        if (Play::mbUIMan::m_ScoreNum != score)
            out.push_back(format("the score went from {0} to {1}", score, Play::mbUIMan::m_ScoreNum));
        if (gameTime().timeScale() != 0)
            out.push_back(format("the time scale is {0}", gameTime().timeScale()));
    }
    if (timeStop && !hud->m_TimeStop) out.push_back("the time stop ended while watched");
    return out;
}

bool PilotResult::won() const {
    return ended == "Win" || ended == "PreStageClear" || ended == "UIClear" || ended == "UIResult";
}

PilotResult pilotBattle(const BattleHost& host, int frames, PilotStop stop, bool continuing,
                        bool collecting) {
    PilotResult result;
    for (;;) {
        int used = 0;
        result.ended = pilot(host, frames, stop, collecting, used);
        frames -= used;
        result.frames += used;
        if (!continuing || result.ended != "UIContinue" || frames <= 0) break;
        // The offer's window comes in over a few frames; its "Yes" takes the continue.
        bool tapped = false;
        for (int f = 0; f < CONTINUE_WAIT_FRAMES && frames > 0 && !tapped; ++f, --frames) {
            tapped = host.tapNamed && host.tapNamed(CONTINUE_BUTTON);
            if (!tapped) host.frame({});
        }
        if (!tapped) break;
        // The battle takes up play again once the continue has gone through; only then was it one.
        for (int f = 0; f < CONTINUE_WAIT_FRAMES && frames > 0; ++f, --frames) {
            auto* main = battle();
            if (!main || main->m_status != Play::mbTestMain::eStatus::UIContinue) break;
            host.frame({});
        }
        auto* main = battle();
        if (!main || main->m_status != Play::mbTestMain::eStatus::Play) {
            result.ended = main ? enumName(main->m_status) : "gone";
            if (main && main->m_status == Play::mbTestMain::eStatus::UIContinue)
                throw std::runtime_error("the continue offer did not take its \"" +
                                         std::string(CONTINUE_BUTTON) + "\"");
            break;
        }
        ++result.continues;
    }
    result.score = Play::mbUIMan::m_ScoreNum;
    result.timeUp = View::cChallenge::instance().timeUp();
    if (auto party = Play::mbPlayerMan::Instance()) {
        result.life = party->HPAll();
        // A unit's most life in this battle is its life raised by the accessories and passives it
        // brought, set when it first takes the field; one that never came keeps its plain life.
        for (const auto& unit : party->m_PlayerInfo)
            if (unit) result.maxLife += unit->boostLife > 0 ? unit->boostLife : unit->life;
    }
    return result;
}

void tapUnitSlot(const BattleHost& host, int slot) {
    auto party = Play::mbPlayerMan::Instance();
    if (!party) throw std::runtime_error("no battle is running");
    // The bar's rectangle is in fractions of the screen from its bottom left; its four slots lie
    // side by side along it.
    const Rect bar =
        Sys::cGameSetting::isReverseLayout() ? party->m_PlayerChangeRectRev : party->m_PlayerChangeRect;
    Vector2 screen = host.screen();
    DeviceEvent e = touchEvent(EventKind::PointerDown,
                               Vector2((bar.x + bar.width * (static_cast<float>(slot) - 0.5f) / 4) * screen.x,
                                       (bar.y + bar.height / 2) * screen.y));
    host.frame(std::span(&e, 1));
    e.kind = EventKind::PointerUp;
    host.frame(std::span(&e, 1));
}

void tapBombButton(const BattleHost& host) {
    tapBomb(host);
}

int unitOnField() {
    auto party = Play::mbPlayerMan::Instance();
    return party ? party->PlayIndex() + 1 : 0;
}

int64_t lifeOnField() {
    auto party = Play::mbPlayerMan::Instance();
    return party ? party->HP() : 0;
}

void woundUnit(int64_t life, bool all) {
    auto party = Play::mbPlayerMan::Instance();
    if (!party) throw std::runtime_error("no battle is running");
    life = std::max<int64_t>(life, 1);
    party->HP(life);
    if (all)
        for (auto& unit : party->m_PlayerInfo)
            if (unit && unit->hP > life) unit->hP = life;
}

namespace {

std::string pilot(const BattleHost& host, int frames, PilotStop stop, bool collecting, int& f) {
    using eStatus = Play::mbTestMain::eStatus;
    bool down = false;
    Vector2 finger;
    int formSeen = -1;  // the form of the boss on the field when first seen
    auto release = [&] {
        if (!down) return;
        DeviceEvent up = touchEvent(EventKind::PointerUp, finger);
        down = false;
        host.frame(std::span(&up, 1));
    };
    for (f = 0; f < frames; ++f) {
        watchScript();
        auto* main = battle();
        if (!main) {
            release();
            return "gone";
        }
        eStatus status = main->m_status;
        if (status != eStatus::Play && status >= eStatus::Win) {
            release();
            return enumName(status);
        }
        if (stop == PilotStop::Boss && main->CheckBoss()) {
            release();
            return "Boss";
        }
        if (auto* hud = Play::mbUIMan::Instance();
            stop == PilotStop::Warning && hud && hud->IsBossWarning()) {
            release();
            return "Warning";
        }
        if (auto* boss = stop == PilotStop::Form ? bossOnField() : nullptr) {
            if (formSeen < 0) {
                formSeen = boss->m_FormIdx;
            } else if (boss->m_FormIdx != formSeen) {
                release();
                return "Form";
            }
        }
        // A story that the stage script starts pauses the battle: a player reads it on, a tap a
        // second, until it closes.
        if (Story::mbWindow_StageStory::IsPalying()) {
            release();
            if (f % STORY_TAP_FRAMES == 0) {
                // The story goes on at a touch that is held, as a click of a mouse is.
                DeviceEvent tap = touchEvent(EventKind::PointerDown,
                                             Vector2(host.screen().x * 0.5f, host.screen().y * 0.7f));
                host.frame(std::span(&tap, 1));
                for (int held = 0; held < STORY_HOLD_FRAMES; ++held) host.frame({});
                tap.kind = EventKind::PointerUp;
                host.frame(std::span(&tap, 1));
            } else {
                host.frame({});
            }
            continue;
        }
        auto at = unitPosition();
        if (status != eStatus::Play || !at) {
            release();
            host.frame({});
            continue;
        }
        Vector2 screen = host.screen();
        if (!down) {
            // A finger on the lower middle of the screen, where no button lies.
            finger = Vector2(screen.x * 0.5f, screen.y * 0.3f);
            DeviceEvent press = touchEvent(EventKind::PointerDown, finger);
            down = true;
            host.frame(std::span(&press, 1));
            continue;
        }
        const bool lose = stop == PilotStop::Lose;
        Vector3 push = lose ? lure(*at) : threat(*at);
        // The bomb goes off when several bullets close in, and at a boss (or at any enemy while the
        // shots are sealed) as soon as it is charged.
        if (!lose && (push.magnitude() > BOMB_THREAT || bossOnField() || sealedShotsAndAnEnemyInLine(*at)) &&
            bombReady()) {
            release();
            tapBomb(host);
            continue;
        }
        // ... and so does the action skill.
        if (!lose && sealedShotsAndAnEnemyInLine(*at) && skillReady()) {
            release();
            tapSkill(host);
            continue;
        }
        Vector2 move;
        if (lose ? push.sqrMagnitude() > 0 : push.magnitude() > DODGE_THREAT) {
            Vector3 dir = push.normalized();
            move = Vector2(dir.x, dir.z) * DODGE_PIXELS;
        } else {
            std::optional<Vector2> item = collecting && !lose ? itemAt(*at) : std::nullopt;
            Vector2 aim = lose ? Vector2(0, HOME_Z) : item ? *item : aimAt();
            Vector2 home(aim.x - at->x, aim.y - at->z);
            // Slow down near the place, so that the unit comes to rest in line with the enemy: one
            // unit aside is enough for the shots to pass it by.
            const float way = home.magnitude();
            if (way > LINED_UP) move = home * (RETURN_PIXELS * std::min(1.0f, way / SLOW_DOWN) / way);
        }
        if (std::fabs(at->x) > FIELD_HALF_WIDTH && move.x * at->x > 0) move.x = -move.x;
        finger = Vector2(std::clamp(finger.x + move.x, 1.0f, screen.x - 1),
                         std::clamp(finger.y + move.y, 1.0f, screen.y - 1));
        // Bring the finger back toward the middle of the screen when it nears an edge.
        if (finger.x < screen.x * 0.15f || finger.x > screen.x * 0.85f || finger.y < screen.y * 0.1f ||
            finger.y > screen.y * 0.6f) {
            release();
            continue;
        }
        DeviceEvent moveEvent = touchEvent(EventKind::PointerMove, finger);
        host.frame(std::span(&moveEvent, 1));
    }
    release();
    return {};
}

}  // namespace

}  // namespace Braxo::Drive
