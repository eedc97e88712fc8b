// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/computerplayer.h"

#include "engine/gameengine.h"
#include "platform/application/application.h"
#include "presentation/boardanimation.h"

#include <QApplication>
#include <QTimer>

#include <random>
#include <utility>

// Plays one side of the game for the computer and finds hints, by asking a search worker for a
// column and waiting for its answer. Consider starts a thought when the computer is to move; the
// answer and the end of a pause then come in either order, and PlayWhenReady hands the column to
// FPlay once both are there. Each question takes a new FNumber and Forget raises it too, so an
// answer to an abandoned question no longer matches and is dropped. If the worker cannot take a
// question or fails, GiveUp returns the game to two people.
TComputerPlayer::TComputerPlayer(TGameEngine &Engine, const TBoardAnimation &Board,
                                 std::function<void(std::int32_t)> Play)
    : Engine(Engine), Board(Board), FPlay(std::move(Play)), FSeed(std::random_device()())
{
    connect(&FPause, &TTimer::fired, this, &TComputerPlayer::PauseOver);
    connect(&Board, &TBoardAnimation::placementFinished, this, &TComputerPlayer::PieceGrown);
}

TComputerPlayer::~TComputerPlayer()
{
    Shutdown();
}

QString TComputerPlayer::LevelName(TLevel Level)
{
    switch (Level) {
    case TLevel::Beginner:
        return tr("Débutant");
    case TLevel::Medium:
        return tr("Moyen");
    case TLevel::Strong:
        return tr("Fort");
    case TLevel::Perfect:
        return tr("Parfait");
    }
    return {};
}

QString TComputerPlayer::Name(TLevel Level)
{
    // Short enough for the name bar whatever the level.
    return tr("Ordi (%1)").arg(LevelName(Level));
}

// The name the computer hides is kept in FReplacedName and given back when the computer leaves
// that side. Going from side 2 to side 1 restores player 2's name first, as the next step
// overwrites the saved one. With the same side and a new level nothing is saved, or the computer's
// own name would be taken for the player's.
void TComputerPlayer::SetSide(std::int32_t Side, TLevel Level)
{
    const auto SetName = [this](std::int32_t Player, std::string Name) {
        if (Player == 1)
            Engine.SetPlayer1Name(std::move(Name));
        else
            Engine.SetPlayer2Name(std::move(Name));
    };
    const auto NameOf = [this](std::int32_t Player) {
        return Player == 1 ? Engine.Player1Name() : Engine.Player2Name();
    };
    Forget();
    if (FSide != 0 && FSide != Side)
        SetName(FSide, FReplacedName);
    if (Side != 0 && Side != FSide)
        FReplacedName = NameOf(Side);
    FSide = Side;
    FLevel = Level;
    if (FSide != 0)
        SetName(FSide, Name(FLevel).toStdString());
    Consider();
}

bool TComputerPlayer::ToMove() const
{
    return FSide != 0 && !Engine.GetGameOver() && Engine.GetCurrentPlayerId() == FSide;
}

void TComputerPlayer::UseSearch(TSearchWorker::TMakeChooser Make)
{
    Forget();
    FWorker.reset();
    FMake = std::move(Make);
}

TSearchWorker &TComputerPlayer::Worker()
{
    if (!FWorker)
        FWorker = std::make_unique<TSearchWorker>(
            this, [this](std::uint64_t Number, int Column) { AnswerCame(Number, Column); },
            [this](std::uint64_t Number) {
                if (Number == FNumber)
                    GiveUp();
            },
            FMake);
    return *FWorker;
}

bool TComputerPlayer::Ask(TSearchWorker::TQuestion Question)
{
    if (Worker().Ask(std::move(Question)))
        return true;
    // Told from the message loop, once what asked is over.
    QTimer::singleShot(0, this, &TComputerPlayer::GiveUp);
    return false;
}

void TComputerPlayer::GiveUp()
{
    // Judged by the side, not by what was asked: a hint that fails in a game against the computer
    // also ends the computer's play.
    const bool Playing = FSide != 0;
    Forget();
    if (Playing)
        SetSide(0, FLevel);
    emit gaveUp();
    TApplication::ShowError(
        Playing ? tr("L'ordinateur ne peut pas jouer : le système lui refuse la mémoire ou le "
                     "fil d'exécution qu'il lui faut pour réfléchir. Deux personnes jouent.")
                : tr("Pas d'indice : le système refuse la mémoire ou le fil d'exécution qu'il "
                     "faut pour réfléchir."));
}

void TComputerPlayer::Forget()
{
    ++FNumber;
    if (FWorker)
        FWorker->Stop();
    FThinking = false;
    FPauseOver = false;
    FAnswer = 0;
    FShowHint = nullptr;
    FPause.SetEnabled(false);
}

void TComputerPlayer::Consider()
{
    if (!ToMove() || FThinking)
        return;
    FThinking = true;
    FPauseOver = false;
    FAnswer = 0;
    // The braces are evaluated left to right: with FNumber at 4, the third value is FSeed + 4 and
    // the fourth is 5, which is then the number an answer must carry.
    if (!Ask({Engine.GetMoves(), FLevel, FSeed + FNumber, ++FNumber})) {
        FThinking = false;
        return;
    }
    // The pause runs from the end of the last piece's growth.
    if (!Board.IsPlacementUnderway())
        FPause.SetEnabled(true);
}

bool TComputerPlayer::CanHint() const
{
    // Refusing on the computer's turn matters because Hint calls Forget, which would drop the move
    // being thought out.
    return !Engine.GetGameOver() && !ToMove();
}

void TComputerPlayer::Hint(std::function<void(std::int32_t)> Show)
{
    if (!CanHint())
        return;
    Forget();
    FShowHint = std::move(Show);
    if (!Ask({Engine.GetMoves(), TLevel::Perfect, FSeed + FNumber, ++FNumber}))
        FShowHint = nullptr;
}

bool TComputerPlayer::CanTakeBack() const
{
    if (Engine.GetGameOver())
        return false;
    // The last two moves are one of each player's; the last one is of the
    // player not to move.
    const std::size_t Count = Engine.GetMoves().size();
    // With one piece down, it can go back only if a person placed it: when the computer opened,
    // the player has no move to take back. With FSide at 0 the second test holds for either
    // player.
    return Count >= 2 || (Count == 1 && 3 - Engine.GetCurrentPlayerId() != FSide);
}

int TComputerPlayer::TakeBack()
{
    if (!CanTakeBack())
        return 0;
    Forget();
    // Takes back up to and including a person's piece: 2 moves after the computer's reply, 1 while
    // it is still thinking.
    int TakenBack = 0;
    for (;;) {
        // The player who placed the last piece is the one not to move.
        const std::int32_t Placer = 3 - Engine.GetCurrentPlayerId();
        Engine.TakeBack();
        ++TakenBack;
        if (Placer != FSide)
            break;
    }
    Consider();
    return TakenBack;
}

void TComputerPlayer::Shutdown()
{
    Forget();
    FWorker.reset();
}

void TComputerPlayer::AnswerCame(std::uint64_t Number, int Column)
{
    if (Number != FNumber)
        return; // for a game that has moved on since
    if (FShowHint) {
        std::function<void(std::int32_t)> Show = std::exchange(FShowHint, nullptr);
        Show(Column);
        return;
    }
    if (!FThinking)
        return;
    FAnswer = Column;
    PlayWhenReady();
}

void TComputerPlayer::PieceGrown()
{
    if (FThinking && !FPauseOver)
        FPause.SetEnabled(true);
}

void TComputerPlayer::PauseOver()
{
    FPause.SetEnabled(false);
    if (!FThinking)
        return;
    FPauseOver = true;
    PlayWhenReady();
}

void TComputerPlayer::PlayWhenReady()
{
    if (!FThinking || !FPauseOver || FAnswer == 0)
        return;
    // A box or a menu holds the game: the move waits for another pause.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
        // The answer is kept, so only the pause is run again, not the search.
        FPauseOver = false;
        FPause.SetEnabled(true);
        return;
    }
    const int Column = std::exchange(FAnswer, 0);
    // Cleared before the call: a Consider made while FPlay runs would otherwise return at once.
    FThinking = false;
    FPlay(Column);
}
