// One entry of a wave's group list: an object the wave has put on the field, and what it is.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/game_object.h"

namespace Braxo::Play {

struct cEnemyGroup {
    enum class eCategory {
        None = 0,  // never counted: boss-warning placeholders, tombstones
        Wait = 1,  // placeholder of a member still waiting for its delay
        Enemy = 2,
        Boss = 3,
        MapGimmick = 4,  // a generator
        Dead = 5,
    };

    eCategory m_Category = eCategory::None;
    Ref<GameObject> m_Object;

    cEnemyGroup() = default;
    cEnemyGroup(eCategory category, Ref<GameObject> object)
        : m_Category(category), m_Object(std::move(object)) {}
};

// A wave's group list, shared by the wave routine and everything that enters members of its wave;
// none where no wave is running.
using cEnemyGroupList = std::shared_ptr<std::vector<cEnemyGroup>>;

}  // namespace Braxo::Play
