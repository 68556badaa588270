// A listener of every action of the game screens' groups that notes which method heard what: the
// method name, and the error code of a failure or whether a record came with a success.
#pragma once

#include <string>
#include <vector>

#include "server/actions/challenge_listeners.h"
#include "server/actions/event_listeners.h"
#include "server/actions/gacha_listeners.h"
#include "server/actions/shop_listeners.h"
#include "server/actions/stage_listeners.h"
#include "server/actions/tool_listeners.h"
#include "server/actions/unit_listeners.h"
#include "server/records/accessory_records.h"
#include "server/records/challenge_records.h"
#include "server/records/event_records.h"
#include "server/records/gacha_records.h"
#include "server/records/gift_records.h"
#include "server/records/home_records.h"
#include "server/records/shop_records.h"
#include "server/records/sprite_records.h"
#include "server/records/stage_play_records.h"
#include "server/records/unit_requests.h"
#include "server/user_records.h"

namespace Braxo::Network::Testing {

// Lets a test see which callback ran, in what order and with what outcome. Every override ends in
// heard, which appends one entry to calls; a failed grade-up also leaves its whole list of codes
// in codes_. Nothing here clears either vector, so a listener used for two requests in a row holds
// the entries of both, oldest first. The public bases let one object be passed wherever one of
// these interfaces is wanted. A new pure virtual method in a base makes the class abstract until
// it is overridden here.
class RecordingListener final : public iGetChallengeListListener,
                                public iRecieveChallengeRewardListener,
                                public iGetScoreRankingEventInfoListener,
                                public iGetPointRankingEventInfoListener,
                                public iGetDefeatBossEventInfoListener,
                                public iGetTimeAttackEventInfoListener,
                                public iGetInfiniteEventInfoListener,
                                public iGetPointGetEventInfoListener,
                                public iGetFinishedRankingListListener,
                                public iGachaInfoListener,
                                public iGachaListListener,
                                public iGachaPlayListener,
                                public IGetTotalGachaListener,
                                public iShopInfoListener,
                                public iShopBuyListener,
                                public iShopBuyConsumptionListener,
                                public iShopSellListener,
                                public iShopShuffleListener,
                                public iExchangeInfoListener,
                                public iGetGiftListListener,
                                public iReceiveGiftListener,
                                public iReceiveGiftAllListener,
                                public iExchangeCardListener,
                                public iGiftCustomSkillListener,
                                public iDebugGiftListener,
                                public IRegisterCouponListener,
                                public iHomeBannerListener,
                                public iGetHomeInfoListener,
                                public iLoginBonusListener,
                                public iReceiveRankingRewardListener,
                                public iGetStageListListener,
                                public iGetStageInfoListener,
                                public iGetDailyStageListListener,
                                public iGetGuerrillaStageListListener,
                                public iGetEventStageListListener,
                                public iGetStageDropRewardListener,
                                public iStartStageListener,
                                public iContinueStageListener,
                                public iRetryStageListener,
                                public iRetireStageListener,
                                public iEndStageListener,
                                public iGetScoreRankingListener,
                                public iGetOpenStageCategoryListener,
                                public iReleaseDailyStageListener,
                                public iGetItemDropStageListListener,
                                public iGetEnemyParamListListener,
                                public iGetBossParamListListener,
                                public iExpSpriteComposeListener,
                                public iSkillExpSpriteComposeListener,
                                public iSlotSpriteComposeListener,
                                public iComposeRuneListener,
                                public iFollowerListener,
                                public iAddGemListener,
                                public iAddCoinListener,
                                public iDebugSetUserLevelListener,
                                public iDebugAddItemListener,
                                public iDebugReleaseAllAdventureStageListener,
                                public iDebugUpdateAllTutorialListener,
                                public iDebugDeleteDisableRankingUserListener,
                                public iDebugActionListener,
                                public iRuduGetUnitInfoListener,
                                public iGetUserUnitInfoListener,
                                public iGetUserUnitListListener,
                                public iAddUnitListener,
                                public iSetPartyUnitListener,
                                public iGetPartyInfoListener,
                                public iUpdatePartyListListener,
                                public iGetPartyListListener,
                                public iStrengthCompositionListener,
                                public iOverLimitListener,
                                public iRarityUpListener,
                                public iGradeUpListener,
                                public iLookNewUnitListener,
                                public iAddExpListener,
                                public iGetOverLimitParamListener,
                                public iRarityUpParamListener,
                                public iGradeUpParamListener,
                                public iRecalculateUnitParamListener,
                                public iGetOverLimitItemListener,
                                public iUpdateCustomSkillListener,
                                public iGetUserAllUnitInfoListListener,
                                public iGetUserItemListListener,
                                public iGetExpTicketInfoListener,
                                public iGetUnitExpTicketListListener,
                                public iComposeUnitAccessoryListener,
                                public iAccessoryListener,
                                public iAccessoryListListener,
                                public iUnitAccessoryListener {
  public:
    struct Heard {
        // The name is a literal typed in each override, not derived from the function, so the
        // compiler can't tell when the two drift apart: after renaming a method, change its string
        // too. heard fills this struct by position, name first and value second, so the two
        // members have to stay in this order. Two overloads may share one name, as
        // onSuccessUpdateCustomSkill does.
        std::string method;
        // The meaning depends on the method. A failure stores its error code, a success that
        // carries a reply stores 1 or 0 for its presence, and a success without a parameter keeps
        // heard's default of 0. So {"onSuccessAddGem", 0} is the normal entry for that call, while
        // {"onSuccessShopBuy", 0} means that the reply tested false. Look at the method before
        // judging the value.
        int value = 0;
    };
    std::vector<Heard> calls;
    std::vector<int> codes_;

    void heard(std::string method, int value = 0) { calls.push_back({std::move(method), value}); }

    void onSuccessGetChallengeList(cReply<cChallengeInfoList> reply) override {
        // The reply is tested as a condition and then dropped, so the entry says whether a record
        // came but nothing of its fields. A test that needs the contents has to read the record
        // another way, for example through readReply.
        heard("onSuccessGetChallengeList", reply ? 1 : 0);
    }
    void onFailedGetChallengeList(int code) override { heard("onFailedGetChallengeList", code); }
    void onSuccessGetChallengeStateList(cReply<cChallengeStateList> reply) override {
        // The list and state list callbacks differ by one word in the name, and the value has the
        // same form for both, so a test has to compare the name to know which of the two requests
        // was answered.
        heard("onSuccessGetChallengeStateList", reply ? 1 : 0);
    }
    void onFailedGetChallengeStateList(int code) override { heard("onFailedGetChallengeStateList", code); }
    void onSuccessRecieveChallengeReward(cReply<cRecieveChallengeRewardList> reply) override {
        // The spelling "Recieve" is part of the interface's method name and is repeated in the
        // string. Correcting it in the method alone would fail to compile because of override;
        // correcting it in the string alone would compile, and tests that look for the old name
        // would stop matching.
        heard("onSuccessRecieveChallengeReward", reply ? 1 : 0);
    }
    void onFailedRecieveChallengeReward(int code) override { heard("onFailedRecieveChallengeReward", code); }
    void onSuccessRecieveAllChallengeRewards(cReply<cRecieveChallengeRewardList> reply) override {
        // Takes the same record type as the callback for a single reward. The signature can't tell
        // the two apart, so the name in the entry is what shows that the reply was routed to the
        // callback for all rewards.
        heard("onSuccessRecieveAllChallengeRewards", reply ? 1 : 0);
    }
    void onFailedRecieveAllChallengeRewards(int code) override {
        // The code is stored unchanged, with no mapping or range check. A code of 1 gives the
        // value 1, the same number that a success with a record gives, so the "onFailed" in the
        // name is what marks the entry as a failure.
        heard("onFailedRecieveAllChallengeRewards", code);
    }
    void onSuccessGetScoreRankingEventInfo(cReply<cScoreRankingEventInfo> reply) override {
        // This callback takes the event's own record, cScoreRankingEventInfo, while the two
        // ranking callbacks after it take cScoreRankingInfo. The types are close in name but not
        // interchangeable in an override: swapping them would no longer match the base method.
        heard("onSuccessGetScoreRankingEventInfo", reply ? 1 : 0);
    }
    void onFailedGetScoreRankingEventInfo(int code) override {
        heard("onFailedGetScoreRankingEventInfo", code);
    }
    void onSuccessGetDailyScoreRankingInfo(cReply<cScoreRankingInfo> reply) override {
        // The daily ranking and the plain ranking share cScoreRankingInfo, so a reply sent to the
        // wrong one of them would still compile. The separate names in calls make such a mix-up
        // visible to a test.
        heard("onSuccessGetDailyScoreRankingInfo", reply ? 1 : 0);
    }
    void onFailedGetDailyScoreRankingInfo(int code) override {
        heard("onFailedGetDailyScoreRankingInfo", code);
    }
    void onSuccessGetScoreRankingInfo(cReply<cScoreRankingInfo> reply) override {
        heard("onSuccessGetScoreRankingInfo", reply ? 1 : 0);
    }
    void onFailedGetScoreRankingInfo(int code) override { heard("onFailedGetScoreRankingInfo", code); }
    void onSuccessGetPointRankingEventInfo(cReply<cPointRankingEventInfo> reply) override {
        heard("onSuccessGetPointRankingEventInfo", reply ? 1 : 0);
    }
    void onFailedGetPointRankingEventInfo(int code) override {
        heard("onFailedGetPointRankingEventInfo", code);
    }
    void onSuccessGetDailyPointRankingInfo(cReply<cPointRankingInfo> reply) override {
        // As with the score rankings, the daily callback has its own entry name, but it takes the
        // point ranking's record, cPointRankingInfo, and not the event record of the callback
        // above.
        heard("onSuccessGetDailyPointRankingInfo", reply ? 1 : 0);
    }
    void onFailedGetDailyPointRankingInfo(int code) override {
        heard("onFailedGetDailyPointRankingInfo", code);
    }
    void onSuccessGetDefeatBossEventInfo(cReply<cDefeatBossEventInfo> reply) override {
        heard("onSuccessGetDefeatBossEventInfo", reply ? 1 : 0);
    }
    void onFailedGetDefeatBossEventInfo(int code) override { heard("onFailedGetDefeatBossEventInfo", code); }
    void onSuccessGetTimeAttackEventInfo(cReply<cTimeAttackEventInfo> reply) override {
        heard("onSuccessGetTimeAttackEventInfo", reply ? 1 : 0);
    }
    void onFailedGetTimeAttackEventInfo(int code) override { heard("onFailedGetTimeAttackEventInfo", code); }
    void onSuccessGetDailyTimeAttackRanking(cReply<cTimeAttackRankingInfo> reply) override {
        // The time attack event and its daily ranking are heard separately. If one action leads to
        // both callbacks, calls holds two entries in the order of arrival, and a test can check
        // that order by index.
        heard("onSuccessGetDailyTimeAttackRanking", reply ? 1 : 0);
    }
    void onFailedGetDailyTimeAttackRanking(int code) override {
        heard("onFailedGetDailyTimeAttackRanking", code);
    }
    void onSuccessGetInfiniteEventInfo(cReply<cInfiniteEventInfo> reply) override {
        heard("onSuccessGetInfiniteEventInfo", reply ? 1 : 0);
    }
    void onFailedGetInfiniteEventInfo(int code) override { heard("onFailedGetInfiniteEventInfo", code); }
    void onSuccessGetInfiniteAllRewardList(cReply<cInfiniteEventRewardList> reply) override {
        // Holds 1 for a reply that is present, whatever the number of rewards in it. The value is
        // a flag, so a test can't use it to check the length of the list.
        heard("onSuccessGetInfiniteAllRewardList", reply ? 1 : 0);
    }
    void onFailedGetInfiniteAllRewardList(int code) override {
        heard("onFailedGetInfiniteAllRewardList", code);
    }
    void onSuccessGetPointGetEventInfo(cReply<cGetPointEventInfo> reply) override {
        // The words are in a different order in the method, "PointGet", and in its record,
        // cGetPointEventInfo. The string follows the method, which is the name a test has to
        // expect.
        heard("onSuccessGetPointGetEventInfo", reply ? 1 : 0);
    }
    void onFailedGetPointGetEventInfo(int code) override { heard("onFailedGetPointGetEventInfo", code); }
    void onSuccessGetFinishedRankingList(cReply<cFinishedRankingList> reply) override {
        heard("onSuccessGetFinishedRankingList", reply ? 1 : 0);
    }
    void onFailedGetFinishedRankingList(int code) override { heard("onFailedGetFinishedRankingList", code); }
    void onSuccessGetFinishedRanking(cReply<cFinishedRankingDetail> reply) override {
        // This name is the beginning of "onSuccessGetFinishedRankingList", which is recorded
        // above. Tests should compare whole names: a search by prefix for the detail callback
        // would also match the list callback.
        heard("onSuccessGetFinishedRanking", reply ? 1 : 0);
    }
    void onFailedGetFinishedRanking(int code) override { heard("onFailedGetFinishedRanking", code); }
    void onSuccessGetGachaInfo(cReplyArray<cGachaInfo> reply) override {
        // A cReplyArray is tested in the same way as a cReply, as one condition on the whole
        // reply. No element is looked at or counted here.
        heard("onSuccessGetGachaInfo", reply ? 1 : 0);
    }
    void onFailedGetGachaInfo(int code) override { heard("onFailedGetGachaInfo", code); }
    void onSuccessGetGachaList(cReplyArray<cGachaItem> reply) override {
        heard("onSuccessGetGachaList", reply ? 1 : 0);
    }
    void onFailedGetGachaList(int code) override { heard("onFailedGetGachaList", code); }
    void onSuccessGachaPlay(cReply<cGachaResult> reply) override {
        // The play result is reduced to its presence as well. The onDebugGacha callback of this
        // group has no such flag: it takes an int and stores it as it comes, so its value has to
        // be read as a code although its name contains no "onFailed".
        heard("onSuccessGachaPlay", reply ? 1 : 0);
    }
    void onFailedGachaPlay(int code) override { heard("onFailedGachaPlay", code); }
    void onDebugGacha(int code) override { heard("onDebugGacha", code); }
    void OnGetTotalGachaResponse(cReply<ResponseGetTotalGacha> reply) override {
        // The name starts with a capital "O" and has neither "Success" nor "Failed" in it, so a
        // test that sorts entries by those words has to treat it apart. This class overrides no
        // failure method to go with it; a reply that tests false appears as the value 0 under this
        // same name.
        heard("OnGetTotalGachaResponse", reply ? 1 : 0);
    }
    void onSuccessShopInfo(cReplyArray<cShopInfo> reply) override {
        heard("onSuccessShopInfo", reply ? 1 : 0);
    }
    void onFailedShopInfo(int code) override { heard("onFailedShopInfo", code); }
    void onSuccessShopBuy(cReply<cShopBuyInfo> reply) override { heard("onSuccessShopBuy", reply ? 1 : 0); }
    void onFailedShopBuy(int code) override { heard("onFailedShopBuy", code); }
    void onSuccessShopBuyConsumption(cReply<cShopBuyInfo> reply) override {
        // Buying and buying a consumption both deliver cShopBuyInfo. The shorter name
        // "onSuccessShopBuy" is a prefix of this one, so the whole string has to be compared to
        // tell which purchase was answered.
        heard("onSuccessShopBuyConsumption", reply ? 1 : 0);
    }
    void onFailedShopBuyConsumption(int code) override { heard("onFailedShopBuyConsumption", code); }
    void onSuccessShopSell(cReply<cShopSell> reply) override { heard("onSuccessShopSell", reply ? 1 : 0); }
    void onFailedShopSell(int code) override { heard("onFailedShopSell", code); }
    void onSuccessShopShuffle(cReplyArray<cShopInfo> reply) override {
        // A shuffle answers with the same array of cShopInfo as a plain shop info request. The
        // entry's name shows that it came as the result of a shuffle.
        heard("onSuccessShopShuffle", reply ? 1 : 0);
    }
    void onFailedShopShuffle(int code) override { heard("onFailedShopShuffle", code); }
    void onSuccessGetExchangeInfo(cReply<cExchangeInfoList> reply) override {
        heard("onSuccessGetExchangeInfo", reply ? 1 : 0);
    }
    void onFailedGetExchangeInfo(int code) override { heard("onFailedGetExchangeInfo", code); }
    void onSuccessExchangeItem(cReply<cExchangeResultInfo> reply) override {
        // The exchange group has two successes with different records, the list of exchanges and
        // the result of one. Each has its own failure method, so an entry also shows which of the
        // two steps went wrong.
        heard("onSuccessExchangeItem", reply ? 1 : 0);
    }
    void onFailedExchangeItem(int code) override { heard("onFailedExchangeItem", code); }
    void onSuccessGetGiftList(cReplyArray<cGiftItem> reply) override {
        heard("onSuccessGetGiftList", reply ? 1 : 0);
    }
    void onFailedGetGiftList(int code) override { heard("onFailedGetGiftList", code); }
    void onSuccessReceiveGift(cReply<cReceiveGiftResultSet> reply) override {
        // cReceiveGiftResultSet is shared by three callbacks here: receiving one gift, receiving
        // all gifts and exchanging a card. For a wrong route among them the types give no warning,
        // and the recorded name is the check.
        heard("onSuccessReceiveGift", reply ? 1 : 0);
    }
    void onFailedReceiveGift(int code) override { heard("onFailedReceiveGift", code); }
    void onSuccessReceiveGiftAll(cReply<cReceiveGiftResultSet> reply) override {
        heard("onSuccessReceiveGiftAll", reply ? 1 : 0);
    }
    void onFailedReceiveGiftAll(int code) override { heard("onFailedReceiveGiftAll", code); }
    void onSuccessGetAbleExchangeList(cReply<cItemInfoList> reply) override {
        // The card exchange listener answers two questions, what can be exchanged and what the
        // exchange gave. This one takes cItemInfoList, the type that onSuccessGetUserItemList
        // takes as well.
        heard("onSuccessGetAbleExchangeList", reply ? 1 : 0);
    }
    void onFailedGetAbleExchangeList(int code) override { heard("onFailedGetAbleExchangeList", code); }
    void onSuccessExchangeCard(cReply<cReceiveGiftResultSet> reply) override {
        heard("onSuccessExchangeCard", reply ? 1 : 0);
    }
    void onFailedExchangeCard(int code) override { heard("onFailedExchangeCard", code); }
    void onSuccessGetGiftCustomSkillInfo(cReply<cCustomSkill> reply) override {
        heard("onSuccessGetGiftCustomSkillInfo", reply ? 1 : 0);
    }
    void onFailedGetGiftCustomSkillInfo(int code) override { heard("onFailedGetGiftCustomSkillInfo", code); }
    void onSuccessUpdateCustomSkill(cReply<cUnitData> reply) override {
        // One of two overloads of this name. This one takes cUnitData and the other, further down,
        // takes cResultUpdateCustomSkill; both record the same string, so an entry alone doesn't
        // say which ran. The single onFailedUpdateCustomSkill below overrides that method for any
        // base that declares it with an int, so its entries don't name the interface either.
        heard("onSuccessUpdateCustomSkill", reply ? 1 : 0);
    }
    void onFailedUpdateCustomSkill(int code) override { heard("onFailedUpdateCustomSkill", code); }
    void onSuccessConvertCustomSkillToItem() override { heard("onSuccessConvertCustomSkillToItem"); }
    void onFailedConvertCustomSkillToItem(int code) override {
        // The success method of this pair takes no reply and records 0 each time it runs. A test
        // for the conversion should therefore look for the success name and not expect a value of
        // 1.
        heard("onFailedConvertCustomSkillToItem", code);
    }
    void onSuccessDebugAddItem(cReplyArray<cGiftItem> reply) override {
        // Don't confuse this with onSuccessAddItem further down. This one takes an array of gift
        // items and records its presence, while the other has no parameter, so on a normal reply
        // the values are 1 here and 0 there.
        heard("onSuccessDebugAddItem", reply ? 1 : 0);
    }
    void onFailedDebugAddItem(int code) override { heard("onFailedDebugAddItem", code); }
    void OnRegisterCouponResponse(cReply<ResponseRegisterCoupon> reply) override {
        // The second callback in this class with a capital "O" and no success or failure in its
        // name. The entry's value is the presence flag and never an error code; a test that needs
        // the coupon's outcome has to read it from the record.
        heard("OnRegisterCouponResponse", reply ? 1 : 0);
    }
    void onSuccessGetBanner(cReplyArray<cHomeBanner> reply) override {
        heard("onSuccessGetBanner", reply ? 1 : 0);
    }
    void onFailedGetBanner(int code) override { heard("onFailedGetBanner", code); }
    void onSuccessGetHomeInfo(cReply<cHomeInfo> reply) override {
        heard("onSuccessGetHomeInfo", reply ? 1 : 0);
    }
    void onFailedGetHomeInfo(int code) override { heard("onFailedGetHomeInfo", code); }
    void onSuccessGetLoginBonus(cReplyArray<cLoginBonusItem> reply) override {
        // The login bonus listener also has onDebugLoginBonus, which stores its int argument
        // unchanged. The value 1 thus means that a reply came in this entry, but is just the code
        // 1 in an "onDebugLoginBonus" entry.
        heard("onSuccessGetLoginBonus", reply ? 1 : 0);
    }
    void onFailedGetLoginBonus(int code) override { heard("onFailedGetLoginBonus", code); }
    void onDebugLoginBonus(int code) override { heard("onDebugLoginBonus", code); }
    void onSuccessReceiveRankingReward() override { heard("onSuccessReceiveRankingReward"); }
    void onFailedReceiveRankingReward(int code) override { heard("onFailedReceiveRankingReward", code); }
    void onSuccessGetStageList(cReply<cStageInfoList> reply) override {
        heard("onSuccessGetStageList", reply ? 1 : 0);
    }
    void onFailedGetStageList(int code) override { heard("onFailedGetStageList", code); }
    void onSuccessGetStageInfo(cReply<cStageInfo> reply) override {
        heard("onSuccessGetStageInfo", reply ? 1 : 0);
    }
    void onFailedGetStageInfo(int code) override { heard("onFailedGetStageInfo", code); }
    void onSuccessGetDailyStageList(cReply<cDailyStageList> reply) override {
        // cDailyStageList is the reply for the daily stages, the guerrilla stages and the release
        // of a daily stage. The three callbacks differ in their names alone, so tests of stage
        // lists have to check the name as well as the flag.
        heard("onSuccessGetDailyStageList", reply ? 1 : 0);
    }
    void onFailedGetDailyStageList(int code) override { heard("onFailedGetDailyStageList", code); }
    void onSuccessGetGuerrillaStageList(cReply<cDailyStageList> reply) override {
        heard("onSuccessGetGuerrillaStageList", reply ? 1 : 0);
    }
    void onFailedGetGuerrillaStageList(int code) override { heard("onFailedGetGuerrillaStageList", code); }
    void onSuccessGetEventStageList(cReply<cEventStageList> reply) override {
        heard("onSuccessGetEventStageList", reply ? 1 : 0);
    }
    void onFailedGetEventStageList(int code) override { heard("onFailedGetEventStageList", code); }
    void onSuccessGetStageDropReward(cReply<cStageDropRewardInfo> reply) override {
        heard("onSuccessGetStageDropReward", reply ? 1 : 0);
    }
    void onFailedGetStageDropReward(int code) override { heard("onFailedGetStageDropReward", code); }
    void onSuccessStartStage(cReply<cStartStageResponse> reply) override {
        // Starting and ending a stage bring a record and give a presence flag. Continuing,
        // retrying and retiring take no argument on success, so a full run that is started,
        // continued and ended gives the values 1, 0 and 1 when both records are present.
        heard("onSuccessStartStage", reply ? 1 : 0);
    }
    void onFailedStartStage(int code) override { heard("onFailedStartStage", code); }
    void onSuccessContinueStage() override { heard("onSuccessContinueStage"); }
    void onFailedContinueStage(int code) override { heard("onFailedContinueStage", code); }
    void onSuccessRetryStage() override { heard("onSuccessRetryStage"); }
    void onFailedRetryStage(int code) override { heard("onFailedRetryStage", code); }
    void onSuccessRetireStage() override { heard("onSuccessRetireStage"); }
    void onFailedRetireStage(int code) override { heard("onFailedRetireStage", code); }
    void onSuccessEndStage(cReply<cStageResultInfo> reply) override {
        // The end of a stage and the sending of check data are separate callbacks with separate
        // entries. If both are reported, their order in calls is the order in which they were
        // called, as heard appends at the end.
        heard("onSuccessEndStage", reply ? 1 : 0);
    }
    void onFailedEndStage(int code) override { heard("onFailedEndStage", code); }
    void onSuccessSendCheckData() override { heard("onSuccessSendCheckData"); }
    void onFailedSendCheckData(int code) override { heard("onFailedSendCheckData", code); }
    void onSuccessGetScoreRanking(cReply<cRankingUserList> reply) override {
        heard("onSuccessGetScoreRanking", reply ? 1 : 0);
    }
    void onFailedGetScoreRanking(int code) override { heard("onFailedGetScoreRanking", code); }
    void onSuccessGetOpenStageCategory(cReply<cOpenStageCategoryList> reply) override {
        heard("onSuccessGetOpenStageCategory", reply ? 1 : 0);
    }
    void onFailedGetOpenStageCategory(int code) override { heard("onFailedGetOpenStageCategory", code); }
    void onSuccessReleaseDailyStage(cReply<cDailyStageList> reply) override {
        // Releasing a stage answers with a whole cDailyStageList, not with a bare success. A 0
        // here therefore means that the list was absent, unlike the 0 of the callbacks that take
        // no reply.
        heard("onSuccessReleaseDailyStage", reply ? 1 : 0);
    }
    void onFailedReleaseDailyStage(int code) override { heard("onFailedReleaseDailyStage", code); }
    void onSuccessGetItemDropStageList(cReply<cItemDropStageList> reply) override {
        heard("onSuccessGetItemDropStageList", reply ? 1 : 0);
    }
    void onFailedGetItemDropStageList(int code) override { heard("onFailedGetItemDropStageList", code); }
    void onSuccessGetEnemyParamList(cReply<cEnemyParamList> reply) override {
        heard("onSuccessGetEnemyParamList", reply ? 1 : 0);
    }
    void onFailedGetEnemyParamList(int code) override { heard("onFailedGetEnemyParamList", code); }
    void onSuccessGetBossParamList(cReply<cBossParamList> reply) override {
        heard("onSuccessGetBossParamList", reply ? 1 : 0);
    }
    void onFailedGetBossParamList(int code) override { heard("onFailedGetBossParamList", code); }
    void onSuccessGetExpSpriteComposeInfo(cReply<cExpSpriteComposeInfo> reply) override {
        // Reading the compose info and adding the experience are two steps with their own records:
        // cExpSpriteComposeInfo here and cUnitAddExpInfo for the second.
        heard("onSuccessGetExpSpriteComposeInfo", reply ? 1 : 0);
    }
    void onFailedGetExpSpriteComposeInfo(int code) override {
        heard("onFailedGetExpSpriteComposeInfo", code);
    }
    void onSuccessAddExpSpriteCompose(cReply<cUnitAddExpInfo> reply) override {
        heard("onSuccessAddExpSpriteCompose", reply ? 1 : 0);
    }
    void onFailedAddExpSpriteCompose(int code) override { heard("onFailedAddExpSpriteCompose", code); }
    void onSuccessGetSkillExpSpriteComposeInfo(cReply<cSkillExpSpriteComposeInfo> reply) override {
        heard("onSuccessGetSkillExpSpriteComposeInfo", reply ? 1 : 0);
    }
    void onFailedGetSkillExpSpriteComposeInfo(int code) override {
        heard("onFailedGetSkillExpSpriteComposeInfo", code);
    }
    void onSuccessAddSkillExpSpriteCompose(cReply<cUnitAddExpInfo> reply) override {
        // Takes cUnitAddExpInfo, as do onSuccessAddExpSpriteCompose and onSuccessAddExp. The word
        // "Skill" in the string is all that separates this entry from the one for plain experience
        // sprites, so keep it when copying these lines.
        heard("onSuccessAddSkillExpSpriteCompose", reply ? 1 : 0);
    }
    void onFailedAddSkillExpSpriteCompose(int code) override {
        heard("onFailedAddSkillExpSpriteCompose", code);
    }
    void onSuccessGetSlotSpriteComposeInfo(cReply<cSlotSpriteComposeInfo> reply) override {
        heard("onSuccessGetSlotSpriteComposeInfo", reply ? 1 : 0);
    }
    void onFailedGetSlotSpriteComposeInfo(int code) override {
        heard("onFailedGetSlotSpriteComposeInfo", code);
    }
    void onSuccessExtendSlotSpriteCompose() override { heard("onSuccessExtendSlotSpriteCompose"); }
    void onFailedExtendSlotSpriteCompose(int code) override {
        // A failed extension records its code, while a successful one has no record to test and
        // records 0. A failure with code 0 would have the same value, so again the name decides
        // the outcome.
        heard("onFailedExtendSlotSpriteCompose", code);
    }
    void onSuccessGetRuneComposeList(cReply<cRuneComposeList> reply) override {
        heard("onSuccessGetRuneComposeList", reply ? 1 : 0);
    }
    void onFailedGetRuneComposeList(int code) override { heard("onFailedGetRuneComposeList", code); }
    void onSuccessComposeRune(cReply<cRuneComposeInfo> reply) override {
        heard("onSuccessComposeRune", reply ? 1 : 0);
    }
    void onFailedComposeRune(int code) override { heard("onFailedComposeRune", code); }
    void onSuccessGetFollowerList(cReply<cFollowerInfoList> reply) override {
        // All five follower successes take cFollowerInfoList: listing, adding, adding experience,
        // detail and setting. As the compiler accepts any of them for such a reply, the exact
        // string has to be right in each one.
        heard("onSuccessGetFollowerList", reply ? 1 : 0);
    }
    void onFailedGetFollowerList(int code) override { heard("onFailedGetFollowerList", code); }
    void onSuccessAddFollower(cReply<cFollowerInfoList> reply) override {
        heard("onSuccessAddFollower", reply ? 1 : 0);
    }
    void onFailedAddFollower(int code) override { heard("onFailedAddFollower", code); }
    void onSuccessAddFollowerExp(cReply<cFollowerInfoList> reply) override {
        // "onSuccessAddFollower" is a prefix of this name. Matching by whole string keeps a test
        // for an added follower from being satisfied by added experience.
        heard("onSuccessAddFollowerExp", reply ? 1 : 0);
    }
    void onFailedAddFollowerExp(int code) override { heard("onFailedAddFollowerExp", code); }
    void onSuccessGetFollowerDetail(cReply<cFollowerInfoList> reply) override {
        heard("onSuccessGetFollowerDetail", reply ? 1 : 0);
    }
    void onFailedGetFollowerDetail(int code) override { heard("onFailedGetFollowerDetail", code); }
    void onSuccessSetFollower(cReply<cFollowerInfoList> reply) override {
        heard("onSuccessSetFollower", reply ? 1 : 0);
    }
    void onFailedSetFollower(int code) override { heard("onFailedSetFollower", code); }
    void onSuccessAddGem() override { heard("onSuccessAddGem"); }
    void onFailedAddGem(int code) override { heard("onFailedAddGem", code); }
    void onSuccessAddCoin() override { heard("onSuccessAddCoin"); }
    void onFailedAddCoin(int code) override { heard("onFailedAddCoin", code); }
    void onSuccessSetUserLevel(cReply<cUserInfo> reply) override {
        // Among the debug actions, setting the user level brings a cUserInfo and records its
        // presence. Adding gems, coins or items has no reply, so their successes stay at 0 even
        // when everything went well.
        heard("onSuccessSetUserLevel", reply ? 1 : 0);
    }
    void onFailedSetUserLevel(int code) override { heard("onFailedSetUserLevel", code); }
    void onSuccessAddItem() override { heard("onSuccessAddItem"); }
    void onFailedAddItem(int code) override { heard("onFailedAddItem", code); }
    void onSuccessReleaseAllAdventureStage() override { heard("onSuccessReleaseAllAdventureStage"); }
    void onFailedReleaseAllAdventureStage(int code) override {
        heard("onFailedReleaseAllAdventureStage", code);
    }
    void onSuccessDebugUpdateAllTutorial(cReply<cTutorialState> reply) override {
        heard("onSuccessDebugUpdateAllTutorial", reply ? 1 : 0);
    }
    void onFailedDebugUpdateAllTutorial(int code) override { heard("onFailedDebugUpdateAllTutorial", code); }
    void onSuccessDebugResetAllTutorial(cReply<cTutorialState> reply) override {
        // Reset and update of all tutorials both return cTutorialState, and the flag can't show
        // which state it holds. A test that has to tell a reset from an update goes by the name;
        // one that checks the state needs the record.
        heard("onSuccessDebugResetAllTutorial", reply ? 1 : 0);
    }
    void onFailedDebugResetAllTutorial(int code) override { heard("onFailedDebugResetAllTutorial", code); }
    void onSuccessDeleteDisableRankingUser() override { heard("onSuccessDeleteDisableRankingUser"); }
    void onFailedDeleteDisableRankingUser(int code) override {
        heard("onFailedDeleteDisableRankingUser", code);
    }
    void onSuccessDebugAction(cReply<cDebugResponse> reply) override {
        heard("onSuccessDebugAction", reply ? 1 : 0);
    }
    void onFailedDebugAction(int code) override { heard("onFailedDebugAction", code); }
    void onSuccessGetUnitInfo(cReply<cUserUnitList> reply) override {
        // Despite the singular name, the reply is a cUserUnitList, the same type that
        // onSuccessGetUserUnitList takes. The callback for a single unit is
        // onSuccessGetUserUnitInfo, which takes cUnitData.
        heard("onSuccessGetUnitInfo", reply ? 1 : 0);
    }
    void onFailedGetUnitInfo(int code) override { heard("onFailedGetUnitInfo", code); }
    void onSuccessGetUserUnitInfo(cReply<cUnitData> reply) override {
        heard("onSuccessGetUserUnitInfo", reply ? 1 : 0);
    }
    void onFailedGetUserUnitInfo(int code) override { heard("onFailedGetUserUnitInfo", code); }
    void onSuccessGetUserUnitList(cReply<cUserUnitList> reply) override {
        heard("onSuccessGetUserUnitList", reply ? 1 : 0);
    }
    void onFailedGetUserUnitList(int code) override { heard("onFailedGetUserUnitList", code); }
    void onSuccessAddUnit(cReply<cUnitData> reply) override { heard("onSuccessAddUnit", reply ? 1 : 0); }
    void onFailedAddUnit(int code) override { heard("onFailedAddUnit", code); }
    void onSuccessSetPartyUnit() override { heard("onSuccessSetPartyUnit"); }
    void onFailedSetPartyUnit(int code) override { heard("onFailedSetPartyUnit", code); }
    void onSuccessGetPartyInfo(cReply<cPartyInfo> reply) override {
        heard("onSuccessGetPartyInfo", reply ? 1 : 0);
    }
    void onFailedGetPartyInfo(int code) override { heard("onFailedGetPartyInfo", code); }
    void onSuccessUpdatePartyList() override { heard("onSuccessUpdatePartyList"); }
    void onFailedUpdatePartyList(int code) override { heard("onFailedUpdatePartyList", code); }
    void onSuccessGetPartyList(cReply<cPartyList> reply) override {
        heard("onSuccessGetPartyList", reply ? 1 : 0);
    }
    void onFailedGetPartyList(int code) override { heard("onFailedGetPartyList", code); }
    void onSuccessStrengthComposition(cReply<cUnitData> reply) override {
        // cUnitData is also the reply for adding a unit, over limit, rarity up and grade up. Each
        // of these records its own name, so a test can tell which change to a unit was reported
        // although the records have one type.
        heard("onSuccessStrengthComposition", reply ? 1 : 0);
    }
    void onFailedStrengthComposition(int code) override { heard("onFailedStrengthComposition", code); }
    void onSuccessOverLimit(cReply<cUnitData> reply) override { heard("onSuccessOverLimit", reply ? 1 : 0); }
    void onFailedOverLimit(int code) override { heard("onFailedOverLimit", code); }
    void onSuccessRarityUp(cReply<cUnitData> reply) override { heard("onSuccessRarityUp", reply ? 1 : 0); }
    void onFailedRarityUp(int code) override { heard("onFailedRarityUp", code); }
    void onSuccessGradeUp(cReply<cUnitData> reply) override { heard("onSuccessGradeUp", reply ? 1 : 0); }
    void onFailedGradeUp(std::vector<int> codes) override {
        // Keeps the whole list, because an entry in calls has room for one int. It replaces the
        // previous list, so after two failures calls has two entries but codes_ holds the codes of
        // the second. Copy rather than move: the next line still reads codes, and moving from it
        // here could leave it empty and turn the recorded value into 0.
        codes_ = codes;
        // The first code stands for the list: for {12, 7} the entry holds 12 and codes_ holds
        // both. The test for empty has to come first, as front() on an empty vector is undefined
        // behaviour. A value of 0 can mean an empty list or a first code of 0; codes_ tells the
        // two apart.
        heard("onFailedGradeUp", codes.empty() ? 0 : codes.front());
    }
    void onSuccessLookNewUnit() override { heard("onSuccessLookNewUnit"); }
    void onFailedLookNewUnit(int code) override { heard("onFailedLookNewUnit", code); }
    void onSuccessAddExp(cReply<cUnitAddExpInfo> reply) override { heard("onSuccessAddExp", reply ? 1 : 0); }
    void onFailedAddExp(int code) override { heard("onFailedAddExp", code); }
    void onSuccessGetOverLimitParam(cReply<cOverLimitParam> reply) override {
        heard("onSuccessGetOverLimitParam", reply ? 1 : 0);
    }
    void onFailedGetOverLimitParam(int code) override { heard("onFailedGetOverLimitParam", code); }
    void onSuccessRarityUpParam(cReply<cRarityUpParam> reply) override {
        // The "Param" callbacks for over limit, rarity up and grade up report the parameters and
        // not the change itself. Their names extend those of the callbacks for the change, so
        // "onSuccessRarityUp" would match both if compared as a prefix.
        heard("onSuccessRarityUpParam", reply ? 1 : 0);
    }
    void onFailedRarityUpParam(int code) override { heard("onFailedRarityUpParam", code); }
    void onSuccessGradeUpParam(cReply<cGradeUpParam> reply) override {
        heard("onSuccessGradeUpParam", reply ? 1 : 0);
    }
    void onFailedGradeUpParam(int code) override { heard("onFailedGradeUpParam", code); }
    void onSuccessRecalculateUnitParam() override { heard("onSuccessRecalculateUnitParam"); }
    void onFailedRecalculateUnitParam(int code) override { heard("onFailedRecalculateUnitParam", code); }
    void onSuccessGetOverLimitItem(cReply<cOverLimitCostList> reply) override {
        heard("onSuccessGetOverLimitItem", reply ? 1 : 0);
    }
    void onFailedGetOverLimitItem(int code) override { heard("onFailedGetOverLimitItem", code); }
    void onSuccessUpdateCustomSkill(cReply<cResultUpdateCustomSkill> reply) override {
        // The overload for cResultUpdateCustomSkill. It records the same string as the overload
        // for cUnitData, so a test that needs to know which interface was called has to use a
        // listener in only one of the two roles.
        heard("onSuccessUpdateCustomSkill", reply ? 1 : 0);
    }
    void onSuccessRemoveUnuseCustomSkill(cReply<cResultRemoveUnuseCustomSkill> reply) override {
        heard("onSuccessRemoveUnuseCustomSkill", reply ? 1 : 0);
    }
    void onFailedRemoveUnuseCustomSkill(int code) override { heard("onFailedRemoveUnuseCustomSkill", code); }
    void onSuccessGetUserAllUnitInfoList(cReply<cAllUserUnitInfo> reply) override {
        heard("onSuccessGetUserAllUnitInfoList", reply ? 1 : 0);
    }
    void onFailedGetUserAllUnitInfoList(int code) override { heard("onFailedGetUserAllUnitInfoList", code); }
    void onSuccessGetUserItemList(cReply<cItemInfoList> reply) override {
        heard("onSuccessGetUserItemList", reply ? 1 : 0);
    }
    void onFailedGetUserItemList(int code) override { heard("onFailedGetUserItemList", code); }
    void onSuccessGetExpTicketInfo(cReply<cExpTicketInfo> reply) override {
        heard("onSuccessGetExpTicketInfo", reply ? 1 : 0);
    }
    void onFailedGetExpTicketInfo(int code) override { heard("onFailedGetExpTicketInfo", code); }
    void onSuccessGetUnitExpTicketList(cReply<cUnitExpTicketList> reply) override {
        heard("onSuccessGetUnitExpTicketList", reply ? 1 : 0);
    }
    void onFailedGetUnitExpTicketList(int code) override { heard("onFailedGetUnitExpTicketList", code); }
    void onSuccessComposeUnitAccessory() override { heard("onSuccessComposeUnitAccessory"); }
    void onFailedComposeUnitAccessory(int code) override { heard("onFailedComposeUnitAccessory", code); }
    void onSuccessGetUnitComposeAccessoryList(cReply<cAbleEquipAccessoryList> reply) override {
        // cAbleEquipAccessoryList arrives through three callbacks: this one for composing, and
        // those for the accessory info list and the list of what can be equipped. Keep the three
        // strings distinct, since the type is no help in telling them apart.
        heard("onSuccessGetUnitComposeAccessoryList", reply ? 1 : 0);
    }
    void onFailedGetUnitComposeAccessoryList(int code) override {
        // The failures of this listener have two names, one for composing and one for fetching the
        // list. A test can tell which request failed without relying on the code.
        heard("onFailedGetUnitComposeAccessoryList", code);
    }
    void onSuccessGetAccessory(cReplyArray<cAccessoryStatus> reply) override {
        // Singular in name, but the reply is an array of cAccessoryStatus. Adding, composing,
        // equipping and the debug callback take the same array type, and for each of them the
        // value is 1 or 0 and not the number of accessories.
        heard("onSuccessGetAccessory", reply ? 1 : 0);
    }
    void onFailedGetAccessory(int code) override { heard("onFailedGetAccessory", code); }
    void onSuccessAddAccessory(cReplyArray<cAccessoryStatus> reply) override {
        heard("onSuccessAddAccessory", reply ? 1 : 0);
    }
    void onFailedAddAccessory(int code) override { heard("onFailedAddAccessory", code); }
    void onSuccessComposeAccessory(cReplyArray<cAccessoryStatus> reply) override {
        heard("onSuccessComposeAccessory", reply ? 1 : 0);
    }
    void onFailedComposeAccessory(int code) override { heard("onFailedComposeAccessory", code); }
    void onSuccessEquipAccessory(cReplyArray<cAccessoryStatus> reply) override {
        heard("onSuccessEquipAccessory", reply ? 1 : 0);
    }
    void onFailedEquipAccessory(int code) override { heard("onFailedEquipAccessory", code); }
    void onSuccessDebug(cReplyArray<cAccessoryStatus> reply) override {
        // The shortest of the debug names and a prefix of several others, such as
        // "onSuccessDebugEffect" and "onSuccessDebugAction". Compare it as a whole string.
        heard("onSuccessDebug", reply ? 1 : 0);
    }
    void onFailedDebug(int code) override { heard("onFailedDebug", code); }
    void onSuccessDebugEffect(cReply<cAccessoryEffect> reply) override {
        // Unlike its neighbour onSuccessDebug, this takes one cAccessoryEffect in a cReply and not
        // an array. The recorded flag looks the same for both.
        heard("onSuccessDebugEffect", reply ? 1 : 0);
    }
    void onFailedDebugEffect(int code) override { heard("onFailedDebugEffect", code); }
    void onSuccessGetAccessoryInfoList(cReply<cAbleEquipAccessoryList> reply) override {
        heard("onSuccessGetAccessoryInfoList", reply ? 1 : 0);
    }
    void onFailedGetAccessoryInfoList(int code) override { heard("onFailedGetAccessoryInfoList", code); }
    void onSuccessGetAbleEquipList(cReply<cAbleEquipAccessoryList> reply) override {
        // The last callback here that carries a reply. Adding, changing, removing and swapping a
        // unit's accessory report success without an argument, so for those four a test checks the
        // name and expects 0.
        heard("onSuccessGetAbleEquipList", reply ? 1 : 0);
    }
    void onFailedGetAbleEquipList(int code) override { heard("onFailedGetAbleEquipList", code); }
    void onSuccessAddUnitAccessory() override { heard("onSuccessAddUnitAccessory"); }
    void onFailedAddUnitAccessory(int code) override { heard("onFailedAddUnitAccessory", code); }
    void onSuccessChangeUnitAccessory() override { heard("onSuccessChangeUnitAccessory"); }
    void onFailedChangeUnitAccessory(int code) override { heard("onFailedChangeUnitAccessory", code); }
    void onSuccessRemoveUnitAccessory() override { heard("onSuccessRemoveUnitAccessory"); }
    void onFailedRemoveUnitAccessory(int code) override { heard("onFailedRemoveUnitAccessory", code); }
    void onSuccessSwapUnitAccessory() override { heard("onSuccessSwapUnitAccessory"); }
    void onFailedSwapUnitAccessory(int code) override { heard("onFailedSwapUnitAccessory", code); }
};

}  // namespace Braxo::Network::Testing
