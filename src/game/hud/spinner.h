// The busy spinner: a turning wheel over a dark cover that swallows every touch.
#pragma once

#include "engine/node.h"

namespace tesk {

class Spinner {
public:
    Spinner(Node group, Place wheel);

    // Calls do not nest.
    void start();
    void stop();
    bool isSpinning() const { return group_.alpha() > 0; }

private:
    Node group_, wheel_;
};

} // namespace tesk
