// Challenges (missions): the four lists of the challenge master (lasting ones, the day's, those of
// a dated term and the hourly ones), each account's progress on them in the period that holds now,
// the counting that the real actions do inside their own transaction, and the goals reached and
// received. Each goal of a challenge is an entry of its list with its own rewards.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "call.h"
#include "server/records/challenge_records.h"

namespace Braxo::Network {
struct cEndStageParameter;
}
namespace Braxo::GM {
class cStageBaseData;
}

namespace Braxo::Local {

enum class ChallengeTab { Normal = 0, Daily = 1, Limit = 2, Hour = 3 };
inline constexpr int kChallengeTabs = 4;

// The entries of a tab as the client shows them: every goal of every challenge open now.
Network::cChallengeInfoList challengeList(Call& call, int64_t user, ChallengeTab tab);
// The open and receivable counts and the nearest deadline of each tab, in tab order.
Network::cChallengeStateList challengeStates(Call& call, int64_t user);

// Receives the reward of one reached goal (`goal` 0: every reached goal of every challenge). A
// goal received already, not reached, past its deadline or unknown grants nothing.
Network::cRecieveChallengeRewardList receiveChallenges(Call& call, int64_t user, int64_t challengeId,
                                                       int64_t goal);

// ---- counting, each inside the action that did it

// A stage won: the clears, defeats, coins, score and points of the play.
void countStageClear(Call& call, int64_t user, const GM::cStageBaseData& stage,
                     const Network::cEndStageParameter& played);
// `count` more of a kind that no stage carries (draws, purchases, growth).
void countChallenge(Call& call, int64_t user, GM::eChallengeType type, int64_t count);
// The first sign-in of a calendar day counts one login day.
void countLoginDay(Call& call, int64_t user);

}  // namespace Braxo::Local
