/*
 * Clones a source object into a banner row, dresses it with a downloaded picture and follows the
 * shop model afterwards. Create rejects unsuitable entries, waits for the banner pictures, fills
 * the hidden clone and then passes it to the caller. From there each update looks the entry up
 * again in cShopManager, and a tap goes to the stored callback.
 */
#include "screens/shop/shop_item_campaign.h"

#include "content/icon_classes.h"
#include "engine/render/sprite.h"
#include "engine/ui/picture.h"
#include "engine/ui/selectable.h"
#include "screens/shop/shop_manager.h"

namespace Braxo::View {

using GM::eShop;

void mbUI_ShopItemCampaign::describe(Type<mbUI_ShopItemCampaign>& type) {
    type.link("m_ImageBanner", &mbUI_ShopItemCampaign::m_ImageBanner).required();
    type.method("OnClick", &mbUI_ShopItemCampaign::OnClick);
}

bool mbUI_ShopItemCampaign::Shows(const Network::cShopInfo& inf, bool isOverCounter) {
    if (inf.shop_id != eShop::Accounting || inf.item_id == 0 || inf.campaign_id == 0 || inf.item_remain == 0)
        return false;
    return isOverCounter ? inf.IsOverTheCounter() : inf.IsInTheCounter();
}

Routine mbUI_ShopItemCampaign::Create(Ref<GameObject> src, Network::cShopInfo inf, bool isOverCounter,
                                      dRowFunc init, dRowFunc onclick, float wmax) {
    if (!Shows(inf, isOverCounter)) co_return;
    while (!Common::cShopBanner::IsDownloaded()) co_await nextFrame();
    // Resolved only after the download wait, during which the source may have been destroyed.
    auto* source = src.get();
    if (!source) co_return;
    Ref<GameObject> made = instantiate(*source, nullptr, false);
    auto* object = made.get();
    if (!object) co_return;
    object->setActive(false);
    auto row = object->getComponent<mbUI_ShopItemCampaign>();
    if (auto* r = row.get()) {
        // Has to precede setInfo, whose setup() computes the scale from WidthMax.
        r->WidthMax = wmax;
        r->setInfo(inf);
    }
    if (init) init(made);
    // The init callback may have destroyed the row, so it is looked up once more; the click
    // callback set here replaces one that init stored.
    if (auto* r = row.get()) r->CallBackOnClick = std::move(onclick);
}

const Network::cShopInfo* mbUI_ShopItemCampaign::Info() const {
    return cShopManager::instance()->GetShopInfoByInfo(&m_Info);
}

void mbUI_ShopItemCampaign::setInfo(const Network::cShopInfo& inf) {
    m_Info = inf;
    setup();
}

void mbUI_ShopItemCampaign::setup() {
    auto* image = m_ImageBanner.get();
    if (!image) return;
    if (m_Info.shop_id != eShop::Accounting) {
        image->setEnabled(false);
        return;
    }
    // A store id of 12 gives picture 4012; the button picture is preferred and the banner picture
    // is the second choice.
    int64_t id = BANNER_BASE + m_Info.store_id();
    if (Common::cShopBanner::IsExistButton(id)) {
        image->setSprite(Common::cShopBanner::GetButtonSprite(id));
        image->setMaterial(Common::cShopBanner::GetButtonMaterial(id));
    } else if (Common::cShopBanner::IsExistBannaer(id)) {
        image->setSprite(Common::cShopBanner::GetBannerSprite(id));
        image->setMaterial(Common::cShopBanner::GetBannerMaterial(id));
    }
    // With neither picture available the sprite already on the image is kept and measured.
    auto* sprite = image->sprite().get();
    if (!sprite) return;
    if (WidthMax > 0) {
        float width = sprite->rect().width;
        // Only shrinks: a width of 800 against a WidthMax of 600 gives 0.75, while a width of 400
        // stays at 1.
        float scale = width > WidthMax ? WidthMax / width : 1.0f;
        gameObject().transform().setLocalScale({scale, scale, 1});
    }
    image->setEnabled(true);
}

void mbUI_ShopItemCampaign::SetInteractable(bool on) {
    if (auto button = gameObject().getComponentInChildren<Button>(true)) button->setInteractable(on);
}

void mbUI_ShopItemCampaign::OnClick() {
    if (CallBackOnClick) CallBackOnClick(Ref<GameObject>(&gameObject()));
}

void mbUI_ShopItemCampaign::onUpdate() {
    const Network::cShopInfo* now = Info();
    // An entry the model does not list leaves the row as it is; only a listed one with nothing
    // left hides it.
    if (now && now->item_remain == 0) gameObject().setActive(false);
}

}  // namespace Braxo::View
