// The base of every bullet container. A particle container holds many bullets as the particles of
// one particle system, each with a cBulletWork record at the same index; an object bullet is a
// container with one record and no particles. The bullet manager and the collision code read the
// fields declared here on every container.
//
// Slot convention shared with the launches: a volley appends at m_EmitNum of both m_Particles and
// m_BulletWork; m_Fade is 0 while a bullet lives, above 0 while it fades and -1 once its slot is
// free; free slots stay in the buffer, parked with size 0, and a particle container whose buffer
// has emptied destroys its own object.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/bullets/bullet_records.h"
#include "battle/bullets/bullet_work.h"
#include "content/gm_enums.h"
#include "engine/particles/particle.h"
#include "engine/scene/component.h"

namespace Braxo {
class ParticleSystem;
}

namespace Braxo::Play {

class mbInfo;

class mbBulletBase : public Component {
    BRAXO_OBJECT(mbBulletBase, Component)
  public:
    enum class eShotType : int32_t {
        NONE = 0,
        REFLECT = 1,
        MOUNTAIN1 = 2,
        MOUNTAIN2 = 3,
        GRENADE = 4,
        DEATH_CARD = 5,
        KNIGHT_FORK1 = 6,
        WIZARD_MAGIC_RING1 = 7,
        NIGHTWALKER_SAW1 = 8,
        REVOLVE_SHIELD = 9,
        MAAIGIRI = 10,
        NIGHTWALKER_STAB = 11,
        MAD_BLOOD = 12,
        NIGHTWALKER_BAT = 13,
    };

    static constexpr float ONE_PER_60 = 1.0f / 60.0f;

    float m_Age = 0;  // seconds since the container started; 0 means not yet stepped
    float m_ParticleScale = 0.15f;
    std::vector<cBulletCollider> m_Colliders;
    Vector3 m_Center;
    int m_ClassLevel = 0;  // low 4 bits the shot class; 0x10 and 0x20 retire a player-shot container
    int m_ID = 0;
    cBulletAttributeColors m_AttributeColor;
    int m_SortingOrder = 0;
    bool m_UseShriken = true;
    bool m_IgnoreRotation = false;
    float m_BlinkTime = 0;
    float m_BlinkVal1 = 0;
    float m_BlinkVal2 = 1;
    bool m_Grow = false;
    float m_GrowSpeed = 20;
    std::vector<GM::eSpecialSpec> m_SpecialSpec;
    bool m_Follow = false;
    float m_FadeOutSpeed = 10;
    float m_DeathSpeed = 5;
    float m_RBlinkTime = 0;
    int m_BaseIdx = 0;
    std::vector<Particle> m_Particles;
    int m_EmitNum = 0;
    bool m_EmitOver = false;
    int m_EmitRemain = 0;
    Ref<ParticleSystem> m_Shuriken;
    std::vector<cBulletWork> m_BulletWork;
    eShotType m_ShotType = eShotType::NONE;
    float m_CollisionRadius = 0;
    float SLOW_FIELD_SPEED = 1;
    float SLOW_FIELD_RSPEED = 1;
    float m_Lifetime = 0;
    int m_GroupAlive = 0;
    bool m_LastTimeStop = false;

    // Called by the object-form launch once the bullet's record is made.
    virtual void Setup() {}
    // Called by the collision code when bullet idx ends on a hit at pos against the object of info2.
    virtual void OnDestroyBullet(int /*idx*/, Vector3 /*pos*/, const Ref<mbInfo>& /*info2*/) {}
    // Called by a container when bullet idx reaches its lifetime.
    virtual void OnAscensionBullet(int /*idx*/) {}

    // The drift of a bullet that starts to expire: m_Scale x m_DeathSpeed along its direction.
    Vector3 GetDeathVelocity(int i) const;

    // Retired containers are neither counted nor reused by launches.
    bool IsRetired() const { return (m_ClassLevel & 0xF0) != 0; }

    static void describe(Type<mbBulletBase>& type);

  protected:
    // The base's first-frame set-up: blink rate, enclosing radius, and the slow-field factor once
    // the party manager exists. Derived containers call it from their own first frame.
    void StartBase();
    // The base's per-frame step: the container's age.
    void UpdateBase();

  private:
    Routine WaitSlowFieldSpeed();
};

BRAXO_ENUM(mbBulletBase::eShotType, NONE, REFLECT, MOUNTAIN1, MOUNTAIN2, GRENADE, DEATH_CARD, KNIGHT_FORK1,
           WIZARD_MAGIC_RING1, NIGHTWALKER_SAW1, REVOLVE_SHIELD, MAAIGIRI, NIGHTWALKER_STAB, MAD_BLOOD,
           NIGHTWALKER_BAT)

}  // namespace Braxo::Play
