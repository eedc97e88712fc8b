// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Guards the players' names dialog: which name pairs "OK" accepts, that only
// "OK" stores the names (untrimmed) and the main window shows them at once,
// the keyboard, that any text a player types is kept and shown whole and
// literally, and that its captions show whatever the system's colours.
#include "assets/drawing.h"
#include "platform/toplevel/messageboxes.h"
#include "tests/window_testing.h"
#include "ui/uparam.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace testing_window;

namespace {

// GoogleTest builds a new fixture for each test, so each one starts with its own main window, an
// unopened dialog and the names "Tamsel" and "Brudo", which many checks below compare against.
class NamesDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The link between window and dialog has to exist before Open clicks "Options", because
        // Open waits for this very dialog to become the modal one.
        Main.SetParamDialog(&Param);
        Main.show();
        // A fatal failure here makes GoogleTest skip the test body, so no click or key is sent to
        // a window that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Main));
    }
    // Opens the dialog as "Options" does, runs Act while it is open (Act
    // must close it), and returns the dialog's result.
    int Open(const std::function<void()> &Act)
    {
        // The click on "Options" comes back only after the dialog has closed, so Act cannot simply
        // follow it. The timer fires inside the dialog's own event loop and runs Act from there.
        bool Ran = false;
        QTimer Poll;
        QElapsedTimer Waiting;
        QObject::connect(&Poll, &QTimer::timeout, [&] {
            if (Ran || QApplication::activeModalWidget() != &Param)
                return;
            // The window system activates the dialog a little after it
            // shows: the focus and the keys are the active window's. Should
            // it never come, the checks run anyway, and say so.
            if (!Waiting.isValid())
                Waiting.start();
            // The ten seconds count from the first tick that finds the dialog modal, not from the
            // click, since Waiting is started just above.
            if (QApplication::activeWindow() != &Param && !Waiting.hasExpired(10000))
                return;
            // This is set before Act runs: if Act lets events through, the timer may tick again,
            // and the flag keeps it from starting Act a second time.
            Ran = true;
            Act();
            if (Param.isVisible())
                Param.reject(); // a failed check must not leave the loop running
        });
        // The polling has to start before the click, as no later line runs until the dialog is
        // gone.
        Poll.start(5);
        QTest::mouseClick(Inside(Main).cmdOptions, Qt::LeftButton);
        // This fails when the dialog never became the active modal widget, in which case none of
        // the checks in Act took place.
        EXPECT_TRUE(Ran);
        return Param.result();
    }
    // Replaces an edit's text key by key, as a player types it there.
    void Type(QLineEdit *Edit, const QString &Text)
    {
        Edit->setFocus(Qt::MouseFocusReason);
        Edit->selectAll();
        // Deleting the selection as a step of its own lets an empty Text clear the edit, which the
        // cancelling test relies on.
        QTest::keyClick(Edit, Qt::Key_Delete);
        for (const QChar C : Text) {
            // The character travels as the event's text, with no key code, so letters without a
            // plain key, such as the é of "Zoé", arrive like the others. The loop goes by UTF-16
            // units, so a character outside the basic plane would come as two events.
            QKeyEvent Press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(C));
            QApplication::sendEvent(Edit, &Press);
        }
    }
    // Both helpers read the game engine, not the dialog's edits, so they tell what was really
    // stored. The strings are UTF-8.
    std::string Name1() { return Inside(Main).GameEngine1.Player1Name(); }
    std::string Name2() { return Inside(Main).GameEngine1.Player2Name(); }

    BoxAnswerer Boxes;
    TfrmMain Main;
    // Members are destroyed in reverse order, so the dialog goes before the window it was given,
    // and Boxes, declared first, outlasts both. Keep this order.
    TfrmParam Param{Main};
};

} // namespace

TEST_F(NamesDialog, IsBuiltHiddenAsDesigned)
{
    EXPECT_FALSE(Param.isVisible());
    EXPECT_EQ(Param.windowTitle(), QString("Paramètres"));
    EXPECT_EQ(Param.size(), QSize(305, 169));
    // Equal limits mean that the dialog cannot be resized.
    EXPECT_EQ(Param.minimumSize(), Param.maximumSize());
    EXPECT_FALSE(Param.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(Param.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(Inside(Param).GroupBox1->title(), "Nom des joueurs :");
    EXPECT_EQ(Inside(Param).Label1->text(), "Joueur 1");
    EXPECT_EQ(Inside(Param).Label2->text(), "Joueur 2");
    EXPECT_EQ(Inside(Param).cmdOk->text(), "OK");
    EXPECT_EQ(Inside(Param).cmdCancel->text(), "Annuler");
    EXPECT_FALSE(Inside(Param).cmdOk->icon().isNull());
    EXPECT_FALSE(Inside(Param).cmdCancel->icon().isNull());
    EXPECT_FALSE(Inside(Param).cmdOk->isEnabled()) << "disabled until names are loaded";
    EXPECT_TRUE(Inside(Param).txtPlayer1->text().isEmpty());
    EXPECT_EQ(Inside(Param).cmdOk->geometry(), QRect(126, 136, 75, 25));
    EXPECT_EQ(Inside(Param).txtPlayer2->geometry(), QRect(80, 60, 185, 21));
}

// Qt's own texts are French too, wherever the game runs: a name's edit
// offers its standard commands in French (Qt's French catalogue, which the
// Windows program carries inside it).
TEST_F(NamesDialog, AnEditOffersQtsOwnCommandsInFrench)
{
    // Qt hands this menu over to the caller, hence the unique_ptr.
    std::unique_ptr<QMenu> Menu(Inside(Param).txtPlayer1->createStandardContextMenu());
    QStringList Commands;
    // An action's text may carry its shortcut after a tab, so "Cop&ier\tCtrl+C" is cut to
    // "Cop&ier". The & that marks the underlined letter stays, and the expected texts include it.
    for (const QAction *Action : Menu->actions())
        if (!Action->isSeparator())
            Commands << Action->text().section(QLatin1Char('\t'), 0, 0);
    EXPECT_TRUE(Commands.contains("Cop&ier")) << Commands.join(", ").toStdString();
    EXPECT_TRUE(Commands.contains("Co&ller")) << Commands.join(", ").toStdString();
    EXPECT_TRUE(Commands.contains("Tout sélectionner")) << Commands.join(", ").toStdString();
}

TEST_F(NamesDialog, OkShowsAGreenCheckMark)
{
    // At each ratio of a desktop's screens, the mark drawn for it, as many
    // device pixels as the ratio gives its 16, not one stretched from
    // another ratio's.
    const QIcon Mark = Inside(Param).cmdOk->icon();
    for (const qreal Ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
        const QImage Icon =
            Mark.pixmap(QSize(16, 16), Ratio).toImage().convertToFormat(QImage::Format_ARGB32);
        // The side is 16, 20, 24, 28, 32, 40 and 48 pixels for the seven ratios.
        const int Side = qRound(16 * Ratio);
        EXPECT_EQ(Icon.size(), QSize(Side, Side)) << "at ratio " << Ratio;
        int Green = 0;
        for (int Y = 0; Y < Icon.height(); ++Y)
            for (int X = 0; X < Icon.width(); ++X) {
                const QRgb P = Icon.pixel(X, Y);
                // The comparison adds 1 or 0. Half-transparent edge pixels do not count, nor do
                // greys and whites, whose green is not more than 80 above both red and blue.
                Green += qAlpha(P) == 255 && qGreen(P) > qRed(P) + 80 && qGreen(P) > qBlue(P) + 80;
            }
        // The mark's area grows with the square of the ratio, and so does the limit: more than 10
        // pixels at 1, more than 90 at 3.
        EXPECT_GT(Green, 10 * Ratio * Ratio) << "at ratio " << Ratio;
        QImage Drawn = Drawing::CheckMark(Ratio).convertToFormat(QImage::Format_ARGB32);
        Drawn.setDevicePixelRatio(Icon.devicePixelRatio());
        EXPECT_EQ(Icon, Drawn) << "at ratio " << Ratio << ", the mark is not the one drawn for it";
    }
}

TEST_F(NamesDialog, TheFirstOpeningShowsTheNamesWithOkEnabledAndFocused)
{
    Open([&] {
        EXPECT_EQ(Inside(Param).txtPlayer1->text(), "Tamsel");
        EXPECT_EQ(Inside(Param).txtPlayer2->text(), "Brudo");
        EXPECT_TRUE(Inside(Param).cmdOk->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), Inside(Param).cmdOk);
        EXPECT_EQ(Param.pos(), QPoint(443, 295));
        // Act has to close the dialog itself, and Escape does so without storing anything.
        QTest::keyClick(Inside(Param).cmdOk, Qt::Key_Escape);
    });
}

TEST_F(NamesDialog, OkIsEnabledExactlyForTwoDifferentNonEmptyNames)
{
    struct Case {
        const char *One, *Two;
        bool Ok;
    };
    // The strings are UTF-8 and are decoded as such below. The last pair splits its literal after
    // \xa0 because a hex escape swallows each hex digit that follows, and the A of "Ana" is one.
    const Case Cases[] = {
        {"Ana", "Bea", true},
        {"ana", "Ana", true},       // case counts
        {"Élodie", "Elodie", true}, // accents count
        {"Ana", "  Ana ", false},   // equal once trimmed
        {"Ana\t", "\nAna", false},  // control characters trim too
        {"", "Bea", false},
        {"Ana", "", false},
        {"   ", "Bea", false},
        {"\t\x01", "Bea", false}, // only control characters
        {"A na", "Ana", true},    // inside a name, spaces stay
        {"\xc2\xa0"
         "Ana",
         "Ana", true}, // a no-break space (160) is not trimmed
    };
    // The dialog is shown directly, not through "Options": the rule must follow the texts
    // themselves, with no modal loop and no names loaded.
    Param.show();
    for (const Case &C : Cases) {
        // After this first setText the pair is half old, half new, so the button is checked only
        // once both edits are set.
        Inside(Param).txtPlayer1->setText(QString::fromUtf8(C.One));
        Inside(Param).txtPlayer2->setText(QString::fromUtf8(C.Two));
        EXPECT_EQ(Inside(Param).cmdOk->isEnabled(), C.Ok) << "\"" << C.One << "\" / \"" << C.Two << "\"";
    }
    Param.reject();
    EXPECT_EQ(Name1(), "Tamsel");
}

TEST_F(NamesDialog, OkStoresTheNamesAsTypedAndTheWindowShowsThemAtOnce)
{
    const int Result = Open([&] {
        Type(Inside(Param).txtPlayer1, "  Ana ");
        Type(Inside(Param).txtPlayer2, "Bea");
        QTest::mouseClick(Inside(Param).cmdOk, Qt::LeftButton);
    });
    EXPECT_EQ(Result, QDialog::Accepted);
    EXPECT_FALSE(Param.isVisible());
    EXPECT_EQ(Name1(), "  Ana ");
    EXPECT_EQ(Name2(), "Bea");
    EXPECT_EQ(Inside(Main).lbPlayer1->Caption(), "  Ana ");
    EXPECT_EQ(Inside(Main).lbPlayer2->Caption(), "Bea");

    // Player one moves first, so the seven moves put four of their pieces on top of each other in
    // column 1, and the last one wins and brings up the message with the untrimmed name.
    for (const int C : {1, 2, 1, 2, 1, 2, 1}) {
        PlayColumn(Main, C);
        GrowPiece(Main);
    }
    ASSERT_FALSE(Boxes.Seen.empty());
    EXPECT_EQ(Boxes.Seen.back().Text, "Bravo : " + Isolated("  Ana ") + " ! ");
}

TEST_F(NamesDialog, CancellingInAnyWayStoresNothingAndTheNextOpeningRestores)
{
    // Each entry closes the dialog by another route, and the loop below expects the same outcome
    // from all three.
    const std::vector<std::function<void()>> Cancels = {
        [&] { QTest::mouseClick(Inside(Param).cmdCancel, Qt::LeftButton); },
        [&] { QTest::keyClick(Inside(Param).txtPlayer2, Qt::Key_Escape); },
        [&] { Param.close(); }, // the title bar's close button
    };
    for (const auto &Cancel : Cancels) {
        const int Result = Open([&] {
            // An empty first name disables "OK", so each route is also tried from a state that
            // could not be accepted.
            Type(Inside(Param).txtPlayer1, "");
            EXPECT_FALSE(Inside(Param).cmdOk->isEnabled());
            Type(Inside(Param).txtPlayer2, "Zoé");
            Cancel();
        });
        EXPECT_EQ(Result, QDialog::Rejected);
        EXPECT_EQ(Name1(), "Tamsel");
        EXPECT_EQ(Name2(), "Brudo");
        EXPECT_EQ(Inside(Main).lbPlayer1->Caption(), "Tamsel");
        EXPECT_EQ(Inside(Param).txtPlayer2->text(), QString("Zoé"))
            << "the abandoned text stays until the next opening";
        // The names are loaded at opening, not at closing. This second opening proves it, as the
        // edits still held the abandoned texts a moment ago.
        Open([&] {
            EXPECT_EQ(Inside(Param).txtPlayer1->text(), "Tamsel");
            EXPECT_EQ(Inside(Param).txtPlayer2->text(), "Brudo");
            EXPECT_TRUE(Inside(Param).cmdOk->isEnabled()) << "the rule runs again";
            Param.reject();
        });
    }
}

TEST_F(NamesDialog, TabGoesOkAnnulerPlayerOnePlayerTwoAndFocusComesBack)
{
    Open([&] {
        // An ASSERT leaves only the lambda, not the test. The dialog would then still be open, and
        // Open rejects it.
        ASSERT_EQ(QApplication::focusWidget(), Inside(Param).cmdOk);
        // The focus starts on "OK", so four Tabs go once round and end where they began.
        QWidget *Order[] = {Inside(Param).cmdCancel, Inside(Param).txtPlayer1, Inside(Param).txtPlayer2,
                            Inside(Param).cmdOk};
        for (QWidget *Next : Order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), Next);
        }
        // The focus is moved off "OK" before closing, so that the next opening can tell a restored
        // focus from the first opening's default.
        Inside(Param).txtPlayer2->setFocus();
        QTest::keyClick(Inside(Param).txtPlayer2, Qt::Key_Escape);
    });
    Open([&] {
        EXPECT_EQ(QApplication::focusWidget(), Inside(Param).txtPlayer2) << "back where it was at closing";
        Param.reject();
    });
}

TEST_F(NamesDialog, EnterInAnEditPressesOkOnlyWhenItIsEnabled)
{
    const int Accepted = Open([&] {
        Type(Inside(Param).txtPlayer1, "Ana");
        QTest::keyClick(Inside(Param).txtPlayer1, Qt::Key_Return);
    });
    EXPECT_EQ(Accepted, QDialog::Accepted);
    EXPECT_EQ(Name1(), "Ana");

    // Player one is called "Ana" since the first opening, so typing "Ana" for player two makes the
    // names equal and disables "OK".
    Open([&] {
        Type(Inside(Param).txtPlayer2, "Ana");
        ASSERT_FALSE(Inside(Param).cmdOk->isEnabled());
        QTest::keyClick(Inside(Param).txtPlayer2, Qt::Key_Return);
        EXPECT_TRUE(Param.isVisible()) << "Enter does nothing while OK is disabled";
        // Qt::Key_Return is the main Enter key and Qt::Key_Enter the keypad's; neither may close
        // the dialog here.
        QTest::keyClick(Inside(Param).txtPlayer2, Qt::Key_Enter);
        EXPECT_TRUE(Param.isVisible());
        Param.reject();
    });
    EXPECT_EQ(Name2(), "Brudo");
    EXPECT_TRUE(Boxes.Seen.empty()) << "the dialog shows no message";
}

TEST_F(NamesDialog, RenamingMidGameTouchesNothingButTheNames)
{
    // Player one ends up with the two lowest cells of column 3 and player two with the lowest of
    // column 4, which makes it player two's turn.
    for (const int C : {3, 4, 3}) {
        PlayColumn(Main, C);
        GrowPiece(Main);
    }
    // auto makes copies, so these hold the state before the renaming and can be compared with the
    // live one afterwards.
    const auto Board = Inside(Main).BoardAnimation().Picture();
    const int Turn = Inside(Main).GameEngine1.GetCurrentPlayerId();
    Open([&] {
        Type(Inside(Param).txtPlayer2, "Bea");
        QTest::keyClick(Inside(Param).txtPlayer2, Qt::Key_Return);
    });
    EXPECT_EQ(Inside(Main).BoardAnimation().Picture(), Board);
    EXPECT_EQ(Inside(Main).GameEngine1.GetCurrentPlayerId(), Turn);
    // Column 3, second row from the bottom, is where player one's second piece lies.
    EXPECT_EQ(Inside(Main).GameEngine1.GetCell({3, 2}), 1);
    EXPECT_EQ(Inside(Main).lbRoundCount->Caption(), "1");
    EXPECT_EQ(Inside(Main).lbScore1->Caption(), "0");
    EXPECT_EQ(Inside(Main).lbPlayer2->Caption(), "Bea");
}

TEST_F(NamesDialog, AnyTextIsStoredWholeAndShownLiterally)
{
    const QString Long = QString(50000, QChar('m'));
    // Tags, an entity, bare ampersands, other scripts and a control character: the parts that rich
    // text, a label's shortcut marks or a narrower encoding would change.
    const QString Odd = QString::fromUtf8("<b>&amp;</b> & << Ωμέγα 名前 ✓\x07x");
    Open([&] {
        Inside(Param).txtPlayer1->setText(Long);
        Inside(Param).txtPlayer2->setText(Odd);
        // A QLineEdit cuts its text at 32767 characters unless its limit is raised, so 50000 shows
        // that the dialog raises it.
        EXPECT_EQ(Inside(Param).txtPlayer1->text().size(), 50000)
            << "the edit has no length limit of its own";
        QTest::mouseClick(Inside(Param).cmdOk, Qt::LeftButton);
    });
    EXPECT_EQ(QString::fromStdString(Name1()), Long);
    EXPECT_EQ(QString::fromStdString(Name2()), Odd);
    EXPECT_EQ(Inside(Main).lbPlayer1->Caption(), Long);
    EXPECT_EQ(Inside(Main).lbPlayer2->Caption(), Odd);
    EXPECT_EQ(Inside(Main).lbPlayer1->width(), 107) << "a long name is cut at the label's edge";
    // The control character shows as a visible symbol, the rest as typed.
    EXPECT_EQ(TLabel::Displayed(Odd), QString::fromUtf8("<b>&amp;</b> & << Ωμέγα 名前 ✓\u2407x"));

    QString Shown;
    QSize BoxSize;
    // This is queued before the moves because the box opens during the last of them, and its text
    // and size can be read only while it is up.
    Boxes.Queue("Return", [&] {
        auto *Box = dynamic_cast<TInformationBox *>(QApplication::activeModalWidget());
        ASSERT_NE(Box, nullptr);
        Shown = Box->ShownText();
        BoxSize = Box->size();
    });
    for (const int C : {1, 2, 1, 2, 1, 2, 1}) {
        PlayColumn(Main, C);
        GrowPiece(Main);
    }
    // Exactly one box: the renaming showed none, and the win shows one.
    ASSERT_EQ(Boxes.Seen.size(), 1u);
    EXPECT_EQ(Boxes.Seen[0].Text, "Bravo : " + Isolated(Long) + " ! ");
    EXPECT_EQ(Unwrapped(Shown), "Bravo : " + Long + " ! ") << "the box shows the whole name";
    const QRect Screen = Main.screen()->availableGeometry();
    EXPECT_LE(BoxSize.width(), Screen.width());
    EXPECT_LE(BoxSize.height(), Screen.height()) << "and still fits on the screen";
}

namespace {

// The relative luminance of a colour, and the contrast of two, as the web's
// accessibility guidelines measure them: 1 for none, 21 for black on white.
double Luminance(QRgb C)
{
    const auto Linear = [](int V) {
        const double S = V / 255.0;
        return S <= 0.04045 ? S / 12.92 : std::pow((S + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * Linear(qRed(C)) + 0.7152 * Linear(qGreen(C)) + 0.0722 * Linear(qBlue(C));
}

double Contrast(QRgb A, QRgb B)
{
    const double La = Luminance(A), Lb = Luminance(B);
    return (std::max(La, Lb) + 0.05) / (std::min(La, Lb) + 0.05);
}

// The system's colour scheme, for as long as it lives: Qt takes it as the
// application's palette.
class Scheme {
public:
    explicit Scheme(const QPalette &Palette) : Before(QApplication::palette())
    {
        QApplication::setPalette(Palette);
    }
    ~Scheme() { QApplication::setPalette(Before); }

private:
    const QPalette Before;
};

} // namespace

// Under a light scheme, a dark one and Windows' high contrast (white on
// black), each caption's ink stands out from the ground under it at least
// as far as the guidelines ask of text (4.5); the dialog's ground is the
// design's button face, (240, 240, 240), under every one.
TEST(NamesDialogAlone, ItsCaptionsShowUnderEverySystemScheme)
{
    struct Colours {
        const char *Name;
        QColor Window, Text;
    };
    const Colours Schemes[] = {{"light", QColor(240, 240, 240), QColor(0, 0, 0)},
                               {"dark", QColor(49, 54, 59), QColor(239, 240, 241)},
                               {"high contrast", QColor(0, 0, 0), QColor(255, 255, 255)}};
    for (const auto &[Name, Window, Text] : Schemes) {
        QPalette Palette(Text, Window);
        Palette.setColor(QPalette::Window, Window);
        Palette.setColor(QPalette::WindowText, Text);
        Palette.setColor(QPalette::Base, Window);
        Palette.setColor(QPalette::Text, Text);
        Palette.setColor(QPalette::Button, Window);
        Palette.setColor(QPalette::ButtonText, Text);
        const Scheme Under(Palette);
        QWidget Owner;
        TfrmParam Param{Owner};
        const QImage Shot = Param.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(Shot.pixel(2, 2), qRgb(240, 240, 240)) << Name << ": the dialog's ground";
        for (const QLabel *Caption : {Inside(Param).Label1, Inside(Param).Label2}) {
            // The group box's style may shade its inside a little.
            const QRect Box(Caption->mapTo(&Param, QPoint(0, 0)), Caption->size());
            const QRgb Ground = Shot.pixel(Box.topLeft());
            double Best = 1;
            for (int Y = Box.top(); Y <= Box.bottom(); ++Y)
                for (int X = Box.left(); X <= Box.right(); ++X)
                    Best = std::max(Best, Contrast(Shot.pixel(X, Y), Ground));
            EXPECT_GE(Best, 4.5) << Name << ": " << Caption->text().toStdString()
                                 << " hardly shows on its ground";
        }
    }
}

TEST(TrimName, CutsCharactersUpToSpaceFromBothEndsOnly)
{
    // "\x1f" is character 31, the last one below the space, so the end of the range is covered as
    // well as the usual white space.
    EXPECT_EQ(TfrmParam::TrimName(QString(" \t\r\n Ana \x1f")), "Ana");
    EXPECT_EQ(TfrmParam::TrimName(QString("A  b")), "A  b");
    // A blank name trims to the empty string, which is why "   " counts as no name when "OK" is
    // enabled or disabled.
    EXPECT_EQ(TfrmParam::TrimName(QString("   ")), "");
    EXPECT_EQ(TfrmParam::TrimName(QString("")), "");
}

TEST(NamesDialogAlone, OkTellsItsOwnerTheNamesAsTypedAndCancelTellsNothing)
{
    QWidget Owner;
    TfrmParam Param{Owner};
    QSignalSpy Changed(&Param, &TfrmParam::namesChanged);
    Param.SetNames("Ana", "Bo");
    // Cancel has to come first: the spy keeps all it has seen, so the counts are 0 after
    // cancelling and 1 after "OK".
    for (const bool Ok : {false, true}) {
        // ShowModal blocks, so the clicks are queued beforehand and run as soon as its event loop
        // turns. Capturing by reference works because ShowModal returns before the locals go out
        // of scope.
        QTimer::singleShot(0, &Param, [&] {
            EXPECT_EQ(Inside(Param).txtPlayer1->text(), "Ana") << "the names it was given";
            Inside(Param).txtPlayer2->setText(" Bo b ");
            QTest::mouseClick(Ok ? Inside(Param).cmdOk : Inside(Param).cmdCancel, Qt::LeftButton);
        });
        Param.ShowModal();
        // Being fatal, this also guards the indexing below, which needs one recorded signal.
        ASSERT_EQ(Changed.size(), Ok ? 1 : 0);
    }
    EXPECT_EQ(Changed[0][0].toString(), "Ana");
    EXPECT_EQ(Changed[0][1].toString(), " Bo b ") << "untrimmed, as typed";
}
