// Action rows of the gacha actions.
#pragma once

#include "server/action.h"
#include "server/records/gacha_records.h"

namespace Braxo::Network::Actions {

using T = eListenerType;

namespace Gacha {
// Describes each gacha action as a constant row of parameter record, reply record, group name,
// action name and listener type. A reply wrapped in cArrayOf is a list, and addGachaRoutes() has
// to register it with array() instead of record().
inline constexpr cAction<cUserIdParam, cArrayOf<cGachaInfo>> gachaInfo{"gacha", "get_info", T::GachaInfo};
inline constexpr cAction<cGachaIdList, cArrayOf<cGachaItem>> gachaList{"gacha", "get_list", T::GachaList};
inline constexpr cAction<cGachaPlayParam, cGachaResult> gachaPlay{"gacha", "play", T::GachaPlay};
inline constexpr cAction<cDebugGachaParam, cGachaResult> debugGacha{"gacha", "debug", T::GachaPlay};
inline constexpr cAction<cUserIdParam, ResponseGetTotalGacha> getTotalGacha{"gacha", "getTotalGacha",
                                                                            T::GetTotalGacha};
}  // namespace Gacha

}  // namespace Braxo::Network::Actions
