// Rain slashing and its skill-slot family.
// Until the body is in place each class has the plain base's behaviour: a use adds or re-fires
// the component, which fires nothing, sets no busy time or cool-down, and goes by the lifetime
// rules of its class.
#pragma once

#include "battle/skills/player_skill_base.h"

namespace Braxo::Play {

class mbPlayerSkill046 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill046, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill046>&) {}
};

class mbPlayerSkill081 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill081, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill081>&) {}
};

class mbPlayerSkill082 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill082, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill082>&) {}
};

class mbPlayerSkill083 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill083, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill083>&) {}
};

class mbPlayerSkill084 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill084, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill084>&) {}
};

class mbPlayerSkill085 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill085, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill085>&) {}
};

class mbPlayerSkill086 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill086, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill086>&) {}
};

class mbPlayerSkill087 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill087, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill087>&) {}
};

class mbPlayerSkill088 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill088, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill088>&) {}
};

class mbPlayerSkill089 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill089, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill089>&) {}
};

class mbPlayerSkill091 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill091, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill091>&) {}
};

class mbPlayerSkill092 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill092, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill092>&) {}
};

class mbPlayerSkill093 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill093, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill093>&) {}
};

class mbPlayerSkill094 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill094, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill094>&) {}
};

class mbPlayerSkill095 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill095, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill095>&) {}
};

class mbPlayerSkill096 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill096, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill096>&) {}
};

class mbPlayerSkill097 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill097, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill097>&) {}
};

class mbPlayerSkill098 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill098, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill098>&) {}
};

class mbPlayerSkill099 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill099, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill099>&) {}
};

}  // namespace Braxo::Play
