/*
 * Shows the present box page by page and receives presents singly or together. cGiftManager holds
 * the list; the page lays it out over a fixed set of rows and number buttons that it refills on
 * each move, and a row's tap reaches the view through s_PresentView. Entering runs ItemGet,
 * callbacklist and IconLoad in turn. A receipt runs callbackreceive and then ItemReceive, which
 * asks for the user and the list again and redraws in place. m_ReceiveFlag shuts out taps while
 * the box loads or receives, and m_Receiving keeps callbacklist from rebuilding the page during a
 * receipt.
 */
#include "screens/rankings/view_present.h"
#include "screens/screen_kit.h"
#include "screens/units/window_custom_skill.h"
#include "screens/units/window_unit_detail2.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "content/icon_classes.h"
#include "content/icon_manager.h"
#include "content/localize.h"
#include "core/debug.h"
#include "core/text_util.h"
#include "engine/base/format.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/common_dialog.h"
#include "framework/view_controller.h"
#include "framework/view_direction.h"
#include "framework/window_controller.h"
#include "screens/rankings/gift_manager.h"
#include "screens/rankings/receipt_notices.h"
#include "screens/units/window_get_unit.h"
#include "server/error_code.h"
#include "server/global_value.h"
#include "server/http_client.h"
#include "server/network_listener_manager.h"
#include "server/records/record_dates.h"
#include "server/server_time.h"
#include "server/user_records.h"

namespace Braxo::View {

using GM::cLocalize;
using GM::eGiftState;
using GM::eItemCategory;

namespace {

// Where the rows send their taps. It owns nothing: OnEnter sets it, OnLeave clears it, and while
// it is null a tap does nothing.
mbView_Present* s_PresentView = nullptr;

// The presents' material items draw icons of their own, each in a bundle: asks for those not yet
// in, and tells whether all are.
bool giftIconsIn() {
    const auto* gifts = cGiftManager::instance()->GiftItem();
    // In the loop each request stands before the && so that it is made even after an earlier icon
    // was found missing; the other way round, one missing icon would hold back the requests behind
    // it. With no list the answer is true.
    bool in = true;
    if (gifts)
        for (const Network::cGiftItem& gift : *gifts)
            in = Common::cIconManager::RequestMaterialItemIcon(gift.item_category, gift.item_id) && in;
    return in;
}

using ScreenKit::setText;
using ScreenKit::show;
using ScreenKit::showObjectOf;

}  // namespace

// ---- page-number button

void mbUI_PresentPageNumber::describe(Type<mbUI_PresentPageNumber>& type) {
    type.link("m_NumberText", &mbUI_PresentPageNumber::m_NumberText);
    type.link("m_NowPegeRenderer", &mbUI_PresentPageNumber::m_NowPegeRenderer);
}

void mbUI_PresentPageNumber::SetPresentPageNumber(int number, int currentPage) {
    gameObject().setActive(true);
    m_SetNumber = number;
    setText(m_NumberText, std::to_string(number));
    showObjectOf(m_NowPegeRenderer, number == currentPage);
}

void mbUI_PresentPageNumber::SetHide() {
    gameObject().setActive(false);
}

// ---- row

void mbUI_PresentItem::describe(Type<mbUI_PresentItem>& type) {
    type.link("m_ImageIcon", &mbUI_PresentItem::m_ImageIcon);
    type.link("m_UnitImageIcon", &mbUI_PresentItem::m_UnitImageIcon);
    type.link("m_SlateImageIcon", &mbUI_PresentItem::m_SlateImageIcon);
    type.link("m_ElementIcon", &mbUI_PresentItem::m_ElementIcon);
    type.link("m_ClassIcon", &mbUI_PresentItem::m_ClassIcon);
    type.field("m_RarityIcons", &mbUI_PresentItem::m_RarityIcons);
    type.link("m_RarityParent", &mbUI_PresentItem::m_RarityParent);
    type.link("m_RarityText", &mbUI_PresentItem::m_RarityText);
    type.link("m_TextDesciption", &mbUI_PresentItem::m_TextDesciption);
    type.link("m_TextName", &mbUI_PresentItem::m_TextName);
    type.link("m_TextButton", &mbUI_PresentItem::m_TextButton);
    type.link("m_TextLimit", &mbUI_PresentItem::m_TextLimit);
    type.link("m_TextCreate", &mbUI_PresentItem::m_TextCreate);
    type.method("OnClick_Receive", &mbUI_PresentItem::OnClick_Receive);
}

void mbUI_PresentItem::SetPresentView(mbView_Present* view) {
    s_PresentView = view;
}

void mbUI_PresentItem::DeletePresentView() {
    s_PresentView = nullptr;
}

// Rows are reused for other presents, so the icons of slates and units are switched off as well as
// on; otherwise they would remain from the present shown before.
void mbUI_PresentItem::SetItemInformation(const Network::cGiftItem& gift) {
    gameObject().setActive(true);
    m_ID = gift.id;
    bool slate = gift.item_category == eItemCategory::Slate;
    bool unit = gift.item_category == eItemCategory::Unit;
    showObjectOf(m_UnitImageIcon, slate);
    showObjectOf(m_SlateImageIcon, slate);
    if (slate || unit) {
        // A unit's icon id is its item id times 1000 plus 1: item 25 becomes 25001. The cast comes
        // first so that the product is formed in 64 bits.
        int64_t id = unit ? static_cast<int64_t>(gift.item_id) * 1000 + 1 : gift.item_id;
        Common::cSlateIcon::SetSlateIcons(id, gift.rarity, m_ImageIcon.get(), m_UnitImageIcon.get(),
                                          slate ? m_SlateImageIcon.get() : nullptr);
        showObjectOf(m_ImageIcon, true);
        if (auto* icon = m_ImageIcon.get()) icon->setEnabled(true);
    } else if (auto* icon = m_ImageIcon.get()) {
        icon->gameObject().setActive(true);
        Common::cIconManager::PutItemIcon(icon, gift.item_category, gift.item_id);
    }
    showObjectOf(m_ElementIcon, unit);
    showObjectOf(m_ClassIcon, unit);
    if (unit) {
        Common::cIconManager::GetElementIcon(m_ElementIcon.get(), gift.element);
        Common::cIconManager::GetUnitClassIcon(m_ClassIcon.get(), gift.class_);
        setRarity(static_cast<int>(gift.rarity));
    } else {
        setRarity(0);
    }

    std::string name = cLocalize::GetItemName(gift.item_category, gift.item_id);
    // A slate id ending in 1 carries a unit id above its last three digits: 25001 gives unit 25,
    // whose long name replaces the item name. Other slates keep the item name.
    if (slate && gift.item_id % 10 == 1)
        name = cLocalize::GetLongName(static_cast<GM::eUnitId>(gift.item_id / 1000));
    else if (unit)
        name = cLocalize::GetLongName(static_cast<GM::eUnitId>(gift.item_id));
    setText(m_TextName, name + " " + format(cLocalize::Get("ItemInfo_Count"), gift.item_count));
    setText(m_TextDesciption, gift.message);

    m_LimitText = gift.limit_date;
    // A limit_date equal to m_CheckText stands for no deadline: the row gets the fixed text and
    // onUpdate leaves it alone.
    m_UseLimit = gift.limit_date != m_CheckText;
    writeLimit();
    DateTime created = Network::readRecordDate(gift.create_date);
    setText(m_TextCreate, format(cLocalize::Get("Present_Date"), created.year(), created.month(),
                                 created.day(), created.hour(), format("{0:D2}", created.minute())));
}

void mbUI_PresentItem::writeLimit() {
    if (m_UseLimit)
        setText(m_TextLimit, cLocalize::Get("Present_TimeLimit") +
                                 Sys::mbServerTimeManager::getRemainTermText(m_LimitText));
    else
        setText(m_TextLimit, cLocalize::Get("Present_TimeNone"));
}

// Rewrites the remaining time on each update so that it counts down on screen. Hidden rows and
// presents without a deadline are passed over.
void mbUI_PresentItem::onUpdate() {
    if (m_ID != -1 && m_UseLimit) writeLimit();
}

// Up to 6, a rarity is shown as that many icons; above 6, one icon stands with the number. Rarity
// 5 lights icons 0 to 4, rarity 8 lights icon 0 and writes 8, and 0 or less hides the whole group.
void mbUI_PresentItem::setRarity(int rarity) {
    if (rarity <= 0) {
        show(m_RarityParent, false);
        return;
    }
    show(m_RarityParent, true);
    bool many = rarity > 6;
    for (size_t i = 0; i < m_RarityIcons.size(); ++i)
        showObjectOf(m_RarityIcons[i], many ? i == 0 : static_cast<int>(i) < rarity);
    if (auto* t = m_RarityText.get()) {
        t->gameObject().setActive(many);
        if (many) t->setText(std::to_string(rarity));
    }
}

void mbUI_PresentItem::SetHide() {
    // -1 marks a row without a present; onUpdate and OnClick_Receive test for it.
    m_ID = -1;
    gameObject().setActive(false);
}

void mbUI_PresentItem::OnClick_Receive() {
    if (s_PresentView && m_ID != -1) s_PresentView->OnClick_Receive(m_ID);
}

// ---- page

void mbUI_PresentPage::describe(Type<mbUI_PresentPage>& type) {
    type.field("m_MaxPageGiftNumber", &mbUI_PresentPage::m_MaxPageGiftNumber);
    type.field("m_MaxPageNumber", &mbUI_PresentPage::m_MaxPageNumber);
    type.field("m_CenterPageNumber", &mbUI_PresentPage::m_CenterPageNumber);
    type.link("m_ItemParentTransform", &mbUI_PresentPage::m_ItemParentTransform);
    type.link("m_ItemPrefab", &mbUI_PresentPage::m_ItemPrefab);
    type.link("m_PageNumberParentTransform", &mbUI_PresentPage::m_PageNumberParentTransform);
    type.link("m_PageNumberPrefab", &mbUI_PresentPage::m_PageNumberPrefab);
}

int mbUI_PresentPage::listLength() const {
    const auto* gifts = cGiftManager::instance()->GiftItem();
    return gifts ? static_cast<int>(gifts->size()) : 0;
}

// Rounds up without adding a page after a full one: at 10 a page, 20 presents give 19 / 10 + 1 = 2
// and 21 give 3.
int mbUI_PresentPage::PageCount() const {
    int l0 = listLength();
    return l0 > 0 ? (l0 - 1) / m_MaxPageGiftNumber + 1 : 0;
}

// Index of the first present on the last page: at 10 a page, 23 presents give 20 and 20 give 10.
// An empty list gives -10, which PageItemSet raises to 0.
int mbUI_PresentPage::lastPageStart() const {
    int l0 = listLength();
    int n = m_MaxPageGiftNumber;
    return l0 % n >= 1 ? l0 - l0 % n : l0 - n;
}

// Clears both vectors along with the objects, so PageItemSet and PageNumberSet find nothing to
// fill until Init builds a new set.
void mbUI_PresentPage::destroyChild() {
    for (auto& row : m_Item)
        if (row) destroy(row->object());
    for (auto& button : m_PageNumber)
        if (button) destroy(button->object());
    m_Item.clear();
    m_PageNumber.clear();
}

// Builds one page of rows and the number buttons, hidden, then fills them from the first page.
// Later moves reuse them, so the objects do not grow with the list. A second call destroys the
// earlier set first.
void mbUI_PresentPage::Init() {
    m_GiftStartNumber = 0;
    m_NowPageNumber = 0;
    destroyChild();
    if (m_ItemPrefab && m_ItemParentTransform)
        for (int i = 0; i < m_MaxPageGiftNumber; ++i) {
            auto row = instantiate(*m_ItemPrefab, &m_ItemParentTransform->transform(), false);
            row->setActive(false);
            m_Item.push_back(row->getComponent<mbUI_PresentItem>());
        }
    if (m_PageNumberPrefab && m_PageNumberParentTransform)
        for (int i = 0; i < m_MaxPageNumber; ++i) {
            auto button = instantiate(*m_PageNumberPrefab, &m_PageNumberParentTransform->transform(), false);
            button->setActive(false);
            m_PageNumber.push_back(button->getComponent<mbUI_PresentPageNumber>());
        }
    m_PrevMaxActive = listLength();
    m_GiftStartNumber = PageItemSet(0, false);
    PageNumberSet(m_GiftStartNumber, false);
}

// Fills the rows from start and returns the start really used, which the caller must store. Paging
// runs in a circle: with 23 presents at 10 a page, right from 20 asks for 30 and gets 0, left from
// 0 asks for -10 and gets 20. If the list shrank, a start past the end goes to the last page
// instead, next to where the player was.
int mbUI_PresentPage::PageItemSet(int start, bool shrank) {
    int l0 = listLength();
    if (start < 0) start = lastPageStart();
    if (start >= l0) start = shrank ? lastPageStart() : 0;
    start = std::max(start, 0);
    const auto* gifts = cGiftManager::instance()->GiftItem();
    int shownRows = 0;
    for (int i = 0; i < static_cast<int>(m_Item.size()); ++i) {
        auto* row = m_Item[static_cast<size_t>(i)].get();
        if (!row) continue;
        int index = start + i;
        if (gifts && index < l0) {
            row->SetItemInformation((*gifts)[static_cast<size_t>(index)]);
            ++shownRows;
        } else {
            row->SetHide();
        }
    }
    // The parent is made as tall as the rows in use, so a short last page leaves no empty stretch
    // below it.
    if (m_ItemParentTransform && m_ItemPrefab) {
        auto rect = m_ItemParentTransform->getComponent<RectTransform>();
        auto rowRect = m_ItemPrefab->getComponent<RectTransform>();
        if (rect && rowRect)
            rect->setSizeDelta({rect->sizeDelta().x, rowRect->sizeDelta().y * static_cast<float>(shownRows)});
    }
    return start;
}

void mbUI_PresentPage::PageRightMove() {
    int l0 = listLength();
    if (l0 <= m_MaxPageGiftNumber) return;
    m_GiftStartNumber = PageItemSet(m_GiftStartNumber + m_MaxPageGiftNumber, false);
    // The marked button steps along with the page and may run off the end here; PageNumberSet
    // brings it back.
    ++m_NowPageNumber;
    PageNumberSet(m_GiftStartNumber, false);
}

void mbUI_PresentPage::PageLeftMove() {
    int l0 = listLength();
    if (l0 <= m_MaxPageGiftNumber) return;
    m_GiftStartNumber = PageItemSet(m_GiftStartNumber - m_MaxPageGiftNumber, false);
    --m_NowPageNumber;
    PageNumberSet(m_GiftStartNumber, false);
}

void mbUI_PresentPage::ItemUpDate() {
    int l0 = listLength();
    int n = m_MaxPageGiftNumber;
    // True when the number of pages fell. At 10 a page, going from 21 presents to 20 compares 1
    // with 2 and is true; from 20 to 19 both are 1. The old length must be read before the next
    // line replaces it.
    bool shrank = l0 >= 1 && (l0 - 1) / n < (m_PrevMaxActive - 1) / n;
    m_PrevMaxActive = l0;
    m_GiftStartNumber = PageItemSet(m_GiftStartNumber, shrank);
    PageNumberSet(m_GiftStartNumber, shrank);
}

// Numbers the buttons for the page that begins at start. a is that page counted from 0; b, kept in
// m_NowPageNumber, is the button that carries it; c is the centre button, where the mark rests
// while the numbers move past. Near either end the mark leaves the centre, so that the last pages
// and the first do not mix.
void mbUI_PresentPage::PageNumberSet(int start, bool shrank) {
    if (m_ItemParentTransform)
        if (auto scroll = m_ItemParentTransform->getComponentInParent<ScrollRect>())
            scroll->setVerticalNormalizedPosition(1);
    int pages = PageCount();
    int l = static_cast<int>(m_PageNumber.size());
    int c = m_CenterPageNumber;
    if (pages <= 0) {
        for (auto& button : m_PageNumber)
            if (button) button->SetHide();
        return;
    }
    int a = start / m_MaxPageGiftNumber;
    if (a < 0) a += pages;
    if (a >= pages) a -= pages;
    int shown = std::min(l, pages);
    if (shrank) {
        // Take 5 buttons, centre 2 and a drop from 9 pages to 8 while a is 6 on button 2. Left
        // there, the strip would read 5, 6, 7, 8, 1; one button further it reads 4 to 8.
        if (l < pages && a >= pages - l) ++m_NowPageNumber;
        if (m_NowPageNumber >= shown) m_NowPageNumber = shown - 1;
    }
    int b = m_NowPageNumber;
    // With 5 buttons, centre 2 and 8 pages, the mark stays on the centre while a is 2 to 5. With
    // fewer pages than buttons the range is empty and the mark walks along the buttons.
    if (m_NowPageNumber != c && c <= a && a <= pages - l + c) {
        b = c;
        m_NowPageNumber = c;
    }
    // A step off one end comes in at the other. With 5 buttons and 8 pages, right from the last
    // page takes button 4 to 5 and so to 0; left from the first takes 0 to -1 and so to 4.
    if (b >= l)
        b -= l;
    else if (b >= pages)
        b -= pages;
    if (b < 0) b += shown;
    m_NowPageNumber = b;
    for (int i = 0; i < l; ++i) {
        auto* button = m_PageNumber[static_cast<size_t>(i)].get();
        if (!button) continue;
        if (i < pages) {
            // In C++ the remainder keeps the sign of its left side, so pages is added before the
            // second % to bring a negative one into range.
            int number = ((a - b + i) % pages + pages) % pages + 1;
            button->SetPresentPageNumber(number, a + 1);
        } else {
            button->SetHide();
        }
    }
}

void mbUI_PresentPage::End() {
    destroyChild();
}

// ---- the view

void mbView_Present::describe(Type<mbView_Present>& type) {
    type.link("m_ButtonAll", &mbView_Present::m_ButtonAll);
    type.link("m_ButtonRightPage", &mbView_Present::m_ButtonRightPage);
    type.link("m_ButtonLeftPage", &mbView_Present::m_ButtonLeftPage);
    type.link("m_Page", &mbView_Present::m_Page).required();
    type.link("m_ItemLimitNumberText", &mbView_Present::m_ItemLimitNumberText);
    type.link("m_ItemNone", &mbView_Present::m_ItemNone);
    type.link("m_OneByOneNote", &mbView_Present::m_OneByOneNote);
    type.link("m_Mask", &mbView_Present::m_Mask);
    type.field("m_BoxWarningNumber", &mbView_Present::m_BoxWarningNumber);
    type.field("m_BlinkColor", &mbView_Present::m_BlinkColor);
    type.field("m_BlinkBaseColor", &mbView_Present::m_BlinkBaseColor);
    type.field("m_BlinkSecond", &mbView_Present::m_BlinkSecond);
    type.method("OnClick_AllReceive", &mbView_Present::OnClick_AllReceive);
    type.method("OnClick_SwitchRightPage", &mbView_Present::OnClick_SwitchRightPage);
    type.method("OnClick_SwitchLeftPage", &mbView_Present::OnClick_SwitchLeftPage);
    type.method("OnClick_Back", &mbView_Present::OnClick_Back);
    type.method("OnClick_Ok", &mbView_Present::OnClick_Ok);
}

std::string mbView_Present::digits(int value) {
    return format("{0:D3}", value);
}

void mbView_Present::openLoading() {
    // A loading window already open is kept, so steps that follow one another can each ask for it.
    if (auto* windows = mbWindowController::instance(); windows && !windows->IsOpenLoading())
        windows->OpenLoading(&gameObject(), {});
}

void mbView_Present::closeLoading() {
    if (auto* windows = mbWindowController::instance()) windows->CloseLoading();
}

void mbView_Present::OnEnter(OnEnterHandler handler) {
    CreateGenericShortcut(nullptr);
    mbView_Base::OnEnter(std::move(handler));
    show(m_Mask, false);
    openLoading();
    mbUI_PresentItem::SetPresentView(this);
    m_BlinkFlag.stop();
    m_BlinkFlag = {};
    m_EndUpdateUserInfo = false;
    show(m_ButtonRightPage ? m_ButtonRightPage->object() : Ref<GameObject>(), true);
    show(m_ButtonLeftPage ? m_ButtonLeftPage->object() : Ref<GameObject>(), true);
    show(m_ItemNone, false);
    show(m_OneByOneNote, false);
    setText(m_ItemLimitNumberText, "000/" + std::to_string(cGiftManager::MaxGift));
    Common::cMaterialIcon::Download();
    Common::cAccessoryIcon::Download();
    Common::cUnitIcon::Download();
    Common::cFollowerIcon::Download();
    // An earlier visit may have ended during a retry or a receipt, so both states start afresh.
    m_ListFailures = 0;
    m_Receiving = false;
    startRoutine(ItemGet());
    // Taps are shut out until the box is filled. setItemCountInfo lifts the flag, or callbacklist
    // when there is nothing to show.
    m_ReceiveFlag = true;
}

void mbView_Present::OnLeave(OnLeaveHandler handler) {
    Common::cMaterialIcon::Unload();
    Common::cAccessoryIcon::Unload();
    Common::cUnitIcon::Unload();
    Common::cFollowerIcon::Unload();
    if (auto* page = m_Page.get()) page->End();
    mbUI_PresentItem::DeletePresentView();
    mbView_Base::OnLeave(std::move(handler));
}

Routine mbView_Present::ItemGet() {
    // The day's ranking rewards come first; a receipt that failed does not hold the list back.
    while (!Sys::cGlobalValue::instance().checkReceivedReward()) {
        // With no request under way or queued, nothing is left that could bring the reward, so the
        // wait ends.
        if (Network::cHttpClient::requestingCount() == 0 && Network::cHttpClient::queuedCount() == 0) break;
        co_await nextFrame();
    }
    while (cGiftManager::instance()->isBusy()) co_await nextFrame();
    Ref<mbView_Present> self(this);
    cGiftManager::instance()->getList(true, [self](bool success) {
        if (auto* view = self.get()) view->callbacklist(success);
    });
}

// Takes the three outcomes of a list request: given up by the player, failed, or arrived.
// m_ListFailures counts failures in a row; once it reaches LIST_FAILURES the box is shown without
// waiting for a list.
void mbView_Present::callbacklist(bool success) {
    closeLoading();
    bool gaveUp = false;
    if (!success && cGiftManager::instance()->Dropped()) {
        // The player gave the list up in the retry window: nothing is asked again until they act,
        // and the box shows what it holds, so that it can be left. A box already shown without a
        // list stays as it is.
        // After a receipt, what it received is gone from the box whether the list came or not, and
        // so is a present that an exchange or a custom skill used up.
        if (m_Receiving) cGiftManager::instance()->forgetReceived();
        // Taken and cleared in one step, so that a present used up is struck off once.
        const int64_t spent = std::exchange(m_SpentGift, 0);
        if (spent != 0) cGiftManager::instance()->forgetGift(spent);
        // A present just struck off changes the box, which is then drawn again even if it already
        // stood without a list.
        if (m_ListFailures >= LIST_FAILURES && spent == 0) return;
        m_ListFailures = LIST_FAILURES;
        gaveUp = true;
    } else if (!success) {
        // The fetch is repeated; a box whose list keeps failing stops waiting for it after a few
        // tries and shows what it holds, so that it can be left, while it goes on asking now and then.
        if (++m_ListFailures < LIST_FAILURES) {
            openLoading();
            startRoutine(ItemGet());
            return;
        }
        startRoutine(retryLater());
        // The box was drawn when the count reached the limit; later failures just wait for the
        // next try.
        if (m_ListFailures > LIST_FAILURES) return;
        gaveUp = true;
    } else {
        m_ListFailures = 0;
        m_SpentGift = 0;
    }
    // The list asked for after a receipt is shown by the receipt's own end, which keeps the page
    // the player was on: building the page afresh here would go back to the first page and play
    // the entry again.
    if (m_Receiving) return;
    const auto* gifts = cGiftManager::instance()->GiftItem();
    if (gifts && !gifts->empty()) {
        startRoutine(IconLoad());
        return;
    }
    if (auto* b = m_ButtonAll.get()) b->setInteractable(false);
    if (auto* b = m_ButtonRightPage.get()) b->setInteractable(false);
    if (auto* b = m_ButtonLeftPage.get()) b->setInteractable(false);
    // An empty box does not run IconLoad, whose setItemCountInfo would lift the flag. Without this
    // line OnClick_Back would stay shut.
    m_ReceiveFlag = false;
    if (auto* page = m_Page.get()) page->Init();
    setItemCountText(0);
    show(m_ButtonRightPage ? m_ButtonRightPage->object() : Ref<GameObject>(), false);
    show(m_ButtonLeftPage ? m_ButtonLeftPage->object() : Ref<GameObject>(), false);
    // Without a list the box does not know that it is empty.
    show(m_ItemNone, !gaveUp);
    show(m_OneByOneNote, false);
    startCurrentViewDirection(true, false);
}

// The pause keeps a failing list from being asked for again without a break.
Routine mbView_Present::retryLater() {
    co_await seconds(2);
    co_await ItemGet();
}

// Draws the box once its pictures are in. OnEnter began the four downloads; the last wait both
// asks for the presents' own icons and tests for them.
Routine mbView_Present::IconLoad() {
    while (!Common::cMaterialIcon::IsDownloaded()) co_await nextFrame();
    while (!Common::cAccessoryIcon::Arrived()) co_await nextFrame();
    while (!Common::cUnitIcon::Arrived()) co_await nextFrame();
    while (!Common::cFollowerIcon::Arrived()) co_await nextFrame();
    co_await until([] { return giftIconsIn(); });
    if (auto* page = m_Page.get()) page->Init();
    setItemCountInfo(0);
    closeLoading();
    startCurrentViewDirection(true, false);
}

// received counts presents just taken that the held list still contains: 12 in the list and 3
// received show 9, and the result does not go below 0. Callers pass 0 when the list is up to date.
// The last line opens the box to taps again.
void mbView_Present::setItemCountInfo(int received) {
    auto model = cGiftManager::instance();
    int shown = std::max(0, model->GiftCount() - received);
    if (auto* b = m_ButtonAll.get()) b->setInteractable(model->GiftCountExcludeCantReceiveAll() > 0);
    int perPage = m_Page ? m_Page->m_MaxPageGiftNumber : 10;
    bool paging = shown > perPage;
    if (auto* b = m_ButtonRightPage.get()) b->setInteractable(paging);
    if (auto* b = m_ButtonLeftPage.get()) b->setInteractable(paging);
    setItemCountText(shown);
    show(m_ButtonRightPage ? m_ButtonRightPage->object() : Ref<GameObject>(), shown > 0);
    show(m_ButtonLeftPage ? m_ButtonLeftPage->object() : Ref<GameObject>(), shown > 0);
    show(m_ItemNone, shown <= 0);
    bool oneByOne = false;
    if (const auto* gifts = model->GiftItem(); gifts && shown > 0)
        for (const auto& gift : *gifts)
            oneByOne = oneByOne || gift.is_card || gift.item_category == GM::eItemCategory::CustomSkill;
    show(m_OneByOneNote, oneByOne);
    if (shown < 1)
        if (auto* page = m_Page.get()) page->destroyChild();
    m_ReceiveFlag = false;
}

void mbView_Present::setItemCountText(int shown) {
    std::string max = std::to_string(cGiftManager::MaxGift);
    // A count equal to m_BoxWarningNumber is still shown plainly; one more turns it red, opens the
    // warning and starts the blinking.
    if (shown > m_BoxWarningNumber) {
        startRoutine(LimitItemBox());
        setText(m_ItemLimitNumberText, "<color=#ff0000>" + digits(shown) + "</color>/" + max);
        // Two blinks at once would write the same text in different colours.
        if (!m_BlinkFlag.running()) m_BlinkFlag = startRoutine(ItemLimitWarning(shown));
        return;
    }
    setText(m_ItemLimitNumberText, digits(shown) + "/" + max);
    m_BlinkFlag.stop();
    m_BlinkFlag = {};
}

// Returns to its caller once the notice is done, which lets ItemReceive show several in a row.
Routine mbView_Present::dialog(std::string title, std::string text) {
    co_await showReceiptNotice(
        Ref<mbView_Base>(this),
        {std::move(title), std::move(text), cLocalize::Get("Window_PresentReceive_DecideText"), true, false});
    SetGenericShortcutAsLastSibling();
}

Routine mbView_Present::LimitItemBox() {
    co_await dialog(" ", cLocalize::Get(cGiftManager::instance()->IsBoxOver() ? "Present_FullWarning"
                                                                              : "Present_ItemWarning"));
}

// Fades the count from the base colour to the blink colour and back while the view is active. Each
// half takes m_BlinkSecond / 0.025 steps, one a frame: a value of 0.5 gives about 20 steps, each
// moving a twentieth of the difference.
Routine mbView_Present::ItemLimitWarning(int shown) {
    constexpr float step = 0.025f;
    Color colour = m_BlinkBaseColor;
    float halves = m_BlinkSecond / step;
    Color increment{
        (m_BlinkBaseColor.r - m_BlinkColor.r) / halves, (m_BlinkBaseColor.g - m_BlinkColor.g) / halves,
        (m_BlinkBaseColor.b - m_BlinkColor.b) / halves, (m_BlinkBaseColor.a - m_BlinkColor.a) / halves};
    std::string max = std::to_string(cGiftManager::MaxGift);
    auto write = [&] {
        // Clamped before scaling, since repeated adding can carry a channel slightly out of 0 to 1
        // and spoil its two hex digits. 0.5 becomes 128, written as 80.
        auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
        setText(m_ItemLimitNumberText, format("<color=#{0:X2}{1:X2}{2:X2}{3:X2}>", channel(colour.r),
                                              channel(colour.g), channel(colour.b), channel(colour.a)) +
                                           digits(shown) + "</color>/" + max);
    };
    while (gameObject().activeInHierarchy()) {
        for (float t = 0; t < m_BlinkSecond; t += step) {
            colour = {colour.r - increment.r, colour.g - increment.g, colour.b - increment.b,
                      colour.a - increment.a};
            write();
            co_await nextFrame();
        }
        for (float t = 0; t < m_BlinkSecond; t += step) {
            colour = {colour.r + increment.r, colour.g + increment.g, colour.b + increment.b,
                      colour.a + increment.a};
            write();
            co_await nextFrame();
        }
    }
}

// ---- receiving

void mbView_Present::OnClick_Receive(int64_t id) {
    if (m_ReceiveFlag) return;
    openLoading();
    mbWindow_UnitDetail2::SetGiftId(id);
    // A present goes one of three ways: a card asks for the units it can be exchanged for, a
    // custom skill asks for its values, and anything else is received at once. The first two go on
    // in a window, so m_GiftId[0] keeps the id for that window's callback.
    auto model = cGiftManager::instance();
    // A card or a skill lists the owned units: a list that lacks a unit a present gave is asked for
    // first, and its reply comes before the one the window opens on.
    if (model->unitsStale() && (model->getTicket(id) || model->getCustomSkill(id))) model->syncUnit();
    if (model->getTicket(id)) {
        m_GiftId[0] = id;
        Network::cNetworkListenerManager::getAbleExchangeList(this, id);
        return;
    }
    if (!model->getCustomSkill(id)) {
        // Set before the request, so that a second tap cannot send it again. On failure
        // callbackreceive clears it, on success setItemCountInfo.
        m_ReceiveFlag = true;
        Ref<mbView_Present> self(this);
        model->receive({id}, [self](bool success) {
            if (auto* view = self.get()) view->callbackreceive(success);
        });
        return;
    }
    m_GiftId[0] = id;
    Network::cNetworkListenerManager::getGiftCustomSkillParam(this, id);
}

void mbView_Present::OnClick_AllReceive() {
    if (m_ReceiveFlag) return;
    openLoading();
    m_ReceiveFlag = true;
    Ref<mbView_Present> self(this);
    cGiftManager::instance()->receiveAll([self](bool success) {
        auto* view = self.get();
        if (!view) return;
        // The button stays off until setItemCountInfo counts again what can be received together.
        if (success)
            if (auto* b = view->m_ButtonAll.get()) b->setInteractable(false);
        view->callbackreceive(success);
    });
}

void mbView_Present::callbackreceive(bool success) {
    if (success) {
        startRoutine(ItemReceive());
        return;
    }
    closeLoading();
    m_ReceiveFlag = false;
}

Routine mbView_Present::ItemReceive() {
    auto model = cGiftManager::instance();
    // Set before the list is asked for: callbacklist then stops short of rebuilding the page,
    // which ItemUpDate redraws at the end.
    m_Receiving = true;
    Network::cNetworkListenerManager::getUserInfo(this);
    // Copied, because the manager is put to work again below while the notices stay open over many
    // frames.
    const std::vector<Network::cReceiveGiftResult> results = model->GiftResult();
    const std::vector<Network::cGetUnitDirectionParameter> units = model->GiftUnit();
    Ref<mbView_Present> self(this);
    model->getList(true, [self](bool success) {
        if (auto* view = self.get()) view->callbacklist(success);
    });
    int received = 0;
    int over = 0;
    int expired = 0;
    for (const auto& r : results) {
        if (r.gift_state == eGiftState::Successful) ++received;
        if (r.gift_state == eGiftState::ItemFull) ++over;
        if (r.gift_state == eGiftState::Expiration) ++expired;
    }
    closeLoading();
    std::string title = cLocalize::Get("Window_PresentReceive_Title");
    // The notices follow one another, each awaited: received, units gained, over the limit,
    // expired. One with nothing to tell is left out.
    if (received > 0) co_await dialog(title, format(cLocalize::Get("Present_ItemReceive"), received));
    if (!units.empty()) {
        co_await presentGainedUnits(Ref<mbView_Base>(this), m_Mask,
                                    {units, mbWindow_GetUnit::eHowToGet::byPresent, true}, nullptr);
        model->syncUnit();
        show(m_Mask, false);
    }
    if (over > 0) co_await dialog(title, format(cLocalize::Get("Present_ItemLimitOver"), over));
    if (expired > 0) co_await dialog(title, format(cLocalize::Get("Present_ItemExpiration"), expired));
    // While the new list is still on its way, the held one contains the presents just taken, so
    // they are subtracted.
    setItemCountInfo(model->isBusy() ? received : 0);
    // The user record and the list were asked for at the start and may still be under way.
    // Success, failure and a dropped request each raise m_EndUpdateUserInfo, so the first wait
    // ends in all three cases.
    openLoading();
    while (!m_EndUpdateUserInfo) co_await nextFrame();
    while (model->isBusy()) co_await nextFrame();
    closeLoading();
    // Lowered for the next receipt, which would otherwise not wait for its own user record.
    m_EndUpdateUserInfo = false;
    m_Receiving = false;
    UpdateUserInfo(true);
    if (auto* page = m_Page.get()) page->ItemUpDate();
}

void mbView_Present::onSuccessGetUserInfo(Network::cReply<Network::cUserInfo>) {
    // The server client has stored the record as the session's user.
    m_EndUpdateUserInfo = true;
}

void mbView_Present::onFailedGetUserInfo(int) {
    m_EndUpdateUserInfo = true;
}

void mbView_Present::onRequestDropped(Network::eListenerType type) {
    using T = Network::eListenerType;
    // The user's values are asked for under the name of the sign-in.
    if (type == T::Login) m_EndUpdateUserInfo = true;
    // Closes the loading window that OnClick_Receive opened for these two requests.
    if (type == T::GetAbleExchangeList || type == T::GetGiftCustomSkillInfo) closeLoading();
}

// ---- exchange cards and custom skills

void mbView_Present::onSuccessGetAbleExchangeList(Network::cReply<Network::cItemInfoList> list) {
    closeLoading();
    if (auto* views = mbViewController::instance()) {
        views->SetRendererEnableShortcut(false);
        views->SetRendererEnableSimpleDetail(false);
    }
    mbWindow_UnitDetail2::OpenDetailGetUnit(this, list ? *list : Network::cItemInfoList{}, {});
    auto* windows = mbWindowController::instance();
    Ref<GameObject> opened = windows ? windows->windowObj() : Ref<GameObject>();
    auto detail = opened ? opened->getComponent<mbWindow_UnitDetail2>() : nullptr;
    if (!detail) return;
    // After an exchange the box takes the account again and lists what is left.
    Ref<mbView_Present> self(this);
    detail->SetReceveFunc([self] {
        auto* view = self.get();
        if (!view) return;
        // If the list asked for below is given up, callbacklist uses this id to take the card out
        // of the box itself.
        view->m_SpentGift = view->m_GiftId[0];
        view->openLoading();
        Network::cNetworkListenerManager::getUserInfo(view);
        cGiftManager::instance()->syncUnit();
        view->startRoutine(view->ItemGet());
    });
}

// Shared by the two requests that lead to a window. A missing item is told to the player; other
// errors are just logged.
void mbView_Present::failedFlow(int errorCode) {
    closeLoading();
    Sys::cDebug::Log(Network::cErrorCode::GetErrorInfo(errorCode));
    if (errorCode != Network::cErrorCode::Error_ItemNotExist) return;
    startRoutine(dialog(cLocalize::Get("Present_Title"), cLocalize::Get("Error_ItemNotExist")));
}

void mbView_Present::onFailedGetAbleExchangeList(int errorCode) {
    failedFlow(errorCode);
}

// The refresh after an exchange runs from the callback given to the detail window, not from here.
void mbView_Present::onSuccessExchangeCard(Network::cReply<Network::cReceiveGiftResultSet>) {}

void mbView_Present::onFailedExchangeCard(int errorCode) {
    closeLoading();
    Sys::cDebug::Log(Network::cErrorCode::GetErrorInfo(errorCode));
}

void mbView_Present::onSuccessGetGiftCustomSkillInfo(Network::cReply<Network::cCustomSkill> info) {
    closeLoading();
    Network::cCustomSkillComposeInfo skill;
    // Fills the part that cCustomSkill covers; what cCustomSkillComposeInfo adds keeps its
    // defaults.
    if (info) static_cast<Network::cCustomSkill&>(skill) = *info;
    // The static list carries the skill to the window and the answer back: the callback below
    // takes an empty list to mean that the skill was used.
    mbWindow_CustomSkill::CustomSkillList = {skill};
    OpenWin("CustomSkill", {});
    auto* windows = mbWindowController::instance();
    Ref<GameObject> opened = windows ? windows->windowObj() : Ref<GameObject>();
    auto window = opened ? opened->getComponent<mbWindow_CustomSkill>() : nullptr;
    if (!window) return;
    Ref<mbView_Present> self(this);
    window->SetReceveFunc([self] {
        auto* view = self.get();
        if (!view) return;
        // The window also closes with its skill unused.
        if (mbWindow_CustomSkill::CustomSkillList.empty()) view->m_SpentGift = view->m_GiftId[0];
        view->openLoading();
        view->startRoutine(view->ItemGet());
    });
}

void mbView_Present::onFailedGetGiftCustomSkillInfo(int errorCode) {
    failedFlow(errorCode);
}

// ---- paging and leaving

void mbView_Present::OnClick_SwitchRightPage() {
    if (m_ReceiveFlag) return;
    if (auto* page = m_Page.get()) page->PageRightMove();
}

void mbView_Present::OnClick_SwitchLeftPage() {
    if (m_ReceiveFlag) return;
    if (auto* page = m_Page.get()) page->PageLeftMove();
}

void mbView_Present::OnClick_Back() {
    if (m_ReceiveFlag) return;
    Ref<mbView_Present> self(this);
    changeView(
        eView::Home,
        [self] {
            if (auto* view = self.get()) view->activeGenericShortcutDelegate();
        },
        true);
}

void mbView_Present::OnClick_Ok() {
    startRoutine(CloseWindow());
}

// With a window open the tap closes it, unless the mask for gained units is up, and the result is
// true either way. With none open the result is m_ReceiveFlag, the same flag that makes
// OnClick_Back do nothing.
bool mbView_Present::onTapBackButton() {
    auto* windows = mbWindowController::instance();
    if (windows && windows->windowObj()) {
        if (!(m_Mask && m_Mask->activeSelf())) startRoutine(CloseWindow());
        return true;
    }
    return m_ReceiveFlag;
}

Routine mbView_Present::CloseWindow() {
    auto* windows = mbWindowController::instance();
    if (!windows) co_return;
    Ref<GameObject> window = windows->windowObj();
    if (!window) co_return;
    // A window whose animation is still running is left alone, so a second tap does not start a
    // second close.
    if (auto direction = window->getComponent<mbViewDirection>(); direction && direction->isRunDirection())
        co_return;
    windows->ActiveWindow(false);
    while (window && window->activeSelf()) co_await nextFrame();
    // Cleared once the window has gone inactive. Done earlier, onTapBackButton would find no
    // window while one was still on screen.
    windows->setWindowObj({});
}

}  // namespace Braxo::View
