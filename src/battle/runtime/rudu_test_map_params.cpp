/*
 * Holds at most one waiting record of test-battle data and notes which of its parts have been
 * read. One side fills the record through Create and the setters; the battle finds it through
 * Instance, and its reading methods raise one of three flags. Destroy frees the record only when
 * all three flags are up, so a part that is not read keeps it waiting. The map settings travel as
 * a separate copy, filled from one map component and written back into another.
 */
#include "battle/runtime/rudu_test_map_params.h"

#include "battle/runtime/map_entry.h"

namespace Braxo::Tool::RUDU {

namespace {
std::unique_ptr<cRuduTestMapParams>& current() {
    static std::unique_ptr<cRuduTestMapParams> params;
    return params;
}
}  // namespace

// A new setting needs a line here and one in both SetMapEntryInfo and GetMapEntryInfo, because
// each lists the fields by hand.
void cRuduTestMapParams::cMapEntryInfo::describe(Type<cMapEntryInfo>& type) {
    type.field("m_Size", &cMapEntryInfo::m_Size);
    type.field("m_Index", &cMapEntryInfo::m_Index);
    type.field("m_MapId", &cMapEntryInfo::m_MapId);
    type.field("m_StartLine", &cMapEntryInfo::m_StartLine);
    type.field("m_EndLine", &cMapEntryInfo::m_EndLine);
    type.field("m_ScrollSpeed", &cMapEntryInfo::m_ScrollSpeed);
    type.field("m_Loop", &cMapEntryInfo::m_Loop);
    type.field("m_RestartLine", &cMapEntryInfo::m_RestartLine);
    type.field("m_UseTimeLine", &cMapEntryInfo::m_UseTimeLine);
    type.field("m_SizeX", &cMapEntryInfo::m_SizeX);
    type.field("m_StartPosition", &cMapEntryInfo::m_StartPosition);
    type.field("m_GridSize", &cMapEntryInfo::m_GridSize);
    type.field("m_StartSpeed", &cMapEntryInfo::m_StartSpeed);
    type.field("m_Speed", &cMapEntryInfo::m_Speed);
    type.field("m_LoadDone", &cMapEntryInfo::m_LoadDone);
}

cRuduTestMapParams& cRuduTestMapParams::Create() {
    if (!current()) current() = std::make_unique<cRuduTestMapParams>();
    return *current();
}

cRuduTestMapParams* cRuduTestMapParams::Instance() {
    return current().get();
}

cRuduTestMapParams::BaseList cRuduTestMapParams::BulletLaunchBase() {
    m_passedBulletParams = true;
    return m_bulletLaunchBase;
}

cRuduTestMapParams::PatternList cRuduTestMapParams::BulletLaunchPattern() {
    m_passedBulletParams = true;
    return m_bulletLaunchPattern;
}

cRuduTestMapParams::EntryInfoList cRuduTestMapParams::EntryInfo() {
    m_passedEntryInfo = true;
    return m_entryInfo;
}

// Shares its flag with EntryInfo, so reading either the blocks or the layout marks both as taken.
std::shared_ptr<cRuduTestMapParams::cMapEntryInfo> cRuduTestMapParams::MapEntryInfo() {
    m_passedEntryInfo = true;
    return m_mapEntryInfo;
}

cRuduTestMapParams::EntryTableList cRuduTestMapParams::EntryTable() {
    m_passedEntryTable = true;
    return m_entryTable;
}

// Builds a new snapshot on each call, so a pointer that MapEntryInfo returned earlier keeps the
// old values.
void cRuduTestMapParams::SetMapEntryInfo(const Play::mbMapEntry& map) {
    auto info = std::make_shared<cMapEntryInfo>();
    info->m_Size = map.m_Size;
    info->m_Index = map.m_Index;
    info->m_MapId = map.m_MapID;
    info->m_StartLine = map.m_StartLine;
    info->m_EndLine = map.m_EndLine;
    info->m_ScrollSpeed = map.m_ScrollSpeed;
    info->m_Loop = map.m_Loop;
    info->m_RestartLine = map.m_RestartLine;
    info->m_UseTimeLine = map.m_UseTimeLine;
    info->m_SizeX = map.m_SizeX;
    info->m_StartPosition = map.m_StartPosition;
    info->m_GridSize = map.m_GridSize;
    info->m_StartSpeed = map.m_StartSpeed;
    info->m_Speed = Vector2(map.m_Speed.x, map.m_Speed.y);
    info->m_LoadDone = map.m_LoadDone;
    m_mapEntryInfo = std::move(info);
}

// Counts as a read even when no layout was stored; the map then keeps its own settings.
void cRuduTestMapParams::GetMapEntryInfo(Play::mbMapEntry& map) {
    m_passedEntryInfo = true;
    if (!m_mapEntryInfo) return;
    const cMapEntryInfo& info = *m_mapEntryInfo;
    map.m_Size = info.m_Size;
    map.m_Index = info.m_Index;
    map.m_MapID = info.m_MapId;
    map.m_StartLine = info.m_StartLine;
    map.m_EndLine = info.m_EndLine;
    map.m_ScrollSpeed = info.m_ScrollSpeed;
    map.m_Loop = info.m_Loop;
    map.m_RestartLine = info.m_RestartLine;
    map.m_UseTimeLine = info.m_UseTimeLine;
    map.m_SizeX = info.m_SizeX;
    map.m_StartPosition = info.m_StartPosition;
    map.m_GridSize = info.m_GridSize;
    map.m_StartSpeed = info.m_StartSpeed;
    map.m_Speed = Vector3(info.m_Speed.x, info.m_Speed.y, 0);
    map.m_LoadDone = info.m_LoadDone;
}

// May free the very object it is called on, so the caller must not use its pointer afterwards. If
// only two of the three flags are up, nothing happens and a later reader has to call it again.
void cRuduTestMapParams::Destroy() {
    // Whichever record this is called on, it is the waiting one that is tested and dropped.
    if (current() && current()->checkPassedParams()) current().reset();
}

}  // namespace Braxo::Tool::RUDU
