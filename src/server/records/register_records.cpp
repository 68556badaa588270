// Makes the server records known by name, for the tools that list or build records by class name.
#include "server/records/register_records.h"

#include "server/records/accessory_records.h"
#include "server/records/battle_params.h"
#include "server/records/challenge_records.h"
#include "server/records/event_records.h"
#include "server/records/gacha_records.h"
#include "server/records/gift_records.h"
#include "server/records/growth_records.h"
#include "server/records/home_records.h"
#include "server/records/item_records.h"
#include "server/records/item_reference.h"
#include "server/records/ranking_records.h"
#include "server/records/shop_records.h"
#include "server/records/sprite_records.h"
#include "server/records/stage_play_records.h"
#include "server/records/stage_records.h"
#include "server/records/unit_records.h"
#include "server/records/unit_requests.h"

namespace Braxo::Network {

// Takes one call for each record type. The types are template arguments, so a class that is
// renamed or removed stops the build here instead of dropping out of the list unnoticed. A new
// record needs its header included above and a line of its own.
void registerServerRecordTypes() {
    registerType<cAccessoryComposeMaterial>();
    registerType<cAccessoryStatus>();
    registerType<cAccessoryEffect>();
    registerType<cAccessoryMaterialItemInfo>();
    registerType<cAbleEquipAccessory>();
    registerType<cAbleEquipAccessoryList>();
    registerType<cChangeUnitAccessoryParam>();
    registerType<cAccessoryParam>();
    registerType<cAccessoryPowerUpMaterial>();
    registerType<cAccessoryComposeParam>();
    registerType<cEnemyParam>();
    registerType<cEnemyParamList>();
    registerType<cBossPartParam>();
    registerType<cBossParam>();
    registerType<cBossParamList>();
    registerType<cEnemyInfo>();
    registerType<cBossInfo>();
    registerType<cEnemyInfoList>();
    registerType<cBossInfoList>();
    registerType<cEntryInfo>();
    registerType<cConsumeItemInfo>();
    registerType<cChallengeInfo>();
    registerType<cChallengeInfoList>();
    registerType<cChallengeState>();
    // cHomeInfo holds this list as its challenge member, and iNetworkModels::SetChallengeCount
    // takes it as well.
    registerType<cChallengeStateList>();
    // Records are known by class name, so the spelling of each class counts: "Recieve" in these
    // three, "Receive" in the gift records below.
    registerType<cRecieveChallengeRewardInfo>();
    registerType<cRecieveChallengeRewardList>();
    registerType<cRecieveChallengeReward>();
    registerType<cChallengeParamInfo>();
    registerType<cGetEventInfo>();
    // Not the same record as cScoreRankingInfo further down, which is the board with its reward
    // bands and nearby users.
    registerType<cScoreRankingStageInfo>();
    registerType<cScoreRankingEventInfo>();
    registerType<cTimeAttackStageInfo>();
    registerType<cTimeAttackEventInfo>();
    registerType<cPointRankingStageInfo>();
    registerType<cPointRankingEventInfo>();
    registerType<cDefeatBossStageInfo>();
    registerType<cDefeatBossEventInfo>();
    registerType<cDefeatBossParam>();
    registerType<cInfiniteClearInfo>();
    registerType<cInfiniteEventInfo>();
    registerType<cInfiniteEventReward>();
    registerType<cInfiniteEventRewardList>();
    registerType<cGetPointStageInfo>();
    registerType<cEventPointInfo>();
    registerType<cGetPointEventInfo>();
    registerType<cGachaIdList>();
    registerType<cGachaPlayParam>();
    // The debug records are registered like the others, under no build condition.
    registerType<cDebugGachaParam>();
    registerType<cGachaInfo>();
    registerType<cGachaItem>();
    registerType<cGachaResult>();
    // This name and RegisterCouponParameter are the two in the list without a leading c, so a
    // search by that prefix passes over them.
    registerType<ResponseGetTotalGacha>();
    registerType<cGiftItem>();
    registerType<cReceiveGiftResult>();
    registerType<cReceiveGiftResultSet>();
    registerType<cReceiveGiftParam>();
    registerType<cGiftExchangeParam>();
    registerType<cDebugGiftParam>();
    registerType<RegisterCouponParameter>();
    registerType<cSendItemInfo>();
    registerType<cExpSpriteInfo>();
    registerType<cGetUnitDirectionParameter>();
    registerType<cGaugeDirectionParam>();
    registerType<cUnitResultDirectionParam>();
    registerType<cUnitAddExpInfo>();
    registerType<cOverLimitParam>();
    registerType<cOverLimitCostList>();
    registerType<cRarityUpParam>();
    registerType<cGradeUpParam>();
    registerType<cResultUpdateCustomSkill>();
    registerType<cResultRemoveUnuseCustomSkill>();
    registerType<cExpTicketInfo>();
    registerType<cUnitExpInfo>();
    registerType<cUnitExpTicketInfo>();
    registerType<cUnitExpTicketList>();
    // access_locate is the raw target text; view, option and page are worked out from it by
    // methods and are not fields of the record.
    registerType<cHomeBanner>();
    // The five rewards are flat, numbered fields here. Code that wants them as a sequence converts
    // the record to an array, in which a group without a category is empty.
    registerType<cLoginBonusItem>();
    // Its members reach into other groups: the weekly board and the challenge list have their own
    // lines in this function. cUserNoticeCount, which it also points to, is only forward-declared
    // in its header and has no line here.
    registerType<cHomeInfo>();
    // cItemInfoSortComparer from the same header is left out: it has no fields to describe and
    // only orders items.
    registerType<cItemInfo>();
    registerType<cItemInfoList>();
    // Its three-argument constructor would suppress the implicit default one, so the class
    // declares a default constructor too; a record built from its name alone has no arguments to
    // pass.
    registerType<cItemInfoLightness>();
    registerType<cStrengthStoneInfo>();
    registerType<cRankingUserInfo>();
    // Registered in its own right and also the base of the five board records below. Its
    // m_avatarCount is not described as a field, so a newly built list holds -1 until
    // avatarLength() counts.
    registerType<cRankingUserList>();
    // Despite the name, the score, time-attack and point boards use these reward bands as well.
    registerType<cWeeklyRankingRewardInfo>();
    // This record and the next two add the same two fields to the base but are separate types, so
    // each needs its own line.
    registerType<cScoreRankingInfo>();
    registerType<cTimeAttackRankingInfo>();
    registerType<cPointRankingInfo>();
    registerType<cFinishedRankingDetail>();
    // Adds a second set of bands for points, and has no list of nearby users as the three event
    // boards do.
    registerType<cWeeklyRankingDetail>();
    registerType<cWeeklyRankingInfo>();
    registerType<cWeeklyRankingList>();
    registerType<cFinishedRankingInfo>();
    // The position in the list is the stage category, so a category without finished events still
    // needs its entry, or the later ones would answer for the wrong category.
    registerType<cFinishedRankingList>();
    // The base of the next three, which add their own value, its change and next_rank_delta. That
    // last one is a float for times and an integer for scores and points.
    registerType<cUserRankInfo>();
    registerType<cUserTimeRankInfo>();
    registerType<cUserScoreRankInfo>();
    registerType<cUserPointRankInfo>();
    // Stands alone, without a rank. It holds both totals, not the gain: 120 before and 150 now
    // mean 30 points won.
    registerType<cUserEventPointInfo>();
    registerType<cShopItem>();
    registerType<cShopInfo>();
    registerType<cShopBuyParam>();
    registerType<cShopSellParam>();
    registerType<cExchangeParam>();
    registerType<cShopBuyInfo>();
    registerType<cShopSell>();
    registerType<cExchangeItem>();
    registerType<cExchangeInfo>();
    registerType<cExchangeInfoList>();
    registerType<cExchangeResultInfo>();
    registerType<cSpriteComposeParam>();
    registerType<cExpSpriteList>();
    registerType<cExpSpriteComposeInfo>();
    registerType<cSkillExpSpriteComposeInfo>();
    registerType<cSlotInfo>();
    registerType<cSlotSpriteComposeInfo>();
    registerType<cRuneComposeInfo>();
    registerType<cRuneComposeList>();
    registerType<cGetFollower>();
    registerType<cGetFollowerParam>();
    registerType<cFollowerMaterial>();
    registerType<cFollowerComposeParam>();
    registerType<cFollowerParam>();
    registerType<cFollowerInfo>();
    registerType<cFollowerInfoList>();
    registerType<cDebugSetUserLevelParameter>();
    registerType<cDebugAddItem>();
    registerType<cDebugAddUnitListParam>();
    registerType<cDebugSetUnitParam>();
    registerType<cDebugLogMessage>();
    registerType<cDebugResInfo>();
    registerType<cDebugResponse>();
    registerType<cGetStageInfoParameter>();
    registerType<cGetScoreRankingParam>();
    registerType<cReleaseDailyStageParameter>();
    registerType<cGetItemDropStageParam>();
    registerType<cStartStageParameter>();
    registerType<cSendCheckParam>();
    registerType<cStagePlayEnemy>();
    registerType<cStagePlayUnit>();
    registerType<cEndStageParameter>();
    registerType<cStageGetInfo>();
    registerType<cEndStagePlayInfo>();
    registerType<cStartStageResponse>();
    registerType<cContinueStageResponse>();
    registerType<cStageResultExpInfo>();
    registerType<cUserExpInfo>();
    registerType<cStageResultInfo>();
    registerType<cStageInfo>();
    registerType<cStageSimpleInfo>();
    registerType<cDailyStageInfo>();
    registerType<cHourStageInfo>();
    registerType<cReleaseDailyQuestInfo>();
    registerType<cNextStageInfo>();
    registerType<cStageInfoList>();
    registerType<cDailyStageList>();
    registerType<cOpenStageCategoryInfo>();
    registerType<cOpenStageCategoryList>();
    registerType<cEventStageInfo>();
    registerType<cEventStageList>();
    registerType<cItemDropStageInfo>();
    registerType<cItemDropStageList>();
    registerType<cStageDropInfo>();
    registerType<cStageRewardItemInfo>();
    registerType<cStageDropRewardInfo>();
    registerType<cTreasureInfo>();
    registerType<cTreasureList>();
    registerType<cUnitSkillData>();
    registerType<cActionSkillData>();
    registerType<cPassiveSkillData>();
    registerType<cBombParam>();
    registerType<cEquipEffectParam>();
    registerType<cCustomSkill>();
    registerType<cCustomSkillComposeInfo>();
    // Items carry this record as unit_info, and cRankingUserInfo::getAvatarUnitData fills one for
    // an icon.
    registerType<cUnitData>();
    registerType<cUserUnitList>();
    registerType<cPartyInfo>();
    registerType<cPartyList>();
    registerType<cAllUserUnitInfo>();
    registerType<cSendUnitInfo>();
    registerType<cAddUnitParam>();
    // A different record from cUnitAddExpInfo above; the two names differ only in their ending.
    registerType<cUnitAddExpParam>();
    registerType<cUpdateCustomSkillInfo>();
}

}  // namespace Braxo::Network
