/*
 * Converts between scenes and their full names through one table indexed by enumerator value. The
 * first five names must therefore keep the enum's order, while the rest expand from the enum's own
 * list. An unknown name gives nothing.
 */
#include "game/record/scene.h"

#include <algorithm>

namespace tesk {
namespace {

// In the order of the enumerators.
#define TESK_NAME(name) "scene.escape." #name,
constexpr std::string_view names[] = {"scene.title",       "scene.openingAnim", "gen.gdpr.gdpr",
                                      "gen.gdpr.gdpr_yes", "gen.gdpr.gdpr_no",  TESK_ROOM_SCENES(TESK_NAME)};
#undef TESK_NAME

} // namespace

std::string sceneName(Scene scene)
{
    return std::string(names[static_cast<std::size_t>(scene)]);
}

std::optional<Scene> sceneNamed(std::string_view name)
{
    const auto* found = std::ranges::find(names, name);
    if (found == std::end(names))
        return std::nullopt;
    return static_cast<Scene>(found - names);
}

} // namespace tesk
