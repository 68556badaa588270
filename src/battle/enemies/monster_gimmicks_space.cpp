// Monster gimmicks that shape the space around their host: the pain trail and the two vortexes.
#include "battle/bullets/bullet_man.h"
#include "battle/controller/player_input.h"
#include "battle/effects/gimmick_effects.h"
#include "battle/effects/vortex.h"
#include "battle/enemies/battle_time.h"
#include "battle/enemies/monster_gimmick_action004.h"
#include "battle/enemies/monster_gimmick_action005.h"
#include "battle/enemies/monster_gimmick_action006.h"
#include "battle/enemies/monster_gimmick_parts.h"
#include "battle/hud/ui_man.h"
#include "battle/party/player_man.h"
#include "battle/runtime/entry_man.h"
#include "battle/runtime/entry_table.h"
#include "battle/runtime/map_entry.h"
#include "battle/runtime/stage_entry.h"
#include "core/sound/se.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

// ---- 004 pain trail

namespace {
// A floor of pain left behind stops hurting and goes after this long. The code ends it here
// because the template is shared by the holder on the host.
constexpr float TRAIL_LIFETIME = 5;
}  // namespace

// The casts to int cut off any fraction, so 2.9 selects element 2. The spacing is scaled by
// RADIUS_RATE here, once, and onUpdate compares it directly with a distance in the world.
void mbMonsterGimmickAction004::SetParams(const std::vector<float>& vals) {
    m_ParentIndex = static_cast<int>(paramAt(vals, 0));
    m_IntervalLength = paramAt(vals, 1, 20) * RADIUS_RATE;
    m_Element = static_cast<GM::eElement>(static_cast<int>(paramAt(vals, 2, 1)));
    m_DirectAttack = static_cast<int>(paramAt(vals, 3, 10));
}

// The same class plays two roles, told apart by m_TargetObj. With a host it is the emitter and
// notes where the first stretch begins; the floors it drops are given no host, so they take the
// other branch and only live out their time.
void mbMonsterGimmickAction004::onStart() {
    BaseStart();
    if (GameObject* host = m_TargetObj.get())
        m_LaunchPos = host->transform().position();
    else
        destroy(object(), TRAIL_LIFETIME);
}

// As emitter it drops a floor once the host is further than m_IntervalLength from the last drop.
// With a length of 2 and a host at 0, 1.5 and then 2.1, the floor falls at 2.1 and the next needs
// more than 2 from there. However far the host jumps, one frame drops one floor at most.
void mbMonsterGimmickAction004::onUpdate() {
    GameObject* host = m_TargetObj.get();
    if (host) {
        BaseUpdate();
        // The host pointer was read before BaseUpdate ran, so the link is tested again before the
        // pointer is used.
        if (!m_TargetObj) return;
        const Vector3 p = host->transform().position();
        if ((p - m_LaunchPos).magnitude() > m_IntervalLength) {
            auto* entry = mbEntryMan::Instance();
            auto table = entry ? entry->EntryTable() : Ref<mbEntryTable>();
            const int slot = table ? table->GetKind(m_TableIndex) - 1 : 3;
            GameObject* original = monsterGimmickTemplate(slot);
            auto copy = copyMonsterGimmick(slot, p, layerContainer(eCollisionLayer::PAIN_TRAIL),
                                           nameOf(host) + "_" + nameOf(original) + "_");
            if (copy) {
                // The floor gets neither a host nor an interval, which keeps it from dropping
                // floors of its own. SetElementColor comes last because m_Element has to be in
                // place first.
                auto floor = copy->addComponent<mbMonsterGimmickAction004>();
                floor->m_ParentIndex = m_ParentIndex;
                floor->m_Element = m_Element;
                floor->m_ActionTypeId = m_ActionTypeId;
                floor->m_DirectAttack = m_DirectAttack;
                floor->m_StageObj = m_StageObj;
                floor->m_BlockIndex = m_BlockIndex;
                floor->SetElementColor();
            }
            // This moves on even when no copy was made, so a failed drop is tried again only after
            // another full stretch, not every frame.
            m_LaunchPos = p;
        }
        return;
    }
    // A floor without a host drifts against the map's speed and so stays put relative to the
    // scrolling ground. With no map the velocity is zero and it stands still.
    auto* map = m_MapEntry ? m_MapEntry.get() : mbMapEntry::Instance();
    m_Velocity = map ? map->GetSpeed() * -1.0f : Vector3();
    transform().setPosition(transform().position() + m_Velocity * gameTime().deltaTime());
}

// ---- 005 and 006 vortexes

namespace {

// The component that receives the parameters is only a carrier: it spawns a copy of the template
// with a fresh Vortex on it and then destroys its own object. The new component's fields are
// written one by one, since calling its SetParams would come back here and spawn yet another. The
// carrier's host, stage and block must be set beforehand, as they are handed on from it.
template <class Vortex>
void makeVortex(Vortex& self, const std::vector<float>& vals) {
    self.m_ParentIndex = static_cast<int>(paramAt(vals, 0));
    self.m_Interval = paramAt(vals, 1, 1);
    self.m_Radius = paramAt(vals, 2, 100) * Vortex::RADIUS_RATE;
    self.m_MoveLength = paramAt(vals, 3, 100) * Vortex::RADIUS_RATE;
    GameObject* host = self.m_TargetObj.get();
    GameObject* original = monsterGimmickTemplate(Vortex::OBJ_ID);
    auto copy = copyMonsterGimmick(Vortex::OBJ_ID, self.transform().position(), self.transform().parent(),
                                   nameOf(host) + "_" + nameOf(original) + "_0");
    if (copy) {
        auto vortex = copy->template addComponent<Vortex>();
        vortex->m_ParentIndex = self.m_ParentIndex;
        vortex->m_Interval = self.m_Interval;
        vortex->m_Radius = self.m_Radius;
        vortex->m_ActionTypeId = self.m_ActionTypeId;
        vortex->m_StageObj = self.m_StageObj;
        vortex->m_BlockIndex = self.m_BlockIndex;
        vortex->m_TargetObj = self.m_TargetObj;
        vortex->m_MoveLength = self.m_MoveLength;
        // The vortex's look pulls in, or its wave runs out, to the reach every interval.
        if (auto swirl = copy->template getComponentInChildren<Eff_Vortex>(true)) {
            swirl->_repeatTime = self.m_Interval;
            // The scale is a diameter: a radius of 4 gives 8.
            swirl->_effScale = 2 * self.m_Radius;
        }
        if (auto wave = copy->template getComponentInChildren<Eff_KnockBack>(true)) {
            wave->_repeatTime = self.m_Interval;
            wave->_effScale = 2 * self.m_Radius;
        }
    }
    destroy(self.object());
}

// Pulls (positive move) or pushes (negative) the unit every interval while it is within reach.
Routine vortexAction(Ref<mbMonsterGimmickActionBase> self, GM::eSpecialSpec cancel, float radius, float move,
                     float interval, Sys::eSeId sound) {
    // The routine holds a Ref, not a plain pointer, because the vortex may be gone after any wait.
    if (!self || !self->m_StageObj || !self->m_StageObj->getComponentInChildren<mbStageEntry>(true))
        co_return;
    co_await nextFrame();
    auto party = mbPlayerMan::Instance();
    // The cancelling effect is looked up once, before the first pull; gaining it later does not
    // stop a running vortex.
    if (party && party->HaveSpecialSpec(cancel, -1)) co_return;
    for (;;) {
        mbMonsterGimmickActionBase* vortex = self.get();
        mbBulletMan* bullets = mbBulletMan::Instance();
        const mbUIMan* hud = mbUIMan::Instance();
        if (!vortex) co_return;
        if (bullets && party) {
            const Vector3 centre = vortex->transform().position();
            // A busy moment skips this pull but not the wait, so the next attempt comes a whole
            // interval later.
            const bool busy = (hud && (hud->BombBusy() || hud->BombMotionBusy())) || party->WormholeBusy;
            Vector3 d = bullets->m_PlayerPos - centre;
            // Height is left out of the reach: an offset of (3, 5, 0) counts as 3 and lies within
            // a radius of 4.
            d.y = 0;
            if (!busy && d.magnitude() < radius)
                if (GameObject* unit = bullets->m_PlayerObj.get())
                    if (auto input = unit->getComponentInChildren<mbPlayerInput>(true)) {
                        input->SetTarget(centre, move);
                        Sys::cSe::PlayOneShot(sound);
                    }
        }
        // At least one frame between two pulls, also for an interval of 0 or less.
        float wait = interval;
        // Time left over is not carried on. An interval of 1 with frames of 0.4 ends after three
        // frames, at -0.2, and the next wait starts from 1 again.
        do {
            co_await nextFrame();
            wait -= battleDeltaTime();
        } while (wait > 0);
    }
}

}  // namespace

void mbMonsterGimmickAction005::SetParams(const std::vector<float>& vals) {
    makeVortex(*this, vals);
}

// The routine takes radius, move and interval by value, so changes to these fields after the start
// have no effect on it.
void mbMonsterGimmickAction005::onStart() {
    BaseStart();
    startRoutine(vortexAction(Ref<mbMonsterGimmickActionBase>(this), GM::eSpecialSpec::SuctionInvalid,
                              m_Radius, m_MoveLength, m_Interval, Sys::eSeId::MAP_PUB_inhale));
}

void mbMonsterGimmickAction006::SetParams(const std::vector<float>& vals) {
    makeVortex(*this, vals);
}

// The negated move turns the shared pull into a push: a length of 3 is passed as -3.
void mbMonsterGimmickAction006::onStart() {
    BaseStart();
    startRoutine(vortexAction(Ref<mbMonsterGimmickActionBase>(this), GM::eSpecialSpec::KnockBackInvalid,
                              m_Radius, -m_MoveLength, m_Interval, Sys::eSeId::MAP_PUB_knockback));
}

}  // namespace Braxo::Play
