/*
 * Builds what the game says about a player to the outside: a mailto: address, web page addresses,
 * tracker events and marketing tags. Mail texts and page addresses start from the localisation
 * table, and the mail adds the user id and a device footer to them. The tracker and the tags keep
 * a record in cLocalValue, so an event or tag value already noted there is skipped. Stage events
 * first split the stage id into its parts and go on only for a few early stages.
 */
#include "server/support.h"

#include "content/localize.h"
#include "core/debug.h"
#include "core/debug_setting.h"
#include "core/game_config.h"
#include "core/local_value.h"
#include "core/platform.h"
#include "core/support.h"
#include "engine/base/datetime.h"
#include "engine/base/format.h"
#include "engine/device/settings.h"
#include "engine/device/system.h"
#include "server/global_value.h"
#include "server/stage_id_converter.h"
#include "server/user_records.h"

namespace Braxo::Sys {

std::string cMail::TO_ADDRESS() {
    return Platform::settings().text("support_mail");
}

// The type's name completes the key, so BugReport looks up "MailSubject_BugReport". The text found
// is itself a format whose {0} takes the user id.
std::string cMail::getSubject() const {
    return format(GM::cLocalize::Get(format(SUBJECT_KEY_FMT, enumName(m_type))),
                  cGlobalValue::instance().userId());
}

std::string cMail::getFooter() {
    const DeviceInfo device = deviceInfo();
    return format("Device :{0}\nOS :{1}\nApp Ver:{2}\n", device.model, device.operatingSystem,
                  cGameConfig::GetVersionString());
}

std::string cMail::getBody() const {
    return format(GM::cLocalize::Get(format(BODY_KEY_FMT, enumName(m_type))), getFooter());
}

std::string cMail::encode(std::string_view text) {
    return percentEncode(text, "-_.!~*'()");
}

// The setting's value is not used as the address directly: it serves as a localisation key, and
// the text found for it is the recipient.
std::string cMail::recipient() {
    return GM::cLocalize::Get(TO_ADDRESS());
}

// Subject and body are encoded because a raw "&" or line break would cut the mailto: query short.
// The footer alone brings three line breaks, each sent as %0A.
std::string cMail::address() const {
    return format("mailto:{0}?subject={1}&body={2}", recipient(), encode(getSubject()), encode(getBody()));
}

std::shared_future<bool> cMail::Send() {
    const std::string url = address();
    cDebug::LogFormat("OpenURL({0}", url);
    return openAddressAnswered(url);
}

std::string cHtml::GetUrl(std::string_view pageName) {
    const std::string text = GM::cLocalize::Get(pageName);
    if (text.starts_with("http://") || text.starts_with("https://")) return text;
    // The page name is used here, not the text looked up: "help" with an html number of 42 gives
    // "help?0000000042".
    return format("{0}?{1:D10}", pageName, cGlobalValue::instance().htmlNum);
}

void cTracker::Send(int eventId) {
    (void)cDebugSetting::isNoTracker();  // nothing is transmitted either way
    cDebug::LogWarning("cTrack.Send(" + std::to_string(eventId) + ")");
}

// The mark is kept under the event id, so callers that share an id also share the single send.
void cTracker::SendOnce(int eventId) {
    if (cLocalValue::IsSendTracker(eventId)) return;
    cLocalValue::SetSendTracker(eventId);
    Send(eventId);
}

namespace {

using StageParts = Network::cStageIdConverter::Parts;

StageParts partsOf(int64_t stageId) {
    return Network::cStageIdConverter::extract(stageId);
}

// Order is the only free part; the same stage at another difficulty does not match.
bool firstRegular(const StageParts& s, int64_t order) {
    return s.category == 1 && s.chapter == 1 && s.order == order && s.difficulty == 1;
}

}  // namespace

void cTracker::SendPlayStory(int64_t stageId, int storyIndex) {
    if (storyIndex == 200 && firstRegular(partsOf(stageId), 1)) SendOnce(BOSS_BATTLE_ID);
}

void cTracker::SendStageStart(int64_t stageId) {
    const StageParts parts = partsOf(stageId);
    if (firstRegular(parts, 2)) SendOnce(STAGE2_STARTED_ID);
    if (firstRegular(parts, 3)) SendOnce(STAGE3_STARTED_ID);
}

void cTracker::SendStageClear(int64_t stageId) {
    const StageParts parts = partsOf(stageId);
    if (firstRegular(parts, 2)) SendOnce(STAGE2_CLEARED_ID);
    if (firstRegular(parts, 3)) SendOnce(STAGE3_CLEARED_ID);
}

void mbGrowthbeat::SetTag(std::string_view, std::string_view) {
    (void)cDebugSetting::isNoGrowthbeat();
}

void mbGrowthbeat::TrackEvent(std::string_view, std::string_view) {
    (void)cDebugSetting::isNoGrowthbeat();
}

void mbGrowthbeat::SetTagIfChange(std::string_view tagName, std::string_view value) {
    const std::string text(value);
    if (cLocalValue::IsGrowthbeatTag(tagName, &text)) return;
    SetTag(tagName, value);
    // Noted only after SetTag, so the next call with an equal value returns early.
    cLocalValue::SetGrowthbeatTag(tagName, &text);
}

void mbGrowthbeat::SetTagIfChange(std::string_view tagName, bool value) {
    // The explicit string_view is needed: a bare const char* converts to bool before string_view,
    // and this overload would call itself without end.
    SetTagIfChange(tagName, std::string_view(value ? "True" : "False"));
}

void mbGrowthbeat::SendUserInfo(const Network::cUserInfo* user) {
    if (!user) return;
    SetTagIfChange(IS_PURCHASED, user->is_purchased);
    SetTagIfChange("UserLevel", format("{0:D4}", user->level));
    SetTagIfChange("CreateNew", user->create_date);
    SetTagIfChange(BEGINNER1, user->buy_beginner_pack1);
    SetTagIfChange(BEGINNER2, user->buy_beginner_pack2);
    SetTagIfChange("MugenQuestClearFloor", format("{0:D4}", user->cleared_infinite_try_floor));
}

void mbGrowthbeat::TrackEventWithDate(std::string_view eventName) {
    TrackEvent(eventName, DateTime::now().toString());
}

void mbGrowthbeat::TrackEventPurchase(int storeId) {
    // Stores 13 and 14 skip the general event. Store 5 sends "Purchase" with "0005" and then
    // "Purchase0005"; store 13 sends just "Purchase0013".
    if (storeId != 13 && storeId != 14) TrackEvent("Purchase", format("{0:D4}", storeId));
    TrackEventWithDate(format("Purchase{0:D4}", storeId));
    SetTagIfChange(IS_PURCHASED, true);
}

void mbGrowthbeat::TrackEventStageStart(int64_t stageId) {
    const StageParts parts = partsOf(stageId);
    if (parts.category != 4 || parts.chapter != 1 || parts.order < 1 || parts.order > 5) return;
    // One mark covers orders 1 to 5 together, so whichever is started first uses it up.
    if (cLocalValue::IsSendTracker("MugenQuestPlay1-5")) return;
    cLocalValue::SetSendTracker("MugenQuestPlay1-5");
    TrackEventWithDate("MugenQuestPlay1-5");
}

}  // namespace Braxo::Sys
