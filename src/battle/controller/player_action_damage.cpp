// Hits on the unit: the filter, the blink time, the custom skills that answer a hit, the fall of
// HP, and the death sequence with the automatic change, the loss, the continue and the revive.
#include "battle/bullets/bullet_man.h"
#include "battle/collision/collision_man.h"
#include "battle/collision/info.h"
#include "battle/controller/battle_access.h"
#include "battle/controller/player_action_base.h"
#include "battle/controller/player_bomb_base.h"
#include "battle/effects/camera_effects.h"
#include "battle/effects/flash_color.h"
#include "battle/effects/material_color.h"
#include "battle/effects/particle_helpers.h"
#include "battle/hud/ui_man.h"
#include "battle/party/calc.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/nightwalker_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/party/tuning_tables.h"
#include "battle/runtime/challenge.h"
#include "battle/runtime/map_entry.h"
#include "battle/runtime/test_main.h"
#include "battle/skills/skill_kit.h"
#include "core/debug_setting.h"
#include "core/sound/se.h"
#include "core/sound/voice.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/layers.h"
#include "server/global_value.h"

namespace Braxo::Play {

using namespace ControllerDetail;

namespace {

constexpr float kBombHitShield = 2;  // seconds from a bomb's start during which hits are dropped
// Added to m_BaseIndex[PLAYER_SKILL_PAT] to pick the launch base that launchReflectShot fires:
// with 100 stored there, base 136 is used.
constexpr int kReflectShotBase = 36;
constexpr int PLAYER_SKILL_PAT = 7;
// Index into m_LayersObj of the object on which DeadAction looks for mbPlayerSkill043.
constexpr int kPlayerLayer = 2;
// Indices into m_LayersObj; DeadAction hands each of these layer objects to KillBullet when the
// unit falls.
constexpr int kBranchBoltLayers[] = {5, 6, 25, 29, 26, 28};

// Ids given to GetShotOrg by NightwalkerDeadAction, one per element. DEAD1 doubles as the default
// for an element its switch does not list.
enum class ShotId {
    NIGHTWALKER_DEAD1 = 6019,
    NIGHTWALKER_DEAD2 = 6024,
    NIGHTWALKER_DEAD3 = 6025,
    NIGHTWALKER_DEAD4 = 6026,
    NIGHTWALKER_DEAD5 = 6027
};

// Answers null for a missing manager or an index outside m_LayersObj, so callers must allow for
// null before they use the result.
Ref<GameObject> layerObject(mbBulletMan* bman, int layer) {
    if (!bman || layer < 0 || layer >= static_cast<int>(bman->m_LayersObj.size())) return nullptr;
    return bman->m_LayersObj[layer];
}

// Searches direct children only and returns the first with that name; a deeper object of the same
// name is not found.
Ref<GameObject> cameraChild(const Ref<Camera>& camera, std::string_view name) {
    if (!camera) return nullptr;
    for (Transform* child : camera->transform().children())
        if (child->gameObject().name() == name) return Ref<GameObject>(&child->gameObject());
    return nullptr;
}

// A name that Layers does not know yields a negative number, and then no renderer is touched. Null
// entries in the list are skipped.
void setRenderLayer(const std::vector<Ref<Renderer>>& renderers, std::string_view layerName) {
    int layer = Layers::fromName(layerName);
    if (layer < 0) return;
    for (auto& r : renderers)
        if (r) r->gameObject().setLayer(layer);
}

}  // namespace

// The filtered way in for a hit. A hit is dropped outside play, while the HUD reports a busy bomb,
// while the player object's mbInfo is invincible, or early in a bomb. What passes goes to
// DamageDirect, which repeats none of these checks, so a caller that goes there directly bypasses
// them.
void mbPlayerActionBase::Damage(int64_t value, int updown, bool critical, bool unavoidable, bool survive) {
    (void)critical;
    auto* main = mbTestMain::Instance();
    if (!main || !main->IsPlay()) return;
    auto* ui = hud();
    if (ui && ui->BombBusy()) return;
    auto* bman = m_BulletMan.get();
    if (bman && bman->m_PlayerObj)
        if (auto info = bman->m_PlayerObj->getComponent<mbInfo>(); info && info->m_Invincible > 0) return;
    // The bomb is searched for from this unit's parent, so it may be a sibling of the unit. An age
    // of 1.9 still drops the hit; 2.0 lets it through.
    if (Transform* parent = transform().parent())
        if (auto bomb = parent->gameObject().getComponentInChildren<mbPlayerBombBase>(true);
            bomb && bomb->m_Age < kBombHitShield)
            return;
    DamageDirect(value, updown, false, unavoidable, survive, false);
}

// Applies a hit without the filter in Damage: voice and motion first, then the blink time, the
// skills that answer a hit, and last the HP. The check for HP below 1 also keeps a fallen unit
// from being hit again and starting a second DeadAction.
void mbPlayerActionBase::DamageDirect(int64_t value, int updown, bool, bool unavoidable, bool survive,
                                      bool noVoice) {
    auto* pm = m_PlayerMan.get();
    if (!pm || pm->m_HP < 1 || !pm->m_Param) return;
    int index = pm->m_PlayIndex;
    int unitId = pm->m_Param->entryID;
    auto* ui = hud();
    using Sys::cVoice;
    using Sys::eVoiceKind;
    // A damage voice cuts off a change voice, but gives way to an action or bomb voice that is
    // already playing.
    if (!Sys::cDebugSetting::isNoVoice() && !noVoice) {
        if (cVoice::IsPlaying(unitId, eVoiceKind::Change)) {
            cVoice::Stop(unitId, eVoiceKind::Change);
            cVoice::Play(unitId, eVoiceKind::Damage);
        } else if (!cVoice::IsPlaying(unitId, eVoiceKind::Action) &&
                   !cVoice::IsPlaying(unitId, eVoiceKind::Bomb)) {
            cVoice::Play(unitId, eVoiceKind::Damage);
        }
    }
    if (ui) ui->DamageMotion(unavoidable ? 0 : updown < 0 ? 1 : updown == 0 ? 2 : 3, index);
    // An unavoidable hit leaves m_DamageTimer as it was. Otherwise p is a percentage, c a
    // fraction, and a is a separate amount of time scaled by the table. With p = 50, c = 0.25 and
    // a = 0 the timer becomes 1.75 times DAMAGE_TIME.
    if (!unavoidable) {
        float p = pm->GetPassiveSkillRate(GM::ePassiveSkill::RefocusForce, index);
        float c = pm->GetCustomSkillRate(GM::eCustomSkillType::DamagedInvincible, index);
        float a = pm->GetAccessoryEffectRate(GM::eAccessoryEffect::DamagedInvincibleTimeAdd, index);
        m_DamageTimer = a * EtcTable().UNIT_ACCESSORY_TIME_RATE + (p * 0.01f + 1 + c) * DAMAGE_TIME;
    }
    bool invincible = Sys::cDebugSetting::isPlayerInvincible();
    // A hit costs at least 1 HP, even for a value of zero or less. With debug invincibility it
    // costs 0, and since HP is at least 1 here, the death branch cannot be reached.
    int64_t damage = invincible ? 0 : std::max<int64_t>(value, 1);

    // Fired before HP changes, so a lethal hit is answered too.
    float reflect = pm->GetCustomSkillRate(GM::eCustomSkillType::ReflectShot, index);
    if (reflect > 0) launchReflectShot(reflect);

    // Others in the party take their part first. From here on damage is just what remains for the
    // unit on the field, so the HUD, the damage sum and the death test all use the reduced number.
    float link = pm->GetCustomSkillRate(GM::eCustomSkillType::DamageLink, index);
    if (!invincible && link > 0) damage = shareDamage(damage, link, updown);

    if (ui) ui->PlayerDamage(damage, updown, index);
    pm->m_DamageSum += damage;
    // Damage equal to the HP is lethal unless survive is set. With survive, 30 HP hit for 50 goes
    // to -20 and is then raised to 1.
    if (damage < pm->m_HP || survive) {
        Sys::cSe::PlayOneShot(Sys::eSeId::PL_PUB_damage);
        pm->m_HP -= damage;
        if (survive && pm->m_HP < 1) pm->m_HP = 1;
        startReviveLife(index);
    } else {
        pm->m_HP = 0;
        if (index >= 0 && index < static_cast<int>(pm->m_PlayerInfo.size()) && pm->m_PlayerInfo[index])
            View::cChallenge::instance().downUnit(pm->m_PlayerInfo[index]->entryID);
        // When nobody in the party has HP left, the player bullets still in flight are removed as
        // well.
        if (pm->HPAll() == 0) {
            pm->Extinction();
            if (auto* collision = mbCollisionMan::Instance()) collision->DestroyAllPlayerBullet();
        }
        if (index >= 0 && index < static_cast<int>(pm->m_PlayerInfo.size()) && pm->m_PlayerInfo[index])
            pm->m_PlayerInfo[index]->hP = 0;
        // The death sequence runs as a routine over later frames; this method does not wait for
        // it.
        startRoutine(DeadAction());
    }
    // Keeps the roster entry in step with m_HP. shareDamage judges who is alive by the roster's
    // hP, so a stale value there would share damage with the wrong units.
    if (index >= 0 && index < static_cast<int>(pm->m_PlayerInfo.size()) && pm->m_PlayerInfo[index])
        pm->m_PlayerInfo[index]->hP = pm->m_HP;
}

// Fires one shot from the player position towards the nearest target, or in a random direction if
// there is none. The skill's rate travels as the second number of the single rate pair. Nothing is
// fired when m_BaseIndex has no entry for PLAYER_SKILL_PAT.
void mbPlayerActionBase::launchReflectShot(float rate) {
    auto* bman = m_BulletMan.get();
    auto* pm = m_PlayerMan.get();
    if (!bman || static_cast<int>(bman->m_BaseIndex.size()) <= PLAYER_SKILL_PAT) return;
    Vector3 from = bman->m_PlayerPos;
    Vector3 d;
    float angle;
    // Turning by -90 makes +z the zero direction: d = (0, 0, 1) gives 0 and d = (1, 0, 0) gives
    // -90. A target at the very same spot has no direction, so -90 is used.
    if (cCalc::GetNearestTarget(from, d, 0))
        angle = (d.x == 0 && d.z == 0) ? -90 : std::atan2(d.z, d.x) * kRad2Deg - 90;
    else
        angle = Random::shared().range(0.0f, 360.0f);
    std::vector<Vector2> rates{Vector2(1, rate)};
    bman->LaunchShotOne(from, rates, bman->m_BaseIndex[PLAYER_SKILL_PAT] + kReflectShotBase, angle,
                        static_cast<int>(GetElement()) - 1, pm->m_PlayIndex, 0, 0);
}

int64_t mbPlayerActionBase::shareDamage(int64_t damage, float rate, int updown) {
    auto* pm = m_PlayerMan.get();
    auto* ui = hud();
    int index = pm->m_PlayIndex;
    int roster = static_cast<int>(pm->m_PlayerInfo.size());
    auto alive = [&](int i) { return i != index && pm->m_PlayerInfo[i] && pm->m_PlayerInfo[i]->hP > 0; };
    int n = 0;
    for (int i = 0; i < roster; ++i) n += alive(i) ? 1 : 0;
    int64_t link = static_cast<int64_t>(static_cast<double>(damage) * rate);
    // A link smaller than the number of receivers would give shares of 0, so the unit takes the
    // whole hit. For example, 5 damage at 0.3 gives link 1, too little for two others.
    if (n == 0 || link < n) return damage;
    int64_t share = link / n;
    for (int i = 0; i < roster; ++i) {
        if (!alive(i)) continue;
        auto& other = *pm->m_PlayerInfo[i];
        if (ui) {
            ui->DamageMotion(1, i);
            ui->PlayerDamage(share, updown, i);
        }
        pm->m_DamageSum += share;
        // A unit off the field can fall from its share, and a share equal to its hP is enough. It
        // goes through DefeatPlayer and the HUD's DeadMotion; DeadAction is not started, as that
        // sequence belongs to the unit on the field.
        if (share < other.hP) {
            other.hP -= share;
            startReviveLife(i);
        } else {
            other.hP = 0;
            View::cChallenge::instance().downUnit(other.entryID);
            pm->DefeatPlayer(i);
            if (ui) ui->DeadMotion(i);
        }
        // The full share is taken off even when the receiver had less hP: a share of 16 on a unit
        // with 10 still relieves the hit unit of 16.
        damage -= share;
    }
    return damage;
}

// Schedules the delayed heal of a unit that survived a hit. The use is marked when the heal is
// scheduled, not when it arrives, so further hits during the delay do not start a second one.
void mbPlayerActionBase::startReviveLife(int index) {
    auto* pm = m_PlayerMan.get();
    float v = pm->GetCustomSkillRate(GM::eCustomSkillType::ReviveLife, index);
    // The range tests must stand before the read of m_ReviveLifeUse, which they keep within its
    // bounds.
    if (v <= 0 || index < 0 || index >= mbPlayerMan::PARTY_MAX_NUM || pm->m_ReviveLifeUse[index]) return;
    pm->m_ReviveLifeUse[index] = true;
    startRoutine(ReviveLifeAction(index, static_cast<int64_t>(v)));
}

// Heals by party slot, so the heal reaches the same unit even if another has taken the field
// during the delay. The manager is checked again after the wait because it may have gone by then.
Routine mbPlayerActionBase::ReviveLifeAction(int playIndex, int64_t val) {
    auto pm = m_PlayerMan;
    co_await seconds(EtcTable().CS_REVIVE_LIFE_TIME);
    if (!pm) co_return;
    // HealEffect takes a bit mask of slots: playIndex 2 becomes 4.
    pm->HealEffect(1 << playIndex);
    pm->PlayerHeal(val, playIndex);
}

// Plays the fall of the unit on the field, then takes one of three ways out. If others live or a
// resurrection skill is present, it asks for a change. In the Test category it revives by itself.
// Otherwise it declares the loss and waits until play resumes, which counts as a continue.
Routine mbPlayerActionBase::DeadAction() {
    auto pm = m_PlayerMan;
    auto bman = m_BulletMan;
    if (!pm) co_return;
    auto* ui = hud();
    auto playerLayer = layerObject(bman.get(), kPlayerLayer);
    // The component is found by its name. Its presence keeps the skill objects on the HUD and
    // sends a fully fallen party down the change path instead of the loss.
    bool resurrection = playerLayer && componentByName(*playerLayer, "Braxo.Play.mbPlayerSkill043");
    if (!resurrection && ui) ui->SkillObjClear();
    pm->m_DeadBusy = true;
    pm->DefeatPlayer(pm->m_PlayIndex);
    auto camera = cCalc::GetMainCamera(false);
    auto dim = camera ? camera->gameObject().getComponentInChildren<Eff_CameraDimFade>(true)
                      : Ref<Eff_CameraDimFade>();
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_PUB_dead);
    if (auto* map = mbMapEntry::Instance()) {
        map->m_PauseScroll = true;
        map->SetSpeed();
    }
    // Read once and kept, since HPAll changes after a revive. The closing block must still know
    // that the cameras, the dimming and the render layer were switched here and need switching
    // back.
    bool allDead = pm->HPAll() == 0;
    if (auto look = gameObject().getComponentInChildren<Eff_PlayerMaterialAction>(true))
        look->_bomShine = false;
    std::vector<Ref<Renderer>> renderers = gameObject().getComponentsInChildren<Renderer>(true);
    for (int layer : kBranchBoltLayers) KillBullet(layerObject(bman.get(), layer));

    auto revive1 = cameraChild(camera, "ReviveCamera1");
    auto revive2 = cameraChild(camera, "ReviveCamera2");
    if (allDead) {
        if (dim) {
            dim->_dimOn = true;
            dim->UnscaledTime = false;
        }
        m_ReviveEvent = true;
        if (revive1) revive1->setActive(true);
        if (revive2) revive2->setActive(true);
        setRenderLayer(renderers, "Effect2");
    } else if (pm->m_Param && pm->m_Param->playerClass == GM::eUnitClass::Nightwalker) {
        // Awaited, so the two seconds before the change begin after the dissolve effect has been
        // spawned.
        co_await NightwalkerDeadAction();
    }

    bool revive = false;
    if (!allDead || resurrection) {
        co_await seconds(2);
        // The HUD is fetched anew because the pointer read at the start may be out of date after
        // the waits.
        if (auto* hudNow = hud()) hudNow->UsePlayerChange(-1);
    } else if (Sys::cGlobalValue::instance().playCategory() == GM::eStageCategory::Test) {
        co_await seconds(1);
        pm->Revive();
        co_await seconds(1);
        revive = true;
    } else {
        // After the loss this routine sleeps until IsPlay is true again. It also wakes if the main
        // object is gone, so it cannot hang on a closed battle. A tutorial adds a second wait, for
        // TutorialRevive to reach 3.
        if (auto* main = mbTestMain::Instance()) main->SetLose();
        co_await until([] {
            auto* main = mbTestMain::Instance();
            return !main || main->IsPlay();
        });
        if (auto* main = mbTestMain::Instance(); main && main->TutorialPlay)
            co_await until([] { return !hud() || hud()->TutorialRevive() == 3; });
        revive = true;
    }
    if (revive) {
        // The animation is put on unscaled time for the first 0.05 seconds of the return, so it
        // moves whatever the time scale is, and then goes back to normal.
        SetAnimUpdateMode(object(), UpdateMode::Unscaled);
        startRoutine(ReviveColorAction(true));
        pm->PlayerContinue();
        pm->m_DeadBusy = false;
        co_await seconds(0.05f);
        SetAnimUpdateMode(object(), UpdateMode::Normal);
        startRoutine(ThroughAction());
        StartSkillCursor();
    }
    // Undoes the setup made for a fully fallen party. The cameras stay on 1.1 seconds after the
    // dimming ends, and the renderers are collected again so that parts added meanwhile also
    // return to the Player layer.
    if (allDead) {
        m_ReviveEvent = false;
        if (dim) dim->_dimOn = false;
        pm->m_DeadBusy = false;
        co_await seconds(1.1f);
        if (revive1) revive1->setActive(false);
        if (revive2) revive2->setActive(false);
        setRenderLayer(gameObject().getComponentsInChildren<Renderer>(true), "Player");
    }
}

// Dissolves the fallen unit and spawns an effect chosen by its element. The slot and element are
// read before the wait, so a later change of unit does not alter them.
Routine mbPlayerActionBase::NightwalkerDeadAction() {
    auto pm = m_PlayerMan;
    auto bman = m_BulletMan;
    if (!pm || !bman || !pm->m_Param) co_return;
    int index = pm->m_PlayIndex;
    GM::eElement element = pm->m_Param->element;
    ShotId id = ShotId::NIGHTWALKER_DEAD1;
    switch (element) {
        case GM::eElement::Aqua:
            id = ShotId::NIGHTWALKER_DEAD2;
            break;
        case GM::eElement::Breeze:
            id = ShotId::NIGHTWALKER_DEAD3;
            break;
        case GM::eElement::Light:
            id = ShotId::NIGHTWALKER_DEAD4;
            break;
        case GM::eElement::Dark:
            id = ShotId::NIGHTWALKER_DEAD5;
            break;
        default:
            break;
    }
    auto effect = bman->GetShotOrg(static_cast<int>(id), 0);
    // Without an effect to spawn, the routine ends before the unit is made transparent, so it does
    // not vanish with nothing in its place.
    if (!effect) co_return;
    if (auto look = gameObject().getComponentInChildren<Eff_PlayerMaterialAction>(true)) {
        look->_bomShine = false;
        look->_transparentMode = true;
    }
    pm->NightwalkerDead(index, element);
    co_await seconds(NightwalkerTable().DEAD_EFFECT_START_TIME);
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_NIGHTWALKER_dead);
    auto layer = layerObject(bman.get(), SkillKit::EFFECT_LAYER);
    auto shown = instantiate(*effect, transform().position(), Quaternion::identity(),
                             layer ? &layer->transform() : nullptr);
    if (shown)
        if (auto tint = shown->getComponentInChildren<Eff_MaterialColor>(true)) tint->_attributeID = element;
}

// Puts a white flash on the unit's renderers and lasts until it fades. m_ReviveColorActionBusy is
// true for that whole time.
Routine mbPlayerActionBase::ReviveColorAction(bool realTime) {
    m_ReviveColorActionBusy = true;
    const cEtcEigenvalue& etc = EtcTable();
    for (Transform* child : transform().children()) {
        GameObject& part = child->gameObject();
        // A child that carries mbInfo is skipped together with everything below it.
        if (part.getComponent<mbInfo>()) continue;
        for (auto& renderer : part.getComponentsInChildren<Renderer>(true)) {
            if (!renderer || renderer->gameObject().name() == "Shadow") continue;
            GameObject& host = renderer->gameObject();
            // The old flash must be gone at once, before the new one is added; otherwise one
            // object would carry two flashes.
            if (auto running = host.getComponent<mbFlashColor>()) destroyImmediate(Ref<Object>(running));
            auto flash = host.addComponent<mbFlashColor>();
            flash->m_Color1 = flash->m_Color2 = flash->m_Color3 = Color::white();
            flash->m_UseColor3 = true;
            flash->m_UseCurve = true;
            flash->m_Curve = etc.REVIVAL_WHITE_CURVE;
            flash->m_LifeTime = etc.REVIVAL_WHITE_TIME;
            // In real time the flash ignores the time scale and also takes a skip time from the
            // table.
            if (realTime) {
                flash->m_UnscaledTime = true;
                flash->m_SkipTime = etc.REVIVAL_SKIP_TIME;
            }
        }
    }
    while (hasColorFlashOnFirstRenderer()) co_await nextFrame();
    // Reached once the first renderer has no flash left; the flashes were given the same life
    // time, so one stands for the rest.
    m_ReviveColorActionBusy = false;
}

}  // namespace Braxo::Play
