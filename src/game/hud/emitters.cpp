/*
 * Reads an emitter kind's parameter file and adds an emitter with its texture at its place.
 */
#include "game/hud/emitters.h"

#include "engine/particles.h"

#include <nlohmann/json.hpp>

namespace tesk {

Node addEmitter(Node parent, Resources& resources, const EmitterKind& kind)
{
    const Json table = jsonToTable(resources, kind.parameters);
    return parent.addEmitter(EmitterParams::fromJson(table, kind.texture), kind.at);
}

} // namespace tesk
