// The real-money purchase of one product of the paid shop, as the gem shop and the campaign set
// confirmation run it: the gem cap first (a warning when the product would lift the gems past it),
// then the purchase sequencer, the shop model's bookkeeping and the notice of items sent to the
// present box.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/routine.h"
#include "framework/window_base.h"

namespace Braxo::View {

class cGemPurchase {
  public:
    // The gem cap check, then `buySeq` or `limitWarning`; runs on `win` and ends when done. `told`,
    // when given, is set once the player has been told how a purchase whose request went unanswered
    // ended.
    static Routine Buy(Ref<mbWindow_Base> win, int32_t storeId, std::shared_ptr<bool> told = {});
    static Routine buySeq(Ref<mbWindow_Base> win, int32_t storeId, std::shared_ptr<bool> told = {});
    static Routine limitWarning(Ref<mbWindow_Base> win);
    // Finishes a sale that the store took earlier and the server has not answered, and tells the
    // player how it ended; nothing when there is none.
    static Routine FinishKeptSale(Ref<mbWindow_Base> win);
    // Lets the purchase sequence name the shop's packs and sets, by name and price.
    static void NameProducts();
    static Routine PresentInfo(Ref<mbWindow_Base> win, int count);
    // The common dialog from `win`'s list with a single confirm button; ends once it is tapped.
    static Routine OneButtonDialog(Ref<mbWindow_Base> win, std::string title, std::string text);
};

}  // namespace Braxo::View
