// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Helpers for driving the real windows: answering modal boxes as a player
// would, clicking the grid, and reading what the grid shows.

#include "tests/animation_testing.h"
#include "tests/frame_testing.h"
#include "ui/computerplayer.h"
#include "ui/gamemenu.h"
#include "ui/keyboardplay.h"
#include "ui/umain_01.h"
#include "ui/uparam.h"

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace testing_window {

// The one way the tests reach inside the main window, by the design's
// names: its controls, its engine, the board animation and its timers, the
// pointed cell; and the handlers a test runs by hand as the toolkit or a
// timer would run them.
class MainProbe {
public:
    explicit MainProbe(TfrmMain &Window);

    TImage *const &SkinImage;
    TLabel *const &lbPlayer1;
    TLabel *const &lbPlayer2;
    TLabel *const &lbScore1;
    TLabel *const &lbScore2;
    TLabel *const &lbRoundCount;
    TLabel *const &lbNuls;
    TLabel *const &cmdNew;
    TLabel *const &cmdReset;
    TLabel *const &cmdOptions;
    TLabel *const &cmdExit;
    TImage *const &GrilleImage;
    TLabel *const &lbCurrentPosition;
    TShape *const &Shape1;
    TGameEngine &GameEngine1;
    TTimer &Timer1;
    TTimer &WinAnimateTimer;

    const TBoardAnimation &BoardAnimation() const { return *Window.Board; }
    TComputerPlayer &Computer() const { return *Window.Computer; }
    TGameMenu &Menu() const { return *Window.Menu; }
    const TKeyboardPlay &Keyboard() const { return *Window.Keyboard; }
    TPoint GetCurrentCell() const { return Window.CurrentCell; }

    void EnterColor(TLabel *Sender) { Window.EnterColor(Sender); }
    void LeavColor(TLabel *Sender) { Window.LeavColor(Sender); }
    void GrilleImageClick(QWidget *Sender) { Window.GrilleImageClick(Sender); }
    void GrilleImageMouseMove(QWidget *Sender, int X, int Y) { Window.GrilleImageMouseMove(Sender, X, Y); }
    void Timer1Timer() { Window.Board->Timer1Timer(); }
    void WinAnimateTimerTimer() { Window.Board->WinAnimateTimerTimer(); }

private:
    TfrmMain &Window;
};

// The same for the names dialog: its controls.
class ParamProbe {
public:
    explicit ParamProbe(TfrmParam &Dialog);

    QPushButton *const &cmdOk;
    QPushButton *const &cmdCancel;
    QGroupBox *const &GroupBox1;
    QLabel *const &Label1;
    QLabel *const &Label2;
    QLineEdit *const &txtPlayer1;
    QLineEdit *const &txtPlayer2;
};

inline MainProbe Inside(TfrmMain &Window)
{
    return MainProbe(Window);
}

inline ParamProbe Inside(TfrmParam &Dialog)
{
    return ParamProbe(Dialog);
}

// What a modal box showed when it was answered.
struct SeenBox {
    bool Information = false; // the plain information box; otherwise a confirmation or the names dialog
    QString Title;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QStringList Buttons;
    QString DefaultButton;
    QString EscapeButton; // the confirmation's; the information box's OK is also its Esc
};

// Watches for modal boxes (and the names dialog) and answers each with the next queued answer:
// a button's text to click, or "Esc" / "Return" to press that key. With
// nothing queued it presses Return. A check may run while the box is open.
class BoxAnswerer {
public:
    // The names dialog is answered too only when asked for.
    explicit BoxAnswerer(bool AlsoNamesDialog = false);
    ~BoxAnswerer();
    void Queue(const QString &Answer, std::function<void()> WhileOpen = {});
    std::size_t Pending() const { return Answers.size(); }
    // Runs the event loop until Count boxes in all have been answered (a
    // close request asks from the loop, once it has returned), with a bound.
    bool AwaitSeen(std::size_t Count);
    void DropOne() { Answers.pop_front(); }
    std::vector<SeenBox> Seen;
    QString LastTexts() const;

private:
    void Poll();
    struct Answer {
        QString Press;
        std::function<void()> WhileOpen;
    };
    std::deque<Answer> Answers;
    QTimer Timer;
    QWidget *Handling = nullptr;
    bool AlsoNamesDialog;
};

// The session manager as the desktop drives it: it lets the game talk to
// the player, and hears, in order, what the game tells it.
struct FakeSessionEnd : TSessionEnd {
    bool AllowsInteraction() override { return Interaction; }
    void Release() override { Heard.push_back("done"); }
    void Cancel() override { Heard.push_back("cancel"); }
    bool Interaction = true;
    std::vector<std::string> Heard;
};

// What the session manager sends once the session really ends. A quit
// leaves every event loop to come ending at once; the application's own
// loop, run once, clears that so the next test can run its boxes.
void SessionDies();

// Runs the event loop until what was due from it by now has run (a close
// request's confirmation, say); false if that took too long.
[[nodiscard]] bool RunWhatIsDue();

// Moves the mouse over a pixel of the grid picture, then clicks there.
void ClickGrid(TfrmMain &Window, int X, int Y);
// Plays a column with the mouse, over the middle of its top cell.
void PlayColumn(TfrmMain &Window, int Column);
// A double-click as the desktop delivers it: a click, a second press that
// is a double-click, then its release.
void DoubleClick(QWidget *Widget, QPoint At);
// Drives the placement timer until the piece has grown.
void GrowPiece(TfrmMain &Window);
// Plays the columns in turn, each piece grown to its finished look.
void PlayGrown(TfrmMain &Window, std::initializer_list<int> Columns);

// The 40 x 40 interior of a cell as the grid picture on screen shows it,
// in the window's device pixels.
QImage CellOnScreen(TfrmMain &Window, TPoint Cell);

using testing_frames::FinishedLook;

// A plain name as the boxes show it inside a longer text: isolated.
QString Isolated(const QString &Name);
// A box's wrapped text as one line again, without the marks that keep
// each line's direction to itself.
QString Unwrapped(QString Shown);

} // namespace testing_window
