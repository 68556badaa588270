// The present-box model: the presents the server holds for the user, fetched on demand and kept
// for the present screen and the home screen's badge. One instance per sign-in.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/datetime.h"
#include "server/actions/shop_listeners.h"
#include "server/records/gift_records.h"

namespace Braxo::View {

class cGiftManager final : public Network::iGetGiftListListener {
  public:
    static constexpr size_t MAX_GIFTS = 200;
    static constexpr int LIST_MINUTES = 1;  // a list younger than this is not fetched again

    static std::shared_ptr<cGiftManager> instance();
    static void release();

    // Reports through `callback` (true: the list is there). While a request runs the callback
    // hears false at once; otherwise the list is fetched when forced or stale, else reported.
    void getList(bool force, std::function<void(bool)> callback);
    // The presents kept, none before the first reply.
    const std::vector<Network::cGiftItem>* GiftItem() const { return m_Gifts.get(); }

    void onSuccessGetGiftList(Network::cReplyArray<Network::cGiftItem> response) override;
    void onFailedGetGiftList(int errorCode) override;

  private:
    void finish(bool success);

    bool m_Busy = false;
    std::function<void(bool)> m_Callback;
    std::shared_ptr<std::vector<Network::cGiftItem>> m_Gifts;
    DateTime m_Fetched = DateTime::minValue();
};

}  // namespace Braxo::View
