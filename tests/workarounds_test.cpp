// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Guards that each workaround is armed only where the fault it answers
// exists: the end before the teardown on Qt's Wayland client, the repaint on
// expose where Qt draws a window's title bar on Wayland, the watch for a
// window destroyed from outside on X, the close requests Qt drops while a
// box is open passed on, on X and Wayland, XWayland under GNOME on Wayland
// where Qt cannot say a box is a dialog (before 6.8), Qt's title bars with
// a close button where GNOME's kind would have none (Qt 6.8 on, no answer
// from the desktop portal), a held key's repeats told from presses on X,
// a box activated again over the window it blocks on Wayland; that none
// is armed here, on the offscreen platform; that where the teardown can
// deadlock, the program ends at once with the game's status and its
// output (in a child process); that a fixed-size window maximised by a
// title bar gets its size back at once, while a window that may grow stays
// maximised; that a close request while a box is open reaches the window
// once, and another window's never; that of Qt's warnings only the one for
// a text input leaving a window already gone is dropped; that on X a press
// at the time of the same key's release is a repeat; that a window a box
// blocks, activated, hands the keyboard back to the box; and that the
// start guard passes on what Qt said once the start is over, and after a
// refusal leaves Qt's later messages where they went before.
#include "platform/workarounds/blockedactivation.h"
#include "platform/workarounds/blockedclose.h"
#include "platform/workarounds/exposure.h"
#include "platform/workarounds/gnometitlebars.h"
#include "platform/workarounds/gnomexwayland.h"
#include "platform/workarounds/keyrepeats.h"
#include "platform/workarounds/outsidedestruction.h"
#include "platform/workarounds/shutdown.h"
#include "platform/workarounds/startguard.h"
#include "platform/workarounds/textinputleave.h"
#include "platform/workarounds/unmaximised.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

// How the window system's requests reach Qt.
#include <QtGui/qpa/qwindowsysteminterface.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

TEST(Workarounds, EachIsArmedOnlyWhereItsFaultExists)
{
    struct Case {
        const char *Platform;
        const char *Qt;
        bool Deadlock;     // the teardown of Qt's Wayland client
        bool Destroyed;    // a window destroyed by another program
        bool CloseDropped; // a close request for a window a box blocks
    };
    const Case Cases[] = {
        {"wayland", "6.4.2", true, false, true},     {"wayland-egl", "6.4.0", true, false, true},
        {"wayland", "6.5.0", true, false, true},     {"wayland", "6.8.2", true, false, true},
        {"xcb", "6.4.2", false, true, true},         {"xcb", "6.8.2", false, true, true},
        {"offscreen", "6.4.2", false, false, false}, {"windows", "6.4.2", false, false, false},
    };
    for (const Case &C : Cases) {
        const QString Platform = QString::fromLatin1(C.Platform);
        EXPECT_EQ(Shutdown::TeardownCanDeadlock(Platform, QVersionNumber::fromString(QLatin1String(C.Qt))),
                  C.Deadlock)
            << C.Platform << " " << C.Qt;
        EXPECT_EQ(OthersCanDestroyWindows(Platform), C.Destroyed) << C.Platform;
        EXPECT_EQ(RepeatsComeAsPresses(Platform), C.Destroyed) << C.Platform << ": repeats as presses on X";
        EXPECT_EQ(BlockedCloseRequestsDropped(Platform), C.CloseDropped) << C.Platform;
    }
    // Qt's title bar: on Wayland, while Qt's margins frame the window.
    EXPECT_TRUE(QtDrawsTitleBar(u"wayland", QMargins(5, 32, 5, 5)));
    EXPECT_FALSE(QtDrawsTitleBar(u"wayland", QMargins())) << "the compositor's title bar";
    EXPECT_FALSE(QtDrawsTitleBar(u"xcb", QMargins(5, 32, 5, 5))) << "the window manager's frame";
}

namespace {

struct SessionCase {
    const char *What;
    GnomeXWayland::TSession Session;
    bool XWayland;
};

// Each case by its description in test names and failures (without it,
// GoogleTest prints the case's bytes, pointers among them, a name that
// changes from one build to the next).
void PrintTo(const SessionCase &C, std::ostream *Out)
{
    *Out << C.What;
}

class ChoosingXWayland : public ::testing::TestWithParam<SessionCase> {};

} // namespace

TEST_P(ChoosingXWayland, OnlyUnderGnomeOnWaylandBeforeQt68)
{
    const SessionCase &C = GetParam();
    EXPECT_EQ(GnomeXWayland::Prefers(C.Session), C.XWayland) << C.What;
}

INSTANTIATE_TEST_SUITE_P(
    Workarounds, ChoosingXWayland,
    ::testing::Values(
        SessionCase{"Debian 12's GNOME", {"", "wayland", "GNOME", ":0", "6.4.2"}, true},
        SessionCase{"GNOME under another name first", {"", "wayland", "ubuntu:GNOME", ":0", "6.4.2"}, true},
        SessionCase{"GNOME Classic", {"", "wayland", "GNOME-Classic:GNOME", ":0", "6.4.2"}, true},
        SessionCase{"the desktop in lower case", {"", "Wayland", "gnome", ":0", "6.7.3"}, true},
        SessionCase{"Debian 13's Qt speaks xdg-dialog", {"", "wayland", "GNOME", ":0", "6.8.2"}, false},
        SessionCase{"the first Qt to speak it", {"", "wayland", "GNOME", ":0", "6.8.0"}, false},
        SessionCase{"a later Qt", {"", "wayland", "GNOME", ":0", "6.10.0"}, false},
        SessionCase{"a platform asked for", {"wayland", "wayland", "GNOME", ":0", "6.4.2"}, false},
        SessionCase{"X11 asked for already", {"xcb", "wayland", "GNOME", ":0", "6.4.2"}, false},
        SessionCase{"no X server for X11 programs", {"", "wayland", "GNOME", "", "6.4.2"}, false},
        SessionCase{"GNOME on X11", {"", "x11", "GNOME", ":0", "6.4.2"}, false},
        SessionCase{"no session type", {"", "", "GNOME", ":0", "6.4.2"}, false},
        SessionCase{"KDE on Wayland", {"", "wayland", "KDE", ":0", "6.4.2"}, false},
        SessionCase{
            "a desktop whose name holds GNOME", {"", "wayland", "GNOME-Flashback", ":0", "6.4.2"}, false},
        SessionCase{"sway", {"", "wayland", "sway", ":0", "6.4.2"}, false},
        SessionCase{"an unreadable Qt version", {"", "wayland", "GNOME", ":0", "six"}, false}));

namespace {

struct TitleBarCase {
    const char *What;
    const char *QtVersion, *Platform, *Desktop, *Asked, *Layout;
    bool LackClose;
};

void PrintTo(const TitleBarCase &C, std::ostream *Out)
{
    *Out << C.What;
}

class TitleBarsUnderGnome : public ::testing::TestWithParam<TitleBarCase> {};

} // namespace

TEST_P(TitleBarsUnderGnome, LackCloseOnlyWithoutTheLayoutFromThePortal)
{
    const TitleBarCase &C = GetParam();
    EXPECT_EQ(GnomeTitleBars::LackClose(QString::fromLatin1(C.QtVersion), QString::fromLatin1(C.Platform),
                                        QString::fromLatin1(C.Desktop), QString::fromLatin1(C.Asked),
                                        QString::fromLatin1(C.Layout)),
              C.LackClose)
        << C.What;
}

INSTANTIATE_TEST_SUITE_P(
    Workarounds, TitleBarsUnderGnome,
    ::testing::Values(
        TitleBarCase{"no portal", "6.8.2", "wayland", "GNOME", "", "", true},
        TitleBarCase{"no portal, the first Qt to draw them", "6.8.0", "wayland", "GNOME", "", "", true},
        TitleBarCase{"GNOME's layout from the portal", "6.8.2", "wayland", "GNOME", "", "appmenu:close",
                     false},
        TitleBarCase{"a layout of the player's", "6.9.1", "wayland", "GNOME", "", "close:", false},
        TitleBarCase{"Qt 6.4 draws no GNOME title bars", "6.4.2", "wayland", "GNOME", "", "", false},
        TitleBarCase{"title bars asked for", "6.8.2", "wayland", "GNOME", "bradient", "", false},
        TitleBarCase{"through XWayland", "6.8.2", "xcb", "GNOME", "", "", false},
        TitleBarCase{"KDE", "6.8.2", "wayland", "KDE", "", "", false}));

TEST(Workarounds, NoneIsArmedOnTheOffscreenPlatform)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    QWidget Window;
    EXPECT_FALSE(RepaintWhenExposed(&Window));
    EXPECT_FALSE(PassOnBlockedCloseRequests(&Window));
    EXPECT_FALSE(WhenDestroyedFromOutside(&Window, [] {}));
    EXPECT_FALSE(Shutdown::EndBeforeTeardown(0)) << "the teardown runs as usual";
    // Asked for offscreen, the game never turns to XWayland.
    EXPECT_FALSE(GnomeXWayland::PreferWhereBetter(QString()));
    EXPECT_FALSE(KeepFixedSizeWindowsUnmaximised(*qApp));
    EXPECT_FALSE(ActivateBoxesOverBlockedWindows(*qApp));
    EXPECT_FALSE(QuietTextInputLeavingClosedWindows());
    EXPECT_FALSE(GnomeTitleBars::KeepACloseButton());
    EXPECT_FALSE(TKeyRepeats(&Window).Armed());
}

namespace {

// A key event as Qt's X11 client makes it: the key, its X key code, and
// the server's time in milliseconds.
void SendKey(QWidget &To, QEvent::Type Type, int Key, quint32 Code, quint64 Time, bool Repeat = false)
{
    QKeyEvent Event(Type, Key, Qt::NoModifier, Code, 0, 0, QString(), Repeat);
    Event.setTimestamp(Time);
    QApplication::sendEvent(&To, &Event);
}

} // namespace

TEST(KeyRepeats, OnXAPressAtTheTimeOfTheSameKeysReleaseIsARepeat)
{
    QWidget Window;
    const TKeyRepeats OnX(&Window, QStringLiteral("xcb"));
    const TKeyRepeats Elsewhere(&Window, QStringLiteral("wayland"));
    ASSERT_TRUE(OnX.Armed());
    // Whether a watch takes a press so made for a repeat.
    const auto Repeats = [](const TKeyRepeats &Watch, int Key, quint32 Code, quint64 Time,
                            bool Repeat = false) {
        QKeyEvent Event(QEvent::KeyPress, Key, Qt::NoModifier, Code, 0, 0, QString(), Repeat);
        Event.setTimestamp(Time);
        return Watch.Repeats(Event);
    };
    // Space (X key code 65) held: the server's repeats, as xev shows them,
    // each a release and a press at one time.
    SendKey(Window, QEvent::KeyPress, Qt::Key_Space, 65, 1000);
    SendKey(Window, QEvent::KeyRelease, Qt::Key_Space, 65, 1660);
    EXPECT_TRUE(Repeats(OnX, Qt::Key_Space, 65, 1660));
    EXPECT_FALSE(Repeats(Elsewhere, Qt::Key_Space, 65, 1660)) << "other platforms say it themselves";
    EXPECT_TRUE(Repeats(Elsewhere, Qt::Key_Space, 65, 1660, true));
    // Let go, and pressed again later: a new press.
    SendKey(Window, QEvent::KeyRelease, Qt::Key_Space, 65, 1700);
    EXPECT_FALSE(Repeats(OnX, Qt::Key_Space, 65, 1790));
    // Another key at the very time: a press of its own.
    EXPECT_FALSE(Repeats(OnX, Qt::Key_Return, 36, 1700));
    // The repeats Qt does tell.
    EXPECT_TRUE(Repeats(OnX, Qt::Key_Space, 65, 1790, true));
}

namespace {

// Runs Body in a child process and waits for its end, at most Bound; its
// exit status, or -1 when it was still running (and is ended) or did not
// exit by itself.
int ChildStatus(const std::function<void()> &Body, std::chrono::seconds Bound)
{
    const pid_t Child = fork();
    if (Child == 0) {
        Body();
        _exit(99);
    }
    const auto Until = std::chrono::steady_clock::now() + Bound;
    int Status = 0;
    while (waitpid(Child, &Status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > Until) {
            kill(Child, SIGKILL);
            waitpid(Child, &Status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
}

// A teardown that never ends, as Qt's Wayland client's can.
[[noreturn]] void HangForever()
{
    for (;;)
        pause();
}

} // namespace

TEST(Shutdown, EndsAtOnceWithTheGamesStatusAndItsOutputWhereTheTeardownCanDeadlock)
{
    // The child's output goes through a pipe, held back in a buffer as it
    // is when it is not a terminal; the teardown that follows never ends.
    const auto Run = [](int Status, const char16_t *Platform, std::string &Output) {
        int Pipe[2];
        if (pipe(Pipe) != 0)
            return -2;
        const int Got = ChildStatus(
            [&] {
                dup2(Pipe[1], STDOUT_FILENO);
                close(Pipe[0]);
                std::setvbuf(stdout, nullptr, _IOFBF, 4096);
                std::fputs("Colonne 4", stdout);
                if (!Shutdown::EndBeforeTeardown(Status, Platform, QVersionNumber(6, 8, 2)))
                    _exit(98);
                HangForever();
            },
            std::chrono::seconds(15));
        close(Pipe[1]);
        char Buffer[64];
        Output.clear();
        for (ssize_t Read; (Read = read(Pipe[0], Buffer, sizeof Buffer)) > 0;)
            Output.append(Buffer, static_cast<std::size_t>(Read));
        close(Pipe[0]);
        return Got;
    };
    std::string Output;
    for (const int Status : {0, 1, 3}) {
        EXPECT_EQ(Run(Status, u"wayland", Output), Status) << "ended with the game's status, not cut later";
        EXPECT_EQ(Output, "Colonne 4") << "what the game wrote is not lost";
    }
    // Elsewhere the teardown runs as it will.
    EXPECT_EQ(Run(0, u"xcb", Output), 98);
}

TEST(Maximising, GivesAFixedSizeWindowItsSizeBackButLetsAGrowingOneBe)
{
    RefuseMaximisingFixedSizeWindows(*qApp);
    QWidget Fixed;
    Fixed.setFixedSize(332, 450);
    QWidget Growing;
    Growing.resize(332, 450);
    Fixed.show();
    Growing.show();
    Fixed.setWindowState(Qt::WindowMaximized);
    Growing.setWindowState(Qt::WindowMaximized);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Fixed.isMaximized(); }, 2000))
        << "the fixed-size window stays maximised";
    EXPECT_EQ(Fixed.size(), QSize(332, 450));
    QCoreApplication::processEvents(); // what was due with the fixed-size window's
    EXPECT_TRUE(Growing.isMaximized()) << "a window that may grow was refused its maximising";
}

namespace {

// A window that counts the close requests reaching it and refuses each, as
// the game's window refuses one while a box holds the game.
class TRefusingWindow : public QWidget {
public:
    int Requests = 0;

protected:
    void closeEvent(QCloseEvent *Event) override
    {
        ++Requests;
        Event->ignore();
    }
};

} // namespace

TEST(BlockedClose, ARequestWhileABoxIsOpenReachesTheWindowOnce)
{
    TRefusingWindow Window;
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    ASSERT_TRUE(PassOnBlockedCloseRequests(&Window, u"xcb"));
    QDialog Box(&Window);
    Box.setModal(true);
    Box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Box));
    // The window manager's close, as it reaches Qt.
    QWindowSystemInterface::handleCloseEvent(Window.windowHandle());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Window.Requests > 0; }, 5000)) << "the request vanished";
    // The window's answer is the window's: passed on once, the request is
    // not passed on again as the window answers it (from Qt 6.8 the
    // window's own close goes the window system's way too), however long
    // the box stays open.
    for (int Turn = 0; Turn < 20; ++Turn)
        QCoreApplication::processEvents();
    EXPECT_EQ(Window.Requests, 1);
    EXPECT_TRUE(Window.isVisible());
}

TEST(BlockedClose, ARequestForAnotherWindowTheBoxHoldsIsNotTheWindows)
{
    TRefusingWindow Window;
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    ASSERT_TRUE(PassOnBlockedCloseRequests(&Window, u"xcb"));
    // Another window of the game's (the names dialog, say), and over both
    // a box.
    TRefusingWindow Other;
    Other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Other));
    QDialog Box(&Window);
    Box.setModal(true);
    Box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Box));
    // The other window's close first, then the window's own.
    QWindowSystemInterface::handleCloseEvent(Other.windowHandle());
    QWindowSystemInterface::handleCloseEvent(Window.windowHandle());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Window.Requests > 0; }, 5000)) << "the request vanished";
    for (int Turn = 0; Turn < 20; ++Turn)
        QCoreApplication::processEvents();
    EXPECT_EQ(Window.Requests, 1) << "the other window's request reached the window";
}

namespace {

QStringList Passed;
void Catch(QtMsgType, const QMessageLogContext &, const QString &Text)
{
    Passed << Text;
}

} // namespace

TEST(QtWarnings, DropOnlyTheTextInputLeavingAWindowAlreadyGone)
{
    const QtMessageHandler Before = qInstallMessageHandler(Catch);
    DropTextInputLeavesOfClosedWindows();
    const QLoggingCategory TextInput("qt.qpa.wayland.textinput");
    const QLoggingCategory Other("qt.qpa.wayland");
    const QString Gone =
        QStringLiteral("virtual void QtWaylandClient::QWaylandTextInputv3::zwp_text_input_v3_leave("
                       "wl_surface*) Got leave event for surface 0x0 focused surface 0x55d0c0ffee00");
    const QString OtherSurface =
        QStringLiteral("virtual void QtWaylandClient::QWaylandTextInputv3::zwp_text_input_v3_leave("
                       "wl_surface*) Got leave event for surface 0x55d0c0ffee10 focused surface "
                       "0x55d0c0ffee00");
    qCWarning(TextInput, "%s", qUtf8Printable(Gone));
    qCWarning(TextInput, "%s", qUtf8Printable(OtherSurface));
    qCWarning(Other, "%s", qUtf8Printable(Gone));
    qInstallMessageHandler(Before);
    EXPECT_EQ(Passed, QStringList({OtherSurface, Gone}));
}

TEST(BlockedWindows, AWindowAModalBoxBlocksHandsTheKeyboardBackToTheBox)
{
    BringBoxesOverBlockedWindows(*qApp);
    QWidget Window;
    Window.show();
    Window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    QDialog Box(&Window);
    bool WindowWasActive = false, BoxBack = false;
    QTimer::singleShot(0, [&] {
        if (QTest::qWaitForWindowActive(&Box)) {
            // As a compositor that knows nothing of modal boxes does, when
            // the player clicks the window the box blocks.
            Window.activateWindow();
            WindowWasActive = QTest::qWaitFor([&] { return Window.isActiveWindow(); }, 5000);
            BoxBack = QTest::qWaitFor([&] { return Box.isActiveWindow(); }, 5000);
        }
        Box.reject();
    });
    Box.exec();
    EXPECT_TRUE(WindowWasActive) << "the window system did not give the window the keyboard";
    EXPECT_TRUE(BoxBack) << "the keyboard stayed with the window the box blocks";
}

TEST(StartGuard, AStartThatSucceedsPassesOnWhatQtSaid)
{
    Passed.clear();
    const QtMessageHandler Before = qInstallMessageHandler(Catch);
    {
        TStartGuard Guard(QStringLiteral("colvane4"), QString());
        qWarning("said while starting");
        EXPECT_TRUE(Passed.isEmpty()) << "held until the start is over";
        Guard.Release();
        qWarning("said once started");
    }
    qInstallMessageHandler(Before);
    EXPECT_EQ(Passed, QStringList({"said while starting", "said once started"}));
}

TEST(StartGuard, AfterARefusalQtsMessagesGoWhereTheyWentBefore)
{
    Passed.clear();
    const QtMessageHandler Before = qInstallMessageHandler(Catch);
    {
        TStartGuard Guard(QStringLiteral("colvane4"), QString());
        qWarning("said while starting");
        Guard.Refuse(QStringLiteral("aucun écran n'y peut rien"));
        // The program ends with status 1; what Qt says as it goes, as the
        // application object ends, goes on as ever.
        qWarning("said after the refusal");
    }
    qInstallMessageHandler(Before);
    EXPECT_EQ(Passed, QStringList({"said after the refusal"}));
}
