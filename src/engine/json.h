// Reads a JSON file from the resource folder.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace tesk {

class Resources;

using Json = nlohmann::json;

// An empty object when the file is missing or holds no JSON object.
Json jsonToTable(Resources& resources, const std::string& path);

} // namespace tesk
