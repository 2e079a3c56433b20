/*
 * Does what needs all the modules at once: settles the language, fills the shared groups, adds the
 * rooms and renews the texts when the language changes.
 */
#include "game/start/modules.h"

#include "game/hud/ending_texts.h"
#include "game/hud/pillar.h"
#include "game/rooms/room_scenes.h"

namespace tesk {

Modules::Modules(Engine& gameEngine, const Platform& gamePlatform)
    : engine(gameEngine), platform(gamePlatform)
{
    // Writes back the language that `str` settled on, so that record, scenes and texts agree.
    record.setting.select_language = str.getSelectLang();
    engine.scenes.setVariable("device_language", str.getSelectLang());

    initEndingTexts(shared, str);
    buildPillar(shared.pillarGrp, black);
    addRoomScenes(rooms);

    generalMenuPanel.onLanguageChange([this] {
        initEndingTexts(shared, str);
        onScene.hideComment();
        onScene.setText();
        itemPanel.setText();
        itemPanel.hide();
        subButton.setAlphaForLang();
    });
}

} // namespace tesk
