// Plays one short game through the engine and prints what happens.
#include "gameengine.h"

#include <iostream>

// Sets the names and handlers before Initialise, which already fires events, then feeds the engine
// a fixed list of columns and prints the score.
int main()
{
    TGameEngine Engine;
    Engine.SetPlayer1Name("Tamsel");
    Engine.SetPlayer2Name("Brudo");
    Engine.OnInitialisation = [](TGameEngine &Sender) { Sender.NewGame(); };
    Engine.OnNewGame = [](TGameEngine &Sender) { std::cout << "Partie " << Sender.GetRoundCount() << "\n"; };
    Engine.OnPlay = [](TGameEngine &Sender) {
        const TPoint Cell = Sender.GetLastPosition();
        std::cout << Sender.GetCurrentPlayerName() << " : X = " << Cell.X << " , Y = " << Cell.Y << "\n";
    };
    Engine.OnGameWiner = [](TGameEngine &Sender) {
        std::cout << "Bravo : " << Sender.GetCurrentPlayerName() << " ! \n";
    };
    Engine.OnGameNull = [](TGameEngine &) { std::cout << "Match nul ! \n"; };
    Engine.OnOverFlow = [](TGameEngine &) { std::cout << "C'est saturé !!!\n"; };
    Engine.Initialise();
    // Player 1 fills the bottom cells of columns 4, 3, 2 and 1, the last completing the row;
    // player 2 holds (4,2), (5,1) and (2,2), so the score reads 1 - 0.
    for (const int Column : {4, 4, 3, 5, 2, 2, 1})
        Engine.Play(Column);
    std::cout << "Score : " << Engine.GetScore(1) << " - " << Engine.GetScore(2) << "\n";
}
