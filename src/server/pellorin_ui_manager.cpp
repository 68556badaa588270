/*
 * Opens and closes the share panel and the beginner package panel, and claims the reward for a
 * completed share. Each opening or closing is a routine that sets an animator trigger, waits for
 * the length of the animation and then shows or hides objects, with a blocker image up meanwhile.
 * A share call notes which service was used; a successful completion sends the reward request with
 * this object as listener, and both the reply and the failure end in releaseShare. A single
 * instance is kept across scenes.
 */
#include "server/pellorin_ui_manager.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "server/network_listener_manager.h"
#include "server/torvane_manager.h"
#include "server/user_records.h"

namespace Braxo::Network {

// Set by the first instance in onCreate and cleared only when that instance is destroyed, so it is
// null before and after its life.
PellorinUIManager* PellorinUIManager::s_instance = nullptr;

namespace {

// A link that holds no object is skipped silently, here and in the trigger helpers, so a panel
// with parts left unlinked still runs its routines.
void show(const Ref<GameObject>& object, bool on) {
    if (auto* o = object.get()) o->setActive(on);
}

void trigger(const Ref<Animator>& animator, std::string_view name) {
    if (auto* a = animator.get()) a->setTrigger(name);
}

// An animator off the screen takes no transitions, so a trigger set then waits for the next time
// it is shown.
void untrigger(const Ref<Animator>& animator, std::string_view name) {
    if (auto* a = animator.get()) a->resetTrigger(name);
}

bool shown(const Ref<GameObject>& object) {
    auto* o = object.get();
    return o && o->activeSelf();
}

}  // namespace

void PellorinUIManager::setBlocker(bool on) {
    show(blockerImage, on);
}

Routine PellorinUIManager::openShareArea() {
    setBlocker(true);
    show(socialShareArea, true);
    // A fold asked for while the panel was away must not close it again as it opens.
    untrigger(socialShareAnimator, "Close");
    trigger(socialShareAnimator, "Open");
    co_await unscaledSeconds(SOCIAL_SHARE_ANIMATION_DURATION);
    setBlocker(false);
}

Routine PellorinUIManager::closeShareArea() {
    // A reward may come back after the player closed the panel (a LINE share is rewarded on the
    // return to the game): there is nothing left to fold.
    if (!shown(socialShareArea)) co_return;
    setBlocker(true);
    trigger(socialShareAnimator, "Close");
    co_await unscaledSeconds(SOCIAL_SHARE_ANIMATION_DURATION);
    // Hidden only after the wait, since hiding the area at once would cut off the folding
    // animation.
    show(socialShareArea, false);
    setBlocker(false);
}

// Leaves the blocker alone, so it can run beside closeShareArea without changing when input is
// released.
Routine PellorinUIManager::showToast() {
    show(socialShareResultArea, true);
    trigger(socialShareResultAnimator, "ShowToast");
    co_await unscaledSeconds(SOCIAL_SHARE_RESULT_ANIMATION_DURATION);
    show(socialShareResultArea, false);
}

Routine PellorinUIManager::openPackageArea() {
    setBlocker(true);
    show(beginnerPromotionPackageArea, true);
    trigger(beginnerPromotionPackageAnimator, "Open");
    co_await unscaledSeconds(BEGINNER_PACKAGE_ANIMATION_DURATION);
    setBlocker(false);
}

Routine PellorinUIManager::closePackageArea() {
    setBlocker(true);
    trigger(beginnerPromotionPackageAnimator, "Close");
    co_await unscaledSeconds(BEGINNER_PACKAGE_ANIMATION_DURATION);
    setBlocker(false);
    show(beginnerPromotionPackageArea, false);
}

// Waits for the whole closing routine, so the shop callback runs only after the panel is hidden
// and the blocker is off. With no callback set, the panel just closes.
Routine PellorinUIManager::gotoShop() {
    co_await closePackageArea();
    if (onBeginnerPackageOkButtonClicked) onBeginnerPackageOkButtonClicked();
}

void PellorinUIManager::OpenSocialShareArea() {
    startRoutine(openShareArea());
}

// Both routines start in the same call, so the toast appears while the panel is still folding.
void PellorinUIManager::CloseSocialShareArea(bool shouldShowToastMessage) {
    startRoutine(closeShareArea());
    if (shouldShowToastMessage) startRoutine(showToast());
}

// Facebook is not among the services that onApplicationFocus treats as done, so returning to the
// game claims nothing for it; its result has to come through AddSocialShareCompleteReward.
void PellorinUIManager::SocialShareToFacebook() {
    TorvaneManager::SocialShareToFacebook();
    socialSharingProcess = SocialSharingProcess::Facebook;
}

void PellorinUIManager::SocialShareToLine() {
    TorvaneManager::SocialShareToLine();
    socialSharingProcess = SocialSharingProcess::LINE;
}

void PellorinUIManager::SocialShareToWhatsApp() {
    TorvaneManager::SocialShareToWhatsApp();
    socialSharingProcess = SocialSharingProcess::WhatsApp;
}

// Going back to Default also stops later returns to the game from claiming a reward for this
// share.
void PellorinUIManager::releaseShare() {
    setBlocker(false);
    socialSharingProcess = SocialSharingProcess::Default;
}

// A failed share sends no request and only releases the state. After a success the blocker stays
// up until one of the two reply callbacks takes it off.
void PellorinUIManager::AddSocialShareCompleteReward(bool isSuccess) {
    if (!isSuccess) {
        releaseShare();
        return;
    }
    logDebug("[Social Sharing] >>>>>> Social Share Complete, Trying to add reward");
    setBlocker(true);
    cNetworkListenerManager::AddSocialShareCompleteReward(this);
}

void PellorinUIManager::OnAddSocialShareCompleteRewardResponse(
    cReply<ResponseAddSocialShareCompleteReward> response) {
    // Only the exact text "success" brings the toast. A missing reply or any other text closes the
    // panel without one.
    if (response && response->message == "success") {
        logDebug("[Social Sharing] >>>>>> Social Share Reward SUCCESS!!");
        CloseSocialShareArea(true);
    } else {
        startRoutine(closeShareArea());
    }
    releaseShare();
}

// The panel is not closed here, unlike after a reply, so it stays open once the blocker is gone.
void PellorinUIManager::OnAddSocialShareCompleteRewardFailure(int errorCode) {
    logWarning("[Social Sharing] the share reward failed: " + std::to_string(errorCode));
    releaseShare();
}

void PellorinUIManager::OpenBeginnerPromotionPackageArea() {
    startRoutine(openPackageArea());
}

void PellorinUIManager::CloseBeginnerPromotionPackageArea() {
    startRoutine(closePackageArea());
}

void PellorinUIManager::GotoShop() {
    startRoutine(gotoShop());
}

void PellorinUIManager::onApplicationFocus(bool focused) {
    // LINE and WhatsApp say nothing of the share: coming back to the game counts as done.
    if (focused && (socialSharingProcess == SocialSharingProcess::LINE ||
                    socialSharingProcess == SocialSharingProcess::WhatsApp))
        AddSocialShareCompleteReward(true);
}

void PellorinUIManager::onCreate() {
    // A scene that brings a second copy loses it here, and the first one stays in use. The root
    // object is the one kept across scenes, so the whole tree this component sits in survives with
    // it.
    if (s_instance) {
        destroy(object());
        return;
    }
    s_instance = this;
    Engine::current().scenes().keepAcrossScenes(gameObject().transform().root().gameObject());
}

void PellorinUIManager::onDestroy() {
    // The check matters for a rejected copy: its destruction must not clear the pointer to the
    // first instance.
    if (s_instance == this) s_instance = nullptr;
}

// The strings are independent of the C++ names, so renaming a member does not change the name it
// is registered under.
void PellorinUIManager::describe(Type<PellorinUIManager>& type) {
    using P = PellorinUIManager;
    type.link("loadingPrefab", &P::loadingPrefab);
    type.link("blockerImage", &P::blockerImage);
    type.link("socialShareArea", &P::socialShareArea);
    type.link("socialShareResultArea", &P::socialShareResultArea);
    type.link("socialShareAnimator", &P::socialShareAnimator);
    type.link("socialShareResultAnimator", &P::socialShareResultAnimator);
    type.link("beginnerPromotionPackageArea", &P::beginnerPromotionPackageArea);
    type.link("beginnerPromotionPackageAnimator", &P::beginnerPromotionPackageAnimator);
    type.method("OpenSocialShareArea", &P::OpenSocialShareArea);
    type.method("CloseSocialShareArea", &P::CloseSocialShareArea);
    type.method("SocialShareToFacebook", &P::SocialShareToFacebook);
    type.method("SocialShareToLine", &P::SocialShareToLine);
    type.method("SocialShareToWhatsApp", &P::SocialShareToWhatsApp);
    type.method("OpenBeginnerPromotionPackageArea", &P::OpenBeginnerPromotionPackageArea);
    type.method("CloseBeginnerPromotionPackageArea", &P::CloseBeginnerPromotionPackageArea);
    type.method("GotoShop", &P::GotoShop);
}

}  // namespace Braxo::Network
