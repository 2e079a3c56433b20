/*
 * Runs the consent question as three scenes: the question itself and one confirmation for each
 * answer. `ask` and `askAgain` set the app key and the flag for the way in before they change the
 * scene, and the later steps read both. An answer is stored, starts pubmesh if there is a key, and
 * leads to its confirmation, from which `close` goes on to the title. The scene callbacks hold
 * `this`, so the object must outlive its scenes.
 */
#include "game/front/consent.h"

#include "engine/platform/device.h"
#include "engine/platform/storage.h"
#include "engine/widgets.h"
#include "game/services/pubmesh.h"
#include "game/services/scenes.h"
#include "game/services/str.h"

#include <fmt/core.h>

#include <algorithm>

namespace tesk {
namespace {

constexpr std::string_view consentRegion[] = {
    "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT", "LV",
    "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB", "IS", "LI", "NO"};

constexpr double textWidth = W - 40;
constexpr double buttonHeight = 32;
// The buttons stand closer together than they are tall, so only their middles are drawn.
constexpr double faceHeight = 22;

constexpr Color grey(double level)
{
    return {level, level, level};
}

ShapeButton wideButton(const std::string& id, const std::string& label, double y, Action action)
{
    return {.id = id,
            .place = centred({W / 2, y}, textWidth, faceHeight),
            .outline = grey(0.4),
            .label = label,
            .style = {.size = 14, .align = Align::centre},
            .pressedLabelColor = grey(0.5),
            .listener = released(std::move(action))};
}

void addWideButton(Node view, const ShapeButton& button)
{
    // The touch area reaches 5 beyond the face above and below. The answers at 233.6 and 261 are
    // 27.4 apart, so their areas overlap by 4.6, and there the one added later gets the touch.
    addButton(view, button).addTouchArea(centred({}, button.place.size.x, buttonHeight));
}

ShapeButton markedIf(bool isStoredAnswer, ShapeButton button)
{
    if (isStoredAnswer) {
        button.fill = grey(0.4);
        button.pressedFill = grey(0.2);
        // A dark face needs a light label, pressed or not.
        button.labelColor = button.pressedLabelColor = white;
    }
    return button;
}

ShapeButton learnMoreButton(Device& device)
{
    return {.id = "learn_more",
            .place = centred({W / 2, 174.6}, 80, 20),
            .cornerRadius = 0,
            .label = "Learn more",
            .style = {.size = 12, .align = Align::centre},
            .labelColor = grey(0.4),
            .pressedLabelColor = {1, 0.2, 0.2},
            .listener = released([&device] {
                device.openURL(fmt::format("https://{}/en/privacypolicy-2/", config::makerHost));
            })};
}

} // namespace

bool get_gdpr_locale(const DeviceInfo& device)
{
    // An exact comparison, so the country has to come as a code in capitals: "de" would not match
    // "DE".
    return std::ranges::count(consentRegion, device.country) > 0;
}

Consent::Consent(const FrontNeeds& game) : game_(game)
{
    game.addScene(Scene::gdpr, [this](Node view) { createQuestion(view); });
    game.addScene(Scene::gdpr_yes, [this](Node view) { createConfirmation(view, "text_privacypolicy7"); });
    game.addScene(Scene::gdpr_no, [this](Node view) { createConfirmation(view, "text_privacypolicy6"); });
}

bool Consent::isDue() const
{
    const DeviceInfo& device = game_.device.info();
    // The simulator is ruled out by name, because `storedAnswer` is empty there and the question
    // would otherwise come up at every check.
    return get_gdpr_locale(device) && !device.isSimulator && !storedAnswer().has_value();
}

void Consent::ask(const config::ByPlatform& appKey)
{
    pubmesh_appkey_ = appKey;
    // Set before the scene changes, since `createQuestion` reads it to decide on the cancel
    // button.
    isComeFromTitleScene_ = false;
    game_.scenes.go(Scene::gdpr);
}

void Consent::askAgain()
{
    // Without a key, `answer` stores the new choice but does not start pubmesh again.
    pubmesh_appkey_.reset();
    isComeFromTitleScene_ = true;
    game_.scenes.go(Scene::gdpr);
}

std::optional<bool> Consent::storedAnswer() const
{
    if (game_.device.info().isSimulator)
        return std::nullopt;
    return game_.preferences.getBool(Pubmesh::consentCategory, Pubmesh::consentKey);
}

void Consent::answer(bool consents)
{
    // Stored before `init`, so that the new answer is in place by the time pubmesh starts.
    game_.preferences.setBool(Pubmesh::consentCategory, Pubmesh::consentKey, consents);
    if (pubmesh_appkey_)
        game_.pubmesh.init(*pubmesh_appkey_);
    game_.scenes.go(consents ? Scene::gdpr_yes : Scene::gdpr_no);
}

void Consent::close()
{
    // On the first way through, the answer was stored before pubmesh started, so no restart is
    // asked for. After a change, the title waits until the alert is answered, whichever button
    // that was.
    if (!isComeFromTitleScene_) {
        game_.scenes.go(Scene::title);
        return;
    }
    game_.dialogs.showAlert({.title = "Please restart the app.",
                             .message = game_.str.text("text_privacypolicy_change_alert"),
                             .buttons = {game_.str.text("text_yes")},
                             .onAnswer = [this](int) { game_.scenes.go(Scene::title); }});
}

void Consent::createQuestion(Node view)
{
    const auto addAnswer = [&](bool consents, const char* id, const char* key, double y) {
        // An empty stored answer equals neither true nor false, so neither button is marked until
        // one has been chosen. The listener copies `consents`, as it runs long after this function
        // has returned.
        addWideButton(view,
                      markedIf(storedAnswer() == consents,
                               wideButton(id, game_.str.text(key), y, [=, this] { answer(consents); })));
    };

    addFrame(view);
    addParagraph(view, "text_privacypolicy1", 11, 125);
    addButton(view, learnMoreButton(game_.device));
    addParagraph(view, "text_privacypolicy2", 11, 199);
    addAnswer(true, "consent_yes", "text_privacypolicy4", 233.6);
    addAnswer(false, "consent_no", "text_privacypolicy5", 261);
    // Only someone who came from the title can leave without answering. Cancelling keeps the
    // stored answer as it was.
    if (isComeFromTitleScene_) {
        ShapeButton cancel = wideButton("consent_cancel", game_.str.text("text_privacypolicy_cancel"), 298,
                                        [this] { game_.scenes.go(Scene::title); });
        cancel.labelColor = grey(0.1);
        addWideButton(view, cancel);
    }
    addParagraph(view, "text_privacypolicy3", 11, 280);
}

void Consent::createConfirmation(Node view, const char* body)
{
    addFrame(view);
    addParagraph(view, body, 12, 113.5);
    addButton(view, ImageButton{.id = "consent_close_icon",
                                .picture = "gen/gdpr/close.png",
                                .place = centred({W / 2, 260.7}, 25, 25),
                                .listener = released([this] { close(); })});
    ShapeButton button = wideButton("consent_close", "CLOSE", 288, [this] { close(); });
    // Only the size is replaced, so the button stays centred on the same point. At 30 high the
    // face is large enough to touch without the extra area of `addWideButton`.
    button.place.size = {W - 20, 30};
    addButton(view, button);
}

void Consent::addFrame(Node view) const
{
    constexpr Rect band{0, 0, W, H / 7};
    view.addRect(fullScreen, white);
    view.addRect(band, grey(0.4));
    view.addPicture("gen/gdpr/pubmesh.png", centred(band.centre(), 180, 38));
    const TextStyle heading{.size = 13, .width = textWidth, .align = Align::centre, .bold = true};
    view.addText(game_.str.text("text_privacypolicy0"), heading, {W / 2, 71}).setFill(black);
}

void Consent::addParagraph(Node view, const char* key, double size, double y)
{
    // `try_emplace` keeps the first alignment a scene was given, so its paragraphs stay alike on
    // later visits even if `paragraphAlign` has come to return something else. There must be a
    // current scene, as it is dereferenced here.
    const Align align =
        alignments_.try_emplace(*game_.scenes.current(), game_.str.paragraphAlign()).first->second;
    view.addText(game_.str.text(key), {.size = size, .width = textWidth, .align = align}, {W / 2, y})
        .setFill(black);
}

} // namespace tesk
