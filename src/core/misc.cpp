/*
 * Wraps the engine's input, parsing and interpolation calls and adds a few helpers that hold or
 * reach shared state. The event system manager caches the scene's event system and searches again
 * when the cached reference yields none. The font hook is installed once and then answers each
 * texture rebuild. The new-item marks live in the local value store, not in their manager, so
 * setting, reading and resetting them go straight to the stored flags.
 */
#include "core/misc.h"

#include "core/debug.h"
#include "core/local_value.h"
#include "core/platform.h"
#include "engine/base/format.h"
#include "engine/base/json.h"
#include "engine/base/numbers.h"
#include "engine/input/input.h"
#include "engine/net/bundle_cache.h"
#include "engine/reflect/record.h"
#include "engine/scene/component.h"
#include "engine/ui/event_system.h"
#include "engine/ui/font.h"
#include "engine/ui/text.h"

namespace Braxo::Sys {
bool cInput::GetTouch(Vector2* position) {
    return Input::pointerHeld(position);
}

bool cInput::GetTouchDown(Vector2* position) {
    return Input::pointerPressed(position);
}

bool cInput::GetTouchUp(Vector2* position) {
    return Input::pointerReleased(position);
}

bool cInput::GetEscape() {
    return Input::backReleased();
}

cEventSystemManager& cEventSystemManager::Instance() {
    static cEventSystemManager instance;
    return instance;
}

EventSystem* cEventSystemManager::eventSystem() {
    // The cast of an empty reference gives null, so the search is repeated on each call until a
    // system is found. A null result is stored as well and simply leads to another search next
    // time.
    if (auto* known = dynamic_cast<EventSystem*>(m_eventSystem.get())) return known;
    EventSystem* found = EventSystem::find();
    m_eventSystem = Ref<Object>(found);
    return found;
}

bool cEventSystemManager::enableEventSystem() {
    EventSystem* system = eventSystem();
    return system && system->enabled();
}

void cEventSystemManager::setEnableEventSystem(bool enable) {
    // Without an event system the request is dropped and not remembered, so a system found later
    // keeps its own state.
    if (EventSystem* system = eventSystem()) system->setEnabled(enable);
}

bool cFontTextureRebuildCallback::s_isSetttedCallBack = false;

void cFontTextureRebuildCallback::setCallback() {
    // A second listener would make each rebuild walk all the texts twice, so repeated calls stop
    // here.
    if (s_isSetttedCallBack) return;
    Font::addTextureRebuiltListener([](Font& font) { rebuildFontTextureCallback(font); });
    s_isSetttedCallBack = true;
}

// Every text that uses the font forgets what it laid out from the old texture, and is counted.
void cFontTextureRebuildCallback::rebuildFontTextureCallback(const Font& font) {
    int changed = 0;
    for (auto& component : findComponents(typeOf<Text>(), true)) {
        auto text = component.as<Text>();
        // Fonts are compared by address. Texts with another font, or with none, keep their layout
        // and are not counted.
        if (!text || text->font().get() != &font) continue;
        text->fontTextureChanged();
        ++changed;
    }
    cDebug::Log(std::to_string(changed) + " texts changed");
}

int cMisc::IntParse(std::string_view text, int def) {
    return parseInt(text).value_or(def);
}

int64_t cMisc::LongParse(std::string_view text, int64_t def) {
    return parseLong(text).value_or(def);
}

float cMisc::FloatParse(std::string_view text, float def) {
    return parseFloat(text).value_or(def);
}

double cMisc::DoubleParse(std::string_view text, double def) {
    return parseDouble(text).value_or(def);
}

bool cMisc::BoolParse(std::string_view text, bool def) {
    return parseBool(text).value_or(def);
}

DateTime cMisc::DateTimeParse(std::string_view text, DateTime def) {
    // An empty text counts as an absent value and gives the default silently. Only a non-empty
    // text that fails to parse is logged.
    if (text.empty()) return def;
    if (auto value = DateTime::parse(text)) return *value;
    cDebug::LogError(format("DateTimeParse:String '{0}' was not recognized as a valid DateTime.", text));
    return def;
}

TimeSpan cMisc::TimeSpanParse(std::string_view text, TimeSpan def) {
    // The same split as for dates: empty is silent, malformed is logged, and both give the
    // default.
    if (text.empty()) return def;
    if (auto value = TimeSpan::parse(text)) return *value;
    cDebug::LogError(format("TimeSpanParse:String '{0}' was not recognized as a valid TimeSpan.", text));
    return def;
}

int64_t cMisc::Lerp(int64_t a, int64_t b, float t) {
    // Going from 10 to 15 at 0.5 gives 12, the fraction of 12.5 being cut. At 2 the result is 20,
    // beyond b.
    return lerpLong(a, b, t);
}

float cMisc::Lerp(float a, float b, float t) {
    return lerp(a, b, t);
}

double cMisc::Lerp(double a, double b, float t) {
    return lerpDouble(a, b, t);
}

bool cMisc::CleanCache() {
    const auto& cache = Platform::bundleCache();
    // A missing cache counts as a failed clear: bundleCache may return null, unlike the services
    // that throw when they are not installed.
    const bool cleared = cache && cache->clear();
    cDebug::Log(cleared ? "キャッシュクリア" : "failed CachedClear");
    return cleared;
}

void cMisc::CopyComponent(const Object& source, Object& destination) {
    const TypeInfo& type = source.type();
    // The destination may also be of a type derived from the source's. Only the fields known to
    // the source's type are copied, and an unrelated destination is left untouched without a
    // message.
    if (!destination.type().isA(type)) return;
    type.copyFields(&source, &destination);
}

std::shared_ptr<void> cMisc::cloneRecord(const TypeInfo& type, const void* value) {
    auto copy = type.createRecord();
    // The value is written out as a record and read back into the new object, so the copy holds
    // what the record form carries. A type that can't create a record gives null, which CloneDeep
    // passes on to its caller.
    if (copy) readRecord(writeRecord(type, value), type, copy.get());
    return copy;
}

cNewFlagManager& cNewFlagManager::instance() {
    static cNewFlagManager manager;
    return manager;
}

void cNewFlagManager::SetOpenList(eNewFlagCategory category) {
    switch (category) {
        case eNewFlagCategory::Unit:
            cLocalValue::setIsOpenUnitList(true);
            break;
        // The combined category has no stored mark of its own; it stands for the three accessory
        // marks.
        case eNewFlagCategory::Accessory:
            cLocalValue::setIsLookAccessoryWeapon(true);
            cLocalValue::setIsLookAccessoryProtecter(true);
            cLocalValue::setIsLookAccessoryAccessory(true);
            break;
        case eNewFlagCategory::Accessory_Weapon:
            cLocalValue::setIsLookAccessoryWeapon(true);
            break;
        case eNewFlagCategory::Accessory_Protecter:
            cLocalValue::setIsLookAccessoryProtecter(true);
            break;
        case eNewFlagCategory::Accessory_Accessory:
            cLocalValue::setIsLookAccessoryAccessory(true);
            break;
        default:
            break;
    }
}

bool cNewFlagManager::GetOpenList(eNewFlagCategory category) const {
    switch (category) {
        case eNewFlagCategory::Unit:
            return cLocalValue::isOpenUnitList();
        case eNewFlagCategory::Accessory_Weapon:
            return cLocalValue::isLookAccessoryWeapon();
        case eNewFlagCategory::Accessory_Protecter:
            return cLocalValue::isLookAccessoryProtecter();
        case eNewFlagCategory::Accessory_Accessory:
            return cLocalValue::isLookAccessoryAccessory();
        // The combined Accessory category reads as false here, so a caller has to ask for one of
        // the three kinds.
        default:
            return false;
    }
}

void cNewFlagManager::ResetOpenList(eNewFlagCategory category) {
    switch (category) {
        case eNewFlagCategory::Unit:
            cLocalValue::setIsOpenUnitList(false);
            break;
        // Resetting one accessory kind clears all three marks: after a reset of Accessory_Weapon,
        // the protecter and accessory marks are false too.
        case eNewFlagCategory::Accessory:
        case eNewFlagCategory::Accessory_Weapon:
        case eNewFlagCategory::Accessory_Protecter:
        case eNewFlagCategory::Accessory_Accessory:
            cLocalValue::setIsLookAccessoryWeapon(false);
            cLocalValue::setIsLookAccessoryProtecter(false);
            cLocalValue::setIsLookAccessoryAccessory(false);
            break;
        default:
            break;
    }
}

}  // namespace Braxo::Sys
