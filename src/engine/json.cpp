#include "engine/json.h"

#include "engine/log.h"
#include "engine/resources.h"

#include <nlohmann/json.hpp>

namespace tesk {

Json parseTable(const std::string& text)
{
    // Copying and writing JSON recurse, so a file nested without limit would overflow the stack.
    constexpr int deepestNesting = 64;
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
        tooDeep = tooDeep || depth > deepestNesting;
        return !tooDeep;
    };
    Json table = Json::parse(text, watchDepth, /*allow_exceptions=*/false);
    return table.is_object() && !tooDeep ? std::move(table) : Json::object();
}

Json jsonToTable(Resources& resources, const std::string& path)
{
    if (const auto text = resources.read(path)) {
        Json table = parseTable(*text);
        if (table.empty())
            log("no JSON object with anything in it: {}", path);
        return table;
    }
    return Json::object();
}

} // namespace tesk
