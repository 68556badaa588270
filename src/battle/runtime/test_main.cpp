/*
 * Holds the battle's status changes, its camera and stage setup and the checks that the battle
 * sequence relies on. onCreate blanks the cameras and puts the right stage object into the scene;
 * onStart then launches PlaySequence, which waits on m_status. Other parts move that status
 * through guarded setters such as SetInitDone, SetWin and SetLose, so a late or repeated call does
 * not throw the sequence back. The running component is reachable through one static pointer,
 * which onDestroy clears and which the result hand-over watches to learn that the battle is gone.
 */
#include "battle/runtime/test_main.h"

#include "battle/bullets/bullet_base.h"
#include "battle/collision/info.h"
#include "battle/controller/player_action_base.h"
#include "battle/controller/player_input.h"
#include "battle/enemies/boss_action_main.h"
#include "battle/hud/ui_man.h"
#include "battle/party/calc.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/runtime/audio_listener.h"
#include "battle/runtime/battle_links.h"
#include "battle/runtime/stage_entry.h"
#include "content/asset_holders.h"
#include "content/asset_names.h"
#include "content/master/stage_data.h"
#include "content/resources.h"
#include "core/debug.h"
#include "core/game_manager.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/layers.h"
#include "engine/ui/selectable.h"
#include "server/global_value.h"
#include "server/records/stage_play_records.h"
#include "server/records/stage_records.h"
#include "story/stage_story.h"

namespace Braxo::Play {

using Sys::eBgmId;
using eStageCategory = GM::eStageCategory;

namespace {

// Not an owner: onCreate, EnterScene and SetInstance set it, and onDestroy clears it.
mbTestMain* s_TestMain = nullptr;

constexpr float BGM_FADE_SPAN = 0.5f;    // seconds of every music cross-fade of the battle
constexpr int ENDLESS_MUSIC_FLOORS = 5;  // the endless floors keep one piece of music this long
constexpr const char* BATTLE_SCENE = "bench01";

}  // namespace

mbTestMain* mbTestMain::Instance() {
    return s_TestMain;
}

void mbTestMain::SetInstance(mbTestMain* main) {
    s_TestMain = main;
}

void mbTestMain::describe(Type<mbTestMain>& type) {
    type.field("m_DispPivot", &mbTestMain::m_DispPivot);
    type.field("m_DispCollider", &mbTestMain::m_DispCollider);
    type.field("m_LaunchNum", &mbTestMain::m_LaunchNum);
    type.field("m_LaunchSum", &mbTestMain::m_LaunchSum);
    // References to scene objects are registered with link, plain values with field. Run state
    // such as m_status and the saved camera masks is left out.
    type.link("m_PlayerObj", &mbTestMain::m_PlayerObj);
    type.link("m_GameRootObj", &mbTestMain::m_GameRootObj);
    type.link("m_DispPivotObj", &mbTestMain::m_DispPivotObj);
    type.link("m_DispColliderObj", &mbTestMain::m_DispColliderObj);
    type.link("m_MoveRelativeObj", &mbTestMain::m_MoveRelativeObj);
    type.field("m_UseThisStage", &mbTestMain::m_UseThisStage);
    type.field("m_StageType", &mbTestMain::m_StageType);
    type.field("m_LimitTime", &mbTestMain::m_LimitTime);
    type.field("m_TextureSmall", &mbTestMain::m_TextureSmall);
    type.field("m_BulletType", &mbTestMain::m_BulletType);
    type.field("m_Attribute", &mbTestMain::m_Attribute);
    type.field("m_BulletScale", &mbTestMain::m_BulletScale);
    type.field("m_SortingOrder", &mbTestMain::m_SortingOrder);
    type.field("m_EnemyKind", &mbTestMain::m_EnemyKind);
    type.field("m_StartFromGame", &mbTestMain::m_StartFromGame);
    type.method("ToggleChange", &mbTestMain::ToggleChange);
}

// Sets every camera's mask to 0 so that nothing is drawn until ResumeCameraAction finds the HUD.
// Without a main camera that routine is not started, so it does not switch on the HUD's background
// object either.
void mbTestMain::onCreate() {
    s_TestMain = this;
    m_status = eStatus::None;
    m_MainCamera = cCalc::GetMainCamera(true);
    if (m_MainCamera) {
        m_Cameras = m_MainCamera->gameObject().getComponentsInChildren<Camera>(true);
        // Emptied first because masks and cameras are matched by index when they are restored.
        cullingMasks.clear();
        for (auto& camera : m_Cameras) {
            cullingMasks.push_back(camera->cullingMask());
            camera->setCullingMask(0);
        }
        startRoutine(ResumeCameraAction());
    }
    if (!m_UseThisStage) SetStageObject();
}

Routine mbTestMain::ResumeCameraAction() {
    while (true) {
        // Looked up before the frame wait and tested after it, so one more frame passes once the
        // HUD exists: found in frame 10, the masks come back in frame 11.
        bool found = mbUIMan::Instance() != nullptr;
        co_await nextFrame();
        if (found) break;
    }
    // Frames have passed since the masks were saved, so a camera that has gone in the meantime is
    // skipped.
    for (size_t i = 0; i < m_Cameras.size() && i < cullingMasks.size(); ++i)
        if (m_Cameras[i]) m_Cameras[i]->setCullingMask(cullingMasks[i]);
    // Fetched again, since the HUD seen in the loop may have gone during the last frame wait.
    if (auto* hud = mbUIMan::Instance()) {
        auto& shown =
            session().playCategory() == eStageCategory::Test ? hud->m_TestroomObj : hud->m_BackGroundObj;
        if (shown) shown->setActive(true);
    }
}

// Makes the scene hold the stage object of the current stage id. A stage already there under the
// right name is kept, and a missing id, path or template leaves the scene as it was.
void mbTestMain::SetStageObject() {
    int64_t stageId = session().getStageId();
    if (stageId == 0) return;
    std::string path = Sys::cAssetNameManager::GetStageAssetPath(stageId);
    if (path.empty()) return;
    // Reduces the path to the bare name: "a/b/stage_x.prefab" becomes "stage_x.prefab" and then
    // "stage_x". Without a slash npos + 1 wraps to 0, and without a dot the whole name is kept.
    std::string fileName = path.substr(path.find_last_of('/') + 1);
    fileName = fileName.substr(0, fileName.find_last_of('.'));
    auto existing = findComponent<mbStageEntry>(true);
    if (existing && existing->gameObject().name() == fileName) return;
    auto stageTemplate = Sys::cResources::Load<GameObject>(path);
    if (!stageTemplate) return;
    // Removed only after the new template has loaded, and before its copy is made, so that the
    // findComponent<mbStageEntry> in PlaySequence does not meet two stages.
    if (existing) destroyImmediate(Ref<Object>(existing->object()));
    auto stage = instantiate(*stageTemplate);
    // The name is what the check above compares on the next call.
    stage->setName(stageTemplate->name());
    stage->setActive(true);
    Sys::cSceneManager::MoveObjectToScene(*stage, BATTLE_SCENE);
}

void mbTestMain::onStart() {
    // An enabled listener means that the battle runs inside the game's screens. Started by itself,
    // the battle has none, so the camera is given one.
    if (mbAudioListener::AnyEnabled()) {
        m_StartFromGame = true;
    } else {
        if (auto camera = cCalc::GetMainCamera(false)) camera->gameObject().addComponent<mbAudioListener>();
        m_StartFromGame = false;
    }
    startRoutine(PlaySequence());
}

void mbTestMain::onDestroy() {
    Sys::cDebug::Log("mbTestMain destroyed");
    // PlaySequence has already called this when the battle ends in the normal way, so LeaveScene
    // must bear being called twice. Here it covers a scene that is torn down early.
    LeaveScene();
    Sys::cPlayAsset::Unload();
    // Another main component may have taken over the pointer by now, and its entry must stay. Once
    // the pointer is null, the result hand-over can go on.
    if (s_TestMain == this) s_TestMain = nullptr;
}

void mbTestMain::LeaveScene() {
    Story::cStageStory::SetDone(-1);
    Story::cStageStory::Unload();
    // A stage's fog is the scene's one setting, and nothing else clears it: it ends with the battle
    // rather than hang over the screens that come after.
    if (Graphics* graphics = Graphics::current()) graphics->fog().enabled = false;
}

// Takes the pointer back and returns the status to None; it does not start PlaySequence again.
void mbTestMain::EnterScene() {
    s_TestMain = this;
    m_status = eStatus::None;
}

void mbTestMain::SetInitDone() {
    // PlaySequence waits for the status to leave None. The guard keeps a late call from pulling a
    // battle that is already in Play back to InitDone.
    if (m_status == eStatus::None || m_status == eStatus::DownloadDone) m_status = eStatus::InitDone;
}

void mbTestMain::SetWin() {
    // Win and loss are both accepted only from Play, so whichever comes first decides and the
    // other is ignored.
    if (m_status == eStatus::Play) m_status = eStatus::Win;
}

void mbTestMain::SetLose() {
    Sys::cDebug::Log("SetLose()");
    if (TutorialPlay) {
        // In the tutorial a loss is only noted: the status stays Play and the sequence does not
        // enter the continue path.
        TutorialLose = true;
        return;
    }
    if (m_status == eStatus::Play) m_status = eStatus::Lose;
}

void mbTestMain::EndTestRoom() {
    // Has no guard, unlike the other setters, so it also ends the wait on Play in PlaySequence.
    m_status = eStatus::EndTestRoom;
}

bool mbTestMain::isProhibitPause() const {
    switch (m_status) {
        case eStatus::Play:
        case eStatus::Win:
        case eStatus::UIClear:
        case eStatus::PreStageClear:
            return false;
        default:
            return true;
    }
}

bool mbTestMain::NoNeedCountdownAfterPause() const {
    // These are the statuses in which isProhibitPause allows a pause, without Play itself. The two
    // lists have to be changed together.
    return m_status == eStatus::Win || m_status == eStatus::UIClear || m_status == eStatus::PreStageClear;
}

void mbTestMain::PlayBGM(eBgmId bgmId) {
    // The loss path reads this id to bring the stage music back after a continue.
    m_LastBgmId = bgmId;
    startRoutine(_PlayBGM(bgmId));
}

Routine mbTestMain::_PlayBGM(eBgmId bgmId) {
    Sys::cBgm::Play(bgmId, BGM_FADE_SPAN);
    co_await nextFrame();
}

void mbTestMain::playStageBgm() {
    auto stage = session().stage();
    if (!stage) return;
    auto music = static_cast<eBgmId>(stage->bgmStage);
    switch (session().playCategory()) {
        case eStageCategory::InfiniteTry:
            // Floors 1, 6 and 11 start the music. Floor 5 gives 5 % 5 = 0 and returns, so floors 2
            // to 5 leave the current music alone.
            if (session().playFloor() % ENDLESS_MUSIC_FLOORS != 1) return;
            break;
        case eStageCategory::Test:
            return;
        default:
            break;
    }
    PlayBGM(music);
}

bool mbTestMain::CheckDropItem() const {
    Transform* items = links::layerContainer(static_cast<int>(eCollisionLayer::ITEM));
    if (!items) return false;
    for (auto& container : items->gameObject().getComponentsInChildren<mbBulletBase>(true)) {
        if (container->m_ID != 3) continue;
        // An item counts as lying on the field while it has a renderer named "Cube" on the Default
        // layer. The match is by name, so renaming that object would end the drop wait of the win
        // path at once.
        for (auto& renderer : container->gameObject().getComponentsInChildren<Renderer>(true))
            if (renderer->gameObject().name() == "Cube" &&
                renderer->gameObject().layer() == Layers::fromName("Default"))
                return true;
    }
    return false;
}

bool mbTestMain::CheckBoss() const {
    Transform* enemies = links::layerContainer(static_cast<int>(eCollisionLayer::ENEMY));
    return enemies && enemies->gameObject().getComponentInChildren<mbBossActionMain>(true);
}

// Rewrites the counts in place, so a second run over the same list would convert them twice. The
// support step works on the already converted count; entries other than coins are untouched.
void mbTestMain::correctTreasureCoin(std::vector<Network::cTreasureInfo>* treasure,
                                     const GM::cSettingPlayData& set, bool isSupport) {
    if (!treasure) return;
    for (auto& entry : *treasure) {
        if (entry.item_category != GM::eItemCategory::Coin) continue;
        entry.item_count = set.GetTreasureCoin(entry.item_count);
        if (isSupport) entry.item_count = set.GetCoin(entry.item_count);
    }
}

void mbTestMain::SetSettingPlayData() {
    auto set = session().settingPlayData();
    if (!set) return;
    // These are statics, so the values stay in force after this battle until the next one writes
    // them. Without settings the values already there remain.
    cCalc::WIN_VAL = set->atkWeakDamageRate;
    cCalc::LOSE_VAL = set->atkResistDamageRate;
    cCalc::WIN_VAL2U = set->dmgWeakDamageRate;
    cCalc::LOSE_VAL2U = set->dmgResistDamageRate;
    mbPlayerActionBase::DAMAGE_TIME = set->damageInvincibleTime;
    auto party = mbPlayerMan::Instance();
    if (party) {
        party->CONTINUE_INVINCIBLE_TIME = set->continueInvincibleTime;
        party->m_ScrollOutDamage = set->scrollOutDamage;
        party->LIFE_ORB_LOTTERY_COUNT = set->lifeOrbDefeatCount;
        party->LIFE_ORB_LOTTERY_RATE = set->lifeOrbDropProbability;
        party->LIFE_ORB_HEAL = set->lifeOrbRecoveryQuantity;
        party->POWER_ORB_LOTTERY_COUNT = set->powerOrbDefeatCount;
        party->POWER_ORB_LOTTERY_RATE = set->powerOrbDropProbability;
        party->POWER_ORB_TIME = set->powerOrbEffectTime;
    }
    if (auto& reply = session().stageData) {
        bool support = session().isUseSupportItem01();
        correctTreasureCoin(&reply->treasure_list.large_box, *set, support);
        correctTreasureCoin(&reply->treasure_list.small_box, *set, support);
        correctTreasureCoin(&reply->treasure_list.chest, *set, support);
    }
    if (party) {
        // Turns a reduction into a factor: 0.5 gives 1 / 0.5 = 2 and 0 gives 1. The setting has to
        // stay below 1.
        party->POWER_ORB_RATE = 1 / (1 - set->powerOrbReductionDownTime);
        if (party->etc()) party->etc()->COIN_NUM_SCALE = set->supportCoinRate;
    }
}

void mbTestMain::ToggleChange() {
    auto toggleState = [](const Ref<GameObject>& obj) {
        // An object without a Toggle reads as off. The reference itself is dereferenced unchecked,
        // so each caller tests it first.
        auto toggle = obj->getComponent<Toggle>();
        return toggle && toggle->isOn();
    };
    if (m_DispPivotObj) m_DispPivot = toggleState(m_DispPivotObj);
    if (m_DispColliderObj) m_DispCollider = toggleState(m_DispColliderObj);
    if (!m_MoveRelativeObj) return;
    // The first child of the player layer is looked up on demand and kept for later calls. While
    // there is no player yet, the move setting is not passed on, and a later call tries again.
    if (!m_PlayerObj)
        if (Transform* players = links::layerContainer(static_cast<int>(eCollisionLayer::PLAYER)))
            if (players->childCount() > 0) m_PlayerObj = Ref<GameObject>(&players->child(0).gameObject());
    if (m_PlayerObj)
        if (auto input = m_PlayerObj->getComponentInChildren<mbPlayerInput>(true))
            input->m_MoveRelative = toggleState(m_MoveRelativeObj);
}

}  // namespace Braxo::Play
