// The lower-case hexadecimal MD5 of a text's UTF-8 bytes: the hashed preference keys and the file
// names of downloaded bundles.
#pragma once

#include <string>
#include <string_view>

namespace Braxo::Sys {

class cMd5 {
  public:
    static std::string get(std::string_view text);
};

}  // namespace Braxo::Sys
