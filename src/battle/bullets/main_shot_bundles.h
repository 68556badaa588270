// Three main-shot containers that change what happens when a shot or the container ends. 22 holds
// reflect marks that queue three reserved shots where each mark expires; 27 fires a shock wave or a
// follow-up spread where one of its hunter shots ends; 28 removes its whole object when its first
// shot's age reaches its lifetime.
#pragma once

#include "battle/bullets/bullet_bundle_02.h"

namespace Braxo::Play {

class mbBulletBundle22 final : public mbBulletBundle02 {
    BRAXO_OBJECT(mbBulletBundle22, mbBulletBundle02)
  public:
    static constexpr int REFLECT_BULLET_ID = 36;

    void onStart() override;
    void onUpdate() override;

    static void describe(Type<mbBulletBundle22>& type);
};

class mbBulletBundle27 final : public mbBulletBundle02 {
    BRAXO_OBJECT(mbBulletBundle27, mbBulletBundle02)
  public:
    static constexpr float FADE_TIME = 0.01f;

    int m_PlayIndex = 0;  // party slot of the firing unit

    static int GetClassLevel(int value);

    void OnDestroyBullet(int idx, Vector3 pos, const Ref<mbInfo>& info2) override;
    void OnAscensionBullet(int idx) override;
    void onStart() override;
    void onUpdate() override;

    static void describe(Type<mbBulletBundle27>& type);
};

class mbBulletBundle28 final : public mbBulletBundle02 {
    BRAXO_OBJECT(mbBulletBundle28, mbBulletBundle02)
  public:
    static constexpr float FADE_TIME = 0.01f;

    bool m_Alive = true;

    void onStart() override;
    void onUpdate() override;

    static void describe(Type<mbBulletBundle28>& type);
};

}  // namespace Braxo::Play
