/*
 * Builds conditions as closures that hold copies of their operands and test them at each ask, so a
 * combination follows later changes and short-circuits like the built-in operators.
 */
#include "game/rooms/condition.h"

namespace tesk {

Condition::Condition(std::function<bool()> test)
    : test_(std::make_shared<std::function<bool()>>(std::move(test)))
{
}

Condition Condition::constant(bool value)
{
    return Condition([value] { return value; });
}

Condition Condition::operator!() const
{
    return Condition([self = *this] { return !bool(self); });
}

Condition Condition::operator&&(const Condition& other) const
{
    return Condition([self = *this, other] { return bool(self) && bool(other); });
}

Condition Condition::operator||(const Condition& other) const
{
    return Condition([self = *this, other] { return bool(self) || bool(other); });
}

// The base is initialised before the member, so the test has its own copy of the pointer before
// the move.
Toggle::Toggle(std::shared_ptr<bool> on) : Condition([on] { return *on; }), on_(std::move(on)) {}

} // namespace tesk
