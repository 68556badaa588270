/*
 * Links two warp points of equal id and hands the unit over from one to the other. Two routines
 * run side by side: MoveAction finds the partner and keeps m_Active and m_PairActive up to date,
 * and WarpAction reads them to decide whether a nearby unit may enter. m_WarpOut and its countdown
 * keep a point that the unit has just arrived at from sending it straight back.
 */
#include "battle/gimmicks/gimmick_action_025.h"

#include <cmath>

#include "battle/bullets/bullet_man.h"
#include "battle/effects/material_color.h"
#include "battle/hud/ui_man.h"
#include "battle/party/calc.h"
#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/player_man.h"
#include "engine/animation/animator.h"
#include "engine/base/numbers.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

namespace {
constexpr float DEFAULT_OBJECT_RADIUS = 1.5f;
constexpr float DEFAULT_IN_SENSOR = 4;
constexpr float DEFAULT_OUT_SENSOR = 6;
constexpr float DEFAULT_OUT_TIME = 0.1f;

bool wholyInside(Vector3 p, float r) {
    return cCalc::IsAllInCamera({p.x, p.z}, r);
}
}  // namespace

void mbGimmickAction025::SetParams(const std::vector<float>& vals) {
    m_Id = toInt(Param(vals, 0, float(m_Id)));
    // The two points of a pair share a colour: the pair id picks it.
    if (auto tint = getComponentInChildren<Eff_MaterialColor>(true)) tint->_attributeID = GM::eElement(m_Id);
}

void mbGimmickAction025::onStart() {
    mbGimmickActionBase::onStart();
    startRoutine(WarpAction());
    startRoutine(MoveAction());
}

void mbGimmickAction025::onUpdate() {
    DriftWithMap();
    CheckVisible();
}

// Searches only siblings under the same parent and returns the first other point with this id. The
// result is empty without a parent or a match.
Ref<GameObject> mbGimmickAction025::GetNextPoint() const {
    auto parent = transform().parent();
    if (!parent) return {};
    for (Transform* child : parent->children()) {
        auto point = child->gameObject().getComponent<mbGimmickAction025>().get();
        if (point && point != this && point->m_Id == m_Id) return Ref<GameObject>(&child->gameObject());
    }
    return {};
}

Routine mbGimmickAction025::MoveAction() {
    // The HUD has to exist before the first camera test and animator trigger.
    co_await until([] { return mbUIMan::Instance() != nullptr; });
    auto party = mbPlayerMan::Instance();
    const float r =
        party && party->gimmick() ? party->gimmick()->WARP_POINT_OBJECT_RADIUS : DEFAULT_OBJECT_RADIUS;
    bool paired = false;
    while (true) {
        m_Active = wholyInside(transform().position(), r);
        Ref<GameObject> partner = m_NextPoint;
        // The partner may not be there yet, so the search repeats each frame until it succeeds,
        // and the found point is then kept.
        if (!paired) {
            partner = GetNextPoint();
            if (auto other = partner.get()) {
                Vector3 d = other->transform().position() - transform().position();
                // Two points at the same spot give no direction to turn to.
                if (d.x != 0 || d.z != 0) {
                    auto turned = FindNamed(gameObject(), "control");
                    GameObject& target = turned ? *turned : gameObject();
                    // Turns the point toward its partner: a partner along +x gives 90 - 0 = 90
                    // degrees, one along +z gives 90 - 90 = 0.
                    target.transform().setRotation(
                        Quaternion::euler(0, 90 - std::atan2(d.z, d.x) / kDeg2Rad, 0));
                }
                paired = true;
                m_NextPoint = partner;
            }
        }
        auto anim = FirstAnimator().get();
        if (!m_Active) {
            // m_PairActive remembers the last trigger sent, so "On" and "Off" fire only when the
            // state changes.
            if (m_PairActive) {
                if (anim) anim->setTrigger("Off");
                m_PairActive = false;
            }
        } else if (auto other = partner.get()) {
            if (wholyInside(other->transform().position(), r)) {
                if (!m_PairActive) {
                    if (anim) anim->setTrigger("On");
                    m_PairActive = true;
                }
            } else if (m_PairActive) {
                if (anim) anim->setTrigger("Off");
                m_PairActive = false;
            }
        }
        co_await nextFrame();
    }
}

Routine mbGimmickAction025::WarpAction() {
    co_await until([] { return mbUIMan::Instance() != nullptr; });
    while (true) {
        co_await nextFrame();
        auto party = mbPlayerMan::Instance();
        auto hud = mbUIMan::Instance();
        auto bullets = mbBulletMan::Instance();
        if (!party || !hud || !bullets || party->WormholeBusy) continue;
        bool ok = !hud->BombBusy() && !hud->BombMotionBusy() && m_Active && !hud->m_TimeStop;
        auto cause = UnitInvincibleCause();
        // No warp starts while the unit is invincible from a revival or a bomb.
        if (cause == eCauseInvincible::REVIVE || cause == eCauseInvincible::BOMB) continue;
        auto unit = bullets->m_PlayerObj.get();
        if (!ok || !unit || !UnitOnField()) continue;
        const cGimmickEigenvalue* t = party->gimmick().get();
        float d = (transform().position() - unit->transform().position()).magnitude();
        // Two distances keep the state from flickering at one border. With the defaults, a unit
        // closer than 4 can enter, one at 6 or more counts as gone, and between them nothing
        // changes.
        if (d < (t ? t->WARP_POINT_IN_SENSOR : DEFAULT_IN_SENSOR)) {
            if (m_WarpOut) {
                // While the unit stays near its arrival point the countdown is refilled, so the
                // point opens again only after the unit has spent the full time beyond the outer
                // distance.
                m_WarpOutCount = t ? t->WARP_POINT_OUT_TIME : DEFAULT_OUT_TIME;
            } else if (m_PairActive) {
                party->WarpPointIn(object(), m_NextPoint);
            }
        } else if (d >= (t ? t->WARP_POINT_OUT_SENSOR : DEFAULT_OUT_SENSOR)) {
            if (m_WarpOut && m_WarpOutCount > 0) {
                m_WarpOutCount -= gameTime().deltaTime();
                if (m_WarpOutCount <= 0) {
                    m_WarpOutCount = 0;
                    m_WarpOut = false;
                }
            }
        }
    }
}

void mbGimmickAction025::describe(Type<mbGimmickAction025>& type) {
    type.field("m_Id", &mbGimmickAction025::m_Id);
    type.field("m_Active", &mbGimmickAction025::m_Active);
    type.field("m_WarpOut", &mbGimmickAction025::m_WarpOut);
    type.field("m_WarpOutCount", &mbGimmickAction025::m_WarpOutCount);
    type.field("m_PairActive", &mbGimmickAction025::m_PairActive);
    type.link("m_NextPoint", &mbGimmickAction025::m_NextPoint);
}

}  // namespace Braxo::Play
