/*
 * Drives the home screen from entry to exit. Entering starts the background download, the gift
 * list, the banners and the unit choice side by side, then plays one ordered presentation that
 * holds most buttons back through m_EventPlaying. Several routines run on the game manager instead
 * of the view, so they test or hold the view across their waits. They meet in shared members:
 * m_Avatar tells the greeting when a unit is settled, and the bits of m_flgIcon tell the per-frame
 * badge updates when their sources have answered. Leaving undoes the entry: talk, badges, layers,
 * banners, background.
 */
#include "screens/title_home/view_home.h"

#include <algorithm>

#include "content/icon_classes.h"
#include "content/icon_manager.h"
#include "core/debug.h"
#include "core/debug_setting.h"
#include "core/game_manager.h"
#include "core/game_setting.h"
#include "core/local_value.h"
#include "core/misc.h"
#include "core/sound/bgm.h"
#include "core/sound/se.h"
#include "core/sound/voice.h"
#include "core/text_util.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/layout.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/digit_row.h"
#include "framework/generic_shortcut.h"
#include "framework/view_controller.h"
#include "framework/view_direction.h"
#include "framework/window_controller.h"
#include "screens/quests/ui_widgets.h"
#include "screens/rankings/gift_manager.h"
#include "screens/rankings/window_login_bonus.h"
#include "screens/shop/window_shop.h"
#include "screens/title_home/banner_selector.h"
#include "screens/title_home/home_banner_item.h"
#include "screens/title_home/home_manager.h"
#include "screens/title_home/home_score.h"
#include "screens/title_home/home_unit_image.h"
#include "screens/title_home/terms_windows.h"
#include "screens/title_home/view_home_kit.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/pellorin_ui_manager.h"
#include "server/purchase_records.h"
#include "server/records/unit_records.h"
#include "server/user_records.h"
#include "story/ui_tutorial.h"
#include "story/zuze_controller.h"

namespace Braxo::View {
namespace {

using Sys::cGlobalValue;
using Sys::cVoice;

}  // namespace

// Static, so it outlasts a single home view: the first presentation of the run takes the notice
// branch without asking CheckNotice, and later ones depend on its answer.
bool mbView_Home::bShowNotice = false;
bool mbView_Home::m_PlayGame = true;
bool mbView_Home::m_PlayVoiceOnce = false;

// Single references are registered with link, digit lists and floats with field, button handlers
// with method. The compiler checks the member pointers but not the strings, so a renamed member
// needs its string looked at too.
void mbView_Home::describe(Type<mbView_Home>& type) {
    type.link("m_GuerrillaShop", &mbView_Home::m_GuerrillaShop);
    type.link("m_GuerrillaShopTime", &mbView_Home::m_GuerrillaShopTime);
    type.link("m_Chara2D", &mbView_Home::m_Chara2D);
    type.link("m_CharaChange", &mbView_Home::m_CharaChange);
    type.link("m_Banner", &mbView_Home::m_Banner);
    type.link("m_BannerPrefab", &mbView_Home::m_BannerPrefab);
    type.link("m_ScoreUI", &mbView_Home::m_ScoreUI);
    type.field("m_GiftNum", &mbView_Home::m_GiftNum);
    type.field("m_ChallengeNum", &mbView_Home::m_ChallengeNum);
    type.field("m_NoticeNum", &mbView_Home::m_NoticeNum);
    type.link("m_BeginnerPromotionPackageButton", &mbView_Home::m_BeginnerPromotionPackageButton);
    type.link("m_GiftBack", &mbView_Home::m_GiftBack);
    type.link("m_ChallengeBack", &mbView_Home::m_ChallengeBack);
    type.link("m_NoticeBack", &mbView_Home::m_NoticeBack);
    type.link("m_Gift", &mbView_Home::m_Gift);
    type.link("m_Challenge", &mbView_Home::m_Challenge);
    type.link("m_Notice", &mbView_Home::m_Notice);
    type.link("m_BGParent", &mbView_Home::m_BGParent);
    type.link("m_ZuZeBody", &mbView_Home::m_ZuZeBody);
    type.link("m_ZuZeSrc", &mbView_Home::m_ZuZeSrc);
    type.link("m_ZuZeRoot", &mbView_Home::m_ZuZeRoot);
    type.link("m_ZuZeMessage", &mbView_Home::m_ZuZeMessage);
    type.link("BalloonBase", &mbView_Home::BalloonBase);
    type.link("BalloonModel", &mbView_Home::BalloonModel);
    type.field("BalloonScaleX", &mbView_Home::BalloonScaleX);
    type.field("BalloonScaleY", &mbView_Home::BalloonScaleY);
    type.field("TextSizeScaleX", &mbView_Home::TextSizeScaleX);
    type.field("BalloonScaleDeltaX", &mbView_Home::BalloonScaleDeltaX);
    type.field("TextSizeScaleDeltaX", &mbView_Home::TextSizeScaleDeltaX);
    type.method("OnClick_Present", &mbView_Home::OnClick_Present);
    type.method("OnClick_Challenge", &mbView_Home::OnClick_Challenge);
    type.method("OnClick_WeeklyRanking", &mbView_Home::OnClick_WeeklyRanking);
    type.method("OnClick_Notice", &mbView_Home::OnClick_Notice);
    type.method("OnClick_GurrillaShopBanner", &mbView_Home::OnClick_GurrillaShopBanner);
    type.method("OnClick_BeginnerPromotionPackage", &mbView_Home::OnClick_BeginnerPromotionPackage);
    type.method("OnClick_ZuZe", &mbView_Home::OnClick_ZuZe);
    type.method("ZuzeBreak", &mbView_Home::ZuzeBreak);
}

// Runs a routine on the game manager, so that it does not hang on this view's own routines.
// Without a manager the routine is dropped silently.
void mbView_Home::startOnManager(Routine routine) {
    if (auto* host = Sys::mbGameManager::instance()) host->startRoutine(std::move(routine));
}

// ---- entering and leaving

void mbView_Home::OnEnter(OnEnterHandler handler) {
    // InitHome comes first because ExecHome depends on it: it starts the download that SetupBG
    // waits for, and initLayer may replace the m_BGParent under which SetupBG creates the
    // background.
    InitHome();
    mbView_Base::OnEnter(std::move(handler));
    startRoutine(ExecHome());
}

void mbView_Home::InitHome() {
    Common::cHomeBG::Download();
    // Cleared before the gift list is requested. Clearing it afterwards could wipe the bit
    // callbackGift sets if the answer comes at once, and the badges would then stay undrawn.
    m_flgIcon = 0;
    Sys::cBgm::Play(Sys::eBgmId::SysHome, 0.5f);
    cHomeManager::instance()->enter();
    Ref<mbView_Home> self(this);
    cGiftManager::instance()->getList(true, [self](bool ok) {
        if (auto* home = self.get()) home->callbackGift(ok);
    });
    if (auto* message = m_ZuZeMessage.get()) message->gameObject().setActive(false);
    startOnManager(InitBanner());
    CreateGenericShortcut(nullptr);
    startOnManager(SetAvatar());
    initLayer();
}

void mbView_Home::initLayer() {
    auto* chara = m_Chara2D.get();
    // The parent is saved once. On a repeated call without resetLayer the unit may already sit
    // under the home canvas, and saving that would lose the place it has to return to.
    if (chara && !m_SavedLayerParent)
        if (Transform* parent = chara->transform().parent())
            m_SavedLayerParent = Ref<GameObject>(&parent->gameObject());
    if (auto canvas = GameObject::find(HOMEUNITCANVAS); canvas && chara)
        chara->transform().setParent(&canvas->transform(), false);
    if (auto camera = GameObject::find(HOMEUNITCAMERA)) m_HomeUnitCam = camera->getComponent<Camera>();
    if (auto bg = GameObject::find(HOMEBGCANVAS)) m_BGParent = bg;
    if (auto* camera = m_HomeUnitCam.get()) camera->setEnabled(true);
}

void mbView_Home::resetLayer() {
    // A saved parent marks the layer as moved, so a second call, or one without a move before it,
    // does nothing. Clearing it at the end lets the next entry save afresh.
    if (!m_SavedLayerParent) return;
    if (auto* camera = m_HomeUnitCam.get()) camera->setEnabled(false);
    if (auto* chara = m_Chara2D.get()) chara->transform().setParent(&m_SavedLayerParent->transform(), false);
    m_SavedLayerParent = nullptr;
}

void mbView_Home::OnPreLeave() {
    if (auto* picture = m_CharaChange.get()) picture->stopElementEffect();
    mbBgFade::FadeIn(BG_FADE_TIME);
}

void mbView_Home::OnLeave(OnLeaveHandler handler) {
    // The order matters: the carousel drops its banners before the banner assets are unloaded, and
    // DeleteBG destroys the background object before its own unload. The base class gets the
    // handler last, after the home's own cleanup has been done or started.
    TermHome();
    m_EventPlaying = false;
    if (auto* banner = m_Banner.get()) banner->ClearBanner();
    Common::cHomeBanner::Unload();
    DeleteBG();
    cVoice::StopAll();
    mbView_Base::OnLeave(std::move(handler));
}

void mbView_Home::TermHome() {
    // The mascot's ending is a routine and may need further frames, so it goes to the manager
    // while leaving carries on.
    startOnManager(CoTermZuZe());
    stopNotice();
    resetLayer();
}

void mbView_Home::stopNotice() {
    // -1 is a count no source reports as an answer, so the next badge update sees a change and
    // redraws, even if the numbers are the same as on the last visit.
    m_lastnoticecount = m_lastgiftcount = m_lastchallange = -1;
}

// Waits for the download begun in InitHome. Without a prefab it ends early, before the fade, so
// the shared background stays visible instead of leaving an empty screen.
Routine mbView_Home::SetupBG() {
    while (!Common::cHomeBG::isDownloaded()) co_await nextFrame();
    auto prefab = Common::cHomeBG::GetPrefab();
    if (!prefab) co_return;
    m_BGObj = Sys::cPrefabUtil::Create(prefab.get(), m_BGParent.get(), true);
    // First among its siblings means drawn first, so the background lies behind everything else
    // under the same parent.
    if (auto* bg = m_BGObj.get()) bg->transform().setAsFirstSibling();
    // The shared background gives way to the home's own.
    mbBgFade::FadeOut(BG_FADE_TIME);
}

void mbView_Home::DeleteBG() {
    if (m_BGObj) destroy(m_BGObj);
    m_BGObj = nullptr;
    Common::cHomeBG::Unload();
}

// ---- the presentation sequence

Routine mbView_Home::ExecHome() {
    // One presentation at a time. The flag is also what the buttons and the back key's quit
    // question look at, so it has to be set before the first wait.
    if (m_EventPlaying) co_return;
    m_EventPlaying = true;
    // The previous setting is remembered and put back at the end, not simply switched on, so a
    // lock set by someone else survives the presentation.
    bool viewChange = mbGenericShortcut::EnebleViewChange();
    mbGenericShortcut::setEnebleViewChange(false);
    co_await SetupBG();
    co_await Story::mbUI_Tutorial::CoCreate(GM::eTutorialType::HomeFirst, 1.0f, "", -1, false);
    // The debug switch skips the wait for the home information together with the login bonus, not
    // just the bonus window.
    if (!Sys::cDebugSetting::isNoLoginbonus()) {
        auto* windows = mbWindowController::instance();
        if (windows) windows->OpenLoading(&gameObject(), nullptr);
        auto model = cHomeManager::instance();
        // A failed home-information request ends the check at once; one never answered would leave
        // it checking for good, so the wait has a bound.
        float waited = 0;
        while (model->BonusState() == cHomeManager::eBonusState::Checking && waited < HOME_INFO_WAIT) {
            co_await nextFrame();
            waited += HomeViewKit::kFrame;
        }
        // The loop ends by an answer or by the time limit. A state still at Checking means the
        // limit was reached, and only then is the request given up.
        if (model->BonusState() == cHomeManager::eBonusState::Checking) model->giveUpHomeInfo();
        if (windows) windows->CloseLoading();
        co_await mbWindow_LoginBonus::Execute(Ref<mbView_Base>(this));
    }
    // Started without waiting for it: the welcome voice and the mascot run alongside the rest of
    // the sequence. It comes after the login bonus so that they do not talk over it.
    startRoutine(ExecEtc());
    co_await InitBeginnerPromotionPackageUIEnumerator();
    co_await asLongAs(
        [] { return cHomeManager::instance()->NoticeState() == cHomeManager::eNoticeState::Checking; });
    if (!bShowNotice) {
        bShowNotice = true;
        co_await ExecuteNotice();
    } else if (cHomeManager::instance()->CheckNotice()) {
        co_await ExecuteNotice();
    }
    cHomeManager::instance()->ClearEvent();
    m_EventPlaying = false;
    mbGenericShortcut::setEnebleViewChange(viewChange);
}

Routine mbView_Home::InitBeginnerPromotionPackageUIEnumerator() {
    // Reset before the request goes out, because the listener may be answered at once. Resetting
    // it later would erase that answer and leave the loop waiting for the full limit.
    hasGetPurchaseInfoComplete = false;
    Network::cNetworkListenerManager::getPurchaseInfo(this);
    // A failure answers at once; a request never answered ends after the bound, and then no store
    // id counts as bought.
    float waited = 0;
    while (!hasGetPurchaseInfoComplete && waited < PURCHASE_INFO_WAIT) {
        co_await nextFrame();
        waited += HomeViewKit::kFrame;
    }
    const auto& bought = storeIdListOfAtLeastOncePurchasedProducts;
    // The package is offered in the publisher's overlay: without its area the button would lead
    // nowhere.
    auto* overlay = Network::PellorinUIManager::Instance();
    HomeViewKit::show(m_BeginnerPromotionPackageButton,
                      std::find(bought.begin(), bought.end(), BEGINNER_PACKAGE_STORE_ID) == bought.end() &&
                          overlay && overlay->beginnerPromotionPackageArea);
    hasGetPurchaseInfoComplete = false;
}

void mbView_Home::OnSuccessGetPurchaseInfo(
    Network::cReplyArray<Network::ResponseGetPurchaseInfo> responseArray) {
    // The reply replaces the old list instead of adding to it, and a null reply counts as no
    // purchases. The completion flag is set last, since the waiting routine reads the list as soon
    // as it sees the flag.
    storeIdListOfAtLeastOncePurchasedProducts.clear();
    if (responseArray)
        for (const auto& product : *responseArray)
            storeIdListOfAtLeastOncePurchasedProducts.push_back(product.store_id);
    hasGetPurchaseInfoComplete = true;
}

void mbView_Home::OnFailedGetPurchaseInfo(int) {
    storeIdListOfAtLeastOncePurchasedProducts.clear();
    hasGetPurchaseInfoComplete = true;
}

void mbView_Home::onRequestDropped(Network::eListenerType type) {
    // Other request types are ignored, since this view waits in a loop for the purchases alone.
    // The 0 is a filler: the failure handler does not read its argument.
    if (type == Network::eListenerType::GetPurchaseInfo) OnFailedGetPurchaseInfo(0);
}

Routine mbView_Home::ExecuteNotice() {
    co_return;
}

Routine mbView_Home::ExecEtc() {
    auto* views = mbViewController::instance();
    // The greeting belongs to an arrival from the title screen. Coming from another view, or
    // without a view controller, the mascot starts straight away.
    if (!views || views->beforeView() != eView::Title) {
        co_await InitZuZe();
        co_return;
    }
    // m_Avatar has three states: -1 while SetAvatar is still choosing, 0 when there is no unit to
    // show, above 0 a unit id. Waiting for 0 or more therefore ends in both settled cases.
    co_await until([this] { return cGlobalValue::instance().unitList && m_Avatar >= 0; });
    if (m_Avatar < 1) {
        co_await InitZuZe();
        co_return;
    }
    co_await seconds(1.0f);
    // The upper bound of range is exclusive, so the pick is 0 or 1: 1 plays WelcomeBack2, 0 plays
    // WelcomeBack1. The mascot is set up after the voice has ended, so the two do not overlap.
    co_await welcomeBack(static_cast<int>(m_Avatar), Random::shared().range(0, 2));
    co_await InitZuZe();
}

Routine mbView_Home::welcomeBack(int unit, int pick) {
    const auto kind = pick == 1 ? Sys::eVoiceKind::WelcomeBack2 : Sys::eVoiceKind::WelcomeBack1;
    cVoice::Play(unit, kind);
    float waited = 0;
    while (!cVoice::IsPlaying(unit, kind) && waited < VOICE_START_WAIT) {
        co_await nextFrame();
        waited += HomeViewKit::kFrame;
    }
    // If the voice never started, IsPlaying is already false here and the routine ends at once;
    // otherwise it waits until the clip is over.
    co_await asLongAs([unit, kind] { return cVoice::IsPlaying(unit, kind); });
}

// ---- the unit shown

int64_t mbView_Home::chooseHomeUnit(const std::vector<int64_t>& candidates, std::vector<int>& history,
                                    Random& random) {
    // Filters out the recently shown units. With candidates 3, 5, 8 and a history of 5, units 3
    // and 8 are left, and range(0, 2) picks index 0 or 1. Ids are compared as int because the
    // history stores them that way.
    std::vector<int64_t> left;
    for (int64_t id : candidates)
        if (std::find(history.begin(), history.end(), static_cast<int>(id)) == history.end())
            left.push_back(id);
    // No candidates, or all of them in the history. The caller treats -1 as no choice and falls
    // back to the player's avatar.
    if (left.empty()) return -1;
    // Every unit left after the history has the same chance.
    int64_t chosen = left[static_cast<size_t>(random.range(0, static_cast<int32_t>(left.size())))];
    // An empty history means there is no slot to record into, so the choice is returned but not
    // stored.
    if (!history.empty()) Sys::cLocalValue::UpdateHomeUnit(static_cast<int>(chosen), history);
    return chosen;
}

Routine mbView_Home::SetAvatar() {
    // This runs on the game manager and waits for the unit list, so it holds a shared pointer to
    // keep the view's memory valid until it ends.
    auto self = std::static_pointer_cast<mbView_Home>(shared_from_this());
    // Marks the choice as open. Without it, ExecEtc could greet with the unit of the previous
    // visit.
    self->m_Avatar = -1;
    auto mode = Sys::cGameSetting::homeUnitMode();
    auto& global = cGlobalValue::instance();
    if (mode != Sys::eHomeUnitMode::Avatar) {
        co_await until([&global] { return static_cast<bool>(global.unitList); });
        std::vector<int64_t> candidates;
        for (const auto& unit : global.unitList->unit_list) {
            bool take = mode == Sys::eHomeUnitMode::AnyUnit ||
                        (mode == Sys::eHomeUnitMode::AnyMale && unit.gender == GM::eUnitGender::Male) ||
                        (mode == Sys::eHomeUnitMode::AnyFemale && unit.gender == GM::eUnitGender::Female);
            if (take) candidates.push_back(unit.unit_id);
        }
        if (!candidates.empty()) {
            std::vector<int> history = Sys::cLocalValue::GetHomeUnit(static_cast<int>(candidates.size()));
            self->m_Avatar = chooseHomeUnit(candidates, history, Random::shared());
        }
    }
    // The fallback serves three cases: avatar mode, no unit of the wanted gender, and a draw that
    // returned -1.
    if (self->m_Avatar < 1 && global.userInfo()) self->m_Avatar = global.userInfo()->avatar_id;
    if (self->m_Avatar < 1) {
        // 0 says that the choice is settled without a unit. Left at -1, ExecEtc would wait forever
        // and the mascot would never be set up.
        self->m_Avatar = 0;
        co_return;
    }
    if (auto* picture = self->m_CharaChange.get()) {
        picture->setUnit(self->m_Avatar, false);
        picture->startElementEffect(self->gameObject().getComponent<mbViewDirectionEffectInterlock>().get(),
                                    m_PlayGame);
    }
}

// ---- banners

Routine mbView_Home::InitBanner() {
    auto self = std::static_pointer_cast<mbView_Home>(shared_from_this());
    if (Sys::cDebugSetting::isNoHomeBanner()) co_return;
    auto model = cHomeManager::instance();
    co_await model->GetBanner();
    const auto* list = model->BannerInfo();
    auto* prefab = self->m_BannerPrefab.get();
    // The view may have been destroyed during the request. The shared pointer keeps the object
    // readable, but banners must not be created for a destroyed home.
    if (!list || !prefab || self->isDestroyed()) co_return;
    std::vector<Ref<GameObject>> banners;
    for (const auto& info : *list) {
        auto banner = instantiate(*prefab);
        if (auto item = banner->getComponent<UI::mbUI_HomeBannerItem>()) {
            Ref<mbView_Home> home(self.get());
            item->SetInfo(info, [home](const Network::cHomeBanner& tapped) {
                if (auto* view = home.get()) view->OnClickBanner(tapped);
            });
        }
        banners.push_back(banner);
    }
    for (auto& banner : banners) {
        // The carousel gets the whole set at once, after every item is ready. A banner that is
        // gone or has no item component counts as ready, so it cannot hold up the others.
        co_await until([banner] {
            auto item = banner ? banner->getComponent<UI::mbUI_HomeBannerItem>() : nullptr;
            return !item || item->IsOK();
        });
    }
    if (auto* carousel = self->m_Banner.get()) carousel->SetBanner(banners, nullptr);
}

void mbView_Home::OnClickBanner(const Network::cHomeBanner& banner) {
    if (m_EventPlaying) return;
    auto* views = mbViewController::instance();
    if (!views) return;
    // A target view wins over an address: a banner with both changes the view and never opens the
    // web window. One with neither does nothing.
    if (banner.View() != eView::None) {
        Ref<mbView_Home> self(this);
        views->changeViewByBanner(banner.View(), banner.Option(), [self] {
            if (auto* home = self.get()) home->activeGenericShortcutDelegate();
        });
        return;
    }
    if (auto url = banner.URL(); url && !url->empty())
        startRoutine(mbWindow_WebView::ExecWeb(*url, "", false, nullptr, eView::Home));
}

void mbView_Home::CallBackWeb(const std::string& com) {
    // The page's command must match one of the three words exactly; other text is ignored.
    auto* views = mbViewController::instance();
    if (!views) return;
    if (com == "gacha") views->changeViewDirection(eView::NormalGacha, nullptr, true);
    if (com == "event") views->changeViewDirection(eView::Quest, nullptr, true);
    if (com == "shop") views->changeViewDirection(eView::Shop, nullptr, true);
}

// ---- buttons

void mbView_Home::OnClick_Present() {
    // Taps during the presentation are dropped, not queued. The callback tests its reference
    // again, because it runs later and the home may be gone by then. The challenge and ranking
    // buttons work the same way.
    if (m_EventPlaying) return;
    Ref<mbView_Home> self(this);
    changeView(
        eView::Present,
        [self] {
            if (auto* home = self.get()) home->activeGenericShortcutDelegate();
        },
        true);
}

void mbView_Home::OnClick_Challenge() {
    if (m_EventPlaying) return;
    Ref<mbView_Home> self(this);
    changeView(
        eView::NormalChallenge,
        [self] {
            if (auto* home = self.get()) home->activeGenericShortcutDelegate();
        },
        true);
}

void mbView_Home::OnClick_WeeklyRanking() {
    if (m_EventPlaying) return;
    Ref<mbView_Home> self(this);
    changeView(
        eView::WeeklyRanking,
        [self] {
            if (auto* home = self.get()) home->activeGenericShortcutDelegate();
        },
        true);
}

void mbView_Home::OnClick_Notice() {
    if (m_EventPlaying) return;
    // Breaks off the mascot's talk before something else takes the player's attention; the shop
    // banner does the same.
    m_IsBreak = true;
    startRoutine(ExecuteNotice());
}

void mbView_Home::OnClick_GurrillaShopBanner() {
    if (m_EventPlaying) return;
    m_IsBreak = true;
    mbWindow_Shop::GuerrillaShop(Ref<mbView_Base>(this), {});
}

void mbView_Home::OnClick_BeginnerPromotionPackage() {
    auto* overlay = Network::PellorinUIManager::Instance();
    if (!overlay) return;
    Ref<mbView_Home> self(this);
    // The handler is set before the area opens, so an early tap finds it. It checks m_EventPlaying
    // itself, because the view changes at the time of the confirmation, not when the area is
    // opened.
    overlay->onBeginnerPackageOkButtonClicked = [self] {
        auto* home = self.get();
        if (!home || home->m_EventPlaying) return;
        if (auto* views = mbViewController::instance())
            views->changeViewDirection(eView::Shop, nullptr, true);
    };
    overlay->OpenBeginnerPromotionPackageArea();
}

// ---- badges

mbView_Home::BadgeDigits mbView_Home::badgeDigits(int count) {
    BadgeDigits digits;
    if (count <= 0) return digits;
    // A negative place stands for a blank leading digit. So 7 gives tens "" and ones "7", 42 gives
    // "4" and "2", and 120 is first cut to 99.
    std::vector<int> places = cDigitRow::Places(std::min(count, 99), 2);
    digits.shown = true;
    digits.tens = places[0] < 0 ? "" : std::to_string(places[0]);
    digits.ones = std::to_string(places[1]);
    return digits;
}

void mbView_Home::setUiNum(const Ref<GameObject>& back, const std::vector<Ref<Picture>>& digits, int count) {
    BadgeDigits shownDigits = badgeDigits(count);
    if (!shownDigits.shown) {
        HomeViewKit::show(back, false);
        return;
    }
    // The pictures are ordered from the ones upwards, the reverse of the places: for 42, digits[0]
    // shows 2 and digits[1] shows 4. With fewer than two pictures the badge's back is shown
    // without new digits.
    if (digits.size() >= 2 && digits[0] && digits[1]) {
        auto& icons = Common::cIconManager::instance();
        auto sprite = [&icons](const std::string& digit) {
            return icons.getIconSprite(Common::cIconManager::UI_ATLAS, "Home001A_RMenu_SignNumber" + digit);
        };
        digits[1]->gameObject().setActive(!shownDigits.tens.empty());
        if (!shownDigits.tens.empty()) {
            digits[1]->setSprite(sprite(shownDigits.tens));
            digits[1]->setMaterial(icons.getIconMaterial(Common::cIconManager::UI_ATLAS));
        }
        digits[0]->setSprite(sprite(shownDigits.ones));
        digits[0]->setMaterial(icons.getIconMaterial(Common::cIconManager::UI_ATLAS));
    }
    HomeViewKit::show(back, true);
}

void mbView_Home::AnimIcon(const Ref<GameObject>& button, int oldCount, int newCount) {
    // The unknown count -1 is treated as 0, so a first answer of 0 changes nothing, while a first
    // answer of 3 starts the animation. Going from 3 to 0 clears "Notice" and disables the
    // animator.
    int before = std::max(oldCount, 0), after = std::max(newCount, 0);
    if (before == after || !button) return;
    auto animator = button->getComponentInChildren<Animator>();
    if (!animator) return;
    animator->setEnabled(after > 0);
    animator->setBool("Notice", after > 0);
}

void mbView_Home::ShowIcon(const Ref<GameObject>& icon) {
    // Called every frame, so the active state is touched only when it really changes; HideIcon
    // does the same.
    if (icon && !icon->activeSelf()) icon->setActive(true);
}

void mbView_Home::HideIcon(const Ref<GameObject>& icon) {
    if (icon && icon->activeSelf()) icon->setActive(false);
}

void mbView_Home::callbackGift(bool success) {
    // A failed request leaves the bit clear, and the badge counts wait for the complete set of
    // bits.
    if (success) m_flgIcon |= FLGICON_GIFT;
}

// The guerrilla shop's banner stays hidden on home.
void mbView_Home::updateGuerrillaShop() {
    HideIcon(m_GuerrillaShop);
    // The bit is set although the banner is hidden: FLGICON_ALL is 1 + 2 + 4 + 8 = 15, and without
    // this 4 no count would ever be drawn. It is repeated each frame because InitHome clears the
    // bits.
    m_flgIcon |= FLGICON_GSHOP;
}

void mbView_Home::updateGift() {
    // Compares for the full set, not just the gift bit. This runs before the challenge and notice
    // updates, so if those complete the set in this frame, the presents follow in the next one.
    if (m_flgIcon != FLGICON_ALL) return;
    ShowIcon(m_Gift);
    int gifts = cHomeManager::GiftCount();
    if (gifts != m_lastgiftcount) {
        setUiNum(m_GiftBack, m_GiftNum, gifts);
        AnimIcon(m_Gift, m_lastgiftcount, gifts);
        m_lastgiftcount = gifts;
    }
}

void mbView_Home::updateChallenge() {
    int challenges = cHomeManager::ChallengeCount();
    // A negative count means no answer yet, so the bit stays unset and the other badges keep
    // waiting too. 0 is a real answer: it sets the bit and hides the number.
    if (challenges < 0) return;
    m_flgIcon |= FLGICON_CHALLENGE;
    if (m_flgIcon != FLGICON_ALL) return;
    ShowIcon(m_Challenge);
    if (challenges != m_lastchallange) {
        setUiNum(m_ChallengeBack, m_ChallengeNum, challenges);
        AnimIcon(m_Challenge, m_lastchallange, challenges);
        m_lastchallange = challenges;
    }
}

void mbView_Home::updateNotice() {
    int notices = cHomeManager::NoticeCount();
    if (notices < 0) return;
    m_flgIcon |= FLGICON_NOTICE;
    // Same gate and change test as for the challenges, but the notice button itself is not
    // switched on here; only its number and animation change.
    if (m_flgIcon == FLGICON_ALL && notices != m_lastnoticecount) {
        setUiNum(m_NoticeBack, m_NoticeNum, notices);
        AnimIcon(m_Notice, m_lastnoticecount, notices);
        m_lastnoticecount = notices;
    }
}

void mbView_Home::updateRank() {
    auto model = cHomeManager::instance();
    // Not tied to the icon bits. The last values start at 0, so a standing of 0 and 0 writes
    // nothing until one of them changes. stopNotice does not reset them, so a new visit rewrites
    // the score only if it has changed.
    if (model->RankPosition != m_lastrank || model->RankPoint != m_lastpoint) {
        if (auto* score = m_ScoreUI.get()) score->setValue(model->RankPosition, model->RankPoint);
        m_lastrank = model->RankPosition;
        m_lastpoint = model->RankPoint;
    }
}

void mbView_Home::onUpdate() {
    // The shop comes first because it adds its bit without waiting for any answer; the updates
    // after it test the full set.
    updateGuerrillaShop();
    updateGift();
    updateChallenge();
    updateNotice();
    updateRank();
}

}  // namespace Braxo::View
