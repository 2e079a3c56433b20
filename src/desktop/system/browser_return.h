// The resume that follows a web address on a computer, whether or not a browser came up.
#pragma once

#include "engine/engine.h"

#include <string>

namespace tesk {

// A phone resumes the game when the player comes back from the browser, and the game waits behind its
// spinner for that. A browser on a computer may never take the focus, so the resume comes after a while all
// the same, unless the game has been suspended first: then the return to it brings its own.
class BrowserReturn {
public:
    // How long a browser gets to take the focus before the game carries on as if it had come and gone.
    static constexpr Ms patience = 1500ms;

    explicit BrowserReturn(Engine& engine);
    BrowserReturn(const BrowserReturn&) = delete;

    // Wraps the way that a web address is handed on.
    std::function<bool(const std::string& url)> around(std::function<bool(const std::string& url)> browse);

private:
    Engine& engine_;
    Task resume_;
};

} // namespace tesk
