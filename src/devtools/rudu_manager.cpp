/*
 * Runs the stage editor: it loads a stage template into the volley, pattern, group, table and map
 * editors, test-fires single patterns and hands the edited stage to a battle scene. The overlay
 * starts two routines, displayBulletPatternTest for one pattern and loadScene for a whole test
 * play, with m_mode choosing the panels and m_isTapStopBullet ending a running fire. Volleys,
 * patterns, entry rows and groups refer to each other by index, so when default bullets are put in
 * front or stripped, the references must move by the same count and in a fixed order. Loading
 * therefore takes the groups and the entry table before the bullets.
 */
#include "devtools/rudu_manager.h"

#include <charconv>

#include "battle/bullets/bullet_data.h"
#include "battle/collision/info.h"
#include "battle/party/passive_skill_infomation.h"
#include "battle/party/player_information.h"
#include "battle/party/player_man.h"
#include "battle/runtime/entry_table.h"
#include "battle/runtime/floor_navi.h"
#include "battle/runtime/map_entry.h"
#include "battle/runtime/rudu_test_map_params.h"
#include "content/asset_holders.h"
#include "content/asset_names.h"
#include "content/localization.h"
#include "content/localize.h"
#include "content/resources.h"
#include "content/story_sources.h"
#include "core/debug.h"
#include "core/game_manager.h"
#include "devtools/repeat_fire.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/shape.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "story/story_atlases.h"

namespace Braxo::Tool::RUDU {

namespace {

using Category = Play::mbEntryTable::eCategory;

const Color kYellow{1, 0.92f, 0.016f, 1};
const Color kWhite{1, 1, 1, 1};
const Color kEnemyCubeColor{0.86f, 0.3f, 0.36f, 1};

}  // namespace

// Registers the settings and the links to the editors. Running state such as m_mode,
// m_bulletManager and m_isTapStopBullet is not registered.
void mbRUDUManager::describe(Type<mbRUDUManager>& type) {
    type.field("m_RuduVersion", &mbRUDUManager::m_RuduVersion);
    type.link("m_bulletBaseEditor", &mbRUDUManager::m_bulletBaseEditor);
    type.link("m_bulletPatternEditor", &mbRUDUManager::m_bulletPatternEditor);
    type.link("m_groupEditor", &mbRUDUManager::m_groupEditor);
    type.link("m_entryTable", &mbRUDUManager::m_entryTable);
    type.link("m_mapEntry", &mbRUDUManager::m_mapEntry);
    type.field("m_filePath", &mbRUDUManager::m_filePath);
    type.field("m_fileName", &mbRUDUManager::m_fileName);
    type.field("m_EnableStory", &mbRUDUManager::m_EnableStory);
    type.field("m_EnableAutoBackUp", &mbRUDUManager::m_EnableAutoBackUp);
    type.field("m_EnableServerCondition", &mbRUDUManager::m_EnableServerCondition);
    type.link("m_playerObj", &mbRUDUManager::m_playerObj);
}

// Cuts at the last dot only, so "a.b.asset" gives "a.b". An empty file name gives "noname".
std::string mbRUDUManager::FileNameExcludeExtension() const {
    if (m_fileName.empty()) return "noname";
    const auto dot = m_fileName.rfind('.');
    return dot == std::string::npos ? m_fileName : m_fileName.substr(0, dot);
}

// Rebuilds the labels on every call, so they match the table as it is now; the next call replaces
// the contents behind the returned reference.
const std::vector<std::string>& mbRUDUManager::EntryTableStr() {
    updateEntryTableStr();
    return m_entryTableStr;
}

// Start.

void mbRUDUManager::onStart() {
    if (m_mapEntry)
        if (auto navi = m_mapEntry->getComponent<Play::mbFloorNavi>()) navi->setEnabled(false);
    auto space = GameObject::create("GameSpace");
    space->addComponent<Play::mbInfo>()->m_CollisionLayer = Play::eCollisionLayer::NONE;
    GameObject::create("PLAYER", &space->transform());
    // The enemies' launch cube, toon-lit in an enemy's red as the field's other shapes are lit.
    m_enemyObj = GameObject::create("Cube");
    auto cube = m_enemyObj->addComponent<Shape>();
    cube->setColor(kEnemyCubeColor);
    cube->apply();
    m_enemyObj->transform().setPosition({0, 0, 5});
    if (auto map = GameObject::find("Map")) map->transform().setLocalPosition({0, -0.5f, 0});
    Sys::cLocalization::Startup();
    checkEntryGroupsParamLength();
    if (m_EnableServerCondition) {
        // The id comes from the file name, and 0 means that the name holds none; the server is
        // then not asked.
        const int64_t stageId = getStageId();
        if (stageId != 0) {
            Sys::cGlobalValue::instance().setStageId(stageId);
            Network::cNetworkListenerManager::getTestStageInfo(stageId);
        }
    }
}

// Fitting the parameter lists to their schema rows.

void mbRUDUManager::checkEntryGroupsParamLength() {
    if (!m_groupEditor) return;
    for (auto& group : m_groupEditor->m_EntryGroups) checkEntryGroupParamLength(group);
}

void mbRUDUManager::checkEntryGroupParamLength(cEntryGroup& group) {
    for (auto& entry : group.m_One) checkEntryOneParamLength(entry);
}

// Finds the schema row in three steps: m_Index picks the table row, that row's category picks the
// schema table, and m_Act picks the row in it. If a step leads nowhere, the parameters stay as
// they are.
void mbRUDUManager::checkEntryOneParamLength(EntryOne& entry) {
    if (!m_groupEditor || !m_entryTable) return;
    const auto& rows = m_entryTable->m_Table;
    if (entry.m_Index < 0 || entry.m_Index >= static_cast<int>(rows.size())) return;
    const auto* table =
        m_groupEditor->GetTable(static_cast<int>(rows[static_cast<size_t>(entry.m_Index)].m_Category));
    if (!table) return;
    // m_Act counts from 1, so act 3 uses schema row 2, and act 0 gives -1 and has no row.
    const int k = entry.m_Act - 1;
    if (k < 0 || k >= static_cast<int>(table->size())) return;
    const auto& row = (*table)[static_cast<size_t>(k)];
    if (!row || entry.m_Params.size() == row->size()) return;
    // Extra parameters are cut and new ones start at 0: {5, 6} fitted to a row of four becomes {5,
    // 6, 0, 0}.
    entry.m_Params.resize(row->size(), 0.0f);
}

// The stage id in a file name "...Stage<twelve digits>...".

int64_t mbRUDUManager::getStageId() const {
    const std::string& name = m_fileName;
    const auto at = name.find("Stage");
    // The 5 skips the word "Stage" itself; at least twelve characters must follow it. The first
    // "Stage" in the name is the one that counts.
    if (at == std::string::npos || name.size() - (at + 5) < 12) return 0;
    const char* begin = name.data() + at + 5;
    const char* end = begin + 12;
    int64_t id = 0;
    auto [ptr, ec] = std::from_chars(begin, end, id);
    // from_chars stops at the first character that is no digit, so ptr falls short of end when
    // fewer than twelve digits follow, and the name counts as having no id.
    if (ec != std::errc() || ptr != end) return 0;
    return id;
}

// Splits a path into folder and file name and returns the shortened path:
// "D:/work/Assets/Stages/a.asset" returns "Assets/Stages/a.asset" and stores "Assets/Stages/" and
// "a.asset". A path without a slash leaves the folder empty.
std::string mbRUDUManager::SetStageFileName(std::string path) {
    if (const auto at = path.find("Assets/"); at != std::string::npos) path = path.substr(at);
    const auto slash = path.rfind('/');
    m_filePath = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    m_fileName = slash == std::string::npos ? path : path.substr(slash + 1);
    return path;
}

// Overlay.

void mbRUDUManager::onOverlayGui() {
    // loadScene destroys both objects, and with them gone the overlay is no longer drawn.
    if (!m_playerObj && !m_enemyObj) return;
    const int w = Input::screenWidth();
    const int h = Input::screenHeight();
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // Drawn before the test of m_isDispGui, since a hidden overlay could not be brought back
    // otherwise.
    if (OverlayGui::button(
            {0, 0, fw / 4, OverlayGui::kRowHeight},
            m_isDispGui ? GM::cLocalize::Get("DevTools_HideUi") : GM::cLocalize::Get("DevTools_ShowUi")))
        m_isDispGui = !m_isDispGui;
    if (!m_isDispGui) return;
    if (m_mode == eTestMode::TestPlay) return;
    if (m_mode == eTestMode::TestBullet) onGuiTestBullet(fw, fh);
    OverlayGui::beginArea(
        {0, static_cast<float>(h / 8), static_cast<float>(w / 4), static_cast<float>(h - h / 4)});
    if (OverlayGui::button(GM::cLocalize::Get("DevTools_TestPlay"))) {
        // The mode is set before the routine starts, so later overlay passes return early and
        // cannot start loadScene a second time.
        m_mode = eTestMode::TestPlay;
        startRoutine(loadScene());
    }
    if (OverlayGui::button(GM::cLocalize::Get("DevTools_PatternTest"))) m_mode = eTestMode::TestBullet;
    OverlayGui::endArea();
}

void mbRUDUManager::onGuiTestBullet(float fw, float fh) {
    const int w = static_cast<int>(fw), h = static_cast<int>(fh);
    // The labels are built when the panel first needs them. Afterwards the list holds at least the
    // "no pattern" label, so this does not repeat on every pass.
    if (m_bulletPatternEditor && m_bulletPatternEditor->m_BulletPatternStr.empty()) {
        if (m_bulletBaseEditor) m_bulletBaseEditor->updateBulletBaseNames();
        m_bulletPatternEditor->updateBulletPatternStr();
    }
    OverlayGui::beginArea(
        {0, static_cast<float>(h / 2 - h / 8), static_cast<float>(w / 4), static_cast<float>(h / 8)});
    if (OverlayGui::button(GM::cLocalize::Get("DevTools_StopFiring"))) m_isTapStopBullet = true;
    OverlayGui::endArea();

    OverlayGui::beginArea(
        {0, static_cast<float>(h / 2), static_cast<float>(w / 4), static_cast<float>(h - h / 4)});
    // The loop number serves both as the enum value and as the index into names, so the order of
    // the names has to follow eBulletType.
    for (int t = 0; t <= 3; ++t) {
        const auto type = static_cast<eBulletType>(t);
        OverlayGui::setContentColor(type == m_bulletType ? kYellow : kWhite);
        static const char* const names[] = {"NONE", "ENEMY_BULLET", "PLAYER_SHOT", "EFFECT"};
        if (OverlayGui::button(names[t])) m_bulletType = type;
    }
    OverlayGui::setContentColor(kWhite);
    OverlayGui::endArea();

    OverlayGui::beginArea({static_cast<float>(w / 4), static_cast<float>(h / 8),
                           static_cast<float>(w * 3 / 4), static_cast<float>(h - h / 4)});
    m_bulletGuiScrollPos = OverlayGui::beginScrollView(m_bulletGuiScrollPos);
    if (m_bulletPatternEditor) {
        // A copy, so the rows and their count hold for the whole loop whatever a pressed button
        // sets off.
        const auto labels = m_bulletPatternEditor->m_BulletPatternStr;
        for (size_t r = 0; r < labels.size(); ++r) {
            OverlayGui::setContentColor(static_cast<int>(r) == m_selectedBulletPattern ? kYellow : kWhite);
            if (OverlayGui::button(labels[r])) {
                // Stops the fire that is running; the new routine waits a frame before it clears
                // the flag again.
                m_isTapStopBullet = true;
                // Row 0 is the "no pattern" label, so row 4 fires pattern 3 and row 0 passes -1,
                // which only stops the fire.
                startRoutine(displayBulletPatternTest(static_cast<int>(r) - 1, m_bulletType,
                                                      getLaunchTrans(m_bulletType)));
                // Stores the row, not the pattern index, because the highlighting above compares
                // rows.
                m_selectedBulletPattern = static_cast<int>(r);
            }
        }
    }
    OverlayGui::setContentColor(kWhite);
    OverlayGui::endScrollView();
    OverlayGui::endArea();
}

// Enemy bullets and items leave from the enemy cube, the other types from the player object.
Ref<GameObject> mbRUDUManager::getLaunchTrans(eBulletType type) const {
    return type == eBulletType::ENEMY_BULLET || type == eBulletType::ITEM ? m_enemyObj : m_playerObj;
}

// Bullet-pattern test.

Routine mbRUDUManager::displayBulletPatternTest(int patternIndex, eBulletType type,
                                                Ref<GameObject> launchPoint) {
    // The frame gives a fire already running the chance to see the raised flag. Clearing the flag
    // at once would let the old fire go on beside the new one.
    co_await nextFrame();
    m_isTapStopBullet = false;
    if (patternIndex == -1) co_return;
    // The test has no battle to supply a party, so one is added on first use, with a plain record
    // in each slot. The slots are filled before _Start so that it does not meet empty ones.
    if (!getComponent<Play::mbPlayerMan>()) {
        auto party = gameObject().addComponent<Play::mbPlayerMan>();
        for (auto& slot : party->m_PlayerInfo) {
            slot = std::make_shared<Play::cPlayerInformation>();
            slot->passiveSkills = {
                Play::cPassiveSkillInfomation(GM::ePassiveSkill::None, 0, 0, 0, GM::eEffectPriority::None)};
            slot->shotKind = GM::ePlayerShot::Knight001;
        }
        party->_Start();
    }
    if (!m_bulletManager) {
        m_bulletManager = gameObject().addComponent<Play::mbBulletMan>();
        // The lists hold shared pointers, so the manager works on the same volley and pattern
        // objects as the editors, not on copies.
        if (m_bulletBaseEditor) m_bulletManager->m_BulletLaunchBase = m_bulletBaseEditor->m_BulletLaunchBase;
        if (m_bulletPatternEditor)
            m_bulletManager->m_BulletLaunchPattern = m_bulletPatternEditor->m_BulletLaunchPattern;
        m_bulletManager->m_TargetObj = GameObject::find("playerTest");
        // Added here rather than with a battle, the manager has nobody to start it: without its
        // start it has no layers and no bullet templates, and every launch comes to nothing. It
        // takes its templates from the play bundle, which the editor does not hold until a test
        // play has fetched it.
        if (!Sys::cPlayAsset::isDownloaded()) Sys::cPlayAsset::Download();
        // Waits for the download and for any resource loading still under way, because the
        // manager's start depends on the templates being there.
        co_await asLongAs([] { return !Sys::cPlayAsset::isDownloaded() || Sys::cResources::IsLoading(); });
        m_bulletManager->_Start();
        auto starting = m_bulletManager;
        // The wait also ends if the manager has gone, so the routine cannot hang on it.
        co_await until([starting] { return !starting || starting->LoadDone(); });
    }
    // Tested only after the waits above, as the pattern list may have changed while the routine
    // was suspended.
    if (!m_bulletPatternEditor || patternIndex < 0 ||
        patternIndex >= static_cast<int>(m_bulletPatternEditor->m_BulletLaunchPattern.size()))
        co_return;
    // Holding the shared pointer keeps the pattern alive while it fires, even if the editor
    // replaces its list.
    const auto pattern = m_bulletPatternEditor->m_BulletLaunchPattern[static_cast<size_t>(patternIndex)];
    if (!pattern) co_return;
    auto bullets = m_bulletManager;
    co_await repeatFire(pattern->m_LaunchInterval, &m_isTapStopBullet, [pattern, bullets, launchPoint, type] {
        if (launchPoint && bullets) {
            // The position is read anew for each shot, so the fire follows a launch object that
            // moves. Once the object or the manager is gone, the shot is skipped.
            const Vector3 at = launchPoint->transform().position();
            for (int v : pattern->m_BulletLaunchBaseTable)
                bullets->LaunchBullet(at, v, 0, 0, type, 0, 0, 0, 0, 0);
        }
        return true;
    });
}

// Test play.

bool mbRUDUManager::defaultTables(BaseList* volleys, PatternList* patterns) {
    // The outputs are written only when the asset, its object and its bullet data are all found.
    // On failure they keep what the caller put in, which for the callers here is an empty list.
    // The copied lists still point to the asset's own records, so they must be cloned before being
    // changed.
    auto asset = Sys::cPlayAsset::Load(MAIN_BULLET);
    auto object = asset.as<GameObject>();
    if (!object) return false;
    auto data = object->getComponentInChildren<Play::mbBulletData>(true);
    if (!data) return false;
    *volleys = data->m_BulletLaunchBase;
    *patterns = data->m_BulletLaunchPattern;
    return true;
}

// Turns the edited stage into the hand-over record and opens the battle scene. It works on the
// editors' own data, not on a copy: the default bullets, the moved references and the group
// offsets stay in the editors, so a second run would add them all again.
Routine mbRUDUManager::loadScene() {
    if (m_playerObj) destroy(m_playerObj);
    if (m_enemyObj) destroy(m_enemyObj);
    m_isTapStopBullet = true;
    if (m_groupEditor && m_groupEditor->m_EnemyCountText)
        m_groupEditor->m_EnemyCountText->gameObject().setActive(false);

    BaseList defaultVolleys;
    PatternList defaultPatterns;
    // The result is not needed: without default tables both counts are 0, and the steps below
    // insert nothing and move no reference.
    defaultTables(&defaultVolleys, &defaultPatterns);
    const int dv = static_cast<int>(defaultVolleys.size());
    const int dp = static_cast<int>(defaultPatterns.size());
    if (m_bulletBaseEditor && m_bulletPatternEditor) {
        // The default volleys take indices 0 to dv - 1 and the stage's own follow. With 40
        // defaults, the stage's volley 2 becomes volley 42.
        m_bulletBaseEditor->m_BulletLaunchBase = m_bulletBaseEditor->insertBulletBases(defaultVolleys);
        m_bulletBaseEditor->updateBulletBaseNames();
        // Must run while the list still holds just the stage's patterns. The default patterns
        // already name the default volleys correctly, and if they were in the list their
        // references would move too.
        m_bulletPatternEditor->UpdateBulletBase(eUpdateType::Insert, 0, dv);
        m_bulletPatternEditor->m_BulletLaunchPattern =
            m_bulletPatternEditor->insertBulletPattern(defaultPatterns);
        m_bulletPatternEditor->updateBulletPatternStr();
        // The default volleys already name the default patterns; only the stage's own volleys,
        // behind them, move with the stage's patterns.
        if (m_groupEditor) m_groupEditor->UpdateBulletPattern(eUpdateType::Insert, 0, m_entryTable.get(), dp);
        // With 40 default volleys and 30 default patterns, child id 5 of volley 40 becomes 35,
        // while volleys 0 to 39 are not touched.
        m_bulletBaseEditor->updateBulletPattern(eUpdateType::Insert, 0, dp, static_cast<size_t>(dv));
    }

    auto& record = cRuduTestMapParams::Create();
    if (m_bulletBaseEditor) record.BulletLaunchBase(m_bulletBaseEditor->m_BulletLaunchBase);
    if (m_bulletPatternEditor) record.BulletLaunchPattern(m_bulletPatternEditor->m_BulletLaunchPattern);
    cRuduTestMapParams::EntryInfoList blocks;
    if (m_groupEditor) {
        for (auto& group : m_groupEditor->m_EntryGroups) {
            // Member positions are relative to the group, while the script block has no offset of
            // its own, so the offset is added to each member. The cast drops the fraction: a group
            // at 12.7 moves its members by 12. This has to come before m_One is copied into the
            // block.
            for (auto& member : group.m_One) {
                member.m_X += static_cast<int32_t>(group.m_X);
                member.m_Z += static_cast<int32_t>(group.m_Z);
            }
            Play::mbStageEntry::cEntryInfo block;
            block.m_StartLine = group.m_EntryTimming;
            block.m_Name = group.m_Name;
            // Readers such as loadGroupParams go by m_Size as well as the list, so the two must
            // agree.
            block.m_Size = static_cast<int32_t>(group.m_One.size());
            block.m_One = group.m_One;
            block.m_Stock = group.m_Stock;
            blocks.push_back(std::move(block));
        }
    }
    record.EntryInfo(std::move(blocks));
    if (m_entryTable) record.EntryTable(m_entryTable->m_Table);
    if (m_groupEditor) record.stageType(m_groupEditor->m_StageType);
    if (m_mapEntry) record.SetMapEntryInfo(*m_mapEntry);
    if (m_groupEditor) record.timeLimit(m_groupEditor->m_TimeLimit_sec);

    if (m_EnableStory) {
        const int64_t stageId = getStageId();
        // Only the downloads depend on a story being there. The id is handed over either way, and
        // is 0 when the file name holds none.
        if (Common::cStageStory::IsExist(stageId)) {
            Common::cStageStory::Download(stageId);
            Story::cZuzeAtlas::Download();
        }
        record.stageId(stageId);
        Sys::cGlobalValue::instance().setStageId(stageId);
    }

    // The battle scene comes in its own bundle, as for the play view, and the battle places the
    // session stage's object (its map parts and the components that take the hand-over).
    std::vector<std::string> bundles{"bench01"};
    // Reads the id after the story branch, which may just have set it, so the bundle matches the
    // stage being tested. An id of 0 adds no stage bundle.
    if (const int64_t id = Sys::cGlobalValue::instance().getStageId(); id != 0)
        bundles.push_back(Sys::cAssetNameManager::GetStageAssetBundleName(id));
    Sys::cResources::PreloadAssetBundles(bundles);
    // Every bundle in the list has to be registered before the scene is opened, since the scene
    // comes out of one of them.
    co_await until([bundles] {
        for (const auto& bundle : bundles)
            if (!Sys::cResources::IsRegistAssetBundle(bundle)) return false;
        return true;
    });
    Sys::cSceneManager::LoadSceneAdditive("bench01");
    // The scene is added beside the editor's own, so the editor's map stays in place and is
    // switched off only once the battle scene can be found.
    co_await until([] { return Engine::current().scenes().find("bench01") != nullptr; });
    if (m_mapEntry && m_mapEntry->m_MapRoot) m_mapEntry->m_MapRoot->setActive(false);
    if (auto camera = GameObject::find("Main Camera"))
        if (auto component = camera->getComponent<Camera>()) component->setEnabled(false);
}

// Loading a stage template into the editors.

bool mbRUDUManager::LoadByPrefab(GameObject& stage) {
    // The script is the one required part: without it nothing is loaded and the editors stay as
    // they were. The other three may be absent without making the load fail.
    if (!loadGroupParams(stage)) return false;
    loadMapParams(stage);
    loadEntryTable(stage);
    // Comes last because stripping default patterns also renumbers references in the groups and
    // the entry table, which must already be those of this stage.
    loadBulletParams(stage);
    return true;
}

bool mbRUDUManager::loadGroupParams(GameObject& stage) {
    auto script = stage.getComponent<Play::mbStageEntry>();
    if (!script) return false;
    if (m_groupEditor) {
        std::vector<cEntryGroup> groups;
        // Trusts neither the stored size nor the list alone: size 5 with three blocks reads three,
        // and size -1 reads none. The members below are bounded the same way.
        const size_t blocks =
            std::min(static_cast<size_t>(std::max(script->m_Size, 0)), script->m_Data.size());
        for (size_t b = 0; b < blocks; ++b) {
            const auto& block = script->m_Data[b];
            // The group's m_X and m_Z stay 0, so the members keep the positions of the script and
            // loadScene adds nothing to them.
            cEntryGroup group;
            group.m_Name = block.m_Name;
            group.m_EntryTimming = block.m_StartLine;
            group.m_Stock = block.m_Stock;
            const size_t members =
                std::min(static_cast<size_t>(std::max(block.m_Size, 0)), block.m_One.size());
            for (size_t m = 0; m < members; ++m)
                group.m_One.push_back(mbGroupEditor::CreateEntryOneInstance(block.m_One[m]));
            groups.push_back(std::move(group));
        }
        // The groups are built aside and replace the old ones in one step.
        m_groupEditor->m_EntryGroups = std::move(groups);
    }
    Sys::cDebug::Log("エントリーを読み込みました.");
    return true;
}

// Copies the settings one by one into the editor's own map component, which keeps its m_MapRoot. A
// new map setting needs a line here, or it is lost on loading.
void mbRUDUManager::SetMapParams(const Play::mbMapEntry& source) {
    if (!m_mapEntry) return;
    auto& map = *m_mapEntry;
    map.m_MapID = source.m_MapID;
    map.m_Size = source.m_Size;
    map.m_StartLine = source.m_StartLine;
    map.m_EndLine = source.m_EndLine;
    map.m_ScrollSpeed = source.m_ScrollSpeed;
    map.m_Index = source.m_Index;
    map.m_Loop = source.m_Loop;
    map.m_RestartLine = source.m_RestartLine;
    map.m_UseTimeLine = source.m_UseTimeLine;
    map.m_SizeX = source.m_SizeX;
    map.m_StartPosition = source.m_StartPosition;
    map.m_GridSize = source.m_GridSize;
    map.m_StartSpeed = source.m_StartSpeed;
    map.m_Speed = source.m_Speed;
    map.m_LoadDone = source.m_LoadDone;
}

void mbRUDUManager::loadMapParams(GameObject& stage) {
    auto map = stage.getComponent<Play::mbMapEntry>();
    if (!map || !m_mapEntry) return;
    SetMapParams(*map);
    // Builds the map from the settings just copied, so it has to follow SetMapParams.
    m_mapEntry->CreateMap(false, false);
    Sys::cDebug::Log("マップを読み込みました.");
}

void mbRUDUManager::loadEntryTable(GameObject& stage) {
    auto table = stage.getComponent<Play::mbEntryTable>();
    if (!table || !m_entryTable) return;
    m_entryTable->m_Size = table->m_Size;
    m_entryTable->m_Table.clear();
    // The size is bounded by the rows really there, as for the script blocks; updateEntryTableStr
    // applies the same bound when it writes the labels.
    const size_t rows = std::min(static_cast<size_t>(std::max(table->m_Size, 0)), table->m_Table.size());
    for (size_t r = 0; r < rows; ++r) {
        const auto& source = table->m_Table[r];
        EntryRow row;
        row.m_Category = source.m_Category;
        row.m_Kind = source.m_Kind;
        row.m_Level = source.m_Level;
        row.m_ReflectInterval = source.m_ReflectInterval;
        row.m_ReflectPattern = source.m_ReflectPattern;
        row.m_DontPopWhenBossAlive = source.m_DontPopWhenBossAlive;
        m_entryTable->m_Table.push_back(row);
    }
    updateEntryTableStr();
    // The group editor keeps its own copy of the labels, so it has to be handed over after they
    // are rebuilt.
    if (m_groupEditor) m_groupEditor->m_EntryTableStrs = m_entryTableStr;
    Sys::cDebug::Log("エントリーテーブルを読み込みました");
}

// Clones each volley so that later renumbering does not reach the stage template. Null entries are
// left out.
BaseList mbRUDUManager::createBulletBaseInstance(const BaseList& volleys) const {
    BaseList made;
    for (const auto& volley : volleys)
        if (volley) made.push_back(mbEnemyBulletBaseEditor::CreateBulletBaseInstance(*volley));
    return made;
}

PatternList mbRUDUManager::createBulletPatternInstance(const PatternList& patterns) const {
    PatternList made;
    for (const auto& pattern : patterns)
        if (pattern) made.push_back(mbEnemyBulletPatternEditor::CreateBulletPatternInstance(*pattern));
    return made;
}

void mbRUDUManager::loadBulletParams(GameObject& stage) {
    // The two loaders called below use both editors without testing them and rely on this check. A
    // stage can carry its bullets in three ways, tried in turn: a bullet manager with a filled
    // list, the two editor components, or bullet data found through getComponentInChildren.
    if (!m_bulletBaseEditor || !m_bulletPatternEditor) return;
    auto man = stage.getComponent<Play::mbBulletMan>();
    if (man && (!man->m_BulletLaunchBase.empty() || !man->m_BulletLaunchPattern.empty())) {
        m_bulletBaseEditor->m_BulletLaunchBase = createBulletBaseInstance(man->m_BulletLaunchBase);
        // The -1 selects the default offset of 79, so child id 81 becomes 2; the 0 is not used for
        // templates.
        mbEnemyBulletBaseEditor::convertReadSpawnId(m_bulletBaseEditor->m_BulletLaunchBase, 0, true, -1);
        m_bulletBaseEditor->updateBulletBaseNames();
        m_bulletPatternEditor->m_BulletLaunchPattern =
            createBulletPatternInstance(man->m_BulletLaunchPattern);
        m_bulletPatternEditor->updateBulletPatternStr();
        Sys::cDebug::Log("弾ベース,弾発射パターンを読み込みました.");
        return;
    }
    if (stage.getComponent<mbEnemyBulletBaseEditor>() && stage.getComponent<mbEnemyBulletPatternEditor>()) {
        loadBulletParams2(stage);
        return;
    }
    loadBulletParam3(stage);
}

void mbRUDUManager::loadBulletParams2(GameObject& stage) {
    auto volleys = stage.getComponent<mbEnemyBulletBaseEditor>();
    auto patterns = stage.getComponent<mbEnemyBulletPatternEditor>();
    m_bulletBaseEditor->m_BulletLaunchBase = createBulletBaseInstance(volleys->m_BulletLaunchBase);
    m_bulletPatternEditor->m_BulletLaunchPattern =
        createBulletPatternInstance(patterns->m_BulletLaunchPattern);
    // Up to version _0_9_2 the child ids may carry the default patterns' offset, which is taken
    // out here. For _0_9_3 they are kept as they stand.
    if (static_cast<int>(m_RuduVersion) <= static_cast<int>(eRuduVersion::_0_9_2))
        mbEnemyBulletBaseEditor::convertReadSpawnId(m_bulletBaseEditor->m_BulletLaunchBase,
                                                    static_cast<int>(patterns->m_BulletLaunchPattern.size()),
                                                    false, -1);
    m_bulletBaseEditor->updateBulletBaseNames();
    Sys::cDebug::Log("弾ベースを読み込みました.");
    m_bulletPatternEditor->updateBulletPatternStr();
    Sys::cDebug::Log("弾発射パターンを読み込みました.");
}

void mbRUDUManager::loadBulletParam3(GameObject& stage) {
    auto data = stage.getComponentInChildren<Play::mbBulletData>(true);
    if (!data) return;
    // The result is not needed, because the editors' lists have been replaced in either case and
    // want new labels.
    getDeletedDefaultBulletInfo(data->m_BulletLaunchBase, data->m_BulletLaunchPattern);
    m_bulletBaseEditor->updateBulletBaseNames();
    m_bulletPatternEditor->updateBulletPatternStr();
}

// Tells whether two volleys are alike enough to count as the same one under another name. The
// score must reach 4 of 5, so m_SpawnRelative, worth 2, has to match along with at least two of
// the other three; those three alone give 3 and fail.
bool mbRUDUManager::checkNearBulletBase(const Play::cBulletLaunchBase& a, const Play::cBulletLaunchBase& b) {
    int score = 0;
    if (a.m_LaunchAgeCorrection == b.m_LaunchAgeCorrection) score += 1;
    if (a.m_LaunchCenterAngle == b.m_LaunchCenterAngle) score += 1;
    if (a.m_LaunchAimPlayer == b.m_LaunchAimPlayer) score += 1;
    if (a.m_SpawnRelative == b.m_SpawnRelative) score += 2;
    return score > 3;
}

// Strips the default volleys and patterns from the front of a stage's lists, undoing what a test
// play puts there. The full lists are stored first and replaced only if a matching front part is
// found; the result tells whether there was one.
bool mbRUDUManager::getDeletedDefaultBulletInfo(const BaseList& volleys, const PatternList& patterns) {
    BaseList dv;
    PatternList dp;
    defaultTables(&dv, &dp);
    m_bulletBaseEditor->m_BulletLaunchBase = createBulletBaseInstance(volleys);
    m_bulletPatternEditor->m_BulletLaunchPattern = createBulletPatternInstance(patterns);

    // n is the length of the common front part by name, ending at the first difference or null.
    // With defaults A, B, C and a stage holding A, B, X, Y, n is 2 and X and Y remain.
    size_t n = 0;
    while (n < std::min(dp.size(), patterns.size()) && patterns[n] && dp[n] &&
           patterns[n]->m_Name == dp[n]->m_Name)
        ++n;
    if (n >= 1) {
        m_bulletPatternEditor->m_BulletLaunchPattern = createBulletPatternInstance(
            PatternList(patterns.begin() + static_cast<std::ptrdiff_t>(n), patterns.end()));
        // The groups and the entry table still count the stripped patterns, so their references
        // move down by n.
        if (m_groupEditor)
            m_groupEditor->UpdateBulletPattern(eUpdateType::Delete, 0, m_entryTable.get(),
                                               static_cast<int>(n));
    }
    size_t m = 0;
    // A volley also matches when its name differs but its values are near, so a renamed default is
    // still recognised.
    while (m < std::min(dv.size(), volleys.size()) && volleys[m] && dv[m] &&
           (volleys[m]->m_Name == dv[m]->m_Name || checkNearBulletBase(*volleys[m], *dv[m])))
        ++m;
    if (m >= 1) {
        m_bulletBaseEditor->m_BulletLaunchBase = createBulletBaseInstance(
            BaseList(volleys.begin() + static_cast<std::ptrdiff_t>(m), volleys.end()));
        // The patterns that remain still count the m stripped volleys: with m at 40, a reference
        // to volley 43 becomes 3.
        mbEnemyBulletPatternEditor::updateBulletBaseId(m_bulletPatternEditor->m_BulletLaunchPattern,
                                                       -static_cast<int>(m));
    }
    if (n == 0 && m == 0) return false;
    mbEnemyBulletBaseEditor::convertReadSpawnId(m_bulletBaseEditor->m_BulletLaunchBase, 0, true,
                                                static_cast<int>(n));
    return true;
}

// Reference updates and checks.

void mbRUDUManager::UpdateBulletBase(eUpdateType type, int first, int count) {
    // Only patterns refer to volleys, so no other editor needs the change.
    if (m_bulletPatternEditor) m_bulletPatternEditor->UpdateBulletBase(type, first, count);
}

void mbRUDUManager::UpdateBulletPattern(eUpdateType type, int first, int count) {
    // Patterns are referred to from the script side, through the group editor and the entry table,
    // and from the volleys' child ids. Both have to move by the same change, or one side would
    // point to the wrong pattern.
    if (m_groupEditor) m_groupEditor->UpdateBulletPattern(type, first, m_entryTable.get(), count);
    if (m_bulletBaseEditor) m_bulletBaseEditor->updateBulletPattern(type, first, count);
}

void mbRUDUManager::checkParameter() {
    // An absent editor counts as an empty table, so any id of 0 or above that refers to it is
    // reported.
    const int patterns =
        m_bulletPatternEditor ? static_cast<int>(m_bulletPatternEditor->m_BulletLaunchPattern.size()) : 0;
    const int volleys =
        m_bulletBaseEditor ? static_cast<int>(m_bulletBaseEditor->m_BulletLaunchBase.size()) : 0;
    if (m_bulletBaseEditor) m_bulletBaseEditor->checkParameter(patterns);
    if (m_bulletPatternEditor) m_bulletPatternEditor->checkParameter(volleys);
    if (!m_entryTable) return;
    const auto& rows = m_entryTable->m_Table;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto category = rows[i].m_Category;
        // The reflect pattern is checked for enemies and bosses only; rows of other categories are
        // passed over. -1 is accepted as no pattern.
        if (category != Category::Enemy && category != Category::Boss) continue;
        if (rows[i].m_ReflectPattern < -1 || rows[i].m_ReflectPattern >= patterns)
            Sys::cDebug::LogWarningFormat("[EntryTable:{0}] : 撃ち返し弾の設定が不正の可能性があります.", i);
    }
}

// Row labels.

std::string mbRUDUManager::getKindName(int category, int kind, int level) {
    using Table = Play::mbEntryTable;
    // The category decides which enum the kind belongs to. The level shows only for enemies and
    // bosses, as in a label ending ":Lv.5". An unknown category gives an empty text.
    switch (static_cast<Category>(category)) {
        case Category::Enemy:
            return enumName(static_cast<GM::eEnemyId>(kind)) + ":Lv." + std::to_string(level);
        case Category::Boss:
            return enumName(static_cast<GM::eBossId>(kind)) + ":Lv." + std::to_string(level);
        case Category::MapGimmick:
            return enumName(static_cast<Table::eMapGimmickKind>(kind));
        case Category::MonsterGimmick:
            return "モンスターギミック:" + enumName(static_cast<Table::eZakoGimmickKind>(kind));
        case Category::SpecialCommand:
            return "特殊コマンド" + enumName(static_cast<Table::eSpecialCommandKind>(kind));
        case Category::StageGimmick:
            return "ステージギミック:" + enumName(static_cast<Table::eStageGimmickKind>(kind));
        default:
            return {};
    }
}

// Writes one label per row, so label i belongs to row i, even when the text is empty. The row
// count is the smaller of m_Size and the real length, and without a table the list is left empty.
void mbRUDUManager::updateEntryTableStr() {
    m_entryTableStr.clear();
    if (!m_entryTable) return;
    const auto& rows = m_entryTable->m_Table;
    const size_t n = std::min(static_cast<size_t>(std::max(m_entryTable->m_Size, 0)), rows.size());
    for (size_t i = 0; i < n; ++i)
        m_entryTableStr.push_back(
            getKindName(static_cast<int>(rows[i].m_Category), rows[i].m_Kind, rows[i].m_Level));
}

}  // namespace Braxo::Tool::RUDU
