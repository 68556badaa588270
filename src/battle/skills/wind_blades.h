// The wind blades and their skill-slot family.
// Until the body is in place each class has the plain base's behaviour: a use adds or re-fires
// the component, which fires nothing, sets no busy time or cool-down, and goes by the lifetime
// rules of its class.
#pragma once

#include "battle/skills/player_skill_base.h"

namespace Braxo::Play {

class mbPlayerSkill044 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill044, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill044>&) {}
};

class mbPlayerSkill101 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill101, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill101>&) {}
};

class mbPlayerSkill102 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill102, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill102>&) {}
};

class mbPlayerSkill103 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill103, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill103>&) {}
};

class mbPlayerSkill104 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill104, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill104>&) {}
};

class mbPlayerSkill105 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill105, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill105>&) {}
};

class mbPlayerSkill106 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill106, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill106>&) {}
};

class mbPlayerSkill107 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill107, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill107>&) {}
};

class mbPlayerSkill108 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill108, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill108>&) {}
};

class mbPlayerSkill109 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill109, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill109>&) {}
};

class mbPlayerSkill111 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill111, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill111>&) {}
};

class mbPlayerSkill112 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill112, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill112>&) {}
};

class mbPlayerSkill113 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill113, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill113>&) {}
};

class mbPlayerSkill114 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill114, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill114>&) {}
};

class mbPlayerSkill115 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill115, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill115>&) {}
};

class mbPlayerSkill116 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill116, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill116>&) {}
};

class mbPlayerSkill117 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill117, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill117>&) {}
};

class mbPlayerSkill118 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill118, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill118>&) {}
};

class mbPlayerSkill119 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill119, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill119>&) {}
};

class mbPlayerSkill120 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill120, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill120>&) {}
};

class mbPlayerSkill121 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill121, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill121>&) {}
};

class mbPlayerSkill122 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill122, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill122>&) {}
};

class mbPlayerSkill123 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill123, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill123>&) {}
};

class mbPlayerSkill124 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill124, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill124>&) {}
};

class mbPlayerSkill125 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill125, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill125>&) {}
};

class mbPlayerSkill126 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill126, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill126>&) {}
};

class mbPlayerSkill127 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill127, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill127>&) {}
};

class mbPlayerSkill128 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill128, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill128>&) {}
};

class mbPlayerSkill129 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill129, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill129>&) {}
};

}  // namespace Braxo::Play
