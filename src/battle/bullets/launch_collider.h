// Counts the physics contacts of a launch object with map gimmicks that are not gate-like; the count
// clears when contact ends or a short while after the last counted contact.
#pragma once

#include "engine/scene/component.h"

namespace Braxo::Play {

class mbInfo;

class mbLaunchCollider final : public Component {
    BRAXO_OBJECT(mbLaunchCollider, Component)
  public:
    static constexpr float HIT_TIMER = 0.1f;

    int m_HitCount = 0;
    float m_HitWait = 0;  // seconds until the count clears

    // The mbInfo of obj or of its nearest ancestor that has one.
    static Ref<mbInfo> GetInfo(const GameObject* obj);

    void onStart() override;
    void onUpdate() override;
    void onContactEnter(const Contact& contact) override;
    void onContactStay(const Contact& contact) override;
    void onContactExit(const Contact& contact) override;

    static void describe(Type<mbLaunchCollider>& type);

  private:
    void CountContacts(const Contact& contact);
};

}  // namespace Braxo::Play
