/*
 * Answers questions about flags from the macro lists that also generate the enum, so names and
 * numbers stay in step.
 */
#include "game/record/flag.h"

#include <algorithm>

namespace tesk {

std::string_view flagName(Flag flag)
{
#define TESK_NAME(name) #name,
    static constexpr std::string_view names[] = {TESK_FLAGS(TESK_NAME)};
#undef TESK_NAME
    return names[static_cast<std::size_t>(flag)];
}

bool isInFreshRecord(Flag flag)
{
#define TESK_QUALIFIED(name) Flag::name,
    static constexpr Flag late[] = {TESK_LATE_FLAGS(TESK_QUALIFIED)};
#undef TESK_QUALIFIED
    return std::ranges::count(late, flag) == 0;
}

// The ranges rely on neighbouring enumerators. A dial takes -3 to 3, a box hole 0 to 3, any other
// flag 0 to 2.
bool canHold(Flag flag, int value)
{
    if (flag >= Flag::dial_1 && flag <= Flag::dial_3)
        return value >= -3 && value <= 3;
    const bool holdsTube = flag >= Flag::box_hole1 && flag <= Flag::box_hole9;
    return value >= 0 && value <= (holdsTube ? 3 : 2);
}

} // namespace tesk
