/*
 * Launches the slashes one by one from a single routine, with a pause after each. For each slash
 * it fetches the living targets anew, finds the earlier choices among them and lets ChooseTarget
 * weigh distance against repeats. The slash gets its own launch base, set up just before the
 * launch, and its bullet bundle receives the chosen target as its only one.
 */
#include "battle/skills/rain_slashing.h"

#include "battle/bullets/bullet_bundle_04.h"
#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/collision/info.h"
#include "battle/controller/player_action_base.h"
#include "battle/party/calc.h"
#include "battle/party/samurai_eigenvalue.h"
#include "battle/party/tuning_tables.h"
#include "battle/skills/skill_kit.h"
#include "core/sound/se.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

namespace {

constexpr float kSlashLife = 8;
constexpr float kAnchorLife = 0.2f;
constexpr int kSlashTargets = 31;  // enemies, bosses, map and monster gimmicks, tomb stones, obstacles

}  // namespace

// Repeats are made dearer, not forbidden, so a lone target still draws every slash. With targets
// at distances 5 and 8 the first slash takes index 0, the second compares 105 with 8 and takes
// index 1, and the third compares 105 with 108 and returns to index 0. A target at
// NO_TARGET_DISTANCE or beyond is not picked.
int mbPlayerSkillRainSlashing::ChooseTarget(Vector3 from, const std::vector<Vector3>& targets,
                                            const std::vector<int>& chosen) {
    float best = NO_TARGET_DISTANCE;
    int pick = -1;
    for (size_t j = 0; j < targets.size(); ++j) {
        float d = cCalc::DistanceXZ(from, targets[j]);
        for (int earlier : chosen)
            if (earlier == static_cast<int>(j)) d += CHOSEN_PENALTY;
        if (d < best) {
            best = d;
            pick = static_cast<int>(j);
        }
    }
    return pick;
}

Routine mbPlayerSkillRainSlashing::LaunchAction() {
    // Distances are measured from this position for the whole series, even if the unit moves; the
    // anchors below use its position at each launch.
    const Vector3 start = m_Bman ? m_Bman->m_PlayerPos : Vector3();
    const cSamuraiEigenvalue& s = SamuraiTable();
    const int count = s.RAIN_SLASHING_BULLET_NUM;
    const float interval = s.RAIN_SLASHING_DAMAGE_INTERVAL;
    const float speed = std::max(SkillKit::actionParam(1), SkillKit::kLeast);
    const float pause = std::max(SkillKit::actionParam(2), SkillKit::kLeast);
    const GM::eElement element = m_ActionBase ? m_ActionBase->GetElement() : SkillKit::unitElement();
    // The target each slash took, by the transform it aims at (none: it flew straight).
    std::vector<Ref<GameObject>> chosen(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        // Targets can come and go during the pauses, so an index holds for this pass only and the
        // choices are remembered as references.
        const std::vector<Ref<GameObject>> targets = cCalc::GetAliveTarget(kSlashTargets, 0);
        std::vector<Vector3> at;
        std::vector<int> earlier;
        for (size_t j = 0; j < targets.size(); ++j) {
            // An empty entry still gets a position, which keeps the indices of both lists in step.
            at.push_back(targets[j] ? targets[j]->transform().position() : Vector3());
            // A target taken twice enters the list twice and so carries a penalty of 200.
            for (int k = 0; k < i; ++k)
                if (chosen[static_cast<size_t>(k)] && chosen[static_cast<size_t>(k)] == targets[j])
                    earlier.push_back(static_cast<int>(j));
        }
        const int pick = ChooseTarget(start, at, earlier);
        const int k = BULLET_LAUNCH_BASE_ID + i;
        if (auto* base = SkillKit::launchBase(k)) {
            base->m_HitFrequency = interval;
            base->m_LaunchSpeed = speed;
            base->m_LifeTime = kSlashLife;
        }
        auto anchor = SkillKit::launchAnchor("Skill046_" + std::to_string(i),
                                             m_Bman ? m_Bman->m_PlayerPos : Vector3(), kAnchorLife);
        auto slash = SkillKit::launchOn(*anchor, k, 0, element, SkillKit::playIndex());
        if (slash) {
            slash->setName("Skill046_Shot5009_" + std::to_string(i));
            if (auto container = slash->getComponent<mbBulletBundle04>()) {
                if (pick < 0) {
                    container->m_Targets.reset();
                } else {
                    const Ref<GameObject>& target = targets[static_cast<size_t>(pick)];
                    cBoundEnemy bound;
                    bound.m_TargetObj = mbInfo::GetRootObject(target);
                    bound.m_TargetID =
                        bound.m_TargetObj ? static_cast<int>(bound.m_TargetObj->instanceId()) : 0;
                    bound.m_Transform = target;
                    container->m_Targets = std::vector<cBoundEnemy>{bound};
                    // Recorded only when a slash with a bundle was really launched, so a failed
                    // launch adds no penalty.
                    chosen[static_cast<size_t>(i)] = target;
                }
            }
        }
        Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_RAINSLASH_shoot);
        co_await seconds(pause);
    }
}

}  // namespace Braxo::Play
