// The edition's own layer above every screen: the loading indicator, a full-screen input blocker,
// the social-share panel with its reward toast, and the beginner package panel. It plays their
// panel animations and runs the social-share flow, which the game server rewards.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "server/listener.h"

namespace Braxo {
// Declared only, as the header names these two types just as arguments of Ref; code that uses
// their members has to include the full definitions.
class Animator;
class GameObject;
}  // namespace Braxo

namespace Braxo::Network {

struct ResponseAddSocialShareCompleteReward;

// The base is virtual so that a class implementing several listener interfaces holds one shared
// base object.
class IAddSocialShareCompleteRewardListener : public virtual iNetworkListenerBase {
  public:
    // A cReply can be empty, as the purchase listeners show by testing theirs before reading a
    // field.
    virtual void OnAddSocialShareCompleteRewardResponse(
        cReply<ResponseAddSocialShareCompleteReward> response) = 0;
    // The reward request failed.
    virtual void OnAddSocialShareCompleteRewardFailure(int errorCode) = 0;
};

class PellorinUIManager final : public Component, public IAddSocialShareCompleteRewardListener {
    BRAXO_OBJECT(PellorinUIManager, Component)
  public:
    enum class SocialSharingProcess { Default = 0, Facebook = 1, LINE = 2, WhatsApp = 3 };

    static constexpr float SOCIAL_SHARE_ANIMATION_DURATION = 0.25f;
    static constexpr float SOCIAL_SHARE_RESULT_ANIMATION_DURATION = 1.25f;
    static constexpr float BEGINNER_PACKAGE_ANIMATION_DURATION = 0.5f;

    // Hands back the stored pointer as it is and creates nothing, so a caller has to allow for
    // null.
    static PellorinUIManager* Instance() { return s_instance; }

    Ref<GameObject> loadingPrefab;
    Ref<GameObject> blockerImage;
    Ref<GameObject> socialShareArea;
    Ref<GameObject> socialShareResultArea;
    Ref<Animator> socialShareAnimator;
    Ref<Animator> socialShareResultAnimator;
    Ref<GameObject> beginnerPromotionPackageArea;
    Ref<Animator> beginnerPromotionPackageAnimator;
    SocialSharingProcess socialSharingProcess = SocialSharingProcess::Default;
    // Empty until assigned, and calling an empty std::function throws std::bad_function_call, so
    // test it first.
    std::function<void()> onBeginnerPackageOkButtonClicked;

    void OpenSocialShareArea();
    // The flag goes no further as an argument: closeShareArea takes none, and the toast has its
    // own routine, showToast.
    void CloseSocialShareArea(bool shouldShowToastMessage);
    void SocialShareToFacebook();
    void SocialShareToLine();
    void SocialShareToWhatsApp();
    void AddSocialShareCompleteReward(bool isSuccess);
    void OnAddSocialShareCompleteRewardResponse(
        cReply<ResponseAddSocialShareCompleteReward> response) override;
    void OnAddSocialShareCompleteRewardFailure(int errorCode) override;
    void OpenBeginnerPromotionPackageArea();
    void CloseBeginnerPromotionPackageArea();
    void GotoShop();

    void onCreate() override;
    void onDestroy() override;
    void onApplicationFocus(bool focused) override;
    static void describe(Type<PellorinUIManager>& type);

  private:
    // The public methods return void and so cannot co_await an animation themselves; these
    // coroutines can.
    Routine openShareArea();
    Routine closeShareArea();
    Routine showToast();
    Routine openPackageArea();
    Routine closePackageArea();
    // Differs from the public GotoShop only in its first letter, and returns a Routine to be
    // started or awaited.
    Routine gotoShop();
    void setBlocker(bool on);
    void releaseShare();

    // A plain pointer shared by the whole program: it keeps no component alive.
    static PellorinUIManager* s_instance;
};

}  // namespace Braxo::Network
