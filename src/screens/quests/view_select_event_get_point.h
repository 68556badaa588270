// The selection screen of the point-collection event: the event banner, the points held and the
// time left; the start button opens the difficulty window with the event's stages, the exchange
// button the shop's exchange window, after which the points are asked for again.
#pragma once

#include <cstdint>
#include <memory>

#include "screens/quests/view_select_event_common.h"
#include "server/actions/event_listeners.h"

namespace Braxo {
class Picture;
class Text;
}  // namespace Braxo

namespace Braxo::Network {
struct cGetPointEventInfo;
}

namespace Braxo::View {

class mbView_SelectEventGetPoint final : public mbView_SelectEventCommon,
                                         public Network::iGetPointGetEventInfoListener {
    BRAXO_OBJECT(mbView_SelectEventGetPoint, mbView_SelectEventCommon)
  public:
    static constexpr const char* WINDOW_EXCHANGE_ITEM = "ExchangeItem";

    // Authored.
    Ref<Picture> m_Banner;
    Ref<Text> m_PointText;
    Ref<Text> m_RemainDayText;

    std::shared_ptr<Network::cGetPointEventInfo> m_EventInfo;
    int64_t m_bannerId = -1;

    void OnEnter(OnEnterHandler handler) override;
    void OnLeave(OnLeaveHandler handler) override;
    void startCurrentViewDirection(bool isInDirection, bool isAuto) override;
    bool isEventEnd() override;
    void selectStage(bool needCheckTerm) override;
    void updateEventClearInfo(const Network::cStageResultInfo& resultInfo) override;

    void onSuccessGetPointGetEventInfo(Network::cReply<Network::cGetPointEventInfo> info) override;
    void onFailedGetPointGetEventInfo(int errorCode) override;

    void requestEvent();
    void updateTime();
    void OnClick_QuestStart();
    void OnClick_ExchangeItem();

    void onUpdate() override;
    static void describe(Type<mbView_SelectEventGetPoint>& type);

  private:
    Routine bannerRoutine(int64_t bannerId);
};

}  // namespace Braxo::View
