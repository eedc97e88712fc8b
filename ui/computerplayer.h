// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The computer at one side of the board, for a player alone, and the help
// it gives: a hint, and a move taken back.
//
// The computer takes one side (player 1 or player 2) at one of four
// levels, and that side's name bar: "Ordi (Fort)", the name the side had
// coming back when two people play again. When its side is to move, it
// asks the search for its column, off the window's thread, and plays it
// through Play, as a click on that column plays, once three things hold:
// the search has answered, the last piece has grown, and a pause a person
// can follow has passed since (PauseInterval); while a box or a menu of
// the game is open, it holds its move until the next pause's end with
// none. Anything that changes the game (a piece played or taken back, a
// new game, another side or level, the names dialog) makes it forget what
// it was thinking of: each question to the search carries a number, and an
// answer to an older one is dropped, so that no move lands in a game it
// was not meant for.
//
// A hint is the column the perfect level plays for the player to move; it
// is shown, never played. Taking back goes back to the last move of a
// person: against the computer, its reply goes too.
//
// Where the system refuses the computer the thread or the memory it thinks
// with, it says so in a box, and two people play on.

#include "platform/application/timer.h"
#include "solver/solver.h"
#include "ui/searchworker.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class TBoardAnimation;
class TGameEngine;

class TComputerPlayer : public QObject {
    Q_OBJECT

public:
    using TLevel = Solver::TLevel;

    // The pause before the computer's piece drops, from the end of the
    // last piece's growth.
    static constexpr int PauseInterval = 400;

    // Play drops the computer's piece in a column, as a click does. The
    // search is made the first time the computer or a hint needs it.
    TComputerPlayer(TGameEngine &Engine, const TBoardAnimation &Board,
                    std::function<void(std::int32_t)> Play);
    ~TComputerPlayer() override;

    // Thinks with another search from the next question on (a test's, a
    // bench's); the game's own is TSearchWorker::Solving's.
    void UseSearch(TSearchWorker::TMakeChooser Make);

    // The side it plays, 1 or 2, or 0 for two people, and its level. Its
    // side's name becomes its own; the side it leaves gets its name back.
    // The game goes on as it stands, scores and counters kept.
    void SetSide(std::int32_t Side, TLevel Level);
    std::int32_t Side() const { return FSide; }
    TLevel Level() const { return FLevel; }

    // The computer's turn: the game goes on and its side is to move. A
    // person's clicks and drops wait for their own turn.
    bool ToMove() const;

    // The game has moved on: what was being thought of no longer holds.
    void Forget();
    // The turn may be the computer's: if so, it starts thinking.
    void Consider();

    // The best column for the player to move, handed to Show once found,
    // unless the game has moved on meanwhile. Only on a person's turn in a
    // game that goes on.
    bool CanHint() const;
    void Hint(std::function<void(std::int32_t Column)> Show);

    // Whether a move of a person can be taken back: the game goes on and a
    // person has a piece in it.
    bool CanTakeBack() const;
    // Takes back the moves back to a person's last one, that one included;
    // the number of moves taken back.
    int TakeBack();

    // Ends all thinking and its thread: the window is closing.
    void Shutdown();

    // The name bar of the computer at a level ("Ordi (Fort)"), and the
    // level's own name ("Fort").
    static QString Name(TLevel Level);
    static QString LevelName(TLevel Level);

signals:
    // The computer has given its side back, unasked: the system refused
    // it what it thinks with.
    void gaveUp();

public:
    // The pause's timer, for whoever steps the computer by hand.
    TTimer &PauseTimer() { return FPause; }
    // Whether an answer has come and waits for the pause's end.
    bool Answered() const { return FAnswer != 0; }

private:
    TSearchWorker &Worker();
    // Asks the search; false, and the computer gives up, when it cannot.
    bool Ask(TSearchWorker::TQuestion Question);
    void GiveUp();
    void AnswerCame(std::uint64_t Number, int Column);
    void PieceGrown();
    void PauseOver();
    void PlayWhenReady();

    TGameEngine &Engine;
    const TBoardAnimation &Board;
    std::function<void(std::int32_t)> FPlay;
    TSearchWorker::TMakeChooser FMake = TSearchWorker::Solving();
    std::unique_ptr<TSearchWorker> FWorker; // made at the first question
    TTimer FPause{PauseInterval};

    std::int32_t FSide = 0;
    TLevel FLevel = TLevel::Medium;
    std::string FReplacedName; // the name the computer's side had before it

    std::uint64_t FSeed;                         // the weaker levels' choices vary from game to game
    std::uint64_t FNumber = 0;                   // of the last question asked
    bool FThinking = false;                      // a move is being chosen for the game as it stands
    bool FPauseOver = false;                     // and its pause has passed
    int FAnswer = 0;                             // the column chosen, 0 until then
    std::function<void(std::int32_t)> FShowHint; // a hint being looked for
};
