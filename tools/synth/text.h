// Small text helpers shared by the table and score readers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Braxo::Synth {

std::string_view trim(std::string_view text);
// Takes the first line off `rest` (without its end of line, "\r\n" or "\n").
std::string_view nextLine(std::string_view& rest);
std::vector<std::string_view> split(std::string_view text, char separator);
// Splits at runs of spaces and tabs.
std::vector<std::string_view> words(std::string_view text);
std::string formatNumber(double value);
// Throws SynthError (line 0) naming `what` when the text is not a finite number.
double parseNumber(std::string_view text, std::string_view what);
bool isParamName(std::string_view name);

}  // namespace Braxo::Synth
