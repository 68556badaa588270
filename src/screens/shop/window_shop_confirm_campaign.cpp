/*
 * Shows a campaign set with its contents and US dollar price, and buys it through cGemPurchase
 * once confirmed. Two opening routines store the entry in m_Info and open the window, one over the
 * shop view, the other over another window. onStart hides the content and starts Execute, which
 * has SetupUI fill it and then runs a state machine on m_Cond. The click handlers only move m_Cond
 * out of Standby; buying, dialogs and closing happen in Execute. A cancel request from the shop
 * view also ends the loop.
 */
#include "screens/shop/window_shop_confirm_campaign.h"

#include <cstdio>

#include "content/icon_classes.h"
#include "content/localize.h"
#include "core/debug.h"
#include "core/game_manager.h"
#include "engine/base/format.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "framework/view_base.h"
#include "framework/view_controller.h"
#include "framework/window_controller.h"
#include "screens/shop/gem_purchase.h"
#include "screens/shop/modal_steps.h"
#include "screens/shop/shop_manager.h"
#include "screens/shop/view_shop.h"
#include "screens/shop/window_shop_dialog.h"

namespace Braxo::View {

using GM::cLocalize;

namespace {

// A line formatted with its arguments, then once more without, so that doubled braces become single.
template <class... Args>
std::string campaignLine(const std::string& key, const Args&... args) {
    return format(format(cLocalize::Get(key), args...)) + "\n";
}

// Keeps two decimals, so 4.5 is shown as 4.50.
std::string priceText(double usd) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.2f", usd);
    return text;
}

}  // namespace

void mbWindow_ShopConfirmCampaign::describe(Type<mbWindow_ShopConfirmCampaign>& type) {
    type.link("Banner", &mbWindow_ShopConfirmCampaign::Banner).required();
    type.link("Information", &mbWindow_ShopConfirmCampaign::Information).required();
    type.link("Yen", &mbWindow_ShopConfirmCampaign::Yen);
    type.link("Price", &mbWindow_ShopConfirmCampaign::Price).required();
    type.link("BackTo", &mbWindow_ShopConfirmCampaign::BackTo);
    type.method("OnClickOK", &mbWindow_ShopConfirmCampaign::OnClickOK);
    type.method("OnClickCancel", &mbWindow_ShopConfirmCampaign::OnClickCancel);
    type.method("OnClickInfo1", &mbWindow_ShopConfirmCampaign::OnClickInfo1);
    type.method("OnClickInfo2", &mbWindow_ShopConfirmCampaign::OnClickInfo2);
}

// Looks the stored entry up in the model on each call, so the result is null once the model no
// longer lists it. Callers have to test for that.
const Network::cShopInfo* mbWindow_ShopConfirmCampaign::Info() {
    return m_Info ? cShopManager::instance()->GetShopInfoByInfo(&*m_Info) : nullptr;
}

std::string mbWindow_ShopConfirmCampaign::SetupInformation(const Network::cShopInfo& info) {
    // The id is padded to four digits: set 7 reads the keys CampaignSet0007 and
    // CampaignSetInfo0007.
    std::string name = cLocalize::Get(format("CampaignSet{0:D4}", info.campaign_set_id));
    std::string about = cLocalize::Get(format("CampaignSetInfo{0:D4}", info.campaign_set_id));
    std::string text = campaignLine("ShopUICampaignConfirmInfo01", name, about);
    text += campaignLine("ShopUICampaignConfirmInfo02", name);
    // Base amount, bonus and their sum: 100 with a bonus of 20 also passes 120.
    text += campaignLine("ShopUICampaignConfirmInfo05", info.item_count, info.item_bonus,
                         info.item_count + info.item_bonus);
    // Slots with no category or an id of 0 are empty and skipped, here and in the second pass. The
    // first pass lists names with counts; the second, after a blank line, lists the descriptions.
    for (const auto& item : info.campaign_set)
        if (item.item_category != GM::eItemCategory::None && item.item_id != 0)
            text +=
                campaignLine("ShopUICampaignConfirmInfo03",
                             cLocalize::GetItemName(item.item_category, item.item_id, true), item.item_count);
    text += "\n";
    for (const auto& item : info.campaign_set)
        if (item.item_category != GM::eItemCategory::None && item.item_id != 0)
            text += campaignLine("ShopUICampaignConfirmInfo04",
                                 cLocalize::GetItemName(item.item_category, item.item_id, true),
                                 cShopManager::getItemFlavor(item.item_category, item.item_id));
    return text;
}

// ---- opening

Routine mbWindow_ShopConfirmCampaign::OpenCampaignConfirm(Network::cShopInfo inf) {
    // Stored before the window opens, because the window gets its entry only through Info.
    m_Info = inf;
    auto* views = mbViewController::instance();
    if (!views || views->GetCurrentView() != eView::Shop) co_return;
    // A set over the counter refreshes the youngest bracket's limit first; its row on the shop
    // screen is what the limit keeps from being bought.
    if (inf.IsOverTheCounter()) co_await cShopManager::preCheckAge(nullptr);
    // Fetched after the age check, since the current view may have changed during that wait.
    Ref<mbView_Base> view = views->GetCurrentViewBase();
    auto* v = view.get();
    if (!v) co_return;
    v->OpenWin(WINNAME, {});
    if (Ref<GameObject> opened = v->windowObj())
        if (auto window = opened->getComponent<mbWindow_ShopConfirmCampaign>())
            if (auto* t = window->BackTo.get()) t->setText(cLocalize::Get("ShopUIShop"));
    // Done after opening; moved earlier, the shortcut could end up before the new window in the
    // sibling order.
    v->SetGenericShortcutAsLastSibling();
}

Routine mbWindow_ShopConfirmCampaign::OpenCamaignConfirmAtWin(Ref<GameObject> backwin,
                                                              Network::cShopInfo inf) {
    auto* views = mbViewController::instance();
    bool onShop = views && views->GetCurrentView() == eView::Shop;
    m_Info = inf;
    auto* back = backwin.get();
    if (!back) co_return;
    // The new window is opened by the one beneath it, so a backwin without a window component ends
    // the routine with nothing opened.
    auto owner = back->getComponent<mbWindow_Base>();
    if (!owner) co_return;
    owner->OpenWindow(WINNAME, backwin);
    Ref<GameObject> opened = owner->windowObj();
    if (auto* o = opened.get())
        if (auto window = o->getComponent<mbWindow_ShopConfirmCampaign>())
            if (auto* t = window->BackTo.get()) t->setText(cLocalize::Get("ShopUIAccounting"));
    if (onShop)
        if (auto view = views->GetCurrentViewBase()) view->SetGenericShortcutAsLastSibling();
    while (opened) co_await nextFrame();
    // Once the campaign window is gone, the window beneath becomes the current one again, provided
    // it still exists.
    if (auto* windows = mbWindowController::instance(); windows && backwin) windows->setWindowObj(backwin);
}

// ---- the window's life

void mbWindow_ShopConfirmCampaign::hideContent() {
    // Hides the authored placeholders until SetupUI has real content. Only the components are
    // disabled, and Yen and BackTo are left alone.
    if (auto* b = Banner.get()) b->setEnabled(false);
    if (auto* t = Information.get()) t->setEnabled(false);
    if (auto* t = Price.get()) t->setEnabled(false);
}

void mbWindow_ShopConfirmCampaign::onStart() {
    Init();
    hideContent();
    startOnGameManager(Execute(), this);
}

Routine mbWindow_ShopConfirmCampaign::SetupUI() {
    hideContent();
    if (!Info()) co_return;
    Common::cShopBanner::Download(false);
    while (!Common::cShopBanner::IsDownloaded()) co_await nextFrame();
    // Looked up again because the model may have changed during the download, which would leave an
    // earlier pointer stale.
    const Network::cShopInfo* info = Info();
    if (!info) co_return;
    int64_t id = info->banner_id();
    Ref<Sprite> sprite = Common::cShopBanner::GetBannerSprite(id);
    Ref<Material> material = Common::cShopBanner::GetBannerMaterial(id);
    // Without a banner the button image is used. The material is replaced along with the sprite so
    // that the two match; if neither image exists, the banner stays hidden.
    if (!sprite) {
        sprite = Common::cShopBanner::GetButtonSprite(id);
        material = Common::cShopBanner::GetButtonMaterial(id);
    }
    if (auto* b = Banner.get(); b && sprite) {
        b->setSprite(sprite);
        b->setMaterial(material);
        b->setEnabled(true);
    }
    if (auto* t = Information.get()) t->setText(SetupInformation(*info));
    if (auto* t = Price.get()) t->setText(priceText(info->price_usd));
    if (auto* t = Yen.get()) t->setText("US$");
    if (auto* t = Information.get()) t->setEnabled(true);
    if (auto* t = Price.get()) t->setEnabled(true);
}

Routine mbWindow_ShopConfirmCampaign::Execute() {
    // A cancel request still pending from before is waited out first; otherwise the loop below
    // would close the new window at once.
    Ref<mbWindow_ShopConfirmCampaign> self(this);
    while (mbView_Shop::ReqCancel()) co_await nextFrame();
    co_await SetupUI();
    if (!self) co_return;
    // Set only after the content is filled, since Standby is the state in which clicks are
    // accepted.
    self->m_Cond = eCond::Standby;
    bool forced = false;
    while (self) {
        // Checked at the top of each pass, so a request made during a purchase or a dialog takes
        // effect once that wait ends. forced stays false when the window is already closing by
        // itself.
        if (self->m_Cond != eCond::Over && mbView_Shop::ReqCancel()) {
            self->m_Cond = eCond::Over;
            forced = true;
        }
        switch (self->m_Cond) {
            case eCond::Over: {
                cShopManager::instance()->setLock(false);
                // Makes this window the current one before Return is called on it.
                if (auto* windows = mbWindowController::instance())
                    windows->setWindowObj(Ref<GameObject>(&self->gameObject()));
                self->Return();
                if (forced) destroy(self->object(), 0.5f);
                co_return;
            }
            case eCond::Buy: {
                // A set the model no longer lists has nothing to buy: the window only closes.
                if (const Network::cShopInfo* info = Info())
                    co_await cGemPurchase::Buy(Ref<mbWindow_Base>(self.get()), info->store_id());
                // The window closes after the purchase attempt whatever its outcome. self is
                // tested because the window may have gone during the wait.
                if (self) self->m_Cond = eCond::Over;
                break;
            }
            case eCond::Cancel:
                self->m_Cond = eCond::Over;
                break;
            case eCond::Info1:
            case eCond::Info2: {
                auto mode = self->m_Cond == eCond::Info1 ? mbWindow_ShopDialog::eMode::Notification01
                                                         : mbWindow_ShopDialog::eMode::Notification02;
                co_await mbWindow_ShopDialog::ExecuteDialog(Ref<mbWindow_Base>(self.get()), mode, true);
                if (self) self->m_Cond = eCond::Standby;
                break;
            }
            default:
                // Standby waits here for the next frame. The other states change m_Cond and go
                // round again without waiting.
                co_await nextFrame();
                break;
        }
    }
}

void mbWindow_ShopConfirmCampaign::onUpdate() {
    // Goes through the Standby test in OnClickCancel, so the back key does nothing here during a
    // purchase or an open dialog.
    if (Input::backDown()) OnClickCancel();
}

void mbWindow_ShopConfirmCampaign::onDestroy() {
    // However the window goes, the gem shop's taps are not left locked out.
    cShopManager::instance()->setLock(false);
}

// Only records the request, which Execute picks up on a later pass. A second tap finds m_Cond no
// longer at Standby, so it cannot start another purchase.
void mbWindow_ShopConfirmCampaign::OnClickOK() {
    if (m_Cond == eCond::Standby) m_Cond = eCond::Buy;
}

void mbWindow_ShopConfirmCampaign::OnClickCancel() {
    if (m_Cond == eCond::Standby) m_Cond = eCond::Cancel;
}

// Execute returns m_Cond to Standby after the dialog, so the notices can be opened repeatedly.
void mbWindow_ShopConfirmCampaign::OnClickInfo1() {
    if (m_Cond != eCond::Standby) return;
    Sys::cDebug::Log("OnClickInfo1()");
    m_Cond = eCond::Info1;
}

void mbWindow_ShopConfirmCampaign::OnClickInfo2() {
    if (m_Cond != eCond::Standby) return;
    Sys::cDebug::Log("OnClickInfo2()");
    m_Cond = eCond::Info2;
}

}  // namespace Braxo::View
