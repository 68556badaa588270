// Readying the attack-pattern tool's scene: the tool runs no battle, so nothing else loads what its
// party and bullets read. The battle assets, the sound effects, the master data and the party's unit
// bundles come in first; then the bullet and party managers start, and once the party's unit stands
// on the field the tool's own start step runs.
#include "battle/party/player_info.h"
#include "battle/party/player_information.h"
#include "battle/party/player_man.h"
#include "content/asset_holders.h"
#include "content/asset_names.h"
#include "content/master/master_data.h"
#include "content/resources.h"
#include "core/debug.h"
#include "core/debug_setting.h"
#include "devtools/pat_manager.h"
#include "engine/assets/asset_types.h"

namespace Braxo::Tool::PAT {

namespace {

// The roster of the tool's party: each unit from its authored parameters and model.
void TakeParty(Play::mbPlayerMan& party, const std::vector<int>& units) {
    party.m_PlayerInfo.clear();
    party.m_LoadPlayerInfo.clear();
    party.m_PlayerOrgs.clear();
    for (int id : units) {
        auto asset = Sys::cResources::Load(Sys::cAssetNameManager::GetUnitParamPath(id));
        std::shared_ptr<Play::soPlayerInfo> params;
        if (auto data = asset.as<DataAsset>()) params = data->record<Play::soPlayerInfo>();
        if (!params || !params->m_PlayerInfo) {
            Sys::cDebug::LogWarningFormat("attack-pattern tool: unit {0} has no parameter asset", id);
            continue;
        }
        auto record = std::make_shared<Play::cPlayerInformation>(*params->m_PlayerInfo);
        record->hP = record->life;
        record->chargeOfSkill1 = 1;
        record->chargeOfBomb = 1;
        party.m_PlayerInfo.push_back(std::move(record));
        party.m_LoadPlayerInfo.push_back(id);
        party.m_PlayerOrgs.push_back(
            Sys::cResources::Load<GameObject>(Sys::cAssetNameManager::GetUnitAssetPath(id)));
    }
    party.PreparePassiveSkill();
}

}  // namespace

Routine mbPATManager::PrepareScene() {
    auto party = findComponent<Play::mbPlayerMan>(true);
    auto bullets = getComponent<Play::mbBulletMan>();
    if (Sys::cDebugSetting::isAssetBundleDownload()) {
        if (!Sys::cSeAsset::isDownloaded()) Sys::cSeAsset::Download(false);
        Sys::cPlayAsset::Download();
        Sys::cMasterData::Download();
        if (party) Sys::cAssetNameManager::DownloadUnitAssetBundle(party->m_LoadPlayerInfo);
        co_await asLongAs([] {
            return Sys::cResources::IsLoading() || !Sys::cPlayAsset::isDownloaded() ||
                   !Sys::cSeAsset::isDownloaded() || !Sys::cMasterData::isDownloaded();
        });
    }
    if (!GM::cSettingData::isDoneStartup()) GM::cSettingData::Startup();
    if (!GM::cItemData::isDoneStartup()) GM::cItemData::Startup();
    if (!GM::cPassiveSkill::isDoneStartup()) GM::cPassiveSkill::Startup();
    if (!GM::cSpecialSpec::isDoneStartup()) GM::cSpecialSpec::Startup();
    co_await asLongAs([] {
        return !GM::cSettingData::isDoneStartup() || !GM::cItemData::isDoneStartup() ||
               !GM::cPassiveSkill::isDoneStartup() || !GM::cSpecialSpec::isDoneStartup();
    });
    // The party first: its unit goes on the field once the bullet manager is there, by then with
    // the tool's own roster in place of the signed-in player's (a developer scene has none).
    if (party) {
        const std::vector<int> units = party->m_LoadPlayerInfo;
        party->_Start();
        TakeParty(*party, units);
    }
    if (bullets) bullets->_Start();
    co_await until([bullets] { return !bullets || bullets->m_PlayerObj; });
    Start();
}

}  // namespace Braxo::Tool::PAT
