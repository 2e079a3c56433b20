// The five texts of the normal and the bad ending.
#pragma once

namespace tesk {

class Str;
struct SharedObjects;

// Words them in the selected language, and puts them back to their first colours and to alpha 0.
void initEndingTexts(const SharedObjects& shared, const Str& str);

} // namespace tesk
