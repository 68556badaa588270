// The five beam containers, one beam each. They count the beam's age, end it at its lifetime or when
// its shooter is lost, turn it, and by kind: spawn child volleys (12, 14), play the boss laser sounds
// (12), deal the single hit of the locked-on laser (15), or drive the rotating Yata blade (26).
#pragma once

#include "battle/bullets/bullet_base.h"

namespace Braxo {
class AudioSource;
}

namespace Braxo::Play {

class mbEntryMan;

class mbBulletBundle12 final : public mbBulletBase {
    BRAXO_OBJECT(mbBulletBundle12, mbBulletBase)
  public:
    static constexpr float FADE_TIME = 1;

    Ref<GameObject> m_TargetObj;
    Ref<Component> m_LaserControl;  // the beam's laser look
    bool m_Alive = true;
    bool m_LaserSE = false;
    Ref<mbEntryMan> m_Eman;

    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

    static void describe(Type<mbBulletBundle12>& type);

  private:
    Routine SoundAction(bool shot);
    void ReleaseSound();
};

class mbBulletBundle14 final : public mbBulletBase {
    BRAXO_OBJECT(mbBulletBundle14, mbBulletBase)
  public:
    static constexpr float FADE_TIME = 1;

    Ref<GameObject> m_TargetObj;
    Ref<Component> m_LaserControl;
    bool m_Alive = true;

    void onStart() override;
    void onUpdate() override;

    static void describe(Type<mbBulletBundle14>& type);
};

class mbBulletBundle15 final : public mbBulletBase {
    BRAXO_OBJECT(mbBulletBundle15, mbBulletBase)
  public:
    static constexpr float FADE_TIME = 1;

    Ref<GameObject> m_TargetObj1;
    Ref<GameObject> m_TargetObj2;  // the locked target, written by the shooting loop
    Ref<Component> m_LaserControl;
    bool m_Alive = true;
    int m_PlayIndex = 0;

    void onStart() override;
    void onUpdate() override;

    static void describe(Type<mbBulletBundle15>& type);

  private:
    Routine DamageAction();
};

class mbBulletBundle23 final : public mbBulletBase {
    BRAXO_OBJECT(mbBulletBundle23, mbBulletBase)
  public:
    static constexpr float FADE_TIME = 1;

    Ref<GameObject> m_TargetObj;
    Ref<Component> m_LaserControl;
    bool m_Alive = true;

    void onStart() override;
    void onUpdate() override;

    static void describe(Type<mbBulletBundle23>& type);
};

class mbBulletBundle26 final : public mbBulletBase {
    BRAXO_OBJECT(mbBulletBundle26, mbBulletBase)
  public:
    static constexpr float FADE_TIME = 0.1f;

    Ref<GameObject> m_TargetObj;
    Ref<Component> m_LaserControl;  // only one authored on the template takes part
    bool m_Alive = true;
    Ref<AudioSource> m_audioSource;

    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

    static void describe(Type<mbBulletBundle26>& type);

  private:
    void start2();
    Routine SeAction();
};

}  // namespace Braxo::Play
