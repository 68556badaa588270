// The aimed side shot: one bullet object that flies forward until a target comes level with it on
// its side, then turns 90 degrees and flies straight at it.
#pragma once

#include "battle/bullets/bullet_base.h"

namespace Braxo {
class Camera;
}

namespace Braxo::Play {

class mbBulletBundle24 final : public mbBulletBase {
    BRAXO_OBJECT(mbBulletBundle24, mbBulletBase)
  public:
    int m_Side = 0;  // 0 turns toward targets on its left, 1 on its right
    int m_ShotIdx = 0;
    float AIM_OUT = 0;
    float AIM_IN = 0.5f;
    float m_LaunchSpeed = 1;
    float m_StartScale = 1;
    int m_Step = 0;  // 0 searching, 1 turned
    Ref<Camera> m_c1;

    void onStart() override;
    void onUpdate() override;

    static void describe(Type<mbBulletBundle24>& type);

  private:
    // Whether the candidate's aim point triggers the turn; turns the bullet when it does.
    bool TryTurn(const GameObject& aim, float dt, cBulletWork& w);
    void Search(float dt, cBulletWork& w);
};

}  // namespace Braxo::Play
