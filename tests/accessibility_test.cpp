// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Guards what assistive tools and Qt's own texts tell a player: every
// control of the main window has a role and a name that follows the game,
// the object at a point is the control drawn there, the grid's columns and
// the commands are pressed as they are clicked, names change only with
// their text (and those of what has the focus, once it has gone: a move
// is said once), the boxes are alerts, the names dialog's edits are named
// by their captions, and the texts Qt draws itself are French.
#include "platform/toplevel/messageboxes.h"
#include "tests/search_testing.h"
#include "tests/window_testing.h"
#include "ui/uparam.h"

#include <QAccessible>
#include <QAccessibleBridge>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

using namespace testing_window;

class ChangeLogBridgePlugin : public QAccessibleBridgePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE "changelog_bridge.json")

public:
    QAccessibleBridge *create(const QString &) override;
};
Q_IMPORT_PLUGIN(ChangeLogBridgePlugin)

namespace {

QAccessibleInterface *Accessible(QWidget *Control)
{
    return QAccessible::queryAccessibleInterface(Control);
}
QString NameOf(QWidget *Control)
{
    return Accessible(Control)->text(QAccessible::Name);
}
QString DescriptionOf(QWidget *Control)
{
    return Accessible(Control)->text(QAccessible::Description);
}

class Accessibility : public ::testing::Test {
protected:
    void SetUp() override
    {
        Main.SetParamDialog(&Param);
        Main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Main));
    }
    void Play(std::initializer_list<int> Columns) { PlayGrown(Main, Columns); }

    BoxAnswerer Boxes{true};
    TfrmMain Main;
    TfrmParam Param{Main};
};

struct ControlCase {
    const char *What;
    QWidget *Control;
    QAccessible::Role Role;
    QString Name;
};

// The name and description changes assistive tools are told of, each
// with the text it brings, the announcements made to them (from Qt 6.8 the
// toolkit's; before, a notification shown), and where they are told the
// focus went, by the name of what has it; and all of them in the order
// they were told ("name: ", "description: ", "said: ", "focus: ").
class ChangeLog {
public:
    ChangeLog() { Current = this; }
    ~ChangeLog() { Current = nullptr; }
    QStringList Changes;
    QStringList Announcements;
    QStringList Focus;
    QStringList Told;

    static void Record(QAccessibleEvent *Event)
    {
        QAccessibleInterface *Interface = Event->accessibleInterface();
        if (!Current || !Interface)
            return;
        if (Event->type() == QAccessible::NameChanged)
            Current->Add(Current->Changes, "name: ", Interface->text(QAccessible::Name));
        else if (Event->type() == QAccessible::DescriptionChanged)
            Current->Add(Current->Changes, "description: ", Interface->text(QAccessible::Description));
        else if (Event->type() == QAccessible::Focus)
            Current->Add(Current->Focus, "focus: ", Interface->text(QAccessible::Name), false);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        else if (Event->type() == QAccessible::Announcement)
            Current->Add(Current->Announcements,
                         "said: ", static_cast<QAccessibleAnnouncementEvent *>(Event)->message(), false);
#else
        else if (Event->type() == QAccessible::ObjectShow && Interface->role() == QAccessible::Notification)
            Current->Add(Current->Announcements, "said: ", Interface->text(QAccessible::Name), false);
#endif
    }
    // What was told since entry From that begins so.
    QStringList Starting(const QString &Beginning, qsizetype From = 0) const
    {
        QStringList Found;
        for (const QString &Entry : Told.mid(From))
            if (Entry.startsWith(Beginning))
                Found << Entry;
        return Found;
    }

private:
    void Add(QStringList &List, const QString &Kind, const QString &Text, bool Prefixed = true)
    {
        List << (Prefixed ? Kind + Text : Text);
        Told << Kind + Text;
    }

private:
    static inline ChangeLog *Current = nullptr;
};

// Where a desktop's bridge gets what assistive tools are told. On the
// offscreen platform no tool is ever active, so Qt passes every update
// to the bridges its plugins make; this one is built into the tests.
class ChangeLogBridge : public QAccessibleBridge {
public:
    void setRootObject(QAccessibleInterface *) override {}
    void notifyAccessibilityUpdate(QAccessibleEvent *Event) override { ChangeLog::Record(Event); }
};

// An assistive tool's press, and the event loop run until the press has
// been handled, whatever it did.
void Press(QAccessibleInterface *Interface)
{
    ASSERT_NE(Interface, nullptr);
    ASSERT_NE(Interface->actionInterface(), nullptr);
    Interface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    bool Handled = false;
    QTimer::singleShot(0, [&] { Handled = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return Handled; }, 10000));
}

} // namespace

TEST_F(Accessibility, EveryControlOfTheWindowHasARoleAndAName)
{
    const ControlCase Cases[] = {
        {"window", &Main, QAccessible::Window, "Colvane 4 - Par « Vaskrin  »"},
        {"background", Inside(Main).SkinImage, QAccessible::Graphic, "Plateau de jeu"},
        {"player 1", Inside(Main).lbPlayer1, QAccessible::StaticText, "Joueur 1 : Tamsel"},
        {"player 2", Inside(Main).lbPlayer2, QAccessible::StaticText, "Joueur 2 : Brudo"},
        {"score 1", Inside(Main).lbScore1, QAccessible::StaticText, "Score de Tamsel : 0"},
        {"score 2", Inside(Main).lbScore2, QAccessible::StaticText, "Score de Brudo : 0"},
        {"games", Inside(Main).lbRoundCount, QAccessible::StaticText, "Parties : 1"},
        {"draws", Inside(Main).lbNuls, QAccessible::StaticText, "Matchs nuls : 0"},
        {"new", Inside(Main).cmdNew, QAccessible::Button, "Nouveau"},
        {"reset", Inside(Main).cmdReset, QAccessible::Button, "Reinitialiser"},
        {"options", Inside(Main).cmdOptions, QAccessible::Button, "Options"},
        {"exit", Inside(Main).cmdExit, QAccessible::Button, "Quitter"},
        {"grid", Inside(Main).GrilleImage, QAccessible::Graphic, "Grille"},
        {"pointed cell", Inside(Main).lbCurrentPosition, QAccessible::StaticText, "Case pointée : aucune"},
        {"turn", Inside(Main).Shape1, QAccessible::Graphic, "Au tour de Tamsel"},
    };
    for (const ControlCase &C : Cases) {
        QAccessibleInterface *Interface = Accessible(C.Control);
        ASSERT_NE(Interface, nullptr) << C.What;
        EXPECT_EQ(Interface->role(), C.Role) << C.What;
        EXPECT_EQ(Interface->text(QAccessible::Name), C.Name) << C.What;
    }
    for (QWidget *Command :
         {Inside(Main).cmdNew, Inside(Main).cmdReset, Inside(Main).cmdOptions, Inside(Main).cmdExit})
        EXPECT_FALSE(DescriptionOf(Command).isEmpty()) << NameOf(Command).toStdString();
    EXPECT_EQ(DescriptionOf(Inside(Main).GrilleImage), "Aucun coup joué");
}

TEST_F(Accessibility, TheGridHasItsSevenColumnsAtTheirPlaces)
{
    // The grid at (21, 121), 288 x 247: a column every 41 pixels, the last
    // one to the right edge, each the grid's whole height.
    QAccessibleInterface *Grid = Accessible(Inside(Main).GrilleImage);
    ASSERT_EQ(Grid->childCount(), 7);
    for (int Column = 1; Column <= 7; ++Column) {
        QAccessibleInterface *Part = Grid->child(Column - 1);
        ASSERT_NE(Part, nullptr) << Column;
        EXPECT_EQ(Part->role(), QAccessible::Button) << Column;
        EXPECT_EQ(Part->text(QAccessible::Name), QString("Colonne %1 : vide").arg(Column));
        EXPECT_EQ(Part->rect(), QRect(Main.mapToGlobal(QPoint(21 + 41 * (Column - 1), 121)),
                                      QSize(Column < 7 ? 41 : 42, 247)))
            << Column;
        EXPECT_EQ(Part->parent(), Grid) << Column;
        EXPECT_EQ(Grid->indexOfChild(Part), Column - 1);
        ASSERT_NE(Part->actionInterface(), nullptr) << Column;
        EXPECT_EQ(Part->actionInterface()->actionNames(),
                  QStringList{QAccessibleActionInterface::pressAction()});
    }
    // Seven and no more: a tool that counts on asks for no eighth.
    EXPECT_EQ(Grid->child(7), nullptr);
    EXPECT_EQ(Grid->child(-1), nullptr);
}

TEST_F(Accessibility, TheObjectAtAPointIsTheControlDrawnThere)
{
    // The centre of each control's designed box, in the window; on the
    // grid, the column there.
    const std::pair<QRect, QString> Places[] = {
        {{2, 2, 10, 10}, "Plateau de jeu"},
        {{33, 45, 107, 17}, "Joueur 1 : Tamsel"},
        {{33, 78, 107, 17}, "Joueur 2 : Brudo"},
        {{154, 48, 22, 13}, "Score de Tamsel : 0"},
        {{154, 81, 22, 13}, "Score de Brudo : 0"},
        {{189, 64, 22, 13}, "Parties : 1"},
        {{224, 64, 22, 13}, "Matchs nuls : 0"},
        {{32, 397, 43, 14}, "Nouveau"},
        {{107, 397, 54, 14}, "Reinitialiser"},
        {{193, 397, 37, 14}, "Options"},
        {{265, 397, 32, 14}, "Quitter"},
        {{184, 88, 73, 13}, "Case pointée : aucune"},
        {{264, 45, 33, 21}, "Au tour de Tamsel"},
        {{21, 121, 41, 247}, "Colonne 1 : vide"},
        {{21 + 41 * 3, 121, 41, 247}, "Colonne 4 : vide"},
        {{21 + 41 * 6, 121, 42, 247}, "Colonne 7 : vide"},
        // Edges: a column's last pixel, and the grid's.
        {{21 + 40, 200, 1, 1}, "Colonne 1 : vide"},
        {{21 + 41, 200, 1, 1}, "Colonne 2 : vide"},
        {{21 + 287, 367, 1, 1}, "Colonne 7 : vide"},
    };
    // A tool may ask for the object at the point, or walk the children
    // itself and take the first that holds it (a screen reader's mouse
    // review does): both find the control.
    const auto FirstHolding = [](QAccessibleInterface *Parent, QPoint At) -> QAccessibleInterface * {
        for (int Index = 0; Index < Parent->childCount(); ++Index)
            if (Parent->child(Index)->rect().contains(At))
                return Parent->child(Index);
        return nullptr;
    };
    for (const auto &[Place, Name] : Places) {
        const QPoint At = Main.mapToGlobal(Place.center());
        QAccessibleInterface *Found = Accessible(&Main)->childAt(At.x(), At.y());
        QAccessibleInterface *Walked = FirstHolding(Accessible(&Main), At);
        // Down to the deepest object.
        while (Found && Found->childAt(At.x(), At.y()))
            Found = Found->childAt(At.x(), At.y());
        while (Walked && FirstHolding(Walked, At))
            Walked = FirstHolding(Walked, At);
        ASSERT_NE(Found, nullptr) << Name.toStdString();
        ASSERT_NE(Walked, nullptr) << Name.toStdString();
        EXPECT_EQ(Found->text(QAccessible::Name), Name)
            << "at " << Place.center().x() << ", " << Place.center().y();
        EXPECT_EQ(Walked->text(QAccessible::Name), Name)
            << "walked to at " << Place.center().x() << ", " << Place.center().y();
    }
}

TEST_F(Accessibility, TheNamesFollowTheGame)
{
    const auto Column = [&](int C) {
        return Accessible(Inside(Main).GrilleImage)->child(C - 1)->text(QAccessible::Name);
    };
    // Player 1 opens the first game, then turns alternate.
    ClickGrid(Main, 100, 30);
    EXPECT_EQ(NameOf(Inside(Main).lbCurrentPosition), "Case pointée : X = 3 , Y = 6");
    GrowPiece(Main);
    EXPECT_EQ(DescriptionOf(Inside(Main).GrilleImage), "Dernier coup : Tamsel en colonne 3, ligne 1");
    Play({3, 5});
    EXPECT_EQ(Column(3), "Colonne 3 : Tamsel, Brudo");
    EXPECT_EQ(Column(5), "Colonne 5 : Tamsel");
    EXPECT_EQ(Column(1), "Colonne 1 : vide");
    EXPECT_EQ(DescriptionOf(Inside(Main).GrilleImage), "Dernier coup : Tamsel en colonne 5, ligne 1");
    EXPECT_EQ(NameOf(Inside(Main).Shape1), "Au tour de Brudo");

    // Player 2 wins in column 1; the counters follow once the box is closed.
    Play({1, 2, 1, 2, 1, 2});
    PlayColumn(Main, 1);
    ASSERT_EQ(Boxes.Seen.size(), 1u);
    EXPECT_EQ(Column(1), "Colonne 1 : Brudo, Brudo, Brudo, Brudo");
    EXPECT_EQ(NameOf(Inside(Main).lbScore1), "Score de Tamsel : 0");
    EXPECT_EQ(NameOf(Inside(Main).lbScore2), "Score de Brudo : 1");
    QTest::mouseClick(Inside(Main).cmdNew, Qt::LeftButton);
    EXPECT_EQ(NameOf(Inside(Main).lbRoundCount), "Parties : 2");
    for (int C = 1; C <= 7; ++C)
        EXPECT_EQ(Column(C), QString("Colonne %1 : vide").arg(C));
    EXPECT_EQ(DescriptionOf(Inside(Main).GrilleImage), "Aucun coup joué");
}

TEST_F(Accessibility, AFullColumnsNameHoldsEveryPieceUpToTheTop)
{
    Play({4, 4, 4, 4, 4, 4});
    QAccessibleInterface *Grid = Accessible(Inside(Main).GrilleImage);
    EXPECT_EQ(Grid->child(3)->text(QAccessible::Name),
              "Colonne 4 : Tamsel, Brudo, Tamsel, Brudo, Tamsel, Brudo");
    for (int C : {1, 2, 3, 5, 6, 7})
        EXPECT_EQ(Grid->child(C - 1)->text(QAccessible::Name), QString("Colonne %1 : vide").arg(C));
    EXPECT_EQ(DescriptionOf(Inside(Main).GrilleImage), "Dernier coup : Brudo en colonne 4, ligne 6");
}

TEST_F(Accessibility, ARenamingShowsInEveryName)
{
    Play({4});
    Boxes.Queue("Return", [&] {
        Inside(Param).txtPlayer1->setText("Ana");
        Inside(Param).txtPlayer2->setText("Bo");
    });
    QTest::mouseClick(Inside(Main).cmdOptions, Qt::LeftButton);
    ASSERT_EQ(Boxes.Seen.size(), 1u);
    EXPECT_EQ(NameOf(Inside(Main).lbPlayer1), "Joueur 1 : Ana");
    EXPECT_EQ(NameOf(Inside(Main).lbScore2), "Score de Bo : 0");
    EXPECT_EQ(NameOf(Inside(Main).Shape1), "Au tour de Bo");
    EXPECT_EQ(Accessible(Inside(Main).GrilleImage)->child(3)->text(QAccessible::Name), "Colonne 4 : Ana");
    EXPECT_EQ(DescriptionOf(Inside(Main).GrilleImage), "Dernier coup : Ana en colonne 4, ligne 1");
}

TEST_F(Accessibility, NamesCarryNoIsolatesWhateverTheNamesHold)
{
    // The isolates keep a name in place on screen; a reader gets the text.
    Boxes.Queue("Return", [&] {
        Inside(Param).txtPlayer1->setText(QString::fromUtf8("\u2067Ali\u2069"));
        Inside(Param).txtPlayer2->setText("Bo");
    });
    QTest::mouseClick(Inside(Main).cmdOptions, Qt::LeftButton);
    ChangeLog Log;
    Play({1});
    const auto HasIsolate = [](const QString &Text) {
        return Text.contains(QChar(0x2066)) || Text.contains(QChar(0x2067)) || Text.contains(QChar(0x2068)) ||
               Text.contains(QChar(0x2069));
    };
    for (QWidget *Control :
         {static_cast<QWidget *>(Inside(Main).lbPlayer1), static_cast<QWidget *>(Inside(Main).lbScore1),
          static_cast<QWidget *>(Inside(Main).Shape1), static_cast<QWidget *>(Inside(Main).GrilleImage)}) {
        EXPECT_FALSE(HasIsolate(NameOf(Control))) << NameOf(Control).toStdString();
        EXPECT_FALSE(HasIsolate(DescriptionOf(Control))) << DescriptionOf(Control).toStdString();
    }
    EXPECT_EQ(NameOf(Inside(Main).lbPlayer1), "Joueur 1 : Ali");
    EXPECT_EQ(Accessible(Inside(Main).GrilleImage)->child(0)->text(QAccessible::Name), "Colonne 1 : Ali");
    EXPECT_EQ(Log.Announcements, QStringList{"Ali en colonne 1, ligne 1, au tour de Bo"}) << "what is said";
    EXPECT_EQ(Inside(Main).lbPlayer1->Caption(), QString::fromUtf8("\u2067Ali\u2069"))
        << "the screen keeps the name whole";
}

TEST_F(Accessibility, EveryTextTakesAPlayersNameLiterally)
{
    // A name is set into each text whole, whatever it holds: place
    // markers of the texts' own kind, a per cent, markup, an access key.
    for (const QString &Name :
         {QString("%1 %2 %3"), QString("%2"), QString("100 %"), QString("<b>Ana</b>"), QString("&Ana")}) {
        SCOPED_TRACE(Name.toStdString());
        Boxes.Queue("Return", [&] {
            Inside(Param).txtPlayer1->setText(Name);
            Inside(Param).txtPlayer2->setText("Bo");
        });
        QTest::mouseClick(Inside(Main).cmdReset, Qt::LeftButton);
        QTest::mouseClick(Inside(Main).cmdOptions, Qt::LeftButton);
        ChangeLog Log;
        Play({1, 2, 1, 2, 1, 2});
        EXPECT_EQ(NameOf(Inside(Main).lbPlayer1), "Joueur 1 : " + Name);
        EXPECT_EQ(NameOf(Inside(Main).Shape1), "Au tour de " + Name);
        EXPECT_EQ(DescriptionOf(Inside(Main).GrilleImage), "Dernier coup : Bo en colonne 2, ligne 3");
        PlayColumn(Main, 1);
        GrowPiece(Main);
        EXPECT_EQ(Accessible(Inside(Main).GrilleImage)->child(0)->text(QAccessible::Name),
                  "Colonne 1 : " + Name + ", " + Name + ", " + Name + ", " + Name);
        EXPECT_EQ(DescriptionOf(Inside(Main).GrilleImage),
                  "Dernier coup : " + Name + " en colonne 1, ligne 4");
        EXPECT_EQ(NameOf(Inside(Main).lbScore1), "Score de " + Name + " : 1");
        ASSERT_FALSE(Boxes.Seen.empty());
        EXPECT_EQ(Boxes.Seen.back().Text, "Bravo : " + Isolated(Name) + " ! ");
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        ASSERT_FALSE(Log.Announcements.isEmpty());
        EXPECT_EQ(Log.Announcements.first(), Name + " en colonne 1, ligne 1, au tour de Bo");
#endif
        QTest::mouseClick(Inside(Main).cmdNew, Qt::LeftButton);
    }
}

TEST_F(Accessibility, NamesChangeOnlyWithTheirText)
{
    ChangeLog Log;
    // Motions inside one cell: the pointed cell's name changes once.
    for (const QPoint At : {QPoint(100, 30), QPoint(101, 31), QPoint(110, 35), QPoint(91, 2)})
        QTest::mouseMove(Inside(Main).GrilleImage, At);
    EXPECT_EQ(Log.Changes, QStringList{"name: Case pointée : X = 3 , Y = 6"});
    Main.RefreshDisplay();
    EXPECT_EQ(Log.Changes.size(), 1) << "a refresh that changes nothing tells nothing";

    // A 30-step sweep over the middle row, from the grid's left edge to its
    // right: one change per cell entered, 7.
    Log.Changes.clear();
    for (int Step = 0; Step < 30; ++Step)
        QTest::mouseMove(Inside(Main).GrilleImage, QPoint(qRound(Step * 287 / 29.0), 123));
    EXPECT_EQ(Log.Changes.size(), 7) << Log.Changes.join(" | ").toStdString();
    EXPECT_EQ(Log.Changes.value(0), "name: Case pointée : X = 1 , Y = 3");
    EXPECT_EQ(Log.Changes.value(6), "name: Case pointée : X = 7 , Y = 3");

    // One move where the mouse stands: the turn. The column played and the
    // grid's last move change too, but the grid has the window's focus,
    // on the column played: the tools hear of those once it has gone.
    Log.Changes.clear();
    QTest::mouseClick(Inside(Main).GrilleImage, Qt::LeftButton, Qt::NoModifier, QPoint(287, 123));
    GrowPiece(Main);
    ASSERT_TRUE(RunWhatIsDue());
    EXPECT_EQ(Log.Changes, QStringList{"name: Au tour de Brudo"});
    EXPECT_EQ(Accessible(Inside(Main).GrilleImage)->child(6)->text(QAccessible::Name), "Colonne 7 : Tamsel");
    EXPECT_EQ(DescriptionOf(Inside(Main).GrilleImage), "Dernier coup : Tamsel en colonne 7, ligne 1");
}

TEST_F(Accessibility, AColumnsPressPlaysItAsAClickAtItsCentre)
{
    QAccessibleInterface *Grid = Accessible(Inside(Main).GrilleImage);
    Grid->child(4)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Inside(Main).GameEngine1.GetCell({5, 1}), 0) << "the press waits for the event loop";
    ASSERT_TRUE(QTest::qWaitFor([&] { return Inside(Main).GameEngine1.GetCell({5, 1}) == 1; }, 10000));
    // The mouse went to the column's centre, (20, 123) in it: row 3.
    EXPECT_EQ(Inside(Main).GetCurrentCell(), (TPoint{5, 3}));
    EXPECT_EQ(Inside(Main).lbCurrentPosition->Caption(), "X = 5 , Y = 3");
    EXPECT_TRUE(Inside(Main).Timer1.Enabled()) << "the piece grows as a clicked one does";

    // Brudo fills column 1; the winning press is answered before its box
    // opens, and the box then waits for its player as a click's does.
    for (const int Column : {1, 2, 1, 2, 1, 2})
        Press(Grid->child(Column - 1));
    ASSERT_TRUE(Boxes.Seen.empty()) << Boxes.LastTexts().toStdString();
    Grid->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(Boxes.Seen.empty()) << "no box inside the tool's request";
    ASSERT_TRUE(QTest::qWaitFor([&] { return Boxes.Seen.size() == 1; }, 10000));
    EXPECT_EQ(Unwrapped(Boxes.Seen[0].Text), "Bravo : Brudo ! ");
    ASSERT_TRUE(QTest::qWaitFor([&] { return Inside(Main).cmdNew->isEnabled(); }, 10000));
    EXPECT_EQ(Inside(Main).GameEngine1.GetScore(2), 1);

    // After the win a press moves the mouse and plays nothing, as a click.
    Press(Grid->child(3));
    EXPECT_EQ(Inside(Main).GetCurrentCell(), (TPoint{4, 3}));
    EXPECT_EQ(Inside(Main).GameEngine1.GetCell({4, 1}), 0);
    EXPECT_EQ(Boxes.Seen.size(), 1u);
}

TEST_F(Accessibility, OneRequestOfAToolPlaysOneMove)
{
    // A screen reader clicks the column with the pointer, and when it
    // believes that click missed, clicks a pixel away, then presses the
    // column: one request, one move, in whatever order the game gets them.
    QAccessibleInterface *Grid = Accessible(Inside(Main).GrilleImage);
    const auto Count = [&](int Column) {
        int Pieces = 0;
        while (Pieces < 6 && Inside(Main).GameEngine1.GetCell({Column, Pieces + 1}) != 0)
            ++Pieces;
        return Pieces;
    };
    // The second click of a double-click, as the desktop delivers it: a
    // press that is a double-click, and its release.
    const auto SecondClick = [&](QPoint At) {
        TImage *Control = Inside(Main).GrilleImage;
        QTest::mouseMove(Control, At);
        QTest::mousePress(Control, Qt::LeftButton, Qt::NoModifier, At);
        QMouseEvent Double(QEvent::MouseButtonDblClick, QPointF(At), Control->mapToGlobal(QPointF(At)),
                           Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Control, &Double);
        QTest::mouseRelease(Control, Qt::LeftButton, Qt::NoModifier, At);
    };
    // Its click at the column's middle, its second one a pixel away (a
    // double-click), then its press.
    ClickGrid(Main, 2 * 41 + 20, 120);
    SecondClick(QPoint(2 * 41 + 21, 120));
    Press(Grid->child(2));
    EXPECT_EQ(Count(3), 1) << "the click and the press of one request";
    GrowPiece(Main);
    // The press handled between its two clicks.
    ClickGrid(Main, 2 * 41 + 20, 100);
    Press(Grid->child(2));
    SecondClick(QPoint(2 * 41 + 21, 100));
    EXPECT_EQ(Count(3), 2);
    GrowPiece(Main);

    // Anything else done since the click makes the press a request of its
    // own, which plays.
    ClickGrid(Main, 4 * 41 + 20, 120);
    Press(Grid->child(5)); // another column
    EXPECT_EQ(Count(5), 1);
    EXPECT_EQ(Count(6), 1);
    ClickGrid(Main, 4 * 41 + 20, 120);
    QTest::mouseMove(Inside(Main).GrilleImage, QPoint(6 * 41 + 20, 120)); // the pointer moved on
    Press(Grid->child(4));
    EXPECT_EQ(Count(5), 3);
    ClickGrid(Main, 4 * 41 + 20, 120);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Shift); // a key
    Press(Grid->child(4));
    EXPECT_EQ(Count(5), 5);
    // Presses alone each play, pressed as often as a tool likes.
    Press(Grid->child(0));
    Press(Grid->child(0));
    EXPECT_EQ(Count(1), 2);

    // A press on the column the mouse clicked, some time after the click,
    // is not the same request: another player's move, which plays.
    ClickGrid(Main, 6 * 41 + 20, 120);
    EXPECT_EQ(Count(7), 1);
    QElapsedTimer Since;
    Since.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Since.elapsed() > 700; }, 10000));
    Press(Grid->child(6));
    EXPECT_EQ(Count(7), 2) << "a second player's press after a click";
}

TEST_F(Accessibility, APressDoesNothingWhereAClickWouldNot)
{
    QAccessibleInterface *Grid = Accessible(Inside(Main).GrilleImage);
    // "Nouveau" is disabled while a game goes on.
    Press(Accessible(Inside(Main).cmdNew));
    EXPECT_EQ(Inside(Main).GameEngine1.GetRoundCount(), 1);

    // Behind a box, the main window takes no press.
    Play({1, 1, 1, 1, 1, 1});
    Boxes.Queue("Return", [&] { Press(Grid->child(1)); });
    PlayColumn(Main, 1);
    ASSERT_EQ(Boxes.Seen.size(), 1u);
    EXPECT_EQ(Boxes.Seen[0].Text, "C'est saturé !!!");
    EXPECT_EQ(Inside(Main).GameEngine1.GetCell({2, 1}), 0) << "a press behind the box played";

    // A hidden window takes none either.
    Main.hide();
    Press(Grid->child(1));
    EXPECT_EQ(Inside(Main).GameEngine1.GetCell({2, 1}), 0);
}

TEST_F(Accessibility, TheCommandsArePressedAsTheyAreClicked)
{
    Play({4, 4});
    Press(Accessible(Inside(Main).cmdReset));
    EXPECT_EQ(Inside(Main).GameEngine1.GetCell({4, 1}), 0);
    EXPECT_EQ(Inside(Main).GameEngine1.GetCurrentPlayerId(), 1);

    Boxes.Queue("Esc");
    Press(Accessible(Inside(Main).cmdOptions));
    ASSERT_EQ(Boxes.Seen.size(), 1u);
    EXPECT_EQ(Boxes.Seen[0].Title, "Paramètres");

    Boxes.Queue("&Non");
    Press(Accessible(Inside(Main).cmdExit));
    ASSERT_TRUE(Boxes.AwaitSeen(2)) << "the close asks from the message loop";
    EXPECT_EQ(Boxes.Seen[1].Text, "Voulez-vous quitter le jeux ?");
    EXPECT_TRUE(Main.isVisible());

    // Once a game is over, "Nouveau" starts the next.
    Play({1, 2, 1, 2, 1, 2, 1});
    Press(Accessible(Inside(Main).cmdNew));
    EXPECT_EQ(Inside(Main).GameEngine1.GetRoundCount(), 2);
    for (QWidget *Label :
         {static_cast<QWidget *>(Inside(Main).lbPlayer1), static_cast<QWidget *>(Inside(Main).lbScore1)})
        EXPECT_TRUE(Accessible(Label)->actionInterface()->actionNames().isEmpty())
            << "a plain label is no button";
}

TEST_F(Accessibility, TheBoxesAreAlertsReadWhole)
{
    // A name long enough to wrap, isolated on screen as the game shows it.
    const QString Name = QString(60, 'N') + " " + QString(60, 'M');
    TInformationBox Box(&Main, "Bravo : " + Isolated(Name) + " ! ");
    ASSERT_TRUE(Box.ShownText().contains('\n')) << "the box wraps the text on screen";
    EXPECT_EQ(Accessible(&Box)->role(), QAccessible::AlertMessage);
    QLabel *Text = Box.findChild<QLabel *>("text");
    ASSERT_NE(Text, nullptr);
    EXPECT_EQ(NameOf(Text), "Bravo : " + Name + " ! ");
    // Said again with the button that has the focus.
    EXPECT_EQ(DescriptionOf(Box.OkButton()), "Bravo : " + Name + " ! ");

    TConfirmationBox Confirmation(&Main, "Confirmation", "Voulez-vous quitter le jeux ?");
    EXPECT_EQ(Accessible(&Confirmation)->role(), QAccessible::AlertMessage);
    QStringList Images;
    QAccessibleInterface *Interface = Accessible(&Confirmation);
    for (int Index = 0; Index < Interface->childCount(); ++Index)
        if (Interface->child(Index)->role() == QAccessible::Graphic)
            Images << Interface->child(Index)->text(QAccessible::Name);
    EXPECT_EQ(Images, QStringList{"Question"});
    EXPECT_EQ(DescriptionOf(Confirmation.YesButton()), "Voulez-vous quitter le jeux ?");
}

TEST_F(Accessibility, OnlyShownWindowsAreInTheApplication)
{
    const auto Windows = [] {
        std::vector<QObject *> Objects;
        QAccessibleInterface *Application = QAccessible::queryAccessibleInterface(qApp);
        for (int Index = 0; Index < Application->childCount(); ++Index)
            Objects.push_back(Application->child(Index)->object());
        return Objects;
    };
    Boxes.Queue("Esc", [&] {
        const std::vector<QObject *> Open = Windows();
        EXPECT_NE(std::find(Open.begin(), Open.end(), &Param), Open.end()) << "the open dialog is there";
    });
    QTest::mouseClick(Inside(Main).cmdOptions, Qt::LeftButton);
    ASSERT_EQ(Boxes.Seen.size(), 1u);
    ASSERT_FALSE(Param.isVisible());
    EXPECT_EQ(Windows(), std::vector<QObject *>{&Main});
}

TEST_F(Accessibility, AScreenReaderHearsTheMovesAndTheTurns)
{
    ChangeLog Log;
    Play({3, 3});
    EXPECT_EQ(Log.Announcements, (QStringList{"Tamsel en colonne 3, ligne 1, au tour de Brudo",
                                              "Brudo en colonne 3, ligne 2, au tour de Tamsel"}));
    // The box tells a win; the next game says who begins it.
    Log.Announcements.clear();
    Play({1, 2, 1, 2, 1, 2, 1});
    ASSERT_EQ(Boxes.Seen.size(), 1u);
    EXPECT_EQ(Log.Announcements.size(), 6) << "the winning move is told by its box alone";
    Log.Announcements.clear();
    QTest::mouseClick(Inside(Main).cmdNew, Qt::LeftButton);
    EXPECT_EQ(Log.Announcements, QStringList{"Nouvelle partie, au tour de Brudo"});
}

TEST_F(Accessibility, TheComputersMovesAHintAndMovesTakenBackAreHeardAndTheTextsFollow)
{
    // The test's search plays column 6 for the computer, and hints at
    // column 2.
    testing_search::HeldSearch Search;
    Search.AnswerAtOnce([](const std::vector<int> &, Solver::TLevel Level) {
        return Level == Solver::TLevel::Perfect ? 2 : 6;
    });
    TComputerPlayer &Computer = Inside(Main).Computer();
    Computer.UseSearch(Search.Maker());
    TTimer &Pause = Computer.PauseTimer();
    Pause.SetInterval(3600 * 1000); // stepped by hand
    const auto Until = [](const std::function<bool()> &Done) { return QTest::qWaitFor(Done, 10000); };
    Main.PlayAgainstComputer(2, TComputerPlayer::TLevel::Medium);
    EXPECT_EQ(NameOf(Inside(Main).lbPlayer2), "Joueur 2 : Ordi (Moyen)");
    ChangeLog Log;
    Play({3});
    ASSERT_TRUE(Until([&] { return Computer.Answered(); }));
    emit Pause.fired();
    GrowPiece(Main);
    EXPECT_EQ(Log.Announcements, (QStringList{"Tamsel en colonne 3, ligne 1, au tour de Ordi (Moyen)",
                                              "Ordi (Moyen) en colonne 6, ligne 1, au tour de Tamsel"}));
    EXPECT_EQ(NameOf(Inside(Main).Shape1), "Au tour de Tamsel");
    EXPECT_EQ(DescriptionOf(Inside(Main).GrilleImage), "Dernier coup : Ordi (Moyen) en colonne 6, ligne 1");

    // The hint: said, and the focus on the column hinted at.
    Log.Announcements.clear();
    Main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Main));
    QTest::keyClick(Inside(Main).GrilleImage, Qt::Key_H);
    ASSERT_TRUE(Until([&] { return !Log.Announcements.isEmpty(); }));
    EXPECT_EQ(Log.Announcements, QStringList{"Indice : colonne 2"});
    EXPECT_EQ(Log.Focus.value(Log.Focus.size() - 1), "Colonne 2 : vide");

    // Taken back, the computer's reply with the person's move: said once,
    // and every text as before the move.
    Log.Announcements.clear();
    QTest::keyClick(Inside(Main).GrilleImage, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Log.Announcements, QStringList{"2 coups annulés, au tour de Tamsel"});
    QAccessibleInterface *Grid = Accessible(Inside(Main).GrilleImage);
    for (int Column = 1; Column <= 7; ++Column)
        EXPECT_EQ(Grid->child(Column - 1)->text(QAccessible::Name), QString("Colonne %1 : vide").arg(Column));
    EXPECT_EQ(DescriptionOf(Inside(Main).GrilleImage), "Aucun coup joué");
    EXPECT_EQ(NameOf(Inside(Main).Shape1), "Au tour de Tamsel");
    EXPECT_EQ(Log.Focus.value(Log.Focus.size() - 1), "Colonne 3 : vide") << "on the column taken back";

    // Two people: one move taken back, said so.
    Main.PlayAgainstComputer(0, TComputerPlayer::TLevel::Medium);
    Play({5});
    Log.Announcements.clear();
    QTest::keyClick(Inside(Main).GrilleImage, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Log.Announcements, QStringList{"Coup annulé, au tour de Tamsel"});
}

TEST_F(Accessibility, TheGamesMenuIsAPopupMenuNamedWithItsItemsNamed)
{
    QTest::keyClick(Inside(Main).GrilleImage, Qt::Key_F10, Qt::ShiftModifier);
    QMenu *Menu = Inside(Main).Menu().Menu();
    ASSERT_TRUE(Menu->isVisible());
    QAccessibleInterface *Interface = Accessible(Menu);
    ASSERT_NE(Interface, nullptr);
    EXPECT_EQ(Interface->role(), QAccessible::PopupMenu);
    EXPECT_EQ(Interface->text(QAccessible::Name), "Menu du jeu");
    QStringList Items;
    for (int Index = 0; Index < Interface->childCount(); ++Index)
        if (Interface->child(Index)->role() != QAccessible::Separator)
            Items << Interface->child(Index)->text(QAccessible::Name);
    EXPECT_EQ(Items, (QStringList{"Indice", "Annuler le coup", "Jouer contre l'ordinateur", "Jouer à deux"}));
    Menu->close();
}

namespace {

// The game played from the keyboard, as a screen reader's user plays it.
class KeyboardAccessibility : public Accessibility {
protected:
    void SetUp() override
    {
        Accessibility::SetUp();
        Main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Main));
    }
    // A key as the keyboard sends it, to whatever has the focus, once
    // something of the game has it (a box that has just closed gives the
    // keyboard back through the window system).
    void Key(int Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 10000));
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(Key), Modifiers);
    }
    QAccessibleInterface *Grid() { return Accessible(Inside(Main).GrilleImage); }
    // What the tools were told last has the focus.
    [[nodiscard]] bool ToldFocusOn(const ChangeLog &Log, const QString &Name)
    {
        return QTest::qWaitFor([&] { return !Log.Focus.isEmpty() && Log.Focus.last() == Name; }, 10000);
    }
    // The grid has the focus again, once a box has closed.
    [[nodiscard]] bool ToldFocusOnGrid()
    {
        return QTest::qWaitFor([&] { return QApplication::focusWidget() == Inside(Main).GrilleImage; },
                               10000);
    }
};

} // namespace

TEST_F(KeyboardAccessibility, TheToolsFollowTheFocusFromColumnToColumnAndToTheCommands)
{
    // From the start, on column 4.
    QAccessibleInterface *Focused = Grid()->focusChild();
    ASSERT_NE(Focused, nullptr);
    EXPECT_EQ(Focused->text(QAccessible::Name), "Colonne 4 : vide");
    EXPECT_TRUE(Focused->state().focused);
    EXPECT_TRUE(Grid()->child(0)->state().focusable);
    EXPECT_FALSE(Grid()->child(0)->state().focused);

    ChangeLog Log;
    Key(Qt::Key_Right);
    Key(Qt::Key_End);
    Key(Qt::Key_2);
    EXPECT_EQ(Log.Focus, (QStringList{"Colonne 5 : vide", "Colonne 7 : vide", "Colonne 2 : vide"}));
    EXPECT_FALSE(Grid()->child(3)->state().focused);
    EXPECT_TRUE(Grid()->child(1)->state().focused);
    Log.Focus.clear();
    Key(Qt::Key_Tab);
    EXPECT_EQ(Log.Focus, QStringList{"Reinitialiser"});
    EXPECT_FALSE(Grid()->child(1)->state().focused);
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(ToldFocusOn(Log, "Colonne 2 : vide")) << Log.Focus.join(" | ").toStdString();
}

TEST_F(KeyboardAccessibility, EachDropIsToldOnceWithWhereThePieceLandedAndWhoPlaysNext)
{
    ChangeLog Log;
    for (const int K : {Qt::Key_Space, Qt::Key_Space, Qt::Key_Left, Qt::Key_Return}) {
        Key(K);
        GrowPiece(Main);
    }
    EXPECT_EQ(Log.Announcements, (QStringList{"Tamsel en colonne 4, ligne 1, au tour de Brudo",
                                              "Brudo en colonne 4, ligne 2, au tour de Tamsel",
                                              "Tamsel en colonne 3, ligne 1, au tour de Brudo"}));
    EXPECT_EQ(Grid()->focusChild()->text(QAccessible::Name), "Colonne 3 : Tamsel");
    // A drop leaves the focus on its column: only Left moved it.
    EXPECT_EQ(Log.Focus, QStringList{"Colonne 3 : vide"}) << Log.Focus.join(" | ").toStdString();
}

TEST_F(KeyboardAccessibility, ADropIsSaidOnceAndWhatItChangesIsToldOnceTheFocusHasLeft)
{
    // A screen reader says again what has the focus when told it changed:
    // the column played and the grid's last move are read as they are,
    // but told of once the focus has left them.
    ASSERT_TRUE(RunWhatIsDue());
    ChangeLog Log;
    Key(Qt::Key_Space);
    GrowPiece(Main);
    ASSERT_TRUE(RunWhatIsDue());
    EXPECT_EQ(Log.Announcements, QStringList{"Tamsel en colonne 4, ligne 1, au tour de Brudo"});
    EXPECT_EQ(Log.Starting("name: Colonne") + Log.Starting("description: ") + Log.Starting("focus: "),
              QStringList{})
        << Log.Told.join(" | ").toStdString();
    EXPECT_EQ(Grid()->child(3)->text(QAccessible::Name), "Colonne 4 : Tamsel");
    EXPECT_EQ(DescriptionOf(Inside(Main).GrilleImage), "Dernier coup : Tamsel en colonne 4, ligne 1");
    // On to column 5: its focus, then column 4's change.
    qsizetype From = Log.Told.size();
    Key(Qt::Key_Right);
    ASSERT_TRUE(RunWhatIsDue());
    EXPECT_EQ(Log.Told.mid(From), (QStringList{"focus: Colonne 5 : vide", "name: Colonne 4 : Tamsel"}));
    // Out of the grid: the focus on "Reinitialiser", then the last move.
    From = Log.Told.size();
    Key(Qt::Key_Tab);
    ASSERT_TRUE(RunWhatIsDue());
    EXPECT_EQ(Log.Told.mid(From), (QStringList{"focus: Reinitialiser",
                                               "description: Dernier coup : Tamsel en colonne 4, ligne 1"}));
}

TEST_F(KeyboardAccessibility, ANewGameIsSaidOnce)
{
    // Tamsel wins in column 1, by its digit; the box is answered.
    for (const int Column : {1, 2, 1, 2, 1, 2, 1}) {
        Key(Qt::Key_0 + Column);
        Key(Qt::Key_Space);
        GrowPiece(Main);
    }
    ASSERT_EQ(Boxes.Seen.size(), 1u);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QApplication::focusWidget() == Inside(Main).GrilleImage; }, 10000));
    ASSERT_TRUE(RunWhatIsDue());
    ChangeLog Log;
    Key(Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(RunWhatIsDue());
    EXPECT_EQ(Log.Announcements, QStringList{"Nouvelle partie, au tour de Brudo"});
    // Every column is empty again; the one with the focus is told of later.
    EXPECT_EQ(Log.Starting("name: Colonne 1") + Log.Starting("description: ") + Log.Starting("focus: "),
              QStringList{})
        << Log.Told.join(" | ").toStdString();
    EXPECT_EQ(Log.Starting("name: Colonne 2"), QStringList{"name: Colonne 2 : vide"});
    EXPECT_EQ(Grid()->focusChild()->text(QAccessible::Name), "Colonne 1 : vide");
}

TEST_F(KeyboardAccessibility, ClosingTheNamesDialogReadsNoMoveAgain)
{
    Key(Qt::Key_Space);
    GrowPiece(Main);
    ASSERT_TRUE(RunWhatIsDue());
    ChangeLog Log;
    Boxes.Queue("Return", [&] {
        Inside(Param).txtPlayer1->setText("Ana");
        Inside(Param).txtPlayer2->setText("Bo");
    });
    Key(Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(Boxes.Seen.size(), 1u);
    // Back on the column, read anew as the focus arrives, with the new
    // name; the last move is not told again.
    EXPECT_TRUE(ToldFocusOn(Log, "Colonne 4 : Ana")) << Log.Focus.join(" | ").toStdString();
    ASSERT_TRUE(RunWhatIsDue());
    EXPECT_EQ(Log.Starting("name: Colonne 4") + Log.Starting("description: "), QStringList{})
        << Log.Told.join(" | ").toStdString();
    EXPECT_EQ(DescriptionOf(Inside(Main).GrilleImage), "Dernier coup : Ana en colonne 4, ligne 1");
}

TEST_F(KeyboardAccessibility, AnyCellRowColumnAndDiagonalIsReadInAFewKeys)
{
    // Tamsel 4, Brudo 5, Tamsel 5, Brudo 6, Tamsel 6, Brudo 7, Tamsel 6.
    for (const int K : {Qt::Key_4, Qt::Key_5, Qt::Key_5, Qt::Key_6, Qt::Key_6, Qt::Key_7, Qt::Key_6}) {
        Key(K);
        Key(Qt::Key_Space);
        GrowPiece(Main);
    }
    ChangeLog Log;
    struct Reading {
        int Key;
        QString Said;
    };
    const Reading Readings[] = {
        // The chosen cell is where column 6's next piece lands: row 4.
        {Qt::Key_Down, "Colonne 6, ligne 3 : Tamsel"},
        {Qt::Key_L, "Ligne 3 : vide, vide, vide, vide, vide, Tamsel, vide"},
        {Qt::Key_M,
         "Diagonale montante de colonne 4, ligne 1 à colonne 7, ligne 4 : Tamsel, Tamsel, Tamsel, vide"},
        {Qt::Key_D,
         "Diagonale descendante de colonne 3, ligne 6 à colonne 7, ligne 2 : vide, vide, vide, Tamsel, vide"},
        {Qt::Key_C, "Colonne 6 : Brudo, Tamsel, Tamsel"},
        {Qt::Key_PageDown, "Colonne 6, ligne 1 : Brudo"},
        {Qt::Key_Down, "Colonne 6, ligne 1 : Brudo"}, // at the bottom, said again
        {Qt::Key_PageUp, "Colonne 6, ligne 6 : vide"},
        {Qt::Key_Up, "Colonne 6, ligne 6 : vide"},
    };
    for (const Reading &R : Readings) {
        Log.Announcements.clear();
        Key(R.Key);
        EXPECT_EQ(Log.Announcements, QStringList{R.Said}) << R.Said.toStdString();
    }
    // At an edge, the column is said again.
    Key(Qt::Key_Home);
    Log.Announcements.clear();
    Key(Qt::Key_Left);
    EXPECT_EQ(Log.Announcements, QStringList{"Colonne 1 : vide"});
    EXPECT_EQ(Inside(Main).GameEngine1.GetCell({6, 4}), 0) << "reading plays nothing";
}

TEST_F(KeyboardAccessibility, OnAFullColumnTheChosenCellIsItsTopOne)
{
    // Column 4 filled by both players in turn: no four line up.
    for (int Drop = 0; Drop < 6; ++Drop) {
        Key(Qt::Key_Space);
        GrowPiece(Main);
    }
    ChangeLog Log;
    Key(Qt::Key_L);
    Key(Qt::Key_Down);
    EXPECT_EQ(Log.Announcements, (QStringList{"Ligne 6 : vide, vide, vide, Brudo, vide, vide, vide",
                                              "Colonne 4, ligne 5 : Tamsel"}));
}

TEST_F(KeyboardAccessibility, WhileACommandHasTheFocusAMoveLeavesTheFocusThere)
{
    ChangeLog Log;
    Key(Qt::Key_Tab);
    ASSERT_TRUE(ToldFocusOn(Log, "Reinitialiser")) << Log.Focus.join(" | ").toStdString();
    Log.Focus.clear();
    // A click on the grid plays, and the chosen column follows it; the
    // focus stays on the command, and the tools hear of no other.
    PlayColumn(Main, 2);
    GrowPiece(Main);
    ASSERT_EQ(Inside(Main).GameEngine1.GetCell({2, 1}), 1);
    EXPECT_EQ(QApplication::focusWidget(), Inside(Main).cmdReset);
    EXPECT_TRUE(Log.Focus.isEmpty()) << Log.Focus.join(" | ").toStdString();
    EXPECT_FALSE(Grid()->child(1)->state().focused);
}

TEST_F(KeyboardAccessibility, OnceABoxHasClosedTheToolsAreToldTheFocusIsBack)
{
    // The full column's box: back on the column.
    for (int Drop = 0; Drop < 6; ++Drop) {
        Key(Qt::Key_Space);
        GrowPiece(Main);
    }
    ChangeLog Log;
    Key(Qt::Key_Space);
    ASSERT_EQ(Boxes.Seen.size(), 1u);
    EXPECT_TRUE(ToldFocusOn(Log, "Colonne 4 : Tamsel, Brudo, Tamsel, Brudo, Tamsel, Brudo"))
        << Log.Focus.join(" | ").toStdString();
    // The names dialog: back on "Options".
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    Boxes.Queue("Esc");
    Key(Qt::Key_Space);
    ASSERT_EQ(Boxes.Seen.size(), 2u);
    EXPECT_TRUE(ToldFocusOn(Log, "Options")) << Log.Focus.join(" | ").toStdString();
    // The question, refused: back on "Options" again, after its buttons.
    Log.Focus.clear();
    Boxes.Queue("&Non");
    Key(Qt::Key_Q, Qt::ControlModifier);
    ASSERT_TRUE(Boxes.AwaitSeen(3));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return Log.Focus.size() >= 2 && Log.Focus.last() == "Options"; }, 10000))
        << Log.Focus.join(" | ").toStdString();
}

TEST_F(Accessibility, TheDialogsEditsAreNamedByTheirCaptions)
{
    for (const auto &[Edit, Name] :
         {std::pair{Inside(Param).txtPlayer1, "Joueur 1"}, std::pair{Inside(Param).txtPlayer2, "Joueur 2"}}) {
        EXPECT_EQ(Accessible(Edit)->role(), QAccessible::EditableText);
        EXPECT_EQ(NameOf(Edit), Name);
    }
}

TEST(QtTexts, AnEditsContextMenuIsFrench)
{
    BoxAnswerer Boxes;
    TfrmMain Main;
    TfrmParam Param{Main};
    std::unique_ptr<QMenu> Menu(Inside(Param).txtPlayer1->createStandardContextMenu());
    QStringList Texts;
    for (const QAction *Action : Menu->actions())
        if (!Action->isSeparator())
            Texts << Action->text().section('\t', 0, 0).remove('&');
    EXPECT_TRUE(Texts.contains("Copier")) << Texts.join(" | ").toStdString();
    EXPECT_TRUE(Texts.contains("Coller")) << Texts.join(" | ").toStdString();
    EXPECT_FALSE(Texts.contains("Copy"));
    EXPECT_FALSE(Texts.contains("Paste"));
}

QAccessibleBridge *ChangeLogBridgePlugin::create(const QString &)
{
    // Qt keeps the bridges it gets until the end and frees none.
    static QAccessibleBridge *Bridge = nullptr;
    Bridge = new ChangeLogBridge;
    return Bridge;
}

#include "accessibility_test.moc"
