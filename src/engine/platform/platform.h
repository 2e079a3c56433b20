// Everything that a platform supplies to the game. Only start-up sees it whole; a module is handed the
// pieces that it needs.
#pragma once

#include "engine/platform/adverts.h"
#include "engine/platform/audio.h"
#include "engine/platform/device.h"
#include "engine/platform/meters.h"
#include "engine/platform/sharing.h"
#include "engine/platform/storage.h"
#include "engine/platform/store.h"
#include "engine/platform/web.h"

namespace tesk {

struct Platform {
    Device& device;
    Dialogs& dialogs;
    Audio& audio;
    Documents& documents;
    Preferences& preferences;
    Adverts& adverts;
    Meters& meters;

    // Only the modules in game/spare use these.
    WebViews& webViews;
    Downloads& downloads;
    Sharing& sharing;
    Store& store;
};

} // namespace tesk
