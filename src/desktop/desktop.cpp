/*
 * Builds the platform's parts in the order in which the header declares them, so that each can
 * borrow those before it.
 */
#include "desktop/desktop.h"

#include "desktop/system/host.h"

namespace tesk {
namespace {

DesktopDevice::System returningFromTheBrowser(DesktopDevice::System system, BrowserReturn& browserReturn)
{
    system.browse = browserReturn.around(std::move(system.browse));
    return system;
}

} // namespace

// browserReturn is initialised in the header and must stay declared between engine, which it
// takes, and device, which is given it here.
Desktop::Desktop(const Options& options, Surroundings surroundings)
    : resources(host::resourceFolder()), typesetter(resources), masks(resources),
      engine(resources, typesetter, masks, options.seed),
      device(options, returningFromTheBrowser(std::move(surroundings.system), browserReturn)),
      dialogs(engine.stage.overlay(), engine.clock, typesetter),
      mixer(resources, engine.clock, surroundings.speaker), documents(options.dataDir),
      preferences(documents), adverts(engine, device, options.adverts)
{
}

} // namespace tesk
