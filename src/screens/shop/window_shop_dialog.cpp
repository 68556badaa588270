/*
 * Opens a small shop notice over a parent window, fills its two texts by mode and holds the caller
 * until the notice is closed and its return step has finished. ExecuteDialog finds the opened
 * window and runs Execute on the parent; the button only raises the shared m_IsOver flag, which
 * Execute polls frame by frame.
 */
#include "screens/shop/window_shop_dialog.h"

#include "content/localize.h"
#include "engine/ui/text.h"
#include "framework/view_base.h"
#include "framework/view_controller.h"
#include "framework/window_controller.h"

namespace Braxo::View {

namespace {

struct ShopNotice {
    const char* title;
    const char* text;
};

// By mode; mode None has no texts.
constexpr ShopNotice kShopNotices[] = {
    {nullptr, nullptr},
    {"ShopUINotationTitle01", "ShopUINotation01"},
    {"ShopUINotationTitle02", "ShopUINotation02_Android"},
};

}  // namespace

void mbWindow_ShopDialog::describe(Type<mbWindow_ShopDialog>& type) {
    type.link("TitleText", &mbWindow_ShopDialog::TitleText);
    type.link("DialgText", &mbWindow_ShopDialog::DialgText);
    type.method("OnClickClose", &mbWindow_ShopDialog::OnClickClose);
}

void mbWindow_ShopDialog::onStart() {
    m_IsOver = false;
    Init();
}

Routine mbWindow_ShopDialog::ExecuteDialog(Ref<mbWindow_Base> parent, eMode mode, bool forcefront) {
    auto* from = parent.get();
    auto* windows = mbWindowController::instance();
    if (!from || !windows) co_return;
    from->OpenWindow(WINDOW_DLG, Ref<GameObject>(&from->gameObject()));
    // The new window is looked up as the controller's current one, so nothing else may be opened
    // between these two calls.
    Ref<GameObject> opened = windows->windowObj();
    if (forcefront && opened)
        if (auto* views = mbViewController::instance())
            if (auto view = views->GetCurrentViewBase()) {
                opened->transform().setParent(&view->transform(), true);
                opened->transform().setAsLastSibling();
            }
    auto dialog = opened ? opened->getComponent<mbWindow_ShopDialog>() : Ref<mbWindow_ShopDialog>();
    if (!dialog) co_return;
    co_await from->startRoutine(dialog->Execute(mode));
}

Routine mbWindow_ShopDialog::Execute(eMode mode) {
    Ref<mbWindow_ShopDialog> self(this);
    // The flag is static: a close left over from an earlier notice would end this one at once if
    // it were not cleared here.
    m_IsOver = false;
    m_Mode = mode;
    InitUI();
    while (self && !m_IsOver) co_await nextFrame();
    if (!self) co_return;
    // Held jointly with the callback, which may still run after this routine's frame is gone.
    auto closed = std::make_shared<bool>(false);
    Return([self, closed] {
        if (auto* dialog = self.get()) dialog->returnDelegate();
        *closed = true;
    });
    while (self && !*closed) co_await nextFrame();
}

void mbWindow_ShopDialog::InitUI() {
    size_t at = static_cast<size_t>(m_Mode);
    // Mode None stops here on its null title and leaves the authored texts as they are.
    if (at >= std::size(kShopNotices) || !kShopNotices[at].title) return;
    if (auto* t = TitleText.get()) t->setText(GM::cLocalize::Get(kShopNotices[at].title));
    if (auto* t = DialgText.get()) t->setText(GM::cLocalize::Get(kShopNotices[at].text));
}

}  // namespace Braxo::View
