/*
 * Fills the continue window's texts from the global play state and holds the player's answer in
 * m_continueIs, which the caller reads through IsClick and IsContinue.
 */
#include "battle/hud/ui_continue.h"

#include "content/localize.h"
#include "engine/base/format.h"
#include "engine/ui/text.h"
#include "server/global_value.h"
#include "server/records/stage_play_records.h"

namespace Braxo::Play {

void mbUIContinue::describe(Type<mbUIContinue>& type) {
    type.field("m_CoinText", &mbUIContinue::m_CoinText);
    type.field("m_ContinueCountText", &mbUIContinue::m_ContinueCountText);
    type.field("m_InfoText", &mbUIContinue::m_InfoText);
    type.method("OnClick_Yes", &mbUIContinue::OnClick_Yes);
    type.method("OnClick_No", &mbUIContinue::OnClick_No);
}

void mbUIContinue::Set(bool isContinue) {
    auto& global = Sys::cGlobalValue::instance();
    const int64_t limit = global.stageData ? global.stageData->_continue : 0;
    if (isContinue) {
        const int64_t cost = global.costOfContinuePlay();
        // Continues already made are taken off the coins held: 100 coins at a cost of 30 show 40
        // after two continues, still white, and 10 after three, in the short-of-coins colour.
        const int64_t coins = global.coin() - cost * global.continueCount;
        if (m_CoinText) {
            m_CoinText->setText(format("{0}", coins));
            m_CoinText->setColor(coins < cost ? SHORT_OF_COINS : Color::white());
        }
        if (m_InfoText) m_InfoText->setText(format(GM::cLocalize::Get("Continue_ConfirmText"), cost));
        if (m_ContinueCountText)
            m_ContinueCountText->setText(
                format(GM::cLocalize::Get("Continue_RestContinueText2"), limit - global.continueCount));
        return;
    }
    // Without a continue only the info text changes. A limit of 0, which missing stage data also
    // gives, picks the text for a stage that offers none.
    if (m_InfoText)
        m_InfoText->setText(
            GM::cLocalize::Get(limit != 0 ? "Continue_ContinueConfirmText" : "Continue_NotContinueStage"));
}

}  // namespace Braxo::Play
