// The one way into a battle: downloads the current stage's template, preloads what its entries and
// the party need, sends the exclusive stage start, keeps the reply as the session's stage data,
// resets the per-play tallies and the play record, downloads the rest and calls the caller back.
// The stage, the party and the items come from the session, which the caller fills first. Two more
// entries reuse the downloads without a request: the next floor of an endless-floor run, and the
// unit try-out.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/routine.h"
#include "server/actions/stage_listeners.h"
#include "server/actions/unit_listeners.h"
#include "server/request_dropped.h"

namespace Braxo {
class GameObject;
}  // namespace Braxo

namespace Braxo::Network {
class cStartStageResponse;
struct cTreasureList;
}  // namespace Braxo::Network

namespace Braxo::View {

class cStartStageManager final : public Network::iStartStageListener,
                                 public Network::iGetUserUnitListListener,
                                 public Network::iGetPartyListListener,
                                 public Network::iRequestDroppedListener,
                                 public std::enable_shared_from_this<cStartStageManager> {
  public:
    using successDelegate = std::function<void()>;
    using failedDelegate = std::function<void(int errorCode)>;

    static constexpr int UnitMaxInParty = 4;
    static constexpr int TUTORIAL_UNIT_ID = 68;  // joins every party before the first tutorial is cleared

    // The full sequence with the server's stage start. Both callbacks may be empty.
    static std::shared_ptr<cStartStageManager> startStage(successDelegate success, failedDelegate failed);
    // The next floor of an endless-floor run: downloads only, no request, nothing reset.
    static void downloadStagePrefab(successDelegate success);
    // The unit try-out: the stage's bundle, then the try-out's; the caller polls isFinish.
    static std::shared_ptr<cStartStageManager> startStageTestPlay();

    bool isFinish() const { return m_isFinish; }
    // The code the start failed with; 0 while it has not failed.
    int errorCode() const { return m_errorCode; }

    void onSuccessStartStage(Network::cReply<Network::cStartStageResponse> stageInfo) override;
    void onFailedStartStage(int errorCode) override;
    // The unit and party lists that the start waits for: the facade keeps them in the session; a
    // refused one ends the start as a failed one, where waiting would hang the loading screen.
    void onSuccessGetUserUnitList(Network::cReply<Network::cUserUnitList>) override { listAnswered(); }
    void onFailedGetUserUnitList(int errorCode) override {
        m_listErrorCode = errorCode;
        listAnswered();
    }
    void onSuccessGetPartyList(Network::cReply<Network::cPartyList>) override { listAnswered(); }
    void onFailedGetPartyList(int errorCode) override {
        m_listErrorCode = errorCode;
        listAnswered();
    }

    // A request of the start given up in the retry window ends the start as a failed one (a
    // failure on the way, which the caller shows no message for).
    void onRequestDropped(Network::eListenerType type) override;

    static void DownloadEntryAssetBundles(const GameObject& stageObj);
    static void DownloadTutorialAssetBundle();
    static std::vector<int> GetUnitListToLoad();
    static std::vector<int> GetDebugPlayerList();

    // The first treasure list of an endless-floor reply; an empty one for an empty list.
    static Network::cTreasureList firstTreasureList(
        const std::vector<Network::cTreasureList>& infiniteTreasureList);

    // Managers whose sequence has not ended (they keep themselves while their request is out).
    static size_t runningCount();

  private:
    Routine downloadStagePrefabSeq(bool sendStartStage);
    Routine downloadAssetBundleSeq();
    Routine downloadTestPlay();
    void finish();
    void endFailed(int errorCode);
    // Whether the player gave up downloads since `count` was read: the start then ends as one whose
    // request was given up, and the screen that asked for it is back as it was. The next floor of
    // an endless-floor run has nowhere to go back to and asks for its bundles again.
    bool givenUpSince(int count);
    bool askAgainForNextFloor(int& count);
    bool m_isNextFloor = false;
    static void run(Routine routine);

    bool m_isFinish = false;
    // The manager listens to its list requests by pointer, and the start may end before they have
    // answered (another request filled the session's lists): it keeps itself until they have.
    void listSent();
    void listAnswered();
    int m_listsOut = 0;
    std::shared_ptr<cStartStageManager> m_selfWhileListsOut;
    int m_errorCode = 0;
    int m_listErrorCode = 0;  // a list request of the start was refused with this code
    int64_t m_downloadStageId = 0;
    successDelegate m_successFunc;
    failedDelegate m_failedFunc;
};

}  // namespace Braxo::View
