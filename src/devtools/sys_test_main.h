// The system test scene: music, jingle, effect and voice tests, the support mail, a local
// notification panel with no behaviour of its own, and checks that download an atlas or banner
// set, log a few fixed entries of it and unload it again.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/sound/voice.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace Braxo {
// Declared by name only, since the members below merely hold references to them; the source file
// includes the full types.
class AudioSource;
class Dropdown;
class Slider;
class Text;
class Toggle;
}  // namespace Braxo

namespace Braxo::Debug {

class mbSelectMenu;

// The effect names the effect test offers.
struct soAllSeList {
    // The order here is the order of the menu: a click on item 3 plays the entry at index 3.
    std::vector<std::string> list;
    static void describe(Type<soAllSeList>& type);
};

// What the three sound tests share: a name list on a selection menu and the callback of their exit.
class mbSoundTestBase : public Component {
    BRAXO_OBJECT(mbSoundTestBase, Component)
  public:
    Ref<mbSelectMenu> m_selectMenu;
    // Has a value from fill until Remove. While it has none, named() refuses each index.
    std::optional<std::vector<std::string>> m_nameList;
    // Called last in OnClick_Exit, when the list is already gone; it may be empty.
    std::function<void()> m_exitCallback;

    void Remove();
    void SetActive(bool active);
    void OnClick_Exit();

    static void describe(Type<mbSoundTestBase>& type);

  protected:
    // Each derived Setup ends up here. Labels, if given, need one entry for each name in the same
    // order, because a click's index is applied to the names.
    void fill(std::vector<std::string> names, std::function<void()> exitCallback,
              std::optional<std::vector<std::string>> labels = std::nullopt);
    // Must hold before m_nameList is read at an index. With 19 names, 0 to 18 pass, while -1 and
    // 19 are refused.
    bool named(int index) const {
        return m_nameList && index >= 0 && index < static_cast<int>(m_nameList->size());
    }
};

// The base reaches onClick through a cast to this very class and not through a virtual call, so
// fill has to know each test class by name.
class mbBgmTest final : public mbSoundTestBase {
    BRAXO_OBJECT(mbBgmTest, mbSoundTestBase)
  public:
    void Setup(std::function<void()> exitCallback);
    void onClick(int index);
    void OnClick_Stop();
    void OnClick_PauseOn();
    void OnClick_PauseOff();
    static void describe(Type<mbBgmTest>& type);
};

class mbJingleTest final : public mbSoundTestBase {
    BRAXO_OBJECT(mbJingleTest, mbSoundTestBase)
  public:
    void Setup(std::function<void()> exitCallback);
    void onClick(int index);
    void OnClick_Stop();
    static void describe(Type<mbJingleTest>& type);
};

class mbSeTest final : public mbSoundTestBase {
    BRAXO_OBJECT(mbSeTest, mbSoundTestBase)
  public:
    Ref<Object> m_seAllList;  // a data asset of soAllSeList
    Ref<Toggle> m_toggle;
    // The source of the last looped play, kept so that the next click can stop it; empty after a
    // one-shot or a stop.
    Ref<AudioSource> m_prevAudio;

    // The looping state lives in the toggle alone, with no copy here. With no toggle it reads as
    // false and setting it has no effect.
    bool isLoop() const;
    void isLoop(bool loop);
    void Setup(std::function<void()> exitCallback);
    void onClick(int index);
    void OnClick_Stop();
    static void describe(Type<mbSeTest>& type);
};

class mbSysTestMain final : public Component {
    BRAXO_OBJECT(mbSysTestMain, Component)
  public:
    enum class eStat : int32_t { None = -1, TopMenu = 0, BgmTest = 1, JingleTest = 2 };
    // These names are compared with the text that OnClick_ChangePanel receives, so a changed value
    // has to be changed in the scene's buttons too.
    static constexpr const char* TopMenu = "TopMenu";
    static constexpr const char* BgmTest = "BgmTest";
    static constexpr const char* JingleTest = "JingleTest";
    static constexpr const char* SeTest = "SeTest";
    static constexpr const char* MailTest = "MailTest";
    static constexpr const char* LocalNotifyTest = "LocalNotifyTest";
    static constexpr const char* VoiceTest = "VoiceTest";
    static constexpr int NOTIFY_ID = 102;

    Ref<GameObject> m_panelTopMenu;
    Ref<mbBgmTest> m_bgmTest;
    Ref<mbJingleTest> m_jingleTest;
    Ref<mbSeTest> m_seTest;
    Ref<GameObject> m_panelMailTest, m_localNotifyTest, m_voiceTest;
    eStat m_stat = eStat::None;
    Ref<Dropdown> m_voiceKind;
    Ref<Slider> m_voiceUnit, m_voiceZuze;
    Ref<Text> m_voiceText;
    // Has to be one of the kinds 1 to 20 that the drop-down offers, as its option is worked out
    // from this value.
    Sys::eVoiceKind p_voiceKind = Sys::eVoiceKind::Gacha;
    // This and the Zuze number outlive the panel: the sliders write them, and the next opening
    // puts them back on the sliders.
    int32_t p_voiceUnit = 1;
    int32_t p_voiceZuze = 1;
    Ref<Slider> m_timeSpan;
    Ref<Text> m_sendText;

    void OnClick_ChangePanel(std::string panel);
    void OnClick_Exit();
    void backToTopMenu();
    void OnValueChange_VoiceKind();
    void OnValueChange_VoiceUnit();
    void OnValueChange_VoiceZuze();
    void OnClick_VoicePlay();
    void OnClick_VoiceStop();
    void OnClick_VoicePlayZuze();
    void OnClick_VoiceStopZuze();
    void OnClick_MailTest(int mailType);
    void OnValueChange_TimeSpan();
    void OnClick_Send() {}
    void OnClick_Cancel() {}

    // The form without an argument is the one OnClick_Check starts; it runs the other for unit 1
    // and waits for it.
    Routine UnitSStest();
    Routine UnitSStest(int unitId);
    Routine QuestAtlasTest();
    Routine BonusBannerTest();
    Routine ShopBannerTest();
    Routine StageBannerTest();
    Routine SummonBannerTest();
    Routine UnitStoryTest();
    Routine HomeBGTest();
    void ShortNameTest();
    // The checks as the scene's buttons start them.
    void OnClick_Check(std::string name);

    static void describe(Type<mbSysTestMain>& type);

  protected:
    void onStart() override;
    void onUpdate() override;

  private:
    // The only place that writes m_panel, which keeps the name and the panels shown in step.
    void changePanel(const std::string& panel);
    Routine refreshVoiceKindCaption();
    void initVoiceKind();
    void initVoiceUnit();
    void initVoiceZuze();
    void setVoiceKindText();
    void setVoiceUnitText();
    void setVoiceZuzeText();
    void updateVoiceTest();
    // The routines with the underscore do the work; the public ones of the same name start them
    // and wait for their end.
    Routine _QuestAtlasTest();
    Routine _BonusBannerTest();
    Routine _ShopBannerTest();
    Routine _StageBannerTest();
    Routine _SummonBannerTest();
    Routine _UnitStoryTest();
    Routine _HomeBGTest();
    // The name last given to changePanel, empty until onStart has run.
    std::string m_panel;
};

BRAXO_ENUM(mbSysTestMain::eStat, None, TopMenu, BgmTest, JingleTest)

}  // namespace Braxo::Debug
