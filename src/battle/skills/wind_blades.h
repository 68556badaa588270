// The samurai's wind blades and the skill slots that run the same body: two crescents of wind that
// fly up the field from the unit and cut what they pass. Also the samurai skills' common start: the
// launch, the busy time and cool-down, and the cast effect.
#pragma once

#include "battle/skills/player_skill_base.h"

namespace Braxo::Play {

// Declared by name only, as the header just holds refs to them; the source file includes their
// full definitions.
class mbBulletMan;
class mbPlayerActionBase;

// The start every samurai skill shares: the launch routine first (it fires whether or not there is
// an icon), then the busy time and the emptied gauge, then the cast effect.
class mbPlayerSkillSamurai : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkillSamurai, mbPlayerSkillBase)
  public:
    // SkillAction is not virtual and reads this constant in the scope of this class. A subclass
    // that declares its own SKILL_ID does not change which cast effect is shown.
    static constexpr int SKILL_ID = 24;
    static constexpr float LAUNCH_EFFECT_LIFE_TIME = 1;

    // Filled by FirstFrame before any routine starts. It may be empty: the wind blades then pass a
    // default Vector3 as the position for their anchor.
    Ref<mbBulletMan> m_Bman;
    // May be empty too; the element of the blades then comes from SkillKit::unitElement().
    Ref<mbPlayerActionBase> m_ActionBase;

    // Started once by FirstFrame, with m_Bman and m_ActionBase already looked up but before
    // StandardSetUp has run. An override must not count on the busy time or cool-down being set,
    // and has to cope with either ref being empty.
    virtual Routine LaunchAction() = 0;
    // Shows the cast effect and ends without waiting for anything.
    Routine SkillAction();
    // Links the two refs under their member names, so renaming a member means changing its text in
    // the source file as well.
    static void describe(Type<mbPlayerSkillSamurai>& type);

  protected:
    // The wind blades and their slots do not override this; they take the whole start from here
    // and supply only LaunchAction.
    void FirstFrame() override;
};

// The wind blades' body; the family's members differ only by their class.
class mbPlayerSkillWindBlades : public mbPlayerSkillSamurai {
    BRAXO_OBJECT(mbPlayerSkillWindBlades, mbPlayerSkillSamurai)
  public:
    // First of BULLET_NUM launch bases in a row: blade k uses 89 + k, so 89 and 90.
    static constexpr int BULLET_LAUNCH_BASE_ID = 89;
    // Raising this to 3 would make the loop write its speed, lifetime and hit interval to base 91
    // as well, so the bases that follow must be free for blades.
    static constexpr int BULLET_NUM = 2;

    // Takes range, speed and size from action parameters 0, 1 and 2, in that order. Speed and size
    // are floored at SkillKit::kLeast; range is used as it comes. The hit interval is not a
    // parameter but comes from the samurai's table.
    Routine LaunchAction() override;
    // Nothing to link: the class adds no fields, and the refs it uses are linked in
    // mbPlayerSkillSamurai::describe.
    static void describe(Type<mbPlayerSkillWindBlades>&) {}
};

// Shares its number with the anchor "Skill044", but the classes below launch from that anchor too,
// as the name is fixed in the common LaunchAction.
class mbPlayerSkill044 final : public mbPlayerSkillWindBlades {
    BRAXO_OBJECT(mbPlayerSkill044, mbPlayerSkillWindBlades)
  public:
    // Declared again in each slot because the parameter is the Type of that very class, where the
    // inherited describe takes the parent's.
    static void describe(Type<mbPlayerSkill044>&) {}
};

// From here on the slots are alike except for their number. A further slot repeats these lines
// with its own number in the class name, in BRAXO_OBJECT and in the parameter of describe; all
// three have to agree.
class mbPlayerSkill101 final : public mbPlayerSkillWindBlades {
    BRAXO_OBJECT(mbPlayerSkill101, mbPlayerSkillWindBlades)
  public:
    static void describe(Type<mbPlayerSkill101>&) {}
};

class mbPlayerSkill102 final : public mbPlayerSkillWindBlades {
    BRAXO_OBJECT(mbPlayerSkill102, mbPlayerSkillWindBlades)
  public:
    static void describe(Type<mbPlayerSkill102>&) {}
};

class mbPlayerSkill103 final : public mbPlayerSkillWindBlades {
    BRAXO_OBJECT(mbPlayerSkill103, mbPlayerSkillWindBlades)
  public:
    static void describe(Type<mbPlayerSkill103>&) {}
};

class mbPlayerSkill104 final : public mbPlayerSkillWindBlades {
    BRAXO_OBJECT(mbPlayerSkill104, mbPlayerSkillWindBlades)
  public:
    static void describe(Type<mbPlayerSkill104>&) {}
};

class mbPlayerSkill105 final : public mbPlayerSkillWindBlades {
    BRAXO_OBJECT(mbPlayerSkill105, mbPlayerSkillWindBlades)
  public:
    static void describe(Type<mbPlayerSkill105>&) {}
};

class mbPlayerSkill106 final : public mbPlayerSkillWindBlades {
    BRAXO_OBJECT(mbPlayerSkill106, mbPlayerSkillWindBlades)
  public:
    static void describe(Type<mbPlayerSkill106>&) {}
};

class mbPlayerSkill107 final : public mbPlayerSkillWindBlades {
    BRAXO_OBJECT(mbPlayerSkill107, mbPlayerSkillWindBlades)
  public:
    static void describe(Type<mbPlayerSkill107>&) {}
};

class mbPlayerSkill108 final : public mbPlayerSkillWindBlades {
    BRAXO_OBJECT(mbPlayerSkill108, mbPlayerSkillWindBlades)
  public:
    static void describe(Type<mbPlayerSkill108>&) {}
};

class mbPlayerSkill109 final : public mbPlayerSkillWindBlades {
    BRAXO_OBJECT(mbPlayerSkill109, mbPlayerSkillWindBlades)
  public:
    static void describe(Type<mbPlayerSkill109>&) {}
};

// The numbers of the family go from 109 straight to 111, so they cannot be treated as one unbroken
// range.
class mbPlayerSkill111 final : public mbPlayerSkillWindBlades {
    BRAXO_OBJECT(mbPlayerSkill111, mbPlayerSkillWindBlades)
  public:
    static void describe(Type<mbPlayerSkill111>&) {}
};

class mbPlayerSkill112 final : public mbPlayerSkillWindBlades {
    BRAXO_OBJECT(mbPlayerSkill112, mbPlayerSkillWindBlades)
  public:
    static void describe(Type<mbPlayerSkill112>&) {}
};

class mbPlayerSkill113 final : public mbPlayerSkillWindBlades {
    BRAXO_OBJECT(mbPlayerSkill113, mbPlayerSkillWindBlades)
  public:
    static void describe(Type<mbPlayerSkill113>&) {}
};

class mbPlayerSkill114 final : public mbPlayerSkillWindBlades {
    BRAXO_OBJECT(mbPlayerSkill114, mbPlayerSkillWindBlades)
  public:
    static void describe(Type<mbPlayerSkill114>&) {}
};

class mbPlayerSkill115 final : public mbPlayerSkillWindBlades {
    BRAXO_OBJECT(mbPlayerSkill115, mbPlayerSkillWindBlades)
  public:
    static void describe(Type<mbPlayerSkill115>&) {}
};

class mbPlayerSkill116 final : public mbPlayerSkillWindBlades {
    BRAXO_OBJECT(mbPlayerSkill116, mbPlayerSkillWindBlades)
  public:
    static void describe(Type<mbPlayerSkill116>&) {}
};

class mbPlayerSkill117 final : public mbPlayerSkillWindBlades {
    BRAXO_OBJECT(mbPlayerSkill117, mbPlayerSkillWindBlades)
  public:
    static void describe(Type<mbPlayerSkill117>&) {}
};

class mbPlayerSkill118 final : public mbPlayerSkillWindBlades {
    BRAXO_OBJECT(mbPlayerSkill118, mbPlayerSkillWindBlades)
  public:
    static void describe(Type<mbPlayerSkill118>&) {}
};

class mbPlayerSkill119 final : public mbPlayerSkillWindBlades {
    BRAXO_OBJECT(mbPlayerSkill119, mbPlayerSkillWindBlades)
  public:
    static void describe(Type<mbPlayerSkill119>&) {}
};

class mbPlayerSkill120 final : public mbPlayerSkillWindBlades {
    BRAXO_OBJECT(mbPlayerSkill120, mbPlayerSkillWindBlades)
  public:
    static void describe(Type<mbPlayerSkill120>&) {}
};

class mbPlayerSkill121 final : public mbPlayerSkillWindBlades {
    BRAXO_OBJECT(mbPlayerSkill121, mbPlayerSkillWindBlades)
  public:
    static void describe(Type<mbPlayerSkill121>&) {}
};

class mbPlayerSkill122 final : public mbPlayerSkillWindBlades {
    BRAXO_OBJECT(mbPlayerSkill122, mbPlayerSkillWindBlades)
  public:
    static void describe(Type<mbPlayerSkill122>&) {}
};

class mbPlayerSkill123 final : public mbPlayerSkillWindBlades {
    BRAXO_OBJECT(mbPlayerSkill123, mbPlayerSkillWindBlades)
  public:
    static void describe(Type<mbPlayerSkill123>&) {}
};

class mbPlayerSkill124 final : public mbPlayerSkillWindBlades {
    BRAXO_OBJECT(mbPlayerSkill124, mbPlayerSkillWindBlades)
  public:
    static void describe(Type<mbPlayerSkill124>&) {}
};

class mbPlayerSkill125 final : public mbPlayerSkillWindBlades {
    BRAXO_OBJECT(mbPlayerSkill125, mbPlayerSkillWindBlades)
  public:
    static void describe(Type<mbPlayerSkill125>&) {}
};

class mbPlayerSkill126 final : public mbPlayerSkillWindBlades {
    BRAXO_OBJECT(mbPlayerSkill126, mbPlayerSkillWindBlades)
  public:
    static void describe(Type<mbPlayerSkill126>&) {}
};

class mbPlayerSkill127 final : public mbPlayerSkillWindBlades {
    BRAXO_OBJECT(mbPlayerSkill127, mbPlayerSkillWindBlades)
  public:
    static void describe(Type<mbPlayerSkill127>&) {}
};

class mbPlayerSkill128 final : public mbPlayerSkillWindBlades {
    BRAXO_OBJECT(mbPlayerSkill128, mbPlayerSkillWindBlades)
  public:
    static void describe(Type<mbPlayerSkill128>&) {}
};

// Like the other slots this class is final and has no behaviour of its own. A change to
// mbPlayerSkillWindBlades::LaunchAction reaches all of them at once; a slot that should act
// differently needs its own override.
class mbPlayerSkill129 final : public mbPlayerSkillWindBlades {
    BRAXO_OBJECT(mbPlayerSkill129, mbPlayerSkillWindBlades)
  public:
    static void describe(Type<mbPlayerSkill129>&) {}
};

}  // namespace Braxo::Play
