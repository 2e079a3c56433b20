// Alerts and the tracking prompt, drawn above the game one at a time in the order of their asking.
#pragma once

#include "engine/metrics.h"
#include "engine/platform/device.h"
#include "engine/scheduler.h"

#include <deque>

namespace tesk {

class StageDialogs : public Dialogs {
public:
    StageDialogs(Node overlay, Scheduler& clock, Typesetter& typesetter)
        : overlay_(overlay), clock_(clock), typesetter_(typesetter)
    {
    }

    void showAlert(Alert alert) override;
    void requestTracking(std::function<void(const std::string& status)> onAnswer) override;

    // The alert on show, if any.
    const Alert* current() const { return queue_.empty() ? nullptr : &queue_.front(); }
    // Presses one of its buttons, counting from 1.
    void answer(int button);

private:
    void showCurrent();
    void close(int button);

    Node overlay_;
    Scheduler& clock_;
    Typesetter& typesetter_;
    std::deque<Alert> queue_;
    Node view_;
};

} // namespace tesk
