// What the driver reports of the game.

#include "drive/driver.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace tesk {
namespace {

// Without an alert the key is still there and holds null, so a script can check `expect /alert
// null`.
Json describe(const Alert* alert)
{
    if (!alert)
        return nullptr;
    return {{"title", alert->title}, {"message", alert->message}, {"buttons", alert->buttons}};
}

// Targets that share a name are listed once, in the order of their first appearance.
Json targetNames(const Stage& stage)
{
    std::vector<std::string> names;
    for (const Stage::Target& target : stage.targets())
        if (std::ranges::find(names, target.name) == names.end())
            names.push_back(target.name);
    return names;
}

// To a thousandth, so that a script can expect 0.3 and not 0.30000000000000004.
double tidy(double value)
{
    return std::round(value * 1000) / 1000;
}

Json visiblePictures(const Stage& stage)
{
    Json pictures = Json::array();
    for (const DrawItem& item : stage.frame().items)
        if (const auto* picture = std::get_if<PictureDraw>(&item.what)) {
            // The box is measured after the item's transform, so the figures tell where the
            // picture ends up. Text and shapes are skipped, but a picture with alpha 0 is still
            // listed.
            const Rect area = item.transform.bounds(item.box);
            pictures.push_back({{"path", picture->path},
                                {"left", tidy(area.left)},
                                {"top", tidy(area.top)},
                                {"width", tidy(area.width)},
                                {"height", tidy(area.height)},
                                {"alpha", tidy(item.color.a)}});
        }
    return pictures;
}

} // namespace

// Adds the driver's own keys to what the game reports, then hands out the piece asked for.
Json Driver::state(const std::string& pointer)
{
    const Engine& engine = desktop_.engine;
    Json state = game_.inspect();
    state["ms"] = engine.clock.now().count();
    state["scene"] = engine.scenes.current();
    state["alert"] = describe(desktop_.dialogs.current());
    state["urls"] = urls_;

    // These take a while to gather.
    const auto isWanted = [&](const char* key) { return pointer.empty() || pointer.starts_with(key); };
    // The test is on the pointer's beginning, so "/pictures/0/path" gathers the pictures too, and
    // an empty pointer gathers everything.
    if (isWanted("/pictures"))
        state["pictures"] = visiblePictures(engine.stage);
    if (isWanted("/missing"))
        state["missing"] = desktop_.resources.missing();
    if (isWanted("/targets"))
        state["targets"] = targetNames(engine.stage);

    const Json::json_pointer path(pointer);
    // Must come before the lookup: operator[] on a state that is not const would create a missing
    // key as null instead of failing.
    if (!state.contains(path))
        throw std::runtime_error("the state has nothing at " + pointer);
    // The state is local, so the piece can be moved out of it. An empty pointer gives the whole.
    return std::move(state[path]);
}

bool Driver::isInputFree()
{
    const Engine& engine = desktop_.engine;
    // No scene yet counts as starting up only while something is due. With nothing due, waiting
    // could not bring a scene, and `settle` would run to its limit.
    const bool isStartingUp = engine.scenes.current().empty() && engine.clock.nextDue();
    return !isStartingUp && !engine.scenes.isChanging() && !game_.isBlocked();
}

} // namespace tesk
