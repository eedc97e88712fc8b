// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Guards the game of a player alone: the computer plays its side through
// the same path as a click, after the last piece has grown and a pause;
// a person's clicks and drops wait for their own turn and are never kept
// for later; whatever changes the game stops the search under way at once,
// and no move lands in a game it was not meant for; a hint marks a column
// and plays nothing; taking back goes back to the person's turn; and the
// game's menu offers all of it, leaving the design as it is to a player
// who asks for nothing.
#include "tests/search_testing.h"
#include "tests/window_testing.h"
#include "ui/focusmarks.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <new>
#include <thread>

using namespace testing_window;
using testing_search::HeldSearch;
using TLevel = TComputerPlayer::TLevel;
using Moves = std::vector<int>;

namespace {

class PlayingAlone : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The pause is stepped by hand: its own ticks never come.
        DesignedPause = Pause().Interval();
        Pause().SetInterval(3600 * 1000);
        In.Computer().UseSearch(Search.Maker());
        Main.SetParamDialog(&Param);
        Main.show();
        Main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Main));
    }

    std::int32_t Cell(std::int32_t Column, std::int32_t Row) const
    {
        return In.GameEngine1.GetCell({Column, Row});
    }
    std::size_t Pieces() const { return In.GameEngine1.GetMoves().size(); }
    TTimer &Pause() const { return In.Computer().PauseTimer(); }

    // The search's answer handed to the window, without the event loop:
    // no timer of the game ticks meanwhile, the test steps them.
    [[nodiscard]] bool Delivered(const std::function<bool()> &Arrived)
    {
        const auto Until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!Arrived()) {
            if (std::chrono::steady_clock::now() > Until)
                return false;
            QCoreApplication::sendPostedEvents(&In.Computer(), QEvent::MetaCall);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    [[nodiscard]] bool AnswerDelivered()
    {
        return Delivered([this] { return In.Computer().Answered(); });
    }
    // The pause passes, once it has begun.
    void PausePasses()
    {
        ASSERT_TRUE(Pause().Enabled()) << "the pause has not begun";
        emit Pause().fired();
    }
    // A person's move, then the computer's reply in Column, each grown.
    void MoveAndReply(int Person, int Computer)
    {
        const std::size_t Asked = Search.Questions().size();
        PlayColumn(Main, Person);
        GrowPiece(Main);
        ASSERT_TRUE(Search.AwaitQuestions(Asked + 1));
        Search.Answer(Computer);
        ASSERT_TRUE(AnswerDelivered());
        PausePasses();
        GrowPiece(Main);
    }
    QAction *MenuItem(const QString &Text) const
    {
        QList<QAction *> Items = In.Menu().Menu()->actions();
        for (int Index = 0; Index < Items.size(); ++Index) {
            if (Items[Index]->text().remove('&') == Text)
                return Items[Index];
            if (QMenu *Sub = Items[Index]->menu())
                Items << Sub->actions();
        }
        return nullptr;
    }
    // Opens the menu, chooses an item, as a player does with the mouse.
    void Choose(const QString &Text)
    {
        QTest::mouseClick(Main.windowHandle(), Qt::RightButton, Qt::NoModifier, QPoint(100, 30));
        ASSERT_TRUE(In.Menu().IsOpen()) << "a right-click opens the menu";
        QAction *Item = MenuItem(Text);
        ASSERT_NE(Item, nullptr) << Text.toStdString();
        ASSERT_TRUE(Item->isEnabled()) << Text.toStdString();
        In.Menu().Menu()->close();
        Item->trigger();
    }

    HeldSearch Search; // outlives the window, whose thread asks it
    BoxAnswerer Boxes{true};
    TfrmMain Main;
    TfrmParam Param{Main};
    MainProbe In = Inside(Main);
    int DesignedPause = 0;
};

} // namespace

TEST_F(PlayingAlone, TheComputerPlaysItsSideOnceThePieceHasGrownAndAPauseHasPassed)
{
    Main.PlayAgainstComputer(2, TLevel::Beginner);
    EXPECT_EQ(In.lbPlayer2->Caption(), "Ordi (Débutant)");
    EXPECT_TRUE(Search.Questions().empty()) << "player 1 begins: the computer waits";

    PlayColumn(Main, 4);
    ASSERT_TRUE(Search.AwaitQuestions(1));
    EXPECT_EQ(Search.Last().Moves, Moves{4});
    EXPECT_EQ(Search.Last().Level, TLevel::Beginner);
    EXPECT_EQ(In.Shape1->y(), 77) << "the turn circle on the computer's row while it thinks";
    Search.Answer(3);
    ASSERT_TRUE(AnswerDelivered());
    // Tamsel's piece still grows: the pause has not begun.
    EXPECT_TRUE(In.Timer1.Enabled());
    EXPECT_FALSE(Pause().Enabled());
    GrowPiece(Main);
    ASSERT_TRUE(Pause().Enabled());
    EXPECT_EQ(DesignedPause, 400);
    EXPECT_EQ(Cell(3, 1), 0) << "nothing before the pause's end";
    PausePasses();
    EXPECT_EQ(Cell(3, 1), 2);
    EXPECT_FALSE(Pause().Enabled());
    EXPECT_TRUE(In.Timer1.Enabled()) << "its piece grows as any other";
    EXPECT_EQ(In.BoardAnimation().GetDropPosition(), QPoint(83, 206));
    EXPECT_EQ(In.Shape1->y(), 45) << "Tamsel's turn";
    EXPECT_EQ(In.Keyboard().Column(), 3) << "the column played is chosen, as after any move";
}

TEST_F(PlayingAlone, APersonsClicksAndDropsOnTheComputersTurnPlayNothingNowOrLater)
{
    Main.PlayAgainstComputer(2, TLevel::Medium);
    PlayColumn(Main, 4);
    GrowPiece(Main);
    ASSERT_TRUE(Search.AwaitQuestions(1));
    // A click, a column chosen by a key and a drop: nothing lands.
    PlayColumn(Main, 1);
    QTest::keyClick(In.GrilleImage, Qt::Key_6);
    QTest::keyClick(In.GrilleImage, Qt::Key_Space);
    EXPECT_EQ(Pieces(), 1u);
    EXPECT_EQ(In.Keyboard().Column(), 6) << "choosing a column plays nothing, and is allowed";
    EXPECT_TRUE(Boxes.Seen.empty());
    Search.Answer(5);
    ASSERT_TRUE(AnswerDelivered());
    PausePasses();
    GrowPiece(Main);
    // Only the computer's piece came; none of the person's came after it.
    EXPECT_EQ(In.GameEngine1.GetMoves(), (Moves{4, 5}));
    ASSERT_TRUE(RunWhatIsDue());
    EXPECT_EQ(In.GameEngine1.GetMoves(), (Moves{4, 5}));
    // Its turn again: the person's click plays.
    PlayColumn(Main, 1);
    EXPECT_EQ(Cell(1, 1), 1);
}

TEST_F(PlayingAlone, TheComputerPlayingFirstBeginsEachGameItIsToBegin)
{
    Main.PlayAgainstComputer(1, TLevel::Strong);
    EXPECT_EQ(In.lbPlayer1->Caption(), "Ordi (Fort)");
    EXPECT_EQ(In.lbPlayer2->Caption(), "Brudo");
    ASSERT_TRUE(Search.AwaitQuestions(1));
    EXPECT_TRUE(Search.Last().Moves.empty());
    Search.Answer(4);
    ASSERT_TRUE(AnswerDelivered());
    PausePasses();
    EXPECT_EQ(Cell(4, 1), 1);
    // "Reinitialiser": player 1 begins the next game, the computer again.
    QTest::mouseClick(In.cmdReset, Qt::LeftButton);
    ASSERT_TRUE(Search.AwaitQuestions(2));
    EXPECT_TRUE(Search.Last().Moves.empty());
}

TEST_F(PlayingAlone, WhatChangesTheGameStopsTheSearchAtOnceAndNoLateMoveLands)
{
    // What a player does while the computer thinks, each stopping the
    // search before it returns, with what the game is once it has.
    struct Case {
        const char *What;
        std::function<void()> Do;
        Moves After;
    };
    const Case Cases[] = {
        {"Reinitialiser", [this] { QTest::mouseClick(In.cmdReset, Qt::LeftButton); }, {}},
        // "Nouveau" is greyed while a game goes on; its handler is the
        // new game's, which the engine runs.
        {"a new game", [this] { In.GameEngine1.NewGame(); }, {}},
        {"the move taken back",
         [this] { QTest::keyClick(In.GrilleImage, Qt::Key_Z, Qt::ControlModifier); },
         {}},
        {"the names dialog",
         [this] {
             bool StoppedWhileOpen = false;
             Boxes.Queue("Annuler", [&] { StoppedWhileOpen = Search.StopAskedNow() || Search.Last().Ended; });
             QTest::keyClick(In.GrilleImage, Qt::Key_O, Qt::ControlModifier);
             EXPECT_TRUE(StoppedWhileOpen);
         },
         {2}},
        {"two players again", [this] { Main.PlayAgainstComputer(0, TLevel::Medium); }, {2}},
        {"another level", [this] { Main.PlayAgainstComputer(2, TLevel::Perfect); }, {2}},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.What);
        Main.PlayAgainstComputer(2, TLevel::Medium);
        QTest::mouseClick(In.cmdReset, Qt::LeftButton);
        const std::size_t Asked = Search.Questions().size();
        PlayColumn(Main, 2);
        GrowPiece(Main);
        ASSERT_TRUE(Search.AwaitQuestions(Asked + 1));
        C.Do();
        // Asked to stop by the time the action returns, without waiting;
        // and so it ends, unanswered.
        EXPECT_TRUE(Search.StopAskedNow() || Search.Questions()[Asked].Ended);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Search.Questions()[Asked].Ended; }, 10000));
        EXPECT_TRUE(Search.Questions()[Asked].StopAsked);
        // Whatever the event loop holds, and any pause, passes: no move
        // of the computer lands for the game it thought of.
        ASSERT_TRUE(RunWhatIsDue());
        if (Pause().Enabled())
            emit Pause().fired();
        EXPECT_EQ(In.GameEngine1.GetMoves(), C.After);
    }
}

TEST_F(PlayingAlone, AnAnswerForAGameThatHasMovedOnIsDropped)
{
    Main.PlayAgainstComputer(2, TLevel::Medium);
    // An answer come, waiting for the pause, when the game starts again.
    PlayColumn(Main, 4);
    GrowPiece(Main);
    ASSERT_TRUE(Search.AwaitQuestions(1));
    Search.Answer(4);
    ASSERT_TRUE(AnswerDelivered());
    QTest::mouseClick(In.cmdReset, Qt::LeftButton);
    EXPECT_FALSE(In.Computer().Answered());
    EXPECT_FALSE(Pause().Enabled());
    ASSERT_TRUE(RunWhatIsDue());
    EXPECT_TRUE(In.GameEngine1.GetMoves().empty());

    // An answer found just as the game starts again, the stop come too
    // late for the search, while the computer thinks of the new game's
    // first move: it never reaches the new game.
    Main.PlayAgainstComputer(1, TLevel::Medium);
    ASSERT_TRUE(Search.AwaitQuestions(2));
    Search.Answer(4);
    ASSERT_TRUE(AnswerDelivered());
    PausePasses();
    GrowPiece(Main);
    Search.FinishEvenWhenStopped();
    PlayColumn(Main, 3);
    GrowPiece(Main);
    ASSERT_TRUE(Search.AwaitQuestions(3));
    QTest::mouseClick(In.cmdReset, Qt::LeftButton);
    Search.Answer(6);
    ASSERT_TRUE(Search.AwaitQuestions(4)) << "the new game's first move, asked once the old question ended";
    EXPECT_TRUE(Search.Questions()[2].StopAsked);
    EXPECT_TRUE(Search.Last().Moves.empty());
    ASSERT_TRUE(RunWhatIsDue());
    EXPECT_FALSE(In.Computer().Answered());
    PausePasses();
    EXPECT_TRUE(In.GameEngine1.GetMoves().empty()) << "the old game's answer played in the new one";
}

TEST_F(PlayingAlone, ABoxOrTheMenuOpenHoldsTheComputersMoveUntilItCloses)
{
    Main.PlayAgainstComputer(2, TLevel::Medium);
    PlayColumn(Main, 4);
    GrowPiece(Main);
    ASSERT_TRUE(Search.AwaitQuestions(1));
    Search.Answer(3);
    ASSERT_TRUE(AnswerDelivered());
    // The quit's question open: the pause passes, and passes again, and
    // nothing lands; "Non", and the next pause's end plays.
    Boxes.Queue("&Non", [&] {
        for (int Pauses = 0; Pauses < 2; ++Pauses)
            PausePasses();
        EXPECT_EQ(Cell(3, 1), 0) << "a move while the question is open";
    });
    Main.close();
    ASSERT_TRUE(Boxes.AwaitSeen(1));
    EXPECT_EQ(Boxes.Seen[0].Text, "Voulez-vous quitter le jeux ?");
    EXPECT_EQ(Cell(3, 1), 0);
    // The menu open, likewise.
    QTest::mouseClick(Main.windowHandle(), Qt::RightButton, Qt::NoModifier, QPoint(100, 30));
    ASSERT_TRUE(In.Menu().IsOpen());
    PausePasses();
    EXPECT_EQ(Cell(3, 1), 0) << "a move while the menu is open";
    In.Menu().Menu()->close();
    PausePasses();
    EXPECT_EQ(Cell(3, 1), 2);
}

TEST_F(PlayingAlone, ClosingWhileTheComputerThinksStopsItAndItsThread)
{
    auto Window = std::make_unique<TfrmMain>();
    Inside(*Window).Computer().UseSearch(Search.Maker());
    Window->PlayAgainstComputer(1, TLevel::Perfect);
    Window->show();
    ASSERT_TRUE(Search.AwaitQuestions(1));
    Boxes.Queue("&Oui");
    Window->close();
    ASSERT_TRUE(Boxes.AwaitSeen(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Window->isVisible(); }, 10000));
    EXPECT_TRUE(Search.Last().Ended);
    EXPECT_TRUE(Search.Last().StopAsked);
    // Gone, with the search still held: its end stops it and waits for it.
    auto Thinking = std::make_unique<TfrmMain>();
    Inside(*Thinking).Computer().UseSearch(Search.Maker());
    Thinking->PlayAgainstComputer(1, TLevel::Perfect);
    ASSERT_TRUE(Search.AwaitQuestions(2));
    Thinking.reset();
    EXPECT_TRUE(Search.Last().Ended);
    EXPECT_TRUE(Search.Last().StopAsked);
}

TEST_F(PlayingAlone, ASearchThatFindsNoMemorySaysSoAndTwoPeoplePlayOn)
{
    // Its tables find no memory, as where the system limits it.
    In.Computer().UseSearch([] {
        return [](const TSearchWorker::TQuestion &, const std::atomic<bool> &) -> std::optional<int> {
            throw std::bad_alloc();
        };
    });
    Main.PlayAgainstComputer(2, TLevel::Strong);
    PlayColumn(Main, 4);
    GrowPiece(Main);
    ASSERT_TRUE(Boxes.AwaitSeen(1));
    EXPECT_TRUE(Boxes.Seen[0].Information);
    EXPECT_EQ(Boxes.Seen[0].Text,
              "L'ordinateur ne peut pas jouer : le système lui refuse la mémoire ou le fil "
              "d'exécution qu'il lui faut pour réfléchir. Deux personnes jouent.");
    EXPECT_EQ(In.Computer().Side(), 0);
    EXPECT_EQ(In.lbPlayer2->Caption(), "Brudo");
    // Brudo's turn, a person's now.
    PlayColumn(Main, 4);
    EXPECT_EQ(Cell(4, 2), 2);
    // A hint asked of it: said so, nothing else.
    QTest::keyClick(In.GrilleImage, Qt::Key_H);
    ASSERT_TRUE(Boxes.AwaitSeen(2));
    EXPECT_EQ(Boxes.Seen[1].Text,
              "Pas d'indice : le système refuse la mémoire ou le fil d'exécution qu'il faut pour réfléchir.");
    EXPECT_EQ(In.GameEngine1.GetMoves(), (Moves{4, 4}));
}

TEST_F(PlayingAlone, TheResultBoxesAndCountersAreAsForAPerson)
{
    // The computer fills column 7 and wins with its fourth piece.
    Main.PlayAgainstComputer(2, TLevel::Strong);
    for (const int Person : {1, 1, 2})
        MoveAndReply(Person, 7);
    PlayColumn(Main, 3);
    GrowPiece(Main);
    ASSERT_TRUE(Search.AwaitQuestions(4));
    Search.Answer(7);
    ASSERT_TRUE(AnswerDelivered());
    PausePasses();
    ASSERT_TRUE(Boxes.AwaitSeen(1));
    EXPECT_EQ(Unwrapped(Boxes.Seen[0].Text), "Bravo : Ordi (Fort) ! ");
    EXPECT_EQ(In.lbScore2->Caption(), "1");
    EXPECT_EQ(In.lbScore1->Caption(), "0");
    EXPECT_TRUE(In.cmdNew->isEnabled());
    // The next game: the person lost, and begins it; the computer waits.
    QTest::mouseClick(In.cmdNew, Qt::LeftButton);
    EXPECT_EQ(In.lbRoundCount->Caption(), "2");
    EXPECT_EQ(In.GameEngine1.GetCurrentPlayerId(), 1);
    EXPECT_EQ(Search.Questions().size(), 4u);
}

TEST_F(PlayingAlone, AHintMarksTheBestColumnAndPlaysNothing)
{
    // What the hint asks is the perfect level's choice for the player to
    // move, whoever the computer is or is not; the test's search answers
    // column 2 (its best is the search's own matter, tested apart), and
    // plays column 6 for the computer.
    Search.AnswerAtOnce(
        [](const std::vector<int> &, TLevel Level) { return Level == TLevel::Perfect ? 2 : 6; });
    for (const std::int32_t Side : {0, 2}) {
        SCOPED_TRACE(Side);
        Main.PlayAgainstComputer(Side, TLevel::Beginner);
        QTest::mouseClick(In.cmdReset, Qt::LeftButton);
        const std::size_t Asked = Search.Questions().size();
        // A click first: the keyboard does not lead, and no mark shows.
        PlayColumn(Main, 5);
        GrowPiece(Main);
        if (Side == 2) {
            ASSERT_TRUE(AnswerDelivered());
            PausePasses();
            GrowPiece(Main);
        }
        ASSERT_FALSE(In.Keyboard().Mark().isVisible());
        const Moves Before = In.GameEngine1.GetMoves();
        QTest::keyClick(In.GrilleImage, Qt::Key_H);
        ASSERT_TRUE(Delivered([&] { return In.Keyboard().Mark().isVisible(); }));
        EXPECT_EQ(Search.Questions().size(), Asked + (Side == 2 ? 2 : 1));
        EXPECT_EQ(Search.Last().Level, TLevel::Perfect);
        EXPECT_EQ(Search.Last().Moves, Before);
        EXPECT_EQ(In.Keyboard().Column(), 2);
        EXPECT_EQ(In.Keyboard().Mark().Column(), 2);
        EXPECT_EQ(In.Keyboard().Mark().Row(), 1);
        EXPECT_EQ(In.GameEngine1.GetMoves(), Before) << "a hint plays nothing";
        EXPECT_EQ(In.GameEngine1.GetCurrentPlayerId(), Side == 2 ? 1 : 2);
    }
}

TEST_F(PlayingAlone, AHintIsOfferedOnlyOnAPersonsTurnInAGameThatGoesOn)
{
    Main.PlayAgainstComputer(2, TLevel::Medium);
    PlayColumn(Main, 4);
    GrowPiece(Main);
    ASSERT_TRUE(Search.AwaitQuestions(1));
    QTest::keyClick(In.GrilleImage, Qt::Key_H);
    EXPECT_EQ(Search.Questions().size(), 1u) << "no hint on the computer's turn";
    QTest::mouseClick(Main.windowHandle(), Qt::RightButton, Qt::NoModifier, QPoint(100, 30));
    EXPECT_FALSE(MenuItem("Indice")->isEnabled());
    EXPECT_TRUE(MenuItem("Annuler le coup")->isEnabled());
    In.Menu().Menu()->close();
    // A hint asked, and a move made before it comes: it marks nothing.
    Main.PlayAgainstComputer(0, TLevel::Medium);
    QTest::keyClick(In.GrilleImage, Qt::Key_H);
    ASSERT_TRUE(Search.AwaitQuestions(2));
    PlayColumn(Main, 1);
    Search.Answer(7);
    ASSERT_TRUE(Search.AwaitLastEnded());
    ASSERT_TRUE(RunWhatIsDue());
    EXPECT_NE(In.Keyboard().Column(), 7);
    EXPECT_FALSE(In.Keyboard().Leads());
}

TEST_F(PlayingAlone, TakingBackGoesBackToThePersonsTurnBoardAndTextsAsTheyWere)
{
    Main.PlayAgainstComputer(2, TLevel::Medium);
    MoveAndReply(4, 4);
    MoveAndReply(3, 5);
    const QImage Board = In.BoardAnimation().Picture();
    const QString GridText = In.GrilleImage->accessibleDescription();
    MoveAndReply(2, 1);
    const QString Pointed = In.lbCurrentPosition->Caption();

    QTest::keyClick(In.GrilleImage, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(In.GameEngine1.GetMoves(), (Moves{4, 4, 3, 5})) << "the computer's reply went too";
    EXPECT_EQ(In.GameEngine1.GetCurrentPlayerId(), 1);
    EXPECT_EQ(In.Shape1->y(), 45);
    EXPECT_EQ(In.BoardAnimation().Picture(), Board);
    EXPECT_EQ(In.GrilleImage->accessibleDescription(), GridText);
    EXPECT_EQ(In.Keyboard().Column(), 2) << "the column of the person's piece taken back";
    EXPECT_EQ(In.Keyboard().Row(), 1);
    EXPECT_EQ(In.lbCurrentPosition->Caption(), Pointed) << "the pointer's cell is the pointer's";
    EXPECT_EQ(Search.Questions().size(), 3u) << "back on the person's turn, the computer waits";

    // While it thinks: the person's move alone goes, and the thinking.
    PlayColumn(Main, 6);
    GrowPiece(Main);
    ASSERT_TRUE(Search.AwaitQuestions(4));
    QTest::keyClick(In.GrilleImage, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Search.StopAskedNow() || Search.Last().Ended);
    EXPECT_EQ(In.GameEngine1.GetMoves(), (Moves{4, 4, 3, 5}));
    EXPECT_EQ(In.GameEngine1.GetCurrentPlayerId(), 1);
}

TEST_F(PlayingAlone, TakingBackIsNotOfferedOnceAGameHasEndedNorBeforeAPersonsMove)
{
    // The computer begins: its one piece is not the person's to take back.
    Main.PlayAgainstComputer(1, TLevel::Medium);
    ASSERT_TRUE(Search.AwaitQuestions(1));
    Search.Answer(4);
    ASSERT_TRUE(AnswerDelivered());
    PausePasses();
    GrowPiece(Main);
    QTest::keyClick(In.GrilleImage, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(In.GameEngine1.GetMoves(), Moves{4});
    QTest::mouseClick(Main.windowHandle(), Qt::RightButton, Qt::NoModifier, QPoint(100, 30));
    EXPECT_FALSE(MenuItem("Annuler le coup")->isEnabled());
    In.Menu().Menu()->close();

    // Two people: a won game has been counted, and stays.
    Main.PlayAgainstComputer(0, TLevel::Medium);
    QTest::mouseClick(In.cmdReset, Qt::LeftButton);
    PlayGrown(Main, {1, 2, 1, 2, 1, 2, 1});
    ASSERT_TRUE(Boxes.AwaitSeen(1));
    QTest::keyClick(In.GrilleImage, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(In.GameEngine1.GetMoves().size(), 7u);
    EXPECT_EQ(In.lbScore1->Caption(), "1");
    QTest::mouseClick(Main.windowHandle(), Qt::RightButton, Qt::NoModifier, QPoint(100, 30));
    EXPECT_FALSE(MenuItem("Annuler le coup")->isEnabled());
    EXPECT_FALSE(MenuItem("Indice")->isEnabled());
    In.Menu().Menu()->close();
    // Two people, a game under way: one move at a time.
    QTest::mouseClick(In.cmdNew, Qt::LeftButton);
    PlayGrown(Main, {3, 4});
    QTest::keyClick(In.GrilleImage, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(In.GameEngine1.GetMoves(), Moves{3});
}

TEST_F(PlayingAlone, TheMenuOpensFromTheMouseAndTheKeysAndNamesItsItems)
{
    const struct {
        const char *What;
        std::function<void()> Open;
    } Ways[] = {
        {"a right-click",
         [&] { QTest::mouseClick(Main.windowHandle(), Qt::RightButton, Qt::NoModifier, QPoint(170, 200)); }},
        {"Shift+F10", [&] { QTest::keyClick(In.GrilleImage, Qt::Key_F10, Qt::ShiftModifier); }},
        {"the Menu key", [&] { QTest::keyClick(In.GrilleImage, Qt::Key_Menu); }},
        {"the Menu key on a command",
         [&] {
             In.cmdOptions->setFocus();
             QTest::keyClick(In.cmdOptions, Qt::Key_Menu);
         }},
    };
    for (const auto &Way : Ways) {
        SCOPED_TRACE(Way.What);
        Way.Open();
        ASSERT_TRUE(In.Menu().IsOpen());
        EXPECT_EQ(In.Menu().Menu()->title(), "Menu du jeu");
        QStringList Top;
        for (QAction *Item : In.Menu().Menu()->actions())
            if (!Item->isSeparator())
                Top << Item->text();
        EXPECT_EQ(
            Top, (QStringList{"&Indice", "&Annuler le coup", "&Jouer contre l'ordinateur", "Jouer à &deux"}));
        EXPECT_EQ(MenuItem("Indice")->shortcut(), QKeySequence(Qt::Key_H));
        EXPECT_EQ(MenuItem("Annuler le coup")->shortcut(), QKeySequence(Qt::ControlModifier | Qt::Key_Z));
        EXPECT_TRUE(MenuItem("Jouer à deux")->isChecked());
        for (const char *Level : {"Débutant", "Moyen", "Fort", "Parfait"})
            EXPECT_FALSE(MenuItem(Level)->isChecked()) << Level;
        EXPECT_FALSE(MenuItem("Annuler le coup")->isEnabled()) << "no move yet";
        In.Menu().Menu()->close();
    }
    // From the keyboard it opens where the keyboard is: on the chosen
    // column, below a command.
    In.GrilleImage->setFocus();
    const QRect Column4(In.GrilleImage->mapToGlobal(QPoint(123, 0)), QSize(41, 247));
    EXPECT_TRUE(Column4.contains(In.Keyboard().MenuPlace()));
    In.cmdOptions->setFocus();
    EXPECT_EQ(In.Keyboard().MenuPlace(), In.cmdOptions->mapToGlobal(QPoint(0, 14)));
}

TEST_F(PlayingAlone, TheMenuSetsTheComputersLevelAndSideAndTwoPlayersAgain)
{
    Choose("Parfait");
    EXPECT_EQ(In.Computer().Side(), 2);
    EXPECT_EQ(In.Computer().Level(), TLevel::Perfect);
    EXPECT_EQ(In.lbPlayer2->Caption(), "Ordi (Parfait)");
    Choose("L'ordinateur est le joueur 1");
    EXPECT_EQ(In.Computer().Side(), 1);
    EXPECT_EQ(In.lbPlayer1->Caption(), "Ordi (Parfait)");
    EXPECT_EQ(In.lbPlayer2->Caption(), "Brudo") << "the side the computer left has its name back";
    ASSERT_TRUE(Search.AwaitQuestions(1)) << "player 1 to move: the computer thinks";
    EXPECT_EQ(Search.Last().Level, TLevel::Perfect);
    Choose("Débutant");
    EXPECT_EQ(In.lbPlayer1->Caption(), "Ordi (Débutant)");
    ASSERT_TRUE(Search.AwaitQuestions(2));
    EXPECT_EQ(Search.Last().Level, TLevel::Beginner);
    Choose("Jouer à deux");
    EXPECT_EQ(In.Computer().Side(), 0);
    EXPECT_EQ(In.lbPlayer1->Caption(), "Tamsel");
    EXPECT_EQ(In.lbPlayer2->Caption(), "Brudo");
    // A side chosen while two play: at the level chosen last.
    Choose("L'ordinateur est le joueur 2");
    EXPECT_EQ(In.Computer().Level(), TLevel::Beginner);
    EXPECT_EQ(In.lbPlayer2->Caption(), "Ordi (Débutant)");
    EXPECT_EQ(In.lbRoundCount->Caption(), "1") << "the game goes on, counted once";
}

TEST_F(PlayingAlone, TheNamesDialogRenamesThePersonAndLeavesTheComputersName)
{
    Main.PlayAgainstComputer(2, TLevel::Strong);
    Boxes.Queue("OK", [&] {
        ParamProbe Dialog = Inside(Param);
        EXPECT_EQ(Dialog.txtPlayer2->text(), "Ordi (Fort)");
        EXPECT_FALSE(Dialog.txtPlayer2->isEnabled()) << "the computer's name is its own";
        EXPECT_TRUE(Dialog.txtPlayer1->isEnabled());
        Dialog.txtPlayer1->setText("Ana");
    });
    QTest::mouseClick(In.cmdOptions, Qt::LeftButton);
    ASSERT_TRUE(Boxes.AwaitSeen(1));
    EXPECT_EQ(In.lbPlayer1->Caption(), "Ana");
    EXPECT_EQ(In.lbPlayer2->Caption(), "Ordi (Fort)");
    // Two people again: player 2 is Brudo again, Ana stays.
    Main.PlayAgainstComputer(0, TLevel::Strong);
    EXPECT_EQ(In.lbPlayer1->Caption(), "Ana");
    EXPECT_EQ(In.lbPlayer2->Caption(), "Brudo");
    Boxes.Queue("Annuler", [&] { EXPECT_TRUE(Inside(Param).txtPlayer2->isEnabled()); });
    QTest::mouseClick(In.cmdOptions, Qt::LeftButton);
    ASSERT_TRUE(Boxes.AwaitSeen(2));
}

TEST_F(PlayingAlone, APlayerWhoAsksForNothingSeesTheDesignUnchanged)
{
    // Nothing of the computer's is asked: no search.
    PlayGrown(Main, {4, 3});
    EXPECT_TRUE(Search.Questions().empty());
    QTest::mouseClick(In.cmdReset, Qt::LeftButton);
    const QImage Played = Main.grab().toImage();
    // A window whose menu opened and closed, or whose computer came and
    // went, looks as one that never had either, pixel for pixel.
    QTest::mouseClick(Main.windowHandle(), Qt::RightButton, Qt::NoModifier, QPoint(300, 30));
    ASSERT_TRUE(In.Menu().IsOpen());
    In.Menu().Menu()->close();
    Main.PlayAgainstComputer(2, TLevel::Strong);
    PlayGrown(Main, {3});
    Main.PlayAgainstComputer(0, TLevel::Strong);
    QTest::mouseClick(In.cmdReset, Qt::LeftButton);
    ASSERT_FALSE(In.Keyboard().Leads());
    EXPECT_EQ(Main.grab().toImage(), Played);

    // The names dialog too: as designed, both names editable.
    Boxes.Queue("Annuler", [&] {
        EXPECT_TRUE(Inside(Param).txtPlayer1->isEnabled());
        EXPECT_TRUE(Inside(Param).txtPlayer2->isEnabled());
        EXPECT_EQ(Inside(Param).txtPlayer2->text(), "Brudo");
    });
    QTest::mouseClick(In.cmdOptions, Qt::LeftButton);
    ASSERT_TRUE(Boxes.AwaitSeen(1));
}
