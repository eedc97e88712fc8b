// Guards what assistive tools and Qt's own texts tell a player: every
// control of the main window has a role and a name that follows the game,
// the names dialog's edits are named by their captions, and the texts Qt
// draws itself are French.
#include "uparam.h"
#include "window_testing.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace testing_window;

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

} // namespace

TEST_F(Accessibility, EveryControlOfTheWindowHasARoleAndAName)
{
    const auto I = Isolated;
    const ControlCase Cases[] = {
        {"background", Main.SkinImage, QAccessible::Graphic, "Plateau de jeu"},
        {"player 1", Main.lbPlayer1, QAccessible::StaticText, "Joueur 1 : " + I("Tamsel")},
        {"player 2", Main.lbPlayer2, QAccessible::StaticText, "Joueur 2 : " + I("Brudo")},
        {"score 1", Main.lbScore1, QAccessible::StaticText, "Score de " + I("Tamsel") + " : 0"},
        {"score 2", Main.lbScore2, QAccessible::StaticText, "Score de " + I("Brudo") + " : 0"},
        {"games", Main.lbRoundCount, QAccessible::StaticText, "Parties : 1"},
        {"draws", Main.lbNuls, QAccessible::StaticText, "Matchs nuls : 0"},
        {"new", Main.cmdNew, QAccessible::Button, "Nouveau"},
        {"reset", Main.cmdReset, QAccessible::Button, "Reinitialiser"},
        {"options", Main.cmdOptions, QAccessible::Button, "Options"},
        {"exit", Main.cmdExit, QAccessible::Button, "Quitter"},
        {"grid", Main.GrilleImage, QAccessible::Graphic, "Grille"},
        {"pointed cell", Main.lbCurrentPosition, QAccessible::StaticText, "Case pointée : aucune"},
        {"turn", Main.Shape1, QAccessible::Graphic, "Au tour de " + I("Tamsel")},
    };
    for (const ControlCase &C : Cases) {
        QAccessibleInterface *Interface = Accessible(C.Control);
        ASSERT_NE(Interface, nullptr) << C.What;
        EXPECT_EQ(Interface->role(), C.Role) << C.What;
        EXPECT_EQ(Interface->text(QAccessible::Name), C.Name) << C.What;
    }
    for (QWidget *Command : {Main.cmdNew, Main.cmdReset, Main.cmdOptions, Main.cmdExit})
        EXPECT_FALSE(DescriptionOf(Command).isEmpty()) << NameOf(Command).toStdString();
    EXPECT_EQ(DescriptionOf(Main.GrilleImage), "colonne 1 : vide ; colonne 2 : vide ; colonne 3 : vide ; "
                                               "colonne 4 : vide ; colonne 5 : vide ; colonne 6 : vide ; "
                                               "colonne 7 : vide");
}

TEST_F(Accessibility, TheNamesFollowTheGame)
{
    // Player 1 opens the first game, then turns alternate.
    ClickGrid(Main, 100, 30);
    EXPECT_EQ(NameOf(Main.lbCurrentPosition), "Case pointée : X = 3 , Y = 6");
    GrowPiece(Main);
    Play({3, 5});
    const QString A = Isolated("Tamsel"), B = Isolated("Brudo");
    EXPECT_EQ(DescriptionOf(Main.GrilleImage), "colonne 1 : vide ; colonne 2 : vide ; colonne 3 : " + A +
                                                   ", " + B + " ; colonne 4 : vide ; colonne 5 : " + A +
                                                   " ; colonne 6 : vide ; colonne 7 : vide");
    EXPECT_EQ(NameOf(Main.Shape1), "Au tour de " + B);

    // Player 2 wins in column 1; the counters follow once the box is closed.
    Play({1, 2, 1, 2, 1, 2});
    PlayColumn(Main, 1);
    ASSERT_EQ(Boxes.Seen.size(), 1u);
    EXPECT_EQ(NameOf(Main.lbScore1), "Score de " + A + " : 0");
    EXPECT_EQ(NameOf(Main.lbScore2), "Score de " + B + " : 1");
    QTest::mouseClick(Main.cmdNew, Qt::LeftButton);
    EXPECT_EQ(NameOf(Main.lbRoundCount), "Parties : 2");
    EXPECT_TRUE(DescriptionOf(Main.GrilleImage).startsWith("colonne 1 : vide ; colonne 2 : vide"));
}

TEST_F(Accessibility, ARenamingShowsInEveryName)
{
    Boxes.Queue("Return", [&] {
        Param.txtPlayer1->setText("Ana");
        Param.txtPlayer2->setText("Bo");
    });
    QTest::mouseClick(Main.cmdOptions, Qt::LeftButton);
    ASSERT_EQ(Boxes.Seen.size(), 1u);
    EXPECT_EQ(NameOf(Main.lbPlayer1), "Joueur 1 : " + Isolated("Ana"));
    EXPECT_EQ(NameOf(Main.lbScore2), "Score de " + Isolated("Bo") + " : 0");
    EXPECT_EQ(NameOf(Main.Shape1), "Au tour de " + Isolated("Ana"));
}

TEST_F(Accessibility, TheDialogsEditsAreNamedByTheirCaptions)
{
    for (const auto &[Edit, Name] :
         {std::pair{Param.txtPlayer1, "Joueur 1"}, std::pair{Param.txtPlayer2, "Joueur 2"}}) {
        EXPECT_EQ(Accessible(Edit)->role(), QAccessible::EditableText);
        EXPECT_EQ(NameOf(Edit), Name);
    }
}

TEST(QtTexts, AnEditsContextMenuIsFrench)
{
    BoxAnswerer Boxes;
    TfrmMain Main;
    TfrmParam Param{Main};
    std::unique_ptr<QMenu> Menu(Param.txtPlayer1->createStandardContextMenu());
    QStringList Texts;
    for (const QAction *Action : Menu->actions())
        if (!Action->isSeparator())
            Texts << Action->text().section('\t', 0, 0).remove('&');
    EXPECT_TRUE(Texts.contains("Copier")) << Texts.join(" | ").toStdString();
    EXPECT_TRUE(Texts.contains("Coller")) << Texts.join(" | ").toStdString();
    EXPECT_FALSE(Texts.contains("Copy"));
    EXPECT_FALSE(Texts.contains("Paste"));
}
