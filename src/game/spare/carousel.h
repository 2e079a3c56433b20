// A row of dots that shows which page is open.
#pragma once

#include "engine/node.h"

namespace tesk {

class Carousel {
public:
    struct Options {
        double x, y; // the middle of the row's top edge
        double radius;
        int maxVal; // the number of dots
        Color select_color, not_select_color;
    };

    Carousel(Node parent, const Options& options);

    Node group() const { return group_; }
    // Dots count from 1.
    void update(int selected) const;

private:
    Options options_;
    Node group_;
};

} // namespace tesk
