// The model of the shop's accessory workshop: what can be made (as the server lists it, grouped by
// accessory category), the accessory master records, the owned items, the stages that drop one item,
// and the last compose. It also builds the texts the workshop windows show for an accessory.
//
// Each of the four requests has an in-flight flag of its own: two requests of one kind never overlap
// (a second waits for the first answer, then sends its own), kinds may run side by side.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "content/gm_enums.h"
#include "engine/scene/routine.h"
#include "server/actions/stage_listeners.h"
#include "server/actions/unit_listeners.h"
#include "server/records/accessory_records.h"
#include "server/records/item_records.h"
#include "server/records/shop_records.h"
#include "server/records/stage_records.h"
#include "server/request_dropped.h"

namespace Braxo {
class Text;
}

namespace Braxo::GM {
class cAccessoryBaseData;
}

namespace Braxo::Network {

class cEquipManager final : public iGetItemDropStageListListener,
                            public iComposeUnitAccessoryListener,
                            public iGetUserItemListListener,
                            public iRequestDroppedListener {
  public:
    using AccessoryList = std::shared_ptr<cAbleEquipAccessoryList>;

    static cEquipManager& instance();

    // Resumable steps; the caller runs each on an object of its choice and waits for it.
    static Routine DounloadItemList();
    static Routine DownloadAccessoryInfoList();
    static Routine DownloadAccessoryABDataList();
    static Routine DownloadAccessoryDropStage(GM::eItemCategory cat, int64_t id);
    static Routine Compose(int64_t id);

    static bool IsBusy();
    static std::shared_ptr<cItemInfoList> ItemList();
    static void ItemList(std::shared_ptr<cItemInfoList> list);
    static AccessoryList Accessorys();
    static std::shared_ptr<cItemDropStageList> AccessoryDropStageList();
    static std::shared_ptr<cShopInfo> Result();
    // Whether the last compose went unanswered, given up in the retry window: the server may or may
    // not have made the accessory.
    static bool ComposeDropped() { return instance().m_ComposeDropped; }
    static void ClearResult();

    // The category's group (shared: a sort reorders it in place), none when there is none.
    static AccessoryList GetAccessoryList(GM::eAccessoryCategory cat);
    static const GM::cAccessoryBaseData* GetAccessoryData(int64_t id);
    // The first accessory of the compose list with that id, in server order.
    static const cAbleEquipAccessory* GetAccessory(int64_t id);
    // Every material held in the needed number (an empty recipe can be made).
    static bool CheckCompose(const cAbleEquipAccessory& acc);
    static bool CheckCompose(const cItemInfo& itm);
    static const cAbleEquipAccessory* ItemToAcc(const cItemInfo& itm);
    static bool CheckDropStage(GM::eItemCategory cat, int64_t id);
    // Drops the groups, the master map and the drop stages once no request is in flight.
    static void CleanUp();

    static std::string GetEquipNameText(const GM::cAccessoryBaseData* dat);
    static std::string GetEquipInfoText(const GM::cAccessoryBaseData* dat);
    static std::string CheckEffect(GM::eAccessoryEffect effect);
    static std::string GetEquipLimitText(const GM::cAccessoryBaseData* dat);
    static std::string GetEquipLimit(const cAbleEquipAccessory& acc);
    static std::string CheckFlag(int enumLengh, int64_t flag, std::string_view localizeName);
    static void SetEquipParamText(const GM::cAccessoryBaseData* dat, Text* hp, Text* atk, Text* pts);

    void onSuccessGetItemDropStageList(cReply<cItemDropStageList> stageList) override;
    void onFailedGetItemDropStageList(int errorCode) override;
    void onSuccessComposeUnitAccessory() override;
    void onFailedComposeUnitAccessory(int errorCode) override;
    void onSuccessGetUnitComposeAccessoryList(cReply<cAbleEquipAccessoryList> list) override;
    void onFailedGetUnitComposeAccessoryList(int errorCode) override;
    void onSuccessGetUserItemList(cReply<cItemInfoList> itemList) override;
    void onFailedGetUserItemList(int errorCode) override;
    // A request the player gave up in the retry window ends the step that waited for it, as a
    // refused one does.
    void onRequestDropped(eListenerType type) override;

    // The restriction text's part of one bit set: the lowest allowed value, 0 when every value of
    // the enumeration (1 to `highest`) is allowed or none is.
    static int LowestAllowed(int64_t flag, int highest);

    // Groups the compose list by category, keeping the server's order within each group.
    void SetUpListDictionary();

  private:
    static Routine CleanUpData();
    void SetUpDataDictionary();

    std::shared_ptr<cItemInfoList> m_ItemList;
    AccessoryList m_Accessorys;
    std::shared_ptr<cItemDropStageList> m_AccessoryDropStageList;
    int64_t m_CurrentDropStageItemID = 0;
    std::unique_ptr<std::map<GM::eAccessoryCategory, AccessoryList>> m_AccDict;
    std::unique_ptr<std::map<GM::eAccessoryId, GM::cAccessoryBaseData>> m_AccDataDict;
    int64_t m_ItemId = 0;
    std::shared_ptr<cShopInfo> m_Result;
    bool m_DropIsBusy = false;
    bool m_ListIsBusy = false;
    bool m_ComposeIsBusy = false;
    bool m_ComposeDropped = false;
    bool m_ItemIsBusy = false;
};

}  // namespace Braxo::Network
