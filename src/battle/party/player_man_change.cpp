// Unit change, falls, the Nightwalker's self-revive, the party's revive after a continue, win and loss.
#include "battle/bullets/bullet_man.h"
#include "battle/collision/collision_man.h"
#include "battle/collision/info.h"
#include "battle/controller/player_action_base.h"
#include "battle/controller/player_input.h"
#include "battle/effects/follow.h"
#include "battle/effects/material_color.h"
#include "battle/effects/particle_helpers.h"
#include "battle/effects/will_render.h"
#include "battle/hud/ui_man.h"
#include "battle/party/calc.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/hunter_eigenvalue.h"
#include "battle/party/knight_eigenvalue.h"
#include "battle/party/nightwalker_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/party/player_man_scene.h"
#include "battle/party/samurai_eigenvalue.h"
#include "battle/runtime/challenge.h"
#include "battle/runtime/entry_man.h"
#include "battle/runtime/map_entry.h"
#include "battle/runtime/test_main.h"
#include "core/game_setting.h"
#include "core/sound/se.h"
#include "engine/base/numbers.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "server/global_value.h"
#include "server/records/stage_play_records.h"

namespace Braxo::Play {

namespace {

// A mask, not a bit position: the shift gives 4096, which bombUsable tests against
// m_StageGimmickFlag.
constexpr int kBombSealedBit = 1 << 12;
constexpr float kContinueEffectSeconds = 1.1f;
constexpr float kWinLineSeconds = 4.0f;
// A zero-based index, so a unit needs at least seven lines before SetWin has one to show.
constexpr int kWinLine = 6;

// An empty template gives an empty result, so callers must check before they use the copy. If the
// layer has no container, the copy is made without a parent. The copy starts at a zero position,
// and callers move it to the unit afterwards.
Ref<GameObject> underLayer(const Ref<GameObject>& original, eCollisionLayer layer) {
    if (!original) return {};
    auto container = PartyScene::layer(layer);
    return instantiate(*original, Vector3{}, Quaternion::identity(),
                       container ? &container->transform() : nullptr);
}

// An area that goes with the unit: its template's follow component is pointed at the unit.
void followUnit(const Ref<GameObject>& obj, const Ref<GameObject>& unit) {
    // obj may be null, because underLayer returns null for an empty template. unit is used
    // unchecked, so the caller must pass a live one.
    if (!obj) return;
    obj->transform().setPosition(unit->transform().position());
    // The follow component is looked up on the object itself, not among its children as in
    // spawnOnBody, so these templates need it on their root.
    if (auto follow = obj->getComponent<mbFollow>()) follow->m_TargetObj = unit;
}

// An effect on the unit's body that its template's follow component keeps there.
Ref<GameObject> spawnOnBody(const Ref<GameObject>& original, const Ref<GameObject>& body) {
    Ref<GameObject> effect = PartyScene::spawnAt(original, body);
    if (effect && body)
        if (auto follow = effect->getComponentInChildren<mbFollow>(true)) follow->m_TargetObj = body;
    return effect;
}

void setSphereRadius(const Ref<GameObject>& obj, float radius) {
    if (!obj) return;
    if (auto sphere = obj->getComponentInChildren<SphereCollider>(true)) sphere->setRadius(radius);
}

}  // namespace

// The seal counts only when an entry manager exists and its flag has the bit set. A flag of 4096
// blocks the bomb unless the special spec BombSealedInvalid is present, which overrides the seal.
bool mbPlayerMan::bombUsable() const {
    auto* spawn = mbEntryMan::Instance();
    const bool sealed = spawn && (spawn->m_StageGimmickFlag & kBombSealedBit) != 0;
    return !sealed || HaveSpecialSpec(GM::eSpecialSpec::BombSealedInvalid, -1);
}

// The swap has to come first: it replaces the unit object, so a shadow setting made before it
// would be lost with the old object.
void mbPlayerMan::ChangePlayer() {
    ChangePlayerSub(false);
    auto* hud = mbUIMan::Instance();
    if (!hud) return;
    if (Sys::cGameSetting::isEffectOff()) hud->SetShadowActive(PlayerObj(), false);
    hud->SetPlayerIcons(true, false);
}

// Builds the object for the unit at m_PlayIndex, which must already name the incoming unit. With
// first true it also sets up the stage: start position, carpet decision, skills, stage conditions
// and bomb speed. An index outside m_PlayerInfo returns before anything is changed.
void mbPlayerMan::ChangePlayerSub(bool first) {
    if (m_PlayIndex < 0 || m_PlayIndex >= static_cast<int>(m_PlayerInfo.size())) return;
    auto* bullets = mbBulletMan::Instance();
    // The outgoing controller gets its BeforeChange call while its object still exists; that
    // object is destroyed further down.
    if (!first && bullets && bullets->m_PlayerObj)
        if (auto controller = bullets->m_PlayerObj->getComponentInChildren<mbPlayerActionBase>())
            controller->BeforeChange();

    const auto slot = static_cast<size_t>(m_PlayIndex);
    // m_PlayerOrgs may be shorter than m_PlayerInfo. A slot past its end counts as a unit without
    // a model.
    Ref<GameObject> model = slot < m_PlayerOrgs.size() ? m_PlayerOrgs[slot] : Ref<GameObject>();
    Ref<GameObject> unit;
    if (model) {
        unit = underLayer(model, eCollisionLayer::PLAYER);
    } else {
        // A unit without any model still needs an object for the controller and the colliders.
        auto container = PartyScene::layer(eCollisionLayer::PLAYER);
        unit = GameObject::create("Player", container ? &container->transform() : nullptr);
    }
    unit->transform().setLocalScale(Vector3::one());
    // The unit's body is the one renderer that tells whether the unit is on screen.
    for (auto& renderer : unit->getComponentsInChildren<Renderer>(true)) {
        // The shadow is drawn separately from the body, so it must not be the renderer that
        // answers for it. The break below leaves the component on the first other renderer found.
        if (!renderer || renderer->gameObject().name() == "Shadow") continue;
        renderer->gameObject().addComponent<mbWillRender>();
        break;
    }

    if (first) {
        const Vector3 start{0, 0, ETC->UNIT_START_POS_Z};
        unit->transform().setPosition(start);
        mbPlayerInput::BeginStage(start);
    }

    if (bullets && bullets->m_PlayerObj) {
        // The position is read before the old object is destroyed, so the new unit appears where
        // the old one stood.
        const Vector3 where = bullets->m_PlayerObj->transform().position();
        destroy(bullets->m_PlayerObj);
        bullets->m_PlayerObj = unit;
        unit->transform().setPosition(where);
    } else {
        if (bullets) bullets->m_PlayerObj = unit;
        // A fresh m_Param is made only when there was no unit to replace. On an ordinary swap the
        // existing object stays in use.
        m_Param = std::make_shared<cPlayerInformation>();
    }
    bman = Ref<mbBulletMan>(bullets);

    if (!unit->getComponentInChildren<SphereCollider>(true)) {
        auto sphere = unit->addComponent<SphereCollider>();
        sphere->setCenter(Vector3{});
        sphere->setRadius(0.5f);
    }

    // The hit-mark, the areas and the carpet follow the unit.
    if (auto mark = underLayer(m_ColliderMarkOrg, eCollisionLayer::PLAYER_AREA)) {
        mark->transform().setPosition(unit->transform().position());
        // The mark rides on its unit and goes with it.
        if (auto follow = mark->getComponentInChildren<mbFollow>(true)) follow->m_TargetObj = unit;
        // The colour follows the element of the unit at m_PlayIndex, so each swap gives the new
        // mark the incoming unit's element.
        for (auto& tint : mark->getComponentsInChildren<Eff_MaterialColor>(true))
            if (tint) tint->_attributeID = GetElement(m_PlayIndex);
    }
    if (GetPassiveSkillRate(GM::ePassiveSkill::BarrageGuard, -1) != 0) {
        auto guard = underLayer(m_BarrageGuardOrg, eCollisionLayer::BARRAGE_GUARD);
        // guard is null when its template is empty; both helpers accept that and do nothing.
        setSphereRadius(guard, KNIGHT->BARRAGE_GUARD_RADIUS);
        followUnit(guard, unit);
    }
    // Reset even when the incoming unit has no guard, so a count from the previous unit does not
    // carry over.
    BarrageGuardCount = 0;
    // Two passive skills share this one area, and a non-zero rate for either is enough to create
    // it.
    if (GetPassiveSkillRate(GM::ePassiveSkill::KasliChoice, -1) != 0 ||
        GetPassiveSkillRate(GM::ePassiveSkill::HighRiskHighReturn, -1) != 0) {
        auto area = underLayer(m_KasliChoiceOrg, eCollisionLayer::KASLI_CHOICE);
        setSphereRadius(area, HUNTER->KASLI_CHOICE_RADIUS);
        followUnit(area, unit);
    }
    KasliChoiceHit = false;

    if (first) {
        auto* map = mbMapEntry::Instance();
        // Decided once, at the start of the stage. Later swaps reuse m_NoShadow to give each new
        // unit its carpet.
        if (map && IsNoShadowMap(*ETC, map->m_MapID)) m_NoShadow = true;
    }
    if (m_NoShadow)
        if (Ref<GameObject> carpet = PartyScene::spawnAt(m_MagicCarpetOrg, unit)) {
            // The carpet gets its follow component here, while the guard and Kasli areas rely on
            // the one in their template.
            Ref<mbFollow> follow = carpet->addComponent<mbFollow>();
            follow->m_TargetObj = unit;
        }

    // The stage conditions and the bomb difficulty multiply record fields in place, so they belong
    // to the first call only. Repeating them on each swap would compound the factors: 1.2 applied
    // twice becomes 1.44. They run before SetParam so that the records are already adjusted when
    // the unit's parameters are set.
    if (first) {
        CheckSkills();
        applyStageConditions();
        SetLifeEffect(std::vector<float>(PARTY_MAX_NUM, 1.0f));
        applyDifficultyToBombs();
        SetParam(m_PlayIndex, true);
        CheckPassiveSkill(true);
        return;
    }
    SetParam(m_PlayIndex, false);
    CheckPassiveSkill(false);
    // A unit that comes on with its bomb ready shines from its first frame.
    auto* hud = mbUIMan::Instance();
    // Reached on swaps only, since the first call has already returned.
    if (bombUsable() && hud && hud->BombChargeRate() == 1)
        if (auto look = unit->getComponentInChildren<Eff_PlayerMaterialAction>(true)) look->_bomShine = true;
}

void mbPlayerMan::applyStageConditions() {
    if (!Sys::cGlobalValue::exists()) return;
    auto stage = Sys::cGlobalValue::instance().stageData;
    if (!stage) return;
    using C = GM::eStageCondition;
    for (const auto& entry : stage->condition_list) {
        if (!cCalc::IsLimitedRules(entry.condition)) continue;
        // Values are percentages: 150 becomes 1.5, and 100 leaves a multiplied field unchanged.
        const float c = static_cast<float>(entry.value) * 0.01f;
        for (size_t i = 0; i < m_PlayerInfo.size(); ++i) {
            cPlayerInformation& record = *m_PlayerInfo[i];
            // One entry can match several units, and several entries can match one unit. Their
            // factors then multiply, so SP under 150 and 120 ends at 1.8 times its start.
            if (!entry.unitRestrict.IsMatch(record)) continue;
            switch (entry.condition) {
                case C::ScorePointCorrectForRestrictUnit:
                    record.SP *= c;
                    break;
                case C::ComboTimeCorrectForRestrictUnit:
                    record.comboTimerBase *= c;
                    break;
                case C::DefeatScoreCorrectForRestrictUnit:
                case C::CoinScoreCorrectForRestrictUnit:
                case C::ShotDefeatScoreCorrectForRestrictUnit:
                case C::SkillDefeatScoreCorrectForRestrictUnit:
                case C::BombDefeatScoreCorrectForRestrictUnit:
                case C::WeakDefeatScoreCorrectForRestrictUnit:
                    // The score conditions do not change the record. Each is registered as a rule
                    // for this unit, with its condition kept so the kinds of score stay apart.
                    AddScoreRule(static_cast<int>(i), entry.condition, c);
                    break;
                case C::NoComboForRestrictUnit:
                    // A plain switch: the entry's value plays no part.
                    record.m_ComboSealed = true;
                    break;
                default:
                    break;
            }
        }
    }
}

void mbPlayerMan::applyDifficultyToBombs() {
    if (!Sys::cGlobalValue::exists()) return;
    // Difficulty 1 selects the first table entry. Difficulty 0 gives -1, which the range check
    // below turns away, leaving the speeds as they are.
    const int d = static_cast<int>(Sys::cGlobalValue::instance().playDifficulty()) - 1;
    const auto& table = ETC->BOMB_COOL_DOWN_TIME;
    if (d < 0 || d >= static_cast<int>(table.size())) return;
    // The table holds cool-down time in percent, and speed is its inverse: 200 gives 2 and halves
    // the speed, 50 gives 0.5 and doubles it. The floor of 0.01 keeps a zero entry from causing a
    // division by zero.
    const float f = std::max(table[static_cast<size_t>(d)] * 0.01f, 0.01f);
    for (auto& record : m_PlayerInfo) record->coolSpeedOfBomb /= f;
}

// Clears the level of this one slot. The shared defeat count goes on, so the next level still
// comes at the next multiple.
void mbPlayerMan::DefeatPlayer(int index) {
    if (index >= 0 && index < PARTY_MAX_NUM) m_SamuraiPS2Level[static_cast<size_t>(index)] = 0;
}

// The Samurai party skill 2 counts defeats only while its holder is on the field.
void mbPlayerMan::DefeatEnemy() {
    if (m_PlayIndex < 0 || m_PlayIndex >= static_cast<int>(m_PlayerInfo.size())) return;
    const auto& skills = m_PlayerInfo[static_cast<size_t>(m_PlayIndex)]->passiveSkills;
    const bool holds = std::any_of(skills.begin(), skills.end(), [](const cPassiveSkillInfomation& entry) {
        return entry.passiveSkill == GM::ePassiveSkill::SamuraiPartySkill02;
    });
    if (!holds) return;
    ++m_SamuraiPS2Count;
    const int every = SAMURAI->PARTY_SKILL2_DEFEAT_NUM;
    // The test for at least 1 must stay first, as it keeps the modulo from dividing by zero. With
    // a setting of 10, defeats 10, 20 and 30 each raise the level of all slots, not just the
    // holder's.
    if (every >= 1 && m_SamuraiPS2Count % every == 0)
        for (auto& level : m_SamuraiPS2Level) ++level;
}

// Starts the revive and the fade side by side. Each unit owns two neighbouring handles, revive at
// 2 * index and fade at 2 * index + 1, so unit 2 uses 4 and 5. Both old routines are stopped
// first, so a repeated fall restarts the wait instead of leaving two revives running.
void mbPlayerMan::NightwalkerDead(int playIndex, GM::eElement elem) {
    if (playIndex < 0 || playIndex >= PARTY_MAX_NUM) return;
    if (!m_NightwalkerRevives) m_NightwalkerRevives = std::vector<RoutineHandle>(2 * PARTY_MAX_NUM);
    auto& handles = *m_NightwalkerRevives;
    handles[static_cast<size_t>(2 * playIndex)].stop();
    handles[static_cast<size_t>(2 * playIndex + 1)].stop();
    handles[static_cast<size_t>(2 * playIndex)] = startRoutine(NightwalkerReviveAction(playIndex, elem));
    handles[static_cast<size_t>(2 * playIndex + 1)] = startRoutine(NightwalkerFadeAction(playIndex));
}

Routine mbPlayerMan::NightwalkerFadeAction(int playIndex) {
    float t = 0;
    const float length = NIGHTWALKER->DEAD_ALPHA_TIME;
    bool reached = false;
    // The extra 0.1 lets a frame that lands just past length still run. With a length of 1, a t of
    // 1.02 is clamped to a rate of 1, the curves' end values are applied, and reached ends the
    // loop.
    while (t < length + 0.1f && !reached) {
        const float rate = length > 0 ? clamp01(t / length) : 1.0f;
        PartyScene::setRendererFade(PlayerObj(), NIGHTWALKER->DEAD_ALPHA_CURVE.Evaluate(rate),
                                    NIGHTWALKER->DEAD_COL_POW_CURVE.Evaluate(rate));
        reached = rate >= 1.0f;
        co_await nextFrame();
        t += PartyScene::deltaTime();
    }
    if (m_NightwalkerRevives) (*m_NightwalkerRevives)[static_cast<size_t>(2 * playIndex + 1)] = {};
}

// Waits, plays the sound and effect, waits again, and only then restores life.
// NightwalkerReviveStop can therefore cancel in either wait with the unit's life still untouched.
Routine mbPlayerMan::NightwalkerReviveAction(int playIndex, GM::eElement elem) {
    for (float t = NIGHTWALKER->RESURRECTION_TIME1; t > 0; t -= PartyScene::deltaTime()) co_await nextFrame();
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_NIGHTWALKER_rebirth);
    auto* hud = mbUIMan::Instance();
    auto* bullets = mbBulletMan::Instance();
    const auto slot = static_cast<size_t>(playIndex);
    if (bullets && hud)
        if (auto revive =
                bullets->GetShotOrg(static_cast<int>(mbCollisionMan::ShotID::NIGHTWALKER_REVIVE), 0))
            if ((m_ReviveObjs[slot] = hud->PlayerEffect(revive, playIndex)))
                if (auto tint = m_ReviveObjs[slot]->getComponentInChildren<Eff_MaterialColor>(true))
                    tint->_attributeID = elem;
    for (float t = NIGHTWALKER->RESURRECTION_TIME2; t > 0; t -= PartyScene::deltaTime()) co_await nextFrame();

    if (hud) {
        if (slot < hud->m_NightWalkerReviveGauges.size() && hud->m_NightWalkerReviveGauges[slot])
            hud->m_NightWalkerReviveGauges[slot]->setActive(false);
        hud->RecoveryEff(playIndex, false, true);
    }
    if (slot < m_PlayerInfo.size()) {
        cPlayerInformation& record = *m_PlayerInfo[slot];
        // The product is cut toward zero: a boostLife of 1001 at a rate of 0.5 gives 500.
        record.hP =
            static_cast<int64_t>(static_cast<float>(record.boostLife) * NIGHTWALKER->RESURRECTION_LIFE_RATE);
        View::cChallenge::instance().reviveUnit(1);
    }
    if (hud) hud->Resurrection(playIndex, true);
    if (m_NightwalkerRevives) (*m_NightwalkerRevives)[static_cast<size_t>(2 * playIndex)] = {};
    if (m_ReviveObjs[slot]) destroy(m_ReviveObjs[slot], NIGHTWALKER->RESURRECTION_UI_LIFE);
    // The destruction above is delayed, but the reference is dropped at once, so a later
    // NightwalkerReviveStop cannot cut the effect short.
    m_ReviveObjs[slot] = {};
}

// Removes the effect immediately and stops both routines of the unit. Calling it for a unit with
// nothing pending does no harm, which Extinction relies on when it goes through the whole party.
void mbPlayerMan::NightwalkerReviveStop(int playIndex) {
    if (playIndex < 0 || playIndex >= PARTY_MAX_NUM) return;
    const auto slot = static_cast<size_t>(playIndex);
    if (m_ReviveObjs[slot]) destroy(m_ReviveObjs[slot]);
    m_ReviveObjs[slot] = {};
    if (!m_NightwalkerRevives) return;
    for (size_t k : {2 * slot, 2 * slot + 1}) {
        (*m_NightwalkerRevives)[k].stop();
        (*m_NightwalkerRevives)[k] = {};
    }
}

void mbPlayerMan::Extinction() {
    for (size_t i = 0; i < m_PlayerInfo.size(); ++i) NightwalkerReviveStop(static_cast<int>(i));
}

// Refills the records first, then sets the current unit's parameters from them, and takes m_HP
// from m_Param last. The order matters because m_HP is kept apart from the records.
void mbPlayerMan::Revive() {
    for (auto& record : m_PlayerInfo) {
        record->hP = record->boostLife;
        record->chargeOfSkill1 = 1;
    }
    SetParam(m_PlayIndex, false);
    SetSafePosition();
    if (m_Param) m_HP = m_Param->boostLife;

    Ref<GameObject> unit = PlayerObj();
    if (unit)
        if (auto controller = unit->getComponentInChildren<mbPlayerActionBase>())
            controller->m_DamageTimer = 0;
    // Runs over all party slots, filled or not. Clearing the use flags and counters as well as the
    // timers lets skills already spent before the fall work again.
    for (size_t s = 0; s < PARTY_MAX_NUM; ++s) {
        m_PassiveSkillCoolDownTime[s].fill(0);
        m_PassiveSkillActiveTime[s].fill(0);
        m_ReviveLifeUse[s] = false;
        m_AttackUpAtFirstCount[s] = 0;
        m_ScoreUpAtFirstCount[s] = 0;
    }
    if (auto* hud = mbUIMan::Instance()) hud->Revive();
    if (unit)
        if (auto info = unit->getComponent<mbInfo>()) {
            // The barrier gets the same duration as the invincibility, so the two cover the same
            // stretch of time.
            info->SetInvincible(CONTINUE_INVINCIBLE_TIME, eCauseInvincible::REVIVE);
            BombBarrier(CONTINUE_INVINCIBLE_TIME);
        }
    auto* main = mbTestMain::Instance();
    auto* bullets = mbBulletMan::Instance();
    // Time-limit stages also need their timer action started again after the party returns.
    if (main && bullets && main->m_StageType == eStageType::TimeLimit) {
        bullets->DestroyOgre();
        bullets->StageTimerAction();
    }
}

void mbPlayerMan::PlayerRevival() {
    startRoutine(PlayerRevivalAction());
}

Routine mbPlayerMan::PlayerRevivalAction() {
    auto effect = spawnOnBody(m_PlayerRevivalOrg, GetShotCollider(PlayerObj()));
    // Counts scaled game time, unlike the continue effect, and waits the full time even if no
    // effect was made.
    for (float t = ETC->REVIVAL_WAIT_TIME; t > 0; t -= PartyScene::deltaTime()) co_await nextFrame();
    if (effect) destroy(effect);
}

void mbPlayerMan::PlayerContinue() {
    startRoutine(PlayerContinueAction());
}

// The continue effect plays on real frame time, so it runs while the game is slowed or stopped.
Routine mbPlayerMan::PlayerContinueAction() {
    auto effect = spawnOnBody(m_PlayerContinueOrg, GetShotCollider(PlayerObj()));
    if (!effect) co_return;
    auto systems = effect->getComponentsInChildren<ParticleSystem>(true);
    for (float t = 0; t <= kContinueEffectSeconds;) {
        // The particle systems are advanced by hand with the unscaled frame time. Each is checked
        // every frame, since it may be gone before the effect ends.
        for (auto& system : systems)
            if (system) system->simulate(PartyScene::unscaledDeltaTime(), false, false);
        t += PartyScene::unscaledDeltaTime();
        co_await nextFrame();
    }
    destroy(effect);
}

void mbPlayerMan::WaitForWin() {
    startRoutine(WaitForWinAction());
}

Routine mbPlayerMan::WaitForWinAction() {
    // A win reached while the current unit has no life is held back until m_HP is non-zero again,
    // for example through Revive.
    co_await until([this] { return m_HP != 0; });
    SetWin();
    if (auto* main = mbTestMain::Instance()) main->SetWin();
}

void mbPlayerMan::SetWin() {
    auto* hud = mbUIMan::Instance();
    if (!hud || m_PlayIndex < 0 || m_PlayIndex >= static_cast<int>(m_PlayerInfo.size())) return;
    const auto& lines = m_PlayerInfo[static_cast<size_t>(m_PlayIndex)]->lines;
    // A unit with six lines or fewer stays silent.
    if (static_cast<int>(lines.size()) > kWinLine)
        hud->Lines(m_PlayIndex, lines[static_cast<size_t>(kWinLine)], kWinLineSeconds);
}

// Life is held both in the records and in m_HP, so both are cleared before the display is
// refreshed. A WaitForWinAction still pending keeps waiting while m_HP stays at zero.
void mbPlayerMan::SetLose() {
    for (auto& record : m_PlayerInfo) record->hP = 0;
    m_HP = 0;
    if (auto* hud = mbUIMan::Instance()) hud->SetPlayerHP();
}

}  // namespace Braxo::Play
