// Monster gimmicks that change what the host is or leaves behind: the death explosion, the cloak, the
// alter egos, the tombstone and the mine.
#include "battle/bullets/bullet_man.h"
#include "battle/bullets/gen_shadow.h"
#include "battle/controller/player_action_base.h"
#include "battle/effects/gimmick_effects.h"
#include "battle/effects/particle_switches.h"
#include "battle/enemies/battle_time.h"
#include "battle/enemies/enemy_action006.h"
#include "battle/enemies/enemy_action_base.h"
#include "battle/enemies/monster_gimmick_action007.h"
#include "battle/enemies/monster_gimmick_action008.h"
#include "battle/enemies/monster_gimmick_action009.h"
#include "battle/enemies/monster_gimmick_action010.h"
#include "battle/enemies/monster_gimmick_action011.h"
#include "battle/enemies/monster_gimmick_parts.h"
#include "battle/hud/ui_man.h"
#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/party/tuning_tables.h"
#include "battle/runtime/entry_man.h"
#include "battle/runtime/entry_table.h"
#include "battle/runtime/map_entry.h"
#include "battle/runtime/stage_entry.h"
#include "core/sound/se.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

namespace {

// Looks for an enemy component alone, so a missing host, or one without that component, counts as
// not defeated and the watchers below keep waiting.
bool hostDefeated(const GameObject* host) {
    auto enemy = hostEnemy(host);
    return enemy && enemy->m_Health == 0;
}

int rowSlot(int tableIndex, int fallback) {
    auto* entry = mbEntryMan::Instance();
    auto table = entry ? entry->EntryTable() : Ref<mbEntryTable>();
    // Kinds count from 1 and slots from 0, so kind 10 gives slot 9. The fallback is already a slot
    // and is used when there is no entry table.
    return table ? table->GetKind(tableIndex) - 1 : fallback;
}

// A blast stands this long, then goes with its collider: an energy explosion's, and a mine's after
// its burst. The code ends it here because the template is shared by the holders on every host.
constexpr float BLAST_LIFETIME = 0.6f;
// A mine that has not been seen for this long has drifted away.
constexpr float MINE_UNSEEN_LIMIT = 1;

// Objects left behind ride the scrolling floor and go once they drift below the screen.
void drift(mbMonsterGimmickActionBase& self) {
    // BaseStart fills m_MapEntry from the stage object; otherwise the global map serves. With no
    // map at all the velocity is zero and the object stays where it is.
    auto* map = self.m_MapEntry ? self.m_MapEntry.get() : mbMapEntry::Instance();
    // The object moves against the map's speed: a speed of 3 along z moves it by -3 per second, so
    // from z 10 it passes the limit of -20 after about 10 seconds.
    self.m_Velocity = map ? map->GetSpeed() * -1.0f : Vector3();
    Transform& t = self.transform();
    t.setPosition(t.position() + self.m_Velocity * gameTime().deltaTime());
    if (t.position().z < -20) destroy(self.object());
}

}  // namespace

// ---- 007 energy explosion

void mbMonsterGimmickAction007::SetParams(const std::vector<float>& vals) {
    m_ParentIndex = static_cast<int>(paramAt(vals, 0));
    m_Radius = std::max(paramAt(vals, 1, 100) * RADIUS_RATE, 0.01f);
    m_Element = static_cast<GM::eElement>(static_cast<int>(paramAt(vals, 2, 1)));
    m_DirectAttack = static_cast<int>(paramAt(vals, 3, 10));
    if (auto shadow = hostShadow(m_TargetObj.get())) shadow->m_Idx = 4;
    // Just the rider on the host gets here. The blast copy is filled field by field without
    // SetParams, so it does not start a watch of its own.
    startRoutine(BombAction());
}

void mbMonsterGimmickAction007::onUpdate() {
    // The blast copy has no target, and FollowHost destroys an object without one. Without this
    // test the blast would go on its first update instead of after BLAST_LIFETIME.
    if (m_TargetObj) BaseUpdate();
}

Routine mbMonsterGimmickAction007::BombAction() {
    co_await nextFrame();
    for (;;) {
        GameObject* host = m_TargetObj.get();
        // The host has to be still present with health 0 when the check comes round, so a defeated
        // host must stay at least one CHECK_INTERVAL for its blast to appear.
        if (host && hostDefeated(host)) {
            GameObject* original = monsterGimmickTemplate(OBJ_ID);
            // The blast goes under the layer's container, not under the host, so it does not
            // depend on the host's remaining lifetime. The rider's position stands in for the
            // host's, offset included.
            auto copy = copyMonsterGimmick(OBJ_ID, transform().position(),
                                           layerContainer(eCollisionLayer::ENERGY_EXPLOSION),
                                           nameOf(host) + "_" + nameOf(original));
            if (copy) {
                auto blast = copy->addComponent<mbMonsterGimmickAction007>();
                blast->m_ParentIndex = m_ParentIndex;
                blast->m_Radius = m_Radius;
                blast->m_Element = m_Element;
                blast->m_ActionTypeId = m_ActionTypeId;
                blast->m_StageObj = m_StageObj;
                blast->m_BlockIndex = m_BlockIndex;
                blast->m_DirectAttack = m_DirectAttack;
                if (auto sphere = copy->getComponentInChildren<SphereCollider>(true))
                    sphere->setRadius(m_Radius);
                // The collider takes a radius and the look a full width, so a radius of 1.5 gives
                // a scale of 3. Change both together to keep the visible blast and its reach
                // equal.
                if (auto look = copy->getComponentInChildren<Eff_EnergyBurst>(true))
                    look->_effScale = 2 * m_Radius;
                blast->SetElementColor();
                destroy(copy, BLAST_LIFETIME);
            }
            Sys::cSe::PlayOneShot(Sys::eSeId::MAP_PUB_energy_explosion);
            destroy(object());
            co_return;
        }
        co_await seconds(CHECK_INTERVAL);
    }
}

// ---- 008 cloak

void mbMonsterGimmickAction008::SetParams(const std::vector<float>&) {
    GameObject* host = m_TargetObj.get();
    GameObject* original = monsterGimmickTemplate(OBJ_ID);
    // Comes before the first Fade call, which reads the shader pair from this copy. The copy is
    // parented to the gimmick, so it belongs to this object and not to the host.
    m_ShaderObj = copyMonsterGimmick(OBJ_ID, transform().position(), &transform(),
                                     nameOf(host) + "_" + nameOf(original));
    auto party = mbPlayerMan::Instance();
    if (party && party->HaveSpecialSpec(GM::eSpecialSpec::TransparencyInvalid, -1)) {
        m_IsTransparency = false;
        m_Alpha = 1;
    } else {
        m_IsTransparency = true;
        m_Alpha = 0;
        if (GameObject* host = m_TargetObj.get()) {
            // Hides the host during set-up, because AlphaAction changes the looks just when its
            // opacity differs from m_Alpha, and both start at 0 here.
            Fade().Hide(*host);
            if (auto shadow = hostShadow(host)) shadow->m_Alpha = 0;
        }
    }
    // The two routines share m_Alpha: StartAction sets the opacity to aim for, and AlphaAction
    // moves the shown one towards it and applies it to the host and its shadow.
    startRoutine(StartAction());
    startRoutine(AlphaAction());
}

CharacterFade mbMonsterGimmickAction008::Fade() const {
    auto pair = m_ShaderObj ? m_ShaderObj->getComponentInChildren<mbShader>(true) : Ref<mbShader>();
    return {SHADER_OPA, SHADER_TRA, pair.get()};
}

Routine mbMonsterGimmickAction008::StartAction() {
    co_await seconds(0.01f);
    auto party = mbPlayerMan::Instance();
    const cGimmickEigenvalue& g = GimmickTable();
    const float cycle = g.TRANSPARENCY_CYCLE, flash = g.TRANSPARENCY_ALPHA,
                visible = g.TRANSPARENCY_VISIBLE_RATE;
    auto hasSpec = [&] { return party && party->HaveSpecialSpec(GM::eSpecialSpec::TransparencyInvalid, -1); };
    float a = m_Alpha;
    for (;;) {
        // Equality means that the state is out of date: the party has the spec while the cloak is
        // on, or lacks it while the cloak is off. Asking on each pass lets a change of party take
        // effect during battle.
        if (hasSpec() == m_IsTransparency) {
            a = hasSpec() ? 1 : 0;
            m_IsTransparency = !hasSpec();
        }
        // The exact comparison works because a comes from set-up or the switch above as 0 or 1 and
        // is not computed.
        if (a == 1) {
            m_Alpha = 1;
            co_await nextFrame();
            continue;
        }
        // With a cycle of 4 and a visible rate of 0.25, the host is hidden for 3 seconds and then
        // shows at the flash opacity for 1. Gaining the spec ends either phase early.
        for (float t = cycle * (1 - visible); t > 0 && !hasSpec(); t -= battleDeltaTime()) {
            m_Alpha = 0;
            co_await nextFrame();
        }
        for (float t = cycle * visible; t > 0 && !hasSpec(); t -= battleDeltaTime()) {
            m_Alpha = flash;
            co_await nextFrame();
        }
        m_Alpha = 0;
        // This wait is taken on every cloaked pass. With a cycle of 0 both loops above are
        // skipped, and without it the routine would spin without giving the frame back.
        co_await nextFrame();
    }
}

Routine mbMonsterGimmickAction008::AlphaAction() {
    // The looks start at the opacity that the set-up gave them, even when the cycle has already
    // moved on by the end of the short wait (a unit change that lifts the cloak at once).
    float alpha = m_Alpha;
    co_await seconds(0.01f);
    const float speed = GimmickTable().TRANSPARENCY_FADE_SPEED;
    const CharacterFade fade = Fade();
    for (;;) {
        const float previous = alpha;
        if (alpha != m_Alpha) {
            const float step = battleDeltaTime() * speed;
            // The clamp lands exactly on the target, so the comparison above comes to rest: from
            // 0.95 with a step of 0.1 towards 1, the result is 1 and not 1.05.
            alpha = alpha < m_Alpha ? std::min(alpha + step, m_Alpha) : std::max(alpha - step, m_Alpha);
            if (GameObject* host = m_TargetObj.get()) {
                fade.Apply(*host, alpha, previous);
                if (auto shadow = hostShadow(host)) shadow->m_Alpha = alpha;
            }
        }
        co_await nextFrame();
    }
}

// ---- 009 alter egos

void mbMonsterGimmickAction009::SetParams(const std::vector<float>& vals) {
    m_ParentIndex = static_cast<int>(paramAt(vals, 0));
    m_StartTime = paramAt(vals, 1, 2);
    m_GenInterval = paramAt(vals, 2, 4);
    // At least one alter ego, because StartAction divides the circle by this number.
    m_AlterEgoNum = std::max(static_cast<int>(paramAt(vals, 3, 3)), 1);
    GameObject* host = m_TargetObj.get();
    GameObject* original = monsterGimmickTemplate(OBJ_ID);
    m_ShaderObj = copyMonsterGimmick(OBJ_ID, transform().position(), &transform(),
                                     nameOf(host) + "_" + nameOf(original));
    startRoutine(StartAction());
}

Routine mbMonsterGimmickAction009::StartAction() {
    auto stage = m_StageObj ? m_StageObj->getComponentInChildren<mbStageEntry>(true) : Ref<mbStageEntry>();
    if (!stage) co_return;
    for (float t = m_StartTime; t > 0; t -= battleDeltaTime()) co_await nextFrame();
    Sys::cSe::PlayOneShot(Sys::eSeId::MAP_PUB_division);
    // Drawn once for the whole life of the gimmick, so a regenerated alter ego gets the same angle
    // as the one it replaces. A start of 30 with three alter egos gives 30, 150 and 270.
    const float start = Engine::current().random().range(0.0f, 180.0f);
    const float step = 360.0f / static_cast<float>(m_AlterEgoNum);
    auto host = hostEnemy(m_TargetObj.get());
    if (!host) {
        destroy(object());
        co_return;
    }
    // Drops whatever the list held and gives it one empty slot per alter ego, so the first round
    // below fills them all.
    host->m_AlterEgoObj.assign(static_cast<size_t>(m_AlterEgoNum), Ref<GameObject>());
    Ref<mbShader> shader =
        m_ShaderObj ? m_ShaderObj->getComponentInChildren<mbShader>(true) : Ref<mbShader>();
    for (;;) {
        // Looked up again on every round, because the host can die or disappear during the wait.
        // The gimmick then ends, and the alter egos already made are left to others.
        host = hostEnemy(m_TargetObj.get());
        if (!host || host->m_Health < 1) {
            destroy(object());
            co_return;
        }
        float angle = start;
        // The host's list may have been replaced; it keeps one slot per alter ego.
        if (static_cast<int>(host->m_AlterEgoObj.size()) < m_AlterEgoNum)
            host->m_AlterEgoObj.resize(static_cast<size_t>(m_AlterEgoNum));
        for (int i = 0; i < m_AlterEgoNum; ++i) {
            // A reference into the host's list, so the list must not be resized while this loop
            // runs.
            Ref<GameObject>& slot = host->m_AlterEgoObj[static_cast<size_t>(i)];
            auto ego = slot ? slot->getComponent<mbEnemyActionBase>() : Ref<mbEnemyActionBase>();
            // An alter ego at health 0 is replaced even while its object still exists. When the
            // stage makes none, the slot keeps its old value and is tried again on the next round.
            if (!ego || ego->m_Health == 0) {
                if (auto made = stage->EntryAlterEgo(m_TargetObj, m_BlockIndex, m_ParentIndex, angle)) {
                    slot = made;
                    if (auto pattern = made->getComponent<mbEnemyAction006>()) pattern->Setup(shader);
                }
            }
            // Advances for occupied slots too, which ties each angle to its index. Past a full
            // circle it wraps: 300 plus 120 gives 420, which becomes 60.
            angle += step;
            if (angle >= 360) angle -= 360;
        }
        // At least one frame between two regenerations, also for an interval of 0 or less.
        float wait = m_GenInterval;
        do {
            co_await nextFrame();
            wait -= battleDeltaTime();
        } while (wait > 0);
    }
}

// ---- 010 tombstone

void mbMonsterGimmickAction010::SetParams(const std::vector<float>& vals) {
    m_ParentIndex = static_cast<int>(paramAt(vals, 0));
    m_Life = m_Health = static_cast<int64_t>(paramAt(vals, 1, 1000));
    if (auto shadow = hostShadow(m_TargetObj.get())) shadow->m_Idx = 5;
    startRoutine(DeadAction());
}

void mbMonsterGimmickAction010::onUpdate() {
    // The rider does nothing per frame and does not follow the host; DeadAction reads the host's
    // position itself. The rest is for the stone, which has no target.
    if (m_TargetObj) return;
    HPBarUpdate();
    drift(*this);
}

Routine mbMonsterGimmickAction010::DeadAction() {
    co_await nextFrame();
    // The name and, in the loop, the position are taken while the host is there, so the stone can
    // be named and placed after the wait even if the host has gone by then.
    const std::string hostName = nameOf(m_TargetObj.get());
    Vector3 p;
    for (;;) {
        GameObject* host = m_TargetObj.get();
        if (host) {
            p = host->transform().position();
            if (hostDefeated(host)) break;
        }
        co_await seconds(0.05f);
    }
    const int slot = rowSlot(m_TableIndex, 9);
    GameObject* original = monsterGimmickTemplate(slot);
    const std::string name = hostName + "_" + nameOf(original);
    // An empty object with the stone's name holds its place in the container during the wait, and
    // is removed just before the stone itself is made.
    auto placeholder = GameObject::create(name, layerContainer(eCollisionLayer::TOMB_STONE));
    placeholder->transform().setPosition(p);
    co_await seconds(GimmickTable().TOMBSTONE_GEN_WAIT);
    destroy(placeholder);
    if (auto copy = copyMonsterGimmick(slot, p, layerContainer(eCollisionLayer::TOMB_STONE), name)) {
        // m_TargetObj is left unset on purpose of role: its absence is what makes onUpdate drift
        // the stone. SetParams is not called either, as it would start another DeadAction.
        auto stone = copy->addComponent<mbMonsterGimmickAction010>();
        stone->m_ParentIndex = m_ParentIndex;
        stone->m_ActionTypeId = m_ActionTypeId;
        stone->m_StageObj = m_StageObj;
        stone->m_BlockIndex = m_BlockIndex;
        stone->m_Life = m_Life;
        // Health is copied beside life, so the stone starts with the values that SetParams read
        // for the rider.
        stone->m_Health = m_Health;
        if (auto stage =
                m_StageObj ? m_StageObj->getComponentInChildren<mbStageEntry>(true) : Ref<mbStageEntry>())
            stage->AddObjectToEnemyGroupList(copy, nullptr, cEnemyGroup::eCategory::None);
    }
    destroy(object());
}

void mbMonsterGimmickAction010::Damage(int64_t val, int updown, bool critical) {
    if (m_Health < 1) return;
    Sys::cSe::PlayOneShot(Sys::eSeId::MAP_PUB_gate_damage);
    // A hit equal to the remaining health breaks the stone. The damage sound has already played by
    // then, so the last hit gives both sounds.
    if (val >= m_Health) {
        m_Health = 0;
        if (auto look = getComponentInChildren<Eff_GraVeMapGimmick>(true)) look->_fadeOut = true;
        // The stone stays for DEAD_WAIT, 2 seconds, while it fades; with its colliders off it
        // stops blocking at once.
        for (const auto& collider : gameObject().getComponentsInChildren<Collider>(true))
            collider->setEnabled(false);
        Sys::cSe::PlayOneShot(Sys::eSeId::MAP_PUB_gate_destroy);
        destroy(object(), DEAD_WAIT);
        return;
    }
    m_Health -= val;
    // Keeps the bar served for another half second. HPBarUpdate skips the dirty value while this
    // count is 0.
    m_HPBarCount = HP_BAR_WAIT;
    if (auto* hud = mbUIMan::Instance()) hud->MonsterGimmickDamage(object(), val, updown, critical);
    m_DirtyHP = true;
}

// ---- 011 mine

void mbMonsterGimmickAction011::describe(Type<mbMonsterGimmickAction011>& type) {
    type.field("m_BlastAttack", &mbMonsterGimmickAction011::m_BlastAttack);
}

void mbMonsterGimmickAction011::SetParams(const std::vector<float>& vals) {
    m_ParentIndex = static_cast<int>(paramAt(vals, 0));
    m_SensorRadius = paramAt(vals, 1, 5);
    m_BombTimer = paramAt(vals, 2, 1);
    // A missing value becomes -1, which LaunchAction rejects as an index, so such a mine bursts
    // without bullets.
    m_BulletPatternIndex = {static_cast<int>(paramAt(vals, 3, -1))};
    m_Element = static_cast<GM::eElement>(static_cast<int>(paramAt(vals, 4, 1)));
    m_DirectAttack = static_cast<int>(paramAt(vals, 5, 10));
    // The editor's six-value record has no blast attack: the blast then deals nothing.
    m_BlastAttack = static_cast<int64_t>(paramAt(vals, 6, 0));
    if (auto shadow = hostShadow(m_TargetObj.get())) shadow->m_Idx = 4;
}

void mbMonsterGimmickAction011::onStart() {
    BaseStart();
    // The target decides the role: with a host this is the rider that waits for its death, without
    // one it is the mine itself. DeadAction therefore leaves the target unset on the copy it
    // makes.
    startRoutine(m_TargetObj ? DeadAction() : BombAction());
}

void mbMonsterGimmickAction011::onUpdate() {
    // When the host disappears, the rider first stands still, because m_Hosted stays true until
    // DeadAction notices on its next check. After that it drifts off like a mine and is destroyed
    // below the screen.
    if (m_TargetObj)
        BaseUpdate();
    else if (!m_Hosted)
        drift(*this);
}

Routine mbMonsterGimmickAction011::DeadAction() {
    m_Hosted = true;
    co_await nextFrame();
    for (;;) {
        GameObject* host = m_TargetObj.get();
        if (!host) {
            m_Hosted = false;
            co_return;
        }
        if (hostDefeated(host)) break;
        co_await seconds(0.1f);
    }
    const int slot = rowSlot(m_TableIndex, 10);
    GameObject* original = monsterGimmickTemplate(slot);
    if (auto copy = copyMonsterGimmick(slot, transform().position(),
                                       layerContainer(eCollisionLayer::ENERGY_EXPLOSION),
                                       nameOf(m_TargetObj.get()) + "_" + nameOf(original))) {
        auto mine = copy->addComponent<mbMonsterGimmickAction011>();
        mine->m_ParentIndex = m_ParentIndex;
        mine->m_SensorRadius = m_SensorRadius;
        mine->m_BombTimer = m_BombTimer;
        // Just the first pattern is passed on, as LaunchAction reads no other; an empty list
        // becomes -1, which means no bullets.
        mine->m_BulletPatternIndex = {m_BulletPatternIndex.empty() ? -1 : m_BulletPatternIndex[0]};
        mine->m_Element = m_Element;
        mine->m_DirectAttack = m_DirectAttack;
        mine->m_BlastAttack = m_BlastAttack;
        mine->m_ActionTypeId = m_ActionTypeId;
        mine->m_StageObj = m_StageObj;
        mine->m_BlockIndex = m_BlockIndex;
        // Any value but 0 would do: LaunchAction stops a volley at health 0, and the mine has to
        // fire its burst.
        mine->m_Health = 1;
        mine->m_TableIndex = m_TableIndex;
        // The setting is a radius and the effect takes the full width, hence the factor of 2: a
        // radius of 3 gives 6.
        if (auto look = copy->getComponentInChildren<Eff_MineMapGimmick>(true))
            look->_explotionScale = GimmickTable().MINE_BLAST_RADIUS * 2;
        mine->SetElementColor();
        if (auto trigger = copy->getComponentInChildren<Eff_ParticleSystemTriggerPlay>(true))
            trigger->_triggerAreaSize = m_SensorRadius;
    }
    destroy(object());
}

Routine mbMonsterGimmickAction011::BombAction() {
    float unseen = 0;
    co_await nextFrame();
    co_await nextFrame();
    auto party = mbPlayerMan::Instance();
    for (;;) {
        if (unseen >= MINE_UNSEEN_LIMIT) {
            destroy(object());
            co_return;
        }
        // Counts unbroken time out of sight. A mine unseen for 0.6 seconds and then seen starts
        // again from 0, so a brief flicker does not remove it.
        if (WillRender())
            unseen = 0;
        else
            unseen += gameTime().deltaTime();
        mbBulletMan* bullets = mbBulletMan::Instance();
        GameObject* unit = bullets ? bullets->m_PlayerObj.get() : nullptr;
        // With the MineInvalid spec or while battle time is stopped, the mine does not react, but
        // it stays armed and tests again on the next frame.
        if (unit && party && !party->HaveSpecialSpec(GM::eSpecialSpec::MineInvalid, -1) &&
            !battleTimeStopped() && unit->getComponentInChildren<mbPlayerActionBase>(true)) {
            Vector3 d = bullets->m_PlayerPos - transform().position();
            // Height is left out, so the sensor is a circle on the floor. A difference of (3, 7,
            // 4) counts as 5, which does not set off a sensor of radius 5, since the test is
            // strict.
            d.y = 0;
            if (d.magnitude() < m_SensorRadius) break;
        }
        co_await nextFrame();
    }
    Sys::cSe::PlayOneShot(Sys::eSeId::MAP_PUB_mine_alert);
    auto look = getComponentInChildren<Eff_MineMapGimmick>(true);
    if (look) look->_contact = true;
    auto trigger = getComponentInChildren<Eff_ParticleSystemTriggerPlay>(true);
    if (trigger) trigger->_triggerArea = true;
    // Once set off, the mine no longer looks at the distance, so leaving the circle does not stop
    // it. A timer of 0 bursts without a wait.
    for (float t = m_BombTimer; t > 0; t -= battleDeltaTime()) co_await nextFrame();
    if (trigger) {
        trigger->_triggerArea = false;
        trigger->_play = true;
    }
    Sys::cSe::PlayOneShot(Sys::eSeId::MAP_PUB_mine_burst);
    // The mine effect shows the burst and holds the blast collider on for half a second.
    if (look) look->_explotion = true;
    // Calls LaunchAction directly, since the burst happens once and needs no launch timer. The
    // object is destroyed with a delay so that it is still there as the origin of the bullets and
    // for its blast effect.
    startRoutine(LaunchAction(0));
    destroy(object(), BLAST_LIFETIME);
}

}  // namespace Braxo::Play
