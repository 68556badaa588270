// The unit detail window's tabs and pages: the info tabs and the zoomed picture, the detail pages,
// the avatar, story, try-out and share buttons, and the sub-windows with the back key.
#include "screens/units/window_unit_detail_shared.h"

namespace Braxo::View {

namespace {

// The zoom-out button under the model parent.
Button* zoomButton(GameObject* holder) {
    if (!holder) return nullptr;
    for (const Ref<Button>& button : holder->getComponentsInChildren<Button>(true))
        if (button->gameObject().name() == "ZoomOut") return button.get();
    return nullptr;
}

// The framed picture under the model parent, which the zoom enlarges.
RectTransform* pictureFrame(GameObject* holder) {
    if (!holder) return nullptr;
    for (const Ref<RectTransform>& rect : holder->getComponentsInChildren<RectTransform>(true))
        if (rect->gameObject().name() == "Frame" && rect->getComponent<Button>()) return rect.get();
    return nullptr;
}

// The zoomed picture stands in the middle of the screen, this many times its size in the page.
constexpr float kZoomedPictureScale = 1.75f;
const Vector2 kZoomedPicturePos{0, 40};

}  // namespace

// ---------------------------------------------------------------- info tabs and the zoomed picture

void mbWindow_UnitDetail::SetInfo(int i) {
    for (size_t j = 0; j < m_Info.size(); ++j) {
        GameObject* page = m_Info[j].get();
        if (!page) continue;
        const int n = static_cast<int>(j);
        page->setActive(n == 0 ? i != 3 : (n == i || (n == 1 && i == 0)));
    }
    for (size_t j = 0; j < m_TopInfoBtn.size(); ++j) {
        Button* button = m_TopInfoBtn[j].get();
        if (!button) continue;
        const int n = static_cast<int>(j);
        button->setInteractable(n != i);
        if (auto image = button->gameObject().getComponentInChildren<Picture>(true))
            Common::cIconManager::GetOnOFFButtonBg(image.get(), n == i || (i == 0 && n == 1));
    }
    if (m_TopInfoBtn.size() > 3)
        if (Button* custom = m_TopInfoBtn[3].get()) {
            const bool hidden = Sys::cDebugSetting::isNoCustomSkill();
            custom->gameObject().setActive(!hidden);
            if (hidden) {
                const float xs[] = {-89.2f, 81.0f};
                for (size_t k = 1; k <= 2; ++k) {
                    Button* tab = m_TopInfoBtn[k].get();
                    Transform* parent = tab ? tab->transform().parent() : nullptr;
                    if (!parent) continue;
                    Vector3 at = parent->localPosition();
                    at.x = xs[k - 1];
                    parent->setLocalPosition(at);
                }
            }
        }
    if (!m_3DChara) m_3DChara = cUnitModelLoader::Find(m_3DCharaParent.get());
    if (i != 3)
        if (GameObject* model = m_3DChara.get(); model && !model->activeSelf()) {
            model->setActive(true);
            Init3DCharaMotion();
        }
}

void mbWindow_UnitDetail::OnClick_Info(int i) {
    if (i == 3) {
        // The custom-skill page shows once the unit's slots are known.
        startRoutine(WaitCustomSkillInfo(3));
        return;
    }
    SetInfo(i);
    GameObject* page = m_Info.size() > 2 ? m_Info[2].get() : nullptr;
    auto scroll = page ? page->getComponentInChildren<ScrollRect>(true) : Ref<ScrollRect>();
    if (!scroll) return;
    if (i == 0 || i == 1) scroll->setVerticalNormalizedPosition(1);
    if (i == 2) scroll->setVertical(true);
}

void mbWindow_UnitDetail::SetBtnState(Button* btn, bool enable) {
    if (!btn) return;
    btn->setInteractable(enable);
    const float alpha = enable ? btn->colors().normalColor.a : 0.78f;
    for (const Ref<Text>& text : btn->gameObject().getComponentsInChildren<Text>(true)) {
        Color c = text->color();
        c.a = alpha;
        text->setColor(c);
    }
}

void mbWindow_UnitDetail::OnClick_ZoomUnitIcon() {
    if (auto* main = m_UnitDetailMain.get()) main->setActive(false);
    if (auto* center = m_CenterBGObj.get()) center->setActive(false);
    if (Button* button = zoomButton(m_BGModelParent.get())) {
        // The zoom-out button covers the screen: it takes touches only while the picture is zoomed.
        button->gameObject().setActive(true);
        button->setEnabled(true);
    }
    if (RectTransform* frame = pictureFrame(m_BGModelParent.get()); frame && !m_PictureZoomed) {
        m_PictureZoomed = true;
        m_FrameRestPos = frame->anchoredPosition();
        m_FrameRestScale = frame->transform().localScale();
        frame->setAnchoredPosition(kZoomedPicturePos);
        frame->transform().setLocalScale(m_FrameRestScale * kZoomedPictureScale);
    }
}

void mbWindow_UnitDetail::OnClick_ZoomOutUnitIcon() {
    if (auto* main = m_UnitDetailMain.get()) main->setActive(true);
    if (auto* center = m_CenterBGObj.get()) center->setActive(true);
    if (auto* parent = m_3DCharaParent.get())
        if (auto animator = parent->getComponent<Animator>()) animator->setTrigger("Ingauge");
    if (Button* button = zoomButton(m_BGModelParent.get())) {
        button->setEnabled(false);
        button->gameObject().setActive(false);
    }
    if (RectTransform* frame = pictureFrame(m_BGModelParent.get()); frame && m_PictureZoomed) {
        m_PictureZoomed = false;
        frame->setAnchoredPosition(m_FrameRestPos);
        frame->transform().setLocalScale(m_FrameRestScale);
    }
    Init3DCharaMotion();
}

// ---------------------------------------------------------------- detail pages

void mbWindow_UnitDetail::OnClick_Detail() {
    if (Ref<GameObject> current = windowObj(); current && current.get() != &gameObject()) {
        m_KeepWindow = current;
        if (auto* w = mbWindowController::instance()) w->setWindowObj({});
    }
    startRoutine(LoadWaitScreenShot(WINDOW_CONFIRM_SHOOT));
}

void mbWindow_UnitDetail::OnClick_SkillDetail() {
    startRoutine(LoadWaitScreenShot(WINDOW_SKILL_Detail));
}

Routine mbWindow_UnitDetail::LoadWaitScreenShot(std::string name) {
    if (!m_Unit) co_return;
    auto* w = mbWindowController::instance();
    if (w) w->OpenLoading(&gameObject(), nullptr);
    const int id = static_cast<int>(m_Unit->unit_id);
    Common::cUnitScreenShot::Download(id);
    const std::string bundle = Sys::cAssetNameManager::GetUnitScreenShotAssetBundleName(id);
    // A screenshot that cannot be fetched leaves the page without its picture.
    while (!Common::cUnitScreenShot::IsDownloaded(id) && !Sys::cResources::IsFailedAssetBundle(bundle))
        co_await nextFrame();
    while (!UI::cSkillUtil::IsOK()) co_await nextFrame();
    if (auto* windows = mbWindowController::instance()) windows->CloseLoading();
    SetDisplaySkillAndShotDetail();
    OpenWindow(name, {});
    if (name == WINDOW_SKILL_Detail) {
        SetWindowBgFilter(true);
    } else if (Ref<GameObject> page = windowObj()) {
        page->transform().setAsLastSibling();
    }
}

void mbWindow_UnitDetail::SetDisplaySkillAndShotDetail() {
    if (!m_Unit) return;
    const cUnitData& u = *m_Unit;
    const int id = static_cast<int>(u.unit_id);
    UI::ShowUnitScreenShots(id, m_SkillImg, m_ShotImg);
    auto text = [this](size_t i, const std::string& value) {
        if (i < m_ConfirmTxt.size()) UnitDetailShared::put(m_ConfirmTxt[i], value);
    };
    const int shownRarity = static_cast<int>(u.rarity) + static_cast<int>(u.rarityup_count);
    text(0, GM::cLocalize::GetPlayerShotName(
                u.shot_type, static_cast<int>(u.shot_level) - UI::GetCorrectionShotLevel(shownRarity) + 1));
    text(2, GM::cLocalize::GetBombName(u.bomb));
    text(4, UI::cSkillUtil::GetActionSkillName());
    text(6, format("{0} {1}", UI::cSkillUtil::GetPartySkillName(), format(LV_TEXT, u.skill_level)));
    SetSkillDetailText();
}

void mbWindow_UnitDetail::SetSkillDetailText() {
    if (!m_Unit || !UI::cSkillUtil::IsOK()) return;
    const std::shared_ptr<Play::cPlayerInformation> info = UI::cSkillUtil::PlayerInfo();
    if (!info) return;
    auto text = [this](size_t i, const std::string& value) {
        if (i < m_ConfirmTxt.size()) UnitDetailShared::put(m_ConfirmTxt[i], value);
    };
    text(1, UI::cUnitSkillTexts::ShotDescription(*m_Unit, *info));
    text(3, UI::cUnitSkillTexts::BombDescription(*m_Unit, *info));
    if (auto skill = UI::cSkillUtil::GetActionSkillInfo()) text(5, *skill);
    if (auto party = UI::cSkillUtil::GetPartySkillInfo()) text(7, *party);
}

std::vector<float> mbWindow_UnitDetail::SetUpParamList(int count, float baseV, float addV, int disits) {
    std::vector<float> list;
    for (int i = 0; i < count; ++i)
        list.push_back(UI::cSkillUtil::RoundingNum(baseV + static_cast<float>(i) * addV, disits));
    return list;
}

// ---------------------------------------------------------------- avatar, story, try-out, share

void mbWindow_UnitDetail::OnClick_Avatar() {
    if (auto* center = m_CenterBGObj.get()) center->setActive(false);
    if (auto* main = m_UnitDetailMain.get()) main->setActive(false);
    OpenWindow(WINDOW_CONFIRM_AVATAR, {});
}

void mbWindow_UnitDetail::OnClick_AvatarSet(bool isSet) {
    OnClick_Back();
    if (auto* main = m_UnitDetailMain.get()) main->setActive(true);
    if (auto* parent = m_3DCharaParent.get())
        if (auto animator = parent->getComponent<Animator>()) animator->setTrigger("Ingauge");
    if (isSet && m_Unit) {
        openLoading();
        cNetworkListenerManager::SetUserAvatarId(this, m_Unit->unit_id);
    }
    if (auto* center = m_CenterBGObj.get()) center->setActive(true);
    Init3DCharaMotion();
}

void mbWindow_UnitDetail::onSuccessSetUserAvatar() {
    cNetworkListenerManager::getUserInfo(this);
}

void mbWindow_UnitDetail::onFailedSetuserAvatar(int errorCode) {
    closeLoading();
    UnitDetailShared::logError(errorCode);
}

void mbWindow_UnitDetail::onSuccessGetUserInfo(Network::cReply<Network::cUserInfo> response) {
    if (response) UnitDetailShared::session().setUserInfo(response);
    if (!m_UnitDetailMain || !UI::cSkillUtil::Unit()) return;
    closeLoading();
    SetAvatarIcon();
}

void mbWindow_UnitDetail::onFailedGetUserInfo(int errorCode) {
    closeLoading();
    UnitDetailShared::logError(errorCode);
}

void mbWindow_UnitDetail::OnClick_PlayStory() {
    if (m_Unit && m_PlayVoice != eVoiceKind::None &&
        cVoice::IsPlaying(static_cast<int>(m_Unit->unit_id), m_PlayVoice))
        cVoice::Stop(static_cast<int>(m_Unit->unit_id), m_PlayVoice);
    startRoutine(PlayStory());
}

Routine mbWindow_UnitDetail::PlayStory() {
    if (!m_Unit) co_return;
    m_BackButton = false;
    auto models = m_BGModelParent ? m_BGModelParent->getComponent<mbViewDirection>() : Ref<mbViewDirection>();
    if (models)
        models->setDirectionParam(mbViewDirection::eDirectionType::Alpha,
                                  mbViewDirection::eDirectionType::Alpha, 0.15f);
    auto page = m_UnitDetailMain ? m_UnitDetailMain->getComponent<mbViewDirection>() : Ref<mbViewDirection>();
    if (page) {
        page->startDirection(false, true, false);
        while (page && page->isRunDirection()) co_await nextFrame();
    }
    co_await Story::mbWindow_StageStory::ExecuteUnit(this, static_cast<int>(m_Unit->unit_id), {}, {});
    co_await nextFrame();
    if (auto* main = m_UnitDetailMain.get()) main->setActive(true);
    Init3DCharaMotion();
    if (page) {
        page->startDirection(true, false, false);
        while (page && page->isRunDirection()) co_await nextFrame();
    }
    m_BackButton = true;
    if (models)
        models->setDirectionParam(mbViewDirection::eDirectionType::Animation,
                                  mbViewDirection::eDirectionType::Animation, 0.3f);
}

void mbWindow_UnitDetail::OnClick_TestRoom() {
    // The try-out hides the window, and a hidden window's routines end: an opening or a unit switch
    // cut short never asks for the unit's slots, and the custom-skill page then waits for them for
    // ever. While the window is busy (the back key is held off), the try-out does not start; once
    // it starts, the window is busy until it shows again, so that the back key cannot close it
    // under the black cover and let a tap open another window that the try-out would cut short.
    if (!m_BackButton) return;
    m_BackButton = false;
    if (m_Unit && m_PlayVoice != eVoiceKind::None &&
        cVoice::IsPlaying(static_cast<int>(m_Unit->unit_id), m_PlayVoice))
        cVoice::Stop(static_cast<int>(m_Unit->unit_id), m_PlayVoice);
    startRoutine(UI::DirectionTestRoom(m_BlackObj, Ref<GameObject>(&gameObject()),
                                       m_Unit ? static_cast<int>(m_Unit->unit_id) : 0));
}

void mbWindow_UnitDetail::OpenSocialShare() {
    UI::OpenUnitShare();
}

void mbWindow_UnitDetail::OnClick_ShopSellItem() {
    if (m_SellOpen) return;
    m_SellOpen = true;
    startRoutine(OpenPawnShop());
}

// The pawn shop lists what the shop's last lists held: the window asks for them first, since the
// player may never have opened the shop, or have won and spent items since. Once the shop closes,
// the coins and items it changed are read again.
Routine mbWindow_UnitDetail::OpenPawnShop() {
    Ref<mbWindow_UnitDetail> self(this);
    auto model = cShopManager::instance();
    openLoading();
    model->UpdateShopInfo(true);
    while (model->IsBusy()) co_await nextFrame();
    if (!self) co_return;
    closeLoading();
    co_await startRoutine(mbWindow_ShopSell::CoPawnShopAtWin(Ref<mbWindow_Base>(this)));
    if (!self) co_return;
    m_SellOpen = false;
    cNetworkListenerManager::getUserCoinInfo(this);
    cNetworkListenerManager::GetUserItemList(this);
}

// ---------------------------------------------------------------- sub-windows and the back key

bool mbWindow_UnitDetail::directionRunning() const {
    Ref<GameObject> current = windowObj();
    GameObject* object = current ? current.get() : const_cast<GameObject*>(&gameObject());
    auto direction = object->getComponent<mbViewDirection>();
    return direction && direction->isRunDirection();
}

void mbWindow_UnitDetail::ClearStackWindow() {
    for (int i = 0; i < m_StackCount; ++i) GetReturnBackWin();
    m_StackCount = 0;
    if (auto* w = mbWindowController::instance()) w->setWindowObj(Ref<GameObject>(&gameObject()));
}

void mbWindow_UnitDetail::SetWindowBgFilter(bool enable) {
    GameObject* filter = m_WindowBgFilterObj.get();
    if (!filter) return;
    if (enable) {
        filter->setActive(true);
        if (auto direction = filter->getComponent<mbViewDirection>())
            direction->startDirection(true, false, false);
    } else if (auto direction = filter->getComponent<mbViewDirection>()) {
        direction->startDirection(false, true, false);
    } else {
        filter->setActive(false);
    }
}

UI::mbUI_SpriteList* mbWindow_UnitDetail::currentList() const {
    Ref<GameObject> current = windowObj();
    if (!current) return nullptr;
    return current->getComponentInChildren<UI::mbUI_SpriteList>(true).get();
}

void mbWindow_UnitDetail::OnClick_Back() {
    auto* w = mbWindowController::instance();
    if (!w) return;
    if (auto* list = currentEquipList()) list->Exit();
    // Toggling the current sub-window closes it only while it is shown: a dialog whose own button
    // already closed it calls this from its callback, and a toggle would open it again.
    auto closeCurrent = [&] {
        Ref<GameObject> current = w->windowObj();
        if (current && current.get() != &gameObject() && current->activeSelf()) ActiveWindow();
    };
    if (m_KeepWindow) {
        if (Ref<GameObject> current = w->windowObj(); current && current->activeSelf()) ActiveWindow();
        w->setWindowObj(m_KeepWindow);
        m_KeepWindow = {};
        return;
    }
    if (m_StackCount < 1) {
        closeCurrent();
        if (m_WindowBgFilterObj && m_WindowBgFilterObj->activeSelf()) SetWindowBgFilter(false);
        w->setWindowObj(Ref<GameObject>(&gameObject()));
    } else {
        if (auto* list = currentList()) list->ClearSpriteList();
        Ref<GameObject> back = GetReturnBackWin();
        if (back && back.get() == &gameObject()) {
            // A panel opened from the page itself: closing it leaves the page current.
            closeCurrent();
            w->setWindowObj(back);
        } else if (back) {
            OpenWindow(mbWindowController::windowName(*back), {});
        }
        --m_StackCount;
    }
    if (auto* filter = m_FilterObj.get()) filter->setActive(false);
}

bool mbWindow_UnitDetail::backWindow() {
    Ref<GameObject> current = windowObj();
    if (!current) return false;
    if (current.get() != &gameObject() && mbWindowController::windowName(*current) == WINDOW_CONFIRM_AVATAR) {
        OnClick_AvatarSet(false);
        return true;
    }
    if (Button* zoom = zoomButton(m_BGModelParent.get());
        zoom && zoom->enabled() && zoom->gameObject().activeSelf()) {
        OnClick_ZoomOutUnitIcon();
        return true;
    }
    // The custom-slot window and what it opened step back by its own rules.
    if (auto slot = current->getComponentInParent<mbWindow_SlotCompose>()) {
        slot->OnClick_Back();
        return true;
    }
    if (current.get() == &gameObject()) return false;
    // Over the pawn shop the key closes the shop; over the shop's own questions it waits for them.
    if (m_SellOpen) {
        if (auto shop = current->getComponent<mbWindow_ShopSell>()) shop->OnClickCancel();
        return true;
    }
    OnClick_Back();
    return true;
}

Routine mbWindow_UnitDetail::WaitDirection() {
    Ref<GameObject> dialog = windowObj();
    ActiveWindow();
    while (directionRunning()) co_await nextFrame();
    if (dialog) destroy(dialog);
    if (auto* w = mbWindowController::instance()) w->setWindowObj(m_KeepWindow);
    m_KeepWindow = {};
}

Routine mbWindow_UnitDetail::WaitOpenDirection() {
    co_await nextFrame();
    while (directionRunning()) co_await nextFrame();
    if (auto* filter = m_FilterObj.get()) filter->setActive(false);
    m_BackButton = true;
}

}  // namespace Braxo::View
