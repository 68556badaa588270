// Barriers that an action skill puts around the unit on the field: one object each that rides on the
// unit, timed from the skill's values, with its sounds. 20 also serves the revolving shield, whose
// barrier turns with the unit's heading; 21 is the reflecting barrier with its animated end.
#pragma once

#include "battle/bullets/bullet_base.h"

namespace Braxo {
class AudioSource;
}

namespace Braxo::Play {
class Eff_PlayerBarrier;
}

namespace Braxo::Play {

class mbBulletBundle19 final : public mbBulletBase {
    BRAXO_OBJECT(mbBulletBundle19, mbBulletBase)
  public:
    static constexpr float FADE_TIME = 1;

    bool m_Alive = true;
    Ref<AudioSource> m_audioSource;

    void Setup() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

    static void describe(Type<mbBulletBundle19>& type);

  private:
    Routine SeAction();
};

class mbBulletBundle20 final : public mbBulletBase {
    BRAXO_OBJECT(mbBulletBundle20, mbBulletBase)
  public:
    static constexpr float FADE_TIME = 1;

    bool m_Alive = true;
    Ref<AudioSource> m_audioSource;

    void Setup() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

    static void describe(Type<mbBulletBundle20>& type);

  private:
    Routine SeAction();
    Ref<Eff_PlayerBarrier> m_Barrier;  // the barrier look, found at the start
};

class mbBulletBundle21 final : public mbBulletBase {
    BRAXO_OBJECT(mbBulletBundle21, mbBulletBase)
  public:
    static constexpr float FADE_TIME = 3;

    bool m_Alive = true;
    Ref<AudioSource> m_audioSource;

    void Setup() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

    static void describe(Type<mbBulletBundle21>& type);

  private:
    Routine SeAction();
};

}  // namespace Braxo::Play
