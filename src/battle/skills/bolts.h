// The wizard's bolts: each use holds two bolt containers on the unit for a few seconds, a centre
// bolt straight ahead that hits harder and a crown of side bolts that fan out from the unit; a side
// bolt that comes near a target clings to it while it lives and is seen, then swings back and looks
// for the next. The unit faces straight ahead meanwhile. StickyBolt has three side bolts,
// BranchBolt five; the containers steer them.
#pragma once

#include <array>
#include <span>

#include "battle/skills/player_skill_base.h"

namespace Braxo::Play {

class mbBulletMan;
class mbPlayerActionBase;

// The body both classes run; a class gives its launch bases, side bolts and tuning.
class mbPlayerSkillBolt : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkillBolt, mbPlayerSkillBase)
  public:
    static constexpr int SKILL_ID = 30;
    static constexpr float LIFE_TIME = 2;

    Ref<mbPlayerActionBase> m_ActionBase;
    Ref<mbBulletMan> m_BulletMan;
    Ref<GameObject> m_MainObj;  // the container of the last launch

    // The free direction (degrees, clockwise from straight ahead) and length of a side bolt.
    struct sSide {
        float angle, length;
    };
    // The side bolts from entry 1 of a container's bolt list, read from the unit's values.
    virtual std::vector<sSide> Sides() const = 0;

    Routine SkillAction();
    void onDestroy() override;
    static void describe(Type<mbPlayerSkillBolt>& type);

  protected:
    struct sTuning {
        float waitShot, coolDownTime, damageInterval, time, lockOnLength;
    };
    virtual std::array<int, 2> Bases() const = 0;
    virtual sTuning Tuning() const = 0;
    void FirstFrame() override;

  private:
    void RemoveRunningBolts();
};

class mbPlayerSkill027 final : public mbPlayerSkillBolt {
    BRAXO_OBJECT(mbPlayerSkill027, mbPlayerSkillBolt)
  public:
    static constexpr std::array<int, 2> BULLET_LAUNCH_BASE_ID = {32, 44};
    std::vector<sSide> Sides() const override;
    static void describe(Type<mbPlayerSkill027>&) {}

  protected:
    std::array<int, 2> Bases() const override { return BULLET_LAUNCH_BASE_ID; }
    sTuning Tuning() const override;
};

class mbPlayerSkill028 final : public mbPlayerSkillBolt {
    BRAXO_OBJECT(mbPlayerSkill028, mbPlayerSkillBolt)
  public:
    static constexpr std::array<int, 2> BULLET_LAUNCH_BASE_ID = {33, 45};
    std::vector<sSide> Sides() const override;
    static void describe(Type<mbPlayerSkill028>&) {}

  protected:
    std::array<int, 2> Bases() const override { return BULLET_LAUNCH_BASE_ID; }
    sTuning Tuning() const override;
};

}  // namespace Braxo::Play
