// The attack-pattern tool's routines: the attack preview, the pattern test, and the repeated
// launches of one pattern that both start.
#include "battle/bullets/launch_position.h"
#include "battle/controller/player_action_base.h"
#include "battle/party/player_man.h"
#include "core/sound/se.h"
#include "devtools/pat_manager.h"
#include "devtools/repeat_fire.h"
#include "engine/scene/game_object.h"

namespace Braxo::Tool::PAT {

namespace {

// Applied by the single launch of the preview only; shots of the repeated launches keep the size
// they are made with.
constexpr float kSingleShotScale = 4;

}  // namespace

// Looks up in two steps: the launch point selects an entry of the table, and that entry is the
// index of the pattern. With a table of {2, 0}, point 0 has pattern 2 and point 1 has pattern 0.
// Either index out of range gives null, which callers treat as a point that doesn't fire. The list
// may hold a null pattern too, so the result must be checked.
std::shared_ptr<cPlayerBulletLaunchPattern> mbPATManager::PatternOfLaunchPoint(int p) const {
    if (!m_BulletAttackPatternEditor || !m_BulletPatternEditor) return nullptr;
    const auto& table = m_BulletAttackPatternEditor->m_BulletLaunchPatternTable;
    if (p < 0 || p >= static_cast<int>(table.size())) return nullptr;
    const int entry = table[static_cast<size_t>(p)];
    const auto& patterns = m_BulletPatternEditor->m_BulletLaunchPattern;
    if (entry < 0 || entry >= static_cast<int>(patterns.size())) return nullptr;
    return patterns[static_cast<size_t>(entry)];
}

// Launch point p of the unit on the field; with `ownObjectOnly` the launch position component must
// sit on the unit's object itself.
Ref<GameObject> mbPATManager::LaunchPointObject(int p, bool ownObjectOnly) const {
    // Looked up afresh on each call, so the result belongs to the unit that is on the field now.
    // It can be empty, with no unit, no launch component or no such point.
    auto unit = m_Bman ? m_Bman->m_PlayerObj : Ref<GameObject>();
    if (!unit) return {};
    auto launch = ownObjectOnly ? unit->getComponent<Play::mbLaunchPosition>()
                                : unit->getComponentInChildren<Play::mbLaunchPosition>(true);
    if (!launch || p < 0 || p >= static_cast<int>(launch->m_PositionObject.size())) return {};
    return launch->m_PositionObject[static_cast<size_t>(p)];
}

// Fires one volley of a pattern with the current party slot's element and the unit's launch angle.
// The position is read at the moment of firing, so shots follow a moving launch point. The shot is
// handed back so that the caller can alter it; without a bullet or party manager the result is
// empty and no sound plays.
Ref<GameObject> mbPATManager::FireShot(const cPlayerBulletLaunchPattern& pattern, int volley,
                                       GameObject& from, eBulletType type) {
    if (!m_Bman || !m_Pman) return {};
    const Vector3 at = from.transform().position();
    // Stays 0 when there is no unit or it has no action controller.
    float angle = 0;
    if (auto unit = m_Bman->m_PlayerObj)
        if (auto controller = unit->getComponentInChildren<Play::mbPlayerActionBase>())
            angle = controller->m_LaunchAngle;
    const int slot = m_Pman->PlayIndex();
    // Zero-based like the index in SlotColor, but passed on without a range check: an element of
    // value 0 becomes -1.
    const int attribute = static_cast<int>(m_Pman->GetElement(slot)) - 1;
    // The launch point's own object goes with the position: the party's shot kinds are told apart
    // by the unit's shot class through it, as the unit's own shots are.
    auto shot = m_Bman->LaunchBullet(from, at + Vector3{pattern.m_LaunchPointX, 0, pattern.m_LaunchPointZ},
                                     volley, angle, attribute, type, 0, slot, 0, 0, 0);
    // Plays once per volley, so a pattern whose table lists three volleys starts its sound three
    // times in one launch.
    Sys::cSe::PlayOneShot(pattern.m_SeId);
    return shot;
}

// The attack preview.

Routine mbPATManager::ModePlay() {
    // Entered through the back button, the mode is already Play. Saving it again would make Play
    // its own previous mode, and the back button would then swap Play with Play.
    if (m_Mode != eMode::Play) {
        m_FrontMode = m_Mode;
        m_Mode = eMode::Play;
    }
    // Drops a request left from before, such as the Return that the back button has just set,
    // which would otherwise end this routine in its first pass.
    m_Button = eButton::None;
    InitEnemyObj();
    InitDamage();
    InitDPS();
    co_await nextFrame();
    for (;;) {
        // At most one request is handled per frame. Each case that goes on resets m_Button, or a
        // single press would be carried out again every frame and the toggles would flicker.
        switch (m_Button) {
            case eButton::Return:
                DeleteEnemyObj();
                // The repeated launches run as routines of their own and end only when they see
                // this flag, so leaving the preview has to raise it.
                m_IsTapStopBullet = true;
                co_return;
            case eButton::Box:
                SetPossibleEnemyObj(!(m_EnemyObj[0] && m_EnemyObj[0]->activeSelf()));
                m_Button = eButton::None;
                break;
            case eButton::Reset:
                InitDamage();
                InitDPS();
                m_Button = eButton::None;
                break;
            case eButton::LaunchBulletPattern:
                m_IsTapStopBullet = !m_IsTapStopBullet;
                if (!m_IsTapStopBullet && m_BulletAttackPatternEditor) {
                    const int points =
                        static_cast<int>(m_BulletAttackPatternEditor->m_BulletLaunchPatternTable.size());
                    // Each launch point with a pattern gets its own routine, so every point keeps
                    // the interval of its own pattern. All of them watch the same flag, and one
                    // press stops them together.
                    for (int p = 0; p < points; ++p)
                        if (PatternOfLaunchPoint(p))
                            startRoutine(DisplayBulletAttackPatternTest(LaunchPointObject(p, false), p));
                }
                m_Button = eButton::None;
                break;
            case eButton::LaunchAttackPatternOne:
                // A single launch also ends any repeated fire, so that its shots can be seen
                // alone.
                m_IsTapStopBullet = true;
                if (m_BulletAttackPatternEditor) {
                    const int points =
                        static_cast<int>(m_BulletAttackPatternEditor->m_BulletLaunchPatternTable.size());
                    for (int p = 0; p < points; ++p) {
                        auto pattern = PatternOfLaunchPoint(p);
                        auto from = LaunchPointObject(p, false);
                        if (!pattern || !from || !pattern->m_BulletLaunchBaseTable) continue;
                        for (int v : *pattern->m_BulletLaunchBaseTable)
                            if (auto shot = FireShot(*pattern, v, *from, BULLET_TYPE))
                                shot->transform().setLocalScale(Vector3::one() * kSingleShotScale);
                    }
                }
                m_Button = eButton::None;
                break;
            default:
                break;
        }
        co_await nextFrame();
    }
}

// Repeats the pattern of one launch point until the stop flag is raised. The object passed in is
// not used: the launch point is looked up again before each volley, so the fire moves over to a
// new unit when the party changes.
Routine mbPATManager::DisplayBulletAttackPatternTest(Ref<GameObject> /*launch*/, int launchPoint) {
    m_IsTapStopBullet = false;
    auto pattern = PatternOfLaunchPoint(launchPoint);
    if (!pattern) co_return;
    co_await repeatFire(pattern->m_LaunchInterval, &m_IsTapStopBullet, [this, pattern, launchPoint] {
        const auto table = pattern->m_BulletLaunchBaseTable;
        // True keeps the repeat alive without firing, so the routine goes on waiting out its
        // interval and looks again.
        if (!table) return true;
        for (int v : *table) {
            // The table is checked again on every volley because it may have become shorter since
            // the routine started: launch point 2 needs at least three entries.
            if (!m_BulletAttackPatternEditor ||
                launchPoint >=
                    static_cast<int>(m_BulletAttackPatternEditor->m_BulletLaunchPatternTable.size()))
                break;
            auto from = LaunchPointObject(launchPoint, false);
            // Ends this launch only. The repeat goes on and tries again after the next interval.
            if (!from) break;
            const auto& volleys = m_BulletBaseEditor
                                      ? m_BulletBaseEditor->m_BulletLaunchBase
                                      : std::vector<std::shared_ptr<cPlayerBulletLaunchBase>>();
            // Volley numbers double as indices into the base list, while spawn positions count
            // from 0: volley 3 sets position 2. Volley 0 has no position to set. This must come
            // before FireShot, so that the position is in place when the volley is launched.
            if (v > 0 && v < static_cast<int>(volleys.size()) && volleys[static_cast<size_t>(v)] &&
                volleys[static_cast<size_t>(v)]->m_SpawnId > 0 && m_Bman) {
                const auto& volley = *volleys[static_cast<size_t>(v)];
                m_Bman->SetSpawnPos(volley.m_OtherPositionX, volley.m_OtherPositionZ, v - 1);
            }
            FireShot(*pattern, v, *from, BULLET_TYPE);
        }
        return true;
    });
}

// The pattern test.

Routine mbPATManager::ModeTest() {
    // Saves the previous mode only on a real change, for the same reason as in ModePlay.
    if (m_Mode != eMode::Test) {
        m_FrontMode = m_Mode;
        m_Mode = eMode::Test;
    }
    m_Button = eButton::None;
    for (;;) {
        if (m_Button == eButton::Return) {
            m_IsTapStopBullet = true;
            // The selection ends with the test, so the pattern list opens with nothing highlighted
            // next time.
            m_SelectedIndex = -1;
            co_return;
        }
        if (m_Button == eButton::LaunchBulletPattern) {
            m_IsTapStopBullet = !m_IsTapStopBullet;
            // Only the press that turns fire on starts a routine; the other press just raises the
            // flag, and the running repeat ends itself. This test fires from point 0 and needs the
            // launch component on the unit's own object.
            if (!m_IsTapStopBullet)
                startRoutine(
                    DisplayBulletPatternTest(m_SelectedIndex, BULLET_TYPE, LaunchPointObject(0, true)));
            m_Button = eButton::None;
        }
        co_await nextFrame();
    }
}

Routine mbPATManager::DisplayBulletPatternTest(int patternIndex, eBulletType type, Ref<GameObject> launch) {
    co_await nextFrame();
    m_IsTapStopBullet = false;
    if (patternIndex == -1 || !m_BulletPatternEditor) co_return;
    const auto& patterns = m_BulletPatternEditor->m_BulletLaunchPattern;
    // The index comes from the list of names, which is a separate list from the patterns, so it is
    // checked against the patterns here.
    if (patternIndex < 0 || patternIndex >= static_cast<int>(patterns.size())) co_return;
    auto pattern = patterns[static_cast<size_t>(patternIndex)];
    if (!pattern) co_return;
    // Unlike the preview, this keeps the launch object it was given and sets no spawn positions.
    co_await repeatFire(pattern->m_LaunchInterval, &m_IsTapStopBullet, [this, pattern, type, launch] {
        if (!launch) {
            // With the launch object gone the repeat ends for good. Raising the flag as well turns
            // the button's label back to fire, and the next press starts a new repeat.
            m_IsTapStopBullet = true;
            return false;
        }
        if (pattern->m_BulletLaunchBaseTable)
            for (int v : *pattern->m_BulletLaunchBaseTable) FireShot(*pattern, v, *launch, type);
        return true;
    });
}

}  // namespace Braxo::Tool::PAT
