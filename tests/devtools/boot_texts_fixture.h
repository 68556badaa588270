// The boot text table of the sources, in one of its languages, for the developer scenes' words:
// they read the table that the boot scene loads, before any download.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "content/localization.h"

namespace Braxo::Testing {

class BootTexts {
  public:
    explicit BootTexts(std::string_view language) {
        std::ifstream in(std::string(BRAXO_SOURCE_DIR) + "/assets/Resources/Text/LocalizeBoot.csv",
                         std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        EXPECT_TRUE(Sys::cLocalization::table().load(text.str()));
        Sys::cLocalization::setLanguage(language);
    }
    ~BootTexts() {
        Sys::cLocalization::table().load("Key,English\n");
        Sys::cLocalization::setLanguage("English");
    }
    BootTexts(const BootTexts&) = delete;
    BootTexts& operator=(const BootTexts&) = delete;
};

}  // namespace Braxo::Testing
