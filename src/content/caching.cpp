/*
 * Works out which bundles still have to be fetched, then downloads them a few at a time for a
 * progress bar. The constructor turns the name list into a work list of uncached bundles and their
 * total size, and Update, called repeatedly, does the transfers. The queue and the running set
 * hold indexes into that work list, so it must keep its order and length once the first Update has
 * run. Each index moves from the queue to the running set, and leaves it when its bundle has
 * arrived.
 */
#include "content/caching.h"

#include <algorithm>

#include "content/asset_names.h"
#include "content/gm_enums.h"
#include "content/story_sources.h"
#include "content/version.h"
#include "content/www.h"
#include "core/game_manager.h"
#include "core/local_value.h"
#include "core/sound/bgm.h"
#include "engine/assets/asset_store.h"

namespace Braxo::Sys {

namespace {

// The first stage's bundles: its layout, enemies, boss, gimmicks, map and party.
constexpr int kFirstStageEnemies[] = {3, 8, 18, 23};
constexpr int kFirstStageBoss = 53;
constexpr int kFirstStageMapGimmicks[] = {1, 25, 29};
constexpr int kFirstStageMonsterGimmick = 1;
constexpr int kFirstStageLateMapGimmick = 114;
constexpr int kFirstStageMap = 1;
constexpr int kFirstStageUnits[] = {1, 17, 34};
// Keeps the first occurrence of a name and the order of the list. The search is linear, which is
// enough for a few dozen names, and it keeps a bundle from being fetched and counted twice.
void add(std::vector<std::string>& list, std::string name) {
    if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(std::move(name));
}

}  // namespace

const std::vector<std::string>& cCaching::fixList() {
    static const std::vector<std::string> list = {
        "playasset",    "gameasset",  "seasset",           "bgatlas",         "uiatlas4",    "zuzeatlas",
        "selectadv",    "uniticon",   "questatrlas",       "shopbanner",      "stagebanner", "bonusbanner",
        "homebg",       "masterdata", "msettingdata",      "mstagedata",      "mbossdata",   "menemydata",
        "mgimmickdata", "mitemdata",  "mpassiveskilldata", "mspecialspecdata"};
    return list;
}

std::vector<std::string> cCaching::makeCachingList() {
    // A copy, so the additions below never reach the shared static list.
    std::vector<std::string> list = fixList();
    using N = cAssetNameManager;
    if (!cLocalValue::checkClearTutorial(GM::eTutorialType::FirstPlay)) {
        add(list, N::GetStageAssetBundleName(FIRST_STAGE_ID));
        for (int id : kFirstStageEnemies) add(list, N::GetEnemyAssetBundleName(id));
        add(list, N::GetBossAssetBundleName(kFirstStageBoss));
        for (int id : kFirstStageMapGimmicks) add(list, N::GetMapGimmickAssetBundleName(id));
        add(list, N::GetMonsterGimmickAssetBundleName(kFirstStageMonsterGimmick));
        add(list, N::GetMapGimmickAssetBundleName(kFirstStageLateMapGimmick));
        add(list, N::GetMapAssetBundleName(kFirstStageMap));
        for (int id : kFirstStageUnits) {
            add(list, N::GetCutinUnitIconAssetBundleName(id));
            add(list, N::GetUnitAssetBundleName(id));
        }
        add(list, cBgm::GetAssetBundleName(eBgmId::StageGrassLand));
    }
    // The two story checks stand outside the tutorial check, so a story's bundles can be listed
    // even when the stage's own are not.
    if (Common::cPreStageStory::ShouldPlay(FIRST_STAGE_ID)) {
        add(list, N::GetPreStageStoryAssetBundleName(Common::cPreStageStory::getStoryId(FIRST_STAGE_ID)));
        add(list, cBgm::GetAssetBundleName(eBgmId::StoryPrologue));
    }
    if (Common::cStageStory::ShouldPlay(FIRST_STAGE_ID))
        add(list, N::GetStageStoryAssetBundleName(Common::cStageStory::getStoryId(FIRST_STAGE_ID)));
    return list;
}

cCaching::cCaching() {
    for (std::string& name : makeCachingList()) {
        // Cached bundles get no entry, so the total and the progress cover only what is left to
        // fetch.
        if (cWWW::IsVersionCached(name)) continue;
        cInfo info;
        // The size is looked up before the name is moved from on the next line.
        info.size = cVersion::GetSize(name);
        info.abName = std::move(name);
        m_amountSize += info.size;
        m_infoList.push_back(std::move(info));
    }
    m_execLimit = cSysInfo::isLowMemory() ? LOW_MEMORY_EXEC_LIMIT : EXEC_LIMIT;
}

// A transfer that ends without a bundle is a failed download (cWWW offers it for a retry), so
// the pass never waits on a transfer that will not finish.
void cCaching::Update() {
    // Queuing waits for the first Update, so a caller can build the object and read its total size
    // without starting a transfer.
    if (!m_started) {
        m_started = true;
        for (size_t i = 0; i < m_infoList.size(); ++i) m_queue.push_back(i);
    }
    if (m_isDone) return;
    // Slots are filled before the transfers are polled, so one freed below is reused on the next
    // call. With a limit of 3 and five bundles, the first call starts 0, 1 and 2; if 0 arrives, 3
    // starts on the following call.
    while (static_cast<int>(m_exec.size()) < m_execLimit && !m_queue.empty()) {
        size_t next = m_queue.front();
        m_queue.pop_front();
        m_infoList[next].www = cWWW::Create(m_infoList[next].abName, true);
        m_exec.push_back(next);
    }
    std::vector<size_t> running;
    for (size_t index : m_exec) {
        cInfo& info = m_infoList[index];
        if (info.www && info.www->isDone() && info.www->assetBundle()) {
            // The bundle is reached through the transfer, so it is unloaded before the transfer is
            // disposed of and released.
            info.www->assetBundle()->unload(true);
            info.www->Dispose();
            info.www.reset();
            // With its transfer gone the entry is no longer polled, so this fixed 1 keeps its full
            // size in the sum below.
            info.progress = 1;
            continue;
        }
        if (info.www) info.progress = info.www->progress();
        running.push_back(index);
    }
    m_exec = std::move(running);
    // Also taken on the first call when nothing needed fetching. Progress is set to exactly 1
    // here, past the division by the total.
    if (m_exec.empty() && m_queue.empty()) {
        m_progress = 1;
        m_isDone = true;
        return;
    }
    // Progress is weighted by size, not by number of bundles: sizes 100 and 300 at 1 and 0.5 give
    // 100 + 150 = 250 of 400, or 0.625.
    int64_t sum = 0;
    for (const cInfo& info : m_infoList)
        sum += static_cast<int64_t>(static_cast<double>(info.size) * info.progress);
    m_progress = m_amountSize > 0
                     ? static_cast<float>(static_cast<double>(sum) / static_cast<double>(m_amountSize))
                     : 0.0f;
}

}  // namespace Braxo::Sys
