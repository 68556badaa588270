// The home screen: the home information from the home model, the background, the unit picture,
// the banner carousel and the present list; the presentation sequence (background, home
// tutorial, login bonus, beginner package, notices); the mascot's talk once the login bonus is
// over; and the badges of presents, challenges, notices and the weekly standing, kept up to date
// every frame.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/random.h"
#include "framework/back_button_manager.h"
#include "framework/view_base.h"
#include "server/purchase_listeners.h"
#include "server/request_dropped.h"
#include "story/event_script.h"

namespace Braxo {
class Animator;
class Camera;
class Picture;
class Text;
}  // namespace Braxo

namespace Braxo::Story {
class mbZuzeController;
}

namespace Braxo::Network {
struct cHomeBanner;
}

class mbUI_BannerSelector;
class mbUI_HomeScore;
class mbUI_HomeUnitImage;

namespace Braxo::View {

class mbView_Home final : public mbView_Base,
                          public GM::iEventScriptPlayerBase,
                          public GM::iEventScriptPlayerZuze,
                          public Network::IGetPurchaseInfoListener,
                          public Network::iRequestDroppedListener,
                          public iQuitDialogHost {
    BRAXO_OBJECT(mbView_Home, mbView_Base)
  public:
    static constexpr unsigned FLGICON_GIFT = 1;
    static constexpr unsigned FLGICON_CHALLENGE = 2;
    static constexpr unsigned FLGICON_GSHOP = 4;
    static constexpr unsigned FLGICON_NOTICE = 8;
    static constexpr unsigned FLGICON_ALL = 15;
    static constexpr const char* HOMEBGCANVAS = "Canvas-BG_Model";
    static constexpr const char* HOMEUNITCANVAS = "Canvas-HomeUnit";
    static constexpr const char* HOMEUNITCAMERA = "Camera-HomeUnit";
    static constexpr int BEGINNER_PACKAGE_STORE_ID = 101;
    // Bounds of the waits that a request never answered or a silent voice would make endless, in
    // seconds; a failed request ends its wait at once.
    static constexpr float HOME_INFO_WAIT = 75.0f;
    static constexpr float PURCHASE_INFO_WAIT = 75.0f;
    static constexpr float VOICE_START_WAIT = 3.0f;
    // The shared screen background fades out on entering and back in on leaving, in seconds.
    static constexpr float BG_FADE_TIME = 0.25f;

    static constexpr float ZUZEBODYWAIT = 0.3f;
    static constexpr float WAITTIME = 1.0f;
    static constexpr float ZuZeFirstWait = 1.0f;
    static constexpr int ZuZeFirstInterval = 10;
    static constexpr int ZuZeInterval = 4;

    enum class eZuzeCond { None = 0, Play = 1, Close = 2, Standby = 3 };

    // Authored.
    Ref<GameObject> m_GuerrillaShop;
    Ref<Text> m_GuerrillaShopTime;
    Ref<GameObject> m_Chara2D;
    Ref<mbUI_HomeUnitImage> m_CharaChange;
    Ref<mbUI_BannerSelector> m_Banner;
    Ref<GameObject> m_BannerPrefab;
    Ref<mbUI_HomeScore> m_ScoreUI;
    std::vector<Ref<Picture>> m_GiftNum, m_ChallengeNum, m_NoticeNum;
    Ref<GameObject> m_BeginnerPromotionPackageButton;
    Ref<GameObject> m_GiftBack, m_ChallengeBack, m_NoticeBack;
    Ref<GameObject> m_Gift, m_Challenge, m_Notice;
    Ref<GameObject> m_BGParent;
    Ref<GameObject> m_ZuZeBody;
    Ref<GameObject> m_ZuZeSrc;
    Ref<GameObject> m_ZuZeRoot;
    Ref<Text> m_ZuZeMessage;
    Ref<GameObject> BalloonBase;
    Ref<GameObject> BalloonModel;
    float BalloonScaleX = 0.2f;
    float BalloonScaleY = 1.0f;
    float TextSizeScaleX = 280;
    float BalloonScaleDeltaX = 0.1f;
    float TextSizeScaleDeltaX = 90;

    static bool bShowNotice;
    static bool m_PlayGame;
    static bool m_PlayVoiceOnce;

    void OnEnter(OnEnterHandler handler) override;
    void OnLeave(OnLeaveHandler handler) override;
    void OnPreLeave() override;
    static void SetPlayGame() { m_PlayGame = true; }
    void OnSuccessGetPurchaseInfo(
        Network::cReplyArray<Network::ResponseGetPurchaseInfo> responseArray) override;
    // Without the purchases the home goes on as for a player who bought nothing.
    void OnFailedGetPurchaseInfo(int errorCode) override;
    // The purchases given up in the retry window count as a failure: the home goes on at once.
    void onRequestDropped(Network::eListenerType type) override;

    // The script player of the mascot's talk.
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

    void OnClick_Present();
    void OnClick_Challenge();
    void OnClick_WeeklyRanking();
    void OnClick_Notice();
    void OnClick_GurrillaShopBanner();
    void OnClick_BeginnerPromotionPackage();
    void OnClick_ZuZe();
    void ZuzeBreak() { m_IsBreak = true; }
    // The back key's quit question waits for the opening presentation and breaks off the talk.
    bool isEventPlaying() const override { return m_EventPlaying; }
    void breakTalk() override { m_IsBreak = true; }
    void OnClickBanner(const Network::cHomeBanner& banner);
    void CallBackWeb(const std::string& com);

    // The badge digits: a count above 99 shows 99, 0 or less hides the badge; "" for a hidden
    // tens digit.
    struct BadgeDigits {
        bool shown = false;
        std::string tens, ones;
    };
    static BadgeDigits badgeDigits(int count);
    // The balloon's width factor for a text `width` wide, never below 0.
    float balloonWidth(float width) const;
    // The unit shown for a home unit mode: one of the candidates not in the recent history, drawn
    // from `random`; the choice is recorded in the history when it has a slot.
    static int64_t chooseHomeUnit(const std::vector<int64_t>& candidates, std::vector<int>& history,
                                  Random& random);
    // The unit's welcome back on the first home after sign-in: one of its two voices, waited for
    // while it plays. One that has not started within VOICE_START_WAIT (voices off, no clip for
    // the unit) is not waited for.
    static Routine welcomeBack(int unit, int pick);

    int64_t Avatar() const { return m_Avatar; }

    void onUpdate() override;
    // A home torn down with its scene (a dialog that sends the player to the title) was never left:
    // its talk, which runs on the game manager, is broken off here as leaving would.
    void onDestroy() override;

    static void describe(Type<mbView_Home>& type);

  private:
    friend struct HomeTalkProbe;  // the talk tests reach the talk loop and its talk
    void InitHome();
    void TermHome();
    void initLayer();
    void resetLayer();
    Routine SetupBG();
    void DeleteBG();
    Routine SetAvatar();
    Routine ExecHome();
    Routine ExecEtc();
    Routine InitBeginnerPromotionPackageUIEnumerator();
    Routine ExecuteNotice();
    Routine InitBanner();
    Routine InitZuZe();
    Routine ExecZuZe();
    Routine ExecZuZeCom(std::optional<std::vector<GM::cEventScriptCommands::Com>> com);
    Routine CheckVoice();
    Routine ShowText(std::string text);
    Routine HideText();
    Routine WaitForSeconds(float seconds);
    Routine WaitZuzeVoice();
    Routine WaitTapZuZe(float maxSeconds);
    Routine CoTermZuZe();
    // Whether the mascot can still talk: the view and its mascot are there.
    bool mascotAlive() const;
    void setEmotion(int id);
    void offEmotion();
    void ShowZuZe(bool show);
    void setUiNum(const Ref<GameObject>& back, const std::vector<Ref<Picture>>& digits, int count);
    void AnimIcon(const Ref<GameObject>& button, int oldCount, int newCount);
    // The badges, refreshed every frame; the three counts show once every source has answered.
    void updateGuerrillaShop();
    void updateGift();
    void updateChallenge();
    void updateNotice();
    void updateRank();
    void callbackGift(bool success);
    static void ShowIcon(const Ref<GameObject>& icon);
    static void HideIcon(const Ref<GameObject>& icon);
    void stopNotice();
    void startOnManager(Routine routine);

    int64_t m_Avatar = -1;
    Ref<GameObject> m_BGObj;
    unsigned m_flgIcon = 0;
    bool hasGetPurchaseInfoComplete = false;
    std::vector<int> storeIdListOfAtLeastOncePurchasedProducts;
    Ref<GameObject> m_SavedLayerParent;
    Ref<Camera> m_HomeUnitCam;
    bool m_EventPlaying = false;
    int64_t m_lastrank = 0, m_lastpoint = 0;
    int m_lastnoticecount = -1, m_lastgiftcount = -1, m_lastchallange = -1;

    Ref<GameObject> m_BalloonInstance;
    Ref<Animator> m_BalloonDirection;
    Ref<Animator> m_BalloonScale;
    Ref<Story::mbZuzeController> m_Zuze;
    int m_ZuZeTimer = ZuZeFirstInterval;
    std::optional<std::vector<GM::cEventScriptCommands::Com>> m_Com;
    bool m_IsBalloon = false;
    bool m_IsFirst = true;
    bool m_IsOver = false;
    bool m_TalkRunning = false;
    eZuzeCond m_ZuzeCond = eZuzeCond::None;
    bool m_IsBreak = false;
};

}  // namespace Braxo::View
