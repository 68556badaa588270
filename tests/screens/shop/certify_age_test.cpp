// The age window's verdicts against the local server's monthly limits by age bracket, and the one
// verdict a caller gets when the player closes the window while the limit is still being fetched.
#include <vector>

#include "framework/window_controller.h"
#include "game_client_fixture.h"
#include "screens/shop/shop_manager.h"
#include "screens/shop/window_certify_age.h"

namespace Braxo::Local::Testing {
namespace {

using View::mbWindow_CertifyAge;
using Verdict = mbWindow_CertifyAge::eResult;

class CertifyAge : public GameClientTest {
  protected:
    void SetUp() override {
        GameClientTest::SetUp();
        View::cShopManager::release();
        GameObject::create("WindowController")->addComponent<View::mbWindowController>();
        auto view = GameObject::create("VIEW_Shop");
        window =
            GameObject::create("WINDOW_CertifyAge", &view->transform())->addComponent<mbWindow_CertifyAge>();
    }
    void TearDown() override {
        settle();
        View::cShopManager::release();
        GameClientTest::TearDown();
    }
    // Opens the window as the shop screen does and taps a bracket; the verdicts reported.
    std::vector<Verdict> choose(View::eOldType age, int32_t cost, bool closeAtOnce = false) {
        std::vector<Verdict> verdicts;
        mbWindow_CertifyAge::TargetCost = cost;
        View::mbWindowController::instance()->setWindowObj(Ref<GameObject>(&window->gameObject()));
        window->Open([&verdicts](Verdict v) { verdicts.push_back(v); });
        window->OnClickClass(static_cast<int>(age));
        if (closeAtOnce) window->OnClickClose();
        settle();
        stepUntil([] { return false; }, 60);
        return verdicts;
    }
    Ref<mbWindow_CertifyAge> window;
};

TEST_F(CertifyAge, EachBracketGetsItsVerdictFromTheServersLimits) {
    // Monthly limits: 5000 up to 15, 20000 from 16 to 19, none from 20; nothing was paid yet.
    struct Case {
        View::eOldType age;
        int32_t cost;
        Verdict expected;
    };
    const Case cases[] = {
        {View::eOldType::OVER_20, 2000000000, Verdict::Accept},
        {View::eOldType::UNDER_15, 5000, Verdict::Youth},
        {View::eOldType::UNDER_15, 5001, Verdict::Over},
        {View::eOldType::BETWEEN_16_19, 20000, Verdict::Youth},
        {View::eOldType::BETWEEN_16_19, 20001, Verdict::Over},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.age) * 1000000 + c.cost);
        EXPECT_EQ(choose(c.age, c.cost), std::vector<Verdict>{c.expected});
    }
    // Once the youngest bracket has spent its month, nothing is within its limit.
    for (int i = 0; i < 2; ++i)
        sql("INSERT INTO purchases (user_id, store_id, registered, credited) VALUES (?1, 12, ?2, ?2)",
            {m_User, m_Now.load()});
    EXPECT_EQ(choose(View::eOldType::UNDER_15, 1), std::vector<Verdict>{Verdict::Over});
}

TEST_F(CertifyAge, AReportAfterTheWindowClosedGivesNoSecondVerdict) {
    EXPECT_EQ(choose(View::eOldType::UNDER_15, 100, true), std::vector<Verdict>{Verdict::Cancel});
    // Opened again, the window reports as before.
    EXPECT_EQ(choose(View::eOldType::UNDER_15, 100), std::vector<Verdict>{Verdict::Youth});
}

}  // namespace
}  // namespace Braxo::Local::Testing
