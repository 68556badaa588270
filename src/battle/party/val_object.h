// A value paired with a scene object, so that a list of objects can be sorted by the value.
#pragma once

#include "engine/scene/game_object.h"

namespace Braxo::Play {

class cValObject {
  public:
    float m_Value = 0;
    Ref<GameObject> m_Obj;

    cValObject() = default;
    cValObject(float val, Ref<GameObject> obj) : m_Value(val), m_Obj(std::move(obj)) {}

    // 1 when other is absent, else -1, 0 or 1 as m_Value is below, equal to or above other's.
    int CompareTo(const cValObject* other) const {
        if (!other) return 1;
        if (m_Value < other->m_Value) return -1;
        return m_Value > other->m_Value ? 1 : 0;
    }
};

}  // namespace Braxo::Play
