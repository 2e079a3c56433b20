/*
 * Passes the engine's system events on to the log, the saver and the spinner.
 */
#include "game/services/system_event.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "game/record/saver.h"

namespace tesk {

SystemEvent::SystemEvent(Engine& engine, PlatformName platform, Saver& saver, Action stopSpinner)
    : platform_(platform), stopSpinner_(std::move(stopSpinner))
{
    // The listener holds this object and the saver by reference, so both must outlive the events.
    engine.onSystemEvent([this, &saver](SystemEventType type) {
        switch (type) {
        case SystemEventType::start: log("application start"); break;
        case SystemEventType::suspend: saver.save(); break;
        case SystemEventType::resume: resume(); break;
        case SystemEventType::exit: log("application exit"); break;
        }
    });
}

void SystemEvent::resume()
{
    // An empty flag equals neither false nor true, so Android then does nothing here.
    if (platform_ != PlatformName::android || isInterStitialShow == false)
        stopSpinner_();
    else if (isInterStitialShow == true)
        isInterStitialShow = false;
}

} // namespace tesk
