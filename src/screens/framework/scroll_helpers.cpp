/*
 * Moves a scroll view sideways a little each frame until it reaches a target fixed by
 * setParameter, after which the component destroys itself.
 */
#include "screens/framework/scroll_helpers.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/scroll_rect.h"

namespace Braxo::View {

namespace {
float sign(float v) {
    return v < 0 ? -1.f : 1.f;
}
}  // namespace

void mbUI_ScrollRectHorizontalDirection::setParameter(Ref<ScrollRect> rect, float addValue) {
    m_rect = std::move(rect);
    m_addValue = addValue;
    float from = m_rect ? m_rect->horizontalNormalizedPosition() : 0.f;
    m_targetPos = std::clamp(from + addValue, 0.f, 1.f);
}

float mbUI_ScrollRectHorizontalDirection::step(float position, float addValue, float target, float frameTime,
                                               bool& done) {
    // The pace scales with addValue, so an unclamped glide lasts about a quarter of a second
    // whatever its length: 0.2 moves at 0.8 per second.
    float p = position + addValue * Speed * frameTime;
    // Once the target is passed, the remaining distance points against addValue; the position then
    // snaps to the target.
    done = sign(target - p) * sign(addValue) < 0 || p == target;
    return done ? target : p;
}

void mbUI_ScrollRectHorizontalDirection::onUpdate() {
    if (!m_rect || m_addValue == 0) {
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
