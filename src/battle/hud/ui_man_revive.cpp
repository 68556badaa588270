// The strip's side of revives, resurrections and heals: refilled bars, recovery flashes, heal numbers
// shown one after another, and effects placed over an icon.
#include "battle/controller/player_action_base.h"
#include "battle/enemies/boss_action_main.h"
#include "battle/hud/hud_util.h"
#include "battle/hud/ui_man.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/healer_eigenvalue.h"
#include "battle/party/player_information.h"
#include "battle/party/player_man.h"
#include "battle/party/tuning_tables.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/ui/slider.h"

namespace Braxo::Play {

namespace {

// Gives an empty reference for a negative index, an index past the end or an empty slot, so
// callers test the result and need no range check of their own.
Ref<GameObject> iconAt(const std::vector<Ref<GameObject>>& icons, int idx) {
    return idx >= 0 && static_cast<size_t>(idx) < icons.size() ? icons[static_cast<size_t>(idx)]
                                                               : Ref<GameObject>();
}

}  // namespace

// Resets the HUD after a revive: the three busy flags drop, the first skill is charged, a boss
// that is present gets its own Revive, and every icon loses its dead state.
void mbUIMan::Revive() {
    m_SkillBusy = false;
    m_BombBusy = false;
    m_BombMotionBusy = false;
    ChargeSkill(m_Skill1Obj);
    if (mbBossActionMain* boss = mbBossActionMain::Instance()) boss->Revive();
    for (auto& icon : m_PlayerObjs) {
        if (!icon) continue;
        // The bar holds the share of life lost, not the share left, so 0 means full life.
        if (auto slider = hud::first<Slider>(icon)) slider->setValue(0);
        if (auto anim = hud::animatorOf(icon)) anim->setBool("Dead", false);
    }
}

// Brings back one unit's icon. The bar slides to its place in ResurrectionAction, while the dead
// state ends and the heal number appears at once.
void mbUIMan::Resurrection(int idx, bool unscale) {
    Ref<GameObject> icon = iconAt(m_PlayerObjs, idx);
    auto player = party();
    // A negative index has already given an empty icon, so this test returns before the index is
    // cast to an unsigned type.
    if (!icon || !player || static_cast<size_t>(idx) >= player->m_PlayerInfo.size() ||
        !player->m_PlayerInfo[static_cast<size_t>(idx)])
        return;
    const cPlayerInformation& r = *player->m_PlayerInfo[static_cast<size_t>(idx)];
    if (auto slider = hud::first<Slider>(icon)) {
        const float life = static_cast<float>(r.boostLife);
        // With hP 300 and boostLife 1200 the target is 1 - 0.25 = 0.75. A boostLife of 0 gives 0
        // and avoids a division by zero.
        const float target = life > 0 ? 1 - static_cast<float>(r.hP) / life : 0.0f;
        startRoutine(ResurrectionAction(slider, target, idx));
    }
    mbPlayerActionBase::SetAnimUpdateMode(icon, unscale ? UpdateMode::Unscaled : UpdateMode::Normal);
    if (auto anim = hud::animatorOf(icon)) anim->setBool("Dead", false);
    // Skips PlayerHeal's queue, so the number does not wait behind earlier heals. It runs on
    // unscaled time whatever the unscale argument says.
    if (Ref<GameObject> number = PlayerHealDirect(r.hP, idx))
        mbPlayerActionBase::SetAnimUpdateMode(number, UpdateMode::Unscaled);
}

Routine mbUIMan::ResurrectionAction(Ref<Slider> s1, float target, int idx) {
    // A target outside the bar (life above the maximum) is held to it, and the routine ends as soon
    // as the bar is at or below the target, so it never waits for ever nor drags the bar down later.
    target = clamp01(target);
    const float speed = HealerTable().RESURRECTION_SPEED;
    while (s1 && s1->value() > target) {
        // Unscaled time keeps the bar moving while the time scale is 0. At speed 2, a frame of
        // 0.02 seconds lowers the value by 0.04.
        const float value = s1->value() - hud::unscaledDeltaTime() * speed;
        // A step that would reach or pass the target lands exactly on it, so the bar cannot
        // overshoot.
        if (value <= target) {
            s1->setValue(target);
            break;
        }
        s1->setValue(value);
        co_await nextFrame();
    }
    // Reached even when the bar needed no move or has gone. The range check keeps the shift within
    // the slot bits.
    if (idx >= 0 && idx < CHARA_SLOT_NUM) m_HPdirty |= 1 << idx;
}

void mbUIMan::RecoveryEff(int idx, bool unscale, bool nightWalkerRevive) {
    Ref<GameObject> icon = iconAt(m_PlayerObjs, idx);
    if (!icon) return;
    mbPlayerActionBase::SetAnimUpdateMode(icon, unscale ? UpdateMode::Unscaled : UpdateMode::Normal);
    for (auto& anim : icon->getComponentsInChildren<Animator>(true)) {
        // Several animators can sit under one icon; the object's name picks the right one, and the
        // search stops at the first match.
        if (anim->gameObject().name() != "RecoveryEff") continue;
        anim->setTrigger(nightWalkerRevive ? "NightWalker_Revive" : "Start");
        break;
    }
}

// Queues a heal number for one slot. A negative index means the unit on the field, or slot 0 when
// there is no party.
void mbUIMan::PlayerHeal(int64_t value, int playerIdx) {
    if (!m_PlayerHealNumberOrg || !m_PlayerNumberObj) return;
    if (playerIdx < 0) {
        auto player = party();
        playerIdx = player ? player->PlayIndex() : 0;
    }
    if (playerIdx >= CHARA_SLOT_NUM) return;
    // The queues are made on first use, one for each slot, before any routine can index them.
    if (m_HealReserve.empty()) m_HealReserve.resize(CHARA_SLOT_NUM);
    std::vector<int64_t>& queue = m_HealReserve[static_cast<size_t>(playerIdx)];
    // One bit per slot records that its routine runs. HealNumberAction loops without end, so a
    // second start would leave two routines emptying the same queue.
    const bool started = m_HealStarted & (1 << playerIdx);
    // Two heals of 50 and 80 in one frame start a single routine, which shows +50 and, after the
    // interval, +80.
    queue.push_back(value);
    if (!started) {
        m_HealStarted |= 1 << playerIdx;
        startRoutine(HealNumberAction(playerIdx));
    }
    m_HPdirty |= 1 << playerIdx;
}

Routine mbUIMan::HealNumberAction(int playerIdx) {
    co_await nextFrame();
    while (true) {
        // The queue is looked up again on every pass and not used after a wait, so no reference
        // has to stay valid while the routine sleeps.
        std::vector<int64_t>& queue = m_HealReserve[static_cast<size_t>(playerIdx)];
        if (!queue.empty()) {
            const int64_t value = queue.front();
            queue.erase(queue.begin());
            PlayerHealDirect(value, playerIdx);
            // The wait follows the last number too, so a heal that arrives just after it still
            // keeps its distance.
            co_await seconds(EtcTable().UI_HEAL_NUMBER_INTERVAL);
        } else {
            // An idle slot checks once a frame; without this wait the loop would never give
            // control back.
            co_await nextFrame();
        }
    }
}

// Makes one number at once and returns it, so that the caller can still adjust it, as Resurrection
// does with the update mode. The result is empty if the number could not be made.
Ref<GameObject> mbUIMan::PlayerHealDirect(int64_t value, int playerIdx) {
    if (!m_PlayerHealNumberOrg || !m_PlayerNumberObj) return {};
    Ref<GameObject> number = instantiate(*m_PlayerHealNumberOrg, &m_PlayerNumberObj->transform(), false);
    if (!number) return {};
    const cEtcEigenvalue& etc = EtcTable();
    Random& random = Engine::current().random();
    // The offset is drawn evenly to both sides, so numbers over one icon do not all cover each
    // other. A limit of 0.5 gives -0.5 to 0.5.
    const float x = random.range(-etc.UI_HEAL_NUMBER_RAND_X, etc.UI_HEAL_NUMBER_RAND_X);
    const float z = random.range(-etc.UI_HEAL_NUMBER_RAND_Z, etc.UI_HEAL_NUMBER_RAND_Z);
    if (Ref<GameObject> icon = iconAt(m_PlayerObjs, playerIdx))
        number->transform().setPosition(icon->transform().position() + Vector3{x, 0, z});
    number->transform().setLocalRotation(Quaternion::identity());
    hud::setText(number, format("+{0}", value));
    return number;
}

// Places a copy of src over an icon and hands it to the caller. Without a matching icon the copy
// keeps the position it was created with.
Ref<GameObject> mbUIMan::PlayerEffect(const Ref<GameObject>& src, int playerIdx) {
    if (!m_PlayerHealNumberOrg || !m_PlayerNumberObj || !src) return {};
    if (playerIdx < 0) {
        auto player = party();
        playerIdx = player ? player->PlayIndex() : 0;
    }
    Ref<GameObject> effect = instantiate(*src, &m_PlayerNumberObj->transform(), false);
    if (!effect) return {};
    if (Ref<GameObject> icon = iconAt(m_PlayerObjs, playerIdx))
        effect->transform().setPosition(icon->transform().position());
    return effect;
}

// Both charges happen even without a party; only the refill of the fielded unit's bar needs one.
void mbUIMan::PhenixFeather() {
    ChargeSkill(m_Skill1Obj);
    ChargeBomb();
    auto player = party();
    if (!player) return;
    if (Ref<GameObject> icon = iconAt(m_PlayerObjs, player->PlayIndex()))
        if (auto slider = hud::first<Slider>(icon)) slider->setValue(0);
}

// Mode 0 sets both the phoenix and the dead state on the fielded unit's icon, mode 1 clears both,
// and other modes are ignored.
void mbUIMan::PhenixFeatherIcon(int mode) {
    if (mode != 0 && mode != 1) return;
    auto player = party();
    if (!player) return;
    auto anim = hud::animatorOf(iconAt(m_PlayerObjs, player->PlayIndex()));
    if (!anim) return;
    anim->setBool("Phoenix", mode == 0);
    anim->setBool("Dead", mode == 0);
}

}  // namespace Braxo::Play
