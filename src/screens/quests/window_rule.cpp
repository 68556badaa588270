/*
 * Shows rule texts with a list of numbered tips, and controls how that window may be closed. The
 * window turns the shared back button off while it is open and watches the back key itself, so the
 * key and the close button both end in OnClick_Close. Tips are read from the localisation table
 * until a number is missing, and each becomes a copy of a template box whose mbUI_EventInfo fits
 * its height to the text. Closing first passes through isEventEnd, which puts up a time limit
 * dialog instead when the event has run out.
 */
#include "screens/quests/window_rule.h"

#include "content/localize.h"
#include "engine/base/format.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "framework/back_button_manager.h"
#include "framework/common_dialog.h"
#include "framework/view_base.h"
#include "framework/view_controller.h"
#include "framework/window_controller.h"
#include "server/server_time.h"

namespace Braxo::View {

void mbUI_EventInfo::describe(Type<mbUI_EventInfo>& type) {
    type.link("m_TitleTxt", &mbUI_EventInfo::m_TitleTxt);
    type.link("m_InfoTxt", &mbUI_EventInfo::m_InfoTxt);
}

// Sizes the box to its text, so the text has to be set before preferredHeight is read. Without an
// info text only the title changes and no layout is touched.
void mbUI_EventInfo::SetText(const std::string& title, const std::string& info) {
    auto* titleText = m_TitleTxt.get();
    auto* infoText = m_InfoTxt.get();
    if (titleText) titleText->setText(title);
    if (!infoText) return;
    infoText->setText(info);
    const float height = infoText->preferredHeight();
    if (auto rect = infoText->gameObject().getComponent<RectTransform>())
        rect->setSizeDelta({rect->sizeDelta().x, height});
    if (titleText)
        if (Transform* head = titleText->transform().parent()) {
            const Vector3 at = head->localPosition();
            // The title block moves up by half the text height, which suits a text growing equally
            // up and down from its middle: at y 10 with a height of 200 it lands on 110. The shift
            // adds to the present position, so each box expects a single call.
            head->setLocalPosition({0, at.y + height / 2, 0});
        }
    if (auto element = gameObject().getComponent<LayoutElement>())
        element->setMinHeight(height + HEIGHT_CORRECT);
}

}  // namespace Braxo::View

namespace Braxo::View {

namespace {

constexpr int kTipsLimit = 999;  // tip numbers have three digits

}  // namespace

void mbWindow_Rule::describe(Type<mbWindow_Rule>& type) {
    type.link("m_QuestTitleTxt", &mbWindow_Rule::m_QuestTitleTxt);
    type.link("m_QuestOverviewTxt", &mbWindow_Rule::m_QuestOverviewTxt);
    type.link("m_TipsParentObj", &mbWindow_Rule::m_TipsParentObj);
    type.link("m_TipsBaseObj", &mbWindow_Rule::m_TipsBaseObj);
    type.link("m_BgObj", &mbWindow_Rule::m_BgObj);
    type.method("OnClick_Close", &mbWindow_Rule::OnClick_Close);
}

// Collects title and text pairs for tips 1, 2, 3 and so on. A negative eventType means the formats
// take only the tip number, as {0}; otherwise {0} is the event and {1} the tip, so event 7, tip 2
// gives EventDetail007_Tips002_Title.
std::vector<std::pair<std::string, std::string>> mbWindow_Rule::tips(const std::string& titleFormat,
                                                                     const std::string& textFormat,
                                                                     int eventType) {
    std::vector<std::pair<std::string, std::string>> found;
    for (int n = 1; n <= kTipsLimit; ++n) {
        const std::string titleKey =
            eventType >= 0 ? format(titleFormat, eventType, n) : format(titleFormat, n);
        const std::string title = GM::cLocalize::Get(titleKey);
        // A lookup that gives back its own key is taken as a missing entry and ends the list, so
        // tips must be numbered without gaps: with 1, 2 and 4 present, 4 is never reached.
        if (title == titleKey) break;
        const std::string textKey = eventType >= 0 ? format(textFormat, eventType, n) : format(textFormat, n);
        found.emplace_back(title, GM::cLocalize::Get(textKey));
    }
    return found;
}

void mbWindow_Rule::onCreate() {
    Init();
    Sys::mbBackButtonManager::enableBackButton(false);
    // Marks that this window is the one answering the back key; OnClick_Close clears it.
    m_backKeyHeld = true;
    auto* views = mbViewController::instance();
    if (auto current = views ? views->GetCurrentViewBase() : Ref<mbView_Base>())
        current->SetGenericShortcutAsLastSibling();
    // The window's own background is hidden when it opens over the SelectEvent1 view.
    if (views && views->GetCurrentView() == eView::SelectEvent1)
        if (auto* bg = m_BgObj.get()) bg->setActive(false);
}

void mbWindow_Rule::onDestroy() {
    // Covers the ways of going away that do not pass through OnClick_Close, which would otherwise
    // leave the shared back button off.
    Sys::mbBackButtonManager::enableBackButton(true);
}

void mbWindow_Rule::onUpdate() {
    // The key is answered only while the shared button is off, so one press is not handled by
    // both. Once closing has begun m_backKeyHeld is false and further presses do nothing here.
    if (m_backKeyHeld && !Sys::mbBackButtonManager::isEnable() && Input::backDown()) OnClick_Close();
}

void mbWindow_Rule::SetText(const std::string& title, const std::string& overview,
                            const std::vector<std::string>&, const std::vector<std::string>&) {
    if (auto* t = m_QuestTitleTxt.get()) t->setText(title);
    if (auto* t = m_QuestOverviewTxt.get()) t->setText(overview);
}

// Adds one tip box under the tips parent; without a parent or a template nothing is added.
void mbWindow_Rule::CreateDetailObj(const std::string& title, const std::string& text) {
    auto* parent = m_TipsParentObj.get();
    if (!parent || !m_TipsBaseObj) return;
    Ref<GameObject> box = instantiate(*m_TipsBaseObj, &parent->transform());
    box->transform().setLocalPosition({});
    box->transform().setLocalRotation(Quaternion::identity());
    box->transform().setLocalScale(Vector3::one());
    // The copy is switched on explicitly, so the template itself can stay inactive, and this
    // happens before SetText measures the text.
    box->setActive(true);
    if (auto info = box->getComponentInChildren<mbUI_EventInfo>(true)) info->SetText(title, text);
}

// Event numbers are padded to three digits, so event 7 reads EventDetail007_Title and
// EventDetail007_Text.
void mbWindow_Rule::SetEventDetailText(int eventType) {
    if (auto* t = m_QuestTitleTxt.get())
        t->setText(GM::cLocalize::Get(format("EventDetail{0:D3}_Title", eventType)));
    if (auto* t = m_QuestOverviewTxt.get())
        t->setText(GM::cLocalize::Get(format("EventDetail{0:D3}_Text", eventType)));
    for (auto& [title, text] :
         tips("EventDetail{0:D3}_Tips{1:D3}_Title", "EventDetail{0:D3}_Tips{1:D3}_Text", eventType))
        CreateDetailObj(title, text);
}

// This variant has no overview: the tips come from keys without an event number, and the overview
// text is hidden.
void mbWindow_Rule::SetReleaseDailyDetailText() {
    if (auto* t = m_QuestTitleTxt.get()) t->setText(GM::cLocalize::Get("Title_ReleaseDailyDetailInfo"));
    for (auto& [title, text] :
         tips("Tips_ReleaseDailyDetailInfo_{0:D3}_Title", "Tips_ReleaseDailyDetailInfo_{0:D3}_Text", -1))
        CreateDetailObj(title, text);
    if (auto* t = m_QuestOverviewTxt.get()) t->gameObject().setActive(false);
    // The scroll view is expected two levels above the tips parent; if either level is absent, the
    // layout stays as it is.
    Transform* parent = m_TipsParentObj ? m_TipsParentObj->transform().parent() : nullptr;
    Transform* view = parent ? parent->parent() : nullptr;
    if (!view) return;
    if (auto rect = view->gameObject().getComponent<RectTransform>()) {
        Vector2 at = rect->anchoredPosition();
        // The rise is added to the current position, so a second call on the same window would
        // move the view again.
        at.y += kDailyTipsRise;
        rect->setAnchoredPosition(at);
    }
    if (auto scroll = view->gameObject().getComponent<ScrollRect>()) {
        scroll->setVerticalScrollbarVisibility(ScrollbarVisibility::AutoHide);
        // Vertical dragging is turned off, so the daily tips stay where the layout puts them.
        scroll->setVertical(false);
    }
}

// True means closing may go ahead: there is no end time, or time remains. Exactly 0 seconds left
// already counts as ended; then the dialog is shown and false keeps the rules window open beneath
// it.
bool mbWindow_Rule::isEventEnd() {
    if (!m_EndData || Sys::mbServerTimeManager::getRemainSeconds(*m_EndData) > 0) return true;
    auto* w = mbWindowController::instance();
    // The dialog is up already (the back key asks again while it shows): opening it once more
    // would put it away, leaving the rules of an ended event on the screen.
    if (Ref<GameObject> current = w ? w->windowObj() : Ref<GameObject>();
        current && current->activeSelf() && current->transform().parent() == &transform() &&
        current->getComponent<mbWindow_CommonDialog>())
        return false;
    OpenWindow("Common", nullptr);
    Ref<mbWindow_Rule> self(this);
    // windowObj is read again after OpenWindow, so that it refers to the dialog just opened and
    // not to the window that was current before.
    mbWindow_CommonDialog::SetTimeLimitOver(w ? w->windowObj() : Ref<GameObject>(),
                                            "Window_TimeLimitOverText", [self] {
                                                // Confirming the dialog leaves by its own route: the
                                                // back button is restored, this window returns, and
                                                // the view behind it is left as well.
                                                Sys::mbBackButtonManager::enableBackButton(true);
                                                if (auto* rule = self.get()) rule->Return();
                                                if (auto* views = mbViewController::instance())
                                                    views->BackView(true, false, {});
                                            });
    return false;
}

// Shared by the close button and the back key. When the event has ended it stops at once, leaving
// the exit to the dialog's callback.
void mbWindow_Rule::OnClick_Close() {
    if (!isEventEnd()) return;
    Sys::mbBackButtonManager::enableBackButton(true);
    m_backKeyHeld = false;
    if (auto* view = m_ParentViewBase.get()) view->startCurrentViewDirection(true, false);
    Ref<mbWindow_Rule> self(this);
    // The enter delegate runs from Return's callback and not directly here, with the window
    // checked for null first.
    Return([self] {
        if (auto* rule = self.get()) rule->returnEnterDelegate();
    });
}

}  // namespace Braxo::View
