#include "story/zuze_controller.h"

#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/scene/game_object.h"

namespace Braxo::Story {
namespace {

Ref<GameObject> findShown(GameObject& root, std::string_view name) {
    if (!root.activeSelf()) return nullptr;
    if (root.name() == name) return Ref<GameObject>(&root);
    for (Transform* child : root.transform().children())
        if (auto found = findShown(child->gameObject(), name)) return found;
    return nullptr;
}

}  // namespace

void mbZuzeController::describe(Type<mbZuzeController>& type) {
    type.link("m_ZuZeEmotion", &mbZuzeController::m_ZuZeEmotion);
    type.link("m_ZuZeDirection", &mbZuzeController::m_ZuZeDirection);
}

Ref<mbZuzeController> mbZuzeController::Create(const Ref<GameObject>& src, bool doInstantiate,
                                               const Ref<GameObject>& balloonInst) {
    auto* source = src.get();
    if (!source) return nullptr;
    Ref<GameObject> object = doInstantiate ? instantiate(*source) : src;
    if (!object) return nullptr;
    auto controller = object->getComponent<mbZuzeController>();
    if (controller) controller->Setup(balloonInst);
    return controller;
}

void mbZuzeController::Setup(const Ref<GameObject>& balloon) {
    m_Balloon = balloon;
    if (auto emotion = findShown(gameObject(), ZUZEEMO))
        if (auto animator = emotion->getComponent<Animator>()) m_ZuZeEmotion = animator;
    if (auto direction = findShown(gameObject(), ZUZEDIRECTION))
        if (auto animator = direction->getComponent<Animator>()) m_ZuZeDirection = animator;
}

Routine mbZuzeController::Show(int id, float wait) {
    auto self = std::static_pointer_cast<mbZuzeController>(shared_from_this());
    if (!m_IsShow) {
        m_IsShow = true;
        if (auto* direction = m_ZuZeDirection.get()) direction->setTrigger("In");
        co_await realSeconds(wait);
    }
    co_await self->PlayEmotion(id);
}

Routine mbZuzeController::Hide() {
    if (!m_IsShow) co_return;
    m_IsShow = false;
    if (auto* direction = m_ZuZeDirection.get()) direction->setTrigger("Out");
    co_await realSeconds(MOTION_SECONDS);
}

Routine mbZuzeController::PlayEmotion(int id) {
    m_Emotion = id;
    if (auto* emotion = m_ZuZeEmotion.get()) emotion->setTrigger(format("Emotion{0:D2}", id));
    co_await realSeconds(MOTION_SECONDS);
}

Routine mbZuzeController::WaitEmotion() {
    co_await realSeconds(MOTION_SECONDS);
}

}  // namespace Braxo::Story
