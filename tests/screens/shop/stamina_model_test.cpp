// The stamina model against the real local server: the hourly fetch, the refusals the recovery
// window reacts to, and a recovery that stands although the user record after it could not be read.
#include "game_client_fixture.h"
#include "screens/shop/stamina_manager.h"
#include "server/error_code.h"

namespace Braxo::Local::Testing {
namespace {

using Network::cErrorCode;
using View::cStaminaManager;

class StaminaModel : public GameClientTest {
  protected:
    void SetUp() override {
        GameClientTest::SetUp();
        cStaminaManager::release();
    }
    void TearDown() override {
        cStaminaManager::release();
        GameClientTest::TearDown();
    }
    // Runs a request to its report; the report's value, or nothing when none came.
    std::optional<bool> report(const std::function<void(cStaminaManager::dResult)>& request) {
        auto heard = std::make_shared<std::optional<bool>>();
        request([heard](bool success) { *heard = success; });
        stepUntil([heard] { return heard->has_value(); });
        return *heard;
    }
    void setStamina(int64_t stamina) {
        sql("UPDATE users SET stamina = ?1, stamina_since = ?2 WHERE user_id = ?3",
            {stamina, m_Now.load(), m_User});
    }
};

TEST_F(StaminaModel, AnUnforcedFetchWithinTheHourAnswersAtOnceAndSendsNothing) {
    auto model = cStaminaManager::instance();
    setStamina(12);
    EXPECT_EQ(report([&](auto done) { model->getStamina(false, done); }), true);
    EXPECT_EQ(model->StaminaInfo().stamina, 12);

    setStamina(20);
    bool heard = false;
    model->getStamina(false, [&](bool success) { heard = success; });
    EXPECT_TRUE(heard);  // at once, from what is held
    settle();
    EXPECT_EQ(model->StaminaInfo().stamina, 12);

    EXPECT_EQ(report([&](auto done) { model->getStamina(true, done); }), true);
    EXPECT_EQ(model->StaminaInfo().stamina, 20);
}

TEST_F(StaminaModel, RefusedRecoveriesReportTheServersCode) {
    auto model = cStaminaManager::instance();
    // A new account's stamina is full.
    EXPECT_EQ(report([&](auto done) { model->recoverStamina(done); }), false);
    EXPECT_EQ(model->ErrorCode(), cErrorCode::Error_StaminaAlreadyMax);

    setStamina(5);
    sql("UPDATE users SET free_gem = 0, charge_gem = 0 WHERE user_id = ?1", {m_User});
    EXPECT_EQ(report([&](auto done) { model->recoverStamina(done); }), false);
    EXPECT_EQ(model->ErrorCode(), cErrorCode::Error_GemNotWorth);
    EXPECT_EQ(sqlNumber("SELECT stamina FROM users WHERE user_id = ?1", {m_User}), 5);
}

TEST_F(StaminaModel, ARecoveryReportsOnceTheUserRecordFollowsIt) {
    auto model = cStaminaManager::instance();
    setStamina(5);
    EXPECT_EQ(report([&](auto done) { model->recoverStaminaItem(7, 1, done); }), true);
    EXPECT_EQ(model->ErrorCode(), 0);
    EXPECT_EQ(model->StaminaInfo().stamina, 55);
    ASSERT_TRUE(Sys::cGlobalValue::instance().userInfo());
    EXPECT_EQ(Sys::cGlobalValue::instance().userInfo()->stamina_info.stamina, 55);
}

TEST_F(StaminaModel, ARecoveryMadeIsReportedAsMadeWhenTheUserRecordAfterItFails) {
    auto model = cStaminaManager::instance();
    setStamina(5);
    failNext("getUserInfo", cErrorCode::Error_Unknown);
    EXPECT_EQ(report([&](auto done) { model->recoverStamina(done); }), true);
    EXPECT_EQ(model->ErrorCode(), 0);
    EXPECT_EQ(model->StaminaInfo().stamina, model->StaminaInfo().stamina_max);
    // A plain refresh of the user record that fails is still a failure.
    failNext("getUserInfo", cErrorCode::Error_Unknown);
    EXPECT_EQ(report([&](auto done) { model->updateStamina(done); }), false);
}

TEST_F(StaminaModel, EachReportReachesOnlyTheRequestThatWasWaiting) {
    auto model = cStaminaManager::instance();
    int first = 0;
    int second = 0;
    model->getStamina(true, [&](bool) { ++first; });
    model->getStamina(true, [&](bool) { ++second; });  // replaces the waiting callback
    settle();
    settle();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace Braxo::Local::Testing
