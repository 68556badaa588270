// The bake's content rules tried on small sources: the message a source breaks a rule with, and the
// verdict that a case of a table expects.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "bake/error.h"
#include "bake/yaml_source.h"

namespace Braxo::Bake {

// The message of the first rule that `check` finds the source breaking, or empty.
template <class Check>
std::string brokenRule(const std::string& yaml, const char* file, Check check) {
    try {
        check(loadYaml(yaml, file));
    } catch (const SourceError& e) {
        return e.what();
    }
    return {};
}

// An empty `expected` wants the source to pass; any other, a failure whose message holds it.
inline void expectVerdict(const std::string& yaml, const std::string& message, const std::string& expected) {
    if (expected.empty())
        EXPECT_EQ(message, "") << yaml;
    else
        EXPECT_NE(message.find(expected), std::string::npos) << message << "\n" << yaml;
}

}  // namespace Braxo::Bake
