/*
 * Ties each room builder to a scene and runs a visit through its life. `addRoomScenes` registers
 * one listener per name in `TESK_ROOM_SCENES`. `create` records where to continue, makes a fresh
 * `Visit`, lets the builder fill it through a `Room`, then refreshes it; `hide` ends it. The
 * listener and the `Room` copies held by handlers share the visit.
 */
#include "game/rooms/room_scenes.h"

#include "game/hud/util.h"
#include "game/record/record.h"
#include "game/rooms/rooms.h"
#include "game/rooms/visit.h"
#include "game/services/scenes.h"

namespace tesk {

namespace {

// Where the title's continue resumes after this scene; nothing leaves it where it was.
std::optional<Scene> continuePointOf(Scene scene)
{
    switch (scene) {
    case Scene::main_a_ue_wall:
    case Scene::ue_a_wall:
    case Scene::normal_end:
    case Scene::title_room:
    case Scene::title_room_book:
    case Scene::true_end: return std::nullopt;
    // The same scene that the ending's own `to_before` choice leads to.
    case Scene::bad_end: return Scene::ue_c_wall_sita;
    default: return scene;
    }
}

class RoomScene : public SceneListener {
public:
    using Builder = void (*)(const Room&);

    RoomScene(RoomServices& services, Scene scene, Builder build)
        : services_(services), scene_(scene), build_(build)
    {
    }

    // Arrows and bindings stored in the visit hold `Room` copies that point back at it, so
    // releasing `visit_` alone does not break the circle.
    ~RoomScene() override
    {
        if (visit_)
            visit_->forget();
    }

    void create(Node view) override
    {
        if (const auto continuePoint = continuePointOf(scene_))
            services_.record.setContinueScene(*continuePoint);
        visit_ = std::make_shared<Visit>(services_, view);
        build_(Room(visit_));
        visit_->refresh();
    }

    void hide(ScenePhase phase) override
    {
        if (phase == ScenePhase::will)
            visit_->leave();
        else if (isInTheFall(scene_))
            services_.util.validateBlackOutScene(services_.scenes.current().value());
    }

private:
    RoomServices& services_;
    Scene scene_;
    Builder build_;
    std::shared_ptr<Visit> visit_;
};

} // namespace

void addRoomScenes(RoomServices& services)
{
#define TESK_ADD_ROOM(name)                                                                                  \
    services.scenes.add(Scene::name, std::make_unique<RoomScene>(services, Scene::name, rooms::name));
    TESK_ROOM_SCENES(TESK_ADD_ROOM)
#undef TESK_ADD_ROOM
}

} // namespace tesk
