// The knight's shields: one volley of shield objects around the unit, with speed 0 and the unit's
// own lifetime; the shields of the class's previous use fade first. Most of them keep the unit
// facing forward while they last.
#pragma once

#include <cstdint>

#include "battle/skills/player_skill_base.h"

namespace Braxo::Play {

class mbBulletMan;
class mbPlayerActionBase;

class mbPlayerSkillShield : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkillShield, mbPlayerSkillBase)
  public:
    static constexpr float DEAD_TIME = 1.0f;  // seconds a replaced shield takes to go
    static constexpr uint32_t NO_GROUP = 1;   // matches no serial group

    Ref<mbPlayerActionBase> m_ActionBase;
    Ref<mbBulletMan> m_BulletMan;

    static void describe(Type<mbPlayerSkillShield>& type);

  protected:
    // How a class sets its launch base and the unit's forward facing.
    enum class eShield { Rolling, Guardian, Reflect, Revolve };
    struct sShield {
        int skillId;
        float lifeTime;
        int launchBaseId;
        eShield kind;
    };
    virtual sShield Shield() const { return {}; }
    // The serial group of the class's last shield volley, kept for the life of the process, and the
    // bullet manager that numbered it: each battle's manager counts its groups from 0 again, so a
    // group remembered from an earlier battle names nothing of this one.
    virtual uint32_t& ClassSerialNo() const = 0;
    virtual uint32_t& ClassSerialBattle() const = 0;
    void FirstFrame() override;

  private:
    void FadePrevious(uint32_t group);
};

#define BRAXO_SHIELD_SKILL(N, ID, BASE, KIND)                          \
    class mbPlayerSkill##N final : public mbPlayerSkillShield {        \
        BRAXO_OBJECT(mbPlayerSkill##N, mbPlayerSkillShield)            \
      public:                                                          \
        static constexpr int SKILL_ID = ID;                            \
        static constexpr float LIFE_TIME = 2.0f;                       \
        static constexpr int BULLET_LAUNCH_BASE_ID = BASE;             \
        static constexpr int LAUNCH_POS_ID = 0;                        \
        static inline uint32_t m_SerialNo = NO_GROUP;                  \
        static inline uint32_t m_SerialBattle = 0;                     \
        static void describe(Type<mbPlayerSkill##N>&) {}               \
                                                                       \
      protected:                                                       \
        sShield Shield() const override {                              \
            return {SKILL_ID, LIFE_TIME, BULLET_LAUNCH_BASE_ID, KIND}; \
        }                                                              \
        uint32_t& ClassSerialNo() const override {                     \
            return m_SerialNo;                                         \
        }                                                              \
        uint32_t& ClassSerialBattle() const override {                 \
            return m_SerialBattle;                                     \
        }                                                              \
    };

BRAXO_SHIELD_SKILL(006, 9, 5, eShield::Rolling)
BRAXO_SHIELD_SKILL(007, 10, 6, eShield::Guardian)
BRAXO_SHIELD_SKILL(008, 11, 7, eShield::Reflect)
BRAXO_SHIELD_SKILL(031, 33, 49, eShield::Guardian)
BRAXO_SHIELD_SKILL(034, 10, 51, eShield::Revolve)

}  // namespace Braxo::Play
