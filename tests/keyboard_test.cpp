// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Guards the game played from the keyboard alone: the keys and what each
// asks for; a move at the column's distance plus one press; a drop under
// the rules of a click there (during a growth, on a full column, after a
// win, and a key held down, which acts only in the window that took its
// press); Tab through the commands and back, Space and Enter on them, the
// shortcuts; the focus back where it was once a box or the names dialog
// has closed; and the keyboard play ended before the commands it watches
// as the window goes.
#include "tests/window_testing.h"
#include "ui/focusmarks.h"
#include "ui/keymap.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

using namespace testing_window;

namespace {

struct KeyCase {
    const char *What;
    int Key;
    Qt::KeyboardModifiers Modifiers;
    TKeyAction Action;
    int Column = 0;
    quint32 ScanCode = 0;
    const char *Platform = "";
};

} // namespace

TEST(KeyMap, EachKeyOfTheGridAsksForItsAction)
{
    using A = TKeyAction;
    const Qt::KeyboardModifiers None = Qt::NoModifier, Keypad = Qt::KeypadModifier, Shift = Qt::ShiftModifier;
    const KeyCase Cases[] = {
        {"Left", Qt::Key_Left, None, A::PreviousColumn},
        {"Right", Qt::Key_Right, None, A::NextColumn},
        {"Home", Qt::Key_Home, None, A::FirstColumn},
        {"End", Qt::Key_End, None, A::LastColumn},
        {"Up", Qt::Key_Up, None, A::CellAbove},
        {"Down", Qt::Key_Down, None, A::CellBelow},
        {"Page Up", Qt::Key_PageUp, None, A::TopCell},
        {"Page Down", Qt::Key_PageDown, None, A::BottomCell},
        {"Space", Qt::Key_Space, None, A::Drop},
        {"Return", Qt::Key_Return, None, A::Drop},
        {"the keypad's Enter", Qt::Key_Enter, Keypad, A::Drop},
        {"1", Qt::Key_1, None, A::ChooseColumn, 1},
        {"4", Qt::Key_4, None, A::ChooseColumn, 4},
        {"7", Qt::Key_7, None, A::ChooseColumn, 7},
        {"the keypad's 3", Qt::Key_3, Keypad, A::ChooseColumn, 3},
        {"Shift+5, a digit on a French keyboard", Qt::Key_5, Shift, A::ChooseColumn, 5},
        {"8: no such column", Qt::Key_8, None, A::None},
        {"0", Qt::Key_0, None, A::None},
        {"L: the row", Qt::Key_L, None, A::ReadRow},
        {"C: the column", Qt::Key_C, None, A::ReadColumn},
        {"M: the rising diagonal", Qt::Key_M, None, A::ReadRising},
        {"D: the falling diagonal", Qt::Key_D, None, A::ReadFalling},
        // The digits' row by place, whatever it gives: "&" and "è" on a
        // French keyboard, under X11, Wayland and Windows.
        {"& where 1 is, on X11", Qt::Key_Ampersand, None, A::ChooseColumn, 1, 10, "xcb"},
        {"é where 2 is, on Wayland", Qt::Key_Eacute, None, A::ChooseColumn, 2, 11, "wayland"},
        {"è where 7 is, on X11", Qt::Key_Egrave, None, A::ChooseColumn, 7, 16, "xcb"},
        {"where 1 is, on Windows", Qt::Key_Ampersand, None, A::ChooseColumn, 1, 2, "windows"},
        {"where 8 is, on X11", Qt::Key_Underscore, None, A::None, 0, 17, "xcb"},
        {"a platform that numbers no keys", Qt::Key_Ampersand, None, A::None, 0, 10, "offscreen"},
        // Keys held with Ctrl, Alt or Meta are shortcuts; Tab is the
        // toolkit's.
        {"Ctrl+1", Qt::Key_1, Qt::ControlModifier, A::None},
        {"Alt+Left", Qt::Key_Left, Qt::AltModifier, A::None},
        {"Ctrl+Space", Qt::Key_Space, Qt::ControlModifier, A::None},
        {"Shift+Left", Qt::Key_Left, Shift, A::None},
        {"Tab", Qt::Key_Tab, None, A::None},
        {"Shift+Tab", Qt::Key_Backtab, Shift, A::None},
        {"Escape", Qt::Key_Escape, None, A::None},
    };
    for (const KeyCase &C : Cases) {
        const TKey Key = GridKey(C.Key, C.Modifiers, C.ScanCode, QString::fromLatin1(C.Platform));
        EXPECT_EQ(Key.Action, C.Action) << C.What;
        if (C.Action == A::ChooseColumn) {
            EXPECT_EQ(Key.Column, C.Column) << C.What;
        }
    }
}

TEST(KeyMap, SpaceOrEnterPressesACommand)
{
    EXPECT_EQ(CommandKey(Qt::Key_Space, Qt::NoModifier).Action, TKeyAction::Press);
    EXPECT_EQ(CommandKey(Qt::Key_Return, Qt::NoModifier).Action, TKeyAction::Press);
    EXPECT_EQ(CommandKey(Qt::Key_Enter, Qt::KeypadModifier).Action, TKeyAction::Press);
    EXPECT_EQ(CommandKey(Qt::Key_Space, Qt::ControlModifier).Action, TKeyAction::None);
    EXPECT_EQ(CommandKey(Qt::Key_Right, Qt::NoModifier).Action, TKeyAction::None);
}

TEST(KeyMap, TheShortcutsAreCtrlOrAltWithTheCommandsLetterAndF2)
{
    using A = TKeyAction;
    const Qt::KeyboardModifiers Ctrl = Qt::ControlModifier, Alt = Qt::AltModifier;
    const struct {
        const char *What;
        int Key;
        Qt::KeyboardModifiers Modifiers;
        TKeyAction Action;
    } Cases[] = {
        {"Ctrl+N", Qt::Key_N, Ctrl, A::NewGame},
        {"F2", Qt::Key_F2, Qt::NoModifier, A::NewGame},
        {"Alt+N", Qt::Key_N, Alt, A::NewGame},
        {"Ctrl+R", Qt::Key_R, Ctrl, A::Reset},
        {"Alt+R", Qt::Key_R, Alt, A::Reset},
        {"Ctrl+O", Qt::Key_O, Ctrl, A::Options},
        {"Alt+O", Qt::Key_O, Alt, A::Options},
        {"Ctrl+Q", Qt::Key_Q, Ctrl, A::Quit},
        {"Alt+Q", Qt::Key_Q, Alt, A::Quit},
        {"N alone", Qt::Key_N, Qt::NoModifier, A::None},
        {"Ctrl+Shift+Q", Qt::Key_Q, Ctrl | Qt::ShiftModifier, A::None},
        {"Ctrl+Alt+N", Qt::Key_N, Ctrl | Alt, A::None},
        {"Shift+F2", Qt::Key_F2, Qt::ShiftModifier, A::None},
        {"Alt+F4, the window manager's", Qt::Key_F4, Alt, A::None},
        {"Ctrl+C", Qt::Key_C, Ctrl, A::None},
    };
    for (const auto &C : Cases)
        EXPECT_EQ(ShortcutKey(C.Key, C.Modifiers), C.Action) << C.What;
}

TEST(KeyMap, TheMenusKeysAreHCtrlZAndTheMenuKeysAndClashWithNoOther)
{
    using A = TKeyAction;
    const Qt::KeyboardModifiers Ctrl = Qt::ControlModifier, Alt = Qt::AltModifier, Shift = Qt::ShiftModifier;
    const struct {
        const char *What;
        int Key;
        Qt::KeyboardModifiers Modifiers;
        TKeyAction Action;
    } Cases[] = {
        {"H", Qt::Key_H, Qt::NoModifier, A::Hint},
        {"Shift+H", Qt::Key_H, Shift, A::Hint},
        {"Ctrl+Z", Qt::Key_Z, Ctrl, A::TakeBack},
        {"the Menu key", Qt::Key_Menu, Qt::NoModifier, A::Menu},
        {"Shift+F10", Qt::Key_F10, Shift, A::Menu},
        {"Ctrl+H", Qt::Key_H, Ctrl, A::None},
        {"Alt+H", Qt::Key_H, Alt, A::None},
        {"Z alone", Qt::Key_Z, Qt::NoModifier, A::None},
        {"Alt+Z", Qt::Key_Z, Alt, A::None},
        {"Ctrl+Shift+Z", Qt::Key_Z, Ctrl | Shift, A::None},
        {"F10 alone, the desktop's", Qt::Key_F10, Qt::NoModifier, A::None},
    };
    for (const auto &C : Cases)
        EXPECT_EQ(ShortcutKey(C.Key, C.Modifiers), C.Action) << C.What;
    // None of them is a key of the grid, where they are pressed too.
    for (const int Key : {Qt::Key_H, Qt::Key_Z, Qt::Key_Menu, Qt::Key_F10}) {
        EXPECT_EQ(GridKey(Key, Qt::NoModifier).Action, A::None) << Key;
        EXPECT_EQ(GridKey(Key, Shift).Action, A::None) << Key;
    }
}

namespace {

class KeyboardPlay : public ::testing::Test {
protected:
    void SetUp() override
    {
        Main.SetParamDialog(&Param);
        Main.show();
        Main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Main));
    }
    // A key as the keyboard sends it: to whatever has the focus.
    void Press(int Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 10000))
            << "the keyboard back in the game";
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(Key), Modifiers);
        ++Presses;
    }
    void PressTimes(int Key, int Times)
    {
        for (int I = 0; I < Times; ++I)
            Press(Key);
    }
    std::int32_t Cell(std::int32_t Column, std::int32_t Row)
    {
        return Inside(Main).GameEngine1.GetCell({Column, Row});
    }
    // Drops at each column in turn, the arrows bringing the choice there.
    void DropAt(std::initializer_list<int> Columns)
    {
        for (const int Column : Columns) {
            const int From = Inside(Main).Keyboard().Column();
            PressTimes(Column < From ? Qt::Key_Left : Qt::Key_Right, std::abs(Column - From));
            Press(Qt::Key_Space);
            GrowPiece(Main);
        }
    }
    QWidget *Focus() const { return QApplication::focusWidget(); }
    // Once a box has closed, the window has the keyboard again, as soon as
    // the window system has passed it on: a player waits for it too.
    [[nodiscard]] bool FocusBackOn(QWidget *Control)
    {
        return QTest::qWaitFor([&] { return Focus() == Control; }, 10000);
    }
    // A game won in column 1 by the player who begins it, by keys.
    void Win()
    {
        DropAt({1, 2, 1, 2, 1, 2, 1});
        ASSERT_TRUE(FocusBackOn(Inside(Main).GrilleImage)) << "after the win's box";
    }

    BoxAnswerer Boxes{true};
    TfrmMain Main;
    TfrmParam Param{Main};
    int Presses = 0;
};

} // namespace

TEST_F(KeyboardPlay, TheGridHasTheFocusFromTheStartWithColumnFourChosen)
{
    EXPECT_EQ(Focus(), Inside(Main).GrilleImage);
    EXPECT_EQ(Inside(Main).Keyboard().Column(), 4);
    EXPECT_EQ(Inside(Main).Keyboard().Row(), 1) << "where the column's first piece lands";
    EXPECT_FALSE(Inside(Main).Keyboard().Leads()) << "no key yet";
    EXPECT_FALSE(Inside(Main).Keyboard().Mark().isVisible());
}

TEST_F(KeyboardPlay, AMoveCostsTheColumnsDistanceAndOnePress)
{
    // From column 4, to each column in turn; no four line up.
    const int Targets[] = {4, 1, 7, 2, 6, 5, 3};
    int From = 4, Player = 1;
    for (const int Column : Targets) {
        Presses = 0;
        DropAt({Column});
        EXPECT_EQ(Presses, std::abs(Column - From) + 1) << "to column " << Column << " from " << From;
        EXPECT_EQ(Cell(Column, 1), Player) << "column " << Column;
        EXPECT_EQ(Inside(Main).Keyboard().Column(), Column) << "the column played stays chosen";
        From = Column;
        Player = 3 - Player;
    }
    EXPECT_TRUE(Boxes.Seen.empty()) << Boxes.LastTexts().toStdString();
}

TEST_F(KeyboardPlay, HomeEndAndTheDigitsChooseAColumnInOnePress)
{
    struct Case {
        int Key;
        Qt::KeyboardModifiers Modifiers;
        int Column;
    };
    const Case Cases[] = {{Qt::Key_Home, Qt::NoModifier, 1}, {Qt::Key_End, Qt::NoModifier, 7},
                          {Qt::Key_2, Qt::NoModifier, 2},    {Qt::Key_6, Qt::KeypadModifier, 6},
                          {Qt::Key_5, Qt::NoModifier, 5},    {Qt::Key_3, Qt::KeypadModifier, 3}};
    int Player = 1;
    for (const Case &C : Cases) {
        Press(C.Key, C.Modifiers);
        EXPECT_EQ(Inside(Main).Keyboard().Column(), C.Column);
        Press(Qt::Key_Return);
        GrowPiece(Main);
        EXPECT_EQ(Cell(C.Column, 1), Player) << "column " << C.Column;
        Player = 3 - Player;
    }
    // Beyond the edges nothing moves.
    Press(Qt::Key_Home);
    Press(Qt::Key_Left);
    EXPECT_EQ(Inside(Main).Keyboard().Column(), 1);
    Press(Qt::Key_End);
    Press(Qt::Key_Right);
    EXPECT_EQ(Inside(Main).Keyboard().Column(), 7);
}

TEST_F(KeyboardPlay, UpAndDownChooseACellOfTheColumnAndPlayNothing)
{
    DropAt({4, 4, 4});
    EXPECT_EQ(Inside(Main).Keyboard().Row(), 4) << "where the next piece lands";
    Press(Qt::Key_Down);
    EXPECT_EQ(Inside(Main).Keyboard().Row(), 3);
    Press(Qt::Key_PageDown);
    EXPECT_EQ(Inside(Main).Keyboard().Row(), 1);
    Press(Qt::Key_Down);
    EXPECT_EQ(Inside(Main).Keyboard().Row(), 1);
    Press(Qt::Key_PageUp);
    EXPECT_EQ(Inside(Main).Keyboard().Row(), 6);
    Press(Qt::Key_Up);
    EXPECT_EQ(Inside(Main).Keyboard().Row(), 6);
    EXPECT_EQ(Cell(4, 4), 0) << "reading plays nothing";
    // Another column: its landing cell again.
    Press(Qt::Key_Right);
    EXPECT_EQ(Inside(Main).Keyboard().Row(), 1);
    // A drop lands where a click would, whatever cell was read.
    Press(Qt::Key_Left);
    Press(Qt::Key_PageUp);
    Press(Qt::Key_Space);
    EXPECT_EQ(Cell(4, 4), 2);
    EXPECT_EQ(Inside(Main).Keyboard().Row(), 5);
}

TEST_F(KeyboardPlay, ANewGameChoosesTheCellWhereTheColumnsFirstPieceLands)
{
    // "Reinitialiser" in the middle of a game, then "Nouveau" after a win.
    DropAt({4, 4});
    ASSERT_EQ(Inside(Main).Keyboard().Row(), 3);
    Press(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(Inside(Main).Keyboard().Column(), 4) << "the column stays chosen";
    EXPECT_EQ(Inside(Main).Keyboard().Row(), 1);
    Win();
    ASSERT_EQ(Inside(Main).Keyboard().Row(), 5);
    Press(Qt::Key_F2);
    EXPECT_EQ(Inside(Main).Keyboard().Column(), 1);
    EXPECT_EQ(Inside(Main).Keyboard().Row(), 1);
}

TEST_F(KeyboardPlay, ADropPlaysAsAClickThereDoes)
{
    // While a piece grows, a drop plays at once, as a click does.
    Press(Qt::Key_Space);
    ASSERT_TRUE(Inside(Main).Timer1.Enabled());
    Press(Qt::Key_Right);
    Press(Qt::Key_Space);
    EXPECT_EQ(Cell(4, 1), 1);
    EXPECT_EQ(Cell(5, 1), 2);
    GrowPiece(Main);

    // A full column: the box, and nothing else changes.
    DropAt({3, 3, 3, 3, 3, 3});
    ASSERT_TRUE(Boxes.Seen.empty()) << Boxes.LastTexts().toStdString();
    const int Turn = Inside(Main).GameEngine1.GetCurrentPlayerId();
    Press(Qt::Key_Space);
    ASSERT_EQ(Boxes.Seen.size(), 1u);
    EXPECT_TRUE(Boxes.Seen[0].Information);
    EXPECT_EQ(Boxes.Seen[0].Text, "C'est saturé !!!");
    EXPECT_EQ(Inside(Main).GameEngine1.GetCurrentPlayerId(), Turn);
    EXPECT_EQ(Cell(3, 6), 2);
}

TEST_F(KeyboardPlay, AfterAWinADropDoesNothing)
{
    Win();
    ASSERT_EQ(Boxes.Seen.size(), 1u);
    EXPECT_EQ(Unwrapped(Boxes.Seen[0].Text), "Bravo : Tamsel ! ");
    for (const int Key : {Qt::Key_Right, Qt::Key_Space, Qt::Key_Right, Qt::Key_Return})
        Press(Key);
    EXPECT_EQ(Cell(3, 1), 0);
    EXPECT_EQ(Cell(2, 4), 0);
    EXPECT_EQ(Boxes.Seen.size(), 1u) << "nothing shown either";
}

TEST_F(KeyboardPlay, AKeyHeldDownDropsOnePiece)
{
    QKeyEvent Held(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    Press(Qt::Key_Space);
    for (int Repeat = 0; Repeat < 5; ++Repeat)
        QApplication::sendEvent(Inside(Main).GrilleImage, &Held);
    EXPECT_EQ(Cell(4, 1), 1);
    EXPECT_EQ(Cell(4, 2), 0) << "a repeat of a held key is no press";
}

TEST_F(KeyboardPlay, AKeyHeldDownActsOnlyInTheWindowThatTookItsPress)
{
    // Enter held on a full column: its box opens at the press, and the
    // repeats that reach it answer nothing; a new press does.
    DropAt({2, 2, 2, 2, 2, 2});
    bool OpenAfterRepeats = false;
    Boxes.Queue("Return", [&] {
        QWidget *Box = QApplication::activeModalWidget();
        QKeyEvent Repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
        for (int Count = 0; Count < 5; ++Count)
            QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : Box, &Repeat);
        OpenAfterRepeats = Box && Box->isVisible();
    });
    Press(Qt::Key_Return);
    ASSERT_EQ(Boxes.Seen.size(), 1u);
    EXPECT_EQ(Boxes.Seen[0].Text, "C'est saturé !!!");
    EXPECT_TRUE(OpenAfterRepeats) << "the held key answered the box it opened";
    // Where it was pressed, a held key's repeats act: Right held moves on.
    ASSERT_TRUE(FocusBackOn(Inside(Main).GrilleImage));
    Press(Qt::Key_Right);
    QKeyEvent Repeat(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
    for (int Count = 0; Count < 2; ++Count)
        QApplication::sendEvent(Inside(Main).GrilleImage, &Repeat);
    EXPECT_EQ(Inside(Main).Keyboard().Column(), 5);
}

#ifdef _WIN32
TEST_F(KeyboardPlay, AFreshPressIsNoRepeatWhateverQtRecordedOfItsKey)
{
    // Windows says the key was up before this press (bit 30 of lParam),
    // while Qt, whose record kept the key held (its release was lost),
    // reports the press as a repeat: the press drops a piece, in the
    // window Qt's record knows nothing of.
    MSG Message{};
    Message.message = WM_KEYDOWN;
    Message.wParam = VK_SPACE;
    Message.lParam = 1;
    qintptr Result = 0;
    QAbstractEventDispatcher::instance()->filterNativeEvent("windows_generic_MSG", &Message, &Result);
    QKeyEvent Stale(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, 0x39, VK_SPACE, 0, QStringLiteral(" "),
                    true);
    QApplication::sendEvent(Inside(Main).GrilleImage, &Stale);
    EXPECT_EQ(Cell(4, 1), 1) << "a fresh press taken for a repeat";
    GrowPiece(Main);

    // And when Windows says the key was down, it is a repeat.
    Message.lParam = 1 | (1 << 30);
    QAbstractEventDispatcher::instance()->filterNativeEvent("windows_generic_MSG", &Message, &Result);
    QApplication::sendEvent(Inside(Main).GrilleImage, &Stale);
    EXPECT_EQ(Cell(4, 2), 0) << "a repeat of a held key is no press";
}
#endif

TEST_F(KeyboardPlay, TabGoesThroughTheCommandsAndBackToTheGrid)
{
    const MainProbe In = Inside(Main);
    // "Nouveau" is greyed while the game goes on, and Tab passes it by.
    const std::vector<QWidget *> Playing = {In.cmdReset, In.cmdOptions, In.cmdExit, In.GrilleImage};
    for (QWidget *Expected : Playing) {
        Press(Qt::Key_Tab);
        EXPECT_EQ(Focus(), Expected);
    }
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focus(), In.cmdExit);
    Press(Qt::Key_Tab);
    Win();
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focus(), In.cmdNew) << "once the game is over, Nouveau takes its turn";
}

TEST_F(KeyboardPlay, SpaceOrEnterPressesTheCommandThatHasTheFocus)
{
    const MainProbe In = Inside(Main);
    DropAt({4, 4});
    // "Reinitialiser": the grid empty, the first player to move.
    Press(Qt::Key_Tab);
    ASSERT_EQ(Focus(), In.cmdReset);
    Press(Qt::Key_Space);
    EXPECT_EQ(Cell(4, 1), 0);
    EXPECT_EQ(In.GameEngine1.GetCurrentPlayerId(), 1);
    // "Options": the names dialog.
    Boxes.Queue("Esc");
    Press(Qt::Key_Tab);
    Press(Qt::Key_Return);
    ASSERT_EQ(Boxes.Seen.size(), 1u);
    EXPECT_EQ(Boxes.Seen[0].Title, "Paramètres");
    ASSERT_TRUE(FocusBackOn(In.cmdOptions)) << "the focus back where it was";
    // "Quitter": the question, then "Non".
    Boxes.Queue("&Non");
    Press(Qt::Key_Tab);
    Press(Qt::Key_Space);
    ASSERT_TRUE(Boxes.AwaitSeen(2));
    EXPECT_EQ(Boxes.Seen[1].Text, "Voulez-vous quitter le jeux ?");
    EXPECT_TRUE(Main.isVisible());
    ASSERT_TRUE(FocusBackOn(In.cmdExit));
    // After a win, "Nouveau" by Enter; the focus goes to the new game.
    Press(Qt::Key_Tab);
    Win();
    Press(Qt::Key_Tab);
    ASSERT_EQ(Focus(), In.cmdNew);
    Press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(In.GameEngine1.GetRoundCount(), 2);
    EXPECT_EQ(Focus(), In.GrilleImage);
}

TEST_F(KeyboardPlay, TheShortcutsRunTheCommandsFromAnywhereInTheWindow)
{
    const MainProbe In = Inside(Main);
    // "Nouveau" only once the game is over, as the greyed label does.
    Press(Qt::Key_N, Qt::ControlModifier);
    Press(Qt::Key_F2);
    EXPECT_EQ(In.GameEngine1.GetRoundCount(), 1);
    struct Case {
        const char *What;
        int Key;
        Qt::KeyboardModifiers Modifiers;
    };
    for (const Case &C :
         {Case{"Ctrl+N", Qt::Key_N, Qt::ControlModifier}, Case{"F2", Qt::Key_F2, Qt::NoModifier},
          Case{"Alt+N", Qt::Key_N, Qt::AltModifier}}) {
        const int Round = In.GameEngine1.GetRoundCount();
        Win();
        Press(Qt::Key_Tab); // from a command too
        Press(C.Key, C.Modifiers);
        EXPECT_EQ(In.GameEngine1.GetRoundCount(), Round + 1) << C.What;
        EXPECT_EQ(Cell(1, 1), 0) << C.What;
    }
    for (const Case &C :
         {Case{"Ctrl+R", Qt::Key_R, Qt::ControlModifier}, Case{"Alt+R", Qt::Key_R, Qt::AltModifier}}) {
        DropAt({2});
        Press(C.Key, C.Modifiers);
        EXPECT_EQ(In.GameEngine1.GetRoundCount(), 1) << C.What;
        EXPECT_EQ(Cell(2, 1), 0) << C.What;
    }
    std::size_t Seen = Boxes.Seen.size();
    for (const Case &C :
         {Case{"Ctrl+O", Qt::Key_O, Qt::ControlModifier}, Case{"Alt+O", Qt::Key_O, Qt::AltModifier}}) {
        Boxes.Queue("Esc");
        Press(C.Key, C.Modifiers);
        ASSERT_TRUE(Boxes.AwaitSeen(++Seen)) << C.What;
        EXPECT_EQ(Boxes.Seen.back().Title, "Paramètres") << C.What;
        ASSERT_TRUE(FocusBackOn(In.GrilleImage)) << C.What;
    }
    for (const Case &C :
         {Case{"Ctrl+Q", Qt::Key_Q, Qt::ControlModifier}, Case{"Alt+Q", Qt::Key_Q, Qt::AltModifier}}) {
        Boxes.Queue("&Non");
        Press(C.Key, C.Modifiers);
        ASSERT_TRUE(Boxes.AwaitSeen(++Seen)) << C.What;
        EXPECT_EQ(Boxes.Seen.back().Text, "Voulez-vous quitter le jeux ?") << C.What;
        EXPECT_TRUE(Main.isVisible()) << C.What;
        ASSERT_TRUE(FocusBackOn(In.GrilleImage)) << C.What;
    }
}

TEST_F(KeyboardPlay, TheFocusIsBackWhereItWasOnceABoxHasClosed)
{
    const MainProbe In = Inside(Main);
    // The full column's box, on the grid.
    DropAt({5, 5, 5, 5, 5, 5});
    Press(Qt::Key_Space);
    ASSERT_EQ(Boxes.Seen.size(), 1u);
    ASSERT_TRUE(FocusBackOn(In.GrilleImage));
    EXPECT_TRUE(Main.isActiveWindow());
    // The names dialog, renamed, from "Options".
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    ASSERT_EQ(Focus(), In.cmdOptions);
    Boxes.Queue("Return", [&] { Inside(Param).txtPlayer1->setText("Ana"); });
    Press(Qt::Key_Space);
    ASSERT_EQ(Boxes.Seen.size(), 2u);
    EXPECT_EQ(In.GameEngine1.Player1Name(), "Ana");
    ASSERT_TRUE(FocusBackOn(In.cmdOptions));
    // The question, refused, from a shortcut on the grid.
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    ASSERT_EQ(Focus(), In.GrilleImage);
    Boxes.Queue("Esc");
    Press(Qt::Key_Q, Qt::ControlModifier);
    ASSERT_TRUE(Boxes.AwaitSeen(3));
    ASSERT_TRUE(FocusBackOn(In.GrilleImage));
    // The win's box: the keys play on from the grid.
    Press(Qt::Key_Home);
    Win();
    ASSERT_EQ(Boxes.Seen.size(), 4u);
    Press(Qt::Key_F2);
    EXPECT_EQ(In.GameEngine1.GetRoundCount(), 2);
}

TEST_F(KeyboardPlay, TheKeyboardLeadsFromAKeyUntilTheNextMousePress)
{
    const MainProbe In = Inside(Main);
    const TKeyboardPlay &Keys = In.Keyboard();
    // A key the window does nothing with leaves the window as it is.
    Press(Qt::Key_Shift);
    Press(Qt::Key_Escape);
    EXPECT_FALSE(Keys.Leads());
    Press(Qt::Key_Right);
    EXPECT_TRUE(Keys.Leads());
    EXPECT_TRUE(Keys.Mark().isVisible());
    // A press on the background, which plays nothing, ends it.
    QTest::mousePress(In.SkinImage, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(In.SkinImage, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FALSE(Keys.Leads());
    EXPECT_FALSE(Keys.Mark().isVisible());
    EXPECT_EQ(Focus(), In.GrilleImage) << "a click takes no focus";
    // So does a click on the grid, which plays the column clicked: the
    // next key goes on from there.
    Press(Qt::Key_Tab);
    ASSERT_TRUE(Keys.Leads());
    PlayColumn(Main, 2);
    EXPECT_FALSE(Keys.Leads());
    EXPECT_EQ(Cell(2, 1), 1);
    EXPECT_EQ(Keys.Column(), 2);
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    ASSERT_EQ(Focus(), In.GrilleImage);
    Press(Qt::Key_Space);
    EXPECT_EQ(Cell(2, 2), 2);
}

// Each command gives up the keyboard as the window's end destroys it, and
// the window may still hold the keyboard then (on Wayland the compositor
// takes it from the window later): the keyboard play, which marks the
// command that has the keyboard, must have ended before, or it would mark
// a command half destroyed.
TEST(KeyboardPlayEnd, TheKeyboardPlayEndsBeforeTheCommandsItWatches)
{
    auto Main = std::make_unique<TfrmMain>();
    const MainProbe In = Inside(*Main);
    const QPointer<const QObject> Keys = &In.Keyboard();
    std::vector<bool> Outlived;
    for (TLabel *Command : {In.cmdNew, In.cmdReset, In.cmdOptions, In.cmdExit})
        QObject::connect(Command, &QObject::destroyed,
                         [&Outlived, &Keys] { Outlived.push_back(!Keys.isNull()); });
    Main.reset();
    EXPECT_EQ(Outlived, std::vector<bool>(4, false)) << "the keyboard play still there as each command went";
}
