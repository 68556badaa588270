// The one field list of a tuning table gives each field's type, name and default, and from it come
// the class's members (in list order) and its reflected fields, which load the authored values.
//
//   #define BRAXO_LANTERN_FIELDS(F) F(float, FUSE_TIME, 3) F(int, FLAME_NUM, 2)
//   class cLanternEigenvalue { public: BRAXO_TUNING_MEMBERS(cLanternEigenvalue, BRAXO_LANTERN_FIELDS) };
//   BRAXO_TUNING_DESCRIBE(cLanternEigenvalue, BRAXO_LANTERN_FIELDS)   // in one .cpp file
#pragma once

#include <vector>

#include "content/gm_enums.h"
#include "engine/base/math.h"
#include "engine/reflect/type.h"

namespace Braxo::Play {

using ShotKindList = std::vector<GM::ePlayerShot>;
using FloatList = std::vector<float>;
using IntList = std::vector<int>;

}  // namespace Braxo::Play

#define BRAXO_TUNING_MEMBER(Type_, Name, ...) Type_ Name = __VA_ARGS__;
#define BRAXO_TUNING_FIELD(Type_, Name, ...) type.field(#Name, &Self::Name);

#define BRAXO_TUNING_MEMBERS(Class, LIST) \
    LIST(BRAXO_TUNING_MEMBER)             \
    static void describe(::Braxo::Type<Class>& type);

#define BRAXO_TUNING_DESCRIBE(Class, LIST)             \
    void Class::describe(::Braxo::Type<Class>& type) { \
        using Self = Class;                            \
        LIST(BRAXO_TUNING_FIELD)                       \
    }
