// A row of the general tuning table's shot-sound list: the two sounds a normal shot kind plays.
#pragma once

#include <string>
#include <utility>

#include "content/gm_enums.h"
#include "engine/reflect/type.h"

namespace Braxo::Play {

class cShotSe {
  public:
    GM::ePlayerShot m_ShotId = GM::ePlayerShot::None;
    std::string m_SeName1 = "None";  // names of sound-effect ids
    std::string m_SeName2 = "None";

    cShotSe() = default;
    cShotSe(GM::ePlayerShot shot, std::string seName) : m_ShotId(shot), m_SeName1(std::move(seName)) {}
    cShotSe(GM::ePlayerShot shot, std::string seName1, std::string seName2)
        : m_ShotId(shot), m_SeName1(std::move(seName1)), m_SeName2(std::move(seName2)) {}

    static void describe(Type<cShotSe>& type) {
        type.field("m_ShotId", &cShotSe::m_ShotId);
        type.field("m_SeName1", &cShotSe::m_SeName1);
        type.field("m_SeName2", &cShotSe::m_SeName2);
    }
};

}  // namespace Braxo::Play
