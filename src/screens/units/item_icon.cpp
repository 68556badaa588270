/*
 * Draws one item as an icon, either a slate made of three pictures or a single picture for the
 * other categories, and passes taps on to the owning screen. SetGraph also records the category
 * and id, so the tap action, which receives the icon itself, can read which item was tapped. An
 * icon can be filled again after Hide, since SetGraph switches the object back on.
 */
#include "screens/units/item_icon.h"

#include <string>

#include "content/icon_classes.h"
#include "content/localize.h"
#include "engine/base/format.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace Braxo::UI {

void mbUI_ItemIcon::describe(Type<mbUI_ItemIcon>& type) {
    type.link("m_Graph", &mbUI_ItemIcon::m_Graph);
    type.link("m_BGGraph", &mbUI_ItemIcon::m_BGGraph);
    type.link("m_SlateGraph", &mbUI_ItemIcon::m_SlateGraph);
    type.link("m_CountText", &mbUI_ItemIcon::m_CountText);
    type.link("m_Button", &mbUI_ItemIcon::m_Button);
}

void mbUI_ItemIcon::SetGraph(GM::eItemCategory category, int64_t id, int count, GM::eRarity rarity) {
    gameObject().setActive(true);
    m_Category = category;
    m_ID = id;
    const bool slate = category == GM::eItemCategory::Slate;
    // Set on each fill, so that an icon that last showed a slate does not keep its background and
    // frame under another item.
    for (const Ref<Picture>& part : {m_BGGraph, m_SlateGraph})
        if (auto* p = part.get()) p->setEnabled(slate);
    if (slate) {
        Common::cSlateIcon::SetSlateIcons(id, rarity, m_BGGraph.get(), m_Graph.get(), m_SlateGraph.get());
    } else if (auto* graph = m_Graph.get()) {
        graph->setMaterial(Common::cItemIcon::GetMaterial(category, id));
        graph->setSprite(Common::cItemIcon::GetSprite(category, id));
    }
    if (auto* text = m_CountText.get()) text->setText(format(GM::cLocalize::Get("ItemInfo_Count"), count));
}

void mbUI_ItemIcon::SetOutLine(const Ref<GameObject>& obj) {
    auto* frame = obj.get();
    auto* graph = m_Graph.get();
    if (!frame || !graph) return;
    frame->setActive(true);
    // Drawn just before the picture, so that it lies under it; the frame keeps its own anchors
    // and size from its template.
    Transform* place = graph->transform().parent();
    if (!place) place = &graph->transform();
    frame->transform().setParent(place, false);
    // A frame already before the picture stays put. With the picture at 1 and the frame at 3, the
    // frame takes 1 and the picture moves to 2.
    if (frame->transform().siblingIndex() > graph->transform().siblingIndex())
        frame->transform().setSiblingIndex(graph->transform().siblingIndex());
    if (auto rect = frame->getComponent<RectTransform>()) rect->setAnchoredPosition({0, 0});
}

void mbUI_ItemIcon::SetButtonAction(dSetItemIconTap setItemIcon) {
    auto* button = m_Button.get();
    if (!button) return;
    // Without this, an icon given an action twice would run both on one tap.
    button->onClick().removeAllListeners();
    Ref<mbUI_ItemIcon> self(this);
    button->onClick().addListener([self, setItemIcon] {
        // The icon is looked up at the tap, not when the listener is added; if it is gone or the
        // action is empty, the tap does nothing.
        if (auto* icon = self.get(); icon && setItemIcon) setItemIcon(icon);
    });
}

// Clears the picture and count but not m_Category and m_ID, which keep the last item until the
// next SetGraph.
void mbUI_ItemIcon::Hide() {
    if (auto* graph = m_Graph.get()) {
        graph->setMaterial({});
        graph->setSprite({});
    }
    if (auto* text = m_CountText.get()) text->setText("");
    gameObject().setActive(false);
}

}  // namespace Braxo::UI
