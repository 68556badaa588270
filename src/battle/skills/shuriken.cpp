#include "battle/skills/shuriken.h"

#include <cmath>

#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/controller/battle_access.h"
#include "battle/controller/player_action_base.h"
#include "battle/effects/skill_bullet_effects.h"
#include "battle/hud/ui_skill_icon.h"
#include "battle/party/hunter_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/skills/skill_kit.h"
#include "core/sound/se.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"

namespace Braxo::Play {

namespace {

constexpr float kLeastCoolDown = 0.01f;
constexpr float kDegToRad = 0.017453292f;
constexpr float kLeastScale = 0.01f;
constexpr std::string_view kAnchorName = "Skill020";
constexpr std::string_view kShotName = "Shot";

const cHunterEigenvalue* hunterTable() {
    auto* pm = SkillKit::playerMan();
    return pm && pm->HUNTER ? pm->HUNTER.get() : nullptr;
}

void setCoolDown(mbPlayerSkillBase& skill, float wait, float cool) {
    skill.m_SkillBusyCount = wait;
    if (auto icon = skill.m_SkillIcon.get()) {
        icon->m_Rate = 0;
        icon->m_CoolSpeed = 1 / std::max(cool, kLeastCoolDown);
    }
}

}  // namespace

sSweepThrow SweepThrow(int i, int n, float range, float radius) {
    const float start = -range / 2;
    const float a = n > 0 ? start + (static_cast<float>(i) / static_cast<float>(n)) * range : start;
    const float theta = (a + 90) * kDegToRad;
    return {a, Vector3(std::cos(theta) * radius, 0, std::sin(theta) * radius)};
}

int SweepSteps(float launchTime, float interval) {
    const float n = launchTime / interval;
    return std::isfinite(n) ? static_cast<int>(n) : 0;
}

void mbPlayerSkill019::describe(Type<mbPlayerSkill019>& type) {
    type.link("m_Bman", &mbPlayerSkill019::m_Bman);
    type.link("m_ActionBase", &mbPlayerSkill019::m_ActionBase);
    type.field("m_BulletTargetAngleRange", &mbPlayerSkill019::m_BulletTargetAngleRange);
    type.field("m_LaunchTime", &mbPlayerSkill019::m_LaunchTime);
    type.field("m_LaunchInterval", &mbPlayerSkill019::m_LaunchInterval);
    type.field("m_LaunchPosZ", &mbPlayerSkill019::m_LaunchPosZ);
}

void mbPlayerSkill019::FirstFrame() {
    const auto* h = hunterTable();
    if (h) {
        m_BulletTargetAngleRange = h->SHURIKEN_FIRE_RANGE_ANGLE;
        m_LaunchInterval = std::max(h->SHURIKEN_FIRE_LAUNCH_INTERVAL, LEAST_INTERVAL);
        m_LaunchTime = h->SHURIKEN_FIRE_LAUNCH_TIME;
        m_LaunchPosZ = h->SHURIKEN_FIRE_LAUNCH_POSZ;
    }
    m_Bman = Ref<mbBulletMan>(SkillKit::bulletMan());
    m_ActionBase = object()->getComponentInChildren<mbPlayerActionBase>(true);
    startRoutine(LaunchAction());
    setCoolDown(*this, h ? h->SHURIKEN_FIRE_WAIT_SHOT : 1.5f, h ? h->SHURIKEN_FIRE_COOL_DOWN_TIME : 2.0f);
    startRoutine(SkillAction());
    BaseFirstFrame();
}

Routine mbPlayerSkill019::SkillAction() {
    SkillKit::showCastEffect(SKILL_ID, LAUNCH_EFFECT_LIFE_TIME);
    co_return;
}

Routine mbPlayerSkill019::LaunchAction() {
    while (SkillKit::tutorialPaused()) co_await nextFrame();
    const int n = SweepSteps(m_LaunchTime, m_LaunchInterval);
    const GM::eElement element = m_ActionBase ? m_ActionBase->GetElement() : SkillKit::unitElement();
    m_AudioSource = Sys::cSe::Play(Sys::eSeId::PL_ACT_DART_shot_loop, true);
    for (int i = 0; i <= n; ++i) {
        const sSweepThrow t = SweepThrow(i, n, m_BulletTargetAngleRange, m_LaunchPosZ);
        const Vector3 unit = m_Bman ? m_Bman->m_PlayerPos : Vector3();
        SkillKit::launchAt(unit + t.offset, BULLET_LAUNCH_BASE_ID, t.angle, element, SkillKit::playIndex());
        if (i < n) co_await seconds(m_LaunchInterval);
    }
    const auto* h = hunterTable();
    co_await seconds(h ? h->SHURIKEN_FIRE_WAIT_TIME : 0.3f);
    if (m_AudioSource) m_AudioSource->stop();
    m_AudioSource = nullptr;
}

void mbPlayerSkill019::onDestroy() {
    if (m_AudioSource) m_AudioSource->stop();
    m_AudioSource = nullptr;
}

void mbPlayerSkillBoomerang::describe(Type<mbPlayerSkillBoomerang>& type) {
    type.link("m_Bman", &mbPlayerSkillBoomerang::m_Bman);
    type.link("m_ActionBase", &mbPlayerSkillBoomerang::m_ActionBase);
}

void mbPlayerSkillBoomerang::FirstFrame() {
    m_Bman = Ref<mbBulletMan>(SkillKit::bulletMan());
    m_ActionBase = object()->getComponentInChildren<mbPlayerActionBase>(true);
    startRoutine(LaunchAction());
    const auto* h = hunterTable();
    if (Rapid())
        setCoolDown(*this, h ? h->RAPID_BOOMERANG_WAIT_SHOT : 0.5f,
                    h ? h->RAPID_BOOMERANG_COOL_DOWN_TIME : 3.0f);
    else
        setCoolDown(*this, h ? h->BIG_BOOMERANG_WAIT_SHOT : 0.5f, h ? h->BIG_BOOMERANG_COOL_DOWN_TIME : 3.0f);
    startRoutine(SkillAction());
    BaseFirstFrame();
}

Routine mbPlayerSkillBoomerang::SkillAction() {
    SkillKit::showCastEffect(CastEffect(), LAUNCH_EFFECT_LIFE_TIME);
    co_return;
}

void mbPlayerSkillBoomerang::ThrowOne() {
    const Vector3 at = m_Bman ? m_Bman->m_PlayerPos : Vector3();
    auto anchor = SkillKit::launchAnchor(kAnchorName, at);
    const GM::eElement element = m_ActionBase ? m_ActionBase->GetElement() : SkillKit::unitElement();
    auto boomerang = SkillKit::launchOn(*anchor, BULLET_LAUNCH_BASE_ID, 0, element, SkillKit::playIndex());
    if (auto look = SkillKit::first<Eff_BigShuriken>(boomerang)) {
        if (Rapid())
            if (auto shot = SkillKit::findNamed(boomerang, kShotName)) shot->setActive(false);
        look->_width = std::max(SkillKit::actionParam(0), 0.0f);
        look->_speed = std::max(SkillKit::actionParam(1), 0.0f);
        look->_scale = std::max(SkillKit::actionParam(2), kLeastScale);
        for (auto& sphere : boomerang->getComponentsInChildren<SphereCollider>(true))
            sphere->setRadius(look->_scale * 0.5f);
    }
    Sys::cSe::PlayOneShot(Rapid() ? Sys::eSeId::PL_ACT_LDART_rapid_shot : Sys::eSeId::PL_ACT_LDART_shot);
}

Routine mbPlayerSkill020::LaunchAction() {
    co_await nextFrame();
    const auto* h = hunterTable();
    if (auto* base = SkillKit::launchBase(BULLET_LAUNCH_BASE_ID))
        base->m_HitFrequency = h ? h->BIG_BOOMERANG_DAMAGE_INTERVAL : 0.2f;
    ThrowOne();
}

Routine mbPlayerSkill032::LaunchAction() {
    co_await nextFrame();
    const auto* h = hunterTable();
    if (auto* base = SkillKit::launchBase(BULLET_LAUNCH_BASE_ID))
        base->m_HitFrequency = h ? h->RAPID_BOOMERANG_DAMAGE_INTERVAL : 0.2f;
    const int owner = SkillKit::playIndex();
    for (int i = 0; static_cast<float>(i) < SkillKit::actionParam(3) && SkillKit::playIndex() == owner &&
                    SkillKit::unitHP() != 0;
         ++i) {
        ThrowOne();
        const float between = SkillKit::actionParam(4);
        if (between > 0)
            co_await seconds(between);
        else
            co_await nextFrame();
    }
    destroy(Ref<Component>(this));
}

}  // namespace Braxo::Play
