/*
 * Collects the paths of pictures that the player's next action could bring up. It walks the
 * visit's open exits, the hidden nodes among its own and loaned pictures, its arrows and its open
 * gifts. Conditions and the record are read at the moment of the call, so the answer goes stale
 * when a flag changes. Paths are not checked for duplicates: two open exits to one scene list its
 * pictures twice.
 */
#include "game/rooms/look_ahead.h"

#include "game/front/title.h"
#include "game/record/record.h"
#include "game/rooms/visit.h"

namespace tesk {

namespace {

// Once the bar is off and until the chain is, the shut exit door leans on its chain in every view of it.
bool isHeldByTheChain(const Record& record)
{
    // Exactly 2 counts; with the padlock flag at 0 or 1 the answer is false, whatever the key flag
    // says.
    return record.get(Flag::door_drop_padlock) == 2 && !record.get(Flag::main_a_door_key);
}

// The large pictures that a scene opens with. Most have one, named like the scene. A picture that is left
// out here is merely decoded later; tesk-bench lists the slowest moves.
std::vector<std::string> openingPicturesOf(Scene scene, const Record& record)
{
    const std::string fullName = sceneName(scene);
    // Keeps what follows the last dot. Without a dot rfind gives npos, and npos + 1 wraps to 0, so
    // the whole name stays.
    const std::string name = fullName.substr(fullName.rfind('.') + 1);
    switch (scene) {
    case Scene::_main:
        if (isHeldByTheChain(record))
            return {"main_a.jpg", "main_a9.jpg"};
        return {"main_a.jpg"};
    case Scene::main_a_door: {
        // With the chain on, the list becomes main_a_door2.png, main_a_door.png, main_a_door.jpg,
        // main_a_door13.jpg, main_a_door1.png, main_a_door1.jpg.
        std::vector<std::string> pictures{name + "2.png", name + ".png", name + ".jpg"};
        if (isHeldByTheChain(record))
            pictures.push_back(name + "13.jpg");
        pictures.insert(pictures.end(), {name + "1.png", name + "1.jpg"}); // and the door swinging open
        return pictures;
    }
    // Spelled out in full, as are others below, where the file is not simply the scene's name with
    // a suffix.
    case Scene::main_a_door_drop_key: return {"main_a_door_drop_key11.jpg"};
    case Scene::main_a_door_key: return {isHeldByTheChain(record) ? name + "6.jpg" : name + ".jpg"};
    case Scene::main_a_door_key_tyotto: return {name + "5.jpg", name + "5.png", name + ".png"};
    case Scene::main_a_door_sita:
    case Scene::main_a_door_sita_ice:
    case Scene::ue_a: return {name + ".jpg", name + ".png"};
    case Scene::main_a_light_key: return {name + ".jpg", name + "1.png"};
    case Scene::main_a_ue: return {name + ".jpg", name + "0.png"};
    case Scene::main_a_wallbox: return {name + "4.jpg", name + ".jpg"};
    case Scene::main_b_left_key: return {"main_b_box_key.jpg"};
    case Scene::main_b_vise:
        // Follows the flag as main_b_vise does when it picks its background, so the two have to
        // change together.
        return {record.get(Flag::vise_mawasu) ? "main_b_vise_open.jpg" : "main_b_vise.jpg"};
    case Scene::main_c_haisuikou: return {name + ".jpg", name + "4.png"};
    case Scene::main_d_hasigo_ue: return {"main_d_hasigo3.jpg"};
    case Scene::main_d_hasigo_ue1: return {"main_d_hasigo_ue.jpg"};
    case Scene::main_d_hasigo_ue_key: return {name + ".jpg", name + "1.png"};
    // Both directions of the climb pass the same three backgrounds, so they share one list.
    case Scene::anim_hasigo_sita_to_ue:
    case Scene::anim_hasigo_ue_to_sita:
        return {"main_d_hasigo.jpg", "main_d_hasigo2.jpg", "main_d_hasigo3.jpg"};
    case Scene::main_c_picture: return {name + ".jpg", name + "1.jpg"};
    case Scene::main_c_ev: return {name + ".jpg", name + "2.jpg", name + "3.jpg"};
    case Scene::main_c_ev_wall_sita: return {name + ".jpg", name + "1.jpg", name + "2.jpg", name + "9.jpg"};
    case Scene::ue_c: return {name + ".jpg", name + "1.jpg", name + "2.jpg"};
    case Scene::ue_d_door: return {name + ".jpg", name + "3.jpg", "black01.jpg"};
    case Scene::main_c_ev_wall: return {name + ".jpg", name + "3.png"};
    case Scene::main_c_ev_wall_handle: return {name + ".jpg", name + "1.png", name + "2.png"};
    case Scene::ev_sita:
        return {"elevator.png", "ev_door3.png", "ev_sita.png", "ev_sita3.jpg", "ev_sita4.jpg"};
    case Scene::ev_ue:
        return {"elevator.png", "ev_door3.png", "ev_ue.png", "ev_ue4.png", "ev_ue3.jpg", "ev_ue4.jpg"};
    case Scene::ev_naka: return {"elevator.png", "ev_door3.png", "ev_naka.jpg"};
    case Scene::ue_c_fall2_hole: return {"ev_naka_hole.jpg"};
    case Scene::ue_c_wall_iketa: return {name + ".jpg", name + "_chain1.png", name + "_chain2.png"};
    case Scene::ue_a_wallbox: return {name + "5.jpg", name + ".png"};
    case Scene::title_room_book: return {name + "_noise0.jpg"};
    // Serves each scene without a case of its own. A scene whose opening picture has another name
    // or extension needs a case above, or the path built here will not match its file.
    default: return {name + ".jpg"};
    }
}

void addPicturesOnArrival(Scene scene, const RoomServices& services, std::vector<std::string>& paths)
{
    // The title supplies its own list, which is copied as it is, without the img/scene/ prefix
    // added below.
    if (scene == Scene::title) {
        std::ranges::copy(titlePictures(services.record, services.shared), std::back_inserter(paths));
        return;
    }
    for (const std::string& file : openingPicturesOf(scene, services.record))
        paths.push_back("img/scene/" + file);
}

// Whatever is hidden may be shown, with all that it holds.
void addHiddenPictures(const Node& node, std::vector<std::string>& paths)
{
    // Stops at the topmost hidden node, since allPictures() already covers what is under it. A
    // node with any other alpha, even halfway through a fade, adds nothing itself and has its
    // children searched.
    if (node.alpha() == 0) {
        std::ranges::copy(node.allPictures(), std::back_inserter(paths));
        return;
    }
    for (const Node& child : node.children())
        addHiddenPictures(child, paths);
}

} // namespace

std::vector<std::string> upcomingPictures(const Visit& visit)
{
    std::vector<std::string> paths;
    // An exit whose condition fails right now is skipped, such as a zoom whose hotspot is
    // disabled.
    for (const auto& [scene, open] : visit.exits)
        if (open)
            addPicturesOnArrival(scene, visit.services, paths);

    for (const Node& node : visit.pictures.children())
        addHiddenPictures(node, paths);
    for (const Visit::Loan& loan : visit.loans)
        addHiddenPictures(loan.node, paths);

    // A cut-scene hides them for a while.
    for (const Visit::ShownArrow& arrow : visit.arrows)
        paths.push_back(arrowPicture(arrow.name));
    // An open gift adds two paths, the item's large picture and its icon.
    for (const auto& [item, open] : visit.gifts)
        if (open)
            paths.insert(paths.end(), {itemPicture(item), itemIcon(item)});
    return paths;
}

} // namespace tesk
