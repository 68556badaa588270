/*
 * Builds and runs the rows of the shop lists, and loads the shop's unit card. SetupItem picks a
 * prefab by shop kind and has SetItemInfo fill it, which hands pawn rows to SetSellItemInfo. A row
 * keeps its own copy of the product in m_ShopInfo and uses it through Info() to find the shop
 * manager's record, from which onUpdate refreshes the remaining count. On pawn rows onUpdate also
 * drives the sale-count stepper, which changes the count in the manager and then shows the number
 * the manager returns.
 */
#include "screens/shop/ui_shop_item.h"

#include <algorithm>

#include "content/localize.h"
#include "content/resources.h"
#include "core/game_config.h"
#include "core/text_util.h"
#include "engine/base/format.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "engine/ui/layout.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/window_base.h"
#include "framework/window_controller.h"
#include "screens/gacha/gacha_windows.h"
#include "screens/shop/shop_manager.h"
#include "server/global_value.h"
#include "server/server_time.h"

namespace Braxo::UI {

namespace {

using GM::cLocalize;
using GM::eShop;
using Network::cShopInfo;

constexpr int64_t kRowYearSeconds = 31536000;
constexpr float kCampaignBlockMin = 150;
constexpr float kCampaignLine = 20;
constexpr float kCampaignPadding = 50;

void setRowText(const Ref<Text>& text, const std::string& value) {
    if (auto* t = text.get()) t->setText(value);
}

void showRowPart(const Ref<GameObject>& object, bool on) {
    if (auto* o = object.get()) o->setActive(on);
}

}  // namespace

// The quoted names are the keys under which fields and tap handlers are registered, odd spellings
// included, so a key must change together with the data that uses it.
void mbUI_ShopItem::describe(Type<mbUI_ShopItem>& type) {
    type.field("m_ItemType", &mbUI_ShopItem::m_ItemType);
    type.link("m_Title", &mbUI_ShopItem::m_Title);
    type.link("m_Info", &mbUI_ShopItem::m_Info);
    type.link("m_Discount", &mbUI_ShopItem::m_Discount);
    type.link("m_Cost", &mbUI_ShopItem::m_Cost);
    type.link("m_Yen", &mbUI_ShopItem::m_Yen);
    type.link("m_Count", &mbUI_ShopItem::m_Count);
    type.link("m_CountBonus", &mbUI_ShopItem::m_CountBonus);
    type.link("m_Bonus", &mbUI_ShopItem::m_Bonus);
    type.link("m_Possession", &mbUI_ShopItem::m_Possession);
    type.field("m_CampaignInfo", &mbUI_ShopItem::m_CampaignInfo);
    type.field("m_CampaignItem", &mbUI_ShopItem::m_CampaignItem);
    type.link("m_CampaignSize", &mbUI_ShopItem::m_CampaignSize);
    type.link("m_CampaignRect", &mbUI_ShopItem::m_CampaignRect);
    type.link("m_Remain", &mbUI_ShopItem::m_Remain);
    type.link("m_SoldOut", &mbUI_ShopItem::m_SoldOut);
    type.link("m_DiscountObj", &mbUI_ShopItem::m_DiscountObj);
    type.link("m_Button", &mbUI_ShopItem::m_Button);
    type.link("m_Icon", &mbUI_ShopItem::m_Icon);
    type.field("m_CostIcontTmp", &mbUI_ShopItem::m_CostIcontTmp);
    type.link("m_CostICon", &mbUI_ShopItem::m_CostICon);
    type.field("m_Rarity", &mbUI_ShopItem::m_Rarity);
    type.link("m_TimeLimit", &mbUI_ShopItem::m_TimeLimit);
    type.field("CampainHeightBase", &mbUI_ShopItem::CampainHeightBase);
    type.field("CampainHeightDelta", &mbUI_ShopItem::CampainHeightDelta);
    type.field("CampainHeightMin", &mbUI_ShopItem::CampainHeightMin);
    type.method("OnClick_OK", &mbUI_ShopItem::OnClick_OK);
    type.method("OnClick_Cancel", &mbUI_ShopItem::OnClick_Cancel);
}

// ---- making a row

Ref<mbUI_ShopItem> mbUI_ShopItem::SetupItem(Transform* root, const cShopInfo* inf, Ref<Component> parent,
                                            dClick onclick, bool hasAtLeastOncePurchased) {
    // A null product, a kind outside the prefab table, a kind without a path and a failed load
    // each give an empty reference, so callers must test the result before using the row.
    if (!inf) return {};
    size_t kind = static_cast<size_t>(inf->shop_id);
    if (kind >= std::size(prefname)) return {};
    // The second column of the table is used for a gem shop product with a campaign set and for a
    // normal product priced in gems; other products use the first.
    bool variant = (inf->shop_id == eShop::Accounting && !inf->campaign_set.empty()) ||
                   (inf->shop_id == eShop::Normal && inf->gem > 0);
    const char* path = prefname[kind][variant ? 1 : 0];
    if (!path) return {};
    Ref<GameObject> prefab = Sys::cResources::Load<GameObject>(path);
    if (!prefab) return {};
    Ref<GameObject> made = instantiate(*prefab, nullptr, false);
    auto row = made ? made->getComponent<mbUI_ShopItem>() : Ref<mbUI_ShopItem>();
    if (!row) {
        if (made) destroy(made);
        return {};
    }
    row->SetItemInfo(inf, std::move(parent), hasAtLeastOncePurchased);
    if (root) made->transform().setParent(root, false);
    if (inf->shop_id == eShop::Accounting && inf->item_remain != 0 && root) {
        // The spacer gives the list the extra height of a campaign row's grown block.
        Ref<GameObject> dummy = GameObject::create("dummy", root);
        dummy->addComponent<RectTransform>();
        auto element = dummy->addComponent<LayoutElement>();
        // The spacer gets only what the campaign block needs beyond its minimum. With a minimum of
        // 100, a base of 40 and a delta of 20, three items need 100 and give 0, while five need
        // 140 and give 40.
        float n = static_cast<float>(inf->campaign_set.size());
        const float height =
            std::max(row->CampainHeightMin, n * row->CampainHeightDelta + row->CampainHeightBase) -
            row->CampainHeightMin;
        element->setMinHeight(height);
        // A spacer of no height would still take the list's spacing.
        dummy->setActive(height > 0);
        row->m_Dummy = dummy;
    }
    row->CallBackOnClickOK = std::move(onclick);
    return row;
}

// The stored copy serves as the search key, and the result is the manager's record rather than
// that copy. It is null when the row has no product, and may be null when the manager finds none.
const cShopInfo* mbUI_ShopItem::Info() const {
    if (!m_ShopInfo) return nullptr;
    return View::cShopManager::instance()->GetShopInfoByInfo(&*m_ShopInfo);
}

void mbUI_ShopItem::setInfo(const cShopInfo* inf) {
    if (inf)
        m_ShopInfo = *inf;
    else
        m_ShopInfo.reset();
}

// ---- filling

int32_t mbUI_ShopItem::rowPrice(const cShopInfo& inf) {
    // The discount is the percentage still paid, and bonus items count towards the quantity. For 3
    // items, 1 bonus, 30 gems each and a discount of 85, this gives 4 * 30 * 85 / 100 = 102. The
    // division comes last and drops fractions, so the product before it must fit in 32 bits.
    int32_t count = inf.item_count + inf.item_bonus;
    int32_t unit = inf.gem >= 1 ? inf.gem : inf.coin;
    return count * unit * inf.discount / 100;
}

void mbUI_ShopItem::SetItemInfo(const cShopInfo* given, Ref<Component> parent, bool hasAtLeastOncePurchased) {
    setInfo(given);
    if (given && given->shop_id == eShop::Pawn) {
        SetSellItemInfo(given, std::move(parent));
        return;
    }
    m_Parent = parent ? parent->gameObject().getComponent<View::mbWindow_Base>() : Ref<View::mbWindow_Base>();
    const cShopInfo* inf = Info();
    if (!inf) inf = given;
    if (!inf) return;

    int32_t off = 100 - inf->discount;
    std::string info = getInfo(inf->item_category, inf->item_id);
    std::string count = getCountString(inf->item_count, inf->item_bonus);
    std::string bonus;
    // Outside that build the bonus line shows item_count, and only to a player without an earlier
    // purchase. In the remaining case the text stays empty, which erases what the line held
    // before.
    if (Sys::cGameConfig::isKivraMarketBuild)
        bonus = getBonusString(inf->item_bonus);
    else if (!hasAtLeastOncePurchased)
        bonus = getBonusString(inf->item_count);
    std::string title = getItemName(inf->item_category, inf->item_id, inf->item_count + inf->item_bonus);
    std::string possession = format(cLocalize::Get("ShopUIItemHave"), inf->item_possession);
    std::optional<std::string> remain;
    // A negative item_remain acts as no purchase limit: the remaining line is left alone, the
    // sold-out mark is off and the button works. Zero means sold out.
    if (inf->item_remain >= 0) remain = format(cLocalize::Get("ShopUIItemPossible"), inf->item_remain);
    std::optional<std::string> discount;
    if (off >= 1) discount = std::to_string(off);
    std::optional<std::string> price;

    // Kinds without a case leave price unset, and the cost text then keeps whatever the prefab or
    // an earlier fill put there.
    switch (inf->shop_id) {
        case eShop::Normal:
        case eShop::Guerrilla:
        case eShop::Consumption: {
            bool gem = inf->gem >= 1;
            if (auto* icon = m_CostICon.get()) {
                size_t at = gem ? 1 : 0;
                if (at < m_CostIcontTmp.size() && m_CostIcontTmp[at]) icon->setSprite(m_CostIcontTmp[at]);
            }
            price = std::to_string(rowPrice(*inf));
            setRowText(m_Possession, possession);
            setRowText(m_Info, info);
            break;
        }
        case eShop::Accounting:
            // A campaign row is titled after its set, so the product name and quantity move to the
            // info line in place of the description.
            if (m_ItemType == eScrollItem::AccountingCampaign) {
                title = getCampaignName(inf->campaign_set_id);
                info = getItemName(inf->item_category, inf->item_id, inf->item_count + inf->item_bonus);
                setCampaignItem(*inf);
            }
            price = inf->price_usd >= 0 ? format("{0:0.00}", inf->price_usd) : std::string("???");
            if (inf->item_remain == 0) hideRow();
            break;
        default:
            break;
    }

    setRowText(m_Title, title);
    setRowText(m_Info, info);
    setRowText(m_Count, count);
    setRowText(m_Bonus, bonus);
    if (remain) setRowText(m_Remain, *remain);
    showRowPart(m_SoldOut, inf->item_remain == 0);
    if (auto* button = m_Button.get()) button->setInteractable(inf->item_remain != 0);
    if (price) setRowText(m_Cost, *price);
    setRowText(m_Yen, "US$");
    showRowPart(m_DiscountObj, discount.has_value());
    if (discount) setRowText(m_Discount, *discount);
    setIcon();
}

void mbUI_ShopItem::setCampaignItem(const cShopInfo& inf) {
    size_t n = inf.campaign_set.size();
    for (size_t i = 0; i < static_cast<size_t>(CAMPAIGN_SLOTS); ++i) {
        // A prefab may have fewer slots than CAMPAIGN_SLOTS; the missing ones become empty
        // references and are skipped. Slots beyond the set's items are switched off below.
        Ref<Picture> image = i < m_CampaignItem.size() ? m_CampaignItem[i] : Ref<Picture>();
        Ref<Text> text = i < m_CampaignInfo.size() ? m_CampaignInfo[i] : Ref<Text>();
        if (i < n) {
            const Network::cShopItem& item = inf.campaign_set[i];
            if (auto* picture = image.get()) {
                picture->setEnabled(true);
                startRoutine(View::cShopManager::setItemIcon(image, item.item_category, item.item_id));
            }
            if (auto* t = text.get()) {
                t->setEnabled(true);
                t->gameObject().setActive(true);
                t->setText(cLocalize::GetItemName(item.item_category, static_cast<int32_t>(item.item_id)) +
                           " ×" + std::to_string(item.item_count));
            }
        } else {
            if (auto* picture = image.get()) {
                picture->setEnabled(false);
                picture->gameObject().setActive(false);
            }
            if (auto* t = text.get()) {
                t->setEnabled(false);
                t->gameObject().setActive(false);
            }
        }
    }
    if (n > 0)
        if (auto* rect = m_CampaignRect.get()) {
            // The block grows by 20 per item above a floor of 150: five items give 20 * 5 + 50 =
            // 150, and six give 170.
            float height =
                std::max(kCampaignBlockMin, kCampaignLine * static_cast<float>(n) + kCampaignPadding);
            rect->setSizeDelta({rect->sizeDelta().x, height});
        }
}

// A null product keeps the stored one, and a parent without a window keeps the current m_Parent.
// With no product given or stored, the method ends before any text is written.
void mbUI_ShopItem::SetSellItemInfo(const cShopInfo* inf, Ref<Component> parent) {
    if (parent)
        if (auto window = parent->gameObject().getComponent<View::mbWindow_Base>()) m_Parent = window;
    if (inf) setInfo(inf);
    if (!m_ShopInfo) return;
    setRowText(m_Title, View::cShopManager::getItemName(m_ShopInfo->item_category, m_ShopInfo->item_id));
    setRowText(m_Count, "0");
    setPossession(*m_ShopInfo);
    setIcon();
}

// The number written here is bare; updateRemain replaces it with the labelled text when it finds
// the manager's record. Selling at 55 coins with a discount of 85 shows 46.
void mbUI_ShopItem::setPossession(const cShopInfo& inf) {
    m_MaxSell = inf.item_remain;
    setRowText(m_Remain, std::to_string(m_MaxSell));
    // What one item sells for, as the sale request prices it.
    setRowText(m_Cost, format(cLocalize::Get("ShopUISellPrice"), inf.coin * inf.discount / 100));
}

// An inactive row starts no icon routine. onEnable calls this again, so a row filled while
// inactive gets its icon when it becomes active.
void mbUI_ShopItem::setIcon() {
    if (!m_ShopInfo || !gameObject().activeInHierarchy()) return;
    startRoutine(View::cShopManager::setItemIcon(m_Icon, m_ShopInfo->item_category, m_ShopInfo->item_id));
}

void mbUI_ShopItem::onEnable() {
    setIcon();
}

// ---- every frame

void mbUI_ShopItem::onUpdate() {
    updateRemain();
    if (m_TimeLimit) updatetime();
    if (m_ShopInfo && m_ShopInfo->shop_id == eShop::Pawn) {
        updatePush(Engine::current().time().deltaTime());
        checkSellCount();
    }
}

// ---- the sale-count stepper

void mbUI_ShopItem::updatePush(float dt) {
    // A new direction steps the count by one at once and restarts both timers. Holding it does
    // nothing more until TIME2SEC, then repeats a step every PRESSDELTA, and from TIME4SEC each
    // step is 100. Clearing m_OldDIr on release makes a second press in the same direction step at
    // once too.
    if (m_PushDir == 0) {
        m_OldDIr = 0;
        return;
    }
    if (m_PushDir != m_OldDIr) {
        m_OldDIr = m_PushDir;
        m_Delta = 0;
        m_LocalDellta = 0;
        updateSellCount(m_PushDir);
        return;
    }
    m_Delta += dt;
    if (m_Delta < TIME2SEC) return;
    m_LocalDellta += dt;
    // The loop makes up for long frames and carries the rest over. With an interval of 0.1, a
    // frame of 0.25 seconds makes two steps and leaves 0.05 for the next.
    while (m_LocalDellta >= PRESSDELTA) {
        m_LocalDellta -= PRESSDELTA;
        updateSellCount(m_Delta >= TIME4SEC ? m_PushDir * 100 : m_PushDir);
    }
}

void mbUI_ShopItem::updateSellCount(int n) {
    const cShopInfo* inf = Info();
    if (!inf || n == 0) return;
    auto model = View::cShopManager::instance();
    // decSell takes a positive amount, hence the sign change. A negative result means the step was
    // not taken, and the row keeps the count it shows.
    int32_t listed = n > 0 ? model->incSell(inf, n) : model->decSell(inf, -n);
    if (listed < 0) return;
    m_CountSell = listed;
    setRowText(m_Count, std::to_string(listed));
}

// The manager's listing decides the number shown, so a change made outside this row's stepper also
// appears here. The text is written only when the number differs.
void mbUI_ShopItem::checkSellCount() {
    int32_t listed = View::cShopManager::instance()->getListedCount(Info());
    if (listed == m_CountSell) return;
    m_CountSell = listed;
    setRowText(m_Count, std::to_string(listed));
}

void mbUI_ShopItem::updateRemain() {
    const cShopInfo* inf = Info();
    if (!inf || inf->item_remain < 0) return;
    // On a pawn row the count is what the player holds, not purchases left.
    const char* key = inf->shop_id == eShop::Pawn ? "ShopUIItemHave" : "ShopUIItemPossible";
    setRowText(m_Remain, format(cLocalize::Get(key), inf->item_remain));
    if (inf->item_remain == 0) hideRow();
}

void mbUI_ShopItem::updatetime() {
    int64_t s = View::cShopManager::instance()->getShopTimeRemain(eShop::Accounting);
    const cShopInfo* inf = Info();
    // The time comes from the gem shop as a whole, but when it runs out only products with a
    // campaign id have their button disabled.
    if (s < 1 && inf && inf->campaign_id != 0)
        if (auto* button = m_Button.get()) button->setInteractable(false);
    if (s > kRowYearSeconds)
        setRowText(m_TimeLimit, "");
    else
        setRowText(m_TimeLimit,
                   Sys::mbServerTimeManager::getRemainTextBySec(
                       s, "ShopUICampaignRemainOver", "ShopUICampaignRemainDays", "ShopUICampaignRemainHours",
                       "ShopUICampaignRemainMinutes", "ShopUICampaignRemainSeconds"));
}

// The spacer goes together with its row; left active, it would keep an empty gap in the list.
void mbUI_ShopItem::hideRow() {
    showRowPart(m_Dummy, false);
    gameObject().setActive(false);
}

// ---- taps and helpers

void mbUI_ShopItem::SetInteractable(bool f) {
    // The loop returns in its first pass, so only the first button found is changed, and a row
    // without one is left as it is.
    for (auto& button : gameObject().getComponentsInChildren<Button>(false)) {
        button->setInteractable(f);
        return;
    }
}

// This only clears the bonus texts; passing false does not bring them back.
void mbUI_ShopItem::UpdateBonusText(bool hasAtLeastOncePurchased) {
    if (!hasAtLeastOncePurchased) return;
    setRowText(m_Bonus, "");
    setRowText(m_CountBonus, "");
}

void mbUI_ShopItem::OnClick_OK() {
    if (CallBackOnClickOK) CallBackOnClickOK(Ref<GameObject>(&gameObject()));
}

void mbUI_ShopItem::OpenLoading() {
    if (auto* w = View::mbWindowController::instance()) w->OpenLoading(&gameObject(), {});
}

void mbUI_ShopItem::CloseLoading() {
    if (auto* w = View::mbWindowController::instance()) w->CloseLoading();
}

// ---- texts

std::string mbUI_ShopItem::getItemName(GM::eItemCategory cat, int64_t id, int count) {
    std::string name = View::cShopManager::getItemName(cat, id);
    if (count >= 2) name += format("  x  {0}", count);
    return name;
}

std::string mbUI_ShopItem::getInfo(GM::eItemCategory cat, int64_t id) {
    return View::cShopManager::getItemFlavor(cat, id);
}

std::string mbUI_ShopItem::getCountString(int count, int bonus) {
    return format(cLocalize::Get(bonus < 1 ? "ShopUIGemInfoNoBonus" : "ShopUIGemInfo"), count, bonus);
}

std::string mbUI_ShopItem::getBonusString(int bonus) {
    if (bonus < 1) return std::string();
    return format(cLocalize::Get("ShopUIGemInfoBonus"), bonus);
}

std::string mbUI_ShopItem::getCampaignName(int campid) {
    return cLocalize::Get(format("CampaignSet{0:D4}", campid));
}

// ---- the shop unit card

Ref<mbUI_ShopUnit> mbUI_ShopUnit::LoadUnit(int64_t unitid) {
    // The card is created without a parent, so the caller has to attach it to the screen.
    Ref<GameObject> prefab = Sys::cResources::Load<GameObject>(prefname);
    if (!prefab) return {};
    Ref<GameObject> made = instantiate(*prefab, nullptr, false);
    auto card = made ? made->getComponent<mbUI_ShopUnit>() : Ref<mbUI_ShopUnit>();
    if (card) card->SetUnit(unitid);
    return card;
}

// The card stays as it is when the unit list is not loaded, the id is not in it, or the object has
// no mbUI_GachaUnit to fill.
void mbUI_ShopUnit::SetUnit(int64_t unitid) {
    const auto& units = Sys::cGlobalValue::instance().unitList;
    if (!units) return;
    const Network::cUnitData* unit = units->getUnitInfo(unitid);
    auto card = getComponent<mbUI_GachaUnit>();
    if (unit && card) card->SetParam({}, *unit, false);
}

}  // namespace Braxo::UI
