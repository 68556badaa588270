/*
 * Builds the battle map from a table of part kinds and scrolls it by moving the root object that
 * holds the parts. CreateMap loads one template per kind, has the floor navigation read it and
 * places the copies, either as a grid of columns and rows or as a strip along z. _Start sets up
 * the scroll state that onUpdate then advances, and onUpdate waits until m_LoadDone is set. In
 * grid mode the lines are times and the root moves by m_Speed; in strip mode they are distances
 * and the position follows from the elapsed time.
 */
#include "battle/runtime/map_entry.h"

#include "battle/runtime/battle_links.h"
#include "battle/runtime/entry_man.h"
#include "battle/runtime/floor_navi.h"
#include "battle/runtime/map_info.h"
#include "content/asset_names.h"
#include "content/resources.h"
#include "core/debug.h"
#include "engine/base/format.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

namespace {
// Set by _Start, not on construction, so Instance() is null until an entry has started.
mbMapEntry* s_MapEntry = nullptr;
}  // namespace

mbMapEntry::mbMapEntry() = default;
mbMapEntry::~mbMapEntry() = default;

mbMapEntry* mbMapEntry::Instance() {
    return s_MapEntry;
}

void mbMapEntry::describe(Type<mbMapEntry>& type) {
    type.field("m_Size", &mbMapEntry::m_Size);
    type.field("m_Index", &mbMapEntry::m_Index);
    type.field("m_MapID", &mbMapEntry::m_MapID);
    type.field("m_StartLine", &mbMapEntry::m_StartLine);
    type.field("m_EndLine", &mbMapEntry::m_EndLine);
    type.field("m_ScrollSpeed", &mbMapEntry::m_ScrollSpeed);
    type.link("m_MapRoot", &mbMapEntry::m_MapRoot);
    type.field("m_PauseScroll", &mbMapEntry::m_PauseScroll);
    type.field("m_EndScroll", &mbMapEntry::m_EndScroll);
    type.field("m_Loop", &mbMapEntry::m_Loop);
    type.field("m_RestartLine", &mbMapEntry::m_RestartLine);
    type.field("m_UseTimeLine", &mbMapEntry::m_UseTimeLine);
    type.field("m_SizeX", &mbMapEntry::m_SizeX);
    type.field("m_StartPosition", &mbMapEntry::m_StartPosition);
    type.field("m_GridSize", &mbMapEntry::m_GridSize);
    type.field("m_StartSpeed", &mbMapEntry::m_StartSpeed);
    type.field("m_Speed", &mbMapEntry::m_Speed);
    type.field("m_LoadDone", &mbMapEntry::m_LoadDone);
    type.field("m_NoShadow", &mbMapEntry::m_NoShadow);
}

void mbMapEntry::_Start() {
    m_isStartDone = true;
    startRoutine(CheckShadowAction());
    s_MapEntry = this;
    m_MapRoot = GameObject::find("/Map/Pos");
    m_MainCamera = links::mainCamera(false);
    float d = 0;
    if (m_MainCamera) d = links::viewportFloorPoint(*m_MainCamera, Vector2(0, 0)).z;
    m_StartPos = Vector3(0, 0, d - m_StartLine);
    m_EndPos = Vector3(0, 0, d - m_EndLine);
    m_LoadDone = false;
    if (m_UseTimeLine) {
        m_StartPos = Vector3(m_StartPosition.x, 0, d - m_StartPosition.y);
        if (m_MapRoot) m_MapRoot->transform().setLocalPosition(m_StartPos);
        // In grid mode m_StartLine is a moment on the time line, so the clock begins there.
        m_LapTime = m_StartLine;
    } else {
        if (m_MapRoot) m_MapRoot->transform().setLocalPosition(m_StartPos);
        m_LapTime = 0;
    }
    // The minimum keeps the division below finite when both lines are equal. A distance of 100 at
    // speed 4 gives a rate of 0.04 per second, a run of 25 seconds.
    m_Distance = std::max(m_EndLine - m_StartLine, 0.01f);
    m_RateSpeed = m_ScrollSpeed / m_Distance;
    m_Speed = Vector3(m_StartSpeed.x, 0, m_StartSpeed.y);
    // Comes last, because it reads m_Speed, m_LapTime and m_RateSpeed.
    SetSpeed();
}

void mbMapEntry::CreateMap(bool isNeedUpdateParams, bool fromInspector) {
    auto root = GameObject::find("/Map/Pos");
    if (!root) return;
    if (isNeedUpdateParams) _Start();
    m_MapRoot = root;
    Transform& rootTransform = root->transform();
    // The loop ends only because destroyImmediate removes the child at once; a delayed destroy
    // would leave childCount unchanged.
    while (rootTransform.childCount() > 0)
        destroyImmediate(Ref<Object>(&rootTransform.child(rootTransform.childCount() - 1).gameObject()));

    size_t cells = m_UseTimeLine
                       ? static_cast<size_t>(std::max(m_Size, 0)) * static_cast<size_t>(std::max(m_SizeX, 0))
                       : static_cast<size_t>(std::max(m_Size, 0));
    int largest = 0;
    for (size_t i = 0; i < cells && i < m_Index.size(); ++i) largest = std::max(largest, m_Index[i]);
    // Kinds are used as indices, so the count is the largest kind plus one. It is at least 1,
    // which keeps slot 0 available for the fallback below.
    int kinds = 1 + largest;
    m_MaxMapKind = kinds;
    if (!fromInspector) {
        if (isNeedUpdateParams)
            if (auto old = getComponent<mbFloorNavi>()) destroyImmediate(Ref<Object>(old));
        m_Navi = gameObject().addComponent<mbFloorNavi>();
        // Must come before the loop, which calls CheckMap for each kind it loads.
        m_Navi->Init(kinds);
    }
    m_PartsObj.assign(cells, Ref<GameObject>());
    m_PartsOrgs.assign(static_cast<size_t>(kinds), Ref<GameObject>());

    float stripZ = 0;
    for (size_t cell = 0; cell < cells; ++cell) {
        int kind = cell < m_Index.size() ? m_Index[cell] : 0;
        // A negative kind leaves a hole in the grid, with a null entry in m_PartsObj. A strip
        // can't have holes, so there it becomes kind 0.
        if (m_UseTimeLine && kind < 0) continue;
        if (kind < 0) kind = 0;
        auto& org = m_PartsOrgs[static_cast<size_t>(kind)];
        if (!org) {
            org = Sys::cResources::Load<GameObject>(Sys::cAssetNameManager::GetMapAssetPath(m_MapID, kind));
            if (!fromInspector && m_Navi) m_Navi->CheckMap(kind);
        }
        Ref<GameObject> part = org;
        int usedKind = kind;
        // Without a template of its own the cell borrows that of kind 0, and the instance name
        // records the kind really used.
        if (!part) {
            part = m_PartsOrgs[0];
            usedKind = 0;
        }
        if (!part) continue;
        auto instance = instantiate(*part, &rootTransform);
        instance->setName(format("P{0:D3}_{1:D3}", static_cast<int>(cell), usedKind));
        instance->transform().setLocalRotation(Quaternion::identity());
        if (m_UseTimeLine) {
            // The same column-by-column numbering as in the floor queries; the two must change
            // together. With 5 rows and a grid size of (10, 8), cell 13 lands at (20, 0, 24).
            int rows = std::max(m_Size, 1);
            int c = static_cast<int>(cell) / rows, r = static_cast<int>(cell) % rows;
            instance->transform().setLocalPosition(
                Vector3(static_cast<float>(c) * m_GridSize.x, 0, static_cast<float>(r) * m_GridSize.y));
        } else {
            instance->transform().setLocalPosition(Vector3(0, 0, stripZ));
            auto info = part->getComponent<mbMapInfo>();
            // Each part starts where the previous one ends: forward sizes of 20 and 30 put the
            // first three parts at 0, 20 and 50.
            stripZ += info ? info->m_ForwardSize : FORWARD_SIZE;
        }
        if (!fromInspector)
            if (Transform* floor = instance->transform().find(COLLISION_NAME))
                destroyImmediate(Ref<Object>(&floor->gameObject()));
        m_PartsObj[cell] = instance;
    }
}

// The speed points against the root's movement, since onUpdate subtracts it from the root
// position.
Vector3 mbMapEntry::GetSpeed() const {
    if (links::timeStop() || m_NoShadow) return Vector3();
    if (!m_UseTimeLine) return Vector3(0, 0, m_CurrentSpeed);
    if (m_PauseScroll || m_EndScroll) return Vector3();
    return m_Speed;
}

// m_CurrentSpeed is a stored result, so this has to run again after a change to the pause flag,
// the end flag or m_Speed.
void mbMapEntry::SetSpeed() {
    if (m_PauseScroll || m_EndScroll) {
        m_CurrentSpeed = 0;
    } else if (m_UseTimeLine) {
        m_CurrentSpeed = m_Speed.magnitude();
    } else {
        float rate = std::clamp(m_LapTime * m_RateSpeed, 0.0f, 1.0f);
        m_CurrentSpeed = rate >= 1 ? 0 : m_ScrollSpeed;
    }
}

void mbMapEntry::PauseScroll(bool f) {
    m_PauseScroll = f;
    SetSpeed();
}

Vector3 mbMapEntry::MoveDirection(int direction, float speed) {
    switch (direction) {
        case 1:
            return Vector3(0, 0, -speed);
        case 2:
            return Vector3(-speed, 0, 0);
        case 3:
            return Vector3(speed, 0, 0);
        default:
            return Vector3(0, 0, speed);
    }
}

// `skip` is the part of the change that has already passed. With inTime 2 and skip 0.5, the change
// starts at a quarter of the way and lasts 1.5 seconds.
void mbMapEntry::ChangeMoveDirection(int direction, float speed, float inTime, float skip) {
    Vector3 next = MoveDirection(direction, speed);
    if (!(inTime > 0)) {
        m_Speed = next;
        SetSpeed();
        return;
    }
    startRoutine(ChangeMoveAct(next, inTime, skip));
}

Routine mbMapEntry::ChangeMoveAct(Vector3 nextSpeed, float inTime, float skip) {
    float remaining = inTime - skip;
    Vector3 start = m_Speed;
    while (remaining > 0) {
        float factor = std::min(std::max((inTime - remaining) / inTime, 0.0f), 1.0f);
        m_Speed = start + (nextSpeed - start) * factor;
        SetSpeed();
        co_await nextFrame();
        remaining -= gameTime().deltaTime();
    }
    // The loop ends before its factor reaches 1, so the target is set exactly here. This also
    // covers a skip as long as inTime.
    m_Speed = nextSpeed;
    SetSpeed();
}

Routine mbMapEntry::CheckShadowAction() {
    co_await until([] { return links::partyManExists(); });
    if (links::isNoShadowMap(m_MapID)) m_NoShadow = true;
}

void mbMapEntry::onUpdate() {
    if (!m_isStartDone || !m_LoadDone || links::timeStop() || m_PauseScroll) return;
    float dt = gameTime().deltaTime();
    m_LapTime += dt;
    if (m_EndScroll || !m_MapRoot) return;
    Transform& root = m_MapRoot->transform();
    if (m_UseTimeLine) {
        if (!(m_LapTime < m_EndLine)) {
            if (m_Loop) {
                // Keeps the overshoot: with an end of 60 and a restart at 20, 60.2 becomes 20.2.
                // The entry manager is then given the same time.
                m_LapTime = m_LapTime - m_EndLine + m_RestartLine;
                if (auto* entryMan = mbEntryMan::Instance()) entryMan->SetMapTime(m_LapTime);
            } else {
                // Moves only for the part of the frame before the end line: with dt 0.05 and an
                // overshoot of 0.02, that is 0.03 seconds.
                root.setLocalPosition(root.localPosition() - m_Speed * (dt - (m_LapTime - m_EndLine)));
                m_Speed = Vector3();
                m_EndScroll = true;
            }
        } else {
            root.setLocalPosition(root.localPosition() - m_Speed * dt);
        }
        return;
    }
    float rate = std::clamp(m_LapTime * m_RateSpeed, 0.0f, 1.0f);
    bool looped = false;
    if (rate >= 1) {
        if (m_Loop) {
            m_LapTime -= (m_EndLine - m_RestartLine) / m_ScrollSpeed;
            rate = std::clamp(m_LapTime * m_RateSpeed, 0.0f, 1.0f);
            looped = true;
        } else {
            m_EndScroll = true;
            SetSpeed();
        }
    }
    // Computed from the rate instead of added up, so rounding errors don't accumulate and the
    // clamped rate stops exactly at m_EndPos.
    root.setLocalPosition(m_StartPos + (m_EndPos - m_StartPos) * rate);
    // Called after the root has jumped back, so that the navigation sees the new part positions.
    if (looped && m_Navi) m_Navi->Rewind();
}

void mbMapEntry::onDestroy() {
    Sys::cDebug::Log("mbMapEntry destroyed");
    // Another entry may have registered itself in the meantime; it must not be cleared by this
    // one.
    if (s_MapEntry == this) s_MapEntry = nullptr;
}

}  // namespace Braxo::Play
