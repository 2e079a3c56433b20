// One of every module, in the order of start-up. Only start-up includes this.
//
// To add a module, declare it below everything that it needs. What has to be done once all of them exist
// goes into the constructor. The depth of a control is fixed by its group in `shared`, not by this order.
#pragma once

#include "engine/engine.h"
#include "engine/platform/platform.h"
#include "game/debug/fps.h"
#include "game/front/consent.h"
#include "game/front/opening.h"
#include "game/front/title.h"
#include "game/hints/hint_reward.h"
#include "game/hud/now_available_btn_param.h"
#include "game/hud/on_panel.h"
#include "game/hud/on_scene.h"
#include "game/hud/shared_objects.h"
#include "game/hud/spinner.h"
#include "game/hud/sub_button.h"
#include "game/hud/util.h"
#include "game/inventory/focus_item_content.h"
#include "game/menu/general_menu_panel.h"
#include "game/record/saver.h"
#include "game/rooms/room_services.h"
#include "game/services/alerts.h"
#include "game/services/bbs_lsn.h"
#include "game/services/fire_loops.h"
#include "game/services/links.h"
#include "game/services/pubmesh.h"
#include "game/services/scenes.h"
#include "game/services/sound.h"
#include "game/services/str.h"
#include "game/services/system_event.h"

namespace tesk {

// Members are built from top to bottom and destroyed from bottom to top, so an initialiser may use
// only what stands above it. Where a module needs a later one, it gets a lambda that captures
// `this` and looks the member up when it is called. Such a lambda must not run before the later
// member is built. Modules hold references to each other, so the whole set has to stay at one
// address.
struct Modules {
    Modules(Engine& gameEngine, const Platform& gamePlatform);

    Engine& engine;
    // A copy, unlike `engine`, so the caller's struct may go after construction, but not the
    // device and the other things it refers to.
    const Platform platform;
    // A short name for the engine's own scheduler, not a second clock.
    Scheduler& clock = engine.clock;
    const DeviceInfo& device = platform.device.info();

    // The record and the services.
    Saver saver{platform.documents, platform.dialogs};
    // Refers to the record inside `saver`, so every module that takes it reads and changes the
    // same one.
    Record& record = saver.get();
    // `spinner` is declared much further down, so it is reached through a lambda here.
    SystemEvent systemEvent{engine, device.platform, saver, [this] { spinner.stop(); }};
    Sound sound{platform.audio, clock, record.setting};
    // Reads the chosen language from the record, and the constructor's body later writes the
    // settled one back.
    Str str{engine.resources, device, record.setting.select_language};
    Scenes scenes{engine.scenes};
    Alerts alerts{platform.dialogs, platform.device, str};
    FireLoops fireLoops{platform.audio, clock, record, sound, scenes};
    // Takes `isInterStitialShow` from `systemEvent`, which must therefore stand above. The spinner
    // does not exist yet, so starting and stopping it are passed as two actions.
    Pubmesh pubmesh{{platform.adverts, platform.device, platform.preferences, clock, sound,
                     systemEvent.isInterStitialShow, [this] { spinner.start(); },
                     [this] { spinner.stop(); }}};
    Links links{platform.device, pubmesh, alerts};
    BBSLsn bbsLsn{links, engine.random, sound};

    // The stage above the scenes.
    SharedObjects shared{engine.stage.root(), engine.resources, ScreenClass::of(device)};
    // From here on the controls take their groups from `shared`, so it has to be built before
    // them.
    OnScene onScene{shared.onSceneGrp, clock, str};
    OnPanel onPanel{shared.onPanelGrp, str};
    FocusItem focusItem{shared.itemPanelGrp, clock, sound, str};
    // Needs `onScene` and `focusItem` ready, and `closeUp` below needs this panel in turn.
    ItemPanel itemPanel{shared.itemPanelGrp, shared.screen, clock, record, sound, onScene, focusItem};
    Util util{shared};
    CloseUp closeUp{clock, record, sound, str, itemPanel, focusItem};
    // The action clears the screen of the menu button, the sub button and the banner. Two of these
    // belong to members declared below, so it must not be called while the modules are being
    // built.
    FocusItemContent focusItemContent{closeUp, {shared, scenes, util, [this] {
                                                    generalMenuPanel.hideGeneralMenuBtn();
                                                    subButton.hide();
                                                    pubmesh.hideBanner();
                                                }}};
    // Centred on (32, 96) with sides of 64, so it covers 0 to 64 across and 64 to 128 down.
    Spinner spinner{shared.spinnerGrp, centred({32, 96}, 64, 64)};
    NowAvailableBtnParam nowAvailableBtn{links, sound, device.country};
    // `hintReward` comes later, hence the lambda.
    SubButton subButton{shared.subButtonGrp, str, sound, bbsLsn, [this] { hintReward.view(); }};
    // Takes `spinner` and `util` directly, so it cannot move above them.
    GeneralMenuPanel generalMenuPanel{
        {clock, record.setting, sound, str, scenes, pubmesh, links, shared, util, spinner}};
    HintReward hintReward{shared.HintRewardGrp, {clock, record, sound, str, pubmesh, links, spinner}};

    // Only gathers what the rooms need. The rooms themselves are added in the constructor's body,
    // when the members below exist as well.
    RoomServices rooms{clock,
                       engine.stage,
                       engine.resources,
                       platform.dialogs,
                       saver,
                       record,
                       scenes,
                       str,
                       sound,
                       fireLoops,
                       alerts,
                       pubmesh,
                       links,
                       bbsLsn,
                       shared,
                       onScene,
                       onPanel,
                       util,
                       itemPanel,
                       subButton,
                       nowAvailableBtn,
                       generalMenuPanel};

    // The scenes around play.
    const FrontNeeds frontNeeds{clock,
                                platform.device,
                                platform.dialogs,
                                platform.preferences,
                                saver,
                                sound,
                                str,
                                scenes,
                                alerts,
                                pubmesh,
                                bbsLsn,
                                shared,
                                onPanel,
                                util,
                                spinner,
                                nowAvailableBtn,
                                subButton,
                                generalMenuPanel,
                                itemPanel};
    // The three front scenes share `frontNeeds`, and `title` also takes `consent`, which fixes
    // their order.
    Consent consent{frontNeeds};
    Title title{frontNeeds, consent};
    Opening opening{frontNeeds, engine.stage.root()};

    // Stands last, so it is destroyed before everything else here.
    std::optional<Fps> fps; // only when it is switched on
};

} // namespace tesk
