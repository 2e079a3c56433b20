/*
 * Answers a test's questions from the driver's state, or for texts from the stage's frame. Each
 * call reads afresh, so an answer may be outdated after the next command.
 */
#include "support/game_test.h"

#include <algorithm>

namespace tesk {

bool GameTest::canTouch(const std::string& target)
{
    return std::ranges::any_of(state("/targets"), [&](const Json& name) { return name == target; });
}

bool GameTest::shows(const std::string& picture)
{
    return std::ranges::any_of(state("/pictures"),
                               [&](const Json& shown) { return shown.at("path") == picture; });
}

std::vector<std::string> GameTest::texts()
{
    std::vector<std::string> texts;
    for (const DrawItem& item : driver().desktop().engine.stage.frame().items)
        if (const auto* text = std::get_if<TextDraw>(&item.what))
            texts.push_back(text->text);
    return texts;
}

std::vector<std::string> GameTest::takeSounds()
{
    std::vector<std::string> names;
    for (const Json& sound : state("/sounds"))
        names.push_back(sound.at("name"));
    // Done once the names are copied, so that the next call does not report the same sounds again.
    driver().forgetEvents();
    return names;
}

} // namespace tesk
