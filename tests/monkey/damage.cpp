/*
 * Spoils a JSON text in one of two ways. One time in three it damages the raw bytes, so the result
 * may no longer parse; otherwise it parses the text, changes values inside it and writes it out
 * again as valid JSON. Every choice is drawn from the caller's generator, so a replayed seed
 * repeats the damage.
 */
#include "damage.h"

#include "game/record/item.h"
#include "game/record/scene.h"
#include "player.h"

namespace tesk::monkey {
namespace {

void damageBytes(std::string& text, Random& random)
{
    constexpr std::size_t bottomless = 200'000; // deeper than any stack
    // The text must not be empty, or there is no position to draw.
    const auto at = std::size_t(random.whole(0, int(text.size()) - 1));
    switch (random.whole(1, 5)) {
    case 1: text.resize(at); break;
    case 2: text[at] = char(text[at] ^ 1 << random.whole(0, 7)); break;
    case 3: text.erase(at, random.whole(1, 40)); break;
    case 4: text.replace(at, std::string::npos, text.size() - at, '\0'); break;
    case 5:
        // Without any brace rfind gives npos, and npos + 1 wraps to 0, so the nesting lands at the
        // front.
        text.insert(text.rfind('{', at) + 1,
                    "\"deep\":" + std::string(bottomless, '[') + std::string(bottomless, ']') + ",");
        break;
    }
}

// Mostly values that the game will believe, since those are the ones that reach the rooms.
Json anyValue(Random& random)
{
    static const Json odd = Json::parse(
        R"([null, true, false, -1, 4, 45, 0.5, 1e300, -2147483649, "", "1", "xx", "../..", [], {}, [[1]], {"a": 1}])");
    return random.whole(1, 3) == 1 ? oneOf(odd, random) : Json(random.whole(-1, 3));
}

void damageValue(Json& value, Random& random)
{
    // An empty table has size 0 and the draw below can only give 0, so it is replaced and never
    // reaches the draw of a member. A table of four is replaced once in 41 times.
    const int size = int(value.size());
    // The larger a table, the likelier that the damage lies within it.
    if (!value.is_structured() || random.whole(0, 10 * size) == 0) {
        value = anyValue(random);
        return;
    }
    const auto member = std::next(value.begin(), random.whole(0, size - 1));
    if (random.whole(1, 20) == 1)
        value.erase(member);
    else
        damageValue(*member, random);
}

// Any items in any scene, whatever the flags say.
void shuffleProgress(Json& content, Random& random)
{
    for (int more = random.whole(0, 60); more > 0; --more) {
        // Both 0 and itemCount + 1 lie just outside the item numbers, and a number may be pushed
        // twice.
        content["item"].push_back(random.whole(0, itemCount + 1));
        content[flagName(oneOf(allFlags, random))] = random.whole(0, 3);
    }
    content["continue_scene"] = sceneName(oneOf(roomScenes, random));
}

} // namespace

std::string damaged(const std::string& json, Random& random)
{
    if (random.whole(1, 3) == 1) {
        std::string text = json;
        damageBytes(text, random);
        return text;
    }
    Json document = Json::parse(json);
    if (document.contains("content") && random.whole(1, 2) == 1)
        shuffleProgress(document["content"], random);
    // Once a round has turned the whole document into a plain value, the later rounds just replace
    // that value.
    for (int times = random.whole(1, 8); times > 0; --times)
        damageValue(document, random);
    return document.dump();
}

} // namespace tesk::monkey
