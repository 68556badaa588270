/*
 * Runs what the stage-wide gimmicks share: a damage tick driven each frame from onUpdate, and
 * coroutines that put an overlay on the screen and ease the fog depths. StartAction waits for the
 * overlay's template, then hangs a copy under the HUD for fog and darkness or under the camera's
 * screen mesh otherwise. For fog it also starts FogActionSub, and the two work through shared
 * members: ChooseFogTargets writes the target depths and the play index, and FogActionSub eases
 * towards those targets and sleeps until the index changes. The tick stays idle until a subclass
 * sets m_Attack.
 */
#include "battle/gimmicks/stage_gimmick_action_base.h"
#include "battle/effects/will_render.h"

#include <algorithm>

#include "battle/bullets/bullet_man.h"
#include "battle/controller/player_action_base.h"
#include "battle/effects/fade_color.h"
#include "battle/gimmicks/stage_gimmick_info.h"
#include "battle/hud/ui_man.h"
#include "battle/party/calc.h"
#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/runtime/entry_man.h"
#include "battle/runtime/test_main.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/ui/picture.h"

namespace Braxo::Play {

namespace {

constexpr float DEFAULT_FOG_SPEED = 10;
constexpr float DEFAULT_WAVE_REDUCE = 0.5f;

// The spec that softens a damaging kind, and the share of the tick it takes away.
float waveReduce(int kind, const mbPlayerMan& party) {
    const cGimmickEigenvalue* t = party.gimmick().get();
    GM::eSpecialSpec spec;
    float reduce;
    switch (kind) {
        case 1:
            spec = GM::eSpecialSpec::HeatWaveInvalid;
            reduce = t ? t->HEAT_WAVE_DAMAGE_REDUCE : DEFAULT_WAVE_REDUCE;
            break;
        case 2:
            spec = GM::eSpecialSpec::ColdWaveInvalid;
            reduce = t ? t->COLD_WAVE_DAMAGE_REDUCE : DEFAULT_WAVE_REDUCE;
            break;
        case 3:
            spec = GM::eSpecialSpec::StrongAcidMistInvalid;
            reduce = t ? t->STRONG_ACID_MIST_DAMAGE_REDUCE : DEFAULT_WAVE_REDUCE;
            break;
        // Other kinds have no softening spec; leaving here also keeps spec and reduce from being
        // read unset.
        default:
            return 0;
    }
    // Without the spec nothing is taken off. With it the tuned share is held within 0 to 1, so 1.4
    // counts as 1.
    return party.HaveSpecialSpec(spec) ? std::clamp(reduce, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

void mbStageGimmickActionBase::Damage(int64_t, float, bool) {}
void mbStageGimmickActionBase::SetParams(const std::vector<float>&) {}

cStageGimmickInfo* mbStageGimmickActionBase::Info() {
    auto eman = mbEntryMan::Instance();
    return eman ? eman->m_StageGimmickInfo.get() : nullptr;
}

void mbStageGimmickActionBase::onStart() {
    if (auto renderer = getComponent<Renderer>()) m_WillRender = mbWillRender::Watch(*renderer);
    // This may still be empty if the manager does not exist yet; DamageOverTime then looks it up
    // again at each tick.
    m_BulletMan = mbBulletMan::Instance();
}

void mbStageGimmickActionBase::onUpdate() {
    DamageOverTime();
}

// Gives at most one tick a frame. The timer starts at 0, so the first tick falls due on the first
// frame in which time passes, not after a full interval.
void mbStageGimmickActionBase::DamageOverTime() {
    if (m_Attack < 1) return;
    m_AttackTimer -= gameTime().deltaTime();
    if (m_AttackTimer >= 0) return;
    // Adding the interval instead of assigning it carries the overshoot: at -0.02 with an interval
    // of 2 the next wait is 1.98. It is done before the checks below, so a tick that cannot hurt
    // the unit is spent, not postponed.
    m_AttackTimer += m_AttackInterval;
    auto bullets = m_BulletMan ? m_BulletMan.get() : mbBulletMan::Instance();
    auto unitObj = bullets ? bullets->m_PlayerObj.get() : nullptr;
    auto unit = unitObj ? unitObj->getComponentInChildren<mbPlayerActionBase>().get() : nullptr;
    auto party = mbPlayerMan::Instance();
    if (!unit || !party) return;
    int sign = 0;
    float rate = party->ElementRatePlayerDefense(m_Element, unit->GetElement(), sign);
    float reduce = waveReduce(m_ActionTypeId, *party);
    auto main = mbTestMain::Instance();
    auto hud = mbUIMan::Instance();
    bool hurts = main && main->IsPlay() && unit->GetDamageTimer() == 0 && !party->Invincible() &&
                 !(hud && hud->BombBusy());
    if (!hurts) return;
    int64_t damage = party->DamageSomethingEffect(eCollisionLayer::NONE, {}, m_Attack, rate, m_Element,
                                                  reduce, eAttackType::GIMMICK_BODY_SHOT);
    unit->Damage(damage, sign, false, true, false);
}

// Makes m_Object from the template at objId. For fog the routine does not end after that: it stays
// in a loop that watches for a change of play index.
Routine mbStageGimmickActionBase::StartAction(int objId) {
    auto camera = cCalc::GetMainCamera(false);
    auto screen = camera ? camera->gameObject().getComponentInChildren<MeshRenderer>() : Ref<MeshRenderer>();
    if (!screen) co_return;
    if (screen->transform().childCount() > 0) {
        co_await seconds(FADE_TIME);
    } else {
        co_await nextFrame();
    }
    // The size is tested before the index is used, so a list still being filled is not read past
    // its end. An objId outside the list just keeps waiting.
    co_await until([objId] {
        auto eman = mbEntryMan::Instance();
        return eman && objId >= 0 && size_t(objId) < eman->StageGimmickOrgs().size() &&
               eman->StageGimmickOrgs()[size_t(objId)];
    });
    auto eman = mbEntryMan::Instance();
    auto org = eman ? eman->StageGimmickOrgs()[size_t(objId)].get() : nullptr;
    if (!org) co_return;
    if (objId == FOG_ID || objId == DARKNESS_ID) {
        auto hud = mbUIMan::Instance();
        auto parent = hud ? hud->m_DarknessObj.get() : nullptr;
        if (!parent) co_return;
        m_Object = instantiate(*org, parent->transform().position(), parent->transform().rotation(),
                               &parent->transform());
        // The reset lines the overlay up with its parent, whatever placement the template had.
        m_Object->transform().setLocalPosition({});
        m_Object->transform().setLocalRotation(Quaternion::identity());
        m_Object->transform().setLocalScale(Vector3::one());
        // The screen mesh's own veil fades away as the overlay's first layer fades in.
        if (auto fade = m_Object->getComponent<mbFadeColor>()) {
            fade->m_Target = Ref<GameObject>(&screen->gameObject());
            fade->m_Stop = true;
        }
        if (m_Object->transform().childCount() > 0)
            if (auto fade = m_Object->transform().child(0).gameObject().getComponent<mbFadeColor>())
                fade->m_Start = true;
        // Only fog has depths to ease, so darkness is done once its overlay is in place.
        if (objId == DARKNESS_ID) co_return;
        // The targets must be chosen before the routine starts, because FogActionSub copies them
        // as its starting depths.
        ChooseFogTargets();
        startRoutine(FogActionSub());
        while (true) {
            co_await nextFrame();
            auto party = mbPlayerMan::Instance();
            if (party && party->PlayIndex() != m_FogPlayIndex) ChooseFogTargets();
        }
    }
    // The waits above span frames, so the screen mesh may have gone since the first check.
    if (!screen) co_return;
    m_Object = instantiate(*org, org->transform().position(), org->transform().rotation());
    // Hanging it under the screen mesh is what lets the child count at the top notice it when
    // another overlay follows.
    m_Object->transform().setParent(&screen->transform(), true);
}

// Picks entry 0, or entry 1 with the fog spec: by default 55 and 77 become 60 and 90. A list too
// short for the entry leaves that target as it was. The play index is stored with the choice so
// that both fog routines can tell when it is out of date.
void mbStageGimmickActionBase::ChooseFogTargets() {
    auto party = mbPlayerMan::Instance();
    size_t index = party && party->HaveSpecialSpec(GM::eSpecialSpec::FogInvalid) ? 1 : 0;
    m_FogPlayIndex = party ? party->PlayIndex() : -1;
    if (index < m_StartZ.size()) m_TargetStartDistance = m_StartZ[index];
    if (index < m_EndZ.size()) m_TargetEndDistance = m_EndZ[index];
}

Routine mbStageGimmickActionBase::FogActionSub() {
    auto party = mbPlayerMan::Instance();
    const float speed = party && party->gimmick() ? party->gimmick()->FOG_SPEED : DEFAULT_FOG_SPEED;
    // Starting just short of the target makes the first pass with time running count as a move, so
    // the material is written at least once.
    m_StartDistance = m_TargetStartDistance - 0.001f;
    m_EndDistance = m_TargetEndDistance;
    // Moves by one step without passing the target and tells whether anything changed. At speed
    // 10, going from 55 to 60 takes half a second and from 77 to 90 takes 1.3 seconds.
    auto approach = [](float& value, float target, float step) {
        float before = value;
        value = value < target ? std::min(value + step, target) : std::max(value - step, target);
        return value != before;
    };
    while (true) {
        float step = gameTime().deltaTime() * speed;
        bool moved = approach(m_StartDistance, m_TargetStartDistance, step);
        // The call stands before the "or", so the end depth moves even when the start depth
        // already did.
        moved = approach(m_EndDistance, m_TargetEndDistance, step) || moved;
        if (moved) {
            auto image = m_Object ? m_Object->getComponentInChildren<Picture>() : Ref<Picture>();
            if (auto material = image ? image->material().get() : nullptr) {
                if (material->hasProperty("_DepthStart")) material->setFloat("_DepthStart", m_StartDistance);
                // The shader takes the thickness of the band, not its end: 55 and 77 give 22.
                if (material->hasProperty("_BlurThick"))
                    material->setFloat("_BlurThick", m_EndDistance - m_StartDistance);
            }
            co_await nextFrame();
            continue;
        }
        int index = m_FogPlayIndex;
        co_await until([index] {
            auto pm = mbPlayerMan::Instance();
            return pm && pm->PlayIndex() != index;
        });
        // The extra frame lets StartAction's loop see the same change and set new targets first,
        // whichever of the two routines runs earlier in a frame.
        co_await nextFrame();
    }
}

void mbStageGimmickActionBase::describe(Type<mbStageGimmickActionBase>& type) {
    type.field("m_Attack", &mbStageGimmickActionBase::m_Attack);
    type.field("m_AttackInterval", &mbStageGimmickActionBase::m_AttackInterval);
    type.field("m_AttackTimer", &mbStageGimmickActionBase::m_AttackTimer);
    type.link("m_StageObj", &mbStageGimmickActionBase::m_StageObj);
    type.field("m_ActionTypeId", &mbStageGimmickActionBase::m_ActionTypeId);
    type.link("m_Object", &mbStageGimmickActionBase::m_Object);
    type.field("m_Element", &mbStageGimmickActionBase::m_Element);
    type.field("m_StartZ", &mbStageGimmickActionBase::m_StartZ);
    type.field("m_EndZ", &mbStageGimmickActionBase::m_EndZ);
    type.field("m_StartDistance", &mbStageGimmickActionBase::m_StartDistance);
    type.field("m_EndDistance", &mbStageGimmickActionBase::m_EndDistance);
    type.field("m_TargetStartDistance", &mbStageGimmickActionBase::m_TargetStartDistance);
    type.field("m_TargetEndDistance", &mbStageGimmickActionBase::m_TargetEndDistance);
}

}  // namespace Braxo::Play
