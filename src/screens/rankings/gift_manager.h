// The present-box model: the presents the server holds for the user (newest first, at most 200),
// the result of the last receipt, and one pending completion. It sends the list and receipt
// requests and turns the coded and tagged messages of the presents into texts. One instance per
// sign-in; the title drops it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/datetime.h"
#include "server/actions/shop_listeners.h"
#include "server/actions/unit_listeners.h"
#include "server/records/gift_records.h"
#include "server/request_dropped.h"

namespace Braxo::View {

class cGiftManager final : public Network::iGetGiftListListener,
                           public Network::iReceiveGiftListener,
                           public Network::iReceiveGiftAllListener,
                           public Network::iGetUserUnitListListener,
                           public Network::iRequestDroppedListener {
  public:
    using dResult = std::function<void(bool)>;

    static constexpr size_t MaxGift = 200;
    static constexpr int INTERVALMIN = 1;  // least minutes between two unforced list requests
    static constexpr const char* STAGE_ID = "stageID:";
    static constexpr const char* TIME_RANKING_ID = "timeRankingId:";
    static constexpr const char* POINT_RANKING_ID = "pointRankingId:";
    static constexpr const char* SCORE_RANKING_ID = "scoreRankingId:";
    static constexpr const char* STAGE_NAME = "StageName_";
    static constexpr const char* EVENTTITLE_INFINITE_TRY = "PresentEventName-InfiniteTry";
    static constexpr const char* EVENTTITLE_PUNITIVE = "EventTitle-Punitive";
    static constexpr const char* EVENTTITLE_POINT_RANKING = "EventTitle-PointRanking";
    static constexpr const char* EVENTTITLE_TIME_RANKING = "EventTitle-TimeRanking";
    static constexpr const char* EVENTTITLE_SCORE_RANKING = "PresentEvent-Name-ScoreRanking";

    static std::shared_ptr<cGiftManager> instance();
    static void release();

    // The callback hears true once the list is fresh (or the one held still is), false when the
    // request failed or another request runs.
    void getList(bool force, dResult callback);
    void receive(std::vector<int64_t> giftId, dResult callback);
    void receiveAll(dResult callback);
    // Asks for the owned units again; the server client keeps them in the session.
    void syncUnit();
    // The owned units asked for after a present gave one could not be had: the session's list
    // lacks it until it is asked for again.
    bool unitsStale() const { return m_UnitsStale; }
    // Takes the presents that the last receipt received out of the list held, for a box whose fresh
    // list after the receipt was given up: it would show them as still there.
    void forgetReceived();
    // Takes one present out of the list held: one spent by an exchange or a custom skill, for a box
    // whose fresh list afterwards was given up.
    void forgetGift(int64_t id);

    const Network::cGiftItem* getTicket(int64_t id) const;
    const Network::cGiftItem* getCustomSkill(int64_t id) const;
    // The presents kept, none before the first list or when the reply held no list.
    const std::vector<Network::cGiftItem>* GiftItem() const { return m_GiftItem.get(); }
    int GiftCount() const;
    int GiftCountExcludeCantReceiveAll() const;
    bool IsBoxOver() const { return m_IsBoxOver; }
    bool isBusy() const { return m_busy; }
    // The last request sent was given up in the retry window rather than answered: a screen that
    // would ask again after a failure leaves it to the player.
    bool Dropped() const { return m_Dropped; }
    // Of the last successful receipt.
    const std::vector<Network::cReceiveGiftResult>& GiftResult() const;
    const std::vector<Network::cGetUnitDirectionParameter>& GiftUnit() const;

    // A message starting with "$" names a text; pieces after ":" fill its placeholders.
    static std::string checkMessage(const std::string& message);
    // A message carrying a stage or event tag gets that stage's or event's title.
    static std::string convertGiftMessage(const std::string& message);

    void onSuccessGetGiftList(Network::cReplyArray<Network::cGiftItem> response) override;
    void onFailedGetGiftList(int errorCode) override;
    void onSuccessReceiveGift(Network::cReply<Network::cReceiveGiftResultSet> response) override;
    void onFailedReceiveGift(int errorCode) override;
    void onSuccessReceiveGiftAll(Network::cReply<Network::cReceiveGiftResultSet> response) override;
    void onFailedReceiveGiftAll(int errorCode) override;
    // A request the player gave up in the retry window ends as a refused one: the box is no
    // longer busy, and the screen that asked hears that it failed (and from `Dropped`, how).
    void onRequestDropped(Network::eListenerType type) override;
    void onSuccessGetUserUnitList(Network::cReply<Network::cUserUnitList>) override { m_UnitsStale = false; }
    void onFailedGetUserUnitList(int) override { m_UnitsStale = true; }

  private:
    void _Result(bool success);
    void receipt(const Network::cReply<Network::cReceiveGiftResultSet>& response);

    std::shared_ptr<std::vector<Network::cGiftItem>> m_GiftItem;
    std::shared_ptr<Network::cReceiveGiftResultSet> m_GiftResultSet;
    bool m_busy = false;
    DateTime m_LastTimeStamp = *DateTime::make(2000, 1, 1);
    dResult m_Result;
    bool m_IsBoxOver = false;
    bool m_Dropped = false;
    bool m_UnitsStale = false;
};

}  // namespace Braxo::View
