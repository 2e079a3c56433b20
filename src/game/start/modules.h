// One of every module, in the order of start-up. Only start-up includes this.
//
// To add a module, declare it below everything that it needs. What has to be done once all of them exist
// goes into the constructor. The depth of a control is fixed by its group in `shared`, not by this order.
#pragma once

#include "engine/engine.h"
#include "engine/platform/platform.h"
#include "game/hud/on_panel.h"
#include "game/hud/on_scene.h"
#include "game/hud/shared_objects.h"
#include "game/hud/spinner.h"
#include "game/hud/util.h"
#include "game/record/saver.h"
#include "game/services/alerts.h"
#include "game/services/fire_loops.h"
#include "game/services/scenes.h"
#include "game/services/sound.h"
#include "game/services/str.h"
#include "game/services/system_event.h"

namespace tesk {

struct Modules {
    Modules(Engine& gameEngine, const Platform& gamePlatform);

    Engine& engine;
    const Platform platform;
    Scheduler& clock = engine.clock;
    const DeviceInfo& device = platform.device.info();

    // The record and the services.
    Saver saver{platform.documents, platform.dialogs};
    Record& record = saver.get();
    SystemEvent systemEvent{engine, device.platform, saver, [this] { spinner.stop(); }};
    Sound sound{platform.audio, clock, record.setting};
    Str str{engine.resources, device, record.setting.select_language};
    Scenes scenes{engine.scenes};
    Alerts alerts{platform.dialogs, platform.device, str};
    FireLoops fireLoops{platform.audio, clock, record, sound, scenes};

    // The stage above the scenes.
    SharedObjects shared{engine.stage.root(), engine.resources, ScreenClass::of(device)};
    OnScene onScene{shared.onSceneGrp, clock, str};
    OnPanel onPanel{shared.onPanelGrp, str};
    Util util{shared};
    Spinner spinner{shared.spinnerGrp, centred({32, 96}, 64, 64)};
};

} // namespace tesk
