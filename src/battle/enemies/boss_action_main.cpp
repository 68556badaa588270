/*
 * Carries a boss from its setup through its entrance and its forms. InitParam must come first,
 * then PreStart, which empties the action list, then the ReserveAction calls that fill it with
 * actions and form separators. onStart launches StartAction, which prepares the HUD and timer,
 * brings the body in with its colliders off and calls NextAction. The list is then walked within
 * one form, looping at its end, until NextForm jumps past a separator. Other bodies read their
 * health from body 0.
 */
#include "battle/enemies/boss_action_main.h"
#include "battle/effects/will_render.h"

#include "battle/bullets/bullet_man.h"
#include "battle/bullets/launch_position.h"
#include "battle/collision/collider_event.h"
#include "battle/effects/flash_color.h"
#include "battle/enemies/boss_action_base.h"
#include "battle/enemies/enemy_event.h"
#include "battle/hud/ui_man.h"
#include "battle/party/calc.h"
#include "battle/party/player_man.h"
#include "battle/runtime/entry_table.h"
#include "battle/runtime/map_entry.h"
#include "battle/runtime/stage_play_info.h"
#include "battle/runtime/test_main.h"
#include "content/localize.h"
#include "content/master/enemy_data.h"
#include "content/master/stage_data.h"
#include "core/debug_setting.h"
#include "core/sound/se.h"
#include "core/sound/voice.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "server/global_value.h"

namespace Braxo::Play {

namespace {
// The current boss, registered by body 0 on start and released when that component is destroyed.
Ref<mbBossActionMain> s_BossActionMain;
}

void mbBossActionMain::describe(Type<mbBossActionMain>& type) {
    type.field("m_TableIndex", &mbBossActionMain::m_TableIndex);
    type.field("m_FormIdx", &mbBossActionMain::m_FormIdx);
    type.field("m_BodyIdx", &mbBossActionMain::m_BodyIdx);
    type.method("StartAttackFlashAction", &mbBossActionMain::StartAttackFlashAction);
}

mbBossActionMain* mbBossActionMain::Instance() {
    return s_BossActionMain.get();
}

// Clears every flag before deriving the new ones from the id, so nothing is left from an earlier
// type. The name key pads the id to four digits: id 7 reads BossName_0007. Ids outside the ranges
// below keep no flag, family or race.
void mbBossActionMain::SetEnemyType(GM::eBossId id) {
    IsFly = IsAntaeus = IsShinchu = IsSummoningStone = IsJinny = IsUnitBoss = false;
    Family = GM::eFamily::None;
    Race = GM::eEnemyRace::None;
    m_BossName = GM::cLocalize::Get(format("BossName_{0:D4}", static_cast<int>(id)));
    m_BossId = id;
    const int v = static_cast<int>(id);
    using R = GM::eEnemyRace;
    if (v >= 1001 && v <= 1032) {
        IsUnitBoss = true;
    } else if (v >= 1 && v <= 5) {
        IsFly = true;
    } else if (v <= 10 && v >= 6) {
        IsAntaeus = true;
    } else if (v >= 11 && v <= 15) {
        IsShinchu = true;
    } else if (v >= 16 && v <= 20) {
        IsFly = true;
    } else if (v >= 21 && v <= 25) {
        IsFly = IsSummoningStone = true;
    } else if (v >= 26 && v <= 30) {
        IsFly = IsJinny = true;
    } else if (v >= 31 && v <= 50) {
        IsFly = true;
    } else if (v >= 51 && v <= 55) {
        Family = GM::eFamily::Demon;
    } else if (v >= 56 && v <= 80) {
        IsFly = true;
        // The chain takes the first bound that fits: 63 is above 60 but not above 65, so it is a
        // Bat.
        Race = v <= 60 ? R::Bee : v <= 65 ? R::Bat : v <= 70 ? R::JellyFish : v <= 75 ? R::Soul : R::Doll;
    } else if (v >= 86 && v <= 90) {
        IsFly = true;
    }
}

// Later code relies on part[0], so a missing record or an empty part list gets a default one. The
// record is shared, so an added part is seen by its other holders too.
void mbBossActionMain::InitParam(std::shared_ptr<GM::cBossParam> ep) {
    if (!ep) ep = std::make_shared<GM::cBossParam>();
    if (ep->part.empty()) ep->part.emplace_back();
    m_Param = ep;
    SetEnemyType(ep->id);
    // A family already set by the id range wins over the one in the record.
    if (Family == GM::eFamily::None) Family = ep->family;
    m_FormNum = 1;
    m_Health = {ep->part[0].life};
    m_Score = {ep->part[0].score};
    // One form to begin with: look 0 means none chosen, and part numbers count from 1, which
    // formIdx() turns back into an index.
    m_FormId = {0};
    m_ParamFormId = {1};
    m_HealthSum = ep->lifeSum;
    m_Divided = true;
    m_Size = ep->size;
    m_FormIdx = m_FormIdx0 = 0;
    if (auto* map = mbMapEntry::Instance()) m_NoShadow = map->m_NoShadow;
    // The renderers go at once, so that PreStart finds a shadow object with no renderer left to
    // fade.
    if (m_NoShadow)
        for (const auto& renderer : gameObject().getComponentsInChildren<Renderer>(true))
            if (renderer && renderer->gameObject().name() == "Shadow") destroyImmediate(renderer);
}

// Sorts the model's parts into shadow and body and puts both in their pose for the entrance. It
// reads the id and type flags, so InitParam has to run before it; it also resets m_Index, so
// actions reserved earlier are lost.
void mbBossActionMain::PreStart() {
    m_EntryMan = Ref<mbEntryMan>(mbEntryMan::Instance());
    if (m_EntryMan) m_EntryTable = m_EntryMan->EntryTable();
    m_ReflectPatIndex = m_EntryTable ? m_EntryTable->GetReflectPattern(m_TableIndex) : -1;
    m_LaunchPosition = getComponentInChildren<mbLaunchPosition>(true);
    m_ReserveParams.assign(RESERVE_UNIT, cReserveParam());
    m_Index = 0;
    m_BodyObj = {};
    const float startY = m_EntryMan ? m_EntryMan->m_BossStartY : 30;
    std::vector<Transform*> parts;
    for (Transform* child : transform().children()) {
        // For ids above 1000 the parts lie one level deeper, under children whose name starts with
        // Player and goes on: Player01 is opened, plain Player is not.
        if (static_cast<int>(m_BossId) > 1000) {
            const std::string& name = child->gameObject().name();
            if (name.size() > 6 && name.rfind("Player", 0) == 0)
                for (Transform* grand : child->children()) parts.push_back(grand);
        } else {
            parts.push_back(child);
        }
    }
    for (Transform* part : parts) {
        GameObject& object = part->gameObject();
        if (object.name() == "Shadow") {
            m_ShadowObj = Ref<GameObject>(&object);
            if (auto renderer = object.getComponent<Renderer>())
                if (auto material = renderer->material()) {
                    // The shadow's own colour is kept and only its alpha set to 0, so the entrance
                    // can fade it back in.
                    m_ShadowColorOld = material->color(COLOR_PROPERTY);
                    Color hidden = m_ShadowColorOld;
                    hidden.a = 0;
                    material->setColor(COLOR_PROPERTY, hidden);
                }
        } else if (!m_BodyObj && object.getComponentInChildren<SphereCollider>(true)) {
            // The first part other than the shadow with a sphere collider below it is the body.
            // Its resting pose must be saved before it is moved: the entrance returns to that
            // position, and SetRotation measures aim angles from that facing.
            m_BodyObj = Ref<GameObject>(&object);
            m_BodyPosOld = part->localPosition();
            m_BodyRotOld = part->localEulerAngles();
            // A start height of 30 puts most bodies at 30 to come down, but a Jinny at -15 to come
            // up.
            part->setLocalPosition(IsJinny && !IsUnitBoss ? Vector3(0, -startY * 0.5f, 0)
                                                          : Vector3(0, startY, 0));
        }
    }
    if (m_EntryMan) m_DamageColor = m_EntryMan->m_DamageColor;
}

void mbBossActionMain::onStart() {
    // Only body 0 registers, so Instance() and healthSum() do not depend on which body starts
    // last.
    if (m_BodyIdx == 0) s_BossActionMain = Ref<mbBossActionMain>(this);
    if (auto renderer = getComponentInChildren<Renderer>()) m_WillRender = mbWillRender::Watch(*renderer);
    if (m_StageObj) m_MapEntry = m_StageObj->getComponentInChildren<mbMapEntry>(true);
    // The first sphere without a collider event on its object is taken as the shot collision.
    for (const auto& sphere : gameObject().getComponentsInChildren<SphereCollider>(false)) {
        if (sphere->gameObject().getComponent<mbColliderEvent>()) continue;
        m_ShotCollision = sphere->object();
        break;
    }
    m_ActionIndex = -1;
    m_MainCamera = cCalc::GetMainCamera(false);
    m_Anim = getComponentInChildren<Animator>(true);
    if (m_EntryMan) {
        // The animator's parameters are checked once here, so SetMotion can look up by index
        // whether a motion name exists.
        m_AnimNameOk.assign(m_EntryMan->m_MotionNames.size(), false);
        for (size_t i = 0; i < m_AnimNameOk.size(); ++i) {
            const std::string& name = m_EntryMan->m_MotionNames[i];
            m_AnimNameOk[i] = !name.empty() && m_Anim && m_Anim->hasParameter(name);
        }
    }
    startRoutine(StartAction());
    // The border offset moves the root while the entrance moves only the body part below it, so
    // the two do not overwrite each other.
    if (m_BorderRadius > 0 && m_EntryMan)
        transform().setLocalPosition(
            transform().localPosition() +
            m_EntryMan->GetBorderOffset(static_cast<int>(m_BorderFlags), m_BorderRadius));
}

void mbBossActionMain::onUpdate() {
    // An animator that goes back to Idle by itself would otherwise leave an attack's id behind,
    // and SetRotation could keep the facing locked.
    if (m_Index > 0 && m_MotionId != 1 && m_Anim && m_Anim->nextStateName() == "Idle") m_MotionId = 1;
}

// A body that goes, dying or not, lets go of its looping sound and tells the play record it was met.
void mbBossActionMain::onDestroy() {
    StopLoopSe();
    // The entry is cleared only by its holder, so the end of another body leaves the current boss
    // registered.
    if (s_BossActionMain.get() == this) s_BossActionMain.reset();
    View::cStagePlayInfo::RegistBoss(m_Param.get());
}

void mbBossActionMain::StopLoopSe() {
    if (m_LoopSe != 0)
        if (auto* entry = mbEntryMan::Instance()) entry->StopSe(Sys::eSeId{m_LoopSe});
    // Zero marks that no loop is playing, so a repeated call does nothing.
    m_LoopSe = 0;
}

void mbBossActionMain::SetOffset(float radius) {
    // Several callers may each ask for a radius and the largest wins. onStart does the moving, so
    // a later call does not shift the boss.
    m_BorderRadius = std::max(m_BorderRadius, radius);
}

// Without a watcher the boss counts as not drawn, and LaunchAction then uses up its volleys
// without firing.
bool mbBossActionMain::WillRender() const {
    auto watcher = m_WillRender.get();
    return watcher && watcher->Visible();
}

// A model without an animator still keeps the motion state that the facing rules read.
void mbBossActionMain::SetMotion(int idx) {
    if (health() == 0) return;
    auto trigger = [this](const std::string& name) {
        if (m_Anim) m_Anim->setTrigger(name);
    };
    if (IsAntaeus) {
        // An Antaeus uses its own triggers and m_AnimIdx instead of m_MotionId. Attack 4 is
        // triggered only on entering it, and motion 1 sends the exit trigger only when leaving
        // that attack.
        if (idx == 4 && m_AnimIdx != 4) {
            trigger(m_AntaeusAttack_04);
            m_AnimIdx = 4;
        } else if (idx == 2) {
            trigger(m_AntaeusMove_01);
            m_AnimIdx = 2;
        } else if (idx == 1 && m_AnimIdx == 4) {
            trigger(m_AntaeusAttack_04_Exit);
            m_AnimIdx = 1;
        }
        return;
    }
    auto* entry = m_EntryMan.get();
    if (!entry || idx < 0 || idx >= static_cast<int>(entry->m_MotionNames.size())) return;
    const std::string& name = entry->m_MotionNames[static_cast<size_t>(idx)];
    // A motion with an empty name has nothing to play, but its id is still recorded.
    if (name.empty()) {
        m_MotionId = idx;
        return;
    }
    if (static_cast<size_t>(idx) >= m_AnimNameOk.size() || !m_AnimNameOk[static_cast<size_t>(idx)]) return;
    // The loop begun in the entrance belongs to motion 1, so a Jinny falls silent when it leaves
    // that motion.
    if (IsJinny && m_MotionId == 1 && idx != 1) StopLoopSe();
    m_MotionId = idx;
    trigger(name);
}

void mbBossActionMain::StartAttackFlashAction(float waitTime) {
    startRoutine(AttackFlashAction(waitTime));
}

Routine mbBossActionMain::AttackFlashAction(float waitTime) {
    co_await seconds(waitTime);
    mbFlashColor::FlashRenderers(gameObject(), {.color = m_AttackColor,
                                                .use1 = true,
                                                .use2 = true,
                                                .lifeTime = m_AttackFlashTime,
                                                .blinkCycle = m_AttackBlinkCycle});
}

Routine mbBossActionMain::DamageFlashAction() {
    // A flash already running is left to finish, so quick hits do not keep restarting it.
    if (mbFlashColor::FirstRendererFlashes(gameObject())) co_return;
    mbFlashColor::FlashRenderers(gameObject(), {.color = m_DamageColor,
                                                .use3 = true,
                                                .lifeTime = m_DamageFlashTime,
                                                .blinkCycle = m_DamageBlinkCycle});
}

// ---- derived values of the current form

int mbBossActionMain::formIdx() const {
    // With m_ParamFormId {1, 3}, form 1 reads part number 3, which is index 2.
    if (m_FormIdx >= 0 && m_FormIdx < static_cast<int>(m_ParamFormId.size()))
        return m_ParamFormId[static_cast<size_t>(m_FormIdx)] - 1;
    return m_FormIdx;
}

// A form's part beyond the boss's part list takes the first part.
static const GM::cBossPartParam* partOf(const GM::cBossParam* param, int index) {
    if (!param || param->part.empty()) return nullptr;
    if (index < 0 || index >= static_cast<int>(param->part.size())) index = 0;
    return &param->part[static_cast<size_t>(index)];
}

int64_t mbBossActionMain::attack() const {
    const auto* part = partOf(m_Param.get(), formIdx());
    return part ? part->attack : 0;
}
int64_t mbBossActionMain::life() const {
    const auto* part = partOf(m_Param.get(), formIdx());
    return part ? part->life : 0;
}
int mbBossActionMain::coin() const {
    const auto* part = partOf(m_Param.get(), formIdx());
    return part ? part->coin : 0;
}
std::vector<float> mbBossActionMain::atkRate() const {
    const auto* part = partOf(m_Param.get(), formIdx());
    return part ? part->atkRate : std::vector<float>();
}
int mbBossActionMain::level() const {
    return m_Param ? m_Param->level : 0;
}
GM::eElement mbBossActionMain::element() const {
    return m_Param ? m_Param->element : GM::eElement::None;
}

// Gives the body that holds the shared health: this one when its index is 0, otherwise the first
// in the entry manager's list, or null when that is gone.
mbBossActionMain* mbBossActionMain::Body0() const {
    if (m_BodyIdx == 0) return const_cast<mbBossActionMain*>(this);
    auto* entry = mbEntryMan::Instance();
    if (!entry || entry->m_BossObj.empty() || !entry->m_BossObj[0]) return nullptr;
    return entry->m_BossObj[0]->getComponent<mbBossActionMain>().get();
}

// Indexes body 0's list with this body's own form. A missing body 0 falls back to this body's
// list, and a form outside the list reads as 0, which callers treat as dead.
int64_t mbBossActionMain::health() const {
    const mbBossActionMain* body = Body0();
    if (!body) body = this;
    if (m_FormIdx < 0 || m_FormIdx >= static_cast<int>(body->m_Health.size())) return 0;
    return body->m_Health[static_cast<size_t>(m_FormIdx)];
}

// Writes this component's own list, so while body 0 exists the change shows in health() only when
// made on body 0. A form outside the list is ignored.
void mbBossActionMain::setHealth(int64_t hp) {
    if (m_FormIdx >= 0 && m_FormIdx < static_cast<int>(m_Health.size()))
        m_Health[static_cast<size_t>(m_FormIdx)] = hp;
}

// Without a current boss the total is 0.
int64_t mbBossActionMain::healthSum() const {
    const mbBossActionMain* boss = Instance();
    if (!boss) return 0;
    int64_t sum = 0;
    for (int64_t hp : boss->m_Health) sum += hp;
    return sum;
}

int64_t mbBossActionMain::score() const {
    return m_FormIdx >= 0 && m_FormIdx < static_cast<int>(m_Score.size())
               ? m_Score[static_cast<size_t>(m_FormIdx)]
               : 0;
}
void mbBossActionMain::setScore(int64_t value) {
    if (m_FormIdx >= 0 && m_FormIdx < static_cast<int>(m_Score.size()))
        m_Score[static_cast<size_t>(m_FormIdx)] = value;
}
mbEnemyEvent* mbBossActionMain::Event() const {
    return m_Event.get();
}

// ---- the entrance

void mbBossActionMain::SetColliders(bool on) {
    // Each collider's state is recorded before it is switched off, so one that was already off
    // stays off after the restore. Restore before switching off again, since a second pass would
    // record them all as off.
    if (!on) {
        m_ColliderStates.clear();
        for (const auto& collider : gameObject().getComponentsInChildren<Collider>(true)) {
            m_ColliderStates.emplace_back(collider, collider->enabled());
            collider->setEnabled(false);
        }
        return;
    }
    RestoreColliders();
}

void mbBossActionMain::RestoreColliders() {
    // Colliders destroyed in the meantime are skipped.
    for (auto& [collider, enabled] : m_ColliderStates)
        if (collider) collider->setEnabled(enabled);
    m_ColliderStates.clear();
}

// Runs the entrance in order: battle mode, HUD and timer first, then the descent with colliders
// off, then the event, the stage timer and the first action.
Routine mbBossActionMain::StartAction() {
    mbUIMan* hud = mbUIMan::Instance();
    if (hud) {
        hud->ShowBossHp();
        hud->SetBossHp(1, 1);
    }
    AttackCount = 0;
    if (m_Index > 0 && m_ReserveParams[0].m_Params) {
        // Indexed by action number: action 3 holds its battle mode at value 20. In each case this
        // is the value right behind the look and part entries that ReserveAction reads. A record
        // too short for it means a stage boss.
        static const int modeIndex[] = {0, 22, 24, 20, 23};
        const int act = m_ReserveParams[0].m_Action;
        if (act >= 1 && act <= 4) {
            const auto& vals = *m_ReserveParams[0].m_Params;
            const size_t at = static_cast<size_t>(modeIndex[act]);
            m_BattleMode = at < vals.size() ? static_cast<eBattleMode>(static_cast<int>(vals[at]))
                                            : eBattleMode::StageBoss;
        }
    }
    const bool middleOrRush = m_BattleMode == eBattleMode::MiddleBoss || m_BattleMode == eBattleMode::Rush;
    if (m_BodyIdx == 0 && hud) {
        hud->SetBossTimeActive(!middleOrRush);
        const bool noName = cCalc::IsZakoBoss(m_BossId) || m_BattleMode == eBattleMode::MiddleBoss;
        hud->SetBossName(noName ? std::string() : m_BossName);
    }
    if (m_BodyIdx == 0) {
        mbBulletMan* bullets = mbBulletMan::Instance();
        mbTestMain* main = mbTestMain::Instance();
        const float limit = main ? main->m_LimitTime : 90;
        if (middleOrRush) {
            if (bullets) bullets->STAGE_TIMER = limit;
        } else {
            auto party = mbPlayerMan::Instance();
            // The party's DetentionWatch extends the limit: 90 and 10 give 100 for both the timer
            // and the HUD. Middle and rush bosses get the plain limit.
            const float total = limit + (party ? party->DetentionWatch : 0);
            if (bullets) bullets->STAGE_TIMER = total;
            if (hud) hud->SetBossTime(total, total);
        }
        if (m_FormNum > 0) {
            // The total is summed again because ReserveAction may have added forms or changed
            // their life since InitParam.
            m_HealthSum = 0;
            for (int64_t hp : m_Health) m_HealthSum += hp;
            std::vector<float> divisions;
            int64_t before = 0;
            // One mark per form border, as the share of the bar left there. Forms of 300, 100 and
            // 100 give 1 - 300/500 = 0.4 and 0.2; the last form ends at 0 and needs no mark.
            for (int j = 0; j + 1 < static_cast<int>(m_Health.size()); ++j) {
                before += m_Health[static_cast<size_t>(j)];
                divisions.push_back(
                    m_HealthSum > 0 ? 1 - static_cast<float>(before) / static_cast<float>(m_HealthSum) : 0);
            }
            if (hud) hud->SetBossHpDivide(&divisions);
        }
        if (m_BattleMode != eBattleMode::MiddleBoss && main) {
            const auto& stage = Sys::cGlobalValue::instance().stage();
            if (stage) main->PlayBGM(static_cast<Sys::eBgmId>(stage->bgmBoss));
        }
    }
    // The colliders stay off until one frame after the first action is set.
    SetColliders(false);
    m_Event = getComponentInChildren<mbEnemyEvent>(true);
    const float fallTime = m_EntryMan ? m_EntryMan->m_BossFallDownTime : 3;
    Transform* body = m_BodyObj ? &m_BodyObj->transform() : nullptr;
    const Vector3 start = body ? body->localPosition() : Vector3();
    Ref<Material> shadow;
    if (m_ShadowObj)
        if (auto renderer = m_ShadowObj->getComponent<Renderer>()) shadow = renderer->material();
    const Color startColor = shadow ? shadow->color(COLOR_PROPERTY) : Color();
    if (IsAntaeus) {
        const int look = m_FormId.empty() ? 0 : m_FormId[0];
        const std::string* unite[] = {&m_AntaeusUnite_01, &m_AntaeusUnite_02, &m_AntaeusUnite_03,
                                      &m_AntaeusUnite_04};
        // Looks 1 to 4 choose the trigger and the matching launch position set, which counts from
        // 0. Any other look changes neither.
        if (look >= 1 && look <= 4) {
            if (m_Anim) m_Anim->setTrigger(*unite[look - 1]);
            if (m_LaunchPosition) m_LaunchPosition->ChangeForm(look - 1);
        }
        m_AnimIdx = 1;
    } else if (!IsShinchu) {
        if ((IsSummoningStone || IsJinny) && m_EntryMan) {
            // The id is stored so that StopLoopSe can end the loop later.
            m_LoopSe = IsSummoningStone ? 7003 : 7105;
            m_EntryMan->PlaySe(Sys::eSeId{m_LoopSe});
        }
    }
    for (float timer = fallTime; timer > 0;) {
        // This is the plain frame time, so the HUD's time stop does not hold up the entrance.
        timer -= gameTime().deltaTime();
        // The rate runs from 1 down to 0. Clamping matters on the last step, where the timer drops
        // below zero and the body must land exactly on its resting place.
        const float rate = fallTime > 0 ? std::clamp(timer / fallTime, 0.0f, 1.0f) : 0;
        if (shadow) shadow->setColor(COLOR_PROPERTY, Color::lerp(m_ShadowColorOld, startColor, rate));
        if (body) {
            // An Antaeus moves twenty times as fast: with a fall time of 3 it is in place after
            // 0.15 seconds, while the shadow still fades over the full time.
            if (IsAntaeus)
                body->setLocalPosition(
                    Vector3::lerp(start, m_BodyPosOld, std::clamp((1 - rate) * 20, 0.0f, 1.0f)));
            else
                body->setLocalPosition(Vector3::lerp(m_BodyPosOld, start, rate));
        }
        // The last step does not wait, so the event and the first action follow in the frame the
        // body lands.
        if (timer > 0) co_await nextFrame();
    }
    if (m_Event) m_Event->StartActive(0);
    if (m_BodyIdx == 0 && !middleOrRush)
        if (auto* bullets = mbBulletMan::Instance()) bullets->StageTimerAction();
    NextAction();
    co_await nextFrame();
    RestoreColliders();
    if (IsUnitBoss) co_await UnitBossVoices();
}

// Speaks the start line, then one attack line for each of up to three forms. A turn ends only when
// m_FormIdx changes, and then clears AttackCount so the next form counts from zero.
Routine mbBossActionMain::UnitBossVoices() {
    const bool voices = !Sys::cDebugSetting::isNoVoice();
    const int id = static_cast<int>(m_BossId);
    while (m_EntryMan && m_EntryMan->WaitingForBeforeBossBattle()) co_await nextFrame();
    if (voices) Sys::cVoice::PlayBoss(id, Sys::eVoiceKind::BossStart);
    const Sys::eVoiceKind attacks[] = {Sys::eVoiceKind::BossAttack1, Sys::eVoiceKind::BossAttack2,
                                       Sys::eVoiceKind::BossAttack3};
    for (int turn = 0; turn < 3; ++turn) {
        const int form = m_FormIdx;
        // The first line waits for the second LaunchMulch call, later ones for the first. A form
        // that ends before that drops its line.
        const int target = turn == 0 ? 2 : 1;
        while (AttackCount != target && m_FormIdx == form) co_await nextFrame();
        if (m_FormIdx == form && voices) {
            if (turn == 0) Sys::cVoice::StopBoss(id, Sys::eVoiceKind::BossStart);
            // The damage voice has priority: an attack line due while it plays is skipped, not
            // delayed.
            if (!Sys::cVoice::IsPlayingBoss(id, Sys::eVoiceKind::BossDamage))
                Sys::cVoice::PlayBoss(id, attacks[turn]);
        }
        while (m_FormIdx == form) co_await nextFrame();
        AttackCount = 0;
    }
}

// ---- the reserved action list

void mbBossActionMain::ReserveAction(int act, const std::vector<float>* vals) {
    // The list grows in blocks of RESERVE_UNIT, and the check at the end keeps a spare entry
    // behind the last one.
    if (m_Index >= static_cast<int>(m_ReserveParams.size()))
        m_ReserveParams.resize(static_cast<size_t>(m_Index) + RESERVE_UNIT);
    cReserveParam& entry = m_ReserveParams[static_cast<size_t>(m_Index)];
    entry.m_Action = act;
    const GM::cBossPartParam* part0 = partOf(m_Param.get(), 0);
    if (!vals) {
        entry.m_Params = nullptr;
        // Null values make a separator that closes the form being filled. The next form is
        // appended with the life and score of the first part, which stand until one of its actions
        // names another part.
        m_FormIdx0 += 1;
        if (m_FormIdx0 >= m_FormNum) {
            m_FormId.push_back(0);
            m_ParamFormId.push_back(m_FormIdx0 + 1);
            m_Health.push_back(part0 ? part0->life : 0);
            m_Score.push_back(part0 ? part0->score : 0);
            m_Divided = true;
            m_FormNum += 1;
        }
    } else {
        // Position of the look value by action number, with the part number right behind it:
        // action 1 reads its look from 20 and its part from 21.
        static const int formPos[] = {-1, 20, 22, 18, 21};
        const int k = act >= 1 && act <= 4 ? formPos[act] : -1;
        const size_t f = static_cast<size_t>(m_FormIdx0);
        if (k >= 0 && static_cast<int>(vals->size()) > k + 1 && f < m_FormId.size()) {
            const int look = static_cast<int>((*vals)[static_cast<size_t>(k)]);
            if (look > 0) m_FormId[f] = look;
            const int p = static_cast<int>((*vals)[static_cast<size_t>(k + 1)]);
            // m_Divided is true until a form's part is settled, so the first action that names a
            // part above 0 fixes life and score, and later ones can change only the look.
            if (p > 0 && m_Divided) {
                m_ParamFormId[f] = p;
                // A part number beyond the boss's parts takes part 1.
                const GM::cBossPartParam* part = partOf(m_Param.get(), p - 1);
                if (part) {
                    m_Health[f] = part->life;
                    m_Score[f] = part->score;
                }
                m_Divided = false;
            }
        } else if (m_Divided && f < m_ParamFormId.size()) {
            // An action without these values settles the part by form order: the second form takes
            // part number 2.
            m_ParamFormId[f] = m_FormIdx0 + 1;
            m_Divided = false;
        }
        // The values are copied, so the caller's vector need not outlive this call.
        entry.m_Params = std::make_shared<std::vector<float>>(*vals);
    }
    m_Index += 1;
    if (m_Index >= static_cast<int>(m_ReserveParams.size()))
        m_ReserveParams.resize(static_cast<size_t>(m_Index) + RESERVE_UNIT);
}

void mbBossActionMain::SetAction(int idx) {
    // Out-of-range indexes change nothing, so an empty list leaves the boss without an action.
    if (idx < 0 || idx >= m_Index) return;
    const cReserveParam& entry = m_ReserveParams[static_cast<size_t>(idx)];
    // The number picks the class by name: action 3 creates Braxo.Play.mbBossAction003.
    auto component = gameObject().addComponent(format("Braxo.Play.mbBossAction{0:D3}", entry.m_Action));
    m_BossActionBase = component.as<mbBossActionBase>();
    // A component that is not a boss action is removed again, so it does not stay on the object
    // unused.
    if (!m_BossActionBase) {
        if (component) destroy(component);
        return;
    }
    // With the boss set here, the action's onStart skips its own lookup.
    m_BossActionBase->m_BossMain = Ref<mbBossActionMain>(this);
    if (entry.m_Params) m_BossActionBase->SetParams(*entry.m_Params);
}

// Swaps in an action from outside the reserved list. m_ActionIndex stays as it is, so the next
// NextAction goes on from the reserved place. If the new component is no boss action, the old one
// is still gone and none runs.
void mbBossActionMain::SetAction(int act, const std::vector<float>& vals) {
    auto component = gameObject().addComponent(format("Braxo.Play.mbBossAction{0:D3}", act));
    auto action = component.as<mbBossActionBase>();
    // The running action is the one replaced, not some other action component that is already dying.
    if (m_BossActionBase) destroy(m_BossActionBase);
    m_BossActionBase = action;
    if (!action) {
        if (component) destroy(component);
        return;
    }
    action->m_BossMain = Ref<mbBossActionMain>(this);
    action->SetParams(vals);
}

void mbBossActionMain::NextAction() {
    // An index of -1 means nothing has run yet, so there is no earlier action to destroy.
    if (m_ActionIndex < 0) {
        SetAction(0);
        m_ActionIndex = 0;
        return;
    }
    const int next = m_ActionIndex + 1;
    // The end of the list and a separator both end the form's cycle, and the form then repeats
    // from its first action.
    if (next < m_Index && !m_ReserveParams[static_cast<size_t>(next)].IsSeparator()) {
        if (m_BossActionBase) destroy(m_BossActionBase);
        SetAction(next);
        m_ActionIndex = next;
        return;
    }
    Rewind(next);
}

// Walks back to the entry after the previous separator, or to 0. In a list of two actions, a
// separator, two actions and a separator, next is 5 after entry 4; the walk stops at 3 because
// entry 2 is a separator.
void mbBossActionMain::Rewind(int next) {
    int i = next;
    while (i > 0 && !m_ReserveParams[static_cast<size_t>(i - 1)].IsSeparator()) --i;
    if (m_BossActionBase) destroy(m_BossActionBase);
    SetAction(i);
    m_ActionIndex = i;
}

// Jumps to the entry after the next separator. The search stops short of the last entry, since a
// separator there has no form behind it; the running action then stays. m_FormIdx is not changed
// here, so the caller has to keep it in step.
void mbBossActionMain::NextForm() {
    for (int i = m_ActionIndex + 1; i < m_Index - 1; ++i) {
        if (!m_ReserveParams[static_cast<size_t>(i)].IsSeparator()) continue;
        if (m_BossActionBase) destroy(m_BossActionBase);
        SetAction(i + 1);
        m_ActionIndex = i + 1;
        return;
    }
}

}  // namespace Braxo::Play
