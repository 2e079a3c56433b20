// The modules that the general menu and its pages work with.
#pragma once

#include "game/hud/shared_objects.h"
#include "game/hud/spinner.h"
#include "game/hud/util.h"
#include "game/record/record.h"
#include "game/services/links.h"
#include "game/services/scenes.h"
#include "game/services/sound.h"
#include "game/services/str.h"

namespace tesk {

struct MenuNeeds {
    Scheduler& clock;
    Settings& setting;
    Sound& sound;
    Str& str;
    Scenes& scenes;
    Pubmesh& pubmesh;
    Links& links;
    const SharedObjects& shared;
    Util& util;
    Spinner& spinner;

    // The action, followed by the click of a button.
    Action withClick(Action action) const
    {
        return [&sound = sound, action = std::move(action)] {
            action();
            sound.play(Se::button_sound);
        };
    }
};

} // namespace tesk
