/*
 * Registers the content's classes with the engine's type registry, after installing the asset
 * loaders. It is one flat list: the download, text, shader-list and icon classes first, then the
 * master-data assets.
 */
#include "content/content_types.h"

#include "content/asset_holders.h"
#include "content/content_loaders.h"
#include "content/download_host.h"
#include "content/icon_atlas.h"
#include "content/icon_classes.h"
#include "content/localization.h"
#include "content/master/master_records.h"

namespace Braxo {

// Nothing is discovered automatically: this call makes a new content class known by name only once
// the class has its own line here.
void registerContentTypes() {
    // This step has its own once-only flag, while the registrations below run on every call.
    Sys::installContentLoaders();
    registerType<Sys::mbDownloadHost>();
    registerType<Sys::mbLocalize>();
    registerType<Sys::soMasterData>();
    registerType<Sys::soShaderList>();
    registerType<Common::soIconAtlas>();
    registerType<Common::mbHomeUnit>();
    // The master-data assets, so that their bundles' data records are read by class name.
    registerType<GM::soAccessoryData>();
    registerType<GM::soActionSkillData>();
    registerType<GM::soBombData>();
    registerType<GM::soBossData>();
    registerType<GM::soCardData>();
    registerType<GM::soChallengeData>();
    registerType<GM::soCustomSkillData>();
    registerType<GM::soEnemyData>();
    registerType<GM::soExchangeData>();
    registerType<GM::soExpTableData>();
    registerType<GM::soFollowerData>();
    registerType<GM::soGachaData>();
    registerType<GM::soGimmickData>();
    registerType<GM::soHomeBannerData>();
    registerType<GM::soItemData>();
    registerType<GM::soLoginBonusData>();
    registerType<GM::soPartySkillData>();
    registerType<GM::soPassiveSkillData>();
    registerType<GM::soRuneData>();
    registerType<GM::soSettingData>();
    registerType<GM::soShopData>();
    registerType<GM::soSpecialSpecData>();
    registerType<GM::soSpriteData>();
    registerType<GM::soStageData>();
    registerType<GM::soUnitData>();
    registerType<GM::soWeeklyRankingData>();
}

}  // namespace Braxo
