// The three kinds of stopped time: the player's pause, the tutorial pause and the time-stop orb.
#include "battle/bullets/bullet_bundle_11.h"
#include "battle/bullets/bullet_man.h"
#include "battle/collision/info.h"
#include "battle/controller/player_input.h"
#include "battle/effects/animator_memo.h"
#include "battle/effects/particle_helpers.h"
#include "battle/gimmicks/gimmick_action_base.h"
#include "battle/hud/hud_util.h"
#include "battle/hud/ui_man.h"
#include "battle/runtime/map_entry.h"
#include "core/sound/se.h"
#include "engine/particles/particle_system.h"

namespace Braxo::Play {

namespace {

// Map gimmicks that a time stop leaves running: chest, mimic, goddess statue, chained chest.
bool keepsRunning(const GameObject& obj) {
    for (auto& gimmick : obj.getComponentsInChildren<mbGimmickActionBase>()) {
        const int kind = gimmick->m_ActionTypeId;
        if (kind == 6 || kind == 7 || kind == 12 || kind == 24) return true;
    }
    return false;
}

// Effect-layer objects that a time stop freezes: the hostile bullet containers of kinds 4 to 6.
constexpr int kFrozenEffectKinds[] = {4, 5, 6};

bool frozenEffect(const GameObject& obj) {
    for (auto& container : obj.getComponentsInChildren<mbBulletBundle11>())
        for (int kind : kFrozenEffectKinds)
            if (container->m_ID == kind) return true;
    return false;
}

void setTimeScale(float scale) {
    Engine::current().time().setTimeScale(scale);
}

// Drops stored taps when a pause starts or ends, so that they do not carry over. It does so only
// if the player object has an input component.
void forgetTaps() {
    mbBulletMan* bullets = mbBulletMan::Instance();
    if (bullets && bullets->m_PlayerObj && bullets->m_PlayerObj->getComponentInChildren<mbPlayerInput>())
        mbPlayerInput::ResetTap();
}

}  // namespace

// Toggles the player's pause. The animators of the HUD and the player object are gathered first,
// because both directions work through the same list.
void mbUIMan::UsePause() {
    std::vector<Ref<Animator>> animators = gameObject().getComponentsInChildren<Animator>();
    if (mbBulletMan* bullets = mbBulletMan::Instance(); bullets && bullets->m_PlayerObj)
        for (auto& anim : bullets->m_PlayerObj->getComponentsInChildren<Animator>())
            animators.push_back(anim);

    if (m_Paused) {
        m_Paused = false;
        for (auto& anim : animators) {
            // The memo is removed at once; if it stayed, the next pause would add a second one and
            // the old mode could be read back.
            if (auto memo = anim->getComponent<mbAnimatorMode>()) {
                anim->setUpdateMode(static_cast<UpdateMode>(memo->m_Mode));
                destroyImmediate(Ref<Object>(memo));
            } else {
                // An animator without a memo, such as one that appeared during the pause, is set
                // to unscaled time.
                anim->setUpdateMode(UpdateMode::Unscaled);
            }
        }
        // During a bomb cut-in the time scale is left alone here and in TutorialPause.
        if (!m_BombCutInBusy) setTimeScale(m_PlayTimeScale);
        Sys::cSe::UnPause();
    } else {
        m_Paused = true;
        for (auto& anim : animators) {
            auto memo = anim->gameObject().addComponent<mbAnimatorMode>();
            // The mode is saved before it is overwritten. Normal mode then makes even unscaled
            // animators obey the time scale of 0.
            memo->m_Mode = static_cast<int32_t>(anim->updateMode());
            anim->setUpdateMode(UpdateMode::Normal);
        }
        setTimeScale(0);
        Sys::cSe::Pause();
    }
    Sys::cSe::PlayOneShot(Sys::eSeId::UI_BTL_pause);
    forgetTaps();
}

// Works like the player's pause but leaves animator modes alone, so animators on unscaled time
// keep moving during a tutorial. It has its own flag, separate from m_Paused.
void mbUIMan::TutorialPause() {
    if (m_TutorialPaused) {
        m_TutorialPaused = false;
        if (!m_BombCutInBusy) setTimeScale(m_PlayTimeScale);
        Sys::cSe::UnPause();
    } else {
        m_TutorialPaused = true;
        setTimeScale(0);
        Sys::cSe::Pause();
    }
    Sys::cSe::PlayOneShot(Sys::eSeId::UI_BTL_pause);
    forgetTaps();
}

// Brings the map and the listed collision layers in line with m_TimeStop, both when time stops and
// when it resumes.
void mbUIMan::applyTimeStop() {
    if (mbMapEntry* map = mbMapEntry::Instance(); map && map->m_MapRoot)
        SetTimeStop(map->m_MapRoot, m_TimeStop);
    if (mbBulletMan* bullets = mbBulletMan::Instance()) {
        for (eCollisionLayer layer : m_TimeStopLayer) {
            const size_t index = static_cast<size_t>(layer);
            // A listed layer with no container object is skipped.
            if (index >= bullets->m_LayersObj.size() || !bullets->m_LayersObj[index]) continue;
            for (Transform* c : bullets->m_LayersObj[index]->transform().children()) {
                GameObject& obj = c->gameObject();
                // The effect layer stops only what frozenEffect picks; other layers stop
                // everything except what keepsRunning spares.
                const bool chosen = layer == eCollisionLayer::EFFECT ? frozenEffect(obj) : !keepsRunning(obj);
                if (chosen) SetTimeStop(Ref<GameObject>(&obj), m_TimeStop);
            }
        }
    }
    // Records the state that has now been applied.
    m_TimeStopOld = m_TimeStop;
}

// Stops or resumes everything under one object: particles, animators and shader time.
void mbUIMan::SetTimeStop(const Ref<GameObject>& obj, bool stop) {
    if (!obj) return;
    // Particles have no memo: whatever speed they had before, they resume at 1.
    for (auto& particles : obj->getComponentsInChildren<ParticleSystem>())
        particles->main().playbackSpeed = stop ? 0.0f : 1.0f;
    for (auto& anim : obj->getComponentsInChildren<Animator>()) {
        if (stop) {
            auto memo = anim->gameObject().addComponent<mbAnimatorSpeed>();
            // Saved before the speed is set to 0, so an animator that ran at 1.5 returns to 1.5.
            memo->m_Speed = anim->speed();
            anim->setSpeed(0);
        } else if (auto memo = anim->getComponent<mbAnimatorSpeed>()) {
            anim->setSpeed(memo->m_Speed);
            destroyImmediate(Ref<Object>(memo));
        } else {
            // An animator with no saved speed, for instance one added during the stop, runs at 1.
            anim->setSpeed(1);
        }
    }
    for (auto& shaderTime : obj->getComponentsInChildren<Eff_ShaderHandleTime>()) shaderTime->_UV_Stop = stop;
}

}  // namespace Braxo::Play
