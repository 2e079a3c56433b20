/*
 * Maps effects and tracks to names and file paths; most effects follow the pattern
 * sound/use/name.wav, and the cases in effectPath are the exceptions.
 */
#include "game/services/sound_names.h"

namespace tesk {

std::string_view effectName(Se effect)
{
#define TESK_NAME(name) #name,
    static constexpr std::string_view names[] = {TESK_EFFECTS(TESK_NAME)};
#undef TESK_NAME
    // The names come from the same list as the enum, so a value is its own index. The underscore
    // of switch_ is there because switch is a keyword, and the file name goes without it.
    return effect == Se::switch_ ? "switch" : names[static_cast<std::size_t>(effect)];
}

std::string effectPath(Se effect)
{
    switch (effect) {
    case Se::game_start_sound:
    case Se::button_sound: return "sound/test/button_sound.wav";
    case Se::button_sound2: return "sound/test/button_sound2.wav";
    case Se::padrock2_sound: return effectPath(Se::switch1);
    case Se::badend_sound: return "sound/bgm/badend_sound.mp3";
    case Se::wind_sound: return trackPath(Bgm::wind);
    default: return "sound/use/" + std::string(effectName(effect)) + ".wav";
    }
}

std::string trackPath(Bgm track)
{
    switch (track) {
    case Bgm::true_end: return "sound/bgm/true_end.mp3";
    case Bgm::normalend:
    case Bgm::title: return "sound/bgm/title.mp3";
    case Bgm::noise: return "sound/bgm/noise.mp3";
    case Bgm::wind: return "sound/bgm/wind.mp3";
    case Bgm::dark: return "sound/bgm/dark.mp3";
    case Bgm::drone: break;
    }
    return "";
}

} // namespace tesk
