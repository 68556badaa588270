/*
 * Serves three independent widgets: a colour lookup by element, a row of accessory pictures, and a
 * drag that turns a model. For the drag, onBeginDrag finds the model and records the press
 * position; each onDrag then has TurnOf compare the press, previous and current positions and adds
 * the resulting step to the model's y angle.
 */
#include "screens/units/element_color.h"

#include <cmath>

#include "content/icon_classes.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "server/records/accessory_records.h"

namespace Braxo::UI {

void mbUI_ElementColor::describe(Type<mbUI_ElementColor>& type) {
    type.field("m_LongNameBGTextColor", &mbUI_ElementColor::m_LongNameBGTextColor);
}

Color mbUI_ElementColor::GetLongNameBGTextColor(int elem) const {
    // Negative indices are rejected before the cast to size_t, which would turn them into huge
    // ones.
    if (elem < 0 || elem >= static_cast<int>(m_LongNameBGTextColor.size())) return Color::white();
    return m_LongNameBGTextColor[static_cast<size_t>(elem)];
}

void mbUI_RebirthEffInfo::describe(Type<mbUI_RebirthEffInfo>& type) {
    type.field("m_AccImgs", &mbUI_RebirthEffInfo::m_AccImgs);
}

// Stops at the shorter of the two lists, so pictures beyond the last accessory keep what they
// showed. A null picture is skipped without shifting the ones after it.
void mbUI_RebirthEffInfo::SetAccImg(const std::vector<Network::cAccessoryStatus>& acc) {
    for (size_t i = 0; i < acc.size() && i < m_AccImgs.size(); ++i) {
        auto* image = m_AccImgs[i].get();
        if (!image) continue;
        int id = static_cast<int>(acc[i].accessory_id);
        image->setMaterial(Common::cAccessoryIcon::GetMaterial(id));
        image->setSprite(Common::cAccessoryIcon::GetSprite(id));
    }
}

void mbUI_SwipeUnit::describe(Type<mbUI_SwipeUnit>& type) {
    type.link("m_TargetObj", &mbUI_SwipeUnit::m_TargetObj);
    type.field("m_Distance", &mbUI_SwipeUnit::m_Distance);
}

namespace {
// Depth-first search for an exact name, starting with the root itself; the first match in child
// order wins.
GameObject* findNamedObject(GameObject& root, std::string_view name) {
    if (root.name() == name) return &root;
    for (Transform* child : root.transform().children())
        if (auto* found = findNamedObject(child->gameObject(), name)) return found;
    return nullptr;
}
}  // namespace

// The model is the first child of the object named PARENT_NAME under the target. On failure m_Unit
// keeps its earlier value.
bool mbUI_SwipeUnit::SetUnit() {
    auto* target = m_TargetObj.get();
    if (!target) return false;
    if (auto* offset = findNamedObject(*target, PARENT_NAME);
        offset && offset->transform().childCount() > 0) {
        m_Unit = Ref<GameObject>(&offset->transform().child(0).gameObject());
        return true;
    }
    return false;
}

Vector2 mbUI_SwipeUnit::GetLocalPos(Vector2 screenPos) const {
    Vector2 local{};
    if (auto rect = gameObject().getComponent<RectTransform>()) screenToLocal(*rect, screenPos, local);
    return local;
}

// The threshold is measured from the press, but the direction from the previous event. With
// distance 0.1, press (0, 0), previous (10, 0) and current (14, 0), hx is -4, which normalises to
// -1 and gives -5. The length check avoids dividing by zero when the pointer has not moved since
// the last event.
float mbUI_SwipeUnit::TurnOf(Vector2 press, Vector2 previous, Vector2 current, float distance) {
    float dx = current.x - press.x, dy = current.y - press.y;
    if (std::sqrt(dx * dx + dy * dy) <= distance) return 0;
    float hx = previous.x - current.x, hy = previous.y - current.y;
    float length = std::sqrt(hx * hx + hy * hy);
    float normalised = length > 0 ? hx / length : 0;
    return normalised < 0 ? -5.0f : 5.0f;
}

void mbUI_SwipeUnit::onBeginDrag(PointerEventData& event) {
    auto* target = m_TargetObj.get();
    if (!target || target->transform().childCount() == 0) return;
    GameObject& first = target->transform().child(0).gameObject();
    // This grandchild is a fallback: SetUnit runs afterwards and replaces it when the target holds
    // a filled PARENT_NAME object.
    if (first.transform().childCount() > 0)
        m_Unit = Ref<GameObject>(&first.transform().child(0).gameObject());
    SetUnit();
    m_pressPos = event.pressPosition;
    // Starting from the press position gives the first drag event a direction to compare with.
    m_OneBeforePos = event.pressPosition;
}

void mbUI_SwipeUnit::onDrag(PointerEventData& event) {
    if (!m_TargetObj) return;
    float turn = TurnOf(m_pressPos, m_OneBeforePos, event.position, m_Distance);
    // A model that was missing when the drag began is looked for again here.
    if (turn != 0 && (m_Unit || SetUnit()))
        if (auto* unit = m_Unit.get()) {
            Vector3 angles = unit->transform().localEulerAngles();
            unit->transform().setLocalEulerAngles({angles.x, angles.y + turn, angles.z});
        }
    // Updated even when nothing turned, so the next event measures only its own movement.
    m_OneBeforePos = event.position;
}

}  // namespace Braxo::UI
