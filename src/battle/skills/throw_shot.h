// The knight's thrown weapons: one volley of player shots from a launch point (a row of them for
// the U-turn row), with the unit's own speed and lifetime written into the skill's launch base first. How the
// weapon flies (bounding, returning, piercing) is its launch base's and container's.
#pragma once

#include "battle/skills/player_skill_base.h"
#include "core/sound/se_id.h"

namespace Braxo::Play {

class mbBulletMan;
class mbPlayerActionBase;

class mbPlayerSkillThrowShot : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkillThrowShot, mbPlayerSkillBase)
  public:
    // What the thrower writes into its launch base before the volley.
    enum class eWrite { Nothing, Speed, SpeedAndLife, TwoSpears, Row };

    Ref<mbPlayerActionBase> m_ActionBase;
    Ref<mbBulletMan> m_BulletMan;

    static void describe(Type<mbPlayerSkillThrowShot>& type);

  protected:
    struct sThrow {
        int skillId;       // cast effect
        float lifeTime;    // seconds the cast effect lives
        int launchBaseId;  // launch base of "ActionSkillBullet"
        int launchPosId;   // launch-position object of the unit
        Sys::eSeId sound;
        eWrite write;
    };
    virtual sThrow Throw() const { return {}; }
    void FirstFrame() override;

  private:
    void LaunchSpears(const sThrow& t, const class mbLaunchPosition* positions);
    void LaunchRow(const sThrow& t, Vector3 point);
};

#define BRAXO_THROW_SKILL(N, ID, LIFE, BASE, POS, SOUND, WRITE)                               \
    class mbPlayerSkill##N final : public mbPlayerSkillThrowShot {                            \
        BRAXO_OBJECT(mbPlayerSkill##N, mbPlayerSkillThrowShot)                                \
      public:                                                                                 \
        static constexpr int SKILL_ID = ID;                                                   \
        static constexpr float LIFE_TIME = LIFE;                                              \
        static constexpr int BULLET_LAUNCH_BASE_ID = BASE;                                    \
        static constexpr int LAUNCH_POS_ID = POS;                                             \
        static void describe(Type<mbPlayerSkill##N>&) {}                                      \
                                                                                              \
      protected:                                                                              \
        sThrow Throw() const override {                                                       \
            return {SKILL_ID, LIFE_TIME, BULLET_LAUNCH_BASE_ID, LAUNCH_POS_ID, SOUND, WRITE}; \
        }                                                                                     \
    };

BRAXO_THROW_SKILL(001, 2, 2.0f, 0, 3, Sys::eSeId::PL_ACT_BOUND_throw, eWrite::Nothing)
BRAXO_THROW_SKILL(002, 5, 2.0f, 1, 3, Sys::eSeId::PL_ACT_BOUND_throw, eWrite::Speed)
BRAXO_THROW_SKILL(003, 6, 2.0f, 2, 3, Sys::eSeId::PL_ACT_BOUND_throw, eWrite::Speed)
BRAXO_THROW_SKILL(004, 7, 2.0f, 3, 0, Sys::eSeId::PL_ACT_SPEAR_throw, eWrite::SpeedAndLife)
BRAXO_THROW_SKILL(005, 8, 2.0f, 4, 0, Sys::eSeId::PL_ACT_SPEAR_throw, eWrite::TwoSpears)
BRAXO_THROW_SKILL(057, 6, 2.0f, 2, 3, Sys::eSeId::PL_ACT_BOUND_throw, eWrite::Row)
BRAXO_THROW_SKILL(059, 7, 2.0f, 3, 0, Sys::eSeId::PL_ACT_SPEAR_throw, eWrite::SpeedAndLife)
BRAXO_THROW_SKILL(060, 7, 2.0f, 102, 0, Sys::eSeId::PL_ACT_HEROSPEAR_throw, eWrite::SpeedAndLife)

}  // namespace Braxo::Play
