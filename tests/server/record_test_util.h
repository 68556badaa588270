// Reading hand-written replies into records and writing records as the request text.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/base/json.h"
#include "engine/reflect/record.h"

namespace Braxo::Network::Testing {

template <class T>
T readReply(std::string_view text) {
    auto parsed = Json::parse(text);
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    T record;
    std::string error;
    EXPECT_TRUE(fromJson(parsed.value, record, &error)) << error;
    return record;
}

template <class T>
std::string requestText(const T& record) {
    return toJson(record).dump();
}

}  // namespace Braxo::Network::Testing
