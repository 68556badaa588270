// Using and charging the bomb and the action skill, the bomb routine with its frozen cut-in, and the
// clearing of the unit's own shots and skill objects.
#include "battle/bullets/bullet_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/collision/collision_man.h"
#include "battle/collision/info.h"
#include "battle/controller/player_action_base.h"
#include "battle/hud/hud_util.h"
#include "battle/hud/seals.h"
#include "battle/hud/ui_bomb_icon.h"
#include "battle/hud/ui_man.h"
#include "battle/hud/ui_skill_icon.h"
#include "battle/party/player_information.h"
#include "battle/party/player_man.h"
#include "battle/skills/player_skill_base.h"
#include "battle/skills/resurrection.h"
#include "battle/skills/skill_registry.h"
#include "content/icon_classes.h"
#include "core/debug_setting.h"
#include "core/sound/se.h"
#include "core/sound/voice.h"
#include "engine/ui/picture.h"

namespace Braxo::Play {

using Sys::eVoiceKind;
using ShotID = mbCollisionMan::ShotID;

namespace {

// Seconds for which m_BombBusy stays set once the bomb has been let off. A CuttingInTwo bomb
// counts them by hand in unscaled time, the others wait through seconds().
constexpr float kBombSettleTime = 0.5f;
// Or-ed into m_ClassLevel, so the other bits a shot carries there stay as they are.
constexpr int kRetiredBySkillClear = 0x10;

// Layers swept whole for objects with an mbInfo. EFFECT and PLAYER are not in the list because
// clearSkillObjects takes only chosen objects from them.
constexpr eCollisionLayer kClearedLayers[] = {
    eCollisionLayer::PLAYER_BULLET,     eCollisionLayer::PLAYER_SPECIAL, eCollisionLayer::SHOCK_CHAIN,
    eCollisionLayer::PLAYER_LASER,      eCollisionLayer::PLAYER_LASER2,  eCollisionLayer::PLAYER_SHIELD,
    eCollisionLayer::PAIR_ANNIHILATION,
};

bool noVoice() {
    return Sys::cDebugSetting::isNoVoice();
}

void stopIfPlaying(int unit, eVoiceKind kind) {
    if (Sys::cVoice::IsPlaying(unit, kind)) Sys::cVoice::Stop(unit, kind);
}

// The layer's number is the index into m_LayersObj. A layer past the end gives an empty reference,
// which clearSkillObjects skips.
Ref<GameObject> bombLayerObject(mbBulletMan& bullets, eCollisionLayer layer) {
    const size_t index = static_cast<size_t>(layer);
    return index < bullets.m_LayersObj.size() ? bullets.m_LayersObj[index] : Ref<GameObject>();
}

// Whether a clear leaves a skill component of that class in place: a bomb leaves the cursors, the
// heals and the resurrection; a unit change or a fall only the heals and the resurrection.
bool keptBy(std::string_view className, bool bomb) {
    // A class with no row is kept by neither kind of clear, so a new skill that must survive needs
    // a row. A row whose keep is neither None nor Always survives a bomb but not a unit change.
    const sSkillRow* row = FindSkillRow(className);
    if (!row) return false;
    return bomb ? row->keep != eSkillClearKeep::None : row->keep == eSkillClearKeep::Always;
}

// The shared steps of the clear-up before a bomb and at a unit change; `retireShots` keeps the unit's
// flying shots and marks their containers instead of destroying them (a unit change or a fall);
// without it the clear is a bomb's, which leaves more skills in place.
void clearSkillObjects(bool retireShots) {
    mbBulletMan* bullets = mbBulletMan::Instance();
    if (!bullets) return;
    bullets->ClearLaunchShotReserve();
    for (eCollisionLayer layer : kClearedLayers) {
        Ref<GameObject> container = bombLayerObject(*bullets, layer);
        if (!container) continue;
        for (auto& info : container->getComponentsInChildren<mbInfo>(true)) {
            // The container can turn up in its own search. Destroying it would take the whole
            // layer along, including the shots that are to be kept.
            if (info->m_NotSkillObjClear || info->object() == container) continue;
            auto base = info->getComponent<mbBulletBase>();
            // Only a real shot is spared, and only with retireShots. An object without an
            // mbBulletBase, or whose ID is not a shot's, is destroyed in both modes.
            if (retireShots && base && mbCollisionMan::IsShot(base->m_ID)) {
                base->m_ClassLevel |= kRetiredBySkillClear;
                continue;
            }
            destroy(info->object());
        }
    }
    if (Ref<GameObject> effects = bombLayerObject(*bullets, eCollisionLayer::EFFECT)) {
        // The effect layer is searched by bullet ID instead of mbInfo: these three kinds go with
        // the skill objects, while other effects play on.
        for (auto& base : effects->getComponentsInChildren<mbBulletBase>(true)) {
            const auto id = static_cast<ShotID>(base->m_ID);
            if (id == ShotID::METEOR_LINE || id == ShotID::METEOR_LINE_MARKER ||
                id == ShotID::REFLECT_SHIELD_ABSORPTION)
                destroy(base->object());
        }
    }
    if (Ref<GameObject> party = bombLayerObject(*bullets, eCollisionLayer::PLAYER)) {
        for (auto& skill : party->getComponentsInChildren<mbPlayerSkillBase>(true)) {
            // The flag is turned round here: retireShots false means a bomb, which is what keptBy
            // expects as true.
            if (keptBy(skill->type().shortName(), !retireShots)) continue;
            // The routines are stopped before the component goes, so none of them runs on against
            // a destroyed skill. Only the component is destroyed, not the object that carries it,
            // unlike in the sweeps above.
            skill->stopAllRoutines();
            destroy(Ref<Object>(skill));
        }
    }
}

Ref<mbPlayerActionBase> controllerOf(const Ref<GameObject>& unit) {
    return unit ? unit->getComponent<mbPlayerActionBase>() : Ref<mbPlayerActionBase>();
}

}  // namespace

void mbUIMan::BeforeBomb() {
    clearSkillObjects(false);
}

void mbUIMan::SkillObjClear() {
    clearSkillObjects(true);
}

// Tests everything that forbids a bomb and then hands over to BombAction. A refused press has no
// effect and is not remembered.
void mbUIMan::UseBomb() {
    auto player = party();
    if (m_BombCutInBusy || m_SkillBusy || m_BombBusy || m_BombMotionBusy || m_isPlayUI) return;
    if (!player || player->WormholeBusy || player->GetBomb(-1) == GM::eBombId::None || m_TutorialPaused)
        return;
    // A gauge below 1 refuses the bomb, so 0.99 is not enough. Without an icon there is no gauge
    // to test and the bomb goes ahead.
    if (auto widget = m_BombObj ? m_BombObj->getComponent<mbUIBombIcon>() : Ref<mbUIBombIcon>())
        if (widget->m_Rate < 1) return;
    startRoutine(BombAction());
}

// Runs in two halves. The first, which needs m_CutInObj and the unit's information, shows the
// cut-in, clears the field and freezes time; the second empties the gauge and lets the bomb go.
// CuttingInTwo differs: its bomb is invoked inside the freeze, so its animation plays during the
// pause.
Routine mbUIMan::BombAction() {
    m_BombBusy = true;
    co_await nextFrame();
    auto player = party();
    mbBulletMan* bullets = mbBulletMan::Instance();
    // The index picks both the unit's information and its cut-in prefab. It is range-checked
    // before each use, and an index out of range leaves r null, which skips the cut-in half.
    const int i = player ? player->PlayIndex() : 0;
    const cPlayerInformation* r = player && i >= 0 && static_cast<size_t>(i) < player->m_PlayerInfo.size()
                                      ? player->m_PlayerInfo[static_cast<size_t>(i)].get()
                                      : nullptr;
    const bool cuttingInTwo = r && r->bomb == GM::eBombId::CuttingInTwo;
    // A function rather than a stored reference, so that m_PlayerObj is read afresh after the
    // waits below.
    auto unit = [bullets] { return bullets ? bullets->m_PlayerObj : Ref<GameObject>(); };

    if (m_CutInObj && r) {
        if (!noVoice() && player) {
            // Voices go by currentPlayerUnit(), not by i, which indexes m_PlayerInfo and
            // m_BombCutInOrgs.
            const int voice = player->currentPlayerUnit();
            for (eVoiceKind kind : {eVoiceKind::Action, eVoiceKind::Damage, eVoiceKind::Change})
                stopIfPlaying(voice, kind);
            Sys::cVoice::Play(voice, eVoiceKind::Bomb);
        }
        if (static_cast<size_t>(i) < m_BombCutInOrgs.size() && m_BombCutInOrgs[static_cast<size_t>(i)]) {
            Ref<GameObject> cutIn =
                instantiate(*m_BombCutInOrgs[static_cast<size_t>(i)], &m_CutInObj->transform(), false);
            if (cutIn) {
                cutIn->transform().setLocalScale({1, 1, 1});
                cutIn->transform().setLocalRotation(Quaternion::identity());
                // Pictures under the masks are told apart by object name, so renaming them in the
                // prefab leaves them without a portrait. Both get the same sprite; only the
                // shadow's material depends on the element.
                for (auto& mask : hud::children(cutIn, "Mask")) {
                    Ref<Sprite> sprite = Common::cCutinUnitIcon::GetSprite(r->entryID);
                    for (auto& image : mask->getComponentsInChildren<Picture>(true)) {
                        const std::string& name = image->gameObject().name();
                        if (name == "Image-CharaSquereShadow") {
                            image->setMaterial(
                                Common::cCutinUnitIcon::GetShadowMaterial(r->entryID, r->element));
                            image->setSprite(sprite);
                        } else if (name == "Image-CharaSquere") {
                            image->setMaterial(Common::cCutinUnitIcon::GetMaterial(r->entryID));
                            image->setSprite(sprite);
                        }
                    }
                }
            }
        }
        Sys::cSe::PlayOneShot(Sys::eSeId::UI_BTL_bomb_cutin);
        co_await nextFrame();

        if (m_isTestroomEnd) co_return;
        // Has to come before InvokeBomb in either branch, or the clear could sweep away objects
        // the bomb itself has just made.
        BeforeBomb();
        Engine::current().time().setTimeScale(0);
        m_BombCutInBusy = true;
        if (cuttingInTwo) {
            // With the time scale at 0 the unit's animation would stand still, so it is switched
            // to unscaled time before the bomb is invoked.
            mbPlayerActionBase::SetAnimUpdateMode(unit(), UpdateMode::Unscaled);
            if (auto controller = controllerOf(unit())) controller->InvokeBomb();
        }
        // Counted in unscaled time because scaled time has stopped. The count also halts while
        // m_Paused is set: a pause time of 1.2 with the game paused for 3 seconds in between lasts
        // 4.2 real seconds.
        float t = m_CutInPauseTime;
        while (t > 0) {
            if (!m_Paused) t -= hud::unscaledDeltaTime();
            co_await nextFrame();
            if (m_isTestroomEnd) co_return;
        }
        // Time goes back to m_PlayTimeScale, not to a fixed 1, so a changed play speed survives
        // the cut-in. For CuttingInTwo this routine leaves the time scale at 0 and m_BombCutInBusy
        // set.
        if (!cuttingInTwo) {
            Engine::current().time().setTimeScale(m_PlayTimeScale);
            m_BombCutInBusy = false;
        }
    }

    Sys::cSe::PlayOneShot(Sys::eSeId::UI_BTL_bomb_start);
    // The gauge is emptied only now, after the cut-in. Until then m_BombBusy is what keeps a
    // second press out, as the gauge still reads full.
    if (auto widget = m_BombObj ? m_BombObj->getComponent<mbUIBombIcon>() : Ref<mbUIBombIcon>())
        widget->m_Rate = 0;
    if (player) player->BombPassiveSkillEffect();

    if (cuttingInTwo) {
        // The time scale can still be 0 here, so the wait is counted in unscaled time and again
        // stops during a pause. At least one frame always passes.
        float t = kBombSettleTime;
        do {
            if (!m_Paused) t -= hud::unscaledDeltaTime();
            co_await nextFrame();
        } while (t > 0);
    } else {
        // The other bombs start only here, after the freeze has been lifted.
        if (auto controller = controllerOf(unit())) controller->InvokeBomb();
        co_await seconds(kBombSettleTime);
    }
    m_BombBusy = false;
}

// Checks that the skill may be used, picks the voice and passes the icon on to the controller. The
// gauge and the use count are only read here, not changed.
void mbUIMan::UseSkill(int id, const Ref<GameObject>& obj) {
    auto player = party();
    if (!obj || m_SkillBusy || m_BombBusy || m_BombMotionBusy || m_isPlayUI || !player) return;
    if (player->WormholeBusy || hud::skillSealed(*player)) return;
    // A negative index turns into a huge one by the cast, so the single test on the next line
    // catches both ends of the range.
    const size_t i = static_cast<size_t>(player->PlayIndex());
    if (i >= player->m_SkillCount.size()) return;
    // A skill with a maximum of one use is refused once its count stands at 1.
    if (player->m_SkillCountMax[i] == 1 && player->m_SkillCount[i] == 1) return;
    auto widget = obj->getComponent<mbUISkillIcon>();
    // The gauge must be exactly 1, so code that fills it has to end on that value and not just
    // near it.
    if (!widget || widget->m_Rate != 1) return;
    // Resurrection has a condition of its own, tested before any voice plays so that a refused use
    // stays silent.
    if (player->GetActionSkill(-1) == GM::eActionSkill::Resurrection && !mbPlayerSkill043::SkillCheck())
        return;

    if (!noVoice()) {
        const int voice = player->currentPlayerUnit();
        for (eVoiceKind kind : {eVoiceKind::Damage, eVoiceKind::Bomb, eVoiceKind::Change})
            stopIfPlaying(voice, kind);
        // A skill with several uses alternates its lines by the parity of the count: 0 gives
        // Action, 1 gives Action2, 2 gives Action again. A line still being spoken is left to
        // finish, so quick repeated uses do not cut it off.
        if (player->m_SkillCountMax[i] > 1) {
            if (!Sys::cVoice::IsPlaying(voice, eVoiceKind::Action) &&
                !Sys::cVoice::IsPlaying(voice, eVoiceKind::Action2))
                Sys::cVoice::Play(
                    voice, player->m_SkillCount[i] % 2 == 1 ? eVoiceKind::Action2 : eVoiceKind::Action);
        } else {
            Sys::cVoice::Play(voice, eVoiceKind::Action);
        }
    }
    mbBulletMan* bullets = mbBulletMan::Instance();
    if (auto controller = controllerOf(bullets ? bullets->m_PlayerObj : Ref<GameObject>()))
        controller->InvokeSkill(id, widget);
}

void mbUIMan::UseSkill1() {
    if (!m_Paused) UseSkill(0, m_Skill1Obj);
}

void mbUIMan::ChargeSkill(const Ref<GameObject>& obj) {
    // Heeds the same busy flags as UseSkill, but neither seals nor a wormhole stop a charge.
    if (!obj || m_SkillBusy || m_BombBusy || m_BombMotionBusy || m_isPlayUI) return;
    if (auto widget = obj->getComponent<mbUISkillIcon>()) widget->FullCharge();
}

void mbUIMan::ChargeSkill1() {
    ChargeSkill(m_Skill1Obj);
}

void mbUIMan::ChargeBomb() {
    auto player = party();
    auto widget = m_BombObj ? m_BombObj->getComponent<mbUIBombIcon>() : Ref<mbUIBombIcon>();
    // A full gauge returns early so that the full-charge effect is not played again; a sealed bomb
    // does not charge at all.
    if (!widget || (player && hud::bombSealed(*player)) || widget->m_Rate >= 1) return;
    widget->m_Rate = 1;
    widget->FullChargeEffect();
}

void mbUIMan::PartialChargeBomb(float addRate) {
    auto player = party();
    auto widget = m_BombObj ? m_BombObj->getComponent<mbUIBombIcon>() : Ref<mbUIBombIcon>();
    // Unlike ChargeBomb, a gauge that is already full is not turned away here but passed on to
    // PartialCharge.
    if (!widget || (player && hud::bombSealed(*player))) return;
    widget->PartialCharge(addRate);
}

float mbUIMan::BombChargeRate() const {
    auto widget = m_BombObj ? m_BombObj->getComponent<mbUIBombIcon>() : Ref<mbUIBombIcon>();
    return widget ? widget->m_Rate : 0.0f;
}

}  // namespace Braxo::Play
