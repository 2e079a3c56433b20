#include "desktop/desktop.h"

#include "desktop/system/host.h"

namespace tesk {

Desktop::Desktop(const Options& options, Surroundings surroundings)
    : resources(host::resourceFolder()), typesetter(resources), masks(resources),
      engine(resources, typesetter, masks, options.seed), device(options, std::move(surroundings.system)),
      dialogs(engine.stage.overlay(), engine.clock, typesetter),
      mixer(resources, engine.clock, surroundings.speaker), documents(options.dataDir),
      preferences(documents), adverts(engine, device, options.adverts)
{
}

} // namespace tesk
