// The samurai's rain slashing and the wizard and healer skill slots that run the same body: a series
// of slashes launched a pause apart, each sent after the nearest target that the earlier slashes of
// the series have not already taken.
#pragma once

#include <vector>

#include "battle/skills/wind_blades.h"

namespace Braxo::Play {

// The rain slashing's body; the family's members differ only by their class.
class mbPlayerSkillRainSlashing : public mbPlayerSkillSamurai {
    BRAXO_OBJECT(mbPlayerSkillRainSlashing, mbPlayerSkillSamurai)
  public:
    static constexpr int BULLET_LAUNCH_BASE_ID = 92;
    static constexpr float CHOSEN_PENALTY = 100;  // added to a target's distance per earlier choice
    static constexpr float NO_TARGET_DISTANCE = 100000;

    // The target of slash i: the nearest on the floor to `from`, each earlier choice of it (in
    // `chosen`) counting 100 further; ties keep the earlier target. -1 without targets.
    static int ChooseTarget(Vector3 from, const std::vector<Vector3>& targets,
                            const std::vector<int>& chosen);

    Routine LaunchAction() override;
    static void describe(Type<mbPlayerSkillRainSlashing>&) {}
};

class mbPlayerSkill046 final : public mbPlayerSkillRainSlashing {
    BRAXO_OBJECT(mbPlayerSkill046, mbPlayerSkillRainSlashing)
  public:
    static void describe(Type<mbPlayerSkill046>&) {}
};

class mbPlayerSkill081 final : public mbPlayerSkillRainSlashing {
    BRAXO_OBJECT(mbPlayerSkill081, mbPlayerSkillRainSlashing)
  public:
    static void describe(Type<mbPlayerSkill081>&) {}
};

class mbPlayerSkill082 final : public mbPlayerSkillRainSlashing {
    BRAXO_OBJECT(mbPlayerSkill082, mbPlayerSkillRainSlashing)
  public:
    static void describe(Type<mbPlayerSkill082>&) {}
};

class mbPlayerSkill083 final : public mbPlayerSkillRainSlashing {
    BRAXO_OBJECT(mbPlayerSkill083, mbPlayerSkillRainSlashing)
  public:
    static void describe(Type<mbPlayerSkill083>&) {}
};

class mbPlayerSkill084 final : public mbPlayerSkillRainSlashing {
    BRAXO_OBJECT(mbPlayerSkill084, mbPlayerSkillRainSlashing)
  public:
    static void describe(Type<mbPlayerSkill084>&) {}
};

class mbPlayerSkill085 final : public mbPlayerSkillRainSlashing {
    BRAXO_OBJECT(mbPlayerSkill085, mbPlayerSkillRainSlashing)
  public:
    static void describe(Type<mbPlayerSkill085>&) {}
};

class mbPlayerSkill086 final : public mbPlayerSkillRainSlashing {
    BRAXO_OBJECT(mbPlayerSkill086, mbPlayerSkillRainSlashing)
  public:
    static void describe(Type<mbPlayerSkill086>&) {}
};

class mbPlayerSkill087 final : public mbPlayerSkillRainSlashing {
    BRAXO_OBJECT(mbPlayerSkill087, mbPlayerSkillRainSlashing)
  public:
    static void describe(Type<mbPlayerSkill087>&) {}
};

class mbPlayerSkill088 final : public mbPlayerSkillRainSlashing {
    BRAXO_OBJECT(mbPlayerSkill088, mbPlayerSkillRainSlashing)
  public:
    static void describe(Type<mbPlayerSkill088>&) {}
};

class mbPlayerSkill089 final : public mbPlayerSkillRainSlashing {
    BRAXO_OBJECT(mbPlayerSkill089, mbPlayerSkillRainSlashing)
  public:
    static void describe(Type<mbPlayerSkill089>&) {}
};

class mbPlayerSkill091 final : public mbPlayerSkillRainSlashing {
    BRAXO_OBJECT(mbPlayerSkill091, mbPlayerSkillRainSlashing)
  public:
    static void describe(Type<mbPlayerSkill091>&) {}
};

class mbPlayerSkill092 final : public mbPlayerSkillRainSlashing {
    BRAXO_OBJECT(mbPlayerSkill092, mbPlayerSkillRainSlashing)
  public:
    static void describe(Type<mbPlayerSkill092>&) {}
};

class mbPlayerSkill093 final : public mbPlayerSkillRainSlashing {
    BRAXO_OBJECT(mbPlayerSkill093, mbPlayerSkillRainSlashing)
  public:
    static void describe(Type<mbPlayerSkill093>&) {}
};

class mbPlayerSkill094 final : public mbPlayerSkillRainSlashing {
    BRAXO_OBJECT(mbPlayerSkill094, mbPlayerSkillRainSlashing)
  public:
    static void describe(Type<mbPlayerSkill094>&) {}
};

class mbPlayerSkill095 final : public mbPlayerSkillRainSlashing {
    BRAXO_OBJECT(mbPlayerSkill095, mbPlayerSkillRainSlashing)
  public:
    static void describe(Type<mbPlayerSkill095>&) {}
};

class mbPlayerSkill096 final : public mbPlayerSkillRainSlashing {
    BRAXO_OBJECT(mbPlayerSkill096, mbPlayerSkillRainSlashing)
  public:
    static void describe(Type<mbPlayerSkill096>&) {}
};

class mbPlayerSkill097 final : public mbPlayerSkillRainSlashing {
    BRAXO_OBJECT(mbPlayerSkill097, mbPlayerSkillRainSlashing)
  public:
    static void describe(Type<mbPlayerSkill097>&) {}
};

class mbPlayerSkill098 final : public mbPlayerSkillRainSlashing {
    BRAXO_OBJECT(mbPlayerSkill098, mbPlayerSkillRainSlashing)
  public:
    static void describe(Type<mbPlayerSkill098>&) {}
};

class mbPlayerSkill099 final : public mbPlayerSkillRainSlashing {
    BRAXO_OBJECT(mbPlayerSkill099, mbPlayerSkillRainSlashing)
  public:
    static void describe(Type<mbPlayerSkill099>&) {}
};

}  // namespace Braxo::Play
