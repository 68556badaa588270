// The base of every request record: the device identifier, the client version and the bundle
// version, written first in the request's JSON. The facade alone fills them.
#pragma once

#include <cstdint>
#include <string>

#include "engine/reflect/type.h"

namespace Braxo::Network {

// The client's own version and the bundle version that every request reports.
inline constexpr int32_t kClientVersion = 10302;
inline constexpr int32_t kBundleVersionCode = 27;

struct cRequestParamBase {
    std::string device_unique_identifier;
    int32_t version = kClientVersion;
    int32_t assetbundle_version = 0;

    static void describe(Type<cRequestParamBase>& type) {
        type.field("device_unique_identifier", &cRequestParamBase::device_unique_identifier);
        type.field("version", &cRequestParamBase::version);
        type.field("assetbundle_version", &cRequestParamBase::assetbundle_version);
    }

    // For records that a caller built: the client version again.
    void setBaseParam() { version = kClientVersion; }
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
