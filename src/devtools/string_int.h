// The description of one float parameter of a stage-script entry: its label, its kind, the range
// offered and the value a new parameter gets. A schema row describes the parameter list of one
// action, a schema table one row per action number (row k - 1 for action k; a row may be empty).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/enum.h"

namespace Braxo::Tool {

enum class eStringIntType : int32_t {
    FloatSlider = 0,
    IntSlider = 1,
    StringPopUp = 2,
    SubIndex = 3,
    ElementPopUp = 4,
    Toggle = 5,
    MotionPopUp = 6,
    StopDirPopUp = 7,
    Float = 8,
    Int = 9,
    BulletPtrPopUp = 10,
    GridToggles = 11,
    BossBattleMode = 12,
    MoveDirection = 13,
    OrbType = 14,
};
BRAXO_ENUM(eStringIntType, FloatSlider, IntSlider, StringPopUp, SubIndex, ElementPopUp, Toggle, MotionPopUp,
           StopDirPopUp, Float, Int, BulletPtrPopUp, GridToggles, BossBattleMode, MoveDirection, OrbType)

class cStringInt {
  public:
    static constexpr float kNoRangeMin = -100000;
    static constexpr float kNoRangeMax = 100000;

    std::string name;
    int32_t typeId = 0;
    float minNum = kNoRangeMin;
    float maxNum = kNoRangeMax;
    float defaultNum = 0;

    cStringInt(std::string name, int32_t type) : name(std::move(name)), typeId(type) {}
    cStringInt(std::string name, eStringIntType type)
        : cStringInt(std::move(name), static_cast<int32_t>(type)) {}
    cStringInt(std::string name, int32_t type, float min, float max, float def)
        : name(std::move(name)), typeId(type), minNum(min), maxNum(max), defaultNum(def) {}
    cStringInt(std::string name, eStringIntType type, float min, float max, float def)
        : cStringInt(std::move(name), static_cast<int32_t>(type), min, max, def) {}

    eStringIntType kind() const { return static_cast<eStringIntType>(typeId); }

    using Row = std::vector<cStringInt>;
    using RowRef = std::shared_ptr<const Row>;  // none: the action has no description
    using Table = std::vector<RowRef>;

    // Moves the launch-pattern references of one parameter list after patterns were inserted at
    // `first` (a positive shift) or deleted from it on (a negative one); a reference to a deleted
    // pattern becomes -1. Only parameters of the kind BulletPtrPopUp are touched.
    static void UpdateBulletPattern(const Row* row, std::vector<float>* params, int shift, int first);
};

// The nine tables, as the group editor builds them.
struct cParameterSchemas {
    cStringInt::Table m_ZakoTable090;
    cStringInt::Table m_BossTable090;
    cStringInt::Table m_BossTable091;
    cStringInt::Table m_GimmickTable090;
    cStringInt::Table m_GimmickTable092;
    cStringInt::Table m_ZakoGimmickTable090;
    cStringInt::Table m_ZakoGimmickTable092;
    cStringInt::Table m_SpecialCommandTable092;
    cStringInt::Table m_StageGimmickTable092;

    static const cParameterSchemas& Get();
};

}  // namespace Braxo::Tool
