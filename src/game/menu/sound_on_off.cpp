/*
 * Draws the two sound switches, each a label and a picture that flips a setting in place and then
 * applies it to the sound module.
 */
#include "game/menu/menu_needs.h"
#include "game/menu/menu_pages.h"

namespace tesk {
namespace {

constexpr double switchSpacing = 39;

const char* switchPicture(bool isOn)
{
    return isOn ? "img/UI/sound_on_9080.png" : "img/UI/sound_off_9080.png";
}

// isOn refers to the setting itself, so no second copy can get out of step, but the setting has to
// outlive the picture.
void addSwitch(Node parent, const char* id, const char* label, Vec2 at, bool& isOn, Action onChange)
{
    const TextStyle style{.font = Str::usualFont, .size = 15, .width = 100, .align = Align::right};
    parent.addText(label, style, {at.x - 75, at.y}).setFill(black);

    const Node picture = parent.addPicture(switchPicture(isOn), centred(at, 35, 35)).named(id);
    picture.onRelease([picture, &isOn, onChange] {
        // The flip comes first, because both the picture and onChange depend on the new value.
        isOn = !isOn;
        picture.setPicture(switchPicture(isOn));
        onChange();
    });
}

} // namespace

void addSoundOnOff(Node parent, const MenuNeeds& game, Vec2 at)
{
    addSwitch(parent, "bgmSwitch", "BGM", at, game.setting.isBGMSoundOn, [&game] {
        game.sound.setBGMVolume(game.setting.isBGMSoundOn);
        if (game.setting.isBGMSoundOn)
            game.sound.BGMPlay();
        else
            game.sound.BGMStop();
    });
    addSwitch(parent, "seSwitch", "SE", at + Vec2{0, switchSpacing}, game.setting.isSESoundOn,
              [&game] { game.sound.setSEVolume(game.setting.isSESoundOn); });
}

} // namespace tesk
