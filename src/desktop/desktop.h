// The desktop platform with an engine on it: all that the game needs but a window and the passing of time.
#pragma once

#include "desktop/graphics/masks.h"
#include "desktop/options.h"
#include "desktop/sound/mixer.h"
#include "desktop/system/browser_return.h"
#include "desktop/system/desktop_device.h"
#include "desktop/system/desktop_meters.h"
#include "desktop/system/files.h"
#include "desktop/system/sample_adverts.h"
#include "desktop/system/sample_sharing.h"
#include "desktop/system/sample_store.h"
#include "desktop/system/sample_web.h"
#include "desktop/system/stage_dialogs.h"
#include "desktop/text/pango_typesetter.h"
#include "engine/engine.h"
#include "engine/platform/platform.h"

namespace tesk {

// Where the window and tesk-drive differ.
struct Surroundings {
    Speaker* speaker = nullptr; // none for silence
    DesktopDevice::System system;
};

struct Desktop {
    Desktop(const Options& options, Surroundings surroundings);

    Resources resources;
    PangoTypesetter typesetter;
    Masks masks;
    Engine engine;

    BrowserReturn browserReturn{engine};
    DesktopDevice device;
    StageDialogs dialogs;
    Mixer mixer;
    DocumentFolder documents;
    PreferenceFile preferences;
    SampleAdverts adverts;
    DesktopMeters meters;
    SampleWeb web{engine, device};
    SampleSharing sharing{dialogs};
    SampleStore store{engine.clock, device, dialogs};

    Platform platform{device, dialogs, mixer, documents, preferences, adverts,
                      meters, web,     web,   sharing,   store};
};

} // namespace tesk
