/*
 * Gives yes-or-no pop-ups their shared handling of answers. A derived screen calls ListenForYes
 * and ListenForNo from OnEnable with its own button, events and action; the base drops the
 * listeners on disable, so they must be added at each enabling.
 */
#include "game/screens/popups/question_screens.h"

#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "game/data/service.h"
#include "game/services/analytics/game_analytics_service.h"
#include "game/services/notifications/notification_service.h"
#include "game/services/rate_us/rate_us_service.h"

namespace game {

REGISTER_COMPONENT(NotificationScreen);
REGISTER_COMPONENT(RateUsScreen);

void QuestionScreen::ListenForYes(const Ref<Button>& yesButton, const char* eventName, std::function<void()> action) {
    // The lambda outlives this call, so it owns the action. It keeps only the pointer to the event
    // name, which must therefore stay valid as long as the listener, as a string constant does.
    OnClickWithSound(yesButton, [eventName, action = std::move(action)] {
        Service<GameAnalyticsService>::Get().SendEvent(eventName);
        action();
        Close();
    });
}

void QuestionScreen::ListenForNo(const char* eventName) {
    const auto skip = [eventName] {
        Service<GameAnalyticsService>::Get().SendEvent(eventName);
        Close();
    };
    OnClickWithSound(closeButton, skip);
    OnClickWithSound(noButton, skip);
}

void NotificationScreen::OnEnable() {
    ListenForYes(allowButton, AnalyticKeys::NotificationAllow,
                 [] { Service<NotificationService>::Get().SetNotificationsEnabled(true); });
    ListenForNo(AnalyticKeys::NotificationSkip);
}

void RateUsScreen::OnEnable() {
    ListenForYes(rateUsButton, AnalyticKeys::RateUsRate, [] { Service<RateUsService>::Get().SendRateUsRequest(); });
    ListenForNo(AnalyticKeys::RateUsSkip);
}

}  // namespace game
