/*
 * Fills the type descriptors of the device description and the launch-check reply by pairing JSON
 * keys with pointers to the members that hold their values. No record is read or changed here: the
 * calls only tell the descriptor where a value lives, and the member's declared type decides what
 * kind of value belongs to the key. The shorter records of the header do the same inline in their
 * own bodies. A member added to either struct needs its line here too, or the descriptor does not
 * learn of it.
 */
#include "server/account_records.h"

namespace Braxo::Network {

// The same description serves twice: for this record on its own and for the nested "device_info"
// object of `cUpdateDeviceInfoParam`. Renaming a key here therefore changes both forms.
void cSystemInfo::describe(Type<cSystemInfo>& type) {
    type.field("device_model", &cSystemInfo::device_model);
    type.field("device_name", &cSystemInfo::device_name);
    type.field("graphics_device_id", &cSystemInfo::graphics_device_id);
    type.field("graphics_device_name", &cSystemInfo::graphics_device_name);
    type.field("graphics_device_vendor", &cSystemInfo::graphics_device_vendor);
    type.field("graphics_device_vendor_id", &cSystemInfo::graphics_device_vendor_id);
    type.field("graphics_device_version", &cSystemInfo::graphics_device_version);
    type.field("graphics_memory_size", &cSystemInfo::graphics_memory_size);
    type.field("graphics_pixel_fillrate", &cSystemInfo::graphics_pixel_fillrate);
    type.field("graphics_shader_level", &cSystemInfo::graphics_shader_level);
    type.field("npot_support", &cSystemInfo::npot_support);
    type.field("operating_system", &cSystemInfo::operating_system);
    type.field("processor_count", &cSystemInfo::processor_count);
    type.field("processor_type", &cSystemInfo::processor_type);
    type.field("supported_render_target_count", &cSystemInfo::supported_render_target_count);
    type.field("supports_3d_textures", &cSystemInfo::supports_3d_textures);
    type.field("supports_accelerometer", &cSystemInfo::supports_accelerometer);
    type.field("supports_compute_shaders", &cSystemInfo::supports_compute_shaders);
    type.field("supports_gyroscope", &cSystemInfo::supports_gyroscope);
    type.field("supports_image_effects", &cSystemInfo::supports_image_effects);
    type.field("supports_instancing", &cSystemInfo::supports_instancing);
    type.field("supports_location_service", &cSystemInfo::supports_location_service);
    type.field("supports_render_textures", &cSystemInfo::supports_render_textures);
    type.field("supports_render_to_cubemap", &cSystemInfo::supports_render_to_cubemap);
    type.field("supports_shadows", &cSystemInfo::supports_shadows);
    // Registered like the flags around it, but the member is an `int32_t`, so this key carries a
    // number and not true or false.
    type.field("supports_stencil", &cSystemInfo::supports_stencil);
    type.field("supports_vibration", &cSystemInfo::supports_vibration);
    type.field("system_memory_size", &cSystemInfo::system_memory_size);
    // From here to "launch_date" the values are no device properties: they are the arguments
    // handed to `cSystemInfo::Get`.
    type.field("delete_user", &cSystemInfo::delete_user);
    type.field("migrate_user", &cSystemInfo::migrate_user);
    type.field("launch_date", &cSystemInfo::launch_date);
    type.field("memory_user_id", &cSystemInfo::memory_user_id);
}

// The record has no base, so these lines are its whole key set.
void cCheckLaunchInfo::describe(Type<cCheckLaunchInfo>& type) {
    type.field("app_version", &cCheckLaunchInfo::app_version);
    // A string in spite of its name, so it can't be tested like a flag.
    type.field("should_redirect_server", &cCheckLaunchInfo::should_redirect_server);
    type.field("html", &cCheckLaunchInfo::html);
    type.field("version", &cCheckLaunchInfo::version);
    type.field("assetbundle_cache_version", &cCheckLaunchInfo::assetbundle_cache_version);
    type.field("riyou", &cCheckLaunchInfo::riyou);
    // From this key to "no_customskill" the members are `Sys::eSwitch` values that start as `Off`.
    type.field("no_gemshop", &cCheckLaunchInfo::no_gemshop);
    type.field("no_voice", &cCheckLaunchInfo::no_voice);
    type.field("no_equip", &cCheckLaunchInfo::no_equip);
    type.field("no_notice", &cCheckLaunchInfo::no_notice);
    type.field("no_homebanner", &cCheckLaunchInfo::no_homebanner);
    type.field("no_inquiry", &cCheckLaunchInfo::no_inquiry);
    type.field("no_migrate", &cCheckLaunchInfo::no_migrate);
    type.field("no_officialsite", &cCheckLaunchInfo::no_officialsite);
    type.field("no_help", &cCheckLaunchInfo::no_help);
    type.field("no_tracker", &cCheckLaunchInfo::no_tracker);
    type.field("no_loginbonus", &cCheckLaunchInfo::no_loginbonus);
    type.field("no_tapjoy", &cCheckLaunchInfo::no_tapjoy);
    type.field("no_adjust", &cCheckLaunchInfo::no_adjust);
    type.field("no_growthbeat", &cCheckLaunchInfo::no_growthbeat);
    type.field("no_story1", &cCheckLaunchInfo::no_story1);
    type.field("no_story2", &cCheckLaunchInfo::no_story2);
    type.field("no_exchange", &cCheckLaunchInfo::no_exchange);
    type.field("no_customskill", &cCheckLaunchInfo::no_customskill);
    // Back to plain numbers: this one is 64 bits wide, while the two closing counters are 32.
    type.field("cache_clear", &cCheckLaunchInfo::cache_clear);
    type.field("launch_date", &cCheckLaunchInfo::launch_date);
    type.field("check_data_size", &cCheckLaunchInfo::check_data_size);
    type.field("wait_all_request", &cCheckLaunchInfo::wait_all_request);
}

}  // namespace Braxo::Network
