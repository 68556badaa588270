// The tutorial overlay: laid over the current screen the first time the player sees it, it plays
// the tutorial's event script with the mascot, a darkening mask and pictures, every text waiting for
// a tap, and reports the tutorial cleared when the script has run to its end.
#pragma once

#include <memory>
#include <string>

#include "content/gm_enums.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "server/user_listeners.h"
#include "story/event_script.h"

namespace Braxo {
class Picture;
class Text;
}  // namespace Braxo

namespace Braxo::View {
class mbViewDirection;
}  // namespace Braxo::View

namespace Braxo::Story {

class mbZuzeController;

class mbUI_Tutorial final : public Component,
                            public Network::iUpdateTutorialStateListener,
                            public GM::iEventScriptPlayerBase,
                            public GM::iEventScriptPlayerMask,
                            public GM::iEventScriptPlayerZuze,
                            public GM::iEventScriptPlayerImage {
    BRAXO_OBJECT(mbUI_Tutorial, Component)
  public:
    // Authored.
    Ref<Picture> Image;
    std::vector<Ref<View::mbViewDirection>> ImageDirection;
    Ref<Text> Information;
    Ref<GameObject> ZuZeBase;
    Ref<GameObject> ZuZeSrc;
    Ref<GameObject> Darken;
    Ref<View::mbViewDirection> DarkenDirection;
    Ref<GameObject> BalloonBase;
    Ref<GameObject> BalloonModel;
    float BalloonScaleX = 0.2f;
    float BalloonScaleY = 0.5f;
    float TextSizeScaleX = 280;
    float BalloonScaleDeltaX = 0.1f;
    float TextSizeScaleDeltaX = 90;

    Ref<GameObject> m_BalloonInstance;
    Ref<mbZuzeController> m_Zuze;
    Ref<GameObject> m_Overlay;  // the overlay's root, laid over the screens

    static constexpr const char* TUTORIALPREFAB = "Assets/Resources/UI/Tutorial/UI_Tutorial.prefab";
    static constexpr float WAITTIME = 0.25f;
    static constexpr float ZUZEBODYWAIT = 0.3f;

    GM::eTutorialType m_Type{};
    std::string m_KeyPrefix;
    int m_KeyIndex = -1;

    // The one entry for screens: runs the sequence on the persistent game manager and ends when the
    // tutorial has finished or was refused.
    static Routine CoCreate(GM::eTutorialType type, float wait, std::string keyPrefix, int keyIndex,
                            bool force);
    static Routine Execute(GM::eTutorialType type, float wait, std::string keyPrefix, int keyIndex,
                           bool force);
    static void Destroy();
    // Dresses a mascot figure that already stands somewhere (the battle overlay's own) with the
    // atlas pictures: no copy, no balloon.
    static void ModifyZuzeBody01(const Ref<GameObject>& go);

    // Reports a tutorial milestone: the first boss sends the boss-battle event; the first play and
    // the first defeat send nothing.
    static void Tracking(GM::eTutorialType type);
    // The type is cleared in the stored flags.
    static bool CheckClear(GM::eTutorialType type);
    // The type shows pictures of the tutorial atlas.
    static bool IsTutorialAtlasDL(GM::eTutorialType type);
    // An overlay is shown; the back key is ignored meanwhile.
    static bool IsEnableTutorial() { return s_isEnableTutorial; }
    static void setEnableTutorial(bool shown) { s_isEnableTutorial = shown; }
    static mbUI_Tutorial* instance() { return s_instance; }

    void SetUp(GM::eTutorialType tut, const std::string& keyPrefix, int keyIndex);
    void onUpdate() override;
    Routine Play(bool force, float wait);

    void onSuccessUpdateTutorialState(Network::cReply<Network::cTutorialState>) override {}
    void onFailedUpdateTutorialState(int) override {}

    // ---- the script player
    Routine InformationOn(GM::ScriptParam param) override;
    Routine InformationOff(GM::ScriptParam param) override;
    Routine VoiceOn(GM::ScriptParam) override;
    Routine VoiceOff(GM::ScriptParam) override;
    Routine Wait(GM::ScriptParam param) override;
    Routine Tap(GM::ScriptParam param) override { return Wait(std::move(param)); }
    Routine ExitPlay() override;
    bool IsBreak() const override { return false; }
    void setIsBreak(bool) override {}
    Routine MaskOn(GM::ScriptParam) override { return MaskOn(); }
    Routine MaskOff(GM::ScriptParam) override { return MaskOff(); }
    Routine ZuzeOn(GM::ScriptParam param) override;
    Routine ZuzeOff(GM::ScriptParam param) override;
    Routine ZuzeVoiceOn(GM::ScriptParam param) override;
    Routine ZuzeVoiceOff(GM::ScriptParam param) override;
    Routine ImageLoad(GM::ScriptParam param) override;
    Routine ImageOn(GM::ScriptParam param) override;
    Routine ImageOff(GM::ScriptParam param) override;

    Routine ShowText(std::string txt);
    Routine HideText();
    Routine MaskOn();
    Routine MaskOff();
    // The balloon's horizontal parameter for a text of that width.
    float balloonScaleFor(float textWidth) const;
    // The seconds a "$wait" or "$tap" command asks for before its tap; none for an unreadable value.
    static std::optional<float> waitSeconds(const GM::ScriptParam& param, float fallback);

    static void describe(Type<mbUI_Tutorial>& type);

  private:
    // While a retry window waits for the player, the overlay is out of sight and out of reach.
    void followRetryWindow();
    void standAside(bool aside);
    bool m_Aside = false;
    float m_AsideAlpha = 1;
    bool m_AsideBlocks = true;

    static inline bool s_isEnableTutorial = false;
    static inline mbUI_Tutorial* s_instance = nullptr;
};

}  // namespace Braxo::Story
