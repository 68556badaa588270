/*
 * Fills the two base fields that a newly built request still holds empty or zero.
 */
#include "server/request_param_base.h"

#include "server/account_records.h"

namespace Braxo::Network {

void cRequestParamBase::setDeviceUniqueId() {
    assetbundle_version = Sys::cGameConfig::BUNDLE_VERSION_CODE;
    device_unique_identifier = cSystemInfo::getDeviceUniqueId();
}

}  // namespace Braxo::Network
