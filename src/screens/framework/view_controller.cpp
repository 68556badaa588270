/*
 * Keeps one view active among the views below the manager object. Change finds a view by id,
 * stacks the current one's id if asked and shows the new one; BackView takes the last id off the
 * stack and shows its view.
 */
#include "screens/framework/view_controller.h"

#include "core/debug.h"

namespace Braxo::View {

namespace {
mbViewController* s_Instance = nullptr;
}  // namespace

void mbView_Base::describe(Type<mbView_Base>& type) {
    type.field("m_ViewId", &mbView_Base::m_ViewId);
}

void mbViewController::describe(Type<mbViewController>&) {}

mbViewController* mbViewController::instance() {
    return s_Instance;
}

void mbViewController::onCreate() {
    s_Instance = this;
}

void mbViewController::onDestroy() {
    // A newer manager may have replaced the pointer already, so only the one it names clears it.
    if (s_Instance == this) s_Instance = nullptr;
}

Ref<mbView_Base> mbViewController::findView(eView view) const {
    for (auto& candidate : gameObject().getComponentsInChildren<mbView_Base>(true))
        if (candidate->m_ViewId == view) return candidate;
    return {};
}

void mbViewController::show(const Ref<mbView_Base>& view) {
    for (auto& candidate : gameObject().getComponentsInChildren<mbView_Base>(true))
        candidate->gameObject().setActive(candidate == view);
    m_Current = view;
}

void mbViewController::Change(eView view, bool isStack, const std::string& option) {
    auto next = findView(view);
    if (!next) {
        Sys::cDebug::LogError("no view " + enumName(view));
        return;
    }
    // Done before show, which replaces m_Current, and after the lookup, so an unknown view leaves
    // the stack unchanged.
    if (isStack && m_Current) m_Stack.push_back(m_Current->m_ViewId);
    next->m_Option = option;
    show(next);
}

void mbViewController::BackView(bool enableChangeView, bool /*enableDirection*/,
                                std::function<void()> onComplete) {
    if (enableChangeView && !m_Stack.empty()) {
        eView previous = m_Stack.back();
        m_Stack.pop_back();
        if (auto view = findView(previous)) show(view);
    }
    // Runs even when no view was changed.
    if (onComplete) onComplete();
}

}  // namespace Braxo::View
