// The passive skills that put something of their own on the field, in the live battle with a
// finger dragging the unit into the fire: the hurt ward that a hit raises round the unit, the coin
// ward that enough coins raise, and the last blast that a felling hit sets off where the unit fell.
//   `check hurt-ward`    the first hit raises the ward's shell on the unit for the wizard table's time
//   `check coin-ward`    (after the coins are picked up) the coin ward's shell stands on the unit
//   `check last-blast`   a hit that fells the unit sets off a blast there that hurts as the skill says
//   `check last-blast-ends`  the blast stops hurting after its time and dies down
#include <cmath>

#include "battle/bullets/bullet_man.h"
#include "battle/collision/info.h"
#include "battle/controller/multiple_destruction.h"
#include "battle/effects/particle_switches.h"
#include "battle/party/player_man.h"
#include "battle/party/wizard_eigenvalue.h"
#include "battle/skills/skill_info.h"
#include "engine/physics/collider.h"
#include "sweep_battle.h"

namespace Braxo::Sweep {

using Play::eCollisionLayer;

namespace {

Play::mbPlayerMan& party() {
    auto party = Play::mbPlayerMan::Instance();
    expect(static_cast<bool>(party), "no party manager");
    return *party;
}

// The shell of a ward named so under the effect layer, when one stands.
Ref<Play::Eff_ParticlePlayTime> shellOf(std::string_view name) {
    if (auto layer = Field::layer(eCollisionLayer::EFFECT))
        for (auto& shell : layer->getComponentsInChildren<Play::Eff_ParticlePlayTime>())
            if (shell->gameObject().name().starts_with(name)) return shell;
    return {};
}

// The shell stands on the unit on the field, and keeps to it as the unit moves.
void expectOnUnit(Field& field, const Ref<Play::Eff_ParticlePlayTime>& shell) {
    for (int f = 0; f < 20; ++f) {
        field.step();
        const auto unit = Field::unit();
        expect(shell && unit, "the ward's shell or the unit went");
        Vector3 gap = shell->transform().position() - *unit;
        gap.y = 0;
        expect(gap.magnitude() < 1.5f,
               format("the ward's shell stands {0} away from the unit", gap.magnitude()));
    }
}

void hurtWardCheck(const Drive::BattleHost& host, const Words&) {
    Field field(host);
    field.waitForPlay();
    field.intoFire();
    const int64_t full = party().HP();
    Ref<Play::Eff_ParticlePlayTime> shell;
    field.until([&] { return static_cast<bool>(shell = shellOf("DamageBarrier")); }, 30,
                "a hit to raise the hurt ward");
    expect(party().HP() < full, "the hurt ward came up with no hit");
    const float time = party().WIZARD->DAMAGE_BARRIER_TIME;
    expect(std::fabs(shell->_playTime - time) < 1e-4f,
           format("the ward shows for {0} s rather than the wizard table's {1}", shell->_playTime, time));
    expectOnUnit(field, shell);
    field.lift();
}

void coinWardCheck(const Drive::BattleHost& host, const Words&) {
    Field field(host);
    field.step();
    auto shell = shellOf("CoinBarrier");
    expect(static_cast<bool>(shell), "the coins raised no coin ward");
    expectOnUnit(field, shell);
}

void lastBlastCheck(const Drive::BattleHost& host, const Words&) {
    Field field(host);
    field.waitForPlay();
    auto& man = party();
    const float wait = man.WIZARD->MULTIPLE_DESTRUCTION_WAIT;
    man.HP(1);
    field.intoFire();
    Vector3 fellAt;
    field.until(
        [&] {
            if (auto unit = Field::unit()) fellAt = *unit;
            return party().HP() <= 0;
        },
        30, "the hit that fells the unit");
    field.lift();
    Ref<Play::mbMultipleDestruction> blast;
    field.until(
        [&] {
            if (auto layer = Field::layer(eCollisionLayer::PLAYER_SPECIAL))
                blast = layer->getComponentInChildren<Play::mbMultipleDestruction>();
            return static_cast<bool>(blast);
        },
        wait + 1, "the last blast");
    field.step();  // its first frame sets up its hurting
    Vector3 gap = blast->transform().position() - fellAt;
    gap.y = 0;
    expect(gap.magnitude() < 1.5f,
           format("the blast went off {0} away from where the unit fell", gap.magnitude()));
    auto info = blast->getComponent<Play::mbSkillInfo>();
    expect(info && info->m_AttackType == Play::eAttackType::MULTIPLE_DESTRUCTION,
           "the blast does not hurt as the last blast");
    expect(!info->m_Params.empty() && info->m_Params[0].m_Name == "DamageInterval" &&
               info->m_Params[0].m_Value == man.WIZARD->MULTIPLE_DESTRUCTION_INTERVAL,
           "the blast's hits are not spaced by the wizard table's interval");
    expect(static_cast<bool>(blast->getComponent<SphereCollider>()), "the blast has no sphere to hurt with");
}

// `check last-blast-ends`: the blast on the field stops hurting after the wizard table's time and
// dies down by itself.
void lastBlastEndsCheck(const Drive::BattleHost& host, const Words&) {
    Field field(host);
    Ref<Play::mbMultipleDestruction> blast;
    if (auto layer = Field::layer(eCollisionLayer::PLAYER_SPECIAL))
        blast = layer->getComponentInChildren<Play::mbMultipleDestruction>();
    expect(static_cast<bool>(blast), "no last blast on the field");
    const float hurts = party().WIZARD->MULTIPLE_DESTRUCTION_TIME;
    // The field left alone runs at half pace: the blast's times are battle time.
    field.until([&] { return !blast || !blast->getComponent<SphereCollider>(); }, 2 * hurts + 1,
                "the blast's hurting time to end");
    expect(static_cast<bool>(blast), "the blast went before its hurting time had ended");
    field.until([&] { return !blast; }, 5, "the blast to die down");
}

}  // namespace

void addWardChecks(Checks& checks) {
    checks["hurt-ward"] = hurtWardCheck;
    checks["coin-ward"] = coinWardCheck;
    checks["last-blast"] = lastBlastCheck;
    checks["last-blast-ends"] = lastBlastEndsCheck;
}

}  // namespace Braxo::Sweep
