// The small steps that the other-menu view's sources share: a field's text and a text set where
// the link is filled, and a text key looked up unless it is empty.
#pragma once

#include <string>

#include "content/localize.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace Braxo::View::OtherViewKit {

inline std::string fieldText(const Ref<InputField>& field) {
    auto* f = field.get();
    return f ? f->text() : std::string();
}

inline void setText(const Ref<Text>& text, const std::string& value) {
    if (auto* t = text.get()) t->setText(value);
}

inline void setText(Text* text, const std::string& value) {
    if (text) text->setText(value);
}

inline std::string localized(const std::string& key) {
    return key.empty() ? std::string() : GM::cLocalize::Get(key);
}

}  // namespace Braxo::View::OtherViewKit
