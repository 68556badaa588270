/*
 * Forwards the records' requests for texts, server time, page addresses, list marks and prices to
 * the game's own services, and keeps the pointer to the installed screen models. Apart from that
 * pointer it holds no state of its own.
 */
#include "server/records/record_services.h"

#include "content/localize.h"
#include "core/misc.h"
#include "core/support.h"
#include "server/purchase.h"
#include "server/server_time.h"
#include "server/support.h"

namespace Braxo::Network {

namespace {

// Not owned: the installer keeps the object alive while it is set. Null until then, so users of
// networkModels() must check it.
iNetworkModels* s_models = nullptr;

}  // namespace

iNetworkModels* networkModels() {
    return s_models;
}

void setNetworkModels(iNetworkModels* models) {
    s_models = models;
}

namespace RecordServices {

std::string text(std::string_view key) {
    return GM::cLocalize::Get(key);
}

std::string unitName(int64_t unitId) {
    return GM::cLocalize::GetUnitName(static_cast<int>(unitId));
}

std::optional<std::string> unitLineMessage(int64_t unitId, int number) {
    return GM::cLocalize::GetUnitLineMessage(static_cast<int>(unitId), number);
}

DateTime serverNow() {
    return Sys::mbServerTimeManager::getCurrentDateTime();
}

int64_t serverSeconds(DateTime date) {
    return Sys::mbServerTimeManager::getLongDateTime(date);
}

int64_t remainSeconds(std::string_view timeStamp) {
    return Sys::mbServerTimeManager::getRemainSeconds(timeStamp);
}

std::string currentDay() {
    return Sys::mbServerTimeManager::getCurrentDay();
}

std::string pageUrl(std::string_view pageName) {
    return Sys::cHtml::GetUrl(pageName);
}

NewListMarks newListMarks() {
    using Sys::eNewFlagCategory;
    const auto& marks = Sys::cNewFlagManager::instance();
    // The order must match the members of NewListMarks; as all four are bool, the compiler would
    // not notice a swap.
    return {marks.GetOpenList(eNewFlagCategory::Unit), marks.GetOpenList(eNewFlagCategory::Accessory_Weapon),
            marks.GetOpenList(eNewFlagCategory::Accessory_Protecter),
            marks.GetOpenList(eNewFlagCategory::Accessory_Accessory)};
}

// Read newListMarks() before this call if the marks are to be reported, because they are cleared
// here.
void resetStageStartMarks() {
    auto& marks = Sys::cNewFlagManager::instance();
    marks.ResetOpenList(Sys::eNewFlagCategory::Unit);
    marks.ResetOpenList(Sys::eNewFlagCategory::Accessory);
}

int64_t productPrice(int32_t storeId) {
    return Common::cPurchase::instance().GetProductPrice(storeId);
}

}  // namespace RecordServices

}  // namespace Braxo::Network
