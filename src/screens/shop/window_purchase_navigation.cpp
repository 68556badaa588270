/*
 * Buttons of the purchase windows play a sound and then either open the next template or return,
 * and nothing is carried between windows except the back window handed to the gem shortage. The
 * framed windows run Init when they start, before they open a first page. The confirmation panel
 * has no start step and no handlers: its setters write straight to the linked texts.
 */
#include "screens/shop/window_purchase_navigation.h"

#include "core/sound/se.h"
#include "engine/ui/text.h"
#include "framework/window_controller.h"

namespace Braxo::View {

using Sys::cSe;

// ---- the gem confirmation panel

void mbWindow_ConfirmGem::describe(Type<mbWindow_ConfirmGem>& type) {
    type.link("m_text", &mbWindow_ConfirmGem::m_text);
    type.link("m_gemCount", &mbWindow_ConfirmGem::m_gemCount);
}

void mbWindow_ConfirmGem::setText(const std::string& text) {
    // A text the template does not link is skipped, here and in the two setters below, so a panel
    // without it still works.
    if (auto* t = m_text.get()) t->setText(text);
}

void mbWindow_ConfirmGem::setGemCount(int64_t count) {
    if (auto* t = m_gemCount.get()) t->setText(std::to_string(count));
}

// Writes the same text as setGemCount, for a figure that is already formatted; the later of the
// two calls wins.
void mbWindow_ConfirmGem::GemCountText(const std::string& text) {
    if (auto* t = m_gemCount.get()) t->setText(text);
}

// ---- coin purchase

void mbWindow_PurchaseCoin::describe(Type<mbWindow_PurchaseCoin>& type) {
    type.method("OnClick_Back", &mbWindow_PurchaseCoin::OnClick_Back);
    type.method("OnClick_Close", &mbWindow_PurchaseCoin::OnClick_Close);
    type.method("OnClick_Purchase", &mbWindow_PurchaseCoin::OnClick_Purchase);
}

void mbWindow_PurchaseCoin::onStart() {
    Init();
    OpenWindow(WINDOW_PURCHASE_COIN, {});
}

void mbWindow_PurchaseCoin::OnClick_Back() {
    cSe::PlayBack();
    Return();
}

void mbWindow_PurchaseCoin::OnClick_Close() {
    cSe::PlayBack();
    OpenWindow(WINDOW_PURCHASE_COIN, {});
}

// The template opened here is the gem shortage, with the current window passed as the one to come
// back to.
void mbWindow_PurchaseCoin::OnClick_Purchase() {
    cSe::PlayDecide();
    OpenWindow(WINDOW_CONFIRM, windowObj());
}

// ---- gem shortage

void mbWindow_GemShortage::describe(Type<mbWindow_GemShortage>& type) {
    type.method("OnClick_Purchase", &mbWindow_GemShortage::OnClick_Purchase);
    type.method("OnClick_Cancel", &mbWindow_GemShortage::OnClick_Cancel);
}

void mbWindow_GemShortage::onStart() {
    Init();
}

void mbWindow_GemShortage::OnClick_Purchase() {
    cSe::PlayDecide();
    gameObject().setActive(false);
    Ref<GameObject> back;
    // The value GetReturnBackWin gives is not used: the window stored by SetNextBackWin becomes
    // the back window of the gem purchase. Without a stored one, the back window stays null.
    if (m_NextBackWin) {
        GetReturnBackWin();
        back = m_NextBackWin;
    }
    // The gem purchase is placed under this window's parent, beside it and not inside it, so that
    // destroying this object at the end does not take the new window along.
    Transform* parent = gameObject().transform().parent();
    OpenWindow(WINDOW_PURCHASE_GEM, back, parent ? &parent->gameObject() : nullptr);
    destroy(object());
}

void mbWindow_GemShortage::OnClick_Cancel() {
    cSe::PlayBack();
    Return();
}

// ---- gem purchase

void mbWindow_PurchaseGem::describe(Type<mbWindow_PurchaseGem>& type) {
    type.method("OnClick_Cancel", &mbWindow_PurchaseGem::OnClick_Cancel);
    type.method("OnClick_InputBirthday", &mbWindow_PurchaseGem::OnClick_InputBirthday);
    type.method("OnClick_PurchaseNum", &mbWindow_PurchaseGem::OnClick_PurchaseNum);
    type.method("OnClick_Register", &mbWindow_PurchaseGem::OnClick_Register);
    type.method("OnClick_Terms", &mbWindow_PurchaseGem::OnClick_Terms);
    type.method("OnClick_Close", &mbWindow_PurchaseGem::OnClick_Close);
}

void mbWindow_PurchaseGem::onStart() {
    Init();
    // The age confirmation is the first page; OnClick_Register leads from it to the purchase page.
    OpenWindow(WINDOW_CONFIRM_AGE, {});
}

void mbWindow_PurchaseGem::OnClick_Cancel() {
    cSe::PlayBack();
    Return();
}

void mbWindow_PurchaseGem::OnClick_InputBirthday() {
    cSe::PlayDecide();
}

void mbWindow_PurchaseGem::OnClick_PurchaseNum() {
    cSe::PlayDecide();
}

void mbWindow_PurchaseGem::OnClick_Register() {
    cSe::PlayDecide();
    OpenWindow(WINDOW_PURCHASE_GEM, {});
}

void mbWindow_PurchaseGem::OnClick_Terms() {
    cSe::PlayDecide();
    OpenWindow(WINDOW_TERMS, {});
}

void mbWindow_PurchaseGem::OnClick_Close() {
    cSe::PlayBack();
    OpenWindow(WINDOW_PURCHASE_GEM, {});
}

}  // namespace Braxo::View
