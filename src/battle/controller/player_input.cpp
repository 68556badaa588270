/*
 * Turns touches, the mouse and the back key into pause, bomb, unit-change and skill calls on the
 * HUD, and keeps the state behind drag movement. onUpdate works in a fixed order: death check,
 * pause handling, early returns for blocked input, then taps, slow play and movement. BeginStage
 * fills the tap, history and collision tables, which must exist before taps are read. Tap
 * rectangles are compared in viewport coordinates. The drag points playerPos and mousePos are
 * reset when input is interrupted, so that an old drag does not carry on.
 */
#include "battle/controller/player_input.h"

#include "battle/controller/battle_access.h"
#include "battle/controller/player_action_base.h"
#include "battle/hud/ui_man.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/runtime/entry_man.h"
#include "battle/runtime/test_main.h"
#include "core/game_setting.h"
#include "core/sound/se.h"
#include "core/text_util.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "server/global_value.h"

namespace Braxo::Play {

using namespace ControllerDetail;

namespace {

// The trigger of the action-skill motion: "Skill02", "Skill03", "Skill04", or none.
std::string skillTrigger(GM::eActionSkill skill) {
    using enum GM::eActionSkill;
    switch (skill) {
        case ShiningSpear:
        case DoubleSpear:
        case RollingShield:
        case GuardianShield:
        case ReflectShield:
        case Purification:
        case Yata1:
        case LargeShuriken:
        case RollingSaw:
        case MagicSword:
        case Tornado:
        case ReflectStorm:
        case GuardianShieldL:
        case LargeShuriken2:
        case RollingSaw2:
        case RevolveShield:
        case MagicSword2:
            return "Skill03";
        case ThrowingBomb:
        case BombThrowing:
        case ShurikenFire:
        case CleaveBoomerang:
            return "Skill04";
        // The drone skills have no trigger, so STATE_SKILL1_START becomes an empty string for
        // them.
        case MirrorDrone:
        case FollowDrone:
        case SearchDrone:
        case FixDrone:
        case FormationDrone:
        case HuntingDrone:
            return "";
        // Skills not listed above, None included, use the same trigger that onStart falls back to
        // without a player manager.
        default:
            return "Skill02";
    }
}

// Test stages skip both the pause request in onUpdate and the automatic pause in
// onApplicationPause.
bool isTestPlay() {
    return Sys::cGlobalValue::instance().playCategory() == GM::eStageCategory::Test;
}

}  // namespace

void mbPlayerInput::describe(Type<mbPlayerInput>& type) {
    type.field("HIST_NUM", &mbPlayerInput::HIST_NUM);
    type.field("OLD_POS_IDX", &mbPlayerInput::OLD_POS_IDX);
    type.field("STOP_RADIUS", &mbPlayerInput::STOP_RADIUS);
    type.field("STATE_DEAD", &mbPlayerInput::STATE_DEAD);
    type.field("STATE_RESTART", &mbPlayerInput::STATE_RESTART);
    type.field("STATE_BOMB_START", &mbPlayerInput::STATE_BOMB_START);
    type.field("m_LeftWall", &mbPlayerInput::m_LeftWall);
    type.field("m_RightWall", &mbPlayerInput::m_RightWall);
    type.field("m_ForwardWall", &mbPlayerInput::m_ForwardWall);
    type.field("m_BackWall", &mbPlayerInput::m_BackWall);
    type.field("m_MaxSpeed", &mbPlayerInput::m_MaxSpeed);
    type.field("m_HitWait", &mbPlayerInput::m_HitWait);
    type.field("m_PlayerRadius", &mbPlayerInput::m_PlayerRadius);
    type.field("m_InputCenter", &mbPlayerInput::m_InputCenter);
    type.field("m_TapDecisionTime", &mbPlayerInput::m_TapDecisionTime);
    type.field("m_TapDecisionLength", &mbPlayerInput::m_TapDecisionLength);
    type.method("OnFloorEvent", &mbPlayerInput::OnFloorEvent);
}

void mbPlayerInput::BeginStage(Vector3 pos) {
    m_MoveZan = 0;
    m_CurrentID = -1;
    playerPos = mousePos = Vector3();
    currentPos = Vector2();
    nowPos = Vector3(-1, 0, 0);
    m_TapTimer = 0;
    m_TapTimes.assign(TAP_NUM, 0.0f);
    m_TapPos.assign(TAP_NUM, Vector3());
    m_FrontTimer = 0;
    int hist = 64;
    // The history has at least one entry even if the setting is 0, and each entry starts at pos,
    // so none points away from the starting place.
    if (auto pm = mbPlayerMan::Instance(); pm && pm->ETC) hist = std::max(pm->ETC->UNIT_TURN_AVERAGE_MAX, 1);
    m_PosHists.assign(hist, pos);
    m_LastDelta = 0;
    m_HistIdx = 0;
    m_HitWallCount = m_HitWallCountSub = 0;
    m_CollisionPoint.assign(COLL_NUM, Vector3());
    m_CollisionNormal.assign(COLL_NUM, Vector3(0, 0, 1));
    m_HitCount = m_LastHitCount = 0;
    m_CacheMap = m_CacheTri = -1;
    m_DoubleTapTimer = 0;
}

// Emptying m_TapTimes also makes the size test in onUpdate succeed, so an update that gets that
// far after this call runs BeginStage again at the unit's current position.
void mbPlayerInput::EndStage() {
    m_TapTimes.clear();
    m_TapPos.clear();
    m_PosHists.clear();
    m_CollisionPoint.clear();
    m_CollisionNormal.clear();
}

void mbPlayerInput::onStart() {
    m_Anim = getComponentInChildren<Animator>(true);
    m_ActionBase = getComponentInChildren<mbPlayerActionBase>(true);
    m_SlowMode = false;
    m_DeadTrigger = false;
    m_PlayerMan = mbPlayerMan::Instance();
    auto* pm = m_PlayerMan.get();
    if (pm) {
        // The conversion overwrites the player manager's own rectangles. A second pass would
        // convert values already converted, which the flag prevents.
        if (!resolutionAdjustmentHasEnabled) {
            static constexpr const char* names[] = {
                "m_PauseRect",   "m_PlayRect",         "m_PlayRect2",          "m_BombRect",
                "m_BombRectRev", "m_PlayerChangeRect", "m_PlayerChangeRectRev"};
            // Matched with names by position, so both arrays must keep the same order and length.
            Rect* rects[] = {&pm->m_PauseRect,          &pm->m_PlayRect,    &pm->m_PlayRect2,
                             &pm->m_BombRect,           &pm->m_BombRectRev, &pm->m_PlayerChangeRect,
                             &pm->m_PlayerChangeRectRev};
            for (size_t i = 0; i < std::size(rects); ++i)
                *rects[i] = Sys::Helper::ConvertRectOnWideScreen(*rects[i], names[i]);
            resolutionAdjustmentHasEnabled = true;
        }
        STATE_SKILL1_START = skillTrigger(pm->m_Param ? pm->m_Param->actionSkill : GM::eActionSkill::None);
    } else {
        STATE_SKILL1_START = "Skill02";
    }
    startRoutine(IdleSpeedAction());
    if (pm && pm->ETC) {
        HIST_NUM = pm->ETC->UNIT_TURN_AVERAGE_MAX;
        OLD_POS_IDX = pm->ETC->UNIT_TURN_AVERAGE;
        STOP_RADIUS = pm->ETC->UNIT_TURN_STOP_RADIUS;
    }
}

// Runs without end and looks at the animator every frame. Only the Idle state plays at
// m_SpeedRate; other states are put back to 1, so a changed rate does not leak into them.
Routine mbPlayerInput::IdleSpeedAction() {
    for (;;) {
        if (auto* anim = m_Anim.get())
            anim->setSpeed(anim->currentStateName() == "Idle" ? m_SpeedRate : 1.0f);
        co_await nextFrame();
    }
}

// m_DeadTrigger lets each trigger fire once per change: death when HP is 0, restart when HP is
// above 0 again. Without an animator the death step is not taken. The player manager must exist,
// which onUpdate checks before calling.
void mbPlayerInput::CheckAlive() {
    auto* pm = m_PlayerMan.get();
    if (!m_DeadTrigger && pm->m_HP == 0 && m_Anim) {
        m_Anim->setTrigger(STATE_DEAD);
        if (m_ActionBase) m_ActionBase->m_Velocity = Vector3();
        playerPos = mousePos = Vector3();
        m_DeadTrigger = true;
    } else if (m_DeadTrigger && pm->m_HP > 0) {
        if (m_Anim) m_Anim->setTrigger(STATE_RESTART);
        m_DeadTrigger = false;
    }
}

void mbPlayerInput::resetDrag() {
    playerPos = mousePos = Vector3();
    if (m_ActionBase) m_ActionBase->m_Velocity = Vector3();
}

void mbPlayerInput::onUpdate() {
    m_Camera = Camera::main();
    float aspect = m_Camera ? m_Camera->aspect() : 1;
    auto* pm = m_PlayerMan.get();
    if (!pm) return;
    // Covers an update that comes before BeginStage or after EndStage; without it the tap tables
    // would be indexed while empty.
    if (m_TapTimes.size() < TAP_NUM) BeginStage(transform().position());
    CheckAlive();
    auto* ui = hud();
    if (!ui || ui->isReviveAction()) return;

    m_mouseDown = Input::mouseButtonDown(0);
    m_mouseMove = Input::mouseButton(0);

    bool request = false;
    if (!isTestPlay()) {
        auto* main = mbTestMain::Instance();
        // CheckPause also records the press in inputPos and checkPos, which the resume step below
        // uses as the new drag start.
        bool tap = main && main->isProhibitPause() ? false : CheckPause();
        bool escape = Input::backDown();
        // With the whole party down the continue offer is up and the pause button is out of reach:
        // the back key then belongs to the windows over the battle, and must not pause it as well.
        if (escape && !m_EscapeKey && pm->HPAll() > 0)
            request = tap || !ui->isPaused();
        else
            request = tap;
        // Holds the key state of the previous frame, so a held back key counts once. Because of
        // the isPaused test above, the back key can request a pause here but not end one; ending
        // it takes a tap on the pause rectangle.
        m_EscapeKey = escape;
    }

    if (ui->isPaused() || ui->isTutorialPaused()) {
        // A tutorial pause alone ignores the request. In an ordinary pause the request calls
        // UsePause, which here ends the pause.
        if (!(ui->isPaused() && request)) return;
        ui->UsePause();
        if (m_ActionBase) m_ActionBase->m_Velocity = Vector3();
        m_MoveZan = 0;
        if (Input::touchSupported()) {
            // Presses begun before the resume are forgotten, so lifting such a finger afterwards
            // does not count as a tap.
            std::fill(m_TapTimes.begin(), m_TapTimes.end(), 0.0f);
            std::fill(m_TapPos.begin(), m_TapPos.end(), Vector3());
        }
        // The drag starts afresh from the recorded press and the unit's present position, leaving
        // no distance over from before the pause.
        mousePos = GetScaledPos(checkPos);
        playerPos = viewportOf(transform().position());
        currentPos = inputPos;
        m_TapTimer = 0;
        return;
    }
    if (request) {
        // Returning right after opening the pause keeps the same press from also reaching
        // handleTaps.
        ui->UsePause();
        resetDrag();
        nowPos = Vector3(-1, 0, 0);
        m_CurrentID = -1;
        return;
    }
    // Blocked input drops the drag every frame, so the unit does not go on with an old velocity
    // when control returns.
    if (ui->isProhibitInput() || pm->WormholeBusy || pm->m_DeadBusy) {
        resetDrag();
        return;
    }

    bool doubleTap = Sys::cGameSetting::isDoubleTapSkill();
    bool reverse = Sys::cGameSetting::isReverseLayout();
    Rect bombRect = reverse ? pm->m_BombRectRev : pm->m_BombRect;
    Rect changeRect = reverse ? pm->m_PlayerChangeRectRev : pm->m_PlayerChangeRect;
    Rect playRect = pm->m_PlayRect;
    if (doubleTap) m_DoubleTapTimer = std::max(m_DoubleTapTimer - frameTime(), 0.0f);
    if (m_TapTimer > 0) m_TapTimer = std::max(m_TapTimer - frameTime(), 0.0f);

    handleTaps(bombRect, changeRect, playRect, doubleTap, aspect);
    updateSlowPlay();
    playerMoveRelative();
    m_HitCount = 0;
}

// Applies one finished tap. The rectangles are tested in the order bomb, change, play, so where
// they overlap the earlier one wins.
void mbPlayerInput::applyTap(Vector3 p, Rect bombRect, Rect changeRect, Rect playRect, bool doubleTap,
                             bool checkRoster, bool& changed) {
    auto* ui = hud();
    auto* pm = m_PlayerMan.get();
    Vector2 q(p.x, p.y);
    if (bombRect.contains(q)) {
        ui->UseBomb();
    } else if (changeRect.contains(q)) {
        // Set by the first accepted change, so several fingers lifted in one frame cause a single
        // unit change.
        if (changed) return;
        // Splits the rectangle into four equal slots: with x 0.1 and width 0.8, a tap at 0.55
        // gives 0.45 * 4 / 0.8 = 2.25, slot 2.
        int slot = static_cast<int>((p.x - changeRect.x) * 4 / changeRect.width);
        // The mouse path passes false and hands the slot on unchecked. The touch path wants a
        // roster entry with HP left; a refused slot leaves changed false, so another finger may
        // still make the change.
        if (!checkRoster) {
            ui->UsePlayerChange(slot);
            changed = true;
        } else if (slot >= 0 && slot < static_cast<int>(pm->m_PlayerInfo.size()) && pm->m_PlayerInfo[slot] &&
                   pm->m_PlayerInfo[slot]->hP > 0) {
            ui->UsePlayerChange(slot);
            changed = true;
        }
    } else if (playRect.contains(q)) {
        if (!doubleTap) {
            ui->UseSkill1();
        } else if (m_DoubleTapTimer > 0) {
            ui->UseSkill1();
            m_DoubleTapTimer = 0;
        } else {
            m_DoubleTapTimer = m_PlayerMan->ETC ? m_PlayerMan->ETC->DOUBLE_TAP_INTERVAL : 0.5f;
        }
    }
}

// Taps are decided on release. A press inside one of the rectangles stores its point and time; the
// release is then judged by where it happens, which may be a different rectangle from the press.
void mbPlayerInput::handleTaps(Rect bombRect, Rect changeRect, Rect playRect, bool doubleTap, float aspect) {
    auto inAny = [&](Vector3 p) {
        Vector2 q(p.x, p.y);
        return bombRect.contains(q) || changeRect.contains(q) || playRect.contains(q);
    };
    auto viewport = [&](Vector2 screen) {
        return m_Camera ? m_Camera->screenToViewportPoint(Vector3(screen.x, screen.y, 0)) : Vector3();
    };
    double now = realTime();
    bool changed = false;
    if (Input::touchSupported()) {
        for (const Touch& touch : Input::touches()) {
            int slot = touch.fingerId + FINGER_ID;
            if (slot < 0 || slot >= TAP_NUM) continue;  // the tables hold the mouse and ten fingers
            Vector3 p = viewport(touch.position);
            if (touch.phase == TouchPhase::Began) {
                // A stored time above 0 doubles as the mark of a pending press. A press outside
                // the rectangles stores nothing, so its release is ignored.
                if (inAny(p)) {
                    m_TapPos[slot] = p;
                    m_TapTimes[slot] = static_cast<float>(now);
                }
            } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
                if (m_TapTimes[slot] > 0) {
                    Vector3 down = m_TapPos[slot];
                    // Scaling x by the aspect measures both axes in units of screen height: at an
                    // aspect of 0.5, a sideways move of 0.1 counts as 0.05.
                    float travel = Vector2(aspect * (down.x - p.x), down.y - p.y).magnitude();
                    float held = static_cast<float>(now) - m_TapTimes[slot];
                    if (held < m_TapDecisionTime && travel < m_TapDecisionLength)
                        applyTap(p, bombRect, changeRect, playRect, doubleTap, true, changed);
                }
                // Cleared even when the release was too late or too far, so the slot is free for
                // the next finger with this id.
                m_TapTimes[slot] = 0;
            }
        }
        // The mouse path is skipped on touch devices, so a touch that is also reported as a mouse
        // button does not act twice.
        return;
    }
    Vector3 p = viewport(Input::mousePosition());
    if (m_mouseDown && inAny(p)) {
        m_TapPos[MOUSE_ID] = p;
        m_TapTimes[MOUSE_ID] = static_cast<float>(now);
    }
    if (!m_mouseMove && m_TapTimes[MOUSE_ID] > 0) {
        float held = static_cast<float>(now) - m_TapTimes[MOUSE_ID];
        // The mouse has no limit on holding time or travel; a release later than its press is
        // enough.
        if (held > 0) applyTap(p, bombRect, changeRect, playRect, doubleTap, false, changed);
        m_TapTimes[MOUSE_ID] = 0;
    }
}

void mbPlayerInput::updateSlowPlay() {
    auto* ui = hud();
    auto* pm = m_PlayerMan.get();
    m_SlowMode = Sys::cGameSetting::isUntouchSlowPlay() && !m_mouseDown && !m_mouseMove && !isDisableSlow;
    float scale = m_SlowMode ? (pm->ETC ? pm->ETC->SLOW_TIME_SCALE : 0.5f) : 1.0f;
    float before = ui->m_PlayTimeScale;
    // Recorded even when the engine's scale is left alone below. The cutting bomb restores this
    // value when its stop ends, so a change made during the cut-in is not lost.
    ui->m_PlayTimeScale = scale;
    if (scale != before && !ui->m_BossDeadActionObj && !ui->m_BombCutInBusy) gameTime().setTimeScale(scale);
}

// Tells whether a press begun this frame lies in r1, and records the press in inputPos and
// checkPos even when it lies outside.
bool mbPlayerInput::CheckTapRect(Rect r1) {
    auto* ui = hud();
    if (ui && (ui->isPaused() || ui->isTutorialPaused())) {
        // Cleared during a pause so that an older press is not taken for the one that ends it.
        inputPos = Vector2();
        checkPos = Vector3();
    }
    auto camera = Camera::main();
    auto viewport = [&](Vector2 screen) {
        return camera ? camera->screenToViewportPoint(Vector3(screen.x, screen.y, 0)) : Vector3();
    };
    // A mouse press settles the answer alone; touches are looked at only in frames without one.
    if (Input::mouseButtonDown(0)) {
        inputPos = Input::mousePosition();
        checkPos = viewport(inputPos);
        return r1.contains(Vector2(checkPos.x, checkPos.y));
    }
    if (Input::touchSupported()) {
        for (const Touch& touch : Input::touches()) {
            if (touch.phase != TouchPhase::Began) continue;
            inputPos = touch.position;
            checkPos = viewport(inputPos);
            if (r1.contains(Vector2(checkPos.x, checkPos.y))) return true;
        }
    }
    return false;
}

bool mbPlayerInput::CheckPause() {
    return m_PlayerMan && CheckTapRect(m_PlayerMan->m_PauseRect);
}

void mbPlayerInput::onApplicationPause(bool paused) {
    if (!paused || isTestPlay()) return;
    auto* ui = hud();
    auto* pm = m_PlayerMan.get();
    // With the whole party down the pause is not opened, as for the back key in onUpdate.
    if (!ui || !pm || pm->HPAll() == 0) return;
    // UsePause also serves to end a pause, so it must not be called when one is already up.
    if (ui->isProhibitInput() || ui->isReviveAction() || ui->isPaused() || ui->isTutorialPaused()) return;
    ui->UsePause();
    resetDrag();
    nowPos = Vector3(-1, 0, 0);
    m_CurrentID = -1;
}

// Reached from mbPlayerEvent::FootPrint on a footstep; off the water a step has neither splash nor
// sound.
void mbPlayerInput::OnFloorEvent() {
    if (!m_OnWater) return;
    if (auto* entry = mbEntryMan::Instance())
        entry->GenBundleEffect(m_WaterPos, GM::eElement::None, SPLASH_ID, 1);
    Sys::cSe::PlayOneShot(Sys::eSeId::MAP_PUB_water_splash);
}

Vector3 mbPlayerInput::viewportOf(Vector3 world) const {
    return m_Camera ? m_Camera->worldToViewportPoint(world) : Vector3();
}

// Follows the view ray to height 0: an origin 10 high with a direction y of -0.5 gives t = 20.
Vector3 mbPlayerInput::floorUnder(Vector3 viewport) const {
    if (!m_Camera) return Vector3();
    Ray ray = m_Camera->viewportPointToRay(Vector2(viewport.x, viewport.y));
    // A level ray never crosses the floor, and dividing by its y of 0 must be avoided, so the
    // ray's origin is returned.
    if (ray.direction.y == 0) return ray.origin;
    float t = -ray.origin.y / ray.direction.y;
    Vector3 p = ray.point(t);
    // Removes the rounding remainder, so the result lies exactly on the floor plane.
    p.y = 0;
    return p;
}

}  // namespace Braxo::Play
