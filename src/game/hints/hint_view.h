// One hint in full: its picture, its text, the button to its answer and the button back to the table.
#pragma once

#include "engine/node.h"

namespace tesk {

class Links;
class Sound;
class Str;

// The back button calls `onBack`, which removes the group that is returned here.
Node addHintView(Node parent, const std::string& hint, const Str& str, Sound& sound, Links& links,
                 Action onBack);

} // namespace tesk
