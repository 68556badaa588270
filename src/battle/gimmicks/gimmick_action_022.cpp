// The rotating-saw wall and the approaching wall, which is the same wall without its saw.
#include "battle/gimmicks/gimmick_action_022.h"

#include <cmath>

#include "battle/bullets/bullet_man.h"
#include "battle/effects/follow.h"
#include "battle/gimmicks/gimmick_action_001.h"
#include "battle/gimmicks/gimmick_action_023.h"
#include "battle/party/calc.h"
#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/player_man.h"
#include "core/sound/se.h"
#include "engine/base/numbers.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace Braxo::Play {

namespace {

constexpr auto SAW_SE = static_cast<Sys::eSeId>(6332);
constexpr auto MOVING_SE = static_cast<Sys::eSeId>(6333);
// Viewport x, y, width and height, so it spans x -0.05 to 1.05 and y -0.025 to 0.95.
constexpr Rect DEFAULT_SE_AREA{-0.05f, -0.025f, 1.1f, 0.975f};
constexpr float DEFAULT_PILLAR_Z = 20;

// The floor point seen at a viewport point: the near-plane point carried down the camera ray.
Vector3 floorAt(const Ref<Camera>& camera, float sx, float sy) {
    Vector3 near = camera->viewportToWorldPoint({sx, sy, camera->nearClip()});
    return cCalc::GetFloorPos(camera, near);
}

// Null when there is no player manager or no tuning record, so callers need a default of their
// own.
const cGimmickEigenvalue* tuning() {
    auto party = mbPlayerMan::Instance();
    return party && party->gimmick() ? party->gimmick().get() : nullptr;
}

Transform* directChild(Transform& parent, std::string_view name) {
    for (Transform* child : parent.children()) {
        if (child->gameObject().name() == name) return child;
    }
    return nullptr;
}

}  // namespace

// Entry 2 of the record is not read here. m_Znum must be set before SetParamSub, whose ExtendAlong
// step reads it, and the movement starts last because it needs the final m_Width.
void mbGimmickAction022::SetParams(const std::vector<float>& vals) {
    m_Attack = toLong(Param(vals, 0, float(m_Attack)));
    m_Element = GM::eElement(toInt(Param(vals, 1)));
    m_Znum = toInt(Param(vals, 3, 1));
    SetParamSub(4, vals, false);
    StartMoveAction();
}

// This record has no attack or element to read: entry 1 is the segment count and the shared values
// start at 2, against 4 for the saw wall.
void mbGimmickAction023::SetParams(const std::vector<float>& vals) {
    m_Znum = toInt(Param(vals, 1, 1));
    SetParamSub(2, vals, true);
    StartMoveAction();
}

// Reads nine values from offset on: three positions, speed, direction, loop count and three waits.
// The saw wall passes 4 and so uses entries 4 to 12. The closing steps depend on their order: the
// children are looked up first, the wall is then placed and lengthened, and only after that are
// pillars and saw moved out of it.
void mbGimmickAction022::SetParamSub(int offset, const std::vector<float>& vals, bool removeSaw) {
    const size_t o = size_t(offset);
    // m_Width starts as a plain copy in record units; only the left and right edges replace it
    // with distances measured through the camera.
    for (size_t k = 0; k < 3; ++k) m_WallPos[k] = m_Width[k] = Param(vals, o + k, m_WallPos[k]);
    m_WallSpeed = Param(vals, o + 3);
    m_WallDirection = toInt(Param(vals, o + 4, float(m_WallDirection)));
    m_LoopNum = toInt(Param(vals, o + 5, float(m_LoopNum)));
    for (size_t k = 0; k < 3; ++k) m_Wait[k] = Param(vals, o + 6 + k, m_Wait[k]);
    SetElementColor();

    if (Transform* pos = directChild(transform(), "pos")) m_PosObj = Ref<GameObject>(&pos->gameObject());
    if (Transform* entry = directChild(transform(), "entry"))
        m_EntryObj = Ref<GameObject>(&entry->gameObject());
    if (Transform* saw = directChild(transform(), "control")) {
        // m_SawObj stays null for a wall without a saw, which makes SeparateSaw and KeepSawOnWall
        // return at once.
        if (removeSaw) {
            saw->gameObject().setActive(false);
            destroy(Ref<GameObject>(&saw->gameObject()));
        } else {
            m_SawObj = Ref<GameObject>(&saw->gameObject());
        }
    }

    PlaceOnScreenEdge();
    ExtendAlong();
    SeparatePillars();
    SeparateSaw();
}

// Directions 0, 1, 2 and 3 stand for the top, bottom, left and right edge. With another value, or
// without a camera, the wall stays where it is and m_Width keeps its record units.
void mbGimmickAction022::PlaceOnScreenEdge() {
    auto camera = cCalc::GetMainCamera(false);
    if (!camera || m_WallDirection < 0 || m_WallDirection > 3) return;
    Vector3 p = transform().position();
    // Taken before the wall moves, so that the side edges are measured at the wall's own height on
    // the screen.
    float v = camera->worldToViewportPoint(p).y;
    switch (m_WallDirection) {
        case 0:
            transform().setRotation(Quaternion::euler(0, 0, 0));
            transform().setPosition({p.x, 0, floorAt(camera, SCREEN_CENTER_X, SCREEN_TOP_Y).z});
            break;
        case 1:
            transform().setRotation(Quaternion::euler(0, 180, 0));
            transform().setPosition({p.x, 0, floorAt(camera, SCREEN_CENTER_X, SCREEN_BOTTOM_Y).z});
            break;
        case 2: {
            float edge = floorAt(camera, SCREEN_LEFT_X, v).x;
            transform().setRotation(Quaternion::euler(0, 270, 0));
            transform().setPosition({edge, 0, p.z});
            // Record units become a share of the screen width: position 10 gives viewport x 0.5,
            // and m_Width holds the floor distance from the left edge to that point.
            for (size_t k = 0; k < 3; ++k)
                m_Width[k] = floorAt(camera, WORLD_TO_VIEW_X * m_WallPos[k], v).x - edge;
            break;
        }
        default: {
            float edge = floorAt(camera, SCREEN_RIGHT_X, v).x;
            transform().setRotation(Quaternion::euler(0, 90, 0));
            transform().setPosition({edge, 0, p.z});
            // Measured outward past the right edge (position 10 gives viewport x 1.5), which keeps
            // the widths positive as on the left. The rotation then turns them into inward
            // movement.
            for (size_t k = 0; k < 3; ++k)
                m_Width[k] = floorAt(camera, SCREEN_RIGHT_X + WORLD_TO_VIEW_X * m_WallPos[k], v).x - edge;
            break;
        }
    }
    // The wall's local -z points from its edge into the screen, so a larger width means further
    // in.
    Vector3 start{0, 0, -m_Width[0]};
    if (auto pos = m_PosObj.get()) pos->transform().setLocalPosition(start);
    if (auto entry = m_EntryObj.get()) entry->transform().setLocalPosition(start);
}

// Repeats the segment m_Znum times along local z. One collider is stretched over the whole length,
// while the visible children are copied.
void mbGimmickAction022::ExtendAlong() {
    auto pos = m_PosObj.get();
    if (!pos || m_Znum <= 1) return;
    if (auto box = pos->getComponent<BoxCollider>().get()) {
        Vector3 size = box->size();
        Vector3 center = box->center();
        // Uses the size before it is multiplied, which keeps the near end in place. With size 20,
        // center 0 and three segments, the center becomes 20 and the size 60: the box covers -10
        // to 50 instead of -10 to 10.
        center.z += float(m_Znum - 1) * size.z / 2;
        size.z *= float(m_Znum);
        box->setSize(size);
        box->setCenter(center);
    }
    const cGimmickEigenvalue* t = tuning();
    const float step = t ? t->ROTATING_SAW_PILLAR_Z : DEFAULT_PILLAR_Z;
    // A snapshot of the children, because each copy is added under the same parent and must not be
    // copied again.
    std::vector<Transform*> originals = pos->transform().children();
    for (int i = 1; i < m_Znum; ++i) {
        Vector3 shift{0, 0, float(i) * step};
        for (Transform* child : originals) {
            auto copy = instantiate(child->gameObject(), &pos->transform());
            copy->setName(child->gameObject().name());
            copy->transform().setLocalPosition(child->localPosition() + shift);
            copy->transform().setLocalRotation(child->localRotation());
            // A follower holds its own offset, so it gets the same shift as the copy's position;
            // at step 20 the third segment is shifted by 40.
            if (auto follow = copy->getComponent<mbFollow>())
                follow->m_OffsetPos = follow->m_OffsetPos + shift;
        }
    }
}

// Runs after ExtendAlong so that the copied pillars are included. Each object with a capsule
// collider moves to the map gimmick layer, keeping its place in the world, and gets an obstacle
// component unless it already has one. Without that layer the pillars stay under the wall but
// still become obstacles.
void mbGimmickAction022::SeparatePillars() {
    auto bullets = mbBulletMan::Instance();
    auto eman = mbEntryMan::Instance();
    Transform* container = nullptr;
    if (bullets && size_t(eCollisionLayer::MAP_GIMMICK) < bullets->m_LayersObj.size()) {
        if (auto layer = bullets->m_LayersObj[size_t(eCollisionLayer::MAP_GIMMICK)].get())
            container = &layer->transform();
    }
    for (auto& capsuleRef : gameObject().getComponentsInChildren<CapsuleCollider>()) {
        auto capsule = capsuleRef.get();
        if (!capsule) continue;
        GameObject& pillar = capsule->gameObject();
        if (container) pillar.transform().setParent(container, true);
        auto obstacle = pillar.getComponent<mbGimmickAction001>();
        if (!obstacle) obstacle = pillar.addComponent<mbGimmickAction001>();
        obstacle->m_ActionTypeId = 1;
        obstacle->m_ForceWillRender = true;
        obstacle->m_StageObj = eman ? eman->GetStageObj() : m_StageObj;
    }
}

// Moves the saw out of the wall's hierarchy into its own collision layer, after which
// KeepSawOnWall has to carry it along.
void mbGimmickAction022::SeparateSaw() {
    auto saw = m_SawObj.get();
    if (!saw) return;
    auto bullets = mbBulletMan::Instance();
    if (bullets && size_t(eCollisionLayer::ROTATING_SAW) < bullets->m_LayersObj.size()) {
        if (auto layer = bullets->m_LayersObj[size_t(eCollisionLayer::ROTATING_SAW)].get())
            saw->transform().setParent(&layer->transform(), true);
    }
    // The follower's offset is taken over and the follower switched off, so that it does not
    // compete with KeepSawOnWall for the saw's position.
    if (auto follow = saw->getComponent<mbFollow>()) {
        m_OffsetPos = follow->m_OffsetPos;
        follow->setEnabled(false);
    }
    KeepSawOnWall();
}

// The offset is in the local space of the moving part, so the saw keeps its place on the wall
// whichever edge the wall is turned to.
void mbGimmickAction022::KeepSawOnWall() {
    auto saw = m_SawObj.get();
    auto pos = m_PosObj.get();
    if (!saw || !pos) return;
    saw->transform().setPosition(pos->transform().transformPoint(m_OffsetPos));
}

// A speed of zero or less starts no routine, which also keeps MoveBetween from dividing by zero.
void mbGimmickAction022::StartMoveAction() {
    if (m_WallSpeed > 0) startRoutine(MoveAction());
}

// A duration of zero or less ends at once, without waiting a frame.
Routine mbGimmickAction022::HoldFor(float duration) {
    for (float t = duration; t > 0;) {
        KeepSawOnWall();
        co_await nextFrame();
        t -= BattleDeltaTime();
    }
}

// The time comes from record units, the path from m_Width. Going from position 1 to 10 at speed 3
// takes 3 seconds, and after 1.5 the wall is midway between the two widths. Equal positions give a
// total of 0, so the loop and its division are skipped.
Routine mbGimmickAction022::MoveBetween(int from, int to) {
    const size_t j = size_t(from), k = size_t(to);
    const float total = std::abs(m_WallPos[k] - m_WallPos[j]) / m_WallSpeed;
    m_Moving = true;
    for (float t = 0; t < total;) {
        if (auto pos = m_PosObj.get())
            pos->transform().setLocalPosition({0, 0, -(m_Width[j] + (m_Width[k] - m_Width[j]) * t / total)});
        KeepSawOnWall();
        t += BattleDeltaTime();
        co_await nextFrame();
    }
    m_Moving = false;
    // The loop places the wall only for times below the total, so this last step puts it exactly
    // on its target.
    if (auto pos = m_PosObj.get()) pos->transform().setLocalPosition({0, 0, -m_Width[k]});
    KeepSawOnWall();
}

// The start position is left once and not revisited: two loops run 0 to 1, 1 to 2, 2 to 1, 1 to 2.
// With a loop count of 0 the wall stays at its start.
Routine mbGimmickAction022::MoveAction() {
    if (m_Wait[0] > 0) co_await HoldFor(m_Wait[0]);
    int f = 0;
    for (int loop = 0; loop < m_LoopNum; ++loop) {
        co_await MoveBetween(f, 1);
        co_await HoldFor(m_Wait[1]);
        co_await MoveBetween(1, 2);
        co_await HoldFor(m_Wait[2]);
        f = 2;
    }
    while (true) {
        KeepSawOnWall();
        co_await nextFrame();
    }
}

void mbGimmickAction022::onUpdate() {
    DriftWithMap();
    // Whatever the speed, the saw rides on the wall (a still wall's saw would otherwise stay behind
    // when the wall scrolls away).
    KeepSawOnWall();
    if (auto saw = m_SawObj.get(); saw && m_c1) {
        Vector3 v = m_c1->worldToViewportPoint(saw->transform().position());
        const cGimmickEigenvalue* t = tuning();
        Rect area = t ? t->ROTATING_SAW_SE_AREA : DEFAULT_SE_AREA;
        bool inside = area.contains({v.x, v.y});
        // Acts only when the saw crosses the border of the area, so the sound is not started again
        // on every frame.
        if (inside != m_SawObjOn) {
            m_SawObjOn = inside;
            if (auto eman = mbEntryMan::Instance()) {
                if (inside) {
                    eman->PlaySe(SAW_SE);
                } else {
                    eman->StopSe(SAW_SE);
                }
            }
        }
    }
    UpdateMovingSe();
    CheckVisible();
}

// The walls of the battle share one moving-wall loop, run by the first of them in the map layer.
std::vector<mbGimmickAction022*> mbGimmickAction022::WallsInLayer() {
    std::vector<mbGimmickAction022*> walls;
    auto bullets = mbBulletMan::Instance();
    if (!bullets || size_t(eCollisionLayer::MAP_GIMMICK) >= bullets->m_LayersObj.size()) return walls;
    auto layer = bullets->m_LayersObj[size_t(eCollisionLayer::MAP_GIMMICK)].get();
    if (!layer) return walls;
    for (Transform* child : layer->transform().children()) {
        auto behaviour = child->gameObject().getComponent<mbGimmickActionBase>().get();
        if (!behaviour) continue;
        const TypeInfo& type = behaviour->type();
        // Other gimmicks, such as the separated pillars, share this layer. The cast holds for both
        // types because the approaching wall derives from this class.
        if (&type == &typeOf<mbGimmickAction022>() || &type == &typeOf<mbGimmickAction023>())
            walls.push_back(static_cast<mbGimmickAction022*>(behaviour));
    }
    return walls;
}

void mbGimmickAction022::UpdateMovingSe() {
    auto walls = WallsInLayer();
    // The first wall speaks for all, so the loop goes on while any wall moves. If that wall goes,
    // the next in the layer takes over with the shared m_MovingAll still telling whether the loop
    // plays.
    if (walls.empty() || walls.front() != this) return;
    bool moving = false;
    for (auto* wall : walls) moving = moving || wall->m_Moving;
    if (moving && !m_MovingAll) {
        Sys::cSe::Play(MOVING_SE, true);
        m_MovingAll = true;
    } else if (!moving && m_MovingAll) {
        Sys::cSe::Stop(MOVING_SE);
        m_MovingAll = false;
    }
}

void mbGimmickAction022::HitPlayer(Ref<GameObject> obj) {
    auto touched = obj.get();
    // Only the saw, the object named "control", hurts the unit; touching the rest of the wall does
    // nothing.
    if (!touched || touched->name() != "control") return;
    if (HurtUnit(eCollisionLayer::DAMAGE_OBSTACLE, 0)) startRoutine(HitAction());
}

void mbGimmickAction023::HitPlayer(Ref<GameObject>) {}

void mbGimmickAction022::onDestroy() {
    if (m_SawObjOn) {
        if (auto eman = mbEntryMan::Instance()) eman->StopSe(SAW_SE);
        m_SawObjOn = false;
    }
    // The saw may no longer be a child of the wall, so it has to be destroyed separately.
    if (m_SawObj) destroy(m_SawObj);
    // When the last wall goes, nothing is left to stop the shared loop or clear its flag for the next
    // battle; the wall that goes last does it.
    if (m_MovingAll) {
        bool another = false;
        // The layer may still list this wall or others already destroyed, and neither can take
        // over the loop.
        for (auto* wall : WallsInLayer()) another = another || (wall != this && !wall->isDestroyed());
        if (!another) {
            Sys::cSe::Stop(MOVING_SE);
            m_MovingAll = false;
        }
    }
    mbGimmickActionBase::onDestroy();
}

void mbGimmickAction022::describe(Type<mbGimmickAction022>& type) {
    type.field("m_WallPos", &mbGimmickAction022::m_WallPos);
    type.field("m_Width", &mbGimmickAction022::m_Width);
    type.field("m_Wait", &mbGimmickAction022::m_Wait);
    type.field("m_WallSpeed", &mbGimmickAction022::m_WallSpeed);
    type.field("m_WallDirection", &mbGimmickAction022::m_WallDirection);
    type.field("m_LoopNum", &mbGimmickAction022::m_LoopNum);
    type.field("m_Znum", &mbGimmickAction022::m_Znum);
    type.link("m_SawObj", &mbGimmickAction022::m_SawObj);
    type.link("m_PosObj", &mbGimmickAction022::m_PosObj);
    type.link("m_EntryObj", &mbGimmickAction022::m_EntryObj);
    type.field("m_Moving", &mbGimmickAction022::m_Moving);
    type.field("m_OffsetPos", &mbGimmickAction022::m_OffsetPos);
}

}  // namespace Braxo::Play
