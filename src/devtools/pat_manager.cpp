/*
 * Keeps the damage meters of the tool's scene, builds its label and file name texts, and copies
 * launch tables from a template object into the scene's components. Damage arrives through
 * SumDamage as running totals, and onUpdate turns their growth into a rate per target at the end
 * of each window in Play mode. Start picks up the managers and editors that the other methods use,
 * so most of them check for null and do little or nothing before it has run. The attack pattern
 * table is kept as long as the current unit's list of launch points.
 */
#include "devtools/pat_manager.h"

#include <cmath>

#include "battle/bullets/launch_position.h"
#include "battle/party/player_information.h"
#include "battle/party/player_man.h"
#include "content/localize.h"
#include "core/debug.h"
#include "engine/base/format.h"
#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace Braxo::Tool::PAT {

void mbPATManager::describe(Type<mbPATManager>& type) {
    type.link("m_AttackPattern", &mbPATManager::m_AttackPattern);
    type.field("m_filePath", &mbPATManager::m_filePath);
    type.field("m_fileName", &mbPATManager::m_fileName);
}

void mbPATManager::onStart() {
    m_Width = Input::screenWidth();
    m_Height = Input::screenHeight();
    startRoutine(PrepareScene());
}

void mbPATManager::Start() {
    m_Mode = eMode::SetPreview;
    m_FrontMode = eMode::SetPreview;
    m_Pman = Play::mbPlayerMan::Instance();
    m_Bman = getComponent<Play::mbBulletMan>();
    // The unit must be handed to the bullet manager before the table is sized below, because
    // LaunchPointCount reads it from there and returns 0 without it.
    if (m_Bman && m_Pman) m_Bman->m_PlayerObj = m_Pman->PlayerObj();
    m_BulletBaseEditor = Ref<mbPlayerBulletBaseEditor>(mbPlayerBulletBaseEditor::Instance());
    m_BulletPatternEditor = Ref<mbPlayerBulletPatternEditor>(mbPlayerBulletPatternEditor::Instance());
    if (m_AttackPattern)
        m_BulletAttackPatternEditor = m_AttackPattern->getComponent<mbPlayerAttackPatternEditor>();
    if (m_BulletAttackPatternEditor)
        m_BulletAttackPatternEditor->SetBulletLaunchPatternTableNum(LaunchPointCount());
    InitDamage();
    InitDPS();
}

void mbPATManager::onUpdate() {
    m_Width = Input::screenWidth();
    m_Height = Input::screenHeight();
    if (m_Mode == eMode::Play) {
        m_Time += gameTime().deltaTime();
        // What runs past the window is dropped; the damage is still divided by the whole window.
        if (m_Time > UPDATE_DPS_TIME) {
            CountingDPS();
            m_Time = 0;
        }
    }
    if (m_BulletAttackPatternEditor) {
        const int points = LaunchPointCount();
        // The count can change when another unit takes the field, so it is compared every frame
        // and the table is resized only on a mismatch.
        if (static_cast<int>(m_BulletAttackPatternEditor->m_BulletLaunchPatternTable.size()) != points)
            m_BulletAttackPatternEditor->SetBulletLaunchPatternTableNum(points);
    }
}

int mbPATManager::LaunchPointCount() const {
    auto unit = m_Bman ? m_Bman->m_PlayerObj : Ref<GameObject>();
    if (!unit) return 0;
    auto launch = unit->getComponentInChildren<Play::mbLaunchPosition>(true);
    return launch ? static_cast<int>(launch->m_PositionObject.size()) : 0;
}

// Meters.

void mbPATManager::InitDamage() {
    // Both arrays are cleared together because the rate comes from their difference; clearing only
    // the totals would make the next window's rate negative.
    m_TotalDamage.fill(0);
    m_FrontTotalDamage.fill(0);
}

void mbPATManager::InitDPS() {
    m_DPS.fill(0);
}

void mbPATManager::CountingDPS() {
    for (size_t i = 0; i < m_DPS.size(); ++i) {
        // A target that took no damage during the window keeps its last rate instead of falling to
        // 0, so InitDPS is what clears an old figure.
        if (m_TotalDamage[i] != m_FrontTotalDamage[i]) {
            const float perSecond =
                static_cast<float>(m_TotalDamage[i] - m_FrontTotalDamage[i]) / UPDATE_DPS_TIME;
            // The fraction is cut off: a total that grew from 400 to 500 over the 3-second window
            // gives 33.33, stored as 33.
            m_DPS[i] = static_cast<int32_t>(std::trunc(perSecond));
        }
        // The current total becomes the baseline of the next window, so no damage is counted in
        // two windows.
        m_FrontTotalDamage[i] = m_TotalDamage[i];
    }
}

void mbPATManager::SumDamage(int64_t damage, int index) {
    // The index comes from the target's id, and one outside 0 to 2 is ignored so that it cannot
    // write past the array.
    if (index < 0 || index >= ENEMY_OBJECT_NUM) return;
    m_TotalDamage[static_cast<size_t>(index)] += damage;
}

// Texts.

std::string mbPATManager::GetSelectTypeStr(eSelectType type) const {
    std::string text = "  ";
    const int t = static_cast<int>(type);
    switch (type) {
        case eSelectType::Character:
            if (m_Pman) {
                const int slot = m_Pman->PlayIndex();
                // The slot is checked against the party list and for an empty entry; if either
                // check fails, the label is just the two leading spaces.
                if (slot >= 0 && slot < static_cast<int>(m_Pman->m_PlayerInfo.size()) &&
                    m_Pman->m_PlayerInfo[static_cast<size_t>(slot)])
                    text += enumName(m_Pman->m_PlayerInfo[static_cast<size_t>(slot)]->playerClass);
            }
            return text;
        case eSelectType::CharacterLevel:
            return text + GM::cLocalize::Get("DevTools_PlayerLevel");
        case eSelectType::ActionSkillLevel1:
            return text + GM::cLocalize::Get("DevTools_ActionSkillLevel");
        case eSelectType::None:
            return text;
        default:
            break;
    }
    // Equipment pieces 1 to 5 and their levels alternate from EquipmentItem1 on.
    const int piece = (t - static_cast<int>(eSelectType::EquipmentItem1)) / 2 + 1;
    const bool level = (t - static_cast<int>(eSelectType::EquipmentItem1)) % 2 == 1;
    return text + format(GM::cLocalize::Get(level ? "DevTools_EquipmentLevel" : "DevTools_Equipment"), piece);
}

std::string mbPATManager::SetFileName(std::string path) {
    // Anything before the first "Assets/" is cut, so "C:/work/Assets/Shots/a.asset" is stored as
    // folder "Assets/Shots/" and name "a.asset", and "Assets/Shots/a.asset" is returned. A path
    // without a slash leaves the folder empty.
    if (const auto at = path.find("Assets/"); at != std::string::npos) path = path.substr(at);
    const auto slash = path.rfind('/');
    m_filePath = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    m_fileName = slash == std::string::npos ? path : path.substr(slash + 1);
    return path;
}

std::string mbPATManager::FileNameExcludeExtension() const {
    // Only the last extension goes: "a.b.asset" becomes "a.b".
    const auto dot = m_fileName.rfind('.');
    return dot == std::string::npos ? m_fileName : m_fileName.substr(0, dot);
}

// Editing panels.

void mbPATManager::UpdateBulletBase(eUpdateType type, int index) {
    if (m_BulletPatternEditor) m_BulletPatternEditor->UpdateBulletBase(type, index);
}

void mbPATManager::LoadByPrefab(GameObject& source) {
    // The order matters: the first load fills the editors from the battle tables, and the second
    // then overwrites those lists with the template's own editor lists, where it has them.
    LoadBulletParams(source);
    LoadPlayerBulletParams(source);
}

void mbPATManager::LoadBulletParams(GameObject& source) {
    auto from = source.getComponent<Play::mbBulletMan>();
    if (!from) return;
    auto bullets = findComponent<Play::mbBulletMan>();
    auto volleys = findComponent<mbPlayerBulletBaseEditor>();
    auto patterns = findComponent<mbPlayerBulletPatternEditor>();
    if (bullets) bullets->m_BulletLaunchBase = from->m_BulletLaunchBase;
    if (volleys) {
        volleys->m_BulletLaunchBase.clear();
        // The editor gets instances made from each record, while the bullet manager above takes
        // the template's list as it is. Null entries are skipped, so the editor's list can be the
        // shorter one.
        for (const auto& volley : from->m_BulletLaunchBase)
            if (volley)
                volleys->m_BulletLaunchBase.push_back(
                    mbPlayerBulletBaseEditor::CreatePlayerBulletLaunchInstance(*volley));
        volleys->UpdateBulletBaseNames();
    }
    if (bullets) bullets->m_BulletLaunchPattern = from->m_BulletLaunchPattern;
    if (patterns) {
        patterns->m_BulletLaunchPattern.clear();
        for (const auto& pattern : from->m_BulletLaunchPattern)
            if (pattern)
                patterns->m_BulletLaunchPattern.push_back(
                    mbPlayerBulletPatternEditor::CreatePlayerBulletLaunchPatternInstance(*pattern));
        patterns->UpdateBulletPatternStr();
    }
    Sys::cDebug::Log("弾ベース,弾発射パターンを読み込みました.");
}

void mbPATManager::LoadPlayerBulletParams(GameObject& source) {
    auto fromVolleys = source.getComponent<mbPlayerBulletBaseEditor>();
    if (!fromVolleys) return;
    if (auto volleys = findComponent<mbPlayerBulletBaseEditor>())
        volleys->m_BulletLaunchBase = fromVolleys->m_BulletLaunchBase;
    auto fromPatterns = source.getComponent<mbPlayerBulletPatternEditor>();
    // Each missing component on the template ends the load here; what was copied before stays, and
    // the closing log line is not reached.
    if (!fromPatterns) return;
    if (auto patterns = findComponent<mbPlayerBulletPatternEditor>())
        patterns->m_BulletLaunchPattern = fromPatterns->m_BulletLaunchPattern;
    auto fromAttack = source.getComponent<mbPlayerAttackPatternEditor>();
    if (!fromAttack) return;
    if (auto attack = findComponent<mbPlayerAttackPatternEditor>()) {
        auto& table = attack->m_BulletLaunchPatternTable;
        const auto& given = fromAttack->m_BulletLaunchPatternTable;
        // The template's table is meant to be at least as long; positions it lacks keep theirs.
        for (size_t i = 0; i < table.size() && i < given.size(); ++i) table[i] = given[i];
    }
    Sys::cDebug::Log("読み込みました.");
}

}  // namespace Braxo::Tool::PAT
