/*
 * Defines the shared battle statics and their reset; the values persist between battles until
 * something rewrites them.
 */
#include "battle/party/calc.h"

#include "engine/render/camera.h"

namespace Braxo::Play {

float cCalc::WIN_VAL = 2.0f;
float cCalc::LOSE_VAL = 0.5f;
float cCalc::WIN_VAL2U = 2.0f;
float cCalc::LOSE_VAL2U = 0.5f;
Color cCalc::m_Colors[7] = {
    {1, 1, 1, 1},        // None
    {1, 0, 0, 1},        // Flame
    {0, 0, 1, 1},        // Aqua
    {0, 1, 0, 1},        // Breeze
    {1, 1, 0.7f, 1},     // Light
    {0.3f, 0, 0.3f, 1},  // Dark
    {1, 1, 1, 1},        // Nothing
};
Vector3 cCalc::m_wp00, cCalc::m_wp10, cCalc::m_wp01, cCalc::m_wp11;
Vector3 cCalc::m_movePos00, cCalc::m_movePos10, cCalc::m_movePos01, cCalc::m_movePos11;
Ref<Camera> cCalc::m_MainCamera;
int cCalc::m_CacheMap = -1;
int cCalc::m_CacheTri = -1;

// The start values are written out again here, so a changed initialiser above must be changed here
// too. Clearing the camera and both cache indices keeps a new battle from reusing those of the
// last.
void cCalc::ResetStatics() {
    WIN_VAL = 2.0f;
    LOSE_VAL = 0.5f;
    WIN_VAL2U = 2.0f;
    LOSE_VAL2U = 0.5f;
    m_wp00 = m_wp10 = m_wp01 = m_wp11 = {};
    m_movePos00 = m_movePos10 = m_movePos01 = m_movePos11 = {};
    m_MainCamera = {};
    m_CacheMap = -1;
    m_CacheTri = -1;
}

}  // namespace Braxo::Play
