// What fills the general menu: the credits, the language picker and the two sound switches.
#pragma once

#include "engine/node.h"

namespace tesk {

class Str;
struct MenuNeeds;

void addMenuContentCredit(Node parent, const Str& str);

// The buttons are "language_en" and so on to tools. A choice selects the language and calls `onChange`;
// a moment later it calls `onDone`, which has to free the touch blocker.
void addMenuContentLanguage(Node parent, const MenuNeeds& game, Action onChange, Action onDone);

// The music switch ("bgmSwitch") stands at `at`, and the effects switch ("seSwitch") below it.
void addSoundOnOff(Node parent, const MenuNeeds& game, Vec2 at);

} // namespace tesk
