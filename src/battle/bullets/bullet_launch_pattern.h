// How the volleys of a launch table are timed and placed: wait, interval, number of launches, launch
// point and the bases each launch fires; for the unit's patterns also the launch offsets of each
// base, the alternative bases and the patterns that run beside it.
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/type.h"

namespace Braxo::Play {

// The launch offsets of one base of a unit pattern: one volley per position.
class cBulletPos {
  public:
    std::vector<Vector3> m_Pos;

    static void describe(Type<cBulletPos>& type);
};

// A pattern that the unit's shooting loop runs beside the one that names it.
class cBulletLaunchPatternAdd {
  public:
    int m_ShotKind = 0;       // pattern index: table-local in the data, merged after the merge
    int m_IntervalIndex = 1;  // 1: the unit's first shot interval, else its second
    int m_SpeedIndex = 1;     // 1: the unit's first shot speed, else its second

    static void describe(Type<cBulletLaunchPatternAdd>& type);
};

class cBulletLaunchPattern {
  public:
    cBulletLaunchPattern() = default;
    // A named pattern starts with an empty base table.
    explicit cBulletLaunchPattern(std::string name) : m_Name(std::move(name)) {
        m_BulletLaunchBaseTable.clear();
    }

    std::string m_Name;
    float m_WaitLaunch = 0;
    float m_LaunchInterval = 30;
    float m_RotateAngle = 0;  // degrees added per launch
    int m_LaunchNumber = 1;
    int m_LaunchPoint = 0;  // 0-199 a launch point, 200-203 special points, 300 and 400 launch lines
    std::vector<cBulletPos> m_LaunchPos;
    std::vector<int> m_BulletLaunchBaseTable{0};
    int m_BreakCount = 0;
    float m_BreakInterval = 0;
    bool m_FlipPos = false;
    std::vector<int> m_RangeIndex{1};
    std::vector<cBulletPos> m_LaunchPos2;
    std::vector<int> m_BulletLaunchBaseTable2;
    std::vector<cBulletLaunchPatternAdd> m_AddPattern;
    Vector3 m_SpecialPos;
    Vector2 m_FiringRange;  // x across, y along a launch line
    int m_FiringCount = 1;

    static void describe(Type<cBulletLaunchPattern>& type);
};

}  // namespace Braxo::Play
