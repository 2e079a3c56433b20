/*
 * Counts frames in a callback and at intervals logs the named objects directly under the root,
 * then whether each timer slot is pending.
 */
#include "game/debug/global_checker.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "game/hud/shared_objects.h"

namespace tesk {
namespace {

constexpr long framesBetweenLists = 100;
constexpr std::size_t ruleLength = 46;

void logSlot(const char* name, const Task& slot)
{
    log("k {} v {}", name, slot.isPending() ? "pending" : "empty");
}

void logGlobals(Node stage, const SharedObjects& shared)
{
    const std::string rule(ruleLength, '-');
    logLine(rule);
    for (const Node& object : stage.children())
        if (!object.id().empty())
            log("k {} v x {:g} y {:g} alpha {:g}", object.id(), object.x(), object.y(), object.alpha());
    logSlot("spriteEventTimerHandler", shared.spriteEventTimerHandler);
    logSlot("spriteEventTimerHandler2", shared.spriteEventTimerHandler2);
    logLine(rule);
}

} // namespace

void initGlobalChecker(Engine& engine, const SharedObjects& shared)
{
    // `shared` is held by reference and must outlive the callback. The counter sits behind a
    // pointer because this lambda cannot change its captures, and copies of it then share one
    // count.
    engine.onFrame([stage = engine.stage.root(), &shared, frame = std::make_shared<long>(0)] {
        if ((*frame)++ % framesBetweenLists == 0)
            logGlobals(stage, shared);
    });
}

} // namespace tesk
