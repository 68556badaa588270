/*
 * Turns the record a subclass returns from Throw() into launches on the skill's first frame.
 * FirstFrame takes one of three paths: a single shot at the launch point, a row spread along x, or
 * two spears with offsets of their own. The unit's action parameters supply speed, lifetime, count
 * and offsets, and those meant for the launch base are written there before the volley goes out.
 * The spear path also writes into the containers its launch hands back.
 */
#include "battle/skills/throw_shot.h"

#include <array>

#include "battle/bullets/bullet_bundle_18.h"
#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/bullets/launch_position.h"
#include "battle/controller/player_action_base.h"
#include "battle/hud/ui_skill_icon.h"
#include "battle/skills/skill_kit.h"
#include "core/sound/se.h"

namespace Braxo::Play {

namespace {

constexpr int kSpearKind = 34;  // the bullet kind of a thrown spear's container
constexpr size_t kSpearCount = 2;

}  // namespace

void mbPlayerSkillThrowShot::describe(Type<mbPlayerSkillThrowShot>& type) {
    type.link("m_ActionBase", &mbPlayerSkillThrowShot::m_ActionBase);
    type.link("m_BulletMan", &mbPlayerSkillThrowShot::m_BulletMan);
}

void mbPlayerSkillThrowShot::FirstFrame() {
    const sThrow t = Throw();
    m_ActionBase = object()->getComponentInChildren<mbPlayerActionBase>(true);
    m_BulletMan = Ref<mbBulletMan>(SkillKit::bulletMan());
    auto positions = object()->getComponentInChildren<mbLaunchPosition>(true);
    // Without the controller, the icon or the bullet manager there is no shot, no sound and no
    // standard set-up, yet BaseFirstFrame() still runs.
    if (m_ActionBase && m_SkillIcon && m_BulletMan) {
        SkillKit::showCastEffect(t.skillId, t.lifeTime);
        if (t.write == eWrite::TwoSpears) {
            LaunchSpears(t, positions.get());
        } else {
            const Vector3 point =
                SkillKit::launchPoint(positions.get(), t.launchPosId, transform().position());
            Sys::cSe::PlayOneShot(t.sound);
            if (auto* base = SkillKit::launchBase(t.launchBaseId)) {
                // Speed and Row change only the speed, SpeedAndLife the lifetime too. TwoSpears
                // does not come this way: LaunchSpears plays the sound and writes both values
                // itself.
                if (t.write != eWrite::Nothing) base->m_LaunchSpeed = SkillKit::actionParam(0);
                if (t.write == eWrite::SpeedAndLife) base->m_LifeTime = SkillKit::actionParam(1);
            }
            if (t.write == eWrite::Row) {
                LaunchRow(t, point);
            } else {
                const std::array<Vector3, 1> at{point};
                SkillKit::launchShot(at, t.launchBaseId, m_ActionBase->GetElement());
            }
        }
        StandardSetUp();
    }
    BaseFirstFrame();
}

// A row of shots at height 0 centred on the launch point, one launch each.
void mbPlayerSkillThrowShot::LaunchRow(const sThrow& t, Vector3 point) {
    const int n = SkillKit::CountAtLeastOne(SkillKit::actionParam(2));
    const float d = SkillKit::actionParam(3);
    // With n = 3, d = 2 and point.x = 5 the row starts at 5 - 2 * 2 / 2 = 3 and the shots stand at
    // 3, 5 and 7; a row of one stands on the point itself.
    float x = point.x - static_cast<float>(n - 1) * d / 2;
    for (int j = 0; j < n; ++j, x += d) {
        const std::array<Vector3, 1> at{Vector3(x, 0, point.z)};
        SkillKit::launchShot(at, t.launchBaseId, m_ActionBase->GetElement());
    }
}

// Two spears side by side: each takes its own offset from the unit's values (none when the list
// is too short), and the spear containers of this launch take their local offsets.
void mbPlayerSkillThrowShot::LaunchSpears(const sThrow& t, const mbLaunchPosition* positions) {
    std::array<Vector3, kSpearCount> world{}, local{};
    // The spears take position object 0 directly, whatever t.launchPosId holds; when it is absent,
    // the unit's own position serves as the origin.
    const GameObject* point0 =
        positions && !positions->m_PositionObject.empty() ? positions->m_PositionObject[0].get() : nullptr;
    for (size_t s = 0; s < kSpearCount; ++s) {
        Vector3 offset;
        // Spear 0 reads parameters 2 and 3, spear 1 reads 4 and 5, and a pair counts only when
        // whole: with five parameters spear 1 gets no offset.
        if (SkillKit::actionParamCount() > 3 + 2 * s)
            offset = Vector3(SkillKit::actionParam(2 + 2 * s), 0, SkillKit::actionParam(3 + 2 * s));
        if (positions) {
            world[s] = (point0 ? point0->transform().position() : transform().position()) + offset;
            local[s] = (point0 ? point0->transform().localPosition() : Vector3()) + offset;
        } else {
            world[s] = transform().position() + offset;
            local[s] = offset;
        }
    }
    Sys::cSe::PlayOneShot(t.sound);
    if (auto* base = SkillKit::launchBase(t.launchBaseId)) {
        base->m_LaunchSpeed = SkillKit::actionParam(0);
        base->m_LifeTime = SkillKit::actionParam(1);
    }
    auto made = SkillKit::launchShot(world, t.launchBaseId, m_ActionBase->GetElement());
    // Only the containers of this launch: an older use's spears keep the offsets they were given.
    size_t next = 0;
    for (auto& obj : made) {
        if (next >= kSpearCount || !obj) continue;
        auto spear = obj->getComponentInChildren<mbBulletBundle18>(true);
        // next moves on only for a matching container, so an empty entry or another kind uses up
        // no offset: the first spear found takes local[0], the second local[1].
        if (spear && spear->m_ID == kSpearKind) spear->m_LocalPos = local[next++];
    }
}

}  // namespace Braxo::Play
