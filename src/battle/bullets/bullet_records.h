// Small records of the bullets: collision circles, colours by element, sortable distances, the
// targets of bounding bullets and the items that drop-item bullets give.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "content/gm_enums.h"
#include "engine/base/math.h"
#include "engine/reflect/type.h"
#include "engine/scene/game_object.h"

namespace Braxo::Play {

// One collision circle of a bullet, in the bullet's frame (the collision code also keeps world
// circles in it).
class cBulletCollider {
  public:
    cBulletCollider() = default;
    explicit cBulletCollider(Vector3 pos, float radius = 1) : m_Pos(pos), m_Radius(radius) {}

    Vector3 m_Pos;
    float m_Radius = 1;

    static void describe(Type<cBulletCollider>& type);
};

// Start colours of bullets by element - 1: Flame, Aqua, Breeze, Light, Dark, Nothing.
class cBulletAttributeColors {
  public:
    std::vector<Color> m_Colors{Color(1, 0, 0, 1),    Color(0, 0, 1, 1),       Color(0, 1, 0, 1),
                                Color(1, 1, 0.7f, 1), Color(0.3f, 0, 0.3f, 1), Color(1, 1, 1, 1)};

    static void describe(Type<cBulletAttributeColors>& type);
};

// A value and an index, ordered by value; used to sort candidates by distance.
class cValIdx {
  public:
    cValIdx() = default;
    cValIdx(float v, int i) : value(v), index(i) {}

    float value = 0;
    int index = 0;

    // -1, 0 or 1; any record is greater than none.
    int CompareTo(const cValIdx* other) const;
    bool operator<(const cValIdx& other) const { return value < other.value; }

    static void describe(Type<cValIdx>& type);
};

// One target of a bounding bullet.
class cBoundEnemy {
  public:
    Ref<GameObject> m_TargetObj;
    int m_TargetID = 0;
    float m_Distance = 0;
    int m_Phase = 0;
    Ref<GameObject> m_Transform;  // the object whose placement is the target's

    static void describe(Type<cBoundEnemy>& type);
};

// One item got from a drop-item bullet.
class cBulletItemInfo {
  public:
    cBulletItemInfo() = default;
    cBulletItemInfo(GM::eItemCategory category, int64_t id, GM::eRarity rare)
        : item_category(category), item_id(id), rarity(rare) {}

    GM::eItemCategory item_category{};
    int64_t item_id = 0;
    GM::eRarity rarity = GM::eRarity::None;

    static void describe(Type<cBulletItemInfo>& type);
};

}  // namespace Braxo::Play
