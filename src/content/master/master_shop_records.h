// The master records of items, card and event exchanges, the gacha and the shop, and their data
// assets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/gm_enums.h"
#include "content/master/master_common.h"
#include "engine/base/datetime.h"
#include "engine/reflect/type.h"

namespace Braxo::GM {

// ---- items

class cConsumeItemData {
  public:
    // The braces zero the enum, so a default record has a definite id even if no enumerator has
    // that value.
    eConsumeItem id{};
    int64_t price = 0;
    eRarity rarity{};
    eElement element{};
    int64_t param = 0;
    // Kept as text; code that wants a DateTime goes through limitDate() and setLimitDate().
    std::string _limitDate;

    // Returns by value, so changing the result leaves the record as it was until it is passed to
    // setLimitDate().
    DateTime limitDate() const;
    void setLimitDate(DateTime v);

    // Static, so the type can be described without a record at hand.
    static void describe(Type<cConsumeItemData>& type);
};

class cMaterialItemData {
  public:
    eMaterialItem id{};
    int64_t price = 0;
    int32_t count = 0;
    int64_t exp = 0;
    eRarity rarity{};

    static void describe(Type<cMaterialItemData>& type);
};

class cSlateItemData {
  public:
    // A plain integer where the other item records use an enum of their own, so the compiler can't
    // tell a slate id from any other number.
    int64_t id = 0;
    int32_t count = 0;
    eRarity rarity{};
    std::string _limitDate;

    DateTime limitDate() const;
    void setLimitDate(DateTime v);

    static void describe(Type<cSlateItemData>& type);
};

class cEventItemData {
  public:
    eEventItem id{};
    int32_t point = 0;

    static void describe(Type<cEventItemData>& type);
};

class cCardExchangeData {
  public:
    // Typed as a consume item, so it can be compared directly with cConsumeItemData::id.
    eConsumeItem cardId{};
    cRewardItem item;

    static void describe(Type<cCardExchangeData>& type);
};

class cExchangeShopData {
  public:
    int64_t shop = 0;
    int64_t eventId = 0;
    int32_t order = 0;
    int32_t point = 0;
    int32_t sourceTag = 0;
    int32_t exchangeTag = 0;
    std::string _startDate;
    std::string _endDate;
    int32_t possibleCount = 0;
    int64_t requireShop = 0;

    DateTime startDate() const;
    void setStartDate(DateTime v);
    DateTime endDate() const;
    void setEndDate(DateTime v);

    static void describe(Type<cExchangeShopData>& type);
};

class cExchangeItemData {
  public:
    int32_t tag = 0;
    cRewardItem item;

    static void describe(Type<cExchangeItemData>& type);
};

class cGachaInfoData {
  public:
    static constexpr int RESET_TIME_SIZE = 5;
    static constexpr int RARITY_PROBABILITY_SIZE = 6;
    int64_t gachaId = 0;
    eGachaType gachaType{};
    std::string assetBundleName;
    std::string _startDate;
    std::string _endDate;
    // Starts empty, and nothing in the type holds it to RESET_TIME_SIZE entries, so read it
    // through resetTime() rather than by index: a list of two readable texts still gives five
    // spans, the last three zero.
    std::vector<std::string> _resetTime;
    int32_t coin = 0;
    int32_t gachaPrice1 = 0;
    int32_t firstDiscount1 = 0;
    int32_t gachaPrice11 = 0;
    int32_t firstDiscount11 = 0;
    int64_t ticketId = 0;
    int32_t timesLimited = 0;
    // The parentheses matter: they make six zeros, while braces around the same constant would
    // make one element of 6.0. The size is only a starting point, as the vector can be replaced or
    // resized later.
    std::vector<float> rarityProbability = std::vector<float>(RARITY_PROBABILITY_SIZE);

    DateTime startDate() const;
    void setStartDate(DateTime v);
    DateTime endDate() const;
    void setEndDate(DateTime v);

    // Five time spans; missing or unreadable texts give zero.
    std::vector<TimeSpan> resetTime() const;
    // Takes the whole list; to change one span, edit the copy that resetTime() returns and pass it
    // back.
    void setResetTime(const std::vector<TimeSpan>& spans);

    static void describe(Type<cGachaInfoData>& type);
};

class cGachaItemData {
  public:
    // The one field shared with cGachaInfoData; items are not nested in their gacha, so matching
    // this id ties the two.
    int64_t gachaId = 0;
    cRewardItem item;
    int32_t weight = 0;
    int32_t bestBargain = 0;
    // Plain text with no DateTime accessor here, unlike the dates of cGachaInfoData.
    std::string start_date;

    static void describe(Type<cGachaItemData>& type);
};

class cShopItemData {
  public:
    int32_t group = 0;
    eItemCategory item_category{};
    int64_t item_id = 0;
    std::string product_id;
    int32_t min = 0;
    int32_t max = 0;
    int32_t limit = 0;
    int32_t coin = 0;
    int32_t gem = 0;
    int32_t price_android = 0;
    int32_t price_ios = 0;
    // A double can't hold most decimal fractions exactly, 0.99 among them, so avoid testing prices
    // with ==.
    double price_usd = 0;
    int64_t campaign_id = 0;
    int64_t campaign_set_id = 0;
    int32_t disable = 0;

    static void describe(Type<cShopItemData>& type);
};

class cShopInfoData {
  public:
    eShop shop_id{};
    int32_t discount = 0;
    int32_t shuffle_cost = 0;
    int32_t shuffle_cost_add = 0;
    int32_t shuffle_cost_max = 0;
    int32_t group_a = 0;
    int32_t group_b = 0;
    int32_t group_c = 0;
    // Narrower than the 64-bit campaign_id of cShopItemData: comparing the two is fine, but
    // copying that one here loses values above 2147483647.
    int32_t campaign_id = 0;
    std::string start_date;
    std::string end_date;
    std::string start_time;
    std::string end_time;
    // The three slots are separate fields, not an array, so code that handles them must name each
    // pair.
    int32_t special_1 = 0;
    int32_t special_frame_1 = 0;
    int32_t special_2 = 0;
    int32_t special_frame_2 = 0;
    int32_t special_3 = 0;
    int32_t special_frame_3 = 0;

    static void describe(Type<cShopInfoData>& type);
};

class cShopCampaignSetData {
  public:
    // A row holds one item, so a set of several items takes several rows with the same id.
    int64_t campaign_set_id = 0;
    eItemCategory item_category{};
    int64_t item_id = 0;
    int32_t count = 0;

    static void describe(Type<cShopCampaignSetData>& type);
};

// ---- the data assets

class soCardData {
  public:
    std::vector<cCardExchangeData> exchange;

    static void describe(Type<soCardData>& type);
};

class soExchangeData {
  public:
    std::vector<cExchangeShopData> shop;
    std::vector<cExchangeItemData> item;

    static void describe(Type<soExchangeData>& type);
};

class soGachaData {
  public:
    std::vector<cGachaItemData> item;
    std::vector<cGachaInfoData> info;

    static void describe(Type<soGachaData>& type);
};

class soItemData {
  public:
    std::vector<cConsumeItemData> consumeItem;
    std::vector<cMaterialItemData> materialItem;
    std::vector<cSlateItemData> slateItem;
    std::vector<cEventItemData> eventItem;

    static void describe(Type<soItemData>& type);
};

class soShopData {
  public:
    std::vector<cShopItemData> item;
    std::vector<cShopCampaignSetData> campaign;
    std::vector<cShopInfoData> info;

    static void describe(Type<soShopData>& type);
};

}  // namespace Braxo::GM
