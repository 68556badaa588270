/*
 * Builds one numbered button for each open stage of the chosen adventure chapter, and handles the
 * taps of that view and of a plainer daily one. On entering, the adventure view finds its button
 * template and back button by name, then clones the template once per open order; a stage list
 * handed in later runs the same rebuild. A stage tap there writes its order into the shared
 * session before the difficulty window opens, while the daily view only opens the window. Both go
 * back through one helper that changes the view and restores the shortcut delegate afterwards.
 */
#include "screens/quests/view_stage_select.h"

#include "engine/scene/game_object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/view_controller.h"
#include "framework/window_controller.h"
#include "server/global_value.h"
#include "server/records/stage_records.h"

namespace Braxo::View {

namespace {

constexpr std::string_view STAGE_BUTTON = "Button_Stage";
constexpr std::string_view BACK_BUTTON = "Button_Back";

template <class View>
void backTo(View& view, eView target) {
    // The callback runs after the view change, so it holds a Ref and checks it rather than using a
    // bare reference to the view.
    Ref<View> self(&view);
    view.changeView(
        target,
        [self] {
            if (auto* v = self.get()) v->activeGenericShortcutDelegate();
        },
        true);
}

}  // namespace

void mbView_StageSelectAdv::describe(Type<mbView_StageSelectAdv>& type) {
    type.method("OnClick_Stage", &mbView_StageSelectAdv::OnClick_Stage);
    type.method("OnClick_Back", &mbView_StageSelectAdv::OnClick_Back);
}

void mbView_StageSelectAdv::OnEnter(OnEnterHandler handler) {
    mbView_Base::OnEnter(std::move(handler));
    // Runs only while no template is known, so entering again keeps the objects found the first
    // time. The names compared are those of each button's parent, and the parent is also the
    // object that is kept.
    if (!m_buttonBase)
        for (auto& found : gameObject().getComponentsInChildren(typeOf<Button>(), true)) {
            Transform* parent = found->transform().parent();
            if (!parent) continue;
            if (parent->gameObject().name() == STAGE_BUTTON) {
                m_buttonBase = Ref<GameObject>(&parent->gameObject());
                m_buttonBase->setActive(false);
            } else if (parent->gameObject().name() == BACK_BUTTON) {
                m_backButton = Ref<GameObject>(&parent->gameObject());
            }
        }
    setStageButton();
    CreateGenericShortcut(nullptr);
    setEnableView(true);
}

void mbView_StageSelectAdv::OnLeave(OnLeaveHandler handler) {
    mbView_Base::OnLeave(std::move(handler));
}

void mbView_StageSelectAdv::setStageList(std::shared_ptr<Network::cStageInfoList> stageList) {
    m_stageList = std::move(stageList);
    setStageButton();
}

void mbView_StageSelectAdv::setStageButton() {
    // Every rebuild starts by destroying the former copies, so calling this again, from OnEnter or
    // setStageList, never doubles the buttons.
    for (auto& button : m_orderButtonList)
        if (button) destroy(button);
    m_orderButtonList.clear();
    auto& session = Sys::cGlobalValue::instance();
    const int chapter = session.playChapter();
    auto* base = m_buttonBase.get();
    if (!base) return;
    // Without a list the template itself is shown in place of copies.
    if (!m_stageList) {
        base->setActive(true);
        return;
    }
    base->setActive(false);
    // The result is the last order to show, inclusive: 4 makes buttons 1 to 4, and 0 makes none.
    const int open = m_stageList->getNextOrder(session.playDifficulty(), chapter);
    for (int order = 1; order <= open; ++order) {
        Ref<GameObject> made = instantiate(*base, base->transform().parent());
        made->setName("Button_Order_" + std::to_string(order) + "(instantiate)");
        made->setActive(true);
        made->transform().setLocalPosition({});
        made->transform().setLocalScale(Vector3::one());
        made->transform().setLocalRotation(Quaternion::identity());
        if (auto button = made->getComponentInChildren<Button>(true)) {
            // The copy's only tap is its own stage: the template's authored one is switched off.
            button->onClick().removeAllListeners();
            if (button->onClick().persistentCount() > 0) button->onClick().setPersistentEnabled(0, false);
            Ref<mbView_StageSelectAdv> self(this);
            // The order is captured by value, so each copy keeps its own number after the loop
            // moves on.
            button->onClick().addListener([self, order] {
                if (auto* v = self.get()) v->OnClick_Stage(order);
            });
        }
        // Chapter 3, order 2 is labelled "3-2".
        if (auto text = made->getComponentInChildren<Text>(true))
            text->setText(std::to_string(chapter) + "-" + std::to_string(order));
        m_orderButtonList.push_back(made);
    }
    if (auto* back = m_backButton.get()) back->transform().setAsLastSibling();
}

void mbView_StageSelectAdv::OnClick_Stage(int order) {
    // Orders start at 1, so 0 stands for no stage and is ignored.
    if (order == 0) return;
    Sys::cGlobalValue::instance().setPlayOrder(order);
    OpenWin(WINDOW_SELECT_DIFFICULTY, nullptr);
}

void mbView_StageSelectAdv::OnClick_Back() {
    backTo(*this, eView::SelectAdv);
}

void mbView_StageSelectDaily::describe(Type<mbView_StageSelectDaily>& type) {
    type.method("OnClick_Stage", &mbView_StageSelectDaily::OnClick_Stage);
    type.method("OnClick_Back", &mbView_StageSelectDaily::OnClick_Back);
    type.method("OnClick_Close", &mbView_StageSelectDaily::OnClick_Close);
}

void mbView_StageSelectDaily::OnEnter(OnEnterHandler handler) {
    mbView_Base::OnEnter(std::move(handler));
    CreateGenericShortcut(nullptr);
    setEnableView(true);
}

void mbView_StageSelectDaily::OnLeave(OnLeaveHandler handler) {
    mbView_Base::OnLeave(std::move(handler));
}

void mbView_StageSelectDaily::OnClick_Stage() {
    OpenWin(WINDOW_SELECT_DIFFICULTY, nullptr);
}

void mbView_StageSelectDaily::OnClick_Back() {
    backTo(*this, eView::SelectDaily);
}

void mbView_StageSelectDaily::OnClick_Close() {
    ActiveWin(false);
    BackView();
}

}  // namespace Braxo::View
