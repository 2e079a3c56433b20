// Asks players in the consent region whether adverts may be personalised: a question and two confirmations.
// All of them lead to the title.
#pragma once

#include "engine/node.h"
#include "game/front/front_needs.h"
#include "game/services/build_config.h"

#include <map>

namespace tesk {

struct DeviceInfo;

// Whether the device's country is in the European Economic Area or is the United Kingdom.
bool get_gdpr_locale(const DeviceInfo& device);

class Consent {
public:
    // Registers the three scenes.
    explicit Consent(const FrontNeeds& game);
    Consent(const Consent&) = delete;

    // Whether start-up has to ask before any advert is loaded.
    bool isDue() const;
    // From start-up: the answer starts the adverts with these keys.
    void ask(const config::ByPlatform& appKey);
    // From the title: the question can be cancelled, and an answer counts from the next start.
    void askAgain();

private:
    std::optional<bool> storedAnswer() const;
    void answer(bool consents);
    void close();

    void createQuestion(Node view);
    void createConfirmation(Node view, const char* body);
    void addFrame(Node view) const;
    void addParagraph(Node view, const char* key, double size, double y);

    const FrontNeeds game_;
    std::optional<config::ByPlatform> pubmesh_appkey_;
    bool isComeFromTitleScene_ = false;
    // Each scene keeps the alignment of its first visit.
    std::map<Scene, Align> alignments_;
};

} // namespace tesk
