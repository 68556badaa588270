#include <thread>

#include "core/debug_setting.h"
#include "core/local_value.h"
#include "core/platform.h"
#include "engine/base/format.h"
#include "engine/device/system.h"
#include "server/account_records.h"
#include "server/torvane_manager.h"

namespace Braxo::Network {

cSystemInfo cSystemInfo::Get(const std::string& launchDate, bool deleteUserFlag, bool migrateUser) {
    DeviceInfo device = deviceInfo();
    cSystemInfo info;
    info.device_unique_identifier = getDeviceUniqueId();
    info.device_model = device.model;
    info.device_name = device.name;
    info.operating_system = device.operatingSystem;
    info.system_memory_size = device.memoryMegabytes;
    info.processor_count = static_cast<int32_t>(std::thread::hardware_concurrency());
    info.graphics_device_name = device.graphicsDeviceName;
    info.graphics_device_vendor = device.graphicsDeviceVendor;
    info.graphics_device_version = device.graphicsDeviceVersion;
    std::string doubled;
    for (char c : info.graphics_device_name) doubled += c == '\\' ? std::string("\\\\") : std::string(1, c);
    info.graphics_device_name = doubled;
    info.supports_render_textures = true;
    info.supports_instancing = true;
    info.supported_render_target_count = 1;
    info.delete_user = deleteUserFlag;
    info.migrate_user = migrateUser;
    info.launch_date = launchDate;
    info.memory_user_id = Sys::cLocalValue::userId();
    info.setBaseParam();
    return info;
}

std::string cSystemInfo::getId2(const std::string& id1, int suffix) {
    if (suffix > 1 && Sys::cDebugSetting::gameServerIs() == Sys::eServerIs::SOL) return id1;
    return format("{0}+{1:D6}", id1, suffix);
}

std::string cSystemInfo::getDeviceUniqueId() {
    // This is no phone: the device's own unique identifier, which the device has before any
    // sign-in (the publisher's stand-in signs in with it as its user id). A transfer typed in
    // before the first sign-in thus names the device its account moves to.
    return Sys::cLocalValue::deviceId();
}

}  // namespace Braxo::Network
