// A stage end as the game sends it, with the play record that accounts for its score.
#pragma once

#include <span>
#include <string>

#include "engine/base/deflate.h"
#include "engine/base/json.h"
#include "server/records/stage_play_records.h"

namespace Braxo::Local::Testing {

// An end record with its play record: one score entry that accounts for the whole score.
inline Network::cEndStageParameter endOf(int64_t user, int64_t stage, int32_t party, float time, int32_t coin,
                                         int32_t combo, int64_t score, int64_t point, double recorded = -1) {
    Network::cEndStageParameter end(user, stage, party, time, coin, combo, score, point);
    Json entry = Json::object();
    Json param = Json::array();
    for (double v :
         {static_cast<double>(stage), 0.0, recorded < 0 ? static_cast<double>(score) : recorded, 0.0})
        param.push(Json(v));
    entry.set("param", std::move(param));
    Json list = Json::array();
    list.push(std::move(entry));
    Json body = Json::object();
    body.set("list", std::move(list));
    const std::string text = body.dump();
    Bytes piece = deflateRaw(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), 9);
    end.play_info.assign(piece.begin(), piece.end());
    end.play_info_count = 1;
    return end;
}

}  // namespace Braxo::Local::Testing
