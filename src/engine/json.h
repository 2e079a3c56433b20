// Reads JSON from files, which may be damaged.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace tesk {

class Resources;

using Json = nlohmann::json;

// An empty object unless the text holds a JSON object of a sane depth.
Json parseTable(const std::string& text);
// An empty object when the file is missing or holds no JSON object.
Json jsonToTable(Resources& resources, const std::string& path);

} // namespace tesk
