// The fixture for tests of the whole real game. A command that fails ends the test with its line and reason.
//
//   launch({.options = "--offline", .save = R"({"item": [11]})"});
//   run("settle \n touch vice");
//   EXPECT_EQ(state("/selected"), 11);
#pragma once

#include "support/sandbox.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace tesk {

class GameTest : public testing::Test, protected Sandbox {
protected:
    Json state(const std::string& pointer = "") { return driver().state(pointer); }

    bool canTouch(const std::string& target);
    bool shows(const std::string& picture);
    // Every visible text, from the bottom of the stage up.
    std::vector<std::string> texts();
    // The names of the effects played since the last call.
    std::vector<std::string> takeSounds();
};

} // namespace tesk
