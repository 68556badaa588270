// What the records' own operations read of the rest of the game: texts, the server clock, page
// addresses, and a few values the screens' models keep. One place, so the records stay plain.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/datetime.h"

namespace Braxo::Network {

struct cChallengeStateList;

namespace RecordServices {

// The localised text of a key (the key itself when missing).
std::string text(std::string_view key);
std::string unitName(int64_t unitId);
// The unit's line message `number`, none when it has none.
std::optional<std::string> unitLineMessage(int64_t unitId, int number);

// The server clock: now, a date as its second count, and the seconds from now to a stored date.
DateTime serverNow();
int64_t serverSeconds(DateTime date);
int64_t remainSeconds(std::string_view timeStamp);
std::string currentDay();

// The address of a named information page.
std::string pageUrl(std::string_view pageName);

// The new-item marks of the lists a stage start reports: unit list opened, weapon, protector and
// accessory lists looked at.
struct NewListMarks {
    bool unitList = false;
    bool weaponList = false;
    bool protecterList = false;
    bool accessoryList = false;
};
NewListMarks newListMarks();
// After a stage start: the marks of the unit list and of the accessories are cleared.
void resetStageStartMarks();

// The price of a real-money product by store id, -1 when unknown.
int64_t productPrice(int32_t storeId);

}  // namespace RecordServices

// What the records and the reply routes need of the screens' models. The screens install it;
// without it nothing is recorded and the answers are those of an empty model.
class iNetworkModels {
  public:
    virtual ~iNetworkModels() = default;

    // The home view: a game has been played since it last looked.
    virtual void SetPlayGame() = 0;
    // The home model's count of receivable challenge rewards.
    virtual void SetChallengeCount(const cChallengeStateList* list) = 0;
    // The gacha model: whether its catalogue grants the first-draw discount of a gacha.
    virtual bool checkDiscountOne(uint32_t gachaId) const = 0;
    virtual bool checkDiscount11(uint32_t gachaId) const = 0;
    // The shop model: the remaining real-money amount of the declared age bracket.
    virtual int64_t PurchaseLimit() const = 0;
};

// No limit on purchases.
inline constexpr int64_t MAXPURCHASELIMIT = 10000000000;

iNetworkModels* networkModels();
void setNetworkModels(iNetworkModels* models);

}  // namespace Braxo::Network
