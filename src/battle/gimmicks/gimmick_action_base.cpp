/*
 * Carries the shared life of a map gimmick, from first-frame set-up through drifting and
 * off-screen removal to damage and rewards. BaseStart caches the managers, renderer watchers and
 * obstacle flags that later steps read, so an override of onStart has to run it too. DamageSub
 * lowers health and sets m_HPBarCount and m_DirtyHP, which UpdateHPBar uses up on later frames. A
 * killing hit branches on m_ActionTypeId and in the general case ends in PayDefeat. Removal comes
 * from BaseUpdate or, for behaviours with their own update, from CheckVisible.
 */
#include "battle/gimmicks/gimmick_action_base.h"
#include "battle/effects/will_render.h"

#include <algorithm>
#include <cmath>

#include "battle/bullets/bullet_man.h"
#include "battle/effects/flash_color.h"
#include "battle/effects/gimmick_effects.h"
#include "battle/effects/material_color.h"
#include "battle/effects/particle_switches.h"
#include "battle/gimmicks/generate.h"
#include "battle/hud/ui_bar.h"
#include "battle/hud/ui_man.h"
#include "battle/party/calc.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/runtime/gimmick_info.h"
#include "battle/runtime/map_entry.h"
#include "battle/runtime/stage_play_info.h"
#include "battle/runtime/test_main.h"
#include "core/sound/se.h"
#include "engine/animation/animator.h"
#include "engine/base/numbers.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "server/global_value.h"

namespace Braxo::Play {

namespace {

constexpr float REMOVAL_Z = -20;  // below this world z an unseen gimmick counts toward removal
constexpr Sys::eSeId COIN_POP_SE = static_cast<Sys::eSeId>(312);
constexpr int COIN_ITEM = 21;
constexpr float DEFAULT_SCORE_FONT_SCALE = 1.0f;

// Obstacle flags by action: player, enemy, bullet.
struct ObstacleFlags {
    bool player, enemy, bullet;
};
// An id without a case blocks nothing. BaseStart overwrites the three flags with this result, so
// values set before the first frame do not last; a new blocking type needs its id added here.
ObstacleFlags obstacleFlagsOf(int action) {
    switch (action) {
        case 1:
        case 2:
        case 11:
        case 12:
        case 13:
        case 14:
        case 19:
        case 28:
            return {true, true, true};
        case 3:
        case 5:
        case 24:
        case 27:
            return {false, false, true};
        default:
            return {false, false, false};
    }
}

}  // namespace

void mbGimmickActionBase::HitPlayer(Ref<GameObject>) {}
void mbGimmickActionBase::Damage(int64_t, int, bool, int, eAttackType) {}
void mbGimmickActionBase::SetParams(const std::vector<float>&) {}

float mbGimmickActionBase::BattleDeltaTime() {
    auto hud = mbUIMan::Instance();
    if (hud && hud->m_TimeStop) return 0;
    return gameTime().deltaTime();
}

float mbGimmickActionBase::DriftWithMap() {
    float dt = BattleDeltaTime();
    auto map = m_MapEntry.get();
    // A scroll speed of 3 along z gives a velocity of -3, so a frame of 0.02 s moves the gimmick
    // by -0.06. During a time stop the position holds but m_Velocity still carries the scroll
    // speed. Without a map entry the gimmick stays put.
    m_Velocity = map ? Vector3{} - map->GetSpeed() : Vector3{};
    transform().setPosition(transform().position() + m_Velocity * dt);
    return dt;
}

Ref<Animator> mbGimmickActionBase::FirstAnimator() const {
    return getComponentInChildren<Animator>();
}

Ref<GameObject> mbGimmickActionBase::FindNamed(GameObject& root, std::string_view name) {
    if (root.name() == name) return Ref<GameObject>(&root);
    for (Transform* child : root.transform().children()) {
        if (auto found = FindNamed(child->gameObject(), name)) return found;
    }
    return {};
}

void mbGimmickActionBase::onStart() {
    BaseStart();
}

void mbGimmickActionBase::BaseStart() {
    m_PlaySe = false;
    m_Eman = mbEntryMan::Instance();
    m_c1 = cCalc::GetMainCamera(false);
    // Started as a routine because the map entry may not exist yet on this frame.
    startRoutine(ShadowAction());
    // Has to come before the watcher step: with a builder present m_WillRender is left alone, and
    // WillRender treats an empty list as visible as long as m_Generate is set.
    m_Generate = getComponentInChildren<mbGenerate>(true);
    // A composite builder hands over its own watchers, before or after this step.
    if (!m_Generate) {
        m_WillRender.clear();
        for (auto& renderer : gameObject().getComponentsInChildren<Renderer>(true))
            m_WillRender.push_back(mbWillRender::Watch(*renderer));
    }
    m_OutTime = 0;
    // DriftWithMap depends on this link; with no stage object m_MapEntry keeps whatever it held
    // before.
    if (auto stage = m_StageObj.get()) m_MapEntry = stage->getComponentInChildren<mbMapEntry>(true);
    auto flags = obstacleFlagsOf(m_ActionTypeId);
    m_PlayerObstacle = flags.player;
    m_EnemyObstacle = flags.enemy;
    m_BulletObstacle = flags.bullet;
    m_GimmickInfo = getComponentInChildren<mbGimmickInfo>(true);
}

// Switches off the child renderers named exactly "Shadow" when the current map's id is listed in
// NO_SHADOW_MAP. Without the map, the party or its values, the shadows stay on.
Routine mbGimmickActionBase::ShadowAction() {
    co_await until([] { return mbMapEntry::Instance() != nullptr; });
    auto map = mbMapEntry::Instance();
    auto party = mbPlayerMan::Instance();
    if (!map || !party || !party->etc()) co_return;
    const auto& noShadow = party->etc()->NO_SHADOW_MAP;
    if (std::find(noShadow.begin(), noShadow.end(), map->m_MapID) == noShadow.end()) co_return;
    for (auto& renderer : gameObject().getComponentsInChildren<Renderer>(true)) {
        if (auto r = renderer.get(); r && r->gameObject().name() == "Shadow") r->setEnabled(false);
    }
}

void mbGimmickActionBase::onUpdate() {
    BaseUpdate();
}

void mbGimmickActionBase::BaseUpdate() {
    UpdateHPBar();
    // A gimmick at zero health is never timed out here, so whatever plays its death must also see
    // to its removal.
    if (m_Health != 0 && !WillRender()) {
        m_OutTime += gameTime().deltaTime();
        if (m_OutTime >= OVER_TIME) destroy(object());
    }
}

// Ends the loop that CheckVisible may have started. A name that parses to no sound, or to None,
// was never played and needs no stop.
void mbGimmickActionBase::onDestroy() {
    if (m_PlaySe && !m_LoopSe.empty()) {
        auto id = parseEnum<Sys::eSeId>(m_LoopSe);
        if (auto eman = m_Eman.get(); eman && id && *id != Sys::eSeId::None) eman->StopSe(*id);
    }
    m_PlaySe = false;
}

// Answers whether the gimmick counts as seen, which holds off removal. The force flag wins over
// everything; with no watchers only a composite counts as seen, so a plain gimmick without
// renderers reads as unseen.
bool mbGimmickActionBase::WillRender() const {
    if (m_ForceWillRender) return true;
    if (m_WillRender.empty()) return static_cast<bool>(m_Generate);
    return std::any_of(m_WillRender.begin(), m_WillRender.end(), [](const Ref<mbWillRender>& watcher) {
        // A watcher that has been destroyed counts as not visible.
        auto w = watcher.get();
        return w && w->m_EnterScreen && w->Visible();
    });
}

void mbGimmickActionBase::CheckVisible() {
    Vector3 position = transform().position();
    // Without a camera the point (-1, -1) lies outside the 0 to 1 range, so the loop sound does
    // not start.
    Vector3 viewport = m_c1 ? m_c1->worldToViewportPoint(position) : Vector3{-1, -1, 0};
    auto main = mbTestMain::Instance();
    bool playing = main && main->IsPlay();
    std::optional<Sys::eSeId> loop;
    if (!m_LoopSe.empty()) loop = parseEnum<Sys::eSeId>(m_LoopSe);
    auto eman = m_Eman.get();
    bool hasLoop = loop && *loop != Sys::eSeId::None && eman;
    if (hasLoop) {
        // Being in view matters only for starting the loop. Once playing, it goes on until play
        // ends or the gimmick is found past the removal depth and unseen.
        bool inView = viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
        if (!m_PlaySe && playing && inView) {
            eman->PlaySe(*loop);
            m_PlaySe = true;
        }
        if (!playing && m_PlaySe) {
            eman->StopSe(*loop);
            m_PlaySe = false;
        }
    }
    // Both conditions are needed: a gimmick still waiting ahead of the screen is unseen too, but
    // its z keeps it alive. The loop stops at once, the object only after OVER_TIME has built up.
    if (position.z < REMOVAL_Z && !WillRender()) {
        if (hasLoop && m_PlaySe) {
            eman->StopSe(*loop);
            m_PlaySe = false;
        }
        m_OutTime += gameTime().deltaTime();
        if (m_OutTime >= OVER_TIME) destroy(object());
    }
}

void mbGimmickActionBase::UpdateHPBar() {
    if (m_HPBarCount <= 0) return;
    m_HPBarCount -= gameTime().deltaTime();
    // The bar's target is cleared before the reference is dropped, since afterwards the bar can no
    // longer be reached from here.
    if (m_HPBarCount < 0) {
        m_HPBarCount = 0;
        if (auto bar = m_HPBar.get()) bar->m_TargetObj = nullptr;
        m_HPBar = nullptr;
    }
    // The dirty flag stays set while there is no bar, so one attached later still receives the
    // current rate. Health 3 of life 5 gives 0.6, and a life of 0 gives 0 instead of a division by
    // zero.
    if (auto bar = m_HPBar.get(); bar && m_DirtyHP) {
        bar->m_Rate = m_Life != 0 ? float(m_Health) / float(m_Life) : 0.0f;
        m_DirtyHP = false;
    }
}

// m_Element has to be set before this call, as mbGimmickAction027::SetParams does; without a tint
// effect nothing happens.
void mbGimmickActionBase::SetElementColor() {
    // The element tint is the element-colouring effect's; it reads the element on its first frame.
    if (auto tint = getComponentInChildren<Eff_MaterialColor>(true)) tint->_attributeID = m_Element;
}

// Ends the gimmick without sound, score or coins. The health test makes a second call do nothing,
// so "Dead" is not triggered twice.
void mbGimmickActionBase::Kill() {
    if (m_Health < 1) return;
    m_Health = 0;
    if (auto anim = FirstAnimator()) anim->setTrigger("Dead");
}

// Handles a hit in two stages: a survivable one updates health and HUD and returns, a fatal one
// goes on to the death handling for the action type.
void mbGimmickActionBase::DamageSub(int64_t val, int updown, bool critical, int playIdx,
                                    eAttackType attackType, Sys::eSeId damageSeId, Sys::eSeId deadSeId) {
    // Keeps rewards and death effects to a single payment, however many hits land after health has
    // reached zero.
    if (m_Health < 1) return;
    if (damageSeId != Sys::eSeId::None) Sys::cSe::PlayOneShot(damageSeId);
    // The comparison is strict: against health 5, a hit of 4 leaves 1 and a hit of 5 kills.
    if (val < m_Health) {
        m_Health -= val;
        StartDamageFlash();
        // Each hit restarts the countdown, so the bar stays up through a series of hits less than
        // HP_BAR_WAIT apart.
        m_HPBarCount = HP_BAR_WAIT;
        if (auto hud = mbUIMan::Instance()) hud->GimmickDamage(object(), val, updown, critical);
        m_DirtyHP = true;
        return;
    }
    if (deadSeId != Sys::eSeId::None) Sys::cSe::PlayOneShot(deadSeId);
    m_Health = 0;
    // Type 24 loses only its chain: the sphere colliders go off, the object stays and no defeat
    // reward is paid. The animators are told apart by the name "Chain_control", and the break
    // plays only if both are found.
    if (m_ActionTypeId == 24) {
        for (auto& sphere : gameObject().getComponentsInChildren<SphereCollider>(true)) {
            if (auto s = sphere.get()) s->setEnabled(false);
        }
        Ref<Animator> chain, box;
        for (auto& anim : gameObject().getComponentsInChildren<Animator>(true)) {
            if (!anim) continue;
            if (anim->gameObject().name() == "Chain_control") {
                chain = anim;
            } else {
                box = anim;
            }
        }
        if (chain && box) startRoutine(ChainBreakAction(chain, box));
        return;
    }
    // Colliders go off at once, so the way is open while the block fades. The object itself lasts
    // for ICE_WALL_DEAD_WAIT, or 2 seconds without the party's gimmick values.
    if (m_ActionTypeId == 28) {
        if (auto fade = getComponentInChildren<Eff_GraVeMapGimmick>(true)) fade->_fadeOut = true;
        for (auto& collider : gameObject().getComponentsInChildren<Collider>(true)) {
            if (auto c = collider.get()) c->setEnabled(false);
        }
        auto party = mbPlayerMan::Instance();
        float wait = party && party->gimmick() ? party->gimmick()->ICE_WALL_DEAD_WAIT : 2.0f;
        destroy(object(), wait);
        return;
    }
    if (auto anim = FirstAnimator()) anim->setTrigger("Dead");
    // Self-destruction still plays the death animation but earns no combo, score or coins.
    if (attackType == eAttackType::SELF_DESTRUCTION) return;
    PayDefeat(val, updown, playIdx, attackType);
}

Routine mbGimmickActionBase::ChainBreakAction(Ref<Animator> chain, Ref<Animator> box) {
    if (auto c = chain.get()) c->setTrigger("Dead");
    if (auto b = box.get()) b->setBool("ChainAlive", false);
    co_await seconds(0.8f);
}

void mbGimmickActionBase::StartDamageFlash() {
    // Skips the flash when there is nothing to draw or the first renderer already flashes, so
    // quick hits do not start flashes on top of each other.
    if (!gameObject().getComponentInChildren<Renderer>(true) ||
        mbFlashColor::FirstRendererFlashes(gameObject()))
        return;
    mbFlashColor::FlashRenderers(gameObject(), {.color = m_DamageColor,
                                                .use3 = true,
                                                .lifeTime = m_DamageFlashTime,
                                                .blinkCycle = m_DamageBlinkCycle});
}

// Pays out a defeat in the order combo, stage record, score, coins. Each manager may be absent,
// and its share is then skipped or replaced by a neutral value.
void mbGimmickActionBase::PayDefeat(int64_t val, int updown, int playIdx, eAttackType attackType) {
    auto hud = mbUIMan::Instance();
    auto party = mbPlayerMan::Instance();
    // Comes first so that the combo rate read for the coins below is asked for after this defeat
    // has been added.
    if (hud) hud->AddCombo(playIdx, attackType);
    float factor = 1;
    if (party) {
        // The corrections multiply into one score factor. GetMAC takes the action type as a bit
        // mask, so type 5 passes 32; the modulo keeps the shift within the width of an int.
        factor = party->GetScoreCorrect(playIdx, GM::eStageCondition::None, attackType, 0) * party->GetSGC() *
                 party->GetSP(playIdx) * party->GetMAC(1 << (m_ActionTypeId % 32));
    }
    auto* spawner = m_Eman ? m_Eman.get() : mbEntryMan::Instance();
    View::cStagePlayInfo::DefeatGimmick(playIdx, m_ActionTypeId, val, 0,
                                        spawner ? spawner->m_StageGimmickFlag : 0,
                                        static_cast<int>(attackType));
    if (hud) {
        // The HUD shows the amount AddScore returns, not the raw m_Score.
        int64_t shown = hud->AddScore(m_Score, 1.0f, factor, GM::eGetScoreState::Gimmick, false);
        float fontSize = DEFAULT_SCORE_FONT_SCALE;
        if (party && party->etc() && party->etc()->UI_SCORE_FONT_SCALE.size() > 1)
            fontSize = party->etc()->UI_SCORE_FONT_SCALE[1];
        hud->DefeatGimmickScore(object(), shown, updown, fontSize);
    }
    auto bullets = mbBulletMan::Instance();
    // The score has been paid by this point, so a missing bullet manager costs only the coins and
    // their sound.
    if (!bullets) return;
    Sys::cSe::PlayOneShot(COIN_POP_SE);
    float combo = hud ? hud->GetComboRate() : 1.0f;
    // Each correction below works on the rounded result of the one before, so their order affects
    // the total. A combo rate of 1.5 and 4 coins start it at 6.
    int n = toInt(combo * float(m_CoinNum));
    if (party) {
        float r =
            party->GetAccessoryEffectRate(GM::eAccessoryEffect::CoinOfGateQuantityAdd, party->PlayIndex());
        // The rate is a percentage and the bonus is rounded up: 6 coins at 25 percent add 1.5,
        // raised to 2, for a total of 8.
        if (r > 0) n += ceilToInt(float(n) * r * 0.01f);
    }
    bullets->CoinTargetObj(nullptr);
    if (party && party->BlessingBell && party->etc() && party->etc()->COIN_NUM_SCALE > 1)
        n = ceilToInt(float(n) * party->etc()->COIN_NUM_SCALE);
    if (auto settings = Sys::cGlobalValue::instance().settingPlayData())
        n = ceilToInt(float(n) * settings->gimmickCoinCorrect);
    // Takes the whole count, so it has to follow the last correction and precede the launches.
    bullets->SetCoinSpeed(n, 1);
    Vector3 pos = transform().position();
    for (int i = 0; i < n; ++i) {
        bullets->LaunchBullet(pos, COIN_ITEM, 0, -1, mbBulletMan::eBulletType::ITEM, 0, 0, 0, 0, 0);
    }
}

Routine mbGimmickActionBase::HitAction() {
    Ref<Eff_ParticleSystemTriggerPlay> sparks = getComponentInChildren<Eff_ParticleSystemTriggerPlay>();
    if (!sparks) co_return;
    sparks->_play = true;
    co_await seconds(HIT_WAIT);
    // Tested again because the particles may have been destroyed during the wait.
    if (sparks) sparks->_play = false;
}

float mbGimmickActionBase::Param(const std::vector<float>& vals, size_t i, float fallback) {
    if (i >= vals.size()) return fallback;
    float v = vals[i];
    // NaN and infinity also give the fallback, so callers can convert the result to an integer.
    return std::isfinite(v) ? v : fallback;
}

// Finds the unit through the bullet manager's m_PlayerObj. The result is a plain pointer that owns
// nothing, so fetch it anew for each use instead of storing it.
mbPlayerActionBase* mbGimmickActionBase::UnitOnField() {
    auto bullets = mbBulletMan::Instance();
    if (!bullets) return nullptr;
    auto unit = bullets->m_PlayerObj.get();
    return unit ? unit->getComponentInChildren<mbPlayerActionBase>().get() : nullptr;
}

eCauseInvincible mbGimmickActionBase::UnitInvincibleCause() {
    auto bullets = mbBulletMan::Instance();
    auto unit = bullets ? bullets->m_PlayerObj.get() : nullptr;
    auto info = unit ? unit->getComponent<mbInfo>().get() : nullptr;
    return info ? info->CauseInvincible() : eCauseInvincible::NONE;
}

// pos is written only on success; on false the caller's value is unchanged.
bool mbGimmickActionBase::UnitPosition(Vector3& pos) {
    auto bullets = mbBulletMan::Instance();
    if (!bullets || !bullets->m_PlayerObj || !UnitOnField()) return false;
    pos = bullets->m_PlayerPos;
    return true;
}

bool mbGimmickActionBase::HurtUnit(eCollisionLayer layer, float reduce) {
    auto unit = UnitOnField();
    auto party = mbPlayerMan::Instance();
    // Any non-zero damage timer blocks the hit, and a missing unit or party returns false in the
    // same way.
    if (!unit || !party || unit->GetDamageTimer() != 0) return false;
    int updown = 0;
    // The element rate has to be worked out first: it scales the damage, and updown is handed on
    // to the unit along with the amount.
    float rate = party->ElementRatePlayerDefense(m_Element, unit->GetElement(), updown);
    int64_t damage = party->DamageSomethingEffect(layer, object(), m_Attack, rate, m_Element, reduce,
                                                  eAttackType::GIMMICK_BODY_SHOT);
    unit->Damage(damage, updown, false, false, false);
    return true;
}

// Registers the base's own data by name. m_MapEntry, m_Eman and the watchers are left out, since
// BaseStart finds them at run time.
void mbGimmickActionBase::describe(Type<mbGimmickActionBase>& type) {
    type.field("m_DamageColor", &mbGimmickActionBase::m_DamageColor);
    type.field("m_DamageFlashTime", &mbGimmickActionBase::m_DamageFlashTime);
    type.field("m_DamageBlinkCycle", &mbGimmickActionBase::m_DamageBlinkCycle);
    type.field("m_Velocity", &mbGimmickActionBase::m_Velocity);
    type.link("m_StageObj", &mbGimmickActionBase::m_StageObj);
    type.field("m_OutTime", &mbGimmickActionBase::m_OutTime);
    type.field("m_ForceWillRender", &mbGimmickActionBase::m_ForceWillRender);
    type.field("m_Life", &mbGimmickActionBase::m_Life);
    type.field("m_Health", &mbGimmickActionBase::m_Health);
    type.field("m_BlockIndex", &mbGimmickActionBase::m_BlockIndex);
    type.field("m_SubIndex", &mbGimmickActionBase::m_SubIndex);
    type.field("m_Element", &mbGimmickActionBase::m_Element);
    type.field("m_Attack", &mbGimmickActionBase::m_Attack);
    type.field("m_Score", &mbGimmickActionBase::m_Score);
    type.field("m_CoinNum", &mbGimmickActionBase::m_CoinNum);
    type.field("m_PlayerObstacle", &mbGimmickActionBase::m_PlayerObstacle);
    type.field("m_EnemyObstacle", &mbGimmickActionBase::m_EnemyObstacle);
    type.field("m_BulletObstacle", &mbGimmickActionBase::m_BulletObstacle);
    type.field("m_ActionTypeId", &mbGimmickActionBase::m_ActionTypeId);
    type.field("m_TableIndex", &mbGimmickActionBase::m_TableIndex);
    type.field("m_HPBarCount", &mbGimmickActionBase::m_HPBarCount);
    type.field("m_LoopSe", &mbGimmickActionBase::m_LoopSe);
    type.field("m_OrbIdx", &mbGimmickActionBase::m_OrbIdx);
    type.field("m_Angle", &mbGimmickActionBase::m_Angle);
    type.field("m_LookAtPlayer", &mbGimmickActionBase::m_LookAtPlayer);
    type.field("m_CenterAngle", &mbGimmickActionBase::m_CenterAngle);
    type.field("m_Speed", &mbGimmickActionBase::m_Speed);
    type.method("Kill", &mbGimmickActionBase::Kill);
}

}  // namespace Braxo::Play
