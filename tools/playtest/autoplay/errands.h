#pragma once

// What the simulated player does besides swiping. Each errand says whether it has touched anything. Once it has, the
// game may have moved on, so an errand ends with the press that opens a screen.
namespace playtest {

class Hands;
struct GameView;
struct ShoppingList;

// What the game insists on.
bool FollowTutorial(Hands& hands, const GameView& game);
bool FollowStory(Hands& hands, const GameView& game);
/// Takes what the open screen has to give, and otherwise closes it.
bool AnswerScreen(Hands& hands, const GameView& game);

// In the panels.
bool ClaimQuest(Hands& hands, const GameView& game);
bool WearBestItem(Hands& hands, const GameView& game);
bool BuyUpgrades(Hands& hands, const GameView& game, const ShoppingList& list);
bool ClosePanel(Hands& hands, const GameView& game);

// Round the level.
bool OpenOffer(Hands& hands, const GameView& game);
bool EmptyPiggyBank(Hands& hands, const GameView& game);
bool OpenPrestige(Hands& hands, const GameView& game);
bool OpenLevelsMap(Hands& hands, const GameView& game);

}  // namespace playtest
