// Small look-ups by name that the HUD's parts share: direct children, the first component in the
// children, animator parameters on an object that may lack an animator, and the two frame times.
#pragma once

#include <optional>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/base/numbers.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"

namespace Braxo::Play {
class mbUIMan;
}

namespace Braxo::Play::hud {

// The unit strip's slots, made once: the first unit change may place the icons before the HUD's
// start routine gets to them.
void makeIconSlots(mbUIMan& ui);

// The emotion icon that a voice line names ("icon" and its id's digits, over 6 characters in all),
// or nothing for a line to show as text.
std::optional<int> emotionOfLine(std::string_view text);

// The first direct child of that name, or none.
inline Ref<GameObject> child(const Ref<GameObject>& parent, std::string_view name) {
    if (!parent) return {};
    Transform& t = parent->transform();
    for (size_t i = 0; i < t.childCount(); ++i)
        if (t.child(i).gameObject().name() == name) return Ref<GameObject>(&t.child(i).gameObject());
    return {};
}

// Every direct child of that name.
inline std::vector<Ref<GameObject>> children(const Ref<GameObject>& parent, std::string_view name) {
    std::vector<Ref<GameObject>> out;
    if (!parent) return out;
    Transform& t = parent->transform();
    for (size_t i = 0; i < t.childCount(); ++i)
        if (t.child(i).gameObject().name() == name) out.emplace_back(&t.child(i).gameObject());
    return out;
}

// The first component of a type on the object or below it, hidden objects included.
template <class T>
Ref<T> first(const Ref<GameObject>& obj) {
    return obj ? obj->getComponentInChildren<T>(true) : Ref<T>();
}

inline Ref<Animator> animatorOf(const Ref<GameObject>& obj) {
    return first<Animator>(obj);
}

inline void trigger(const Ref<Animator>& anim, std::string_view name) {
    if (anim) anim->setTrigger(name);
}

inline void setText(const Ref<GameObject>& obj, std::string text) {
    if (auto t = first<Text>(obj)) t->setText(std::move(text));
}

inline void show(const Ref<GameObject>& obj, bool on) {
    if (obj) obj->setActive(on);
}

// Local scale one, identity rotation and the given local position, under the object's parent.
inline void placeLocal(GameObject& obj, Vector3 position = {}) {
    obj.transform().setLocalScale({1, 1, 1});
    obj.transform().setLocalRotation(Quaternion::identity());
    obj.transform().setLocalPosition(position);
}

inline float deltaTime() {
    return Engine::current().time().deltaTime();
}
inline float unscaledDeltaTime() {
    return Engine::current().time().unscaledDeltaTime();
}

}  // namespace Braxo::Play::hud
