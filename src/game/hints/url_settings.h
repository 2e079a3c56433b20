// The addresses of the walkthrough site, in the language with the given code.
#pragma once

#include <optional>
#include <string>

namespace tesk::UrlSettings {

std::string indexPage(const std::string& language);
// The place that explains the step of a hint; nothing for a name that is no hint.
std::optional<std::string> hintPage(const std::string& hint, const std::string& language);

} // namespace tesk::UrlSettings
