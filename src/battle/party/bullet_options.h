// The extra shots of a normal shot at one class level.
#pragma once

#include <vector>

#include "battle/party/bullet_option.h"

namespace Braxo::Play {

class cBulletOptions {
  public:
    std::vector<cBulletOption> m_Shot;

    static void describe(Type<cBulletOptions>& type) { type.field("m_Shot", &cBulletOptions::m_Shot); }
};

}  // namespace Braxo::Play
