// The gacha model: the gacha catalogue as the game server last sent it. One instance per sign-in;
// the title drops it so that the next sign-in fetches afresh.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/datetime.h"
#include "server/actions/gacha_listeners.h"
#include "server/records/gacha_records.h"

namespace Braxo::View {

class cGachaManager final : public Network::iGachaInfoListener {
  public:
    static constexpr int INFO_MINUTES = 60;  // a catalogue younger than this is not fetched again

    static std::shared_ptr<cGachaManager> instance();
    static void release();

    // Requests the catalogue; without `force` nothing is sent while a request runs or when the
    // last one is less than an hour old.
    void getInfo(bool force);
    const std::vector<Network::cGachaInfo>* GachaInfo() const { return m_Info.get(); }

    void onSuccessGetGachaInfo(Network::cReplyArray<Network::cGachaInfo> response) override;
    void onFailedGetGachaInfo(int errorCode) override;

  private:
    bool m_Busy = false;
    DateTime m_Requested = DateTime::minValue();
    std::shared_ptr<std::vector<Network::cGachaInfo>> m_Info;
};

}  // namespace Braxo::View
