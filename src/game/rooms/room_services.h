// The modules that room scenes work with. Most scenes reach them only through `Room`.
#pragma once

namespace tesk {

// Names alone suffice for references, so a scene includes only the headers of the modules it
// calls.
class Alerts;
class BBSLsn;
class Dialogs;
class FireLoops;
class GeneralMenuPanel;
class ItemPanel;
class Links;
class NowAvailableBtnParam;
class OnPanel;
class OnScene;
class Pubmesh;
class Record;
class Resources;
class Saver;
class Scenes;
class Scheduler;
class Sound;
class Stage;
class Str;
class SubButton;
class Util;
struct SharedObjects;

// Owns nothing: each member is a reference bound once, so the modules must outlive this struct and
// the scenes that keep a reference to it. Positional initialisers must follow the order of the
// members.
struct RoomServices {
    Scheduler& clock;
    Stage& stage;
    Resources& resources;
    Dialogs& dialogs;
    Saver& saver;
    Record& record;
    Scenes& scenes;
    Str& str;
    Sound& sound;
    FireLoops& fireLoops;
    Alerts& alerts;
    Pubmesh& pubmesh;
    Links& links;
    BBSLsn& bbsLsn;
    SharedObjects& shared;
    OnScene& onScene;
    OnPanel& onPanel;
    Util& util;
    ItemPanel& itemPanel;
    SubButton& subButton;
    NowAvailableBtnParam& nowAvailableBtn;
    GeneralMenuPanel& menu;
};

} // namespace tesk
