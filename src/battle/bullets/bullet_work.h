// The record beside each bullet of a container: its launch base, age, life, direction, turning and
// fading state, and what the damage code needs to know about it.
#pragma once

#include <cstdint>

#include "engine/base/math.h"
#include "engine/reflect/type.h"
#include "engine/scene/game_object.h"

namespace Braxo::Play {

class cBulletWork {
  public:
    cBulletWork() = default;
    cBulletWork(int idx, float lifeTime, float size, float angle, bool simple, int life, int entryTableIndex,
                int attackIndex, int directAttack, int elem, float power, float speed);

    int m_BaseIdx = 0;
    float m_Age = 0;
    float m_LifeTime = 0;
    bool m_Simple = false;
    float m_Fade = 0;  // 0 alive, above 0 fading out, -1 a free slot
    float m_Scale = 0;
    float m_Angle = 0;  // degrees
    float m_SubTimer = 0;
    int m_Life = 0;
    int m_DirectAttack = 0;
    int16_t m_Element = 0;  // launch attribute + 1
    int16_t m_EntryTableIndex = 0;
    int16_t m_AttackIndex = 0;
    int16_t m_EnterSlow = 0;
    uint32_t m_SerialNo = 0;  // the low 8 bits cleared give the serial group
    float m_BaseAge = 0;
    Vector2 m_BasePos;
    Vector2 m_DeltaPos;
    float m_SubstantiationTime = 0;
    Ref<GameObject> m_TargetObj;
    float m_Power = 0;
    float m_Power0 = 0;
    float m_LaunchSpeed = 0;
    float m_DamageCount = 0;
    Vector2 m_StopVel;
    bool m_TargetLost = true;
    float m_AimAngle = 0;

    bool IsDead() const { return m_Fade < 0; }
    uint32_t Group() const { return m_SerialNo & ~0xFFu; }

    static void describe(Type<cBulletWork>& type);
};

}  // namespace Braxo::Play
