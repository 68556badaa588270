/*
 * Takes the game from launch to its first scene: it asks the server whether the game may run,
 * starts the game up while the logo warning shows, then loads the game scene. With the developer
 * menu on, buttons choose a scene and server instead, and changeSceneSeq does the waiting and
 * loading. m_stat ties the two together: setStat shows the objects that belong to a state, and
 * suspended routines poll m_stat to learn that the logo has closed or a server was picked. The
 * warning page fills itself from numbered localised texts when first enabled, and Logo awaits its
 * Execute.
 */
#include "app/boot/entry_main.h"

#include <string>
#include <vector>

#include "content/asset_holders.h"
#include "content/asset_names.h"
#include "content/icon_classes.h"
#include "content/localize.h"
#include "content/master/unit_param.h"
#include "content/resources.h"
#include "core/debug.h"
#include "core/debug_setting.h"
#include "core/game_config.h"
#include "core/game_manager.h"
#include "core/game_setting.h"
#include "core/local_value.h"
#include "core/misc.h"
#include "core/sound/bgm.h"
#include "core/sound/se.h"
#include "core/sound/sound.h"
#include "core/sound/voice.h"
#include "core/text_util.h"
#include "devtools/select_menu.h"
#include "engine/assets/asset_types.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "framework/view_direction.h"
#include "screens/title_home/view_title.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/records/unit_records.h"
#include "server/user_listeners.h"

namespace Braxo::Sys {
namespace {

constexpr int kAccessExamin = 49;    // the review build: ask the review server instead
constexpr int kServiceStopped = 74;  // the service has ended
// The value LaunchError() holds until the launch check is answered; GameSeq waits for it to
// change.
constexpr int kLaunchUnanswered = -1;

// The party a developer scene change makes up when the session has none: three units and a gap.
constexpr int64_t kDeveloperParty[] = {8, 27, 41, -1};

// Hears the second launch check, so that the boot goes on whatever it answers.
class LaunchAnswer final : public Network::iCheckLaunchListener {
  public:
    // Success and failure both just raise the flag. The error code is ignored here because GameSeq
    // reads the outcome from LaunchError() afterwards.
    void onSuccessCheckLaunchInfo() override { answered = true; }
    void onFailedCheckLaunchInfo(int) override { answered = true; }
    bool answered = false;
};

void applyStoredVolumes() {
    cGameSetting options;
    cSound::setMusicVolume(options.bgmVolume());
    cSound::setSeVolume(options.seVolume());
    cSound::setVoiceVolume(options.voiceVolume());
}

}  // namespace

// The strings are registered names, separate from the C++ identifiers and mixed in their spelling
// (OnClick, onClick). Renaming a member leaves its registered name as it was unless the string is
// changed too.
void mbEntryMain::describe(Type<mbEntryMain>& type) {
    type.field("m_topMenu", &mbEntryMain::m_topMenu);
    type.field("m_selectMenu", &mbEntryMain::m_selectMenu);
    type.field("m_selectServer", &mbEntryMain::m_selectServer);
    type.field("m_allSceneList", &mbEntryMain::m_allSceneList);
    type.field("m_logo", &mbEntryMain::m_logo);
    type.field("m_nextSceneName", &mbEntryMain::m_nextSceneName);
    type.method("OnClick_Button_Game", &mbEntryMain::OnClick_Button_Game);
    type.method("OnClick_Button_Logo", &mbEntryMain::OnClick_Button_Logo);
    type.method("OnClick_SelectServer", &mbEntryMain::OnClick_SelectServer);
    type.method("OnClick_Button_DebugSetting", &mbEntryMain::OnClick_Button_DebugSetting);
    type.method("OnClick_Button_AndroidTest", &mbEntryMain::OnClick_Button_AndroidTest);
    type.method("onClick_Button_ServerTest", &mbEntryMain::onClick_Button_ServerTest);
    type.method("onClick_Button_GachaTest", &mbEntryMain::onClick_Button_GachaTest);
    type.method("onClick_Button_LoginBonusTest", &mbEntryMain::onClick_Button_LoginBonusTest);
    type.method("onClick_Button_AccessoryTest", &mbEntryMain::onClick_Button_AccessoryTest);
    type.method("OnClick_Button_ShopTest", &mbEntryMain::OnClick_Button_ShopTest);
    type.method("OnClick_Button_PlayTest", &mbEntryMain::OnClick_Button_PlayTest);
    type.method("OnClick_Button_LoadLevel", &mbEntryMain::OnClick_Button_LoadLevel);
    type.method("changeScene", &mbEntryMain::changeScene);
    type.method("selectServer_changeScene", &mbEntryMain::selectServer_changeScene);
    type.method("downloadStage_changeScene", &mbEntryMain::downloadStage_changeScene);
    type.method("OnClick_Button_PlayBgm", &mbEntryMain::OnClick_Button_PlayBgm);
    type.method("OnClick_ChangeSelectScene", &mbEntryMain::OnClick_ChangeSelectScene);
    type.method("onClick_SelectSceneItem", &mbEntryMain::onClick_SelectSceneItem);
    type.method("onClick_ChangeSelectStage", &mbEntryMain::onClick_ChangeSelectStage);
    type.method("OnClick_ResetAgreement", &mbEntryMain::OnClick_ResetAgreement);
}

// With the developer menu on, nothing boots until a button is pressed; otherwise GameSeq starts
// straight away.
void mbEntryMain::onStart() {
    cMisc::CleanCache();
    if (s_DeveloperMenu) {
        setStat(eStat::TopMenu);
        return;
    }
    startRoutine(GameSeq());
}

// Shows the objects of state s, hides the others, and sets up or removes the server menu only when
// SelectServer is entered or left. Going from SelectServer to DecideServer, for example, hides the
// menu, removes it and then stores DecideServer, which releases the wait in changeSceneSeq.
// Setting SelectServer twice in a row does not set the menu up twice.
void mbEntryMain::setStat(eStat s) {
    if (m_topMenu) m_topMenu->setActive(s == eStat::TopMenu);
    if (m_selectServer) m_selectServer->SetActive(s == eStat::SelectServer);
    if (m_logo) m_logo->setActive(s == eStat::Logo || s == eStat::LogoOver);
    if (m_selectServer) {
        if (s == eStat::SelectServer && m_stat != eStat::SelectServer) {
            // The callback holds a Ref and tests it, since the menu may call back after this
            // component has gone.
            Ref<mbEntryMain> self(this);
            m_selectServer->Setup([self](int server) {
                if (self) self->OnClick_SelectServer(server);
            });
        } else if (s != eStat::SelectServer && m_stat == eStat::SelectServer) {
            m_selectServer->Remove();
        }
    }
    // Stored last, because the tests above compare s with the state being left.
    m_stat = s;
}

// Everything a restart lets go of before the boot runs again.
void mbEntryMain::releaseForRestart() {
    cGlobalValue::Release();
    mbGameManager::RemoveBeforeStartup();
    View::mbView_Title::setBGAtlas(true);
    Common::cBGAtlas::Unload();
    // All playback is stopped before the sound effect assets are unloaded further down.
    cBgm::Stop();
    cVoice::StopAll();
    cSe::StopAll();
    cSoundSource::Init();
    cSeAsset::Unload();
    cCacheManager::Clear();
}

// Sets the resolution from the stored half-resolution choice just before loading. GameSeq and
// changeSceneSeq leave the boot scene through here, so that the next scene starts at the right
// resolution.
void mbEntryMain::loadSceneLeavingBoot(std::string_view sceneName) {
    cSys::HalfResolution(cSysInfo::isHalfResolution());
    cSceneManager::LoadScene(sceneName);
}

// The normal boot, also run by the menu's Game button. It ends in one of two scenes: the
// service-finished scene when the launch check answers 74, or the game scene once the start-up is
// done.
Routine mbEntryMain::GameSeq() {
    const bool restart = mbGameManager::isReboot();
    if (restart) {
        releaseForRestart();
        // Loads still under way must end before Remove drops the resources they belong to.
        co_await until([] { return !cResources::IsLoading(); });
        cResources::Remove();
    }
    applyStoredVolumes();
    setStat(eStat::None);
    // A restart keeps the server it had, so that a switch to the review server stays in force.
    if (!restart) cDebugSetting::SetServer(eServerIs::PRODUCT);

    cGlobalValue::instance();
    // Settings that cannot reach the servers are said once, by name; the title says it to the player.
    if (std::string problem = cGameConfig::serverSettingsProblem(); !problem.empty())
        logError(problem + ": the game cannot talk to its server");
    // No listener is passed: the first answer is picked up by polling LaunchError() until it is no
    // longer -1.
    Network::cNetworkListenerManager::checkLaunchInfo(nullptr);
    co_await until([] { return cGlobalValue::instance().LaunchError() != kLaunchUnanswered; });
    if (cGlobalValue::instance().LaunchError() == kAccessExamin) {
        // The review server is asked once more; its answer, whatever it is, decides, so that a
        // second 49 cannot keep the boot waiting.
        auto second = std::make_shared<LaunchAnswer>();
        Network::cNetworkListenerManager::checkLaunchInfo(second.get());
        co_await until([second] { return second->answered; });
    }
    // Tested after the second check, so a 74 from either answer ends the boot here. Other codes, a
    // repeated 49 among them, go on to the start-up.
    if (cGlobalValue::instance().LaunchError() == kServiceStopped) {
        loadSceneLeavingBoot(SERVICE_FINISH_SCENE);
        co_return;
    }
    // The start-up runs while the logo is on screen. The game scene loads only when both are over,
    // so the slower of the two sets the length of the boot.
    mbGameManager::Startup();
    if (!cDebugSetting::skipLogo()) {
        startRoutine(Logo());
        // Logo must have set eStat::Logo by the time this is first tested, or the wait passes at
        // once and the logo no longer holds the boot back.
        co_await until([this] { return m_stat != eStat::Logo; });
    }
    co_await until([] { return mbGameManager::IsDoneStartup(); });
    loadSceneLeavingBoot(GAME_SCENE);
}

// Shows the warning page and returns when it has closed. With no m_logo, or no warning component
// on it, the page is skipped and the states still run through to None, so a routine waiting on
// m_stat is released either way.
Routine mbEntryMain::Logo() {
    setStat(eStat::Logo);
    if (auto warning = m_logo ? m_logo->getComponent<mbUI_LogoWarning>() : Ref<mbUI_LogoWarning>()) {
        co_await warning->Execute();
    }
    // LogoOver still keeps m_logo active; None is what hides it. Nothing suspends between the two
    // calls, so a routine polling m_stat finds None.
    setStat(eStat::LogoOver);
    setStat(eStat::None);
    co_await nextFrame();
}

// The common path of the menu's scene buttons. The flags add steps in a fixed order: pick a
// server, start up, fetch the stage and unit bundles. With all three false the scene loads at
// once, and downloadStage brings the start-up with it even when startup is false.
Routine mbEntryMain::changeSceneSeq(std::string sceneName, bool selectServer, bool startup,
                                    bool downloadStage) {
    cDebug::LogFormat("changeSceneSeq({0},{1},{2},{3})", sceneName, selectServer, startup, downloadStage);
    if (selectServer) {
        setStat(eStat::SelectServer);
        // OnClick_SelectServer ends this wait by setting DecideServer or CancelServer. Anything
        // but DecideServer drops the scene change and brings the menu back.
        co_await until([this] { return m_stat != eStat::SelectServer; });
        if (m_stat != eStat::DecideServer) {
            setStat(eStat::TopMenu);
            co_return;
        }
    }
    setStat(eStat::ChangeScene);
    // The game scene cannot run on the boot table alone: without the start-up its title shows raw
    // keys and its start finds no content, so a way into it always starts up first.
    if (sceneName == GAME_SCENE) startup = true;
    if (!startup && !downloadStage) {
        loadSceneLeavingBoot(sceneName);
        co_return;
    }
    mbGameManager::Startup();
    co_await until([] { return mbGameManager::IsDoneStartup(); });
    if (!downloadStage) {
        loadSceneLeavingBoot(sceneName);
        co_return;
    }
    auto& session = cGlobalValue::instance();
    const int64_t stageId = session.getStageId();
    // The menu chooses no stage of its own: with none chosen yet there is no stage bundle to ask for.
    std::vector<std::string> bundles{"munitdata"};
    // The stage bundle goes in front of the unit data. A stage id of 0 leaves munitdata as the
    // only bundle.
    if (stageId > 0) bundles.insert(bundles.begin(), cAssetNameManager::GetStageAssetBundleName(stageId));
    cResources::PreloadAssetBundles(bundles);
    co_await until([] { return !cResources::IsLoading(); });
    // Runs after the download, since the unit lookups below need master data. A party already in
    // the session is kept.
    if (!session.partyList) {
        auto parties = std::make_shared<Network::cPartyList>();
        Network::cPartyInfo party(0, 0);
        // A member the unit master data does not know has no files to download either: asking for
        // them kept the download's retry window coming back, so that slot stays empty.
        for (int slot = 0; slot < Network::cPartyInfo::kSlotCount; ++slot) {
            // kDeveloperParty must have at least kSlotCount entries. The -1 of the gap fails id >
            // 0, so it is never looked up and the slot is set to -1, just as for an unknown unit.
            const int64_t id = kDeveloperParty[slot];
            const bool known =
                id > 0 && GM::cUnitParam::GetUnitData<Network::cUnitData>(static_cast<GM::eUnitId>(id), 1);
            party.SetUnitId(slot, known ? id : -1);
        }
        parties->party_list.push_back(party);
        session.partyList = parties;
        // Must come before the unit list is built, because GetCurrentPartyUnitId reads the party
        // chosen here.
        session.setPartyId(0);
    }
    // Gives the session the units of its current party. Ids without unit data are left out, so the
    // list may be shorter than the party; with no current party it is set but empty.
    if (!session.unitList) {
        auto units = std::make_shared<Network::cUserUnitList>();
        if (auto party = session.GetCurrentPartyUnitId())
            for (int id : *party)
                if (auto unit =
                        GM::cUnitParam::GetUnitData<Network::cUnitData>(static_cast<GM::eUnitId>(id), 1))
                    units->unit_list.push_back(*unit);
        session.unitList = units;
    }
    loadSceneLeavingBoot(sceneName);
}

// Gives an empty list when the asset is missing, is of another type or holds no scene record; the
// scene menu then offers only its cancel item.
std::vector<std::string> mbEntryMain::sceneListNames() const {
    if (auto asset = m_allSceneList.as<DataAsset>())
        if (auto list = asset->record<Debug::soAllSceneList>()) return list->list;
    return {};
}

void mbEntryMain::OnClick_Button_Game() {
    cSe::PlayDecide();
    startRoutine(GameSeq());
}

void mbEntryMain::OnClick_Button_Logo() {
    cSe::PlayDecide();
    if (m_logo) m_logo->setActive(true);
    if (m_topMenu) m_topMenu->setActive(false);
    if (m_selectServer) m_selectServer->SetActive(true);
    m_nextSceneName = GAME_SCENE;
    // The logo pages are a test of their own: when they close the menu comes back, where before
    // the boot scene stayed empty with nothing left to tap.
    startRoutine([](Ref<mbEntryMain> self) -> Routine {
        // self is a parameter, so the coroutine frame keeps its own copy; a capture would live in
        // the temporary lambda and be gone by the time the routine resumes. It is tested again
        // after the wait because the scene may have changed meanwhile.
        co_await self->Logo();
        if (self) self->setStat(eStat::TopMenu);
    }(Ref<mbEntryMain>(this)));
}

// Servers 1 to 8 are accepted and anything else cancels: 3 sets the server and DecideServer, while
// 0 or 9 sets CancelServer and leaves the server as it was. The name is only for the log, and a
// number outside the enum is logged as digits.
void mbEntryMain::OnClick_SelectServer(int server) {
    const std::string name = server >= 0 && server <= static_cast<int>(eServerIs::Max)
                                 ? enumName(static_cast<eServerIs>(server))
                                 : std::to_string(server);
    cDebug::Log("OnClick_SelectServer:" + name);
    if (server >= 1 && server <= 8) {
        // Set before the state changes, so that the waiting routine goes on with the chosen server
        // in force.
        cDebugSetting::SetServer(static_cast<eServerIs>(server));
        setStat(eStat::DecideServer);
    } else {
        setStat(eStat::CancelServer);
    }
}

// Loads directly, without a server choice, a start-up or the resolution step of
// loadSceneLeavingBoot.
void mbEntryMain::OnClick_Button_DebugSetting() {
    cSe::PlayDecide();
    cSceneManager::LoadScene("02DebugSetting");
}

void mbEntryMain::OnClick_Button_AndroidTest() {
    cSe::PlayDecide();
    cSceneManager::LoadScene("AndroidTest");
}

// Like the other test buttons below, asks for a server and then loads its scene without the
// start-up.
void mbEntryMain::onClick_Button_ServerTest() {
    cSe::PlayDecide();
    startRoutine(changeSceneSeq("serverAccessTest", true, false, false));
}

void mbEntryMain::onClick_Button_GachaTest() {
    cSe::PlayDecide();
    startRoutine(changeSceneSeq("GachaTest", true, false, false));
}

void mbEntryMain::onClick_Button_LoginBonusTest() {
    cSe::PlayDecide();
    startRoutine(changeSceneSeq("LoginBonusAndGift", true, false, false));
}

void mbEntryMain::onClick_Button_AccessoryTest() {
    cSe::PlayDecide();
    startRoutine(changeSceneSeq("AccessoryTest", true, false, false));
}

void mbEntryMain::OnClick_Button_ShopTest() {
    startRoutine(changeSceneSeq("ShopTest", true, false, false));
}

void mbEntryMain::OnClick_Button_PlayTest() {
    startRoutine(changeSceneSeq("PlayTest", true, false, false));
}

// Skips the server choice but starts the game up first. The name is passed by value and moved into
// the routine, which outlives this call.
void mbEntryMain::OnClick_Button_LoadLevel(std::string sceneName) {
    cSe::PlayDecide();
    startRoutine(changeSceneSeq(std::move(sceneName), false, true, false));
}

void mbEntryMain::changeScene(std::string sceneName) {
    startRoutine(changeSceneSeq(std::move(sceneName), false, true, false));
}

// Asks for a server and starts up only if the name is GAME_SCENE, where changeSceneSeq forces it.
void mbEntryMain::selectServer_changeScene(std::string sceneName) {
    startRoutine(changeSceneSeq(std::move(sceneName), true, false, false));
}

void mbEntryMain::downloadStage_changeScene(std::string sceneName) {
    startRoutine(changeSceneSeq(std::move(sceneName), true, true, true));
}

void mbEntryMain::OnClick_Button_PlayBgm() {
    cBgm::Play(eBgmId::StageGrassLand, 0.5f);
}

// Reads the names afresh at each opening and keeps them in m_allSceneName, which
// onClick_SelectSceneItem indexes. The cancel item goes last, so its index equals the number of
// scenes: with three scenes, 0 to 2 load one and 3 cancels.
void mbEntryMain::OnClick_ChangeSelectScene() {
    m_allSceneName = sceneListNames();
    std::vector<std::string> items = m_allSceneName;
    items.push_back(GM::cLocalize::Get(CANCEL_KEY));
    if (m_selectMenu) {
        Ref<mbEntryMain> self(this);
        m_selectMenu->Setup(
            [self](int index) {
                if (self) self->onClick_SelectSceneItem(index);
            },
            items);
        m_selectMenu->SetActive(true);
    }
    if (m_topMenu) m_topMenu->setActive(false);
}

void mbEntryMain::onClick_SelectSceneItem(int index) {
    cDebug::LogFormat("mbEntryMain.onClick_selectSceneItem({0})", index);
    // Negative or too large indexes are treated as cancel, which also keeps the lookup below
    // within the list.
    if (index >= 0 && index < static_cast<int>(m_allSceneName.size())) {
        cSe::PlayDecide();
        if (m_selectMenu) m_selectMenu->SetActive(false);
        startRoutine(changeSceneSeq(m_allSceneName[static_cast<size_t>(index)], false, true, false));
        return;
    }
    cSe::PlayCancel();
    if (m_selectMenu) {
        m_selectMenu->Remove();
        m_selectMenu->SetActive(false);
    }
    if (m_topMenu) m_topMenu->setActive(true);
}

void mbEntryMain::OnClick_ResetAgreement() {
    cLocalValue::setHasAcceptedTermsOfService(-1);
}

void mbUI_LogoWarning::describe(Type<mbUI_LogoWarning>& type) {
    type.field("WAIT", &mbUI_LogoWarning::WAIT);
    type.field("InfoBase", &mbUI_LogoWarning::InfoBase);
    type.field("TitleSrc", &mbUI_LogoWarning::TitleSrc);
    type.field("InfoSrc", &mbUI_LogoWarning::InfoSrc);
    type.field("TitleSpc", &mbUI_LogoWarning::TitleSpc);
    type.field("InfoSpc", &mbUI_LogoWarning::InfoSpc);
    type.method("OnClick", &mbUI_LogoWarning::OnClick);
}

// The page is switched off and on again by Execute, so m_built keeps the texts from being built
// anew at each showing.
void mbUI_LogoWarning::onEnable() {
    if (!m_built) build();
}

void mbUI_LogoWarning::build() {
    // Set before the test of InfoBase, so a page without one is not tried again.
    m_built = true;
    if (!InfoBase) return;
    Transform& base = InfoBase->transform();
    // Counts down because destroyImmediate shortens the child list: with three children it removes
    // 2, 1 and 0, where counting up would skip some. No children means no pass at all.
    for (size_t i = base.childCount(); i-- > 0;)
        destroyImmediate(Ref<GameObject>(&base.child(i).gameObject()));
    // Copies a template under InfoBase and, when text is given, writes it to the label. Spacers
    // pass nullptr and keep the template as it is; a copy that could not be made is passed over.
    auto place = [this](const Ref<GameObject>& source, const std::string* text) {
        auto made = cPrefabUtil::Create(source.get(), InfoBase.get(), true);
        if (!made || !text) return;
        if (auto label = made->getComponentInChildren<Text>(true)) label->setText(*text);
    };
    // Numbers start at 1 and must have no gaps, since the first number with neither title nor text
    // ends the loop. A missing text is recognised by Get returning the key itself. If only one of
    // the pair is missing, the block is still made and shows that key.
    for (int n = 1;; ++n) {
        const std::string titleKey = format("Warning_Title{0}", n);
        const std::string textKey = format("Warning_Text{0}", n);
        const std::string title = GM::cLocalize::Get(titleKey);
        const std::string text = GM::cLocalize::Get(textKey);
        if (title == titleKey && text == textKey) break;
        // Only between blocks: two warnings give title, TitleSpc, text, InfoSpc, title, TitleSpc,
        // text.
        if (n > 1) place(InfoSpc, nullptr);
        place(TitleSrc, &title);
        place(TitleSpc, nullptr);
        place(InfoSrc, &text);
    }
}

Routine mbUI_LogoWarning::Execute() {
    // Cleared before the page appears, so that a tap left from an earlier showing does not cut
    // this one short. A tap during the opening direction is kept and skips the wait below.
    m_touch = false;
    auto page = object();
    page->setActive(true);
    auto direction = getComponent<View::mbViewDirection>();
    // Without a direction to play, the page is hidden again at once and the caller goes on.
    if (!direction) {
        page->setActive(false);
        co_return;
    }
    direction->startDirection(true, false, true);
    // Also ends if the direction is destroyed while it runs, so the routine cannot wait on an
    // object that is gone.
    co_await until([direction] { return !direction || !direction->isRunDirection(); });
    float remaining = WAIT;
    // Counts game time down frame by frame, so the page stays up for at least WAIT unless tapped.
    // With a WAIT of 1 and frames of 0.4, remaining goes 0.6, 0.2, -0.2 and the loop ends after
    // three frames.
    while (remaining > 0 && !m_touch) {
        co_await nextFrame();
        remaining -= gameTime().deltaTime();
    }
    direction->startDirection(false, false, true);
    co_await until([direction] { return !direction || !direction->isRunDirection(); });
    // Hidden only after the closing direction has ended, so that it plays out in full.
    page->setActive(false);
}

}  // namespace Braxo::Sys
