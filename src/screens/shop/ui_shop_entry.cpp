/*
 * Keeps one shop entry button current with two routines started on first display and on each later
 * enable. SetupUI waits for the shop banners and puts one on the button; tick calls UpdateTime at
 * once and then every second, which refreshes the badges, then the visibility of m_Body, then the
 * time line. m_TimeOld and m_Medama remember what is displayed, so the time line and the badges
 * are rebuilt only when the shop manager's values differ. The badges share m_spx, a running
 * horizontal offset, and so must be placed in index order.
 */
#include "screens/shop/ui_shop_entry.h"

#include "content/icon_classes.h"
#include "content/localize.h"
#include "core/debug.h"
#include "core/debug_setting.h"
#include "core/game_setting.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/render/sprite.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "framework/view_controller.h"
#include "screens/shop/shop_manager.h"
#include "server/server_time.h"

namespace Braxo::UI {

namespace {

using GM::cLocalize;
using GM::eShop;

View::cShopManager& entryModel() {
    return *View::cShopManager::instance();
}

}  // namespace

void mbUI_ShopEntry::describe(Type<mbUI_ShopEntry>& type) {
    type.link("m_SpecialParent", &mbUI_ShopEntry::m_SpecialParent);
    type.field("m_Shop", &mbUI_ShopEntry::m_Shop);
    type.link("m_TimeRemain", &mbUI_ShopEntry::m_TimeRemain);
    type.link("m_Body", &mbUI_ShopEntry::m_Body).required();
    type.link("m_ShopSpecial", &mbUI_ShopEntry::m_ShopSpecial);
    type.link("m_Banner", &mbUI_ShopEntry::m_Banner);
    type.link("m_ShopUpdate", &mbUI_ShopEntry::m_ShopUpdate);
}

// When onEnable runs before this it returns early, because m_Started is still false; setting the
// flag only here keeps the first display from starting the routines twice.
void mbUI_ShopEntry::onStart() {
    m_Started = true;
    m_Tick = startRoutine(tick());
    startRoutine(SetupUI());
}

void mbUI_ShopEntry::onEnable() {
    if (auto* line = m_TimeRemain.get()) line->setText("");
    // Forgetting the last time makes the next UpdateTime rewrite the line just cleared, for any
    // value but -1, even when the time has not changed.
    m_TimeOld = -1;
    if (!m_Started) return;
    // Hiding the object ended the routines; the second's call starts again with it.
    m_Tick = startRoutine(tick());
    startRoutine(SetupUI());
}

void mbUI_ShopEntry::onDisable() {
    if (auto* picture = m_Banner.get()) {
        // SetupUI leaves a picture that already has a sprite alone, so clearing it here is what
        // lets the next onEnable fetch the banner again.
        picture->setSprite({});
        picture->setMaterial({});
    }
}

Routine mbUI_ShopEntry::tick() {
    while (true) {
        UpdateTime();
        co_await seconds(1);
    }
}

// ---- the picture

Routine mbUI_ShopEntry::SetupUI() {
    auto* picture = m_Banner.get();
    if (!picture || picture->sprite() || m_Shop == eShop::None) co_return;
    Ref<mbUI_ShopEntry> self(this);
    Common::cShopBanner::Download(false);
    while (!Common::cShopBanner::IsDownloaded()) co_await nextFrame();
    if (!self || !m_Banner) co_return;
    picture = m_Banner.get();
    // A shop's pictures are looked up under its enum value times 1000, so value 3 asks for 3000.
    // The button picture is preferred and the banner is the fallback.
    int64_t id = static_cast<int64_t>(m_Shop) * 1000;
    if (Common::cShopBanner::IsExistButton(id)) {
        picture->setSprite(Common::cShopBanner::GetButtonSprite(id));
        picture->setMaterial(Common::cShopBanner::GetButtonMaterial(id));
    } else if (Common::cShopBanner::IsExistBannaer(id)) {
        picture->setSprite(Common::cShopBanner::GetBannerSprite(id));
        picture->setMaterial(Common::cShopBanner::GetBannerMaterial(id));
    }
    if (!picture->sprite()) Sys::cDebug::LogWarning(format("ShopAtlasNotFound:{0}", id));
    picture->setNativeSize();
}

// ---- every second

void mbUI_ShopEntry::UpdateTime() {
    auto* views = View::mbViewController::instance();
    if (!views || views->GetCurrentView() != View::eView::Shop) return;
    checkMedama();
    int64_t t = entryModel().getShopTimeRemain(m_Shop);
    // Visibility is settled before the early return below, so the feature switches also apply to
    // shops that have no time line.
    checkOpen(static_cast<float>(t));
    if (m_Shop == eShop::None || m_Shop == eShop::Consumption || m_Shop == eShop::Pawn) return;
    auto* line = m_TimeRemain.get();
    if (!line || t == m_TimeOld) return;
    m_TimeOld = t;
    std::string remain = t < 1 ? std::string()
                               : Sys::mbServerTimeManager::getRemainTextBySec(
                                     t, "ShopUITimeLimitOver", "ShopUIRemainDays", "ShopUIRemainHours",
                                     "ShopUIRemainMinutes", "ShopUIRemainSeconds");
    switch (m_Shop) {
        case eShop::Guerrilla:
            if (auto* body = m_Body.get()) body->setActive(t != 0);
            line->setText(format(cLocalize::Get("ShopUIGuerrillaEntryTime"), remain));
            break;
        case eShop::Accounting:
            line->setText(format(cLocalize::Get("ShopUIGemEntryTime"), remain));
            break;
        case eShop::PointExchange:
            if (auto* body = m_Body.get()) body->setActive(t != 0);
            line->setText(format(cLocalize::Get("ShopUIPointShopEntryTime"), remain));
            break;
        default:
            line->setText("");
            break;
    }
    // The gem shop keeps its line only from 1 to 31535999 seconds; outside that range, as at
    // 31536000, the text set above is blanked.
    if (m_Shop == eShop::Accounting && (t < 1 || t >= YEAR_SEC)) line->setText("");
}

bool mbUI_ShopEntry::isOpen(eShop shop, int64_t time) {
    switch (shop) {
        case eShop::Guerrilla:
        case eShop::PointExchange:
            return time != 0;
        case eShop::Accounting:
            return !Sys::cDebugSetting::isNoGemShop();
        case eShop::Pawn:
        case eShop::Equip:
            return !Sys::cDebugSetting::isNoEquip();
        case eShop::ItemExchange:
            return !Sys::cDebugSetting::isNoExchange();
        default:
            return true;
    }
}

void mbUI_ShopEntry::checkOpen(float time) {
    if (auto* body = m_Body.get()) body->setActive(isOpen(m_Shop, static_cast<int64_t>(time)));
}

// ---- badges

void mbUI_ShopEntry::checkMedama() {
    const Network::cShopInfo* entry = nullptr;
    switch (m_Shop) {
        case eShop::Guerrilla:
            entry = entryModel().GuerrillaTop();
            break;
        case eShop::Consumption:
            entry = entryModel().ConsumptionTop();
            break;
        case eShop::Accounting:
            entry = entryModel().CampaignTop();
            if (!entry) entry = entryModel().AccountingTop();
            if (auto* mark = m_ShopUpdate.get())
                mark->setActive(Sys::cGameSetting::gemshopModifyDate() < entryModel().AccountingModfyDate());
            break;
        case eShop::PointExchange:
            break;
        default:
            return;
    }
    if (!checkUpdateMedama(entry)) return;
    clearSpecial();
    // m_Medama stays unset when the button is inactive, so a product with badges still counts as
    // changed on the next check and they are built once the button is active.
    m_Medama.reset();
    if (!entry || !gameObject().activeInHierarchy() || entry->special.empty()) return;
    m_Medama = entry->special;
    for (size_t idx = 0; idx < entry->special.size() && idx < m_Special.size(); ++idx) {
        int frame = idx < entry->special_frame.size() ? entry->special_frame[idx] : 0;
        startRoutine(setSpecial(static_cast<int>(idx), entry->special[idx], frame));
    }
}

// An unset m_Medama and a null product both count as an empty list, so a shop without badges is
// not rebuilt every second. Order matters: {3, 5} and {5, 3} differ.
bool mbUI_ShopEntry::checkUpdateMedama(const Network::cShopInfo* inf) const {
    static const std::vector<int32_t> none;
    const std::vector<int32_t>& shown = m_Medama ? *m_Medama : none;
    const std::vector<int32_t>& wanted = inf ? inf->special : none;
    return shown != wanted;
}

// Destroys everything under the parent, so that object must hold nothing but badges. Emptying the
// slots makes placeBadge create new objects instead of reusing destroyed ones.
void mbUI_ShopEntry::clearSpecial() {
    if (auto* parent = m_SpecialParent.get()) {
        Transform& t = parent->transform();
        for (size_t i = 0; i < t.childCount(); ++i) destroy(Ref<GameObject>(&t.child(i).gameObject()));
    }
    for (auto& slot : m_Special) slot = {};
}

Routine mbUI_ShopEntry::setSpecial(int idx, int txid, int frameid) {
    // The offset is reset before the test for id 0, so with {0, 5} the second entry's badge takes
    // the first place. Ids are zero-padded: text 7 reads ShopSpecial0007.
    if (idx == 0) m_spx = 0;
    if (txid == 0) co_return;
    std::string text = cLocalize::Get(format("ShopSpecial{0:D4}", txid));
    std::string frame = cLocalize::Get(format("ShopSpecialFrame{0:D2}", frameid));
    co_await placeBadge(idx, text, frame);
}

Routine mbUI_ShopEntry::setSpecialPointShop() {
    m_spx = 0;
    co_await placeBadge(0, cLocalize::Get("ShopSpecialPointShop"),
                        cLocalize::Get("ShopSpecialFramePointShop"));
}

Routine mbUI_ShopEntry::placeBadge(int idx, std::string text, std::string frame) {
    auto* parent = m_SpecialParent.get();
    auto* source = m_ShopSpecial.get();
    if (!parent || idx < 0 || static_cast<size_t>(idx) >= m_Special.size()) co_return;
    Ref<GameObject>& slot = m_Special[static_cast<size_t>(idx)];
    if (!slot && source) {
        slot = instantiate(*source, &parent->transform(), false);
        if (slot) slot->setActive(false);
    }
    Ref<GameObject> badge = slot;
    if (!badge) co_return;
    if (auto color = parseHtmlColor(frame.substr(0, frame.find(':'))))
        if (auto image = badge->getComponent<Picture>()) image->setColor(*color);
    Ref<Text> label = badge->getComponentInChildren<Text>(true);
    if (label) label->setText(text);
    // The text knows its width on the next frame; badges started together resume in index order.
    Ref<mbUI_ShopEntry> self(this);
    co_await nextFrame();
    if (!self || !badge) co_return;
    // If the first badge's text is 100 wide, that badge sits at x = -280 and moves m_spx to 150,
    // which puts the next at -130. Activating last keeps a badge hidden until it is in place.
    badge->transform().setLocalPosition({OX + m_spx, OY, 0});
    m_spx += (label ? label->preferredWidth() : 0) + BX;
    badge->setActive(true);
}

}  // namespace Braxo::UI
