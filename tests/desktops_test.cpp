// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Guards what the game chooses for the desktop it meets: XWayland under
// GNOME on Wayland where Qt cannot say a box is a dialog (before 6.8), and
// nowhere else; Qt's title bars with a close button where GNOME's kind
// would have none (Qt 6.8 on, no answer from the desktop portal); and that
// a fixed-size window maximised by a title bar gets its size back at once,
// while a window that may grow stays maximised; and that of Qt's warnings
// only the one for a text input leaving a window already gone is dropped.
#include "platform/workarounds/gnometitlebars.h"
#include "platform/workarounds/gnomexwayland.h"
#include "platform/workarounds/textinputleave.h"
#include "platform/workarounds/unmaximised.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Checks four workarounds, two by table and two live. A table row holds a description, the inputs
// and the expected answer. The TEST_P body hands the inputs to one function and prints the
// description when the answer differs, so a new situation needs only a new row. The last two tests
// act on state of the whole process: one works on the QApplication and two real windows, and needs
// the application to exist already; the other swaps Qt's message handler and puts the earlier one
// back.
struct SessionCase {
    const char *What;
    GnomeXWayland::TSession Session;
    bool XWayland;
};

class ChoosingXWayland : public ::testing::TestWithParam<SessionCase> {};

} // namespace

TEST_P(ChoosingXWayland, OnlyUnderGnomeOnWaylandBeforeQt68)
{
    const SessionCase &C = GetParam();
    EXPECT_EQ(GnomeXWayland::Prefers(C.Session), C.XWayland) << C.What;
}

// Each row that expects false differs from the first row in exactly one text, so a failure points
// at the one condition that was missed. The desktop is a list split at colons and has to match by
// whole entries: "ubuntu:GNOME" counts, "GNOME-Flashback" does not. Version 6.10.0 needs a
// comparison by number, since as text it would sort before 6.8.
INSTANTIATE_TEST_SUITE_P(
    Desktops, ChoosingXWayland,
    ::testing::Values(
        SessionCase{"Debian 12's GNOME", {"", "wayland", "GNOME", ":0", "6.4.2"}, true},
        SessionCase{"GNOME under another name first", {"", "wayland", "ubuntu:GNOME", ":0", "6.4.2"}, true},
        SessionCase{"GNOME Classic", {"", "wayland", "GNOME-Classic:GNOME", ":0", "6.4.2"}, true},
        SessionCase{"the desktop in lower case", {"", "Wayland", "gnome", ":0", "6.7.3"}, true},
        SessionCase{"Debian 13's Qt speaks xdg-dialog", {"", "wayland", "GNOME", ":0", "6.8.2"}, false},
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
    // The rows fill these by position and all five are plain strings, so two swapped values would
    // still compile. Keep the order the same here and in the rows.
    const char *QtVersion, *Platform, *Desktop, *Asked, *Layout;
    bool LackClose;
};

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

// The first two rows differ only in the layout, which alone turns the answer from true to false.
// The last four each change one other input of the first row: version, title bars asked for,
// platform, desktop.
INSTANTIATE_TEST_SUITE_P(
    Desktops, TitleBarsUnderGnome,
    ::testing::Values(
        TitleBarCase{"no portal", "6.8.2", "wayland", "GNOME", "", "", true},
        TitleBarCase{"GNOME's layout from the portal", "6.8.2", "wayland", "GNOME", "", "appmenu:close",
                     false},
        TitleBarCase{"a layout of the player's", "6.9.1", "wayland", "GNOME", "", "close:", false},
        TitleBarCase{"Qt 6.4 draws no GNOME title bars", "6.4.2", "wayland", "GNOME", "", "", false},
        TitleBarCase{"title bars asked for", "6.8.2", "wayland", "GNOME", "bradient", "", false},
        TitleBarCase{"through XWayland", "6.8.2", "xcb", "GNOME", "", "", false},
        TitleBarCase{"KDE", "6.8.2", "wayland", "KDE", "", "", false}));

TEST(Maximising, GivesAFixedSizeWindowItsSizeBackButLetsAGrowingOneBe)
{
    RefuseMaximisingFixedSizeWindows(*qApp);
    // Both windows get the same 332 by 450 size and differ only in whether it is fixed, so a
    // different outcome can come from nothing else.
    QWidget Fixed;
    Fixed.setFixedSize(332, 450);
    QWidget Growing;
    Growing.resize(332, 450);
    Fixed.show();
    Growing.show();
    Fixed.setWindowState(Qt::WindowMaximized);
    Growing.setWindowState(Qt::WindowMaximized);
    // The state is undone while events are handled, so this runs the event loop until it is gone,
    // for at most 2000 ms. The size is compared only afterwards, as it means nothing while the
    // window is still maximised.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Fixed.isMaximized(); }, 2000))
        << "the fixed-size window stays maximised";
    EXPECT_EQ(Fixed.size(), QSize(332, 450));
    QCoreApplication::processEvents(); // what was due with the fixed-size window's
    EXPECT_TRUE(Growing.isMaximized()) << "a window that may grow was refused its maximising";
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
    // Catch goes in before the filter is set up, so that what the filter lets through ends in
    // Passed. The handler returned here is put back before the comparison, which keeps later tests
    // from writing into Passed.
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
    // The same text as the first warning, but from another category, so it has to pass: text and
    // category must both match for a drop. Of the three warnings, the second and this one remain,
    // in that order.
    qCWarning(Other, "%s", qUtf8Printable(Gone));
    qInstallMessageHandler(Before);
    EXPECT_EQ(Passed, QStringList({OtherSurface, Gone}));
}
