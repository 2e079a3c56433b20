/*
 * Starts a timed resume with each address that is browsed, and drops it when a suspend comes
 * first.
 */
#include "desktop/system/browser_return.h"

namespace tesk {

BrowserReturn::BrowserReturn(Engine& engine) : engine_(engine)
{
    engine_.onSystemEvent([this](SystemEventType type) {
        if (type == SystemEventType::suspend)
            resume_.cancel();
    });
}

std::function<bool(const std::string& url)>
BrowserReturn::around(std::function<bool(const std::string& url)> browse)
{
    return [this, browse = std::move(browse)](const std::string& url) {
        // A second address restarts the wait, so the two bring one resume.
        resume_.cancel();
        resume_ = engine_.clock.after(patience, [this] { engine_.systemEvent(SystemEventType::resume); });
        return browse(url);
    };
}

} // namespace tesk
