// Coins paid for a defeat and spilled from a chest, from the baked content: the coin accessories
// of the unit on the field, whichever slot it is, and the scatter speed of a chest's coins.
#include <gtest/gtest.h>

#include "battle/bullets/bullet_base.h"
#include "battle/gimmicks/gimmick_action_base.h"
#include "battle/party/etc_eigenvalue.h"
#include "content_fixture.h"

namespace Braxo::Play {
namespace {

using eAttackType = mbPlayerActionBase::eAttackType;

class CoinRewards : public BattleContentFixture {
  protected:
    // The party's second unit, on the field, with a coin accessory.
    void secondUnitOnTheField(GM::eAccessoryEffect effect, float rate) {
        cPlayerInformation& second = addPlainUnit(*man, GM::eUnitClass::Hunter);
        PartyFixture::addAccessory(second, effect, rate);
        man->m_PlayIndex = 1;
        man->m_Param = man->m_PlayerInfo[1];
    }
    // Coins worth launched so far, single coins and big ones.
    int coinsOnTheField() {
        int worth = 0;
        for (Transform* child : layer(eCollisionLayer::ITEM).transform().children()) {
            auto box = child->gameObject().getComponent<mbBulletBase>();
            if (!box) continue;
            for (int i = 0; i < box->m_EmitNum; ++i)
                if (box->m_ID == 0 || box->m_ID == 13) worth += box->m_ID == 0 ? 1 : 10;
        }
        return worth;
    }
};

// A gimmick whose chest coins the test spills itself.
class CoinChest final : public mbGimmickActionBase {
    BRAXO_OBJECT(CoinChest, mbGimmickActionBase)
  public:
    static void describe(Type<CoinChest>&) {}
    using mbGimmickActionBase::SpillCoins;
};

TEST_F(CoinRewards, ADefeatPaysTheCoinAccessoryOfTheUnitOnTheField) {
    secondUnitOnTheField(GM::eAccessoryEffect::CoinQuantityAdd, 50);
    addEnemy(Vector3(0, 0, 5));
    enemy->m_Coin = 4;
    enemy->m_Health = 1;
    enemy->Damage(10, 0, Vector3(0, 0, 5), false, 1, eAttackType::SHOT);
    EXPECT_EQ(coinsOnTheField(), 6);  // 4 and half as many again, rounded up
}

TEST_F(CoinRewards, AChestScattersItsCoinsAtTheSpeedOfTheWholeCount) {
    secondUnitOnTheField(GM::eAccessoryEffect::CoinOfTreasureQuantityAdd, 20);
    auto chest = GameObject::create("Chest")->addComponent<CoinChest>();
    chest->SpillCoins(*bman, Vector3(0, 0, 5), 25);
    // 25 and a fifth: 30 coins, two big coins of ten and ten single coins, at the speed of 30.
    EXPECT_EQ(coinsOnTheField(), 30);
    EXPECT_FLOAT_EQ(bman->CoinRandomSpeed, CoinRandomSpeed(*man->etc(), 30));
    EXPECT_NE(CoinRandomSpeed(*man->etc(), 30), CoinRandomSpeed(*man->etc(), 3));
}

}  // namespace
}  // namespace Braxo::Play
