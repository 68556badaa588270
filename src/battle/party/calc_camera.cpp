// The battle camera and the floor outline of its view, projections between the camera's rays and
// horizontal planes, on-screen tests of floor points, safe floor positions, special launch points
// and launch lines. Many objects call these every frame: the outline tests read only cached corners.
#include <cmath>

#include "battle/bullets/bullet_launch_pattern.h"
#include "battle/bullets/bullet_man.h"
#include "battle/bullets/launch_position.h"
#include "battle/collision/info.h"
#include "battle/gimmicks/gimmick_action_009.h"
#include "battle/gimmicks/gimmick_action_025.h"
#include "battle/hud/ui_man.h"
#include "battle/party/calc.h"
#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/party/player_man_formulas.h"
#include "battle/party/tuning_tables.h"
#include "battle/runtime/floor_navi.h"
#include "engine/base/numbers.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"

namespace Braxo::Play {

namespace {

// Caches where the camera's view meets the floor at y = 0 and answers position questions from it.
// GetMainCamera finds the camera and, through ComputeOutlines, stores two sets of four corners:
// m_wp for the whole viewport and m_movePos for the WALL limits. IsInCamera, IsAllInCamera and
// GetExtraPos read those corners, so a call that fills them has to come first. GetNGPos packs
// blocked circles in the form IsSafePosition reads, and GetExtraPos and GetLaunchLine turn pattern
// data into launch points.
constexpr const char* kMainCameraName = "Main Camera";
constexpr float kCameraProbeRadius = 1;
constexpr float kFloorRoom = 0.01f;
constexpr float kLaunchSnap = 0.01f;

// Where the ray from campos through w meets the floor, for a w below the camera.
Vector3 onFloor(Vector3 campos, Vector3 w) {
    // The clamp keeps the result between the camera and w. With the camera at height 10 and w at
    // -10, s is 0.5; with w at height 5 the ratio is 2, s becomes 1 and w itself comes back, still
    // above the floor.
    float s = clamp01(campos.y / (campos.y - w.y));
    return campos + (w - campos) * s;
}

// Unlike onFloor this does not clamp, so the result may lie beyond pos: camera height 10, pos
// height 5 and plane 0 give a factor of 2. The heights of pos and cam must differ, because their
// difference is the divisor.
Vector3 alongRayTo(Vector3 cam, Vector3 pos, float planeY) {
    return cam + (pos - cam) * ((planeY - cam.y) / (pos.y - cam.y));
}

Vector3 cameraPosition(const Ref<Camera>& c1) {
    return c1->gameObject().transform().position();
}

Vector3 cameraUnitPosition() {
    mbBulletMan* bman = mbBulletMan::Instance();
    return bman ? bman->m_PlayerPos : Vector3{};
}

float snap(float v) {
    return v > -kLaunchSnap && v < kLaunchSnap ? 0.0f : v;
}

}  // namespace

void cCalc::ComputeOutlines(const Camera& camera) {
    Vector3 campos = camera.gameObject().transform().position();
    float far = camera.farClip();
    m_wp00 = onFloor(campos, camera.viewportToWorldPoint({0, 0, far}));
    m_wp10 = onFloor(campos, camera.viewportToWorldPoint({1, 0, far}));
    m_wp01 = onFloor(campos, camera.viewportToWorldPoint({0, 1, far}));
    m_wp11 = onFloor(campos, camera.viewportToWorldPoint({1, 1, far}));
    // GetWorldPoint projects through m_MainCamera, not through the camera parameter, so
    // m_MainCamera must already be set when this runs.
    m_movePos00 = GetWorldPoint(campos, {WALL_LEFT, WALL_BOTTOM, far});
    m_movePos10 = GetWorldPoint(campos, {WALL_RIGHT, WALL_BOTTOM, far});
    m_movePos01 = GetWorldPoint(campos, {WALL_LEFT, WALL_TOP, far});
    m_movePos11 = GetWorldPoint(campos, {WALL_RIGHT, WALL_TOP, far});
}

Ref<Camera> cCalc::GetMainCamera(bool clearCamera) {
    // With a HUD present this returns at once, leaving m_MainCamera and the cached outlines as
    // they are.
    if (mbUIMan* hud = mbUIMan::Instance()) return hud->MainCamera();
    Ref<Camera> cam = Camera::main();
    if (!cam || cam->gameObject().name() != kMainCameraName)
        if (Ref<Camera> named = Camera::find(kMainCameraName)) cam = named;
    // The outline is computed on the first camera found and then kept. A caller that needs it
    // renewed after the view changes passes clearCamera.
    if ((!m_MainCamera || clearCamera) && cam) {
        m_MainCamera = cam;
        ComputeOutlines(*cam);
    }
    return cam;
}

Vector3 cCalc::GetWorldPoint(Vector3 campos, Vector3 pos) {
    return onFloor(campos, m_MainCamera->viewportToWorldPoint(pos));
}

Vector3 cCalc::GetFloorPos(const Ref<Camera>& c1, Vector3 pos) {
    // A point already on the floor returns before the camera is read, so c1 is not dereferenced
    // for it.
    if (pos.y == 0) return pos;
    return alongRayTo(cameraPosition(c1), pos, 0);
}

Vector3 cCalc::GetPlaneYPos(const Ref<Camera>& c1, Vector3 pos, float planeY) {
    if (pos.y == 0) return pos;
    return alongRayTo(cameraPosition(c1), pos, planeY);
}

Vector3 cCalc::GetCeilingPos(const Ref<Camera>& c1, Vector3 pos) {
    return alongRayTo(cameraPosition(c1), pos, CEILING_Y);
}

// The Vector2 holds floor coordinates, so pos.y is world z. The near edge is taken at m_wp00.z and
// the far edge at m_wp01.z, which assumes the right-hand corners share those depths.
bool cCalc::IsInCamera(Vector2 pos, float radius) {
    if (pos.y < m_wp00.z - radius || pos.y > m_wp01.z + radius) return false;
    // The side edges slant, so their x is interpolated at this depth. With left corners at x -5 (z
    // -10) and x -9 (z 10), a point at z 0 has t = 0.5 and a left limit of -7. Inside the radius
    // margin t may leave 0..1 and the edges are simply extended.
    float t = (pos.y - m_wp00.z) / (m_wp01.z - m_wp00.z);
    float left = m_wp00.x + t * (m_wp01.x - m_wp00.x);
    float right = m_wp10.x + t * (m_wp11.x - m_wp10.x);
    return left - radius < pos.x && pos.x < right + radius;
}

bool cCalc::IsAllInCamera(Vector2 pos, float radius) {
    // Here the radius shrinks the area instead of widening it, so the whole circle has to fit, and
    // the m_movePos corners bound it rather than the viewport's.
    if (pos.y < m_movePos00.z + radius || pos.y > m_movePos01.z - radius) return false;
    float t = (pos.y - m_movePos00.z) / (m_movePos01.z - m_movePos00.z);
    float left = m_movePos00.x + t * (m_movePos01.x - m_movePos00.x);
    float right = m_movePos10.x + t * (m_movePos11.x - m_movePos10.x);
    return left + radius < pos.x && pos.x < right - radius;
}

float cCalc::DistanceXZ(Vector3 a, Vector3 b) {
    float dx = a.x - b.x;
    float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// Without a floor navigation (no map loaded) the floor test is passed over.
bool cCalc::IsSafePosition(Vector3 pos, const std::vector<Vector3>* ngPos, Rect safeArea) {
    Ref<Camera> cam = GetMainCamera(false);
    if (!cam) return false;
    Vector3 vp = cam->worldToViewportPoint(pos);
    if (!safeArea.contains(Vector2{vp.x, vp.y})) return false;
    // The mask is built once, on the first call that gets this far, and reused afterwards.
    static const uint32_t hazards = Layers::mask({"MapGimmick", "Obstacle", "Hole"});
    if (Physics::checkSphere(pos, kCameraProbeRadius, hazards)) return false;
    if (mbFloorNavi* navi = mbFloorNavi::Instance())
        if (!navi->GetFloorOne(pos, mbFloorNavi::eCheckType::WALKING_TYPE, kFloorRoom, m_CacheMap,
                               m_CacheTri))
            return false;
    if (!ngPos) return true;
    // Each entry packs a circle as x, radius, z. The centre is put at height 0 but pos keeps its
    // own y, so a raised pos counts as farther away.
    for (const Vector3& ng : *ngPos)
        if (Vector3::distance(Vector3{ng.x, 0, ng.z}, pos) < ng.y) return false;
    return true;
}

// Returns true just when pos1 was safe as given. A replaced pos1 and an exhausted search both
// return false; in the second case pos1 is unchanged.
bool cCalc::GetNearestSafePosition(Vector3& pos1, const std::vector<Vector3>* ngPos, Rect safeArea,
                                   float step, int ringNum) {
    if (IsSafePosition(pos1, ngPos, safeArea)) return true;
    for (int i = 1; i <= ringNum; ++i) {
        float a = static_cast<float>(i) * step;
        for (int j = 0; j < i; ++j) {
            // On ring i the sideways offset alternates outward from the middle: for i = 2 it runs
            // 0, -step, step, -2 * step. Each offset is tried on four sides, so ring i costs up to
            // 8 * i safety tests, each with a physics query; three rings can cost 48.
            for (float b : {static_cast<float>(j) * step, -static_cast<float>(j + 1) * step}) {
                const Vector3 candidates[] = {
                    {pos1.x + b, 0, pos1.z + a},
                    {pos1.x + a, 0, pos1.z + b},
                    {pos1.x - b, 0, pos1.z - a},
                    {pos1.x - a, 0, pos1.z - b},
                };
                for (const Vector3& c : candidates) {
                    if (!IsSafePosition(c, ngPos, safeArea)) continue;
                    pos1 = c;
                    return false;
                }
            }
        }
    }
    return false;
}

std::vector<Vector3> cCalc::GetNGPos() {
    std::vector<Vector3> out;
    Transform* container = LayerContainer(eCollisionLayer::MAP_GIMMICK);
    if (!container) return out;
    const cGimmickEigenvalue& g = GimmickTable();
    const GameObject& root = container->gameObject();
    for (const Ref<mbGimmickAction009>& w : root.getComponentsInChildren<mbGimmickAction009>()) {
        Vector3 p = w->gameObject().transform().localPosition();
        // The y slot carries the radius, not a height, to match how IsSafePosition unpacks it.
        out.push_back({p.x, g.WORMHOLE_RADIUS, p.z});
    }
    for (const Ref<mbGimmickAction025>& w : root.getComponentsInChildren<mbGimmickAction025>()) {
        Vector3 p = w->gameObject().transform().localPosition();
        out.push_back({p.x, g.WARP_POINT_RADIUS, p.z});
    }
    return out;
}

// The id chooses how ofs is read. 200 adds it to the unit's floor point in world units; 201 makes
// x a fraction of the view's width; 202 makes z a fraction of its depth; 203 does both. Other ids
// return the unit's floor point.
Vector3 cCalc::GetExtraPos(int id, Vector3 ofs) {
    Vector3 p = cameraUnitPosition();
    // This call may also fill the outline, so it must stay ahead of the corner reads below.
    if (Ref<Camera> cam = GetMainCamera(false)) p = GetPlaneYPos(cam, p, 0);
    float zNear = m_wp00.z;
    float zFar = m_wp01.z;
    auto left = [&](float z) {
        float t = (z - zNear) / (zFar - zNear);
        return m_wp00.x + t * (m_wp01.x - m_wp00.x);
    };
    auto right = [&](float z) {
        float t = (z - zNear) / (zFar - zNear);
        return m_wp10.x + t * (m_wp11.x - m_wp10.x);
    };
    // A fraction of 0 is the left edge and 1 the right edge at that depth: with edges at -7 and 7,
    // ofs.x = 0.75 gives 3.5.
    auto across = [&](float z) { return left(z) + ofs.x * (right(z) - left(z)); };
    switch (id) {
        case 200:
            return p + ofs;
        case 201: {
            float z = p.z + ofs.z;
            return {across(z), p.y, z};
        }
        case 202:
            return {p.x + ofs.x, p.y, zNear + ofs.z * (zFar - zNear)};
        case 203: {
            float z = zNear + ofs.z * (zFar - zNear);
            return {across(z), p.y, z};
        }
        default:
            return p;
    }
}

Ref<GameObject> cCalc::GetExtraTransform(int id, Vector3 ofs, const Ref<GameObject>& parent,
                                         const std::string& objName) {
    Transform& host = parent->transform();
    Ref<GameObject> found;
    // Only direct children are searched and the first match is reused, so repeated calls with one
    // name move the same object instead of piling up new ones.
    for (size_t i = 0; i < host.childCount() && !found; ++i)
        if (host.child(i).gameObject().name() == objName)
            found = Ref<GameObject>(&host.child(i).gameObject());
    if (!found) found = GameObject::create(objName, &host);
    found->transform().setPosition(GetExtraPos(id, ofs));
    return found;
}

// Fills pos with a row of launch points and returns the launch object's velocity, or zero when its
// index has none.
Vector3 cCalc::GetLaunchLine(const mbLaunchPosition& lpos, const cBulletLaunchPattern& pat, int posNum,
                             float t2, std::span<Vector3> pos, float& startAngle) {
    Ref<Camera> cam = GetMainCamera(false);
    const bool towardUnit = pat.m_LaunchPoint >= 400;
    // The launch point encodes a mode and an index: 302 is object 2 along the world axes, 402 is
    // object 2 along the line from the unit to it.
    const int a = pat.m_LaunchPoint - (towardUnit ? 400 : 300);
    Vector3 P;
    if (a >= 0 && a < static_cast<int>(lpos.m_PositionObject.size()))
        if (const GameObject* obj = lpos.m_PositionObject[a].get())
            P = GetFloorPos(cam, obj->transform().position());
    Vector3 start;
    Vector3 step;
    if (!towardUnit) {
        start = P + Vector3{pat.m_SpecialPos.x, 0, pat.m_SpecialPos.z};
        step = {pat.m_FiringRange.x, 0, pat.m_FiringRange.y};
        startAngle = 0;
    } else {
        Vector3 U = GetPlaneYPos(cam, cameraUnitPosition(), 0);
        Vector3 f = Vector3{P.x - U.x, 0, P.z - U.z}.normalized();
        // f points from the unit to the object and r is its right-hand side: f = (0, 0, 1) gives r
        // = (1, 0, 0).
        Vector3 r{f.z, 0, -f.x};
        start = P + r * pat.m_SpecialPos.x + f * pat.m_SpecialPos.z;
        step = r * pat.m_FiringRange.x + f * pat.m_FiringRange.y;
        // Angles count from +z, so f along +z gives 0 and f along +x gives -90.
        startAngle = std::atan2(f.z, f.x) * kRad2Deg - 90;
    }
    Vector3 vel = a >= 0 && a < static_cast<int>(lpos.m_Vel.size()) ? lpos.m_Vel[a] : Vector3{};
    // Dividing by posNum puts five points over a range of 10 at 0, 2, 4, 6 and 8. The division
    // uses posNum even when the span is shorter and cuts the row off.
    if (posNum > 1) step = step / static_cast<float>(posNum);
    for (int i = 0; i < posNum && i < static_cast<int>(pos.size()); ++i) {
        Vector3 p = start + step * static_cast<float>(i) + vel * t2;
        pos[i] = {snap(p.x), snap(p.y), p.z};
    }
    return vel;
}

}  // namespace Braxo::Play
