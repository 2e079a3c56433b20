// A temporary data folder, and one launch of the game after another in it.
#pragma once

#include "desktop/system/temporary_folder.h"
#include "drive/driver.h"
#include "support/setup.h"

namespace tesk {

class Sandbox {
public:
    // Ends the running game without saving, and starts one at time 0. The folder keeps its files, except
    // that a setup with a patch replaces the save.
    Driver& launch(const GameSetup& setup = {});
    // Suspends the game, which saves it, and launches it again with the same options.
    Driver& relaunch();

    // Runs a driver's script in which `relaunch` is one more command.
    void run(const std::string& script);

    Driver& driver() { return driver_.value(); }
    // The files in the data folder, whether or not a game is running.
    Documents& documents() { return documents_; }

private:
    void writeSave(const GameSetup& setup, Options options);

    TemporaryFolder folder_;
    DocumentFolder documents_{folder_.path()};
    GameSetup setup_;
    std::optional<Driver> driver_;
};

} // namespace tesk
