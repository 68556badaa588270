/*
 * Works out which state each widget shows and keeps the toggles of a group in step with one
 * another. The pointer handlers set flags and call refresh, which derives the state again and
 * starts a tint fade only if it changed. Enabled widgets sit in one static registry, so refreshAll
 * can pick up changes that send no event, such as a canvas group being switched off above. Toggle
 * and ToggleGroup call each other: a toggle reports to its group, and the group turns the others
 * off through their own set.
 */
#include "engine/ui/selectable.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace Braxo {

namespace {

// Lists widgets from onEnable until onDisable. An entry's target may be gone, so users test the
// Ref first.
std::vector<Ref<Selectable>>& selectableRegistry() {
    static std::vector<Ref<Selectable>> all;
    return all;
}

}  // namespace

void ColorBlock::describe(Type<ColorBlock>& type) {
    type.field("normalColor", &ColorBlock::normalColor);
    type.field("highlightedColor", &ColorBlock::highlightedColor);
    type.field("pressedColor", &ColorBlock::pressedColor);
    type.field("disabledColor", &ColorBlock::disabledColor);
    type.field("colorMultiplier", &ColorBlock::colorMultiplier);
    type.field("fadeDuration", &ColorBlock::fadeDuration);
}

// ---- Selectable

void Selectable::setInteractable(bool on) {
    m_Interactable = on;
    refresh(false);
}

bool Selectable::isInteractable() const {
    return m_Interactable && CanvasGroup::interactableAt(gameObject());
}

// The order of the tests is the priority. A press that slides off the widget still shows as
// pressed, since m_PointerDown stays set until onPointerUp or onDisable.
Selectable::State Selectable::currentState() const {
    if (!isInteractable()) return State::Disabled;
    if (m_PointerDown) return State::Pressed;
    if (m_PointerInside) return State::Highlighted;
    return State::Normal;
}

// Returns early when the state is already on show, so the call made once a frame does not restart
// a running fade. `instant` skips that test and applies the colour without a fade.
void Selectable::refresh(bool instant) {
    if (!isActiveAndEnabled()) return;
    State state = currentState();
    if (m_HasShown && state == m_Shown && !instant) return;
    m_Shown = state;
    m_HasShown = true;
    if (m_Transition != SelectableTransition::ColorTint) return;
    Graphic* target = m_TargetGraphic.get();
    if (!target) {
        // With no target set, the graphic on the same object is taken and remembered, so later
        // calls skip the search and onDisable knows whose tint to reset.
        target = getComponent<Graphic>().get();
        if (!target) return;
        m_TargetGraphic = Ref<Graphic>(target);
    }
    Color c = m_Colors.normalColor;
    switch (state) {
        case State::Normal:
            c = m_Colors.normalColor;
            break;
        case State::Highlighted:
            c = m_Colors.highlightedColor;
            break;
        case State::Pressed:
            c = m_Colors.pressedColor;
            break;
        case State::Disabled:
            c = m_Colors.disabledColor;
            break;
    }
    target->crossFadeColor(c * m_Colors.colorMultiplier, instant ? 0 : m_Colors.fadeDuration, true);
}

void Selectable::onPointerDown(PointerEventData&) {
    if (!isInteractable()) return;
    m_PointerDown = true;
    refresh(false);
}

// Unlike onPointerDown, this does not ask isInteractable: a widget switched off in mid-press must
// still clear the flag, or it would look pressed once switched on again.
void Selectable::onPointerUp(PointerEventData&) {
    m_PointerDown = false;
    refresh(false);
}

void Selectable::onPointerEnter(PointerEventData&) {
    m_PointerInside = true;
    refresh(false);
}

void Selectable::onPointerExit(PointerEventData&) {
    m_PointerInside = false;
    refresh(false);
}

void Selectable::onCreate() {}

// Takes out its own entry before adding it, so no widget is listed twice, and drops dead entries
// on the way. The instant refresh shows the right colour at once.
void Selectable::onEnable() {
    auto& all = selectableRegistry();
    std::erase_if(all, [this](const Ref<Selectable>& s) { return !s || s.get() == this; });
    all.push_back(Ref<Selectable>(this));
    m_HasShown = false;
    refresh(true);
}

void Selectable::onDisable() {
    std::erase_if(selectableRegistry(), [this](const Ref<Selectable>& s) { return !s || s.get() == this; });
    // A widget disabled in mid-press must not come back looking pressed.
    m_PointerDown = m_PointerInside = false;
    m_HasShown = false;
    // Refresh does nothing while disabled, so without this the graphic would keep the last state's
    // tint.
    if (Graphic* target = m_TargetGraphic.get()) target->setTint(Color::white());
}

void Selectable::refreshAll() {
    // Loops over a copy, so a widget enabled or disabled meanwhile cannot invalidate the
    // iteration.
    auto all = selectableRegistry();
    for (auto& s : all)
        if (Selectable* sel = s.get()) sel->refresh(false);
}

void Selectable::describe(Type<Selectable>& type) {
    type.field("interactable", &Selectable::m_Interactable);
    type.field("transition", &Selectable::m_Transition);
    type.field("colors", &Selectable::m_Colors);
    type.field("targetGraphic", &Selectable::m_TargetGraphic);
}

// ---- Button

void Button::onPointerClick(PointerEventData& event) {
    if (event.button != PointerButton::Left || !isActiveAndEnabled() || !isInteractable()) return;
    m_OnClick.invoke();
}

void Button::describe(Type<Button>& type) {
    type.field("onClick", &Button::m_OnClick);
}

// ---- Toggle

void Toggle::setIsOn(bool on) {
    set(on, true);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    set(on, false);
}

// The group has its say before the graphic and the listeners are told, so both get the final
// value. Switching off the only toggle on, in a group that forbids that, puts m_IsOn back to true.
void Toggle::set(bool on, bool notify) {
    if (m_IsOn == on) return;
    m_IsOn = on;
    ToggleGroup* group = m_Group.get();
    if (group && group->isActiveAndEnabled() && isActiveAndEnabled()) {
        // m_IsOn is already true when the others are told. Each of them calls set(false), and if
        // it found no toggle on it would switch itself back on.
        if (m_IsOn || (!group->anyTogglesOn() && !group->allowSwitchOff())) {
            m_IsOn = true;
            group->notifyToggleOn(*this, notify);
        }
    }
    showGraphic(false);
    if (notify) m_OnValueChanged.invoke(m_IsOn);
}

void Toggle::showGraphic(bool instant) {
    if (Graphic* g = m_Graphic.get()) g->crossFadeAlpha(m_IsOn ? 1.0f : 0.0f, instant ? 0 : 0.1f);
}

void Toggle::setGroup(Ref<ToggleGroup> group) {
    if (ToggleGroup* old = m_Group.get()) old->remove(*this);
    m_Group = std::move(group);
    // add may switch this toggle off if an earlier one is on, so m_IsOn is read after it. A toggle
    // that is not enabled joins in onEnable instead.
    if (ToggleGroup* g = m_Group.get(); g && isActiveAndEnabled()) {
        g->add(*this);
        if (m_IsOn) g->notifyToggleOn(*this, true);
    }
}

void Toggle::onPointerClick(PointerEventData& event) {
    if (event.button != PointerButton::Left || !isActiveAndEnabled() || !isInteractable()) return;
    setIsOn(!m_IsOn);
}

void Toggle::onEnable() {
    Selectable::onEnable();
    if (ToggleGroup* g = m_Group.get()) g->add(*this);
    // Comes last because add may have changed m_IsOn and started a timed fade; this puts the
    // graphic at its final alpha at once.
    showGraphic(true);
}

void Toggle::onDisable() {
    // Leaves the group so that a disabled toggle no longer counts as the one that is on.
    if (ToggleGroup* g = m_Group.get()) g->remove(*this);
    Selectable::onDisable();
}

void Toggle::describe(Type<Toggle>& type) {
    type.field("isOn", &Toggle::m_IsOn);
    type.field("group", &Toggle::m_Group);
    type.field("graphic", &Toggle::m_Graphic);
    type.field("onValueChanged", &Toggle::m_OnValueChanged);
}

// ---- ToggleGroup

void ToggleGroup::add(Toggle& toggle) {
    for (auto& t : m_Toggles)
        if (t.get() == &toggle) return;
    m_Toggles.push_back(Ref<Toggle>(&toggle));
    ensureValidState();
}

void ToggleGroup::remove(Toggle& toggle) {
    std::erase_if(m_Toggles, [&](const Ref<Toggle>& t) { return !t || t.get() == &toggle; });
}

bool ToggleGroup::anyTogglesOn() const {
    for (auto& t : m_Toggles)
        if (t && t->isOn()) return true;
    return false;
}

std::vector<Ref<Toggle>> ToggleGroup::activeToggles() const {
    std::vector<Ref<Toggle>> out;
    for (auto& t : m_Toggles)
        if (t && t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::notifyToggleOn(Toggle& toggle, bool notify) {
    // Setting a toggle can run listeners that add or remove members, so the loop uses a copy.
    auto toggles = m_Toggles;
    for (auto& t : toggles) {
        Toggle* other = t.get();
        if (!other || other == &toggle) continue;
        other->set(false, notify);
    }
}

// With several toggles on, the earliest in the list wins: if the second and third are on, the
// second stays and the third goes off.
void ToggleGroup::ensureValidState() {
    std::erase_if(m_Toggles, [](const Ref<Toggle>& t) { return !t; });
    if (!m_AllowSwitchOff && !anyTogglesOn() && !m_Toggles.empty()) {
        m_Toggles.front()->set(true, true);
        return;
    }
    auto on = activeToggles();
    for (size_t i = 1; i < on.size(); ++i) on[i]->set(false, true);
}

void ToggleGroup::describe(Type<ToggleGroup>& type) {
    type.field("allowSwitchOff", &ToggleGroup::m_AllowSwitchOff);
}

}  // namespace Braxo
