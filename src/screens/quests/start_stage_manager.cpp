#include "screens/quests/start_stage_manager.h"

#include <algorithm>
#include <set>
#include <span>

#include "battle/runtime/battle_screens.h"
#include "battle/runtime/challenge.h"
#include "battle/runtime/entry_table.h"
#include "battle/runtime/stage_play_info.h"
#include "content/asset_names.h"
#include "content/gm_enums.h"
#include "content/icon_classes.h"
#include "content/resources.h"
#include "content/version.h"
#include "core/debug.h"
#include "core/debug_setting.h"
#include "engine/scene/game_object.h"
#include "framework/view_controller.h"
#include "screens/quests/infinite_try_result_info.h"
#include "screens/start_up_names.h"
#include "server/error_code.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/pellorin_ui_manager.h"
#include "server/records/stage_play_records.h"
#include "server/records/stage_records.h"
#include "server/request_dropped.h"
#include "server/stage_id_converter.h"
#include "story/stage_story.h"
#include "story/story_atlases.h"

namespace Braxo::View {

namespace {
constexpr int LOAD_MODE_DEBUG_LIST = 1;
constexpr int LOAD_MODE_DEBUG_PARAMS = 2;  // the developer parameter assets make the party

// The managers whose sequence is under way; the server client holds them only by pointer.
std::set<std::shared_ptr<cStartStageManager>>& running() {
    static std::set<std::shared_ptr<cStartStageManager>> managers;
    return managers;
}

}  // namespace

size_t cStartStageManager::runningCount() {
    return running().size();
}

void cStartStageManager::run(Routine routine) {
    if (auto* views = mbViewController::instance()) views->startRoutine(std::move(routine));
}

std::shared_ptr<cStartStageManager> cStartStageManager::startStage(successDelegate success,
                                                                   failedDelegate failed) {
    auto manager = std::make_shared<cStartStageManager>();
    manager->m_successFunc = std::move(success);
    manager->m_failedFunc = std::move(failed);
    running().insert(manager);
    if (auto* overlay = Network::PellorinUIManager::Instance())
        if (auto* loading = overlay->loadingPrefab.get()) loading->setActive(true);
    run(manager->downloadStagePrefabSeq(true));
    if (!session().unitList) {
        manager->listSent();
        Network::cNetworkListenerManager::getUserUnitList(manager.get());
    }
    if (!session().partyList) {
        manager->listSent();
        Network::cNetworkListenerManager::getPartyList(manager.get());
    }
    return manager;
}

void cStartStageManager::listSent() {
    ++m_listsOut;
    m_selfWhileListsOut = shared_from_this();
}

void cStartStageManager::listAnswered() {
    if (m_listsOut > 0 && --m_listsOut > 0) return;
    // The last hold may go here: nothing of the manager is touched after it.
    auto keep = std::move(m_selfWhileListsOut);
}

void cStartStageManager::downloadStagePrefab(successDelegate success) {
    auto manager = std::make_shared<cStartStageManager>();
    manager->m_successFunc = std::move(success);
    manager->m_isNextFloor = true;
    running().insert(manager);
    run(manager->downloadStagePrefabSeq(false));
    run(manager->downloadAssetBundleSeq());
}

// The next floor asks again for what was given up once the player has acted since: asked at once,
// it would fail into the retry window again, or be given up with the tap, a few frames later.
bool cStartStageManager::askAgainForNextFloor(int& count) {
    if (!m_isNextFloor || Sys::cResources::GivenUpCount() == count || Network::isTapGivenUp()) return false;
    count = Sys::cResources::GivenUpCount();
    return true;
}

bool cStartStageManager::givenUpSince(int count) {
    if (Sys::cResources::GivenUpCount() == count || m_isFinish) return false;
    if (m_isNextFloor) return false;
    endFailed(Network::cErrorCode::Error_WWWError);
    return true;
}

std::shared_ptr<cStartStageManager> cStartStageManager::startStageTestPlay() {
    auto manager = std::make_shared<cStartStageManager>();
    running().insert(manager);
    run(manager->downloadTestPlay());
    return manager;
}

void cStartStageManager::finish() {
    m_isFinish = true;
    // Dropped at the end of the frame: the routine that finishes may still be inside this manager.
    auto self = shared_from_this();
    if (auto* views = mbViewController::instance())
        views->startRoutine([](std::shared_ptr<cStartStageManager> keep) -> Routine {
            co_await nextFrame();
            running().erase(keep);
        }(self));
    else
        running().erase(self);
}

Routine cStartStageManager::downloadStagePrefabSeq(bool sendStartStage) {
    auto keep = shared_from_this();
    auto& s = session();
    m_downloadStageId = s.getStageId();
    if (s.playCategory() == GM::eStageCategory::InfiniteTry) s.setPlayFloor(s.playOrder());
    int givenUp = Sys::cResources::GivenUpCount();
    Sys::cAssetNameManager::DownloadStageAssetBundle(m_downloadStageId);
    for (;;) {
        if (givenUpSince(givenUp)) co_return;
        if (askAgainForNextFloor(givenUp)) {
            Sys::cAssetNameManager::DownloadStageAssetBundle(m_downloadStageId);
        } else if (Sys::cResources::GivenUpCount() != givenUp) {
            co_await nextFrame();
            continue;
        }
        if (!Sys::cResources::IsLoading() && session().unitList && session().partyList) break;
        if (m_listErrorCode) {
            endFailed(m_listErrorCode);
            co_return;
        }
        co_await nextFrame();
    }
    if (m_isFinish) co_return;
    auto stage =
        Sys::cResources::Load<GameObject>(Sys::cAssetNameManager::GetStageAssetPath(m_downloadStageId));
    if (!stage) {
        Sys::cDebug::LogError("stage prefab is null : " + std::to_string(m_downloadStageId));
        // The start goes out without entry rows only when this sequence is the one that sends it:
        // a next floor sent here would restart the endless-floor run and reset its tally.
        if (sendStartStage)
            Network::cNetworkListenerManager::StartStage(this, m_downloadStageId, session().PartyId(), {},
                                                         session().consumeItemList.get());
        co_return;
    }
    DownloadEntryAssetBundles(*stage);
    if (!sendStartStage) co_return;
    std::vector<Network::cStageEntry> entries;
    if (auto table = stage->getComponentInChildren<Play::mbEntryTable>(true))
        entries = Network::cStageEntry::of(std::span<const Play::mbEntryTable::cEntryOne>(table->m_Table));
    Network::cNetworkListenerManager::StartStage(this, m_downloadStageId, session().PartyId(), entries,
                                                 session().consumeItemList.get());
}

void cStartStageManager::DownloadEntryAssetBundles(const GameObject& stageObj) {
    std::vector<std::string> list;
    Sys::cAssetNameManager::ListEntryAssetBundles(list, stageObj);
    for (int unit : GetUnitListToLoad())
        list.push_back(Sys::cAssetNameManager::GetCutinUnitIconAssetBundleName(unit));
    std::vector<std::string> unload = Sys::cVersion::GetUnloadPlayList(&list);
    if (!unload.empty()) Sys::cResources::RemoveAssetBundles(unload, true);
    Sys::cResources::UnloadUnusedAssets(true);
    if (!list.empty()) Sys::cResources::PreloadAssetBundles(list);
}

Network::cTreasureList cStartStageManager::firstTreasureList(
    const std::vector<Network::cTreasureList>& infiniteTreasureList) {
    // An empty list has no first element: the floor then has no treasures.
    return infiniteTreasureList.empty() ? Network::cTreasureList{} : infiniteTreasureList.front();
}

void cStartStageManager::onSuccessStartStage(Network::cReply<Network::cStartStageResponse> stageInfo) {
    auto& s = session();
    s.stageData = stageInfo;
    cInfiniteTryResultInfo::Reset();
    if (stageInfo && Network::cStageIdConverter::getStageCategory(stageInfo->stageId) ==
                         static_cast<int64_t>(GM::eStageCategory::InfiniteTry)) {
        s.infiniteTryStartStageId = s.getStageId();
        s.infiniteTryEnemyLevelCorrect = stageInfo->enemy_level_correct;
        s.infiniteTryDifficulty = stageInfo->difficulty;
        cInfiniteTryResultInfo::SetAllDropList(stageInfo->drop_list);
        stageInfo->treasure_list = firstTreasureList(stageInfo->infinite_treasure_list);
        stageInfo->drop_list = cInfiniteTryResultInfo::Instance().getStageDropList(s.getStageId());
    }
    // A new play: the tallies and the record of the last one are dropped.
    cChallenge::instance().reset();
    cStagePlayInfo::Reset();
    run(downloadAssetBundleSeq());
}

void cStartStageManager::onFailedStartStage(int errorCode) {
    endFailed(errorCode);
}

void cStartStageManager::onRequestDropped(Network::eListenerType type) {
    using T = Network::eListenerType;
    if (type == T::StartStage) {
        endFailed(Network::cErrorCode::Error_WWWError);
    } else if (type == T::GetUserUnitList || type == T::GetPartyList) {
        m_listErrorCode = Network::cErrorCode::Error_WWWError;
        listAnswered();
    }
}

void cStartStageManager::endFailed(int errorCode) {
    m_errorCode = errorCode;
    // The overlay's loading mark went up with the start; without a battle to load, nothing else
    // would take it down on the screens that start again from a result.
    if (auto* overlay = Network::PellorinUIManager::Instance())
        if (auto* loading = overlay->loadingPrefab.get()) loading->setActive(false);
    auto failed = m_failedFunc;
    finish();
    if (failed) failed(errorCode);
}

Routine cStartStageManager::downloadAssetBundleSeq() {
    auto keep = shared_from_this();
    if (m_isFinish) co_return;
    int givenUp = Sys::cResources::GivenUpCount();
    auto askForAll = [this] {
        if (auto stage = Sys::cResources::Load<GameObject>(
                Sys::cAssetNameManager::GetStageAssetPath(m_downloadStageId)))
            DownloadEntryAssetBundles(*stage);
        DownloadTutorialAssetBundle();
        Sys::cAssetNameManager::DownloadUnitAssetBundle(GetUnitListToLoad());
        Common::cMaterialIcon::Download();
        Common::cAccessoryIcon::Download();
        Common::cSlateIcon::Download();
        Common::cUnitIcon::Download();
    };
    askForAll();
    // The registry may stand idle in the very frame the downloads were given up: the count is
    // looked at before its idleness is.
    for (;;) {
        if (givenUpSince(givenUp)) co_return;
        if (askAgainForNextFloor(givenUp)) {
            askForAll();
        } else if (Sys::cResources::GivenUpCount() != givenUp) {
            co_await nextFrame();
            continue;
        }
        if (!Sys::cResources::IsLoading()) break;
        co_await nextFrame();
    }
    if (m_isFinish) co_return;
    if (auto* views = mbViewController::instance()) views->removeView(eView::Other);
    auto success = m_successFunc;
    finish();
    if (success) success();
}

Routine cStartStageManager::downloadTestPlay() {
    auto keep = shared_from_this();
    m_downloadStageId = session().getStageId();
    int givenUp = Sys::cResources::GivenUpCount();
    Sys::cAssetNameManager::DownloadStageAssetBundle(m_downloadStageId);
    for (;;) {
        if (givenUpSince(givenUp)) co_return;
        if (!Sys::cResources::IsLoading()) break;
        co_await nextFrame();
    }
    co_await downloadAssetBundleSeq();
}

void cStartStageManager::DownloadTutorialAssetBundle() {
    auto& s = session();
    if (s.checkClearTutorial(GM::eTutorialType::FirstPlay)) {
        Story::cZuzeAtlas::Unload();
        Story::cTutorialAtlas::Unload();
    } else {
        Story::cZuzeAtlas::Download();
    }
    int64_t stageId = s.getStageId();
    if (Story::cStageStory::IsExist(stageId)) {
        Story::cStageStory::Download(stageId);
        Story::cZuzeAtlas::Download();
    }
}

std::vector<int> cStartStageManager::GetUnitListToLoad() {
    // The developer's test parties: both modes take the units the switches name (the battle reads
    // their parameter assets itself).
    int mode = Sys::cDebugSetting::LoadModeParamId();
    if (mode == LOAD_MODE_DEBUG_LIST || mode == LOAD_MODE_DEBUG_PARAMS) return GetDebugPlayerList();
    auto& s = session();
    std::vector<int> list = s.GetCurrentPartyUnitId().value_or(std::vector<int>{});
    if (!s.checkClearTutorial(GM::eTutorialType::FirstPlay)) list.push_back(TUTORIAL_UNIT_ID);
    return list;
}

std::vector<int> cStartStageManager::GetDebugPlayerList() {
    std::vector<int> list;
    for (int id : {Sys::cDebugSetting::KnightParamId(), Sys::cDebugSetting::HunterParamId(),
                   Sys::cDebugSetting::WizardParamId(), Sys::cDebugSetting::Unit4ParamId()})
        if (id > 0) list.push_back(id);
    return list;
}

// A battle started on its own downloads what the stage start would have: named to the battle at
// start-up.
void nameStageStartForBattle() {
    Play::cBattleScreens::stageDownloads() = [](const GameObject* stage) {
        if (stage) cStartStageManager::DownloadEntryAssetBundles(*stage);
        cStartStageManager::DownloadTutorialAssetBundle();
        return cStartStageManager::GetUnitListToLoad();
    };
}

}  // namespace Braxo::View
