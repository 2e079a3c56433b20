// The desktop platform with no game on it, and a scratch folder that it can load from.
#pragma once

#include "desktop/desktop.h"
#include "desktop/system/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tesk {

class DesktopTest : public testing::Test {
protected:
    explicit DesktopTest(Speaker* speaker = nullptr) : desktop({.dataDir = scratch.path()}, {speaker, {}}) {}

    std::string scratchFile(const std::string& name) const { return scratch.path() + "/" + name; }
    // The resource path that leads to that file.
    std::string scratchResource(const std::string& name) const
    {
        return std::filesystem::relative(scratchFile(name), desktop.resources.folder());
    }

    TemporaryFolder scratch;
    Desktop desktop;
    Stage& stage = desktop.engine.stage;
};

} // namespace tesk
