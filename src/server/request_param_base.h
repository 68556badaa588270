// The base of every request record: the device identifier, the client version and the bundle
// version, written first in the request's JSON. The facade alone fills them.
#pragma once

#include <cstdint>
#include <string>

#include "core/game_config.h"
#include "engine/reflect/type.h"

namespace Braxo::Network {

struct cRequestParamBase {
    std::string device_unique_identifier;
    int32_t version = Sys::cGameConfig::VERSION;
    int32_t assetbundle_version = 0;

    static void describe(Type<cRequestParamBase>& type) {
        type.field("device_unique_identifier", &cRequestParamBase::device_unique_identifier);
        type.field("version", &cRequestParamBase::version);
        type.field("assetbundle_version", &cRequestParamBase::assetbundle_version);
    }

    // For records that a caller built: the client version again.
    void setBaseParam() { version = Sys::cGameConfig::VERSION; }
    // Just before sending: the bundle version and the signed-in publisher user as the device.
    void setDeviceUniqueId();
};

// The one-field request of most list actions.
struct cUserIdParam : cRequestParamBase {
    BRAXO_RECORD(cUserIdParam, cRequestParamBase)
    int64_t user_id = 0;

    cUserIdParam() = default;
    explicit cUserIdParam(int64_t user) : user_id(user) {}
    static void describe(Type<cUserIdParam>& type) { type.field("user_id", &cUserIdParam::user_id); }
};

}  // namespace Braxo::Network
