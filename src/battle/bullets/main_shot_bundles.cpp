// The reflect-mark, shock-wave and timed main-shot containers.
#include "battle/bullets/main_shot_bundles.h"

#include <algorithm>

#include "battle/bullets/bullet_kit.h"
#include "battle/bullets/bullet_man.h"
#include "battle/collision/info.h"
#include "battle/effects/skill_bullet_effects.h"
#include "battle/party/calc.h"
#include "battle/party/hunter_eigenvalue.h"
#include "battle/party/player_information.h"
#include "battle/party/player_man.h"
#include "core/sound/se.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

using namespace BulletKit;

void mbBulletBundle22::describe(Type<mbBulletBundle22>&) {}
void mbBulletBundle27::describe(Type<mbBulletBundle27>&) {}
void mbBulletBundle28::describe(Type<mbBulletBundle28>&) {}

void mbBulletBundle22::onStart() {
    Start1();
}

void mbBulletBundle22::onUpdate() {
    auto* man = mbBulletMan::Instance();
    auto player = mbPlayerMan::Instance();
    // The table is indexed by fixed constants, so one of the wrong size ends the update before it
    // is read; the marks do not age in that frame.
    if (!man || man->m_BaseIndex.size() != mbBulletMan::BASE_INDEX_NUM) return;
    const int s = man->m_BaseIndex[mbBulletMan::PLAYER_SKILL_PAT];
    const float dt = gameTime().deltaTime();
    bool live = false;
    const int n = std::min(m_EmitNum, static_cast<int>(m_BulletWork.size()));
    for (int j = 0; j < n; ++j) {
        cBulletWork& w = m_BulletWork[static_cast<size_t>(j)];
        // A negative m_Fade marks a finished slot. Setting it to -1 on expiry is what keeps a mark
        // from queueing its shots a second time.
        if (w.m_Fade < 0) continue;
        w.m_Age += dt;
        if (w.m_Age >= w.m_LifeTime) {
            w.m_Fade = -1;
            const Vector3 at = m_Particles[static_cast<size_t>(j)].position;
            const Vector3 three[] = {at, at, at};
            // Elements are passed on as element - 1, so -1 stands for no unit data.
            const int attribute =
                player && player->Param() ? static_cast<int>(player->Param()->element) - 1 : -1;
            man->LaunchShotReserve(three, s + REFLECT_BULLET_ID, attribute, player ? player->PlayIndex() : 0,
                                   3);
        } else {
            live = true;
        }
    }
    if (live) return;
    // Expired marks alone do not end the container: it also waits until the particle system holds
    // no particles.
    if (!m_Shuriken || m_Shuriken->particleCount() == 0) destroy(object());
}

int mbBulletBundle27::GetClassLevel(int value) {
    // Keeps the low four bits and caps them, so the result is always 0 to 6: 0x25 gives 5, and
    // 0x1F gives 15, capped to 6.
    return std::min(value & 15, 6);
}

void mbBulletBundle27::onStart() {
    Start1();
    // Taken once at the start, so the follow-up is credited to this slot even if PlayIndex()
    // changes while the shot flies.
    if (auto player = mbPlayerMan::Instance()) m_PlayIndex = player->PlayIndex();
}

void mbBulletBundle27::onUpdate() {
    Update1();
}

void mbBulletBundle27::OnAscensionBullet(int idx) {
    const Vector3 at = idx >= 0 && idx < static_cast<int>(m_Particles.size())
                           ? m_Particles[static_cast<size_t>(idx)].position
                           : Vector3();
    // The empty info tells OnDestroyBullet that no object was struck, which matters only to its
    // spread branch.
    OnDestroyBullet(idx, at, Ref<mbInfo>());
}

// Chooses the follow-up by m_ID: 27 and 89 fire a scaled shock wave, 76 a fixed one, 102 a spread,
// and other ids the first wave in the hunter's list. Each launch base is base0, looked up by the
// slot's shot class, plus an offset for the kind of follow-up.
void mbBulletBundle27::OnDestroyBullet(int idx, Vector3 pos, const Ref<mbInfo>& info2) {
    auto* man = mbBulletMan::Instance();
    auto player = mbPlayerMan::Instance();
    if (!man || !player || man->m_BaseIndex.size() != mbBulletMan::BASE_INDEX_NUM) return;
    if (idx < 0 || idx >= static_cast<int>(m_BulletWork.size())) return;
    const int k = std::clamp(m_PlayIndex, 0, 3);
    const int shotClass = std::clamp(player->m_ShotClass[static_cast<size_t>(k)], 0, 6);
    const int base0 = m_PlayIndex >= 0 ? man->m_BaseIndex[static_cast<size_t>(shotClass)] : 0;
    const int attribute = static_cast<int>(player->GetElement(k)) - 1;
    const auto hunter = player->hunter();
    std::shared_ptr<cPlayerInformation> info;
    if (k < static_cast<int>(player->m_PlayerInfo.size()))
        info = player->m_PlayerInfo[static_cast<size_t>(k)];
    const GM::ePlayerShot shotKind = info ? info->shotKind : GM::ePlayerShot::None;
    const Vector3 one[] = {pos};
    auto common = [&](int base) { man->LaunchShot(one, {}, base, 0, attribute, k, 0, 1000, 0); };
    // m_Power is held in hundredths: 200 becomes a rate of 2. An index outside the launch table
    // gives the neutral rate 1.
    auto powerOf = [&](int base) {
        return base >= 0 && base < static_cast<int>(man->m_BulletLaunchBase.size())
                   ? man->m_BulletLaunchBase[static_cast<size_t>(base)]->m_Power / 100
                   : 1.0f;
    };
    const int firstWave = hunter && !hunter->BURST_SHOCK_WAVE.empty() ? hunter->BURST_SHOCK_WAVE[0] : 0;
    if (m_ID == 27 || m_ID == 89) {
        Sys::cSe::PlayOneShot(Sys::eSeId::PL_HUNTER_shot_08_shockwave);
        // Shot kinds in this list take a fixed wave and leave early, so neither the BURST_ID
        // lookup nor the option scaling below applies to them.
        if (hunter && cCalc::CheckPlayerShot(shotKind, hunter->HUNTER008_LIKE_ID)) {
            common(base0 + mbBulletMan::SHOCK_WAVE_ID2);
            return;
        }
        int offset = firstWave;
        if (hunter) {
            // BURST_ID and BURST_SHOCK_WAVE are parallel lists, so the shorter one bounds the
            // search. The first match wins; without one, offset stays at firstWave.
            for (size_t j = 0; j < hunter->BURST_ID.size() && j < hunter->BURST_SHOCK_WAVE.size(); ++j) {
                if (hunter->BURST_ID[j] == shotKind) {
                    offset = hunter->BURST_SHOCK_WAVE[j];
                    break;
                }
            }
        }
        Vector2 rate(1, powerOf(base0 + offset));
        if (info && info->shotOptionParam) {
            const auto level = static_cast<size_t>(GetClassLevel(m_ClassLevel));
            if (level < info->shotOptionParam->size()) {
                const auto& params = (*info->shotOptionParam)[level].m_Params;
                // The parameters lie in pairs of size rate and power rate, picked by the low byte
                // of the serial number: serial 3 reads entries 6 and 7. If the pair is not fully
                // present, rate keeps its values.
                const size_t n = 2 * (m_BulletWork[static_cast<size_t>(idx)].m_SerialNo & 0xFF);
                if (!params.empty() && n + 1 < params.size()) {
                    rate.x *= params[n];
                    rate.y *= params[n + 1];
                }
            }
        }
        const Vector2 rates[] = {rate};
        // The burst's blast grows with the shot's option scale.
        if (auto made = man->LaunchShotOne(pos, rates, base0 + offset, 0, attribute, k, 0, 0))
            if (auto blast = made->getComponentInChildren<Eff_BurstScale>(true)) blast->_scale = rate.x;
        return;
    }
    if (m_ID == 76) {
        Sys::cSe::PlayOneShot(Sys::eSeId::PL_HUNTER_shot_07_shockwave);
        common(base0 + mbBulletMan::SHOCK_WAVE_ID1);
        return;
    }
    if (m_ID == 102) {
        const int spread = base0 + mbBulletMan::HUNTER_SCATTER1B_ID;
        if (spread < 0 || spread >= static_cast<int>(man->m_BulletLaunchBase.size()) || !info) return;
        // B refers to the shared launch table entry, so these writes must come before
        // LaunchShotOne, which takes the base by index, and they remain there for later launches
        // from it.
        auto& B = *man->m_BulletLaunchBase[static_cast<size_t>(spread)];
        B.m_LaunchSpeed = info->shotSpeed2;
        // Lifetime is distance over speed: a range of 12 at speed 24 gives 0.5. With zero speed
        // the entry keeps its present lifetime.
        if (info->shotSpeed2 != 0) B.m_LifeTime = info->range2 / info->shotSpeed2;
        B.m_LaunchRangeAngle = info->range3;
        const Vector2 rates[] = {Vector2(1, B.m_Power / 100)};
        auto made =
            man->LaunchShotOne(pos, rates, spread, m_BulletWork[static_cast<size_t>(idx)].m_Angle - 90,
                               attribute, k, 0, info2 ? 0.0f : 0.03f);
        if (info2 && made) {
            if (auto container = made->getComponentInChildren<mbBulletBase>()) {
                // Registers 0.2 on the struck object's info against the last five slots of the new
                // container: with m_EmitNum 12 these are 7 to 11. The max keeps the start at 0
                // when fewer than five were emitted.
                for (int s = std::max(container->m_EmitNum - 5, 0); s < container->m_EmitNum; ++s)
                    info2->SetIntervalInvincible(0.2f, static_cast<int>(container->instanceId()), s);
            }
        }
        return;
    }
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_HUNTER_shot_08_shockwave);
    common(base0 + firstWave);
}

void mbBulletBundle28::onStart() {
    Start1();
    m_Alive = true;
}

void mbBulletBundle28::onUpdate() {
    Update1();
    if (!m_Alive || m_BulletWork.empty()) return;
    cBulletWork& first = m_BulletWork.front();
    first.m_Age += gameTime().deltaTime();
    if (first.m_Age >= first.m_LifeTime) {
        // The object outlives this call by FADE_TIME, so its colliders, inactive ones included, go
        // off first. Clearing m_Alive then stops later frames from repeating the removal.
        for (const auto& collider : gameObject().getComponentsInChildren<Collider>(true))
            collider->setEnabled(false);
        destroy(object(), FADE_TIME);
        m_Alive = false;
    }
}

}  // namespace Braxo::Play
