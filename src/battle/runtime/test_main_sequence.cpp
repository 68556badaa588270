// The battle sequence: preload, the start of the six managers, the start presentation, play, the
// loss and continue path, the win path and the hand-over of the result.
#include "battle/bullets/bullet_man.h"
#include "battle/controller/player_input.h"
#include "battle/effects/barriers.h"
#include "battle/hud/ui_combo.h"
#include "battle/hud/ui_man.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/party/tuning_tables.h"
#include "battle/runtime/battle_screens.h"
#include "battle/runtime/entry_man.h"
#include "battle/runtime/entry_table.h"
#include "battle/runtime/map_entry.h"
#include "battle/runtime/play_data.h"
#include "battle/runtime/stage_entry.h"
#include "battle/runtime/test_main.h"
#include "content/asset_holders.h"
#include "content/asset_names.h"
#include "content/icon_classes.h"
#include "content/master/master_data.h"
#include "content/master/stage_data.h"
#include "content/resources.h"
#include "core/debug.h"
#include "core/debug_setting.h"
#include "core/game_manager.h"
#include "core/sound/se.h"
#include "core/sound/sound.h"
#include "core/sound/voice.h"
#include "core/support.h"
#include "engine/scene/engine.h"
#include "framework/view_controller.h"
#include "server/global_value.h"
#include "server/pellorin_ui_manager.h"
#include "server/records/item_records.h"
#include "server/records/stage_records.h"
#include "server/stage_id_converter.h"
#include "server/support.h"

namespace Braxo::Play {

using Sys::eBgmId;
using eStageCategory = GM::eStageCategory;

namespace {

constexpr float BOSS_ON_FIELD_WAIT = 5;  // seconds a win waits while a boss is still on the field
constexpr float COMBO_CLOSE_WAIT = 1;
// Upper limit for the wait on dropped items; the wait ends sooner once CheckDropItem finds none.
constexpr float DROP_ITEM_WAIT = 3.5f;
// Added only when that limit ran out, so the drop wait comes to about 4 seconds at most.
constexpr float DROP_ITEM_EXTRA_WAIT = 0.5f;
constexpr int ENDLESS_RESULT_FLOORS = 5;  // endless floors play the result music every fifth floor
constexpr float COMBO_CLOSE_TIMER = 0.01f;
constexpr const char* ENTRY_SCENE = "00Entry";

// Copies the category, id and count of every entry; `untilEmpty` stops at the first empty slot.
std::optional<std::vector<Network::cItemInfo>> copyItems(
    const std::optional<std::vector<std::optional<Network::cItemInfo>>>& items, bool untilEmpty) {
    // Nothing to hand over is given back as nullopt, here and below, so the caller does not
    // receive an empty list.
    if (!items || items->empty()) return std::nullopt;
    std::vector<Network::cItemInfo> copy;
    for (auto& entry : *items) {
        if (!entry) {
            if (untilEmpty) break;
            // A blank item stands in for the empty slot and keeps the later ones at their index.
            // With the slots A, empty, B the result is A, blank, B, while untilEmpty gives just A.
            copy.emplace_back();
            continue;
        }
        Network::cItemInfo item;
        item.item_category = entry->item_category;
        item.item_id = entry->item_id;
        item.item_count = entry->item_count;
        copy.push_back(item);
    }
    if (copy.empty()) return std::nullopt;
    return copy;
}

}  // namespace

// Runs the whole battle as one coroutine. It steers by m_status: it sets the presentation statuses
// itself and waits for SetInitDone, SetWin, SetLose or EndTestRoom to set the others. The status
// left at the end of play also picks the way out: UIResult leads to the result view, UIContinue
// means a declined continue, and EndTestRoom skips the win presentation. Each use of a manager
// tests it first, so a scene that lacks one still runs through.
Routine mbTestMain::PlaySequence() {
    auto& global = session();
    // ---- preload
    std::optional<std::vector<Network::cItemInfo>> gotItem, gotItem2;
    // Cleared at the start, so a tutorial has to set it after this point for SetLose to spare the
    // player.
    TutorialPlay = false;
    // Stays true through loading and the start presentation; it is lowered just before Play and
    // raised again when play stops.
    mbPlayerInput::isDisableSlow = true;
    // A record left from another stage counts as missing. The stage music then waits until the
    // right record is loaded, and the stage master data joins the preload.
    bool isStageNull = !global.stage() || global.stage()->stageId != global.getStageId();
    if (!isStageNull) playStageBgm();

    auto stageEntry = findComponent<mbStageEntry>(true);
    auto mapEntry = findComponent<mbMapEntry>(true);
    auto party = findComponent<mbPlayerMan>(true);
    auto hud = findComponent<mbUIMan>(true);
    auto entryTable = findComponent<mbEntryTable>(true);
    auto bullets = findComponent<mbBulletMan>(true);

    if (Sys::cDebugSetting::isAssetBundleDownload()) {
        if (!Sys::cSeAsset::isDownloaded()) Sys::cSeAsset::Download(false);
        Sys::cPlayAsset::Download();
        Sys::cMasterData::Download();
        std::vector<int> list;
        // The hook may be unset; the unit download and the voice preload then get an empty list.
        if (const auto& download = cBattleScreens::stageDownloads())
            list = download(stageEntry ? &stageEntry->gameObject() : nullptr);
        Sys::cAssetNameManager::DownloadUnitAssetBundle(list);
        if (!Sys::cDebugSetting::isNoVoice()) Sys::cVoice::Preload(list, Sys::eVoiceKind::Bomb);
        if (isStageNull) Sys::cResources::PreloadAssetBundles({"mstagedata"});
        Sys::cResources::PreloadAssetBundles({"mbossdata", "menemydata", "mgimmickdata"});
        Common::cItemIcon::Download();
        Common::cUnitIcon::Download();
        // All downloads above were started without waiting, so this one loop covers them together,
        // frame by frame.
        while (Sys::cResources::IsLoading() || !Sys::cPlayAsset::isDownloaded() ||
               !Sys::cSeAsset::isDownloaded() || !Sys::cMasterData::isDownloaded()) {
            Sys::cDebug::Log("cPlayAsset.progress:" + std::to_string(Sys::cPlayAsset::progress()));
            co_await nextFrame();
        }
    }

    // ---- the stage record and master data
    int64_t stageId = global.getStageId();
    // An endless floor is mapped to the stage whose record it uses. Only the local id changes: the
    // stage clear report further down asks the session for its id again.
    if (Network::cStageIdConverter::getStageCategory(stageId) ==
        static_cast<int64_t>(eStageCategory::InfiniteTry))
        stageId = Network::cStageIdConverter::getInfiniteTryStageId(stageId, global.infiniteTryMaxLoopFloor);
    global.setStage(GM::cStageData::GetData(stageId));
    // Runs again because the record may only now be the right one, for instance when the early
    // call was skipped.
    playStageBgm();
    if (global.stage()) m_StageType = global.stage()->type;
    // All four are started before the single wait below, so they can load side by side. Tables
    // that are already up are not started again.
    if (!GM::cSettingData::isDoneStartup()) GM::cSettingData::Startup();
    if (!GM::cItemData::isDoneStartup()) GM::cItemData::Startup();
    if (!GM::cPassiveSkill::isDoneStartup()) GM::cPassiveSkill::Startup();
    if (!GM::cSpecialSpec::isDoneStartup()) GM::cSpecialSpec::Startup();
    co_await asLongAs([] {
        return !GM::cSettingData::isDoneStartup() || !GM::cItemData::isDoneStartup() ||
               !GM::cPassiveSkill::isDoneStartup() || !GM::cSpecialSpec::isDoneStartup();
    });

    // ---- the managers, all in this frame
    GM::cEventItem::Clear();
    Eff_EnemyBarrier::RestartClock();
    // There is no wait between the first _Start and the last, so no frame sees only some of the
    // managers started. Adding a co_await here would break that.
    if (bullets) bullets->_Start();
    if (entryTable) entryTable->_Start();
    if (mapEntry) mapEntry->_Start();
    if (stageEntry) stageEntry->_Start();
    if (party) party->_Start();
    if (hud) hud->_Start();
    // The loading overlay is hidden only after the managers have started, so it covers their
    // setup.
    if (auto* overlay = Network::PellorinUIManager::Instance())
        if (overlay->loadingPrefab) overlay->loadingPrefab->setActive(false);
    // Follows the party's _Start because it writes into the party manager and into the object
    // behind etc().
    SetSettingPlayData();
    if (stageEntry) {
        // Play data on the stage object wins over the stage record, for both type and time limit.
        // Without it the type set from the record stays and the limit is the record's boss limit;
        // with neither, m_LimitTime keeps its value.
        if (auto playData = stageEntry->getComponent<mbPlayData>()) {
            m_StageType = playData->m_StageType;
            m_LimitTime = playData->m_LimitTime;
        } else if (global.stage()) {
            m_LimitTime = global.stage()->bossLimitTime;
        }
    }

    // ---- the start presentation
    co_await asLongAs([this] { return m_status == eStatus::None; });
    mbEntryMan* entryMan = nullptr;
    while (true) {
        entryMan = mbEntryMan::Instance();
        co_await nextFrame();
        if (entryMan) break;
    }
    // Held as a Ref because it is used again only on the win path, after the whole of play, and is
    // tested there.
    Ref<mbEntryMan> spawn(entryMan);
    // The try-out's end button ends it in any status: a press during the start presentation is
    // kept, or the try-out would play on with no way out.
    if (mapEntry && mapEntry->m_StartLine > 0) {
        // A map entry that begins past its start line skips UIStart and the start presentation.
        mbPlayerInput::isDisableSlow = false;
        if (m_status != eStatus::EndTestRoom) m_status = eStatus::Play;
    } else {
        if (m_status != eStatus::EndTestRoom) m_status = eStatus::UIStart;
        if (hud) {
            hud->PlayUI_StageStart();
            // The HUD is tested again on each check, so the wait also ends if the HUD goes away.
            co_await asLongAs([hud] { return hud && hud->isPlayUI(); });
        }
        mbPlayerInput::isDisableSlow = false;
        if (m_status != eStatus::EndTestRoom) m_status = eStatus::Play;
    }

    // ---- play, and the loss and continue path
    while (true) {
        // Returns as soon as the status is no longer Play, which is at once if the end button was
        // pressed during the start presentation. Only a loss stays in the loop; a win or the end
        // of a try-out breaks out below.
        co_await asLongAs([this] { return m_status == eStatus::Play; });
        mbPlayerInput::isDisableSlow = true;
        if (m_status != eStatus::Lose) break;
        // Must be read before the loss music starts, since PlayBGM overwrites m_LastBgmId.
        eBgmId oldBgmId = m_LastBgmId;
        PlayBGM(eBgmId::SysLose);
        m_status = eStatus::UIContinue;
        if (hud) {
            hud->PlayUI_Continue();
            co_await asLongAs([hud] { return hud && hud->isPlayUI(); });
        }
        // Without a HUD there is no one to ask, which counts as declined. The status then stays
        // UIContinue, and that is how the code after the loop recognises a lost battle.
        if (!hud || !hud->isContinue()) break;
        if (party) party->Revive();
        if (mapEntry) mapEntry->PauseScroll(false);
        PlayBGM(oldBgmId);
        mbPlayerInput::isDisableSlow = false;
        // Set last, so that the party is revived and the scroll is running again before other
        // parts see Play.
        m_status = eStatus::Play;
    }

    // ---- the win path
    if (m_status != eStatus::EndTestRoom && m_status != eStatus::UIContinue) {
        // A try-out has no result to show, so a win goes straight to EndTestRoom.
        if (global.isTestPlay()) {
            m_status = eStatus::EndTestRoom;
        } else {
            // Looked at once, and the full wait follows even if the boss disappears sooner.
            if (CheckBoss()) co_await seconds(BOSS_ON_FIELD_WAIT);
            if (hud) {
                hud->WaitCombo(0);
                // Cuts the running combo's timer short, so that the combo can close within the
                // wait that follows instead of running its normal time.
                if (hud->m_Combo) hud->m_Combo->m_Timer = COMBO_CLOSE_TIMER;
            }
            co_await seconds(COMBO_CLOSE_WAIT);
            bool noDropItem = false;
            float time1 = DROP_ITEM_WAIT;
            while (true) {
                // Checked before any time is taken off, so a field without items costs no frame.
                // When the time runs out noDropItem stays false and the extra wait below applies.
                if (!CheckDropItem()) {
                    noDropItem = true;
                    break;
                }
                time1 -= gameTime().deltaTime();
                co_await nextFrame();
                if (!(time1 > 0)) break;
            }
            // Set before the remaining waits, so other parts can tell through IsPreStageClear that
            // the clear is near. Pausing is still allowed in this status.
            m_status = eStatus::PreStageClear;
            if (!noDropItem) co_await seconds(DROP_ITEM_EXTRA_WAIT);
            if (spawn && spawn->WaitingForStageClear()) co_await seconds(EtcTable().STORY_WAIT4B);

            // Reported only when the game's screens are there; a battle scene run by itself sends
            // nothing.
            if (View::mbViewController::instance()) Sys::cTracker::SendStageClear(global.getStageId());
            if (!Sys::cDebugSetting::isNoVoice()) Sys::cVoice::StopAll();
            m_status = eStatus::UIClear;
            // Floor 7 gives 7 % 5 = 2, so the stage music runs on; floor 10 gives 0 and plays the
            // result music. Other categories play it after each win.
            bool endlessMidway = global.playCategory() == eStageCategory::InfiniteTry &&
                                 global.playFloor() % ENDLESS_RESULT_FLOORS != 0;
            if (!endlessMidway) PlayBGM(eBgmId::SysResult);
            if (hud) {
                hud->PlayUI_StageClear();
                co_await asLongAs([hud] { return hud && hud->isPlayUI(); });
            }
            // This is the one place that sets UIResult, so the result view below is reached only
            // after a full win presentation.
            m_status = eStatus::UIResult;
        }
    }
    if (m_status != eStatus::EndTestRoom && party) {
        // Copied while the party manager is still there. The first list keeps its empty slots, the
        // second ends at the first one.
        gotItem = copyItems(party->m_GotItem1, false);
        gotItem2 = copyItems(party->m_GotItem2, true);
    }

    // ---- leaving the battle
    LeaveScene();
    // The battle's sounds are stopped before their assets are unloaded. The sounds and assets of
    // the game's screens are then loaded and awaited, so they are ready before any view change.
    Sys::cSe::StopAll();
    Sys::cSoundSource::UnloadSeAsset();
    Sys::cSeAsset::Download(true);
    Sys::cGameAsset::Download(true);
    co_await asLongAs([] { return !Sys::cSeAsset::isDownloaded() || !Sys::cGameAsset::isDownloaded(); });
    auto* views = View::mbViewController::instance();
    // Without a view controller the battle was not started from the game's screens, so the entry
    // scene is loaded instead of a view.
    if (!views) {
        Sys::cBgm::Stop();
        Sys::cSceneManager::LoadScene(ENTRY_SCENE);
    } else if (global.isTestPlay()) {
        // Tells other parts through isExitTestRoom that the clean-up is done; this routine changes
        // no view itself.
        m_status = eStatus::ExitTestRoom;
    } else if (m_status == eStatus::UIResult) {
        // The view has to change first, because handOverResult takes the current view as the
        // receiver.
        views->Change(View::eView::Result, true, "");
        handOverResult(gotItem, gotItem2);
    } else {
        // A declined continue ends here: the music stops and the screens go back without a result.
        Sys::cBgm::Stop();
        views->BackView(true, false, nullptr);
    }
}

namespace {

// The result view fills the stage end only once the battle scene has gone: the enemies, bosses
// and units still in it enter the play record as they are destroyed with it.
Routine handOverOnceUnloaded(Ref<Component> result, std::function<void(const cPlayFigures&)> take,
                             cPlayFigures figures) {
    // mbTestMain clears its pointer in onDestroy, so both being null means that the battle objects
    // are gone. The parameters are taken by value because this routine runs on after
    // handOverResult has returned.
    co_await until([] { return !mbPlayerMan::Instance() && !mbTestMain::Instance(); });
    // The result view may itself have been closed during the wait; the figures are then dropped.
    if (!result.get()) co_return;
    take(figures);
}

}  // namespace

void mbTestMain::handOverResult(const std::optional<std::vector<Network::cItemInfo>>& gotItem,
                                const std::optional<std::vector<Network::cItemInfo>>& gotItem2) {
    auto* views = View::mbViewController::instance();
    if (!views) return;
    const auto& resultView = cBattleScreens::resultView();
    // Without the hook, or if the current view takes no result, an empty taker comes back and the
    // hand-over ends here.
    cResultTaker result = resultView ? resultView(views->GetCurrentViewBase()) : cResultTaker{};
    if (!result.view || !result.take) return;
    // Everything the hand-over needs is taken now, while the battle scene is still there.
    cPlayFigures figures;
    // There are four slots whatever the party size: with three sums the fourth stays 0, and sums
    // beyond the fourth are ignored.
    figures.damage.assign(4, 0);
    if (auto party = mbPlayerMan::Instance())
        for (size_t i = 0; i < figures.damage.size() && i < party->m_GivenDamageSum.size(); ++i)
            figures.damage[i] = party->m_GivenDamageSum[i];
    figures.leftTime = leftTime;
    figures.coin = mbUIMan::m_CoinNum;
    // Coins, score and points are statics of the HUD class, but the highest combo needs the HUD
    // itself; without one the field keeps its default.
    if (auto* hud = mbUIMan::Instance()) figures.combo = hud->GetComboNumMax();
    // The rank is worked out from the time used, not the time left: a limit of 90 with 30 left
    // gives 60. Coins and combo are read back from figures, so they must be filled in before this.
    if (auto stage = Sys::cGlobalValue::instance().stage())
        figures.rank = static_cast<GM::eResultRank>(
            stage->GetRankOfStage(m_LimitTime - leftTime, figures.coin, figures.combo));
    figures.score = mbUIMan::m_ScoreNum;
    figures.points = mbUIMan::m_Points;
    figures.gotItem = gotItem;
    figures.gotItem2 = gotItem2;
    // Started on the result view, because a routine on this component would end with the battle
    // scene, and that is the moment it waits for.
    result.view->startRoutine(handOverOnceUnloaded(result.view, std::move(result.take), std::move(figures)));
}

}  // namespace Braxo::Play
