/*
 * Moves a horizontal scroll by a set amount over several frames, switches scroll arrows on and off
 * by scroll position, and spreads a parent's active children evenly around its centre. The scroll
 * mover takes its goal once in setParameter, steps towards it in each onUpdate, and then removes
 * itself. The arrow and the centering hold no goal: they work out their result again on each
 * update, so a change made elsewhere shows on the next one.
 */
#include "framework/scroll_helpers.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_rect.h"

namespace Braxo::View {

namespace {
// Zero counts as positive, so step tests for an exact hit on the target separately.
float sign(float v) {
    return v < 0 ? -1.f : 1.f;
}
}  // namespace

void mbUI_ScrollRectHorizontalDirection::setParameter(Ref<ScrollRect> rect, float addValue) {
    m_rect = std::move(rect);
    m_addValue = addValue;
    float from = m_rect ? m_rect->horizontalNormalizedPosition() : 0.f;
    // The clamp keeps the goal within the scroll's range: from 0.8 with addValue 0.5 the target is
    // 1, not 1.3.
    m_targetPos = std::clamp(from + addValue, 0.f, 1.f);
}

float mbUI_ScrollRectHorizontalDirection::step(float position, float addValue, float target, float frameTime,
                                               bool& done) {
    // Speed scales addValue, so an unclamped move takes the same time whether it is long or short.
    float p = position + addValue * Speed * frameTime;
    // Done once the remaining distance points against the direction of travel. With target 0.1 and
    // addValue -0.3, reaching 0.05 leaves +0.05, so the result snaps back to 0.1.
    done = sign(target - p) * sign(addValue) < 0 || p == target;
    return done ? target : p;
}

void mbUI_ScrollRectHorizontalDirection::onUpdate() {
    if (!m_rect || m_addValue == 0) {
        // Only this component goes; the object it sits on stays.
        destroy(Ref<Object>(Ref<Component>(this)));
        return;
    }
    bool done = false;
    float p = step(m_rect->horizontalNormalizedPosition(), m_addValue, m_targetPos,
                   Engine::current().time().deltaTime(), done);
    m_rect->setHorizontalNormalizedPosition(p);
    if (done) destroy(Ref<Object>(Ref<Component>(this)));
}

}  // namespace Braxo::View

namespace Braxo::UI {

void mbUI_ScrollArrow::describe(Type<mbUI_ScrollArrow>& type) {
    type.field("m_image", &mbUI_ScrollArrow::m_image);
    type.field("m_scrollRect", &mbUI_ScrollArrow::m_scrollRect);
    type.field("m_arrowDirection", &mbUI_ScrollArrow::m_arrowDirection);
}

void mbUI_ScrollArrow::onStart() {
    m_image = gameObject().getComponent<Picture>();
}

bool mbUI_ScrollArrow::shows(eArrowDirection direction, bool horizontal, bool vertical, float x, float y) {
    switch (direction) {
        case eArrowDirection::Left:
            return horizontal && x > 0.01f;
        case eArrowDirection::Right:
            // The margin hides an arrow just short of the end: at x = 0.995 Right is off and Left
            // is on.
            return horizontal && x < 0.99f;
        case eArrowDirection::Up:
            return vertical && y > 0.01f;
        case eArrowDirection::Down:
            return vertical && y < 0.99f;
    }
    return false;
}

bool mbUI_ScrollArrow::getEnableImage() {
    auto* view = m_scrollRect.get();
    if (!view) return false;
    return shows(m_arrowDirection, view->horizontal(), view->vertical(), view->horizontalNormalizedPosition(),
                 view->verticalNormalizedPosition());
}

void mbUI_ScrollArrow::onUpdate() {
    if (!m_scrollRect || !m_image) return;
    // Only the picture is switched, so the object stays active and a later update can show the
    // arrow again.
    m_image->setEnabled(getEnableImage());
}

void mbUI_HorizontalCentering::describe(Type<mbUI_HorizontalCentering>& type) {
    type.field("m_distance", &mbUI_HorizontalCentering::m_distance);
    type.field("m_isReverseLocate", &mbUI_HorizontalCentering::m_isReverseLocate);
}

void mbUI_HorizontalCentering::onStart() {
    updateChild();
}

void mbUI_HorizontalCentering::updateChild() {
    m_childTranses.clear();
    // Inactive children are collected too, so activating one later needs no new collection.
    for (Transform* child : transform().children()) m_childTranses.emplace_back(&child->gameObject());
    if (m_isReverseLocate) std::reverse(m_childTranses.begin(), m_childTranses.end());
    m_collected = true;
    updatePosition();
}

int mbUI_HorizontalCentering::getEnableCount(const std::vector<Ref<GameObject>>& children) {
    int k = 0;
    for (const Ref<GameObject>& child : children)
        if (child && child->activeSelf()) ++k;
    return k;
}

void mbUI_HorizontalCentering::updatePosition() {
    int k = getEnableCount(m_childTranses);
    int i = 0;
    for (const Ref<GameObject>& child : m_childTranses) {
        if (!child || !child->activeSelf()) continue;
        Vector3 p = child->transform().localPosition();
        // Centres the row on x = 0: three active children at distance 100 get -100, 0 and 100,
        // four get -150, -50, 50 and 150. Inactive ones take no slot.
        p.x = (static_cast<float>(i) - static_cast<float>(k - 1) * 0.5f) * m_distance;
        child->transform().setLocalPosition(p);
        ++i;
    }
}

// The count alone would miss children replaced within a frame (destroyed ones leave at the end of
// it), which would then never be placed: a list that holds a child no longer there is collected
// again.
bool mbUI_HorizontalCentering::listIsCurrent() const {
    if (!m_collected || transform().childCount() != m_childTranses.size()) return false;
    for (const Ref<GameObject>& child : m_childTranses)
        if (!child || child->isDestroyed() || child->transform().parent() != &transform()) return false;
    return true;
}

void mbUI_HorizontalCentering::onUpdate() {
    if (listIsCurrent())
        updatePosition();
    else
        updateChild();
}

}  // namespace Braxo::UI
