/*
 * Builds a pop-up list from a template and turns a tap on one of its items into a new value. A
 * left click reaches show, which puts a transparent catcher and then a copy of the template under
 * the root canvas, and clones the copy's Toggle once per option. An item's listener leads to
 * choose, which stores the value through set and then calls hide; the catcher's click only hides.
 * m_List doubles as the open flag, so show does nothing while it is set. Disabling or destroying
 * the widget must also call hide, because the list and catcher are parented to the root canvas.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace Braxo {

void DropdownOption::describe(Type<DropdownOption>& type) {
    type.field("text", &DropdownOption::text);
}

void Dropdown::set(int value, bool notify) {
    // With no options nothing is stored; the clamp below would otherwise have -1 as its upper
    // bound, under its lower one, which std::clamp does not allow.
    if (value == m_Value || m_Options.empty()) return;
    m_Value = std::clamp(value, 0, static_cast<int>(m_Options.size()) - 1);
    refreshShownValue();
    if (notify) m_OnValueChanged.invoke(m_Value);
}

void Dropdown::setValue(int value) {
    set(value, true);
}

void Dropdown::setValueWithoutNotify(int value) {
    set(value, false);
}

void Dropdown::addOptions(const std::vector<std::string>& texts) {
    for (auto& t : texts) m_Options.push_back(DropdownOption{t});
    refreshShownValue();
}

void Dropdown::refreshShownValue() {
    Text* caption = m_CaptionText.get();
    if (!caption) return;
    if (m_Options.empty()) {
        caption->setText("");
        return;
    }
    // Callers can shrink the options through options() without touching m_Value, so the index is
    // clamped again here and m_Value stays as it is. With value 4 and two options left, the
    // caption shows option 1.
    int i = std::clamp(m_Value, 0, static_cast<int>(m_Options.size()) - 1);
    caption->setText(m_Options[static_cast<size_t>(i)].text);
}

void Dropdown::onStart() {
    if (RectTransform* t = m_Template.get()) t->gameObject().setActive(false);
    refreshShownValue();
}

void Dropdown::onPointerClick(PointerEventData& event) {
    if (event.button != PointerButton::Left) return;
    show();
}

void Dropdown::choose(int index) {
    // An unchanged value returns early in set without an event, but the list closes all the same.
    setValue(index);
    hide();
}

void Dropdown::show() {
    if (!isActiveAndEnabled() || !isInteractable() || isExpanded()) return;
    RectTransform* templ = m_Template.get();
    Canvas* canvas = Canvas::of(gameObject());
    if (!templ || !canvas) return;
    Transform& rootTransform = canvas->rootCanvas().transform();

    // Behind the list, a catcher over the whole canvas closes it.
    Ref<GameObject> blocker = GameObject::create("Blocker", &rootTransform);
    // Anchors at opposite corners with a zero size delta stretch the catcher over its whole
    // parent, whatever the canvas size.
    auto blockerRect = blocker->addComponent<RectTransform>();
    blockerRect->setAnchorMin({0, 0});
    blockerRect->setAnchorMax({1, 1});
    blockerRect->setSizeDelta({0, 0});
    blockerRect->setAnchoredPosition({0, 0});
    auto catcher = blocker->addComponent<Graphic>();
    catcher->setColor(Color::clear());
    auto closer = blocker->addComponent<Button>();
    closer->setTransition(SelectableTransition::None);
    Ref<Dropdown> self(this);
    closer->onClick().addListener([self] {
        if (Dropdown* d = self.get()) d->hide();
    });
    m_Blocker = blocker;

    // The list: a copy of the template where the template is, then moved to the top of the canvas.
    Ref<GameObject> list = instantiate(templ->gameObject(), templ->transform().parent(), false);
    list->setName("Dropdown List");
    list->setActive(true);
    RectTransform* placed = RectTransform::of(*list);
    const Vector2 listSize = placed ? placed->size() : Vector2{};
    list->transform().setParent(&rootTransform, true);
    if (placed) {
        // Anchors stretched along the drop-down would stretch along the whole canvas now: pin
        // them to one point so that the list keeps the width and the place it had below it.
        const Vector3 at = list->transform().position();
        placed->setAnchorMin({0.5f, 0.5f});
        placed->setAnchorMax({0.5f, 0.5f});
        placed->setSizeDelta(listSize);
        list->transform().setPosition(at);
    }
    // Stored before the items are built, so that hide can still remove the list if the lack of a
    // Toggle ends the function early.
    m_List = list;

    Ref<Toggle> itemTemplate = list->getComponentInChildren<Toggle>(true);
    if (!itemTemplate) return;
    Transform* itemParent = itemTemplate->transform().parent();
    RectTransform* itemRect = RectTransform::of(itemTemplate->gameObject());
    float itemHeight = itemRect ? itemRect->rect().height : 0;
    Vector2 firstPosition = itemRect ? itemRect->anchoredPosition() : Vector2{};
    itemTemplate->gameObject().setActive(false);

    for (size_t i = 0; i < m_Options.size(); ++i) {
        Ref<GameObject> item = instantiate(itemTemplate->gameObject(), itemParent, false);
        item->setName("Item " + std::to_string(i) + ": " + m_Options[i].text);
        item->setActive(true);
        // Items run downwards from the template's place: with the first at y -10 and a height of
        // 30, item 2 lands at -70.
        if (RectTransform* r = RectTransform::of(*item))
            r->setAnchoredPosition({firstPosition.x, firstPosition.y - itemHeight * static_cast<float>(i)});
        if (auto label = item->getComponentInChildren<Text>(true)) label->setText(m_Options[i].text);
        auto toggle = item->getComponent<Toggle>();
        toggle->setIsOnWithoutNotify(static_cast<int>(i) == m_Value);
        int index = static_cast<int>(i);
        // Tapping any item, the chosen one too, chooses it and closes the list.
        toggle->onValueChanged().addListener([self, index](bool) {
            if (Dropdown* d = self.get()) d->choose(index);
        });
    }

    // The content holds exactly the items; the list shrinks when they need less room than it has.
    if (RectTransform* content = itemParent ? RectTransform::of(itemParent->gameObject()) : nullptr) {
        float contentHeight = content->rect().height;
        // Whatever the content had beyond one item is kept as margin. Content of 40 with items of
        // 30 leaves 10, so five options need 160.
        float extra = contentHeight - itemHeight;
        float wanted = itemHeight * static_cast<float>(m_Options.size()) + std::max(0.0f, extra);
        content->setSizeWithCurrentAnchors(1, wanted);
        if (RectTransform* listRect = RectTransform::of(*list)) {
            float spare = listRect->rect().height - content->rect().height;
            if (spare > 0) {
                // Shorter from below: the list keeps its top edge under the drop-down.
                Vector2 at = listRect->anchoredPosition();
                listRect->setSizeWithCurrentAnchors(1, listRect->rect().height - spare);
                // Resizing happens around the pivot, so the list is raised by the part lost above
                // it. With 40 to spare, a pivot at 0.5 raises it by 20 and one at 1 not at all.
                listRect->setAnchoredPosition({at.x, at.y + spare * (1 - listRect->pivot().y)});
            }
        }
    }
    // Position 1 is the top and 0 the bottom: value 1 of five options gives 0.75. A single option
    // would divide by zero.
    if (auto scroll = list->getComponentInChildren<ScrollRect>(true); scroll && m_Options.size() > 1)
        scroll->setVerticalNormalizedPosition(1.0f - static_cast<float>(m_Value) /
                                                         static_cast<float>(m_Options.size() - 1));
}

void Dropdown::hide() {
    if (m_List) destroy(m_List);
    if (m_Blocker) destroy(m_Blocker);
    m_List.reset();
    m_Blocker.reset();
}

void Dropdown::onDisable() {
    Selectable::onDisable();
    hide();
}

void Dropdown::onDestroy() {
    hide();
}

void Dropdown::describe(Type<Dropdown>& type) {
    type.field("template", &Dropdown::m_Template);
    type.field("captionText", &Dropdown::m_CaptionText);
    type.field("options", &Dropdown::m_Options);
    type.field("value", &Dropdown::m_Value);
    type.field("onValueChanged", &Dropdown::m_OnValueChanged);
}

}  // namespace Braxo
