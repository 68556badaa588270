/*
 * Replaces a class's old shield volley with a new one. FirstFrame fades the volley remembered in
 * the class's statics, writes lifetime and speed 0 into the launch base, sets how long the unit
 * faces front, notes the new serial group and launches. The statics link one use to the next, so
 * they must be read before they are overwritten.
 */
#include "battle/skills/shield.h"

#include <array>

#include "battle/bullets/bullet_base.h"
#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/bullets/launch_position.h"
#include "battle/controller/player_action_base.h"
#include "battle/effects/barriers.h"
#include "battle/hud/ui_skill_icon.h"
#include "battle/party/knight_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/skills/skill_kit.h"
#include "engine/physics/collider.h"

namespace Braxo::Play {

namespace {

// Drops the low 8 bits of a serial: 0x0305 and 0x0312 both belong to group 0x0300. A masked value
// always ends in 00, which is why NO_GROUP, being 1, can match none.
constexpr uint32_t kGroupMask = ~0xFFu;

}  // namespace

void mbPlayerSkillShield::describe(Type<mbPlayerSkillShield>& type) {
    type.link("m_ActionBase", &mbPlayerSkillShield::m_ActionBase);
    type.link("m_BulletMan", &mbPlayerSkillShield::m_BulletMan);
}

void mbPlayerSkillShield::FadePrevious(uint32_t group) {
    auto layer = SkillKit::layerObject(SkillKit::PLAYER_SHIELD_LAYER);
    if (!layer) return;
    for (Transform* child : layer->transform().children()) {
        Ref<GameObject> obj(&child->gameObject());
        auto container = obj->getComponent<mbBulletBase>();
        if (!container) container = obj->getComponentInChildren<mbBulletBase>(true);
        if (!container || container->m_BulletWork.empty()) continue;
        // The first bullet speaks for the whole container.
        if ((container->m_BulletWork[0].m_SerialNo & kGroupMask) != group) continue;
        if (auto barrier = obj->getComponentInChildren<Eff_PlayerBarrier>(true))
            barrier->_fadeOutTrigger = true;
        // Colliders go off at once, so the old shield stops touching things while its look still
        // fades for DEAD_TIME.
        for (auto& collider : obj->getComponentsInChildren<Collider>(true)) collider->setEnabled(false);
        destroy(obj, DEAD_TIME);
    }
}

void mbPlayerSkillShield::FirstFrame() {
    const sShield s = Shield();
    m_ActionBase = object()->getComponentInChildren<mbPlayerActionBase>(true);
    m_BulletMan = Ref<mbBulletMan>(SkillKit::bulletMan());
    auto positions = object()->getComponentInChildren<mbLaunchPosition>(true);
    auto* pm = SkillKit::playerMan();
    // If one of these is missing, the old shields and the remembered group stay as they are.
    if (m_ActionBase && m_SkillIcon && m_BulletMan) {
        uint32_t& serial = ClassSerialNo();
        uint32_t& battle = ClassSerialBattle();
        if (battle == m_BulletMan->instanceId()) FadePrevious(serial);
        SkillKit::showCastEffect(s.skillId, s.lifeTime);
        const Vector3 point = SkillKit::launchPoint(positions.get(), 0, transform().position());
        if (s.kind == eShield::Revolve) m_ActionBase->m_VelAngleLast = 0;

        const float asPower = pm ? pm->GetCustomSkillRate(GM::eCustomSkillType::ASPower, -1) : 0.0f;
        const float own = SkillKit::actionParam(0);
        // The ASPower rate lengthens every kind but Reflect: 10 seconds at a rate of 0.2 become
        // 12, while Reflect keeps 10.
        const float life = s.kind == eShield::Reflect ? own : own * (1 + asPower);
        if (auto* base = SkillKit::launchBase(s.launchBaseId)) {
            base->m_LifeTime = life;
            base->m_LaunchSpeed = 0;
            if (s.kind == eShield::Rolling) base->m_BulletNum = static_cast<int>(SkillKit::actionParam(2));
        }
        switch (s.kind) {
            case eShield::Guardian:
            case eShield::Reflect:
                m_ActionBase->m_ForceFrontTime = life;
                break;
            // Faces front only for the class's busy time, not for the shield's whole life as the
            // two kinds above do.
            case eShield::Revolve: {
                float wait = 0, cool = 0;
                SkillTimes(wait, cool);
                m_ActionBase->m_ForceFrontTime = wait;
                break;
            }
            case eShield::Rolling:
                break;
        }
        // Taken before the volley goes out. The next FadePrevious relies on the volley's bullets
        // carrying these same upper bits.
        serial = m_BulletMan->SerialNo() & kGroupMask;
        battle = m_BulletMan->instanceId();
        const std::array<Vector3, 1> at{point};
        SkillKit::launchShot(at, s.launchBaseId, m_ActionBase->GetElement());
        StandardSetUp();
    }
    BaseFirstFrame();
}

}  // namespace Braxo::Play
