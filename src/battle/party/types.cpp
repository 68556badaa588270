#include "battle/party/types.h"

namespace Braxo::Play {

void registerPartyTypes() {}

}  // namespace Braxo::Play
