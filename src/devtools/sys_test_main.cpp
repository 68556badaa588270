/*
 * Runs a scene of panels, one shown at a time, for trying out sounds, voices, mail and downloaded
 * pictures. changePanel steers it: it records the panel's name, switches the panels and sets up
 * the one opened, handing a sound test the way back to the top menu. A sound test stores its names
 * and fills a selection menu, whose clicks return as an index into those names. The voice controls
 * write the chosen kind, unit and Zuze number, which the play buttons and the status text read.
 * The asset checks are routines that download, wait, log and unload, in that order.
 */
#include "devtools/sys_test_main.h"

#include "content/icon_classes.h"
#include "content/localize.h"
#include "content/story_sources.h"
#include "core/debug.h"
#include "core/debug_setting.h"
#include "core/game_manager.h"
#include "core/sound/bgm.h"
#include "core/sound/jingle.h"
#include "core/sound/se.h"
#include "core/support.h"
#include "core/text_util.h"
#include "devtools/select_menu.h"
#include "engine/assets/asset_types.h"
#include "engine/audio/audio_source.h"
#include "engine/base/format.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "server/support.h"

namespace Braxo::Debug {

namespace {

// Gives the log a word for an empty reference, so a check whose asset did not arrive logs "null"
// instead of reaching through nothing.
template <class T>
std::string nameOf(const Ref<T>& object) {
    return object ? object->name() : std::string("null");
}

// An unset control gives an empty reference; the callers test the result before they write a text
// to it.
Ref<Text> labelUnder(const Component* control) {
    if (!control) return {};
    return control->getComponentInChildren<Text>(true);
}

}  // namespace

void soAllSeList::describe(Type<soAllSeList>& type) {
    type.field("list", &soAllSeList::list);
}

// The shared part of the sound tests.

void mbSoundTestBase::describe(Type<mbSoundTestBase>& type) {
    // Only the menu link is described here. The name list and the exit callback are set by fill at
    // run time.
    type.link("m_selectMenu", &mbSoundTestBase::m_selectMenu);
    type.method("OnClick_Exit", &mbSoundTestBase::OnClick_Exit);
}

// Keeps the names for the lookups in onClick and builds the menu from the labels, or from the
// names when no labels are given. The menu hands back only an index, so labels must match the
// names in number and order. Without a menu the names and the callback are still stored, so the
// exit keeps working.
void mbSoundTestBase::fill(std::vector<std::string> names, std::function<void()> exitCallback,
                           std::optional<std::vector<std::string>> labels) {
    m_nameList = std::move(names);
    m_exitCallback = std::move(exitCallback);
    if (!m_selectMenu) return;
    // The menu's callback keeps this reference and tests it at each click, so a click that arrives
    // once it has gone empty does nothing.
    Ref<mbSoundTestBase> self(this);
    m_selectMenu->Setup(
        [self](int index) {
            if (!self) return;
            // The base class declares no onClick, so the casts find out which test this is; at
            // most one of them succeeds. A further sound test needs its own line here, or its
            // clicks lead nowhere.
            if (auto* bgm = dynamic_cast<mbBgmTest*>(self.get())) bgm->onClick(index);
            if (auto* jingle = dynamic_cast<mbJingleTest*>(self.get())) jingle->onClick(index);
            if (auto* se = dynamic_cast<mbSeTest*>(self.get())) se->onClick(index);
        },
        labels ? *labels : *m_nameList);
}

// With the list reset, named() refuses each index until fill runs again, so a late click starts no
// sound.
void mbSoundTestBase::Remove() {
    if (m_selectMenu) m_selectMenu->Remove();
    m_nameList.reset();
}

void mbSoundTestBase::SetActive(bool active) {
    if (auto host = object()) host->setActive(active);
}

// The menu and the names are cleared before the callback runs, because the callback may switch the
// panel; in this scene it leads to backToTopMenu, which hides this test.
void mbSoundTestBase::OnClick_Exit() {
    Remove();
    Sys::cSe::PlayBack();
    if (m_exitCallback) m_exitCallback();
}

// Music.

void mbBgmTest::describe(Type<mbBgmTest>& type) {
    type.method("OnClick_Stop", &mbBgmTest::OnClick_Stop);
    type.method("OnClick_PauseOn", &mbBgmTest::OnClick_PauseOn);
    type.method("OnClick_PauseOff", &mbBgmTest::OnClick_PauseOff);
}

void mbBgmTest::Setup(std::function<void()> exitCallback) {
    std::vector<std::string> names;
    // Menu index 0 stands for id 1 and index 18 for id 19. An id added above 19 appears only when
    // this bound is raised.
    for (int id = 1; id <= 19; ++id) names.push_back(enumName(static_cast<Sys::eBgmId>(id)));
    fill(std::move(names), std::move(exitCallback));
}

void mbBgmTest::onClick(int index) {
    if (named(index)) Sys::cBgm::Play((*m_nameList)[static_cast<size_t>(index)], 0.5f);
}

void mbBgmTest::OnClick_Stop() {
    Sys::cSe::PlayDecide();
    Sys::cBgm::Stop();
}

void mbBgmTest::OnClick_PauseOn() {
    Sys::cSe::PlayDecide();
}

void mbBgmTest::OnClick_PauseOff() {
    Sys::cSe::PlayDecide();
}

// Jingles.

void mbJingleTest::describe(Type<mbJingleTest>& type) {
    type.method("OnClick_Stop", &mbJingleTest::OnClick_Stop);
}

// The list holds a single name, so index 0 is the only one that onClick accepts.
void mbJingleTest::Setup(std::function<void()> exitCallback) {
    fill({enumName(Sys::eJingleId::Test)}, std::move(exitCallback));
}

void mbJingleTest::onClick(int index) {
    if (named(index)) Sys::cJingle::Play((*m_nameList)[static_cast<size_t>(index)]);
}

void mbJingleTest::OnClick_Stop() {
    Sys::cSe::PlayDecide();
    Sys::cJingle::Stop();
}

// Effects.

void mbSeTest::describe(Type<mbSeTest>& type) {
    type.field("m_seAllList", &mbSeTest::m_seAllList);
    type.link("m_toggle", &mbSeTest::m_toggle);
    type.method("OnClick_Stop", &mbSeTest::OnClick_Stop);
}

// An unset toggle counts as off, so a click then plays its effect once.
bool mbSeTest::isLoop() const {
    return m_toggle && m_toggle->isOn();
}

// Moves the toggle without raising its change event, so that setting it from code doesn't look
// like a user's choice.
void mbSeTest::isLoop(bool loop) {
    if (m_toggle) m_toggle->setIsOnWithoutNotify(loop);
}

void mbSeTest::Setup(std::function<void()> exitCallback) {
    std::vector<std::string> names;
    // The names stay empty when the asset is unset, is no DataAsset or holds no soAllSeList; the
    // menu is then set up with no items.
    if (auto asset = m_seAllList.as<DataAsset>())
        if (auto list = asset->record<soAllSeList>()) names = list->list;
    // An effect's name reads like a text key on its own; its item shows its number beside it.
    std::vector<std::string> labels;
    // An effect numbered 12 is shown as "12", two spaces and its name. The labels are for display
    // alone; onClick plays by the bare name from m_nameList.
    for (const auto& name : names)
        labels.push_back(std::to_string(static_cast<int>(Sys::cSys::EnumParse(name, Sys::eSeId::None))) +
                         "  " + name);
    fill(std::move(names), std::move(exitCallback), std::move(labels));
    // Looping starts switched off at each opening of the panel, whatever was chosen before.
    isLoop(false);
}

// The looped effect of an earlier click is stopped first, even if the new index is then refused.
// Only a looped play is remembered in m_prevAudio; a one-shot leaves it empty and isn't cut off by
// the next click.
void mbSeTest::onClick(int index) {
    if (m_prevAudio) {
        m_prevAudio->stop();
        m_prevAudio = {};
    }
    if (!named(index)) return;
    const std::string& name = (*m_nameList)[static_cast<size_t>(index)];
    if (isLoop())
        m_prevAudio = Sys::cSe::Play(name, true);
    else
        Sys::cSe::PlayOneShot(name);
}

void mbSeTest::OnClick_Stop() {
    Sys::cSe::StopAll();
    // The reference is dropped as well, so the next click doesn't try to stop a source that was
    // covered by StopAll.
    m_prevAudio = {};
}

// The scene.

void mbSysTestMain::describe(Type<mbSysTestMain>& type) {
    using M = mbSysTestMain;
    type.link("m_panelTopMenu", &M::m_panelTopMenu);
    type.link("m_bgmTest", &M::m_bgmTest);
    type.link("m_jingleTest", &M::m_jingleTest);
    type.link("m_seTest", &M::m_seTest);
    type.link("m_panelMailTest", &M::m_panelMailTest);
    type.link("m_localNotifyTest", &M::m_localNotifyTest);
    type.link("m_voiceTest", &M::m_voiceTest);
    type.link("m_voiceKind", &M::m_voiceKind);
    type.link("m_voiceUnit", &M::m_voiceUnit);
    type.link("m_voiceZuze", &M::m_voiceZuze);
    type.link("m_voiceText", &M::m_voiceText);
    type.link("m_timeSpan", &M::m_timeSpan);
    type.link("m_sendText", &M::m_sendText);
    type.method("OnClick_ChangePanel", &M::OnClick_ChangePanel);
    type.method("OnClick_Exit", &M::OnClick_Exit);
    type.method("backToTopMenu", &M::backToTopMenu);
    type.method("OnValueChange_VoiceKind", &M::OnValueChange_VoiceKind);
    type.method("OnValueChange_VoiceUnit", &M::OnValueChange_VoiceUnit);
    type.method("OnValueChange_VoiceZuze", &M::OnValueChange_VoiceZuze);
    type.method("OnClick_VoicePlay", &M::OnClick_VoicePlay);
    type.method("OnClick_VoiceStop", &M::OnClick_VoiceStop);
    type.method("OnClick_VoicePlayZuze", &M::OnClick_VoicePlayZuze);
    type.method("OnClick_VoiceStopZuze", &M::OnClick_VoiceStopZuze);
    type.method("OnClick_MailTest", &M::OnClick_MailTest);
    type.method("OnValueChange_TimeSpan", &M::OnValueChange_TimeSpan);
    type.method("OnClick_Send", &M::OnClick_Send);
    type.method("OnClick_Cancel", &M::OnClick_Cancel);
    type.method("OnClick_Check", &M::OnClick_Check);
}

// Brings the panels into a known state, whatever the scene was saved with: the top menu shown, the
// others hidden.
void mbSysTestMain::onStart() {
    changePanel(TopMenu);
}

// The voice status is polled each frame, but only while its panel is the one shown.
void mbSysTestMain::onUpdate() {
    if (m_panel == VoiceTest) updateVoiceTest();
}

// Shows the panel whose name matches, hides the others and then sets up the one opened. The
// switching comes first, so a test's Setup runs after its object was made active. A name that
// matches no panel hides them all.
void mbSysTestMain::changePanel(const std::string& panel) {
    m_panel = panel;
    auto show = [&](const Ref<GameObject>& object, const char* name) {
        if (object) object->setActive(panel == name);
    };
    show(m_panelTopMenu, TopMenu);
    if (m_bgmTest) m_bgmTest->SetActive(panel == BgmTest);
    if (m_jingleTest) m_jingleTest->SetActive(panel == JingleTest);
    if (m_seTest) m_seTest->SetActive(panel == SeTest);
    show(m_panelMailTest, MailTest);
    show(m_localNotifyTest, LocalNotifyTest);
    show(m_voiceTest, VoiceTest);
    Ref<mbSysTestMain> self(this);
    auto back = [self] {
        if (self) self->backToTopMenu();
    };
    // Setup runs at each opening and not just the first, because Remove has emptied the menu and
    // the names on the way out.
    if (panel == BgmTest && m_bgmTest) m_bgmTest->Setup(back);
    if (panel == JingleTest && m_jingleTest) m_jingleTest->Setup(back);
    if (panel == SeTest && m_seTest) m_seTest->Setup(back);
    if (panel == VoiceTest) {
        // Switches the no-voice setting off so that the play buttons can be heard. Leaving the
        // panel doesn't restore the earlier setting.
        Sys::cDebugSetting::setIsNoVoice(false);
        initVoiceKind();
        initVoiceUnit();
        initVoiceZuze();
        startRoutine(refreshVoiceKindCaption());
    }
}

// The kind drop-down shows its chosen option when it starts; the caption goes over that.
Routine mbSysTestMain::refreshVoiceKindCaption() {
    // initVoiceKind has already set this caption once; it is written again a frame later, after
    // the drop-down has had its start.
    co_await nextFrame();
    setVoiceKindText();
}

void mbSysTestMain::OnClick_ChangePanel(std::string panel) {
    if (panel == TopMenu)
        Sys::cSe::PlayBack();
    else
        Sys::cSe::PlayDecide();
    changePanel(panel);
}

void mbSysTestMain::backToTopMenu() {
    Sys::cSe::PlayBack();
    changePanel(TopMenu);
}

void mbSysTestMain::OnClick_Exit() {
    Sys::cSe::PlayBack();
    Sys::cSceneManager::LoadScene("00Entry");
}

// Voices.

void mbSysTestMain::initVoiceKind() {
    if (!m_voiceKind) return;
    std::vector<std::string> names;
    // The options hold kinds 1 to 20, so a kind sits at its number less one: kind 5 is option 4,
    // and OnValueChange_VoiceKind adds the one back. Both places must change together if the first
    // kind does.
    for (int k = 1; k <= 20; ++k) names.push_back(enumName(static_cast<Sys::eVoiceKind>(k)));
    // initVoiceKind runs at each opening of the panel, so without the clearing the twenty names
    // would pile up.
    m_voiceKind->options().clear();
    m_voiceKind->addOptions(names);
    // Shows the kind kept from the last opening. No change event is raised, so the handler doesn't
    // run while the list is being filled.
    m_voiceKind->setValueWithoutNotify(static_cast<int>(p_voiceKind) - 1);
    setVoiceKindText();
}

void mbSysTestMain::initVoiceUnit() {
    // The slider follows p_voiceUnit here, not the other way round, so the unit chosen earlier
    // survives leaving the panel. The label is written separately since the silent set doesn't
    // reach the change handler.
    if (m_voiceUnit) m_voiceUnit->setValueWithoutNotify(static_cast<float>(p_voiceUnit));
    setVoiceUnitText();
}

void mbSysTestMain::initVoiceZuze() {
    if (m_voiceZuze) m_voiceZuze->setValueWithoutNotify(static_cast<float>(p_voiceZuze));
    setVoiceZuzeText();
}

void mbSysTestMain::setVoiceKindText() {
    // The text found under the drop-down is overwritten with a heading line and the kind's enum
    // name, in place of the option text.
    if (auto caption = labelUnder(m_voiceKind.get()))
        caption->setText("eVoiceKind:\n" + enumName(p_voiceKind));
}

void mbSysTestMain::setVoiceUnitText() {
    if (auto label = labelUnder(m_voiceUnit.get())) label->setText(format("unit:{0}", p_voiceUnit));
}

void mbSysTestMain::setVoiceZuzeText() {
    if (auto label = labelUnder(m_voiceZuze.get())) label->setText(format("Zuze:{0}", p_voiceZuze));
}

void mbSysTestMain::OnValueChange_VoiceKind() {
    if (!m_voiceKind) return;
    p_voiceKind = static_cast<Sys::eVoiceKind>(m_voiceKind->value() + 1);
    setVoiceKindText();
}

void mbSysTestMain::OnValueChange_VoiceUnit() {
    if (!m_voiceUnit) return;
    // The cast drops a fraction: a slider at 3.7 gives unit 3, and the label shows that 3 and not
    // the slider's own value.
    p_voiceUnit = static_cast<int32_t>(m_voiceUnit->value());
    setVoiceUnitText();
}

void mbSysTestMain::OnValueChange_VoiceZuze() {
    if (!m_voiceZuze) return;
    p_voiceZuze = static_cast<int32_t>(m_voiceZuze->value());
    setVoiceZuzeText();
}

void mbSysTestMain::OnClick_VoicePlay() {
    Sys::cVoice::Play(p_voiceUnit, p_voiceKind);
}
void mbSysTestMain::OnClick_VoiceStop() {
    Sys::cVoice::Stop(p_voiceUnit, p_voiceKind);
}
void mbSysTestMain::OnClick_VoicePlayZuze() {
    Sys::cVoice::PlayZuze(p_voiceZuze);
}
void mbSysTestMain::OnClick_VoiceStopZuze() {
    Sys::cVoice::StopZuze(0);
}

void mbSysTestMain::updateVoiceTest() {
    if (!m_voiceText) return;
    auto word = [](bool on) { return on ? "True" : "False"; };
    // Reports on the unit and kind chosen at this moment, so the first line can change when a
    // control is moved, without a sound starting or ending.
    m_voiceText->setText(format("isPlaying:{0}\nisPlayingZuze:{1}",
                                word(Sys::cVoice::IsPlaying(p_voiceUnit, p_voiceKind)),
                                word(Sys::cVoice::IsPlayingZuze(0))));
}

// Mail and notification.

void mbSysTestMain::OnClick_MailTest(int mailType) {
    // The number is cast without a check, so the button that calls this must pass a value of
    // eMailType.
    Sys::cMail(static_cast<Sys::eMailType>(mailType)).Send();
    backToTopMenu();
}

void mbSysTestMain::OnValueChange_TimeSpan() {
    // At a slider value of 30 the text reads "Send" with "30 sec" below it. Both references are
    // needed, so nothing happens when either is unset.
    if (m_timeSpan && m_sendText) m_sendText->setText(format("Send\n{0} sec", m_timeSpan->value()));
}

// Checks.

void mbSysTestMain::OnClick_Check(std::string name) {
    // Names are compared exactly, and one that matches none starts nothing. The checks that
    // download run as routines over several frames; ShortNameTest waits for nothing and is done
    // within the click.
    if (name == "UnitSStest") startRoutine(UnitSStest());
    if (name == "QuestAtlasTest") startRoutine(QuestAtlasTest());
    if (name == "BonusBannerTest") startRoutine(BonusBannerTest());
    if (name == "ShopBannerTest") startRoutine(ShopBannerTest());
    if (name == "StageBannerTest") startRoutine(StageBannerTest());
    if (name == "SummonBannerTest") startRoutine(SummonBannerTest());
    if (name == "UnitStoryTest") startRoutine(UnitStoryTest());
    if (name == "HomeBGTest") startRoutine(HomeBGTest());
    if (name == "ShortNameTest") ShortNameTest();
}

Routine mbSysTestMain::UnitSStest() {
    co_await startRoutine(UnitSStest(1));
}

Routine mbSysTestMain::UnitSStest(int unitId) {
    // The order matters: the pictures are asked for only once the download is reported done, and
    // their names are read before Unload lets them go. While the download isn't reported done, the
    // routine stays at the wait and doesn't reach Unload.
    Common::cUnitScreenShot::Download(unitId);
    co_await until([unitId] { return Common::cUnitScreenShot::IsDownloaded(unitId); });
    // No bomb picture is asked for; the log carries a fixed text in its place.
    Sys::cDebug::LogFormat("mat:{0},bomb:{1},shot:{2},skill:{3}",
                           nameOf(Common::cUnitScreenShot::GetMaterial(unitId)), "bomb nothing",
                           nameOf(Common::cUnitScreenShot::GetShotSprite(unitId)),
                           nameOf(Common::cUnitScreenShot::GetSkillSprite(unitId)));
    Common::cUnitScreenShot::Unload(unitId);
}

Routine mbSysTestMain::QuestAtlasTest() {
    co_await startRoutine(_QuestAtlasTest());
}
Routine mbSysTestMain::_QuestAtlasTest() {
    using A = Common::cQuestAtlas;
    A::Download();
    co_await until([] { return A::IsDownloaded(); });
    std::string text;
    // Each entry is looked up twice, by its number and by a name padded to four digits: 42 also
    // goes in as "unique0042". That gives twenty lines for the ten numbers.
    for (int n : {42, 43, 44, 45, 46, 47, 48, 54, 55, 56}) {
        text += format("{2}:mat:{0},spr:{1}\n", nameOf(A::GetMaterial(n)), nameOf(A::GetSprite(n)), n);
        const std::string name = format("unique{0:D4}", n);
        text +=
            format("{2}:mat:{0},spr:{1}\n", nameOf(A::GetMaterial(name)), nameOf(A::GetSprite(name)), name);
    }
    // The lines are gathered and logged as one entry, while the atlas is still loaded.
    Sys::cDebug::Log(text);
    A::Unload();
}

// Logs the material and sprite names of one id. The unused branch is discarded at compile time, so
// a banner class needs only the pair of getters that the flag selects.
template <class Banner, bool button>
void logBanner(int64_t id) {
    if constexpr (button)
        Sys::cDebug::LogFormat("id:{2},mat:{0},spr:{1}", nameOf(Banner::GetButtonMaterial(id)),
                               nameOf(Banner::GetButtonSprite(id)), id);
    else
        Sys::cDebug::LogFormat("id:{2},mat:{0},spr:{1}", nameOf(Banner::GetBannerMaterial(id)),
                               nameOf(Banner::GetBannerSprite(id)), id);
}

Routine mbSysTestMain::BonusBannerTest() {
    co_await startRoutine(_BonusBannerTest());
}
Routine mbSysTestMain::_BonusBannerTest() {
    using B = Common::cBonusBanner;
    // Lets go of a set that may still be held from elsewhere before asking for it anew; the wait
    // then belongs to this download.
    B::Unload();
    B::Download();
    co_await until([] { return B::IsDownloaded(); });
    logBanner<B, false>(1000);
    B::Unload();
}

Routine mbSysTestMain::ShopBannerTest() {
    co_await startRoutine(_ShopBannerTest());
}
Routine mbSysTestMain::_ShopBannerTest() {
    using B = Common::cShopBanner;
    B::Download();
    co_await until([] { return B::IsDownloaded(); });
    logBanner<B, true>(3000);
    B::Unload();
}

Routine mbSysTestMain::StageBannerTest() {
    co_await startRoutine(_StageBannerTest());
}
Routine mbSysTestMain::_StageBannerTest() {
    using B = Common::cStageBanner;
    B::Download();
    co_await until([] { return B::IsDownloaded(); });
    // The suffix gives the entries one common type, which the braced list needs. Ids such as
    // 10001000000 exceed the 32-bit limit of 2147483647, so they have to stay 64 bits wide on the
    // way to the getters.
    for (int64_t id : {2001000000LL, 2002000000LL, 2003000000LL, 2004000000LL, 2005000000LL, 5001000000LL,
                       5002000000LL, 5003000000LL, 5004000000LL, 5005000000LL, 10001000000LL})
        logBanner<B, true>(id);
    B::Unload();
}

Routine mbSysTestMain::SummonBannerTest() {
    co_await startRoutine(_SummonBannerTest());
}
Routine mbSysTestMain::_SummonBannerTest() {
    using B = Common::cSummonBanner;
    B::Unload();
    B::Download();
    co_await until([] { return B::IsDownloaded(); });
    for (int64_t id : {2001, 3001, 3002, 4000}) logBanner<B, true>(id);
    B::Unload();
}

Routine mbSysTestMain::UnitStoryTest() {
    co_await startRoutine(_UnitStoryTest());
}
Routine mbSysTestMain::_UnitStoryTest() {
    using S = Common::cUnitStory;
    S::Download(83);
    co_await until([] { return S::isDownloaded(); });
    Sys::cDebug::LogFormat("name:{2},mat:{0},spr:{1}", nameOf(S::GetMaterial("dummy")),
                           nameOf(S::GetSprite("dummy")), "dummy");
    S::Unload();
}

Routine mbSysTestMain::HomeBGTest() {
    co_await startRoutine(_HomeBGTest());
}
Routine mbSysTestMain::_HomeBGTest() {
    Common::cHomeBG::Unload();
    Common::cHomeBG::Download();
    co_await until([] { return Common::cHomeBG::isDownloaded(); });
    Ref<GameObject> made;
    // Without a prefab nothing is made; the routine still waits its ten seconds, skips the steps
    // on the object and unloads.
    if (auto prefab = Common::cHomeBG::GetPrefab()) made = instantiate(*prefab, &transform());
    if (made) made->setActive(true);
    co_await seconds(10);
    // The instance goes before the set it was made from, as it may still be using the set's
    // assets.
    if (made) destroy(made);
    Common::cHomeBG::Unload();
}

void mbSysTestMain::ShortNameTest() {
    using GM::eItemCategory;
    const std::pair<const char*, int> lines[] = {{"Gem:", 1},           {"Coin:", 2},      {"Material:", 3},
                                                 {"ConsumerGoods:", 4}, {"Accessory:", 5}, {"Slate:", 6},
                                                 {"Unit:", 7},          {"Follower:", 8},  {"Sprite:", 10}};
    for (const auto& [label, category] : lines) {
        // Category 6 is asked for with id 1001 and the others with id 1, so the "Slate:" line
        // shows the short name of item 1001.
        const int id = category == 6 ? 1001 : 1;
        Sys::cDebug::Log(label + GM::cLocalize::GetItemShortName(static_cast<eItemCategory>(category), id));
    }
}

}  // namespace Braxo::Debug
