#pragma once

#include "game/ui/framework/ui_screen.h"

namespace game {

/// A pop-up that asks for a yes or a no, reports the answer and closes. Closing it is a no.
class QuestionScreen : public UiScreenWithAnimation {
public:
    FIELDS_WITH_BASE(UiScreenWithAnimation, closeButton, noButton)

protected:
    void ListenForYes(const Ref<Button>& yesButton, const char* eventName, std::function<void()> action);
    void ListenForNo(const char* eventName);

private:
    void OnDisable() final { listeners.Clear(); }

    Ref<Button> closeButton;
    Ref<Button> noButton;
};

/// Asks whether the game may send reminders.
class NotificationScreen final : public QuestionScreen {
public:
    UiScreenType ScreenType() const override { return UiScreenType::Notifications; }

    FIELDS_WITH_BASE(QuestionScreen, allowButton)

private:
    void OnEnable() override;

    Ref<Button> allowButton;
};

/// Asks the player to rate the game.
class RateUsScreen final : public QuestionScreen {
public:
    UiScreenType ScreenType() const override { return UiScreenType::RateUs; }

    FIELDS_WITH_BASE(QuestionScreen, rateUsButton)

private:
    void OnEnable() override;

    Ref<Button> rateUsButton;
};

}  // namespace game
