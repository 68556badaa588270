// The comet lance of the knight and hunter skill slots.
// Until the body is in place each class has the plain base's behaviour: a use adds or re-fires
// the component, which fires nothing, sets no busy time or cool-down, and goes by the lifetime
// rules of its class.
#pragma once

#include "battle/skills/player_skill_base.h"

namespace Braxo::Play {

class mbPlayerSkill061 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill061, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill061>&) {}
};

class mbPlayerSkill063 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill063, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill063>&) {}
};

class mbPlayerSkill064 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill064, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill064>&) {}
};

class mbPlayerSkill065 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill065, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill065>&) {}
};

class mbPlayerSkill066 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill066, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill066>&) {}
};

class mbPlayerSkill067 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill067, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill067>&) {}
};

class mbPlayerSkill068 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill068, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill068>&) {}
};

class mbPlayerSkill069 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill069, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill069>&) {}
};

class mbPlayerSkill070 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill070, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill070>&) {}
};

class mbPlayerSkill071 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill071, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill071>&) {}
};

class mbPlayerSkill072 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill072, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill072>&) {}
};

class mbPlayerSkill073 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill073, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill073>&) {}
};

class mbPlayerSkill074 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill074, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill074>&) {}
};

class mbPlayerSkill075 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill075, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill075>&) {}
};

class mbPlayerSkill076 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill076, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill076>&) {}
};

class mbPlayerSkill077 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill077, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill077>&) {}
};

class mbPlayerSkill078 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill078, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill078>&) {}
};

class mbPlayerSkill079 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill079, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill079>&) {}
};

}  // namespace Braxo::Play
