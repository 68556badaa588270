// The way into a testMain: signing in, the parties, the stage start, the clears on the way to a stage
// and leaving a testMain still on.
#include "battle_step.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <tuple>

#include "battle/runtime/audio_listener.h"
#include "battle/runtime/challenge.h"
#include "battle/runtime/entry_man.h"
#include "battle/runtime/entry_table.h"
#include "battle/runtime/stage_play_info.h"
#include "battle/runtime/test_main.h"
#include "content/asset_holders.h"
#include "content/asset_names.h"
#include "content/resources.h"
#include "core/game_manager.h"
#include "core/scene_parts.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/event_system.h"
#include "screens/quests/window_stage_story.h"
#include "script_watch.h"
#include "server/account_records.h"
#include "server/actions/stage_listeners.h"
#include "server/actions/tool_listeners.h"
#include "server/actions/unit_listeners.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/records/sprite_records.h"
#include "server/records/stage_play_records.h"
#include "server/records/unit_records.h"
#include "server/stage_id_converter.h"
#include "server/torvane_manager.h"
#include "server/user_listeners.h"
#include "server/user_records.h"

namespace Braxo::Drive {

namespace {

using Network::cNetworkListenerManager;
template <class T>
using cReply = Network::cReply<T>;

constexpr const char* BATTLE_SCENE = "bench01";
constexpr const char* GAME_SCENE = "01Game";  // the boot is over once the screens' scene is there

// One answer of the game server, as the listener heard it.
struct Answer {
    bool done = false;
    int error = 0;
};

struct SignIn final : Network::iUserInfoListener {
    Answer answer;
    void onSuccessGetUserInfo(cReply<Network::cUserInfo>) override { answer.done = true; }
    void onFailedGetUserInfo(int code) override { answer = {true, code ? code : -1}; }
};

struct Units final : Network::iGetUserUnitListListener {
    Answer answer;
    void onSuccessGetUserUnitList(cReply<Network::cUserUnitList> list) override {
        Sys::cGlobalValue::instance().unitList = list;
        answer.done = true;
    }
    void onFailedGetUserUnitList(int code) override { answer = {true, code ? code : -1}; }
};

struct Parties final : Network::iGetPartyListListener {
    Answer answer;
    void onSuccessGetPartyList(cReply<Network::cPartyList> list) override {
        Sys::cGlobalValue::instance().partyList = list;
        answer.done = true;
    }
    void onFailedGetPartyList(int code) override { answer = {true, code ? code : -1}; }
};

struct StageStart final : Network::iStartStageListener {
    Answer answer;
    void onSuccessStartStage(cReply<Network::cStartStageResponse> stage) override {
        Sys::cGlobalValue::instance().stageData = stage;
        // A new play, as the screens' start makes one: the last play's tallies and record go.
        View::cChallenge::instance().reset();
        View::cStagePlayInfo::Reset();
        answer.done = true;
    }
    void onFailedStartStage(int code) override { answer = {true, code ? code : -1}; }
};

struct Retire final : Network::iRetireStageListener {
    Answer answer;
    void onSuccessRetireStage() override { answer.done = true; }
    void onFailedRetireStage(int code) override { answer = {true, code ? code : -1}; }
};

void stepUntil(const BattleHost& host, const std::function<bool()>& done, int& budget,
               const std::string& what) {
    while (!done()) {
        if (budget-- <= 0) throw std::runtime_error("timed out waiting for " + what);
        host.frame({});
    }
}

void await(const BattleHost& host, const Answer& answer, int& budget, const std::string& what) {
    stepUntil(host, [&] { return answer.done; }, budget, what);
    if (answer.error) throw std::runtime_error(what + " failed with error " + std::to_string(answer.error));
}

void awaitDownloads(const BattleHost& host, int& budget, const std::string& what) {
    stepUntil(host, [] { return !Sys::cResources::IsLoading(); }, budget, what);
}

struct AdventureOpened final : Network::iDebugReleaseAllAdventureStageListener {
    Answer answer;
    void onSuccessReleaseAllAdventureStage() override {
        // The session's progress is the server's again at the next list request.
        Sys::cGlobalValue::instance().adventureStageList = nullptr;
        answer.done = true;
    }
    void onFailedReleaseAllAdventureStage(int code) override { answer = {true, code ? code : -1}; }
};

Play::mbTestMain* testMain() {
    return Play::mbTestMain::Instance();
}

}  // namespace

namespace {

// A testMain still on when the next one is asked for (one a sweep's checks left unwon, or one lost
// at the continue offer) is left as a player leaves one: the stage is retired at the server, as the
// pause menu's retire sends it, and the game starts afresh from its screens' scene, as it does from
// inside a testMain when the player takes a failed connection's way out. A testMain that is leaving by
// itself (won, or given up at the offer) is let go.
void leaveBattle(const BattleHost& host, int& budget) {
    using eStatus = Play::mbTestMain::eStatus;
    auto* main = testMain();
    if (!main) return;
    const eStatus status = main->m_status;
    if (status == eStatus::Play || status == eStatus::UIStart || status == eStatus::UIContinue ||
        status == eStatus::Lose) {
        auto& retire = lastingListener<Retire>();
        cNetworkListenerManager::RetireStage(&retire, Sys::cGlobalValue::instance().getStageId());
        await(host, retire.answer, budget, "the retire of the battle before");
        Sys::mbGameManager::RemoveBeforeStartup();
        Sys::cSceneManager::LoadScene(GAME_SCENE);
        cNetworkListenerManager::resetParameters();
    }
    stepUntil(host, [] { return testMain() == nullptr; }, budget, "the end of the battle before");
}

}  // namespace

void openAdventure(const BattleHost& host, int& budget) {
    auto& opened = lastingListener<AdventureOpened>();
    cNetworkListenerManager::DebugReleaseAllAdventureStage(&opened);
    await(host, opened.answer, budget, "the opening of the adventure");
}

namespace {

// The boot, the sign-in (the publisher's first when the device has no user id), the opening of the
// adventure and the unit and party lists, as the screens take them before a stage starts.
void signIn(const BattleHost& host, int& budget) {
    // The boot first: its start-up reads the manifest and the texts, and its scene holds the
    // publisher's bridge.
    stepUntil(
        host,
        [] {
            return Engine::current().scenes().find(GAME_SCENE) && Network::TorvaneManager::Instance() &&
                   Sys::cResources::IsDoneStartup() && !Sys::cResources::IsLoading();
        },
        budget, "the boot");
    // The game server knows the device by the publisher's user id, which its sign-in gives.
    if (Network::cSystemInfo::getDeviceUniqueId().empty() ||
        Network::cSystemInfo::getDeviceUniqueId() == "0") {
        Network::TorvaneManager::Instance()->Login();
        stepUntil(
            host,
            [] {
                std::string id = Network::cSystemInfo::getDeviceUniqueId();
                return !id.empty() && id != "0";
            },
            budget, "the publisher's sign-in");
    }
    auto& signIn = lastingListener<SignIn>();
    cNetworkListenerManager::Login(&signIn, false, false);
    await(host, signIn.answer, budget, "the sign-in");
    openAdventure(host, budget);
    auto& units = lastingListener<Units>();
    cNetworkListenerManager::getUserUnitList(&units);
    await(host, units.answer, budget, "the unit list");
    auto& parties = lastingListener<Parties>();
    cNetworkListenerManager::getPartyList(&parties);
    await(host, parties.answer, budget, "the party list");
}

// Sends the stage start of the stage with the party (from 1), with the entries of the stage's
// template as the game sends them, and returns the template.
Ref<GameObject> startStage(const BattleHost& host, int64_t stageId, int party, int& budget) {
    auto& session = Sys::cGlobalValue::instance();
    session.setPlayCategory(
        static_cast<GM::eStageCategory>(Network::cStageIdConverter::getStageCategory(stageId)));
    session.setStageId(stageId);
    session.setPartyId(party - 1);

    Sys::cAssetNameManager::DownloadStageAssetBundle(stageId);
    awaitDownloads(host, budget, "the stage's bundle");
    auto stage = Sys::cResources::Load<GameObject>(Sys::cAssetNameManager::GetStageAssetPath(stageId));
    if (!stage) throw std::runtime_error("no stage template for " + std::to_string(stageId));
    std::vector<Network::cStageEntry> entries;
    if (auto table = stage->getComponentInChildren<Play::mbEntryTable>(true))
        entries = Network::cStageEntry::of(std::span<const Play::mbEntryTable::cEntryOne>(table->m_Table));

    auto& start = lastingListener<StageStart>();
    cNetworkListenerManager::StartStage(&start, stageId, party - 1, entries, nullptr);
    await(host, start.answer, budget, "the stage start");
    return stage;
}

struct StageList final : Network::iGetStageListListener {
    Answer answer;
    std::vector<GM::cStageBaseData> stages;
    void onSuccessGetStageList(cReply<Network::cStageInfoList> list) override {
        if (list)
            for (const auto& stage : list->stage_list) stages.push_back(stage);
        answer.done = true;
    }
    void onFailedGetStageList(int code) override { answer = {true, code ? code : -1}; }
};

struct StageEnd final : Network::iEndStageListener {
    Answer answer;
    std::shared_ptr<Network::cStageResultInfo> result;
    void onSuccessEndStage(cReply<Network::cStageResultInfo> info) override {
        result = info;
        answer.done = true;
    }
    void onFailedEndStage(int code) override { answer = {true, code ? code : -1}; }
    void onSuccessSendCheckData() override {}
    void onFailedSendCheckData(int) override {}
};

struct Stamina final : Network::iGetStaminaInfoListener {
    Answer answer;
    int64_t stamina = 0;
    void onSuccessGetStaminaInfo(cReply<Network::cStaminaInfo> info) override {
        if (info) stamina = info->stamina;
        answer.done = true;
    }
    void onFailedGetStaminaInfo(int code) override { answer = {true, code ? code : -1}; }
};

int64_t staminaNow(const BattleHost& host, int& budget) {
    auto& stamina = lastingListener<Stamina>();
    cNetworkListenerManager::GetUserStaminaInfo(&stamina);
    await(host, stamina.answer, budget, "the stamina");
    return stamina.stamina;
}

bool before(const GM::cStageBaseData& a, const GM::cStageBaseData& b) {
    return std::tie(a.chapter, a.order) < std::tie(b.chapter, b.order);
}

}  // namespace

namespace {

struct PartySet final : Network::iSetPartyUnitListener {
    Answer answer;
    void onSuccessSetPartyUnit() override { answer.done = true; }
    void onFailedSetPartyUnit(int code) override { answer = {true, code ? code : -1}; }
};

}  // namespace

void setParty(const BattleHost& host, int party, const std::vector<int64_t>& units, int timeoutFrames) {
    int budget = timeoutFrames;
    leaveBattle(host, budget);
    signIn(host, budget);
    auto& session = Sys::cGlobalValue::instance();
    Network::cPartyInfo info(session.userId(), party - 1);
    int64_t* members[] = {&info.member01, &info.member02, &info.member03, &info.member04};
    for (size_t i = 0; i < std::size(members); ++i) *members[i] = i < units.size() ? units[i] : -1;
    auto& set = lastingListener<PartySet>();
    cNetworkListenerManager::setPartyUnit(&set, info);
    await(host, set.answer, budget, "the party's change");
    auto& parties = lastingListener<Parties>();
    cNetworkListenerManager::getPartyList(&parties);
    await(host, parties.answer, budget, "the party list");
}

namespace {

struct CoinsGiven final : Network::iAddCoinListener {
    Answer answer;
    void onSuccessAddCoin() override { answer.done = true; }
    void onFailedAddCoin(int code) override { answer = {true, code ? code : -1}; }
};

struct ItemsGiven final : Network::iDebugAddItemListener {
    Answer answer;
    void onSuccessAddItem() override { answer.done = true; }
    void onFailedAddItem(int code) override { answer = {true, code ? code : -1}; }
};

struct UnitSet final : Network::iDebugActionListener {
    Answer answer;
    void onSuccessDebugAction(cReply<Network::cDebugResponse>) override { answer.done = true; }
    void onFailedDebugAction(int code) override { answer = {true, code ? code : -1}; }
};

}  // namespace

void grantByDeveloper(const BattleHost& host, const DeveloperGrant& grant, int timeoutFrames) {
    int budget = timeoutFrames;
    leaveBattle(host, budget);
    signIn(host, budget);
    if (grant.coins > 0) {
        auto& given = lastingListener<CoinsGiven>();
        cNetworkListenerManager::DebugAddCoin(&given, grant.coins);
        await(host, given.answer, budget, "the coins");
    }
    if (!grant.items.empty()) {
        std::vector<Network::cItemInfo> items;
        for (const auto& item : grant.items) {
            Network::cItemInfo info;
            info.item_category = static_cast<GM::eItemCategory>(item.category);
            info.item_id = item.id;
            info.item_count = static_cast<int32_t>(item.count);
            items.push_back(info);
        }
        auto& given = lastingListener<ItemsGiven>();
        cNetworkListenerManager::DebugAddItem(&given, items);
        await(host, given.answer, budget, "the items");
    }
    if (grant.unit > 0) {
        Network::cUnitData unit;
        unit.unit_id = grant.unit;
        unit.level = grant.level;
        unit.overlimit_count = grant.overLimit;
        auto& set = lastingListener<UnitSet>();
        cNetworkListenerManager::DebugSetUnitParam(&set, Network::cDebugSetUnitParam(unit, false));
        await(host, set.answer, budget, "the unit's values");
    }
    auto& units = lastingListener<Units>();
    cNetworkListenerManager::getUserUnitList(&units);
    await(host, units.answer, budget, "the unit list");
}

void enterBattle(const BattleHost& host, int64_t stageId, int party, int timeoutFrames,
                 std::optional<uint32_t> seed) {
    int budget = timeoutFrames;
    leaveBattle(host, budget);
    signIn(host, budget);
    auto stage = startStage(host, stageId, party, budget);

    // The testMain scene has a bundle of its own, with the HUD's presentations that it links to:
    // the testMain downloads the play bundle afresh as it starts, and a link into that would go.
    Sys::cResources::PreloadAssetBundles({BATTLE_SCENE});
    Sys::cPlayAsset::Download();
    Sys::cAssetNameManager::DownloadEntryAssetBundles(*stage);
    stepUntil(
        host, [] { return Sys::cPlayAsset::isDownloaded() && !Sys::cResources::IsLoading(); }, budget,
        "the battle's bundles");
    if (seed) Random::shared().reseed(*seed);
    // The play view lets several fingers on the field as it shows the testMain; without it the unit
    // does not follow a finger.
    Input::setMultiTouchEnabled(true);
    // The testMain takes the screen: the screens' scene goes, the game's kept objects stay, and the
    // screens' backdrop, which would cover the field, is hidden as the play view hides it.
    if (auto* backdrop = Sys::mbBackground::instance()) backdrop->object()->setActive(false);
    // A testMain entered from the game's screens takes its party's values from the server's unit
    // list; it knows that it was by the screens' audio listener, which their scene holds beside the
    // event system that hands touches to every canvas, the HUD's too. The battle takes that scene's
    // place here, so a kept object with both stands in for the screens' one.
    if (!GameObject::find("/ScreensEventSystem")) {
        auto standIn = GameObject::create("ScreensEventSystem");
        standIn->addComponent<EventSystem>();
        standIn->addComponent<Play::mbAudioListener>();
        Engine::current().scenes().keepAcrossScenes(*standIn);
    }
    resetScriptWatch();
    Sys::cSceneManager::LoadScene(BATTLE_SCENE);
    stepUntil(host, [] { return testMain() != nullptr; }, budget, "the battle scene");
    stepUntil(
        host, [] { return testMain() && testMain()->m_status >= Play::mbTestMain::eStatus::UIStart; }, budget,
        "the battle's start");
}

ClearedWay clearWayTo(const BattleHost& host, int64_t stageId, int party, int timeoutFrames) {
    int budget = timeoutFrames;
    leaveBattle(host, budget);
    signIn(host, budget);
    auto& list = lastingListener<StageList>();
    cNetworkListenerManager::GetStageList(&list, GM::eStageCategory::Regular);
    await(host, list.answer, budget, "the stage list");
    const auto target = std::find_if(list.stages.begin(), list.stages.end(),
                                     [&](const GM::cStageBaseData& s) { return s.stageId == stageId; });
    if (target == list.stages.end())
        throw std::runtime_error("no adventure stage " + std::to_string(stageId));

    // The way there: every stage before it on its own difficulty, and the first chapter of each
    // easier one, whose last stage opens the next difficulty; easier difficulties first, each in the
    // adventure's order.
    std::vector<GM::cStageBaseData> way;
    for (const auto& stage : list.stages) {
        if (stage.difficulty < target->difficulty
                ? stage.chapter == 1
                : stage.difficulty == target->difficulty && before(stage, *target))
            way.push_back(stage);
    }
    std::sort(way.begin(), way.end(), [](const GM::cStageBaseData& a, const GM::cStageBaseData& b) {
        return a.difficulty != b.difficulty ? a.difficulty < b.difficulty : before(a, b);
    });

    ClearedWay cleared;
    for (const auto& stage : way) {
        // Short of stamina, the player waits for it to come back: three hours refill any maximum.
        if (staminaNow(host, budget) < stage.stamina && host.waitServerTime) host.waitServerTime(3 * 60 * 60);
        startStage(host, stage.stageId, party, budget);
        // The play's record started afresh with the stage start; the end goes up as the result view
        // sends a won play's, with nothing scored, collected or dropped.
        auto& session = Sys::cGlobalValue::instance();
        Network::cEndStageParameter end(session.userId(), stage.stageId, party - 1, 0, 0, 0, 0, 0);
        View::cStagePlayInfo::SetStagePlayInfo(end);
        auto& ended = lastingListener<StageEnd>();
        cNetworkListenerManager::EndStage(&ended, end);
        await(host, ended.answer, budget, "the stage end of " + std::to_string(stage.stageId));
        ++cleared.stages;
        if (ended.result) {
            cleared.levels.clear();
            for (const auto& unit : ended.result->unit_exp_info) cleared.levels.push_back(unit.level);
        }
    }
    // ... and for the stage itself, which comes next.
    if (staminaNow(host, budget) < target->stamina && host.waitServerTime) host.waitServerTime(3 * 60 * 60);
    return cleared;
}

}  // namespace Braxo::Drive
