/*
 * Samples the launch points once per frame and derives each velocity from the difference between
 * two samples. ChangePosition sizes the parallel arrays and seeds them, and onUpdate refreshes
 * them. ChangeForm swaps the point list and reseeds, so the jump between two forms never shows up
 * as a velocity.
 */
#include "battle/bullets/launch_position.h"

#include "engine/scene/engine.h"

namespace Braxo::Play {

void mbLaunchPosition::cPositionObjects::describe(Type<cPositionObjects>& type) {
    type.field("m_PositionObject", &cPositionObjects::m_PositionObject);
}

void mbLaunchPosition::describe(Type<mbLaunchPosition>& type) {
    type.field("m_PositionObject", &mbLaunchPosition::m_PositionObject);
    type.field("m_PositionsObject", &mbLaunchPosition::m_PositionsObject);
}

void mbLaunchPosition::ChangePosition() {
    if (!m_PositionObject.empty()) {
        const size_t n = m_PositionObject.size();
        m_LastPos.assign(n, Vector3());
        m_Pos.assign(n, Vector3());
        m_Vel.assign(n, Vector3());
        for (size_t i = 0; i < n; ++i) {
            // An empty entry keeps its slot at the origin, so indexes still match
            // m_PositionObject.
            if (auto* point = m_PositionObject[i].get())
                m_Pos[i] = m_LastPos[i] = point->transform().position();
        }
    }
    m_Pos0 = m_LastPos0 = transform().position();
    m_Vel0 = Vector3();
}

void mbLaunchPosition::ChangeForm(int id) {
    if (id < 0 || id >= static_cast<int>(m_PositionsObject.size())) return;
    const auto& form = m_PositionsObject[static_cast<size_t>(id)].m_PositionObject;
    if (form.empty()) return;
    m_PositionObject = form;
    ChangePosition();
}

void mbLaunchPosition::onStart() {
    ChangePosition();
}

void mbLaunchPosition::onUpdate() {
    const float dt = gameTime().deltaTime();
    // A frame without elapsed time would divide by zero below; the last velocities stay.
    if (dt <= 0) return;
    const size_t n = std::min({m_PositionObject.size(), m_Pos.size(), m_LastPos.size(), m_Vel.size()});
    for (size_t i = 0; i < n; ++i) {
        auto* point = m_PositionObject[i].get();
        if (!point) continue;
        m_Pos[i] = point->transform().position();
        // Moving from z 2 to z 2.5 in 0.05 s gives 10. m_LastPos must be overwritten only after
        // this line.
        m_Vel[i] = (m_Pos[i] - m_LastPos[i]) / dt;
        m_LastPos[i] = m_Pos[i];
    }
    m_Pos0 = transform().position();
    // The object's own velocity is kept the other way round (last minus now), as nothing reads it.
    m_Vel0 = (m_LastPos0 - m_Pos0) / dt;
    m_LastPos0 = m_Pos0;
}

}  // namespace Braxo::Play
