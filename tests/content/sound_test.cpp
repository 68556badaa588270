// The sound players: effects start at most once a frame, music cross-fades on two players timed
// on the audio clock and waits for its bundle, voices download their bundle on demand, and
// volumes become mixer levels.
#include "core/sound/sound.h"
#include "content/asset_holders.h"
#include "core/debug_setting.h"
#include "core/sound/bgm.h"
#include "core/sound/jingle.h"
#include "core/sound/se.h"
#include "core/sound/voice.h"
#include "engine/scene/game_object.h"
#include "sound_fixture.h"

namespace Braxo::Testing {
namespace {

using namespace Braxo::Sys;

using Sound = SoundPlayers;

TEST_F(Sound, VolumesAreDecibelsOnTheMixer) {
    cSound::setMusicVolume(0.5f);
    float level = 1;
    ASSERT_TRUE(cSound::mixer()->getFloat("MusicVolume", level));
    EXPECT_NEAR(level, -6.0206f, 1e-3);
    cSound::setSeVolume(0);
    cSound::mixer()->getFloat("SeVolume", level);
    EXPECT_FLOAT_EQ(level, -80);
    EXPECT_NEAR(cSound::seVolume(), 0.0001f, 1e-7);
    cSound::setVoiceVolume(2);
    EXPECT_FLOAT_EQ(cSound::voiceVolume(), 1);
    // The master level is the mixer's own, read back as a share.
    ASSERT_TRUE(cSound::mixer()->setFloat("MasterVolume", -12.0412f));
    EXPECT_NEAR(cSound::masterVolume(), 0.25f, 1e-4);
    EXPECT_TRUE(cSound::GetMixerGroup("vo-HOME"));
    EXPECT_FALSE(cSound::GetMixerGroup("nothing"));
}

TEST_F(Sound, AnEffectStartsAtMostOnceAFrame) {
    frame();
    cSe::PlayOneShot(eSeId::UI_PUB_select);
    cSe::PlayOneShot(eSeId::UI_PUB_select);
    frame();
    const float once = lastSample();
    EXPECT_NEAR(once, 0.25f, 0.01f);  // one one-shot, not two on top of each other
    cSe::PlayOneShot(eSeId::UI_PUB_select);
    frame();
    EXPECT_NEAR(lastSample(), 2 * once, 0.01f);  // the next frame's one overlaps the first
}

TEST_F(Sound, OneShotAndLoopShareTheFrameRule) {
    frame();
    cSe::PlayOneShot(eSeId::UI_PUB_error);
    auto player = cSe::Play(eSeId::UI_PUB_error, true);
    ASSERT_TRUE(player);
    EXPECT_FALSE(player->loop());  // the looping start was skipped; the player still comes back
    cSe::Stop(eSeId::UI_PUB_error);
    EXPECT_FALSE(player->isPlaying());
    cSe::Play(eSeId::UI_PUB_error, true);
    EXPECT_FALSE(player->isPlaying());  // not restarted in the same frame
    frame();
    cSe::Play(eSeId::UI_PUB_error, true);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_TRUE(player->loop());
}

// Effects by the names of their list and player, as animation events give them: the same player
// and the same once-a-frame rule as by id; a stop of everything silences each list.
TEST_F(Sound, EffectsByNameAreThePlayersOfTheirIds) {
    frame();
    auto byName = cSe::GetAudioSource("ui_pub", "error");
    ASSERT_TRUE(byName);
    EXPECT_EQ(byName.get(), cSe::GetAudioSource("se_ui_pub", "se_error").get());
    EXPECT_EQ(byName.get(), cSe::GetAudioSource(eSeId::UI_PUB_error).get());
    EXPECT_FALSE(cSe::GetAudioSource("ui_pub", "nothing"));
    EXPECT_FALSE(cSe::GetAudioSource("no_list", "error"));

    EXPECT_FALSE(cSe::IsPlayInFrame("ui_pub", "select"));
    cSe::PlayOneShot("ui_pub", "select");
    EXPECT_TRUE(cSe::IsPlayInFrame("ui_pub", "select"));
    EXPECT_TRUE(cSe::IsPlayInFrame(eSeId::UI_PUB_select));
    EXPECT_FALSE(cSe::IsPlayInFrame("ui_pub", "unknown"));
    cSe::AddPlayInFrame("ui_pub", "quest");
    EXPECT_TRUE(cSe::IsPlayInFrame(eSeId::UI_PUB_quest));

    frame();
    auto looping = cSe::Play("ui_pub", "error", true);
    ASSERT_TRUE(looping);
    EXPECT_TRUE(looping->isPlaying());
    cSe::Stop("UI_PUB_error");
    EXPECT_FALSE(looping->isPlaying());
    frame();
    EXPECT_TRUE(cSe::Play("UI_PUB_error", true));
    cSe::PlayError();
    cSe::StopAll();
    EXPECT_FALSE(looping->isPlaying());
    frame();
    cSe::Play(eSeId::UI_PUB_select, true);
    cSound::StopAll();
    EXPECT_FALSE(cSe::GetAudioSource(eSeId::UI_PUB_select)->isPlaying());
}

TEST_F(Sound, IdsOutsideTheTableResolveToNothing) {
    for (int id : {0, 99, 200, 7701, 204})  // 204: beyond the list's three players
        EXPECT_FALSE(cSe::GetAudioSource(static_cast<eSeId>(id))) << id;
    EXPECT_TRUE(cSe::GetAudioSource(eSeId::UI_PUB_quest));
    EXPECT_FALSE(cSe::IsPlayInFrame(eSeId::UI_PUB_select));
    cSe::PlayOneShot(std::string_view("UI_PUB_select"));
    EXPECT_TRUE(cSe::IsPlayInFrame(eSeId::UI_PUB_select));
    cSe::PlayOneShot(std::string_view("ui_pub_quest"));
    EXPECT_FALSE(cSe::IsPlayInFrame(eSeId::UI_PUB_quest));
    EXPECT_TRUE(logs.contains("error: Requested value 'ui_pub_quest'"));
    EXPECT_EQ(cSe::getSeId("ui_pub", "select"), eSeId::UI_PUB_select);
    EXPECT_EQ(cSe::correctName("se_x"), "se_x");
    EXPECT_EQ(cSe::correctName("x"), "se_x");
}

TEST_F(Sound, PauseTwiceRemembersEachPlayerOnce) {
    frame();
    auto player = cSe::Play(eSeId::UI_PUB_quest, true);
    cSe::Pause();
    cSe::Pause();
    EXPECT_TRUE(player->isPaused());
    cSe::UnPause();
    EXPECT_FALSE(player->isPaused());
    EXPECT_TRUE(player->isPlaying());
    cSe::StopAll();
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(Sound, ListsLoadOnceAndUnloadWarnsWhenNotLoaded) {
    mbAudioList* first = cSoundSource::LoadSe("se_ui_pub");
    ASSERT_TRUE(first);
    EXPECT_EQ(cSoundSource::LoadSe("se_ui_pub"), first);
    // Each player of a list names the mixer group it plays on.
    EXPECT_EQ(first->FindOutput("se_select"), "SE");
    EXPECT_FALSE(first->FindOutput("se_missing"));
    cSoundSource::UnloadSe("se_ui_pub");
    cSoundSource::UnloadSe("se_ui_pub");
    EXPECT_TRUE(logs.contains("warning: cannot unload:Sound/Se/se_ui_pub"));
    cSoundSource::UnloadSeAsset();  // built-in lists are not the bundle's
    EXPECT_TRUE(cSoundSource::LoadSe("se_ui_pub"));
    EXPECT_TRUE(cSoundSource::GetSe("se_ui_pub"));
    cSoundSource::UnloadSeAsset();
    EXPECT_TRUE(cSoundSource::GetSe("se_ui_pub"));
}

// As a battle is left the effects' bundle is fetched again while the battle still plays; an effect
// of the bundle's lists asked for in between is not heard and is no error, and the built-in lists
// play on.
TEST_F(Sound, AnEffectOfTheAbsentBundleGoesUnheard) {
    ASSERT_FALSE(cSeAsset::isDownloaded());
    frame();
    cSe::PlayOneShot(eSeId::SOUND_OFF_dummy);
    EXPECT_FALSE(cSe::GetAudioSource(eSeId::SOUND_OFF_dummy));
    EXPECT_FALSE(logs.contains("error:")) << logs.text();
    cSe::PlayOneShot(eSeId::UI_PUB_select);
    EXPECT_TRUE(cSe::IsPlayInFrame(eSeId::UI_PUB_select));
}

class Music : public Sound {
  protected:
    Music() {
        registerBundle(musicBundle("bgm0001", "bgm_a", 0));
        registerBundle(musicBundle("bgm0002", "bgm_b", 0.25));
    }
    Ref<AudioSource> loopOf(const char* prefab) {
        mbAudioList* list = cSoundSource::LoadBgm(prefab);
        return list ? list->Find("loop") : Ref<AudioSource>();
    }
};

TEST_F(Music, FromSilenceAPieceStartsAtOnce) {
    cBgm::Play(eBgmId::SysTitle, 0.5f);
    EXPECT_TRUE(cBgm::isPlaying());
    const int current = cBgm::currentIndex();
    EXPECT_EQ(current, 1);  // the player that was not current takes it
    EXPECT_EQ(cBgm::player(current).stat(), cBgmPlayer::eStat::PLAY);
    cBgm::Play(eBgmId::SysTitle, 0.5f);  // the same piece goes on without restarting
    EXPECT_EQ(cBgm::currentIndex(), current);
    EXPECT_EQ(cBgm::player(current).stat(), cBgmPlayer::eStat::FADEIN_PLAY);
}

// The sound helper's handlers, as buttons and animation events call them by name: an effect loops
// and stops, a jingle plays, and a piece of music starts and stops.
TEST_F(Music, TheSoundHelpersHandlersPlayAndStopByName) {
    frame();
    auto helper = GameObject::create("Helper")->addComponent<mbSoundSupportBase>();
    helper->PlaySeLoop("UI_PUB_error");
    auto player = cSe::GetAudioSource(eSeId::UI_PUB_error);
    ASSERT_TRUE(player);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_TRUE(player->loop());
    helper->StopSe("UI_PUB_error");
    EXPECT_FALSE(player->isPlaying());
    helper->PlayJingle("Test");
    EXPECT_TRUE(cJingle::isPlaying());
    cJingle::Stop();
    helper->PlayBgm("SysTitle");
    EXPECT_TRUE(cBgm::isPlaying());
    helper->StopBgm();
    frame(60);
    EXPECT_FALSE(cBgm::isPlaying());
}

TEST_F(Music, TheNextPieceStartsWhenTheOldOneHasFadedOut) {
    cBgm::Play(eBgmId::SysTitle, 0.5f);
    frame(70);  // past the second in which a new loop stays quiet
    auto first = loopOf("bgm_a");
    EXPECT_FLOAT_EQ(first->volume(), 0.8f);
    const double requested = audio.time();
    const int old = cBgm::currentIndex();
    cBgm::Play(eBgmId::SysHome, 0.5f);
    const int next = cBgm::currentIndex();
    EXPECT_NE(next, old);
    frame(15);  // a quarter of a second of the fade
    EXPECT_NEAR(cBgm::player(old).fadeVolume(), 0.5f, 0.04f);
    EXPECT_NEAR(first->volume(), 0.8f * cBgm::player(old).fadeVolume(), 1e-4);
    EXPECT_EQ(cBgm::player(next).stat(), cBgmPlayer::eStat::DELAY_PLAY);
    while (cBgm::player(next).stat() == cBgmPlayer::eStat::DELAY_PLAY) frame();
    EXPECT_NEAR(audio.time() - requested, 0.5, 1.5 / 60);
    EXPECT_EQ(cBgm::player(old).stat(), cBgmPlayer::eStat::NONE);
    EXPECT_FALSE(first);  // the old list went when its piece stopped
    // The second piece has an intro of 0.25 s: the loop waits for its end on the audio clock.
    const size_t start = tape->size();
    frame(30);
    auto at = [&](double seconds) {
        return (*tape)[start + static_cast<size_t>(seconds * AudioSystem::kRate)];
    };
    EXPECT_NEAR(at(0.1), 0.8f * 0.5f, 0.01f);   // the intro alone
    EXPECT_NEAR(at(0.4), 0.8f * 0.25f, 0.01f);  // the loop alone
}

TEST_F(Music, APieceWhoseBundleIsMissingStartsWhenItArrives) {
    cBgm::Play(eBgmId::SysLose, 0.5f);
    EXPECT_FALSE(cBgm::isPlaying());
    EXPECT_EQ(cResources::Instance().queued(), 1u);
    registerBundle(musicBundle("bgm0003", "bgm_c", 0));
    frame();
    EXPECT_TRUE(cBgm::isPlaying());
    cBgm::Stop();
    cBgm::Unload();
    EXPECT_FALSE(cResources::IsRegistAssetBundle("bgm0003"));
    EXPECT_TRUE(cResources::IsRegistAssetBundle("bgm0001"));
}

TEST_F(Music, ALateBundleForAReplacedRequestIsQueuedForRemoval) {
    cBgm::Play(eBgmId::SysLose, 0.5f);
    cBgm::Play(eBgmId::SysTitle, 0.5f);
    EXPECT_TRUE(cBgm::isPlaying());
    registerBundle(musicBundle("bgm0003", "bgm_c", 0));
    frame();
    EXPECT_FALSE(cSoundSource::isLive(cBgm::GetAssetPath("bgm_c")));
    cBgm::Unload();
    EXPECT_FALSE(cResources::IsRegistAssetBundle("bgm0003"));
    EXPECT_TRUE(cResources::IsRegistAssetBundle("bgm0001"));  // still playing
}

// Music may be fetched ahead of its first play; a fading stop lowers the piece over its span.
TEST_F(Music, APreloadFetchesOnlyWhatIsMissingAndAStopCanFade) {
    EXPECT_TRUE(cBgm::IsPreloaded(eBgmId::SysTitle));
    EXPECT_FALSE(cBgm::IsPreloaded(eBgmId::SysLose));
    cBgm::Preload(eBgmId::SysTitle);
    EXPECT_EQ(cResources::Instance().queued(), 0u);
    cBgm::Preload(eBgmId::SysLose);
    EXPECT_EQ(cResources::Instance().queued(), 1u);
    registerBundle(musicBundle("bgm0003", "bgm_c", 0));
    frame();
    EXPECT_TRUE(cBgm::IsPreloaded(eBgmId::SysLose));

    cBgm::Play(eBgmId::SysTitle, 0.5f);
    frame(70);
    const int current = cBgm::currentIndex();
    cBgmPlayer& player = cBgm::player(current);
    player.playFade(0.5f);
    EXPECT_EQ(player.stat(), cBgmPlayer::eStat::FADEIN_PLAY);
    player.playFade(0);
    EXPECT_EQ(player.stat(), cBgmPlayer::eStat::PLAY) << "no span: at once";
    EXPECT_FLOAT_EQ(player.fadeVolume(), 1.0f);
    cBgm::Stop(1.0f);
    frame(30);
    EXPECT_NEAR(cBgm::player(current).fadeVolume(), 0.5f, 0.04f);
    frame(40);
    EXPECT_FALSE(cBgm::isPlaying());
}

class Voices : public Sound {
  protected:
    Ref<LoadedBundle> voiceBundle(const std::string& bundle, const std::string& prefab, const char* player) {
        const std::string clip = "assets/abresources/sound/voice/" + prefab + ".wav";
        std::vector<Bake::BundleItem> items{
            {clip, AssetKind::Audio, flatWav(0.2, 0.3f), true},
            textItem("assets/abresources/sound/voice/" + prefab + ".prefab", AssetKind::Template,
                     listJson(prefab, {{player, clip}}, "Voice"))};
        std::string error;
        auto opened = store.open(Bake::writeBundle(bundle, {}, std::move(items)), error);
        EXPECT_TRUE(opened) << error;
        return opened;
    }
};

TEST_F(Voices, NamesComeFromTheIdAndKind) {
    EXPECT_EQ(cVoice::GetAssetBundleName(12, eVoiceKind::Gacha), "voice0012a");
    for (auto kind : {eVoiceKind::Bomb, eVoiceKind::Action, eVoiceKind::Damage, eVoiceKind::Change,
                      eVoiceKind::Action2}) {
        EXPECT_EQ(cVoice::GetAssetBundleName(12, kind), "voice0012d");
        EXPECT_EQ(cVoice::GetPrefabName(12, kind), "vo_unit_0012_stage");
    }
    EXPECT_EQ(cVoice::GetAssetBundleName(3, eVoiceKind::Zuze), "pvoice0003");
    EXPECT_EQ(cVoice::GetPrefabName(3, eVoiceKind::Zuze), "vo_zuze_home_0003");
    EXPECT_EQ(cVoice::GetAssetBundleName(7, eVoiceKind::BossDead), "boss0007");
    EXPECT_EQ(cVoicePlayer::getVoiceName(eVoiceKind::WelcomeBack2), "02");
    EXPECT_EQ(cVoice::GetAudioMixerGroup(eVoiceKind::Zuze), cVoice::eventGroup);
    EXPECT_FALSE(cVoice::GetAudioMixerGroup(eVoiceKind::Story));
}

TEST_F(Voices, AVoiceDownloadsItsBundleThenPlaysOnceAndIsUnloaded) {
    cVoice::Play(12, eVoiceKind::Gacha);
    EXPECT_FALSE(cVoice::IsPlaying(12, eVoiceKind::Gacha));
    EXPECT_EQ(cResources::Instance().queued(), 1u);
    registerBundle(voiceBundle("voice0012a", "vo_unit_0012_gacha", "voice"));
    frame();
    EXPECT_TRUE(cVoice::IsPlaying(12, eVoiceKind::Gacha));
    auto player = cSoundSource::LoadVoice("vo_unit_0012_gacha")->Find("voice");
    EXPECT_EQ(player->output(), cVoice::homeGroup);
    frame(20);  // the line (0.2 s) has ended
    EXPECT_EQ(cVoice::activeCount(), 0u);
    EXPECT_EQ(cVoice::unloadCount(), 1u);
    cVoice::Unload();
    EXPECT_FALSE(cResources::IsRegistAssetBundle("voice0012a"));
}

TEST_F(Voices, TheMascotStopsItsOtherLinesAndVoicesCanBeSwitchedOff) {
    registerBundle(voiceBundle("pvoice0004", "vo_zuze_home_0004", "voice"));
    registerBundle(voiceBundle("pvoice0005", "vo_zuze_home_0005", "voice"));
    cVoice::PlayZuze(4);
    EXPECT_TRUE(cVoice::IsPlayingZuze(4));
    cVoice::PlayZuze(5);
    EXPECT_FALSE(cVoice::IsPlayingZuze(4));
    EXPECT_TRUE(cVoice::IsPlayingZuze(0));
    cVoice::StopAll();
    EXPECT_EQ(cVoice::unloadCount(), 2u);

    cDebugSetting::Init();
    cDebugSetting::setIsNoVoice(true);
    cVoice::Play(4, eVoiceKind::Zuze);
    cVoice::Preload(4, eVoiceKind::Gacha);
    EXPECT_EQ(cVoice::activeCount(), 0u);
    EXPECT_EQ(cVoice::preloadCount(), 0u);
    cDebugSetting::setIsNoVoice(false);
}

// A boss speaks the lines of its own bundle, one kind at a time.
TEST_F(Voices, ABossSpeaksFromItsOwnBundle) {
    registerBundle(voiceBundle("boss0007", "vo_boss_0007", "start"));
    cVoice::PlayBoss(7, eVoiceKind::BossStart);
    EXPECT_TRUE(cVoice::IsPlayingBoss(7, eVoiceKind::BossStart));
    EXPECT_FALSE(cVoice::IsPlayingBoss(7, eVoiceKind::BossDamage));
    EXPECT_FALSE(cVoice::IsPlayingBoss(8, eVoiceKind::BossStart));
    cVoice::StopBoss(7, eVoiceKind::BossStart);
    EXPECT_FALSE(cVoice::IsPlayingBoss(7, eVoiceKind::BossStart));
    cVoice::Unload();
}

TEST_F(Voices, TwoPreloadsOfOneBundleWaitOnce) {
    cVoice::Preload(12, eVoiceKind::Bomb);
    cVoice::Preload(12, eVoiceKind::Damage);
    EXPECT_EQ(cVoice::preloadCount(), 1u);
    EXPECT_FALSE(cVoice::IsDonePreload());
    registerBundle(voiceBundle("voice0012d", "vo_unit_0012_stage", "bomb"));
    EXPECT_TRUE(cVoice::IsDonePreload());
    EXPECT_EQ(cVoice::unloadCount(), 1u);
    // A line preloaded and never spoken has no list to unload: its bundle goes without a warning.
    cVoice::Unload();
    EXPECT_FALSE(cResources::IsRegistAssetBundle("voice0012d"));
    EXPECT_FALSE(logs.contains("cannot unload"));
}

TEST_F(Sound, JinglesRestartOnTheirPlayer) {
    cJingle::Play(eJingleId::Test);
    EXPECT_TRUE(cJingle::isPlaying());
    cJingle::Stop();
    EXPECT_FALSE(cJingle::isPlaying());
    cJingle::Stop();
    cJingle::Play(eJingleId::Max);
    EXPECT_FALSE(cJingle::isPlaying());
    // Unloading its list silences a jingle; a second unload has nothing to take.
    cJingle::Play(eJingleId::Test);
    cSoundSource::UnloadJingle("jingle_test");
    EXPECT_FALSE(cJingle::isPlaying());
    cSoundSource::UnloadJingle("jingle_test");
    EXPECT_TRUE(logs.contains("cannot unload"));
}

}  // namespace
}  // namespace Braxo::Testing
