#include "game/rooms/look_ahead.h"

#include "game/rooms/visit.h"

namespace tesk {

namespace {

// What a scene opens with that takes most of a frame or more to decode: its large PNG files.
// tesk-bench lists the slowest moves, which shows when one is missing here.
std::vector<const char*> slowPicturesOf(Scene scene)
{
    switch (scene) {
    case Scene::main_a_ue: return {"main_a_ue0.png"};
    case Scene::main_a_door: return {"main_a_door2.png", "main_a_door.png"};
    case Scene::main_a_door_key_tyotto: return {"main_a_door_key_tyotto5.png", "main_a_door_key_tyotto.png"};
    case Scene::main_a_door_sita: return {"main_a_door_sita.png"};
    case Scene::main_a_door_sita_ice: return {"main_a_door_sita_ice.png"};
    case Scene::main_a_light_key: return {"main_a_light_key1.png"};
    case Scene::main_c_haisuikou: return {"main_c_haisuikou4.png"};
    case Scene::main_d_hasigo_ue_key: return {"main_d_hasigo_ue_key1.png"};
    case Scene::main_c_ev_wall: return {"main_c_ev_wall3.png"};
    case Scene::main_c_ev_wall_handle: return {"main_c_ev_wall_handle1.png", "main_c_ev_wall_handle2.png"};
    case Scene::ev_sita: return {"elevator.png", "ev_door3.png", "ev_sita.png"};
    case Scene::ev_ue: return {"elevator.png", "ev_door3.png", "ev_ue.png", "ev_ue4.png"};
    case Scene::ev_naka: return {"elevator.png", "ev_door3.png"};
    case Scene::ue_c_wall_iketa: return {"ue_c_wall_iketa_chain1.png", "ue_c_wall_iketa_chain2.png"};
    case Scene::ue_a: return {"ue_a.png"};
    case Scene::ue_a_wallbox: return {"ue_a_wallbox.png"};
    default: return {};
    }
}

} // namespace

std::vector<std::string> upcomingPictures(const Visit& visit)
{
    std::vector<std::string> paths;
    const auto addIfHidden = [&](const Node& node) {
        if (node.alpha() == 0 && !node.picture().empty())
            paths.push_back(node.picture());
    };
    for (const Node& node : visit.pictures.children())
        addIfHidden(node);
    for (const Visit::Loan& loan : visit.loans)
        addIfHidden(loan.node);
    for (const Scene exit : visit.exits)
        for (const char* file : slowPicturesOf(exit))
            paths.push_back(std::string("img/scene/") + file);
    return paths;
}

} // namespace tesk
