// The story window: plays one story (before a stage, a scene inside a stage, or a unit's own) from
// the text table through the event script player, with the story's pictures and voices, the
// mascot, a name plate, and the auto-advance and skip buttons. Three window templates carry it:
// "PreStageStory", "StageStory" and "UnitStory".
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "framework/window_base.h"
#include "story/event_script.h"

namespace Braxo {
class Button;
class Picture;
class Sprite;
class Text;
}  // namespace Braxo

class mbUI_HomeUnitImage;

namespace Braxo::View {
class mbView_Base;
class mbViewDirection;
}  // namespace Braxo::View

namespace Braxo::Story {

class mbZuzeController;

class mbWindow_StageStory final : public View::mbWindow_Base,
                                  public GM::iEventScriptPlayerBase,
                                  public GM::iEventScriptPlayerZuze,
                                  public GM::iEventScriptPlayerUnit,
                                  public GM::iEventScriptPlayerImage,
                                  public GM::iEventScriptPlayerName,
                                  public GM::iEventScriptPlayerBgm,
                                  public GM::iEventScriptPlayerMask {
    BRAXO_OBJECT(mbWindow_StageStory, View::mbWindow_Base)
  public:
    enum class eStoryMode : int32_t { None = 0, Pre = 1, Stage = 2, Unit = 3 };

    static constexpr float ZUZEBODYWAIT = 0.3f;
    static constexpr float FADETIME = 0.25f;
    static constexpr float DEFAULTWAIT = 1.0f;
    static constexpr float WAITTIME = 0.25f;
    static constexpr const char* KeyPrefixPre = "PreStageStory";
    static constexpr const char* KeyPrefix = "StageStory";
    static constexpr const char* KeyPrefixUnit = "UnitStory";

    // Authored.
    Ref<Picture> Image;
    std::vector<Ref<View::mbViewDirection>> ImageDirection;
    Ref<Text> Information;
    Ref<Text> Information2;
    Ref<Text> TextName;
    Ref<GameObject> NamePlate;  // the plate behind the name, shown with it
    Ref<View::mbViewDirection> InformationDirection;
    Ref<GameObject> ZuZeBase;
    Ref<GameObject> ZuZeSrc;
    Ref<GameObject> Darken;
    Ref<View::mbViewDirection> DarkenDirection;
    Ref<GameObject> Fade;
    Ref<View::mbViewDirection> FadeDirection;
    Ref<::mbUI_HomeUnitImage> UnitImage;
    Ref<Button> AutoButton;
    std::vector<Ref<Sprite>> AutoButtonImage;
    Ref<Button> SkipButton;
    Ref<GameObject> GachaRoomSrc;

    // State.
    eStoryMode m_Mode = eStoryMode::None;
    int64_t m_StageId = 0;
    std::vector<std::string> StoryScripts;
    Ref<mbZuzeController> m_Zuze;
    bool m_IsWindowVisible = false;
    bool m_IsNameOn = false;
    float WaitTime = 1;
    float TapTime = 1;
    std::function<void()> InAction;
    std::function<void()> OutAction;
    bool isTutorial = false;
    bool m_IsBreak = false;

    // ---- entries
    static Routine ExecutePre(Ref<View::mbWindow_Base> win, int64_t id, bool force);
    static Routine Execute(Ref<View::mbView_Base> view, int64_t id, int index);
    static Routine Execute(int64_t id, int index);
    static Routine ExecuteUnit(Ref<View::mbView_Base> view, int id, std::function<void()> inAction,
                               std::function<void()> outAction);
    static Routine ExecuteUnit(Ref<View::mbWindow_Base> win, int id, std::function<void()> inAction,
                               std::function<void()> outAction);
    static bool ShouldPlayPre(int64_t id);
    static bool ShouldPlay(int64_t id);
    static bool CheckUnit(int id);
    static int getExIndex(int64_t id, int index) { return index + static_cast<int>(id % 1000) * 1000; }
    static bool IsPalying() { return s_playing; }

    // ---- the window's own sequence
    Routine PlayPre(int64_t id);
    Routine Play(int64_t id, int index);
    Routine PlayUnit(int id, bool needroom);
    std::optional<std::vector<GM::cEventScriptCommands::Com>> CommandParse(const std::string& key, int index);
    std::optional<std::vector<GM::cEventScriptCommands::Com>> CommandParse(int id);
    Routine CommandPlay(std::optional<std::vector<GM::cEventScriptCommands::Com>> commands);
    void SetUp();

    void OnClickSkip();
    void OnClickAuto();
    void ApplyAutoButton();
    void ButtonEnable(bool enable);

    bool IsPre() const { return m_Mode == eStoryMode::Pre; }
    bool IsStage() const { return m_Mode == eStoryMode::Stage; }
    bool IsAuto() const;
    bool IsVoicePlaying() const;
    bool IsWindowVisible() const { return m_IsWindowVisible; }
    bool IsNameOn() const { return m_IsNameOn; }

    static Braxo::Wait WaitAnim();
    static Braxo::Wait WaitDirection(Ref<View::mbViewDirection> dir);

    // ---- the script player
    Routine InformationOn(GM::ScriptParam param) override;
    Routine InformationOff(GM::ScriptParam param) override;
    Routine VoiceOn(GM::ScriptParam param) override;
    Routine VoiceOff(GM::ScriptParam param) override;
    Routine Wait(GM::ScriptParam param) override;
    Routine Tap(GM::ScriptParam param) override;
    Routine ExitPlay() override;
    bool IsBreak() const override { return m_IsBreak; }
    void setIsBreak(bool value) override { m_IsBreak = value; }
    Routine ZuzeOn(GM::ScriptParam param) override;
    Routine ZuzeOff(GM::ScriptParam param) override;
    Routine ZuzeVoiceOn(GM::ScriptParam param) override;
    Routine ZuzeVoiceOff(GM::ScriptParam param) override;
    Routine UnitOn(GM::ScriptParam param) override;
    Routine UnitOff(GM::ScriptParam param) override;
    Routine ImageLoad(GM::ScriptParam param) override;
    Routine ImageOn(GM::ScriptParam param) override;
    Routine ImageOff(GM::ScriptParam param) override;
    Routine NameOn(GM::ScriptParam param) override;
    Routine NameOff(GM::ScriptParam param) override;
    Routine BgmOn(GM::ScriptParam param) override;
    Routine BgmOff(GM::ScriptParam param) override;
    Routine MaskOn(GM::ScriptParam param) override;
    Routine MaskOff(GM::ScriptParam param) override;

    // The seconds a "$wait" or "$tap" value gives: the fallback when there is none, none when the
    // value is not a number.
    static std::optional<float> secondsOf(const GM::ScriptParam& param, float fallback);
    // One frame of a tap wait: false once it is over.
    struct cTapWait {
        float remaining = 0;
        bool released = false;
        bool voiceAtStart = false;
    };
    static bool keepWaitingForTap(cTapWait& state, bool held, bool autoPlay, bool voicePlaying,
                                  float frameTime);

    // The back key leaves a story alone: the skip button ends it, and the entries that wait for the
    // story must not lose the window under them.
    bool ShouldIgnoreBackButtonManager() override { return true; }

    void onCreate() override;
    void onDestroy() override;
    static void describe(Type<mbWindow_StageStory>& type);

  private:
    Routine showText(std::string text);
    void clearPicture();
    // Field 1, or a logged skip of the command when it is missing.
    const std::string* required(const GM::ScriptParam& param, const char* command) const;
    static inline bool s_playing = false;
};

}  // namespace Braxo::Story
