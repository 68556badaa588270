// The session state: the signed-in user and the lists the server sent, the launch-check results
// and connection values, the current play selection with its records, and the values that screens
// hand to the battle and back. One process-wide instance, created on first use; around a unit
// try-out it is put aside and a copy that shares its records is used meanwhile; a restart of the
// boot scene drops it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game_enums.h"
#include "core/game_setting.h"

namespace Braxo::Network {
class cUserInfo;
class cStageInfoList;
class cPartyList;
class cUserUnitList;
class cConsumeItemInfo;
class cUnitData;
class cStartStageResponse;
class cUserNoticeCount;
}  // namespace Braxo::Network

namespace Braxo::GM {
class cStageData;
class cSettingPlayData;
}  // namespace Braxo::GM

namespace Braxo::Sys {

class cGlobalValue {
  public:
    // The unit try-out stage: category Test, chapter 1, order 1, difficulty 1.
    static constexpr int64_t TEST_STAGE_ID = 11001001001;

    cGlobalValue();
    ~cGlobalValue();
    cGlobalValue(const cGlobalValue&);  // field by field: the records and lists are shared
    cGlobalValue& operator=(const cGlobalValue&) = delete;

    // The current state, made when there is none.
    static cGlobalValue& instance();
    // Puts the current state aside and goes on with a copy that shares its records.
    static void PushInstance();
    // Goes back to the state put aside.
    static void PopInstance();
    // Drops both states (and the stage tables); the next `instance` makes a new one.
    static void Release();
    static bool exists();

    // Plain values, read and written as they are.
    std::optional<std::string> sessionInfo;  // the session cookie
    std::optional<std::string> token;        // the request token
    std::shared_ptr<Network::cStageInfoList> adventureStageList;
    int64_t infiniteTryMaxLoopFloor = 0;
    int64_t infiniteTryMaxLap = 0;
    // The endless tower's floors in all: floors a lap × laps.
    int64_t infiniteTryMaxFloor() const { return infiniteTryMaxLoopFloor * infiniteTryMaxLap; }
    int64_t infiniteTryOneBefourCheckPoint = 0;
    GM::eDifficulty infiniteTryDifficulty = GM::eDifficulty::None;
    int64_t infiniteTryStartStageId = 0;
    int infiniteTryEnemyLevelCorrect = 0;
    int64_t pointRankingBossLevel = 0;
    int64_t pointRankingRengokuKey = 0;
    float timeAttackFastestTime = 0;
    int64_t scoreAttackHighestScore = 0;
    std::shared_ptr<Network::cPartyList> partyList;
    std::shared_ptr<Network::cUserUnitList> unitList;
    std::shared_ptr<Network::cUserUnitList> unitListSort;
    std::shared_ptr<Network::cUserUnitList> unitListPartySort;
    int continueCount = 0;
    std::shared_ptr<std::vector<Network::cConsumeItemInfo>> consumeItemList;
    std::shared_ptr<std::vector<Network::cUnitData>> gachaResultList;
    std::shared_ptr<Network::cStartStageResponse> stageData;
    std::shared_ptr<cGameSetting> setting;
    std::shared_ptr<Network::cUserNoticeCount> NoticeCount;
    int testUnitId = 0;
    int htmlNum = 0;
    int versionNum = 0;
    int termsOfServiceAgreementStatus = 0;
    bool isOpenGemShop = false;  // nothing sets it
    int checkDataSize = 0;       // entries a piece of the play record upload; 0: one piece
    int waitAllRequest = 0;      // non-zero: a request starts only when none is in flight

    int64_t playFloor() const { return m_playFloor; }
    void setPlayFloor(int64_t v) { m_playFloor = v; }
    const std::string& ErrorText() const { return m_errorText; }
    void setErrorText(std::string v) { m_errorText = std::move(v); }

    // -1 until the launch check answers; negative values are ignored.
    int LaunchError() const { return m_launchError; }
    void setLaunchError(int v);

    const std::shared_ptr<Network::cUserInfo>& userInfo() const { return m_userInfo; }
    // Also drops the local gem correction.
    void setUserInfo(std::shared_ptr<Network::cUserInfo> info);
    int64_t userId() const;
    int64_t coin() const;
    void setCoin(int64_t v);
    // The local correction plus the free and charged gems of the user record.
    int64_t gem() const;
    void setGem(int64_t v);
    // Written to the user record and the device-local copy while a user is signed in.
    void setTutorialState(int64_t v);
    // True without a signed-in user or tutorial record.
    bool checkClearTutorial(int64_t type) const;
    template <class E>
        requires std::is_enum_v<E>
    bool checkClearTutorial(E type) const {
        return checkClearTutorial(static_cast<int64_t>(type));
    }

    // The device-local party index; the setter ignores values outside the party list.
    int PartyId() const;
    void setPartyId(int v);

    GM::eStageCategory playCategory() const { return m_playCategory; }
    void setPlayCategory(GM::eStageCategory v);
    int playChapter() const { return m_playChapter; }
    void setPlayChapter(int v);
    int playOrder() const { return m_playOrder; }
    void setPlayOrder(int v);
    // The infinite-try difficulty when that is what is played.
    GM::eDifficulty playDifficulty() const;
    void setPlayDifficulty(GM::eDifficulty v);

    // The stage id of the play selection, composed from its four parts when not cached.
    int64_t getStageId();
    static int64_t getStageId(GM::eStageCategory category, int chapter, int order,
                              GM::eDifficulty difficulty);
    // -1 drops the cached id; an id with a category sets the four parts; a smaller one only sets
    // the difficulty to Easy.
    void setStageId(int64_t id);

    const std::shared_ptr<GM::cStageData>& stage() const { return m_stage; }
    void setStage(std::shared_ptr<GM::cStageData> stage);
    // The play settings of the effective difficulty, with the stage's conditions applied.
    std::shared_ptr<GM::cSettingPlayData> settingPlayData();
    std::shared_ptr<GM::cSettingPlayData> GetSettingPlayData(GM::eDifficulty difficulty) const;

    std::string stageName();
    bool isTestPlay() const { return m_playCategory == GM::eStageCategory::Test; }
    // The unit ids of the current party, slots in order, empty slots left out; the try-out's one
    // unit on the try-out stage; none without a party list. A stored index outside the list
    // reads as party 0.
    std::optional<std::vector<int>> GetCurrentPartyUnitId();
    float bossLimitTime();
    bool isUseSupportItem(GM::eConsumeItem item) const;
    bool isUseSupportItem01() const { return isUseSupportItem(GM::eConsumeItem::SupportItem01); }
    bool isUseSupportItem02() const { return isUseSupportItem(GM::eConsumeItem::SupportItem02); }
    bool isUseSupportItem03() const { return isUseSupportItem(GM::eConsumeItem::SupportItem03); }
    bool isUseSupportItem04() const { return isUseSupportItem(GM::eConsumeItem::SupportItem04); }
    bool isUseSupportItem05() const { return isUseSupportItem(GM::eConsumeItem::SupportItem05); }
    int64_t costOfContinuePlay() const;
    int64_t costOfRecoverStamina() const;
    int64_t costOfOpenDailyStage() const;

    // The day the ranking reward was received, as the server clock writes days.
    void setReceiveRewardTime(std::string day) { m_receivedRewardTime = std::move(day); }
    // True when it was received today; otherwise asks the server for it again and forgets the day.
    bool checkReceivedReward();

  private:
    int m_launchError = -1;
    std::string m_errorText;
    std::shared_ptr<Network::cUserInfo> m_userInfo;
    int64_t m_gemoffset = 0;
    GM::eStageCategory m_playCategory = GM::eStageCategory::None;
    int m_playChapter = 0;
    int m_playOrder = 0;
    GM::eDifficulty m_playDifficulty = GM::eDifficulty::None;
    int64_t m_stageId = 0;
    std::shared_ptr<GM::cStageData> m_stage;
    std::shared_ptr<GM::cSettingPlayData> m_settingPlay;
    std::string m_receivedRewardTime;
    int64_t m_playFloor = 0;

    GM::eDifficulty effectiveDifficulty() const;

    static std::unique_ptr<cGlobalValue> s_inst;
    static std::unique_ptr<cGlobalValue> w_inst;
};

}  // namespace Braxo::Sys

namespace Braxo {

// The signed-in player's values, as the requests, the battle and the screens read them.
inline Sys::cGlobalValue& session() {
    return Sys::cGlobalValue::instance();
}

}  // namespace Braxo
