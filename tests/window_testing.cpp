// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/window_testing.h"

#include "platform/toplevel/messageboxes.h"
#include "ui/uparam.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

namespace testing_window {

// Lets a test work the real windows from the inside and as a player would. The probes bind
// references to the windows' own members, so a value read later is the current one, and a probe
// must not outlive its window. Modal boxes are met by a timer that polls for them, notes what each
// shows in Seen and then gives it the next queued answer, so answers are queued before the step
// that opens a box. The grid helpers send mouse events at pixels, run the placement handler by
// hand instead of waiting for its timer, and cut a cell out of a grab of the window.
MainProbe::MainProbe(TfrmMain &Window)
    : SkinImage(Window.SkinImage), lbPlayer1(Window.lbPlayer1), lbPlayer2(Window.lbPlayer2),
      lbScore1(Window.lbScore1), lbScore2(Window.lbScore2), lbRoundCount(Window.lbRoundCount),
      lbNuls(Window.lbNuls), cmdNew(Window.cmdNew), cmdReset(Window.cmdReset), cmdOptions(Window.cmdOptions),
      cmdExit(Window.cmdExit), GrilleImage(Window.GrilleImage), lbCurrentPosition(Window.lbCurrentPosition),
      Shape1(Window.Shape1), GameEngine1(Window.GameEngine1),
      Timer1(testing_frames::BoardProbe::Timer1(*Window.Board)),
      WinAnimateTimer(testing_frames::BoardProbe::WinAnimateTimer(*Window.Board)), Window(Window)
{
}

ParamProbe::ParamProbe(TfrmParam &Dialog)
    : cmdOk(Dialog.cmdOk), cmdCancel(Dialog.cmdCancel), GroupBox1(Dialog.GroupBox1), Label1(Dialog.Label1),
      Label2(Dialog.Label2), txtPlayer1(Dialog.txtPlayer1), txtPlayer2(Dialog.txtPlayer2)
{
}

BoxAnswerer::BoxAnswerer(bool AlsoNamesDialog) : AlsoNamesDialog(AlsoNamesDialog)
{
    // A modal box holds its caller in a nested event loop, where this timer still fires; that is
    // how a box gets answered while the test itself is blocked.
    QObject::connect(&Timer, &QTimer::timeout, [this] { Poll(); });
    Timer.start(5);
}

BoxAnswerer::~BoxAnswerer()
{
    Timer.stop();
}

void BoxAnswerer::Queue(const QString &Press, std::function<void()> WhileOpen)
{
    Answers.push_back({Press, std::move(WhileOpen)});
}

bool BoxAnswerer::AwaitSeen(std::size_t Count)
{
    // The wait ends at Count or more, then the count must match exactly: with Count 1 and two
    // boxes already seen, it returns false at once.
    return QTest::qWaitFor([&] { return Seen.size() >= Count; }, 10000) && Seen.size() == Count;
}

QString BoxAnswerer::LastTexts() const
{
    // Joins every box seen, oldest first: two boxes "A" and "B" give "A | B", none gives an empty
    // string.
    QStringList Texts;
    for (const SeenBox &B : Seen)
        Texts << B.Text;
    return Texts.join(" | ");
}

void BoxAnswerer::Poll()
{
    QWidget *Box = QApplication::activeModalWidget();
    // WhileOpen or the press may run the event loop and so re-enter Poll; the box in hand is
    // skipped then, or it would use up a second answer.
    if (!Box || Box == Handling || !Box->isVisible())
        return;
    auto *Info = dynamic_cast<TInformationBox *>(Box);
    auto *Message = dynamic_cast<QMessageBox *>(Box);
    auto *Names = AlsoNamesDialog ? dynamic_cast<TfrmParam *>(Box) : nullptr;
    // Leaving here takes nothing from the queue, so a names dialog nobody asked to have answered
    // stays open for the test to drive.
    if (!Info && !Message && !Names)
        return;
    Handling = Box;
    SeenBox S;
    S.Information = Info != nullptr;
    S.Title = Box->windowTitle();
    if (Names) {
        S.Text = Inside(*Names).txtPlayer1->text() + " / " + Inside(*Names).txtPlayer2->text();
    } else if (Info) {
        S.Text = Info->Text();
        for (QPushButton *B : Box->findChildren<QPushButton *>()) {
            S.Buttons << B->text();
            if (B->isDefault())
                S.DefaultButton = B->text();
        }
        S.EscapeButton = S.DefaultButton;
    } else {
        S.Text = Message->text();
        S.Icon = Message->icon();
        for (QAbstractButton *B : Message->buttons())
            S.Buttons << B->text();
        if (Message->defaultButton())
            S.DefaultButton = Message->defaultButton()->text();
        if (Message->escapeButton())
            S.EscapeButton = Message->escapeButton()->text();
    }
    // Noted before the answer is given, so that a WhileOpen check already finds this box in Seen.
    Seen.push_back(S);

    Answer A{"Return", {}};
    if (!Answers.empty()) {
        // Taken off the queue before it is used: the callback may queue more, and a box opened by
        // the press must get the next answer, not this one.
        A = Answers.front();
        Answers.pop_front();
    }
    if (A.WhileOpen)
        A.WhileOpen();

    if (A.Press == "Esc") {
        QTest::keyClick(Box, Qt::Key_Escape);
    } else if (A.Press == "Return") {
        QTest::keyClick(Box, Qt::Key_Return);
    } else if (A.Press == "Close") {
        Box->close();
    } else {
        // The text must match exactly, any & included. With no match the box stays open, and the
        // next poll notes it again and tries the next answer.
        for (QAbstractButton *B : Box->findChildren<QAbstractButton *>())
            if (B->text() == A.Press) {
                B->click();
                break;
            }
    }
    // Cleared so that the same box shown again, or a new one at the same address, is answered too.
    Handling = nullptr;
}

void SessionDies()
{
    QEvent Quit(QEvent::Quit);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &Quit);
    // Queued before exec, which returns only once told to exit.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

bool RunWhatIsDue()
{
    bool Ran = false;
    QTimer::singleShot(0, [&] { Ran = true; });
    return QTest::qWaitFor([&] { return Ran; }, 10000);
}

void ClickGrid(TfrmMain &Window, int X, int Y)
{
    // QTest moves the one cursor of the screen, and a move to where it
    // already is (left there by an earlier window) reports nothing: come
    // from a neighbouring pixel so the grid always sees the move.
    QTest::mouseMove(Inside(Window).GrilleImage, QPoint(X > 0 ? X - 1 : X + 1, Y));
    QTest::mouseMove(Inside(Window).GrilleImage, QPoint(X, Y));
    QTest::mouseClick(Inside(Window).GrilleImage, Qt::LeftButton, Qt::NoModifier, QPoint(X, Y));
}

void PlayColumn(TfrmMain &Window, int Column)
{
    // Columns count from 1: column 1 lies half a cell back from the first pitch, column 2 half a
    // cell back from the second.
    ClickGrid(Window, Grid::Pitch * Column - Grid::CellSize / 2, Grid::CellSize / 2);
}

void DoubleClick(QWidget *Widget, QPoint At)
{
    QTest::mouseClick(Widget, Qt::LeftButton, Qt::NoModifier, At);
    QTest::mousePress(Widget, Qt::LeftButton, Qt::NoModifier, At);
    // Sent while the second press is still held, so the left button is both the one that acted and
    // the one down.
    QMouseEvent Double(QEvent::MouseButtonDblClick, QPointF(At), Widget->mapToGlobal(QPointF(At)),
                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Widget, &Double);
    QTest::mouseRelease(Widget, Qt::LeftButton, Qt::NoModifier, At);
}

void GrowPiece(TfrmMain &Window)
{
    // Stops when the handler turns its timer off, or after ten calls, so a timer that stays on
    // cannot hang the test.
    for (int Guard = 0; Inside(Window).Timer1.Enabled() && Guard < 10; ++Guard)
        Inside(Window).Timer1Timer();
}

void PlayGrown(TfrmMain &Window, std::initializer_list<int> Columns)
{
    for (const int C : Columns) {
        PlayColumn(Window, C);
        GrowPiece(Window);
    }
}

QImage CellOnScreen(TfrmMain &Window, TPoint Cell)
{
    // In the window's device pixels: at ratio 1, the design's.
    const double Ratio = Window.devicePixelRatioF();
    QImage Shot = Window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // A copy inherits its image's ratio; with 1, the cut cell is measured in plain pixels.
    Shot.setDevicePixelRatio(1);
    const TGridGeometry Device(Ratio);
    const QPoint P = Device.CellToPixel(Cell); // at ratio 1, where the geometry puts the cell
    // Where the window shows the grid picture, as designed, not where its
    // control happens to be.
    return Shot.copy(DevicePixels(21, Ratio) + P.x(), DevicePixels(121, Ratio) + P.y(), Device.FrameSize,
                     Device.FrameSize);
}

QString Isolated(const QString &Name)
{
    return QChar(0x2068) + Name + QChar(0x2069);
}

QString Unwrapped(QString Shown)
{
    // Nothing replaces a line break: "a \nb" becomes "a b", but "a\nb" becomes "ab".
    return Shown.remove('\n').remove(QChar(0x2068)).remove(QChar(0x2069));
}

} // namespace testing_window
