// The unit detail window's growth steps past the sprites: over limit, rarity up and grade up.
#include "screens/units/window_unit_detail_shared.h"

namespace Braxo::View {

// ---------------------------------------------------------------- over limit

void mbWindow_UnitDetail::openCommon(const std::string& title, const std::string& text,
                                     std::function<void()> confirm) {
    ++m_StackCount;
    OpenWindow("Common", windowObj());
    Ref<GameObject> window = windowObj();
    auto dialog = window ? window->getComponent<mbWindow_CommonDialog>() : Ref<mbWindow_CommonDialog>();
    m_IsOpenCommon = true;
    Sys::mbBackButtonManager::enableBackButton(false);
    if (dialog) {
        dialog->setText(title, text);
        dialog->setTapFunction(std::move(confirm), "", false);
    }
    if (window) window->transform().setAsLastSibling();
}

void mbWindow_UnitDetail::openPageNotice(const std::string& title, const std::string& text) {
    Ref<mbWindow_UnitDetail> self(this);
    openCommon(title, text, [self] {
        auto* window = self.get();
        if (!window) return;
        window->OnClick_Back();
        window->m_IsOpenCommon = false;
        if (auto* w = mbWindowController::instance()) {
            Ref<GameObject> current = w->windowObj();
            if (!current || !current->activeSelf()) w->setWindowObj(Ref<GameObject>(&window->gameObject()));
        }
        // The message closed: the back key is the player's again.
        window->m_BackButton = true;
    });
}

void mbWindow_UnitDetail::OnClick_OverLimitConfirm() {
    if (!m_Unit || m_Unit->overlimit_count >= m_Unit->max_over_limit) return;
    cNetworkListenerManager::getOverLimitItem(this, m_Unit->unit_id);
    openLoading();
    if (auto* filter = m_FilterObj.get()) filter->setActive(true);
}

void mbWindow_UnitDetail::onSuccessGetOverLimitItem(Network::cReply<Network::cOverLimitCostList> list) {
    if (list) startRoutine(OpenOverLimitWindow(*list));
}

void mbWindow_UnitDetail::onFailedGetOverLimitItem(int errorCode) {
    closeLoading();
    UnitDetailShared::logError(errorCode);
    if (auto* filter = m_FilterObj.get()) filter->setActive(false);
}

Routine mbWindow_UnitDetail::OpenOverLimitWindow(Network::cOverLimitCostList list) {
    if (!m_ItemList && !m_ItemListFailed) cNetworkListenerManager::GetUserItemList(this);
    // Without the owned items the panel cannot tell what is lacking: a failed list opens nothing.
    while ((!m_ItemList && !m_ItemListFailed) || !Common::cMaterialIcon::IsDownloaded()) co_await nextFrame();
    closeLoading();
    if (auto* filter = m_FilterObj.get()) filter->setActive(false);
    if (!m_ItemList || !m_Unit) co_return;
    OpenWindow(WINDOW_OVER_LIMIT, {});
    if (Ref<GameObject> panel = windowObj())
        if (auto info = panel->getComponentInChildren<UI::mbUI_OverLimitInfo>(true))
            info->SetDisplay(list, *m_Unit, m_ItemList.get());
}

void mbWindow_UnitDetail::OnClick_OverLimit() {
    if (m_IsOverLimit || !m_Unit) return;
    m_IsOverLimit = true;
    Ref<GameObject> panel = windowObj();
    auto info =
        panel ? panel->getComponentInChildren<UI::mbUI_OverLimitInfo>(true) : Ref<UI::mbUI_OverLimitInfo>();
    const bool levelled = m_Unit->level >= m_Unit->max_level;
    const bool runes = info && info->IsEnoughRune();
    if (levelled && runes) {
        Sys::cSe::PlayOneShot(Sys::eSeId::UI_PUB_execution);
        cNetworkListenerManager::overLimit(this, m_Unit->unit_id);
        openLoading();
        startRoutine(ClassChangeFadeOut());
        return;
    }
    Sys::cSe::PlayOneShot(Sys::eSeId::UI_PUB_tap_general);
    const char* key = !levelled && !runes ? "Error_OverLimitNotEnoughLevelAndRune"
                      : !levelled         ? "Error_OverLimitNotEnoughLevel"
                                          : "Error_OverLimitNotEnoughRune";
    openOverLimitError(key, false);
}

// The over-limit panel steps aside for the error dialog and comes back when it is closed. After a
// refused request the back key, taken while the request was out, is given back and the voice
// preloaded for the presentation is let go.
void mbWindow_UnitDetail::openOverLimitError(const char* key, bool refused) {
    m_KeepWindow = windowObj();
    if (auto* w = mbWindowController::instance()) w->setWindowObj({});
    Ref<mbWindow_UnitDetail> self(this);
    openCommon(GM::cLocalize::Get("UnitDetail_OverLimitErrorTitleText"), GM::cLocalize::Get(key),
               [self, refused] {
                   auto* me = self.get();
                   if (!me) return;
                   if (auto* w = mbWindowController::instance()) w->setWindowObj(me->m_KeepWindow);
                   me->m_KeepWindow = {};
                   me->m_IsOverLimit = false;
                   me->m_IsOpenCommon = false;
                   if (refused) {
                       me->m_BackButton = true;
                       cVoice::Unload();
                   }
                   --me->m_StackCount;
               });
}

void mbWindow_UnitDetail::onSuccessOverLimit(Network::cReply<cUnitData> unitData) {
    if (!unitData) return;
    if (auto& units = UnitDetailShared::session().unitList) units->updateUnitInfo(unitData.get());
    if (!takeShownUnit(*unitData)) return;
    cNetworkListenerManager::GetUserItemList(this);
}

void mbWindow_UnitDetail::onFailedOverLimit(int errorCode) {
    closeLoading();
    UnitDetailShared::logError(errorCode);
    m_IsOverLimit = false;
    const char* key = errorCode == Network::cErrorCode::Error_ItemNotEnough ? "Error_OverLimitNotEnoughRune"
                      : errorCode == Network::cErrorCode::Error_LevelNotEnough
                          ? "Error_OverLimitNotEnoughLevel"
                          : "Error_NetworkConnectionFailed";
    openOverLimitError(key, true);
}

// After an over-limit or grade-up request: a new over-limit count fades the panel out and plays
// the presentation; a refused request (which clears `m_IsOverLimit`) or a grade up, which keeps
// the count, ends here.
Routine mbWindow_UnitDetail::ClassChangeFadeOut() {
    if (!m_Unit) co_return;
    const int unitId = static_cast<int>(m_Unit->unit_id);
    if (!Sys::cDebugSetting::isNoVoice()) cVoice::Preload(unitId, eVoiceKind::Overlimit);
    if (m_PlayVoice != eVoiceKind::None && cVoice::IsPlaying(unitId, m_PlayVoice))
        cVoice::Stop(unitId, m_PlayVoice);
    const int64_t before = m_Unit->overlimit_count;
    m_BackButton = false;
    while (m_Unit && m_Unit->overlimit_count == before) {
        if (!m_IsOverLimit) co_return;
        co_await nextFrame();
    }
    closeLoading();
    UnitDetailShared::show(m_UnitDetailMain, false);
    UnitDetailShared::show(m_CenterBGObj, false);
    setLargePictureEnabled(false);
    Ref<GameObject> panel = windowObj();
    GameObject* body =
        panel && panel->transform().childCount() > 1 ? &panel->transform().child(1).gameObject() : nullptr;
    if (body) body->setActive(false);
    Ref<Picture> faded = panel ? panel->getComponentInChildren<Picture>(true) : Ref<Picture>();
    const Color start = faded ? faded->color() : Color{};
    for (float t = 0; faded && t < m_FadeTime; t += Engine::current().time().deltaTime()) {
        Color c = start;
        c.a = start.a * (1 - t / m_FadeTime);
        faded->setColor(c);
        co_await nextFrame();
    }
    OpenWindow(WINDOW_CLASS_CHANGE_ACTION, {});
    Ref<GameObject> presentation = windowObj();
    auto action = presentation ? presentation->getComponentInChildren<UI::mbUI_ClassChangeAction>(true)
                               : Ref<UI::mbUI_ClassChangeAction>();
    if (action && m_Unit) action->SetDisplay(*m_Unit);
    Display();
    if (faded) faded->setColor(start);
    if (body) body->setActive(true);
    co_await nextFrame();
    UnitDetailShared::show(m_BGModelParent, false);
    for (;;) {
        if (m_UnitDetailMain && m_UnitDetailMain->activeSelf()) break;
        auto animator =
            action && action->m_PosObj ? action->m_PosObj->getComponent<Animator>() : Ref<Animator>();
        if (!animator || animator->normalizedTime() >= 0.55f) {
            if (!Sys::cDebugSetting::isNoVoice()) cVoice::Play(unitId, eVoiceKind::Overlimit);
            break;
        }
        co_await nextFrame();
    }
}

void mbWindow_UnitDetail::OnClick_BackAction() {
    setLargePictureEnabled(true);
    if (Ref<GameObject> current = windowObj()) {
        current->setActive(false);
        if (auto action = current->getComponentInChildren<UI::mbUI_ClassChangeAction>(true))
            action->SkipProcess();
    }
    if (auto* w = mbWindowController::instance()) w->setWindowObj(m_ParentWin);
    showPageAgain();
    m_IsOverLimit = false;
    m_BackButton = true;
    cVoice::StopAll();
    cVoice::Unload();
}

void mbWindow_UnitDetail::showPageAgain() {
    UnitDetailShared::show(m_UnitDetailMain, true);
    UnitDetailShared::show(m_CenterBGObj, true);
    UnitDetailShared::show(m_BGModelParent, true);
    if (auto* parent = m_3DCharaParent.get())
        if (auto animator = parent->getComponent<Animator>()) animator->setTrigger("Ingauge");
    if (auto* parent = m_3DCharaParent.get()) cUnitModelLoader::PoseAll(*parent);
}

// ---------------------------------------------------------------- rarity up

void mbWindow_UnitDetail::OnClick_RarityUp() {
    if (!m_Unit) return;
    ++m_StackCount;
    OpenWindow(WINDOW_RARITYUP, windowObj());
    if (Ref<GameObject> panel = windowObj())
        if (auto info = panel->getComponentInChildren<UI::mbUI_RarityUpInfo>(true))
            info->SetDisplay(m_Unit, m_ItemList);
}

void mbWindow_UnitDetail::OnClick_ActionRarityUp() {
    if (!m_Unit) return;
    OnClick_Back();
    if (Ref<GameObject> current = windowObj(); current && current->transform().childCount() > 0)
        current->transform().child(0).gameObject().setActive(false);
    cNetworkListenerManager::rarityUp(this, m_Unit->unit_id);
    openLoading();
    m_BackButton = false;
}

void mbWindow_UnitDetail::onSuccessRarityUp(Network::cReply<cUnitData> unitData) {
    if (!unitData || !m_Unit) return;
    // The rarity up took coins and materials: the coins held are asked for now, the items once the
    // presentation has closed, so that the next panel's cost holds them against what is left.
    cNetworkListenerManager::getUserCoinInfo(this);
    cUnitData before = *m_Unit;
    m_Unit = std::make_shared<cUnitData>(*unitData);
    UI::cSkillUtil::setUnit(m_Unit);
    startRoutine(RarityUpAction(std::move(before)));
}

Routine mbWindow_UnitDetail::RarityUpAction(cUnitData before) {
    co_await nextFrame();
    closeLoading();
    if (auto* main = m_UnitDetailMain.get(); main && main->transform().childCount() > 1)
        main->transform().child(1).gameObject().setActive(false);
    if (auto* models = m_BGModelParent.get(); models && models->transform().childCount() > 0)
        models->transform().child(0).gameObject().setActive(false);
    OpenWindow(WINDOW_RARITY_UP_ACTION, {});
    if (Ref<GameObject> presentation = windowObj())
        if (auto action = presentation->getComponentInChildren<UI::mbUI_RarityUp>(true); action && m_Unit)
            action->SetDisplay(*m_Unit, before);
    SetBasicInfo();
    SetLimitBreakInfo();
    SetUnitRarityStar();
}

void mbWindow_UnitDetail::OnClick_BackActionRarityUp() {
    if (Ref<GameObject> current = windowObj()) current->setActive(false);
    if (auto* w = mbWindowController::instance()) w->setWindowObj(m_ParentWin);
    // What the presentation hid by its place under the page comes back with the page.
    if (auto* main = m_UnitDetailMain.get(); main && main->transform().childCount() > 1)
        main->transform().child(1).gameObject().setActive(true);
    if (auto* models = m_BGModelParent.get(); models && models->transform().childCount() > 0)
        models->transform().child(0).gameObject().setActive(true);
    showPageAgain();
    m_BackButton = true;
    cNetworkListenerManager::GetUserItemList(this);
    // A rarity up may raise the unit's cost above what its party may field.
    CostOver();
}

void mbWindow_UnitDetail::onFailedRarityUp(int errorCode) {
    closeLoading();
    UnitDetailShared::logError(errorCode);
    // The refused request leaves the window as it was before it.
    Ref<GameObject> current = windowObj();
    if (current && current->transform().childCount() > 0)
        current->transform().child(0).gameObject().setActive(true);
    m_BackButton = true;
    // A rarity up refused for want of materials or coins, or before the unit has broken every limit
    // of its rarity at its level cap, is told to the player over the page, which the panel left for
    // the request; the lacking are named as the panel's cost showed them. Other refusals are only
    // logged.
    using Network::cErrorCode;
    const char* key = errorCode == cErrorCode::Error_ItemNotEnough    ? "Error_RarityUpNotEnoughItem"
                      : errorCode == cErrorCode::Error_CoinNotWorth   ? "Error_RarityUpNotEnoughCoin"
                      : errorCode == cErrorCode::Error_LevelNotEnough ? "Error_RarityUpNotEnoughLevel"
                                                                      : nullptr;
    if (!key || !current || current.get() != &gameObject() || !current->activeInHierarchy()) return;
    std::string text = GM::cLocalize::Get(key);
    if (errorCode != cErrorCode::Error_LevelNotEnough)
        if (auto info = gameObject().getComponentInChildren<UI::mbUI_RarityUpInfo>(true))
            if (std::string lacking = info->ShortOfText(); !lacking.empty()) text += "\n" + lacking;
    m_BackButton = false;
    openPageNotice(GM::cLocalize::Get("UnitDetail_RarityUpErrorTitleText"), text);
}

Routine mbWindow_UnitDetail::CoTuto() {
    for (;;) {
        Ref<GameObject> current = windowObj();
        if (current && current.get() == &gameObject()) break;
        co_await nextFrame();
    }
    co_await Story::mbUI_Tutorial::CoCreate(GM::eTutorialType::RarityUpFirst, 1, {}, -1, false);
}

// ---------------------------------------------------------------- grade up

void mbWindow_UnitDetail::OnClick_GradeUp() {
    if (!m_Unit) return;
    ++m_StackCount;
    OpenWindow(WINDOW_CLASS_CHANGE, windowObj());
    if (Ref<GameObject> panel = windowObj())
        if (auto info = panel->getComponentInChildren<UI::mbUI_GradeUpInfo>(true))
            info->SetDisplay(m_Unit, m_ItemList);
}

void mbWindow_UnitDetail::OnClick_DecideGradeUp() {
    // One grade up at a time: the panel stays in front while its request is out, and a second tap
    // would pay for a second grade.
    if (!m_Unit || m_IsOverLimit || m_IsGradeUp) return;
    m_IsGradeUp = true;
    cNetworkListenerManager::gradeUp(this, m_Unit->unit_id);
    startRoutine(ClassChangeFadeOut());
}

void mbWindow_UnitDetail::onSuccessGradeUp(Network::cReply<cUnitData> unitData) {
    m_IsGradeUp = false;
    if (!unitData) return;
    if (auto& units = UnitDetailShared::session().unitList) units->updateUnitInfo(unitData.get());
    // The grade up took coins and materials: the next panel's cost holds them against what is left.
    cNetworkListenerManager::getUserCoinInfo(this);
    cNetworkListenerManager::GetUserItemList(this);
    if (!takeShownUnit(*unitData)) return;
    // The grade up has no presentation: the page shows the new record and the window is usable.
    // Its panel closes if it is still the one in front; a reply that comes late, after the player
    // has left the panel for another window, leaves that window open.
    Display();
    if (Ref<GameObject> current = windowObj();
        current && current->activeSelf() && mbWindowController::windowName(*current) == WINDOW_CLASS_CHANGE)
        OnClick_Back();
    endGradeUp();
}

void mbWindow_UnitDetail::onFailedGradeUp(std::vector<int> errorCodes) {
    for (int code : errorCodes) UnitDetailShared::logError(code);
    // A grade up refused for want of materials or coins is told to the player still in front of
    // its panel, which comes back when the dialog is closed; other refusals are only logged.
    const char* key = nullptr;
    for (int code : errorCodes) {
        if (code == Network::cErrorCode::Error_ItemNotEnough)
            key = "Error_GradeUpNotEnoughItem";
        else if (code == Network::cErrorCode::Error_CoinNotWorth)
            key = "Error_GradeUpNotEnoughCoin";
        if (key) break;
    }
    Ref<GameObject> current = windowObj();
    if (!key || !current || !current->activeSelf() ||
        mbWindowController::windowName(*current) != WINDOW_CLASS_CHANGE) {
        endGradeUp();
        return;
    }
    m_IsGradeUp = false;
    // The refusal names what is lacking, as the panel's cost showed it.
    std::string text = GM::cLocalize::Get(key);
    if (auto info = current->getComponentInChildren<UI::mbUI_GradeUpInfo>(true))
        if (std::string lacking = info->ShortOfText(); !lacking.empty()) text += "\n" + lacking;
    m_KeepWindow = current;
    if (auto* w = mbWindowController::instance()) w->setWindowObj({});
    Ref<mbWindow_UnitDetail> self(this);
    openCommon(GM::cLocalize::Get("UnitDetail_GradeUpErrorTitleText"), text, [self] {
        auto* me = self.get();
        if (!me) return;
        if (auto* w = mbWindowController::instance()) w->setWindowObj(me->m_KeepWindow);
        me->m_KeepWindow = {};
        me->m_IsOpenCommon = false;
        me->m_BackButton = true;
        --me->m_StackCount;
    });
}

void mbWindow_UnitDetail::endGradeUp() {
    m_IsGradeUp = false;
    // A rarity-up or over-limit presentation that the player opened while the grade up was out
    // keeps the back key until it is closed by its own handler, which puts the page back.
    Ref<GameObject> current = windowObj();
    const std::string name = current && current->activeSelf() ? mbWindowController::windowName(*current) : "";
    if (name != WINDOW_RARITY_UP_ACTION && name != WINDOW_CLASS_CHANGE_ACTION) m_BackButton = true;
}

}  // namespace Braxo::View
