#include "engine/json.h"

#include "engine/log.h"
#include "engine/resources.h"

#include <nlohmann/json.hpp>

namespace tesk {

Json jsonToTable(Resources& resources, const std::string& path)
{
    if (const auto text = resources.read(path)) {
        Json table = Json::parse(*text, nullptr, /*allow_exceptions=*/false);
        if (table.is_object())
            return table;
        log("not a JSON object: {}", path);
    }
    return Json::object();
}

} // namespace tesk
