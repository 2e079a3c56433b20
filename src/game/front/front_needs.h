// The modules that the title, the opening and the consent screens work with, and what those scenes share.
#pragma once

#include "engine/time.h"
#include "game/record/scene.h"

namespace tesk {

class Alerts;
class BBSLsn;
class Device;
class Dialogs;
class GeneralMenuPanel;
class ItemPanel;
class Node;
class NowAvailableBtnParam;
class OnPanel;
class Preferences;
class Pubmesh;
class Saver;
class Scenes;
class Scheduler;
class Sound;
class Spinner;
class Str;
class SubButton;
class Util;
struct SharedObjects;

struct FrontNeeds {
    Scheduler& clock;
    Device& device;
    Dialogs& dialogs;
    Preferences& preferences;
    Saver& saver;
    Sound& sound;
    Str& str;
    Scenes& scenes;
    Alerts& alerts;
    Pubmesh& pubmesh;
    BBSLsn& bbsLsn;
    SharedObjects& shared;
    OnPanel& onPanel;
    Util& util;
    Spinner& spinner;
    NowAvailableBtnParam& nowAvailableBtn;
    SubButton& subButton;
    GeneralMenuPanel& menu;
    ItemPanel& itemPanel;

    // `leave` runs before the next scene is built.
    void addScene(Scene scene, std::function<void(Node view)> create, Action leave = {}) const;

    // The groups of the comment bar, the item bar and the item-get panel.
    void showHudGroups(bool shown) const;
    // The three buttons of play, and the contents of the item bar.
    void showHudControls() const;
};

} // namespace tesk
