/*
 * Keeps at most one hand-over for the whole program, in a static owner that only Set and Destroy
 * change. The reading side gets it through Instance, copies out the parts, each of which is then
 * flagged as taken, and calls Destroy, which does nothing until the needed flags are set.
 */
#include "devtools/rudu_test_map_params.h"

#include "battle/runtime/map_entry.h"

namespace Braxo::Debug {

namespace {
std::unique_ptr<cRuduTestMapParams>& current() {
    static std::unique_ptr<cRuduTestMapParams> params;
    return params;
}
}  // namespace

// The pointer is borrowed, and null when no hand-over is set. Fetch it anew rather than keeping
// it, since Set and Destroy both end the object's life.
cRuduTestMapParams* cRuduTestMapParams::Instance() {
    return current().get();
}

void cRuduTestMapParams::Set(std::unique_ptr<cRuduTestMapParams> params) {
    current() = std::move(params);
}

std::vector<Play::mbEntryTable::cEntryOne> cRuduTestMapParams::EntryTable() {
    m_EntryTableTaken = true;
    return m_EntryTable;
}

std::vector<Play::mbStageEntry::cEntryInfo> cRuduTestMapParams::EntryInfo() {
    m_EntryInfoTaken = true;
    return m_EntryInfo;
}

void cRuduTestMapParams::GetMapEntryInfo(Play::mbMapEntry& map) {
    map.m_Size = m_Map.m_Size;
    map.m_Index = m_Map.m_Index;
    map.m_MapID = m_Map.m_MapID;
    map.m_StartLine = m_Map.m_StartLine;
    map.m_EndLine = m_Map.m_EndLine;
    map.m_ScrollSpeed = m_Map.m_ScrollSpeed;
    map.m_Loop = m_Map.m_Loop;
    map.m_RestartLine = m_Map.m_RestartLine;
    map.m_UseTimeLine = m_Map.m_UseTimeLine;
    map.m_SizeX = m_Map.m_SizeX;
    map.m_StartPosition = m_Map.m_StartPosition;
    map.m_GridSize = m_Map.m_GridSize;
    map.m_StartSpeed = m_Map.m_StartSpeed;
    // The editor's speed has two axes, so z is filled with 0: (0, 2.5) becomes (0, 2.5, 0).
    map.m_Speed = Vector3(m_Map.m_Speed.x, m_Map.m_Speed.y, 0);
    map.m_LoadDone = m_Map.m_LoadDone;
    m_MapTaken = true;
}

// The list is a copy but its elements are shared: they outlive the hand-over, and a change to one
// shows in each holder. Both bullet getters set the same flag, so take both lists before calling
// Destroy.
std::vector<std::shared_ptr<Play::cBulletLaunchBase>> cRuduTestMapParams::BulletLaunchBase() {
    m_BulletTablesTaken = true;
    return m_BulletLaunchBase;
}

std::vector<std::shared_ptr<Play::cBulletLaunchPattern>> cRuduTestMapParams::BulletLaunchPattern() {
    m_BulletTablesTaken = true;
    return m_BulletLaunchPattern;
}

// The reset deletes this very object, so don't touch it after the call. The map layout isn't
// waited for and has to be read earlier.
void cRuduTestMapParams::Destroy() {
    if (m_BulletTablesTaken && m_EntryTableTaken && m_EntryInfoTaken) current().reset();
}

}  // namespace Braxo::Debug
