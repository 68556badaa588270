// Gives a battle object its blob shadow, or a magic circle in its element's colour, as one particle
// of a pooled shadow container once the battle is ready.
#pragma once

#include "engine/scene/component.h"

namespace Braxo::Play {

class mbBulletMan;
class mbBulletBundle11;

class mbGenShadow final : public Component {
    BRAXO_OBJECT(mbGenShadow, Component)
  public:
    float m_Alpha = 1;  // other components lower it to fade the shadow
    Color m_Color{0, 0.11764706f, 0.1764706f, 0.6901961f};
    bool m_Dead = false;
    int m_Idx = 3;  // reserve base: 3 the shadow, 4 to 7 magic circles 1 to 4
    float m_MagicCircleScale = 1;
    Ref<mbBulletMan> m_BulletMan;
    Ref<GameObject> m_ShadowObj;
    Ref<mbBulletBundle11> m_Bullets;
    int m_Index = -1;      // the particle slot, once attached
    int m_Attribute = -1;  // element - 1 of the owner for magic circles

    void onStart() override;

    static void describe(Type<mbGenShadow>& type);

  private:
    Routine ScaleAction();
    Routine AlphaAction();
};

}  // namespace Braxo::Play
