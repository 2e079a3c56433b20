// The help screen's book: three pictures, each with a few lines on how to play.
#pragma once

#include "game/menu/book.h"

namespace tesk {

class Str;

class Help : public Book {
public:
    Help(Node parent, Scheduler& clock, const Str& str);
};

} // namespace tesk
