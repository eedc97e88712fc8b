// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/game.h"

#include "assets/pictures.h"
#include "platform/application/application.h"
#include "platform/application/processlimits.h"
#include "platform/application/screensettings.h"
#include "platform/console/console.h"
#include "platform/toplevel/messageboxes.h"
#include "platform/workarounds/blockedactivation.h"
#include "platform/workarounds/closedstreams.h"
#include "platform/workarounds/gnometitlebars.h"
#include "platform/workarounds/gnomexwayland.h"
#include "platform/workarounds/mallocarenas.h"
#include "platform/workarounds/shutdown.h"
#include "platform/workarounds/startguard.h"
#include "platform/workarounds/textinputleave.h"
#include "platform/workarounds/threadstarts.h"
#include "platform/workarounds/unmaximised.h"
#include "ui/analysis.h"
#include "ui/commandline.h"
#include "ui/umain_01.h"
#include "ui/uparam.h"

#include <QSessionManager>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Qt's session manager, as the main window sees a session end.
class TQtSessionEnd : public TSessionEnd {
public:
    explicit TQtSessionEnd(QSessionManager &Manager) : Manager(Manager) {}
    bool AllowsInteraction() override { return Manager.allowsInteraction(); }
    void Release() override { Manager.release(); }
    void Cancel() override { Manager.cancel(); }

private:
    QSessionManager &Manager;
};

// Why a write failed, in French, for the common causes.
QString WriteError(int Error)
{
    switch (Error) {
    case ENOSPC:
        return QStringLiteral("plus de place sur le périphérique");
    case EBADF:
        return QStringLiteral("la sortie standard est fermée");
    case EPIPE:
        return QStringLiteral("plus personne ne lit la sortie standard");
    default:
        return QString::fromLocal8Bit(std::strerror(Error));
    }
}

// Prints Text, what the command line asked for, on standard output. A
// text not written whole (the output closed, a full disk) fails, said on
// standard error.
int Print(const TCommandLine &Line, const QString &Text, const TClosedStreams &Closed)
{
    errno = 0;
    // A closed output now writes to nothing, which is no success either.
    if (!Closed.Output && WriteText(stdout, Text))
        return EXIT_SUCCESS;
    const int Error = Closed.Output ? EBADF : errno;
    const QString What = Line.Action == TCommandLine::ShowHelp      ? QStringLiteral("l'aide")
                         : Line.Action == TCommandLine::ShowVersion ? QStringLiteral("la version")
                                                                    : QStringLiteral("l'analyse");
    WriteText(stderr, QStringLiteral("%1\u00a0: impossible d'écrire %2\u00a0: %3.\n")
                          .arg(Line.Program, What, WriteError(Error)));
    return EXIT_FAILURE;
}

} // namespace

int RunGame(int argc, char **argv)
{
    const TClosedStreams Closed = FillClosedStreams();
    ProcessLimits::RaiseOpenFiles();
    const TCommandLine Line = ReadCommandLine(ProgramArguments(argc, argv));
    switch (Line.Action) {
    case TCommandLine::ShowHelp:
    case TCommandLine::ShowVersion:
        return Print(Line, Line.Text, Closed);
    case TCommandLine::Analyse: {
        const TAnalysisAnswer Answer = AnalyseMoves(Line.Program, Line.Moves);
        if (Answer.Status != EXIT_SUCCESS) {
            WriteText(stderr, Answer.Text);
            return Answer.Status;
        }
        return Print(Line, Answer.Text, Closed);
    }
    case TCommandLine::Refuse:
        WriteText(stderr, Line.Text);
        return CommandLineRefused;
    case TCommandLine::Play:
        break;
    }

    TStartGuard Guard(Line.Program, Line.Platform);
    // A scale no screen has would make a window Qt cannot draw.
    if (const QString Why = ScreenSettings::RefusedSetting(); !Why.isEmpty()) {
        Guard.Refuse(Why);
        return EXIT_FAILURE;
    }
    // Limits the start would not survive.
    if (const QString Why = ProcessLimits::Refused(); !Why.isEmpty()) {
        Guard.Refuse(Why);
        return EXIT_FAILURE;
    }
    // In a limited memory, the threads take as little of it as they can;
    // where the system may refuse a thread, Qt draws on none made later.
    ShareOneMallocArena(ProcessLimits::MemoryLimited());
    ThreadStarts::KeepDrawingOffNewThreads(ProcessLimits::ThreadsUncertain());
    // Under GNOME on Wayland, through XWayland where Qt's Wayland client
    // cannot say a box is a dialog.
    GnomeXWayland::PreferWhereBetter(Line.Platform);
    TApplication Application(argc, argv);
    if (const QString Why = ScreenSettings::RefusedScreen(); !Why.isEmpty()) {
        Guard.Refuse(Why);
        Shutdown::EndBeforeTeardown(EXIT_FAILURE);
        return EXIT_FAILURE;
    }
    ThreadStarts::StartAccessibilityBridge();
    Guard.Release();
    // What Qt's Wayland client gets wrong on the desktops the game meets.
    QuietTextInputLeavingClosedWindows();
    KeepFixedSizeWindowsUnmaximised(Application);
    ActivateBoxesOverBlockedWindows(Application);
    GnomeTitleBars::KeepACloseButton();
    // Ties the window to the menu entry, for task bars and compositors: by
    // its desktop file's name, and on X by the window's class, which is the
    // application's name, whichever of its two commands started it.
    QGuiApplication::setDesktopFileName(QStringLiteral(COLVANE_APP_ID));
    QCoreApplication::setApplicationName(QStringLiteral("Colvane4"));

    // Without its pictures the game would show blank boxes: say so and stop.
    const QStringList Missing = Pictures::Unreadable();
    if (!Missing.isEmpty()) {
        WriteText(stderr,
                  QStringLiteral("%1: %2\n")
                      .arg(ApplicationTitle(), TApplication::tr("image intégrée manquante ou illisible : %1")
                                                   .arg(Missing.join(QStringLiteral(", ")))));
        Shutdown::EndBeforeTeardown(EXIT_FAILURE);
        return EXIT_FAILURE;
    }
    auto frmMain = std::make_unique<TfrmMain>();
    // Made when "Options" first opens it; the main window, its parent,
    // destroys it.
    frmMain->SetParamDialog([Main = frmMain.get()] { return new TfrmParam(*Main); });
    QObject::connect(&Application, &QGuiApplication::commitDataRequest, frmMain.get(),
                     [Main = frmMain.get()](QSessionManager &Manager) {
                         TQtSessionEnd Session(Manager);
                         Main->CommitDataRequest(Session);
                     });

    if (Line.ComputerSide != 0)
        frmMain->PlayAgainstComputer(Line.ComputerSide,
                                     static_cast<TComputerPlayer::TLevel>(Line.ComputerLevel));
    frmMain->show();
    // One icon for every window, the boxes' too, whose pictures are read
    // once. Given to the application once the main window has its own: a
    // window Qt makes for X takes the application's icon first, then its
    // own, which would send X the same pictures twice.
    Application.setWindowIcon(frmMain->windowIcon());
    const int Status = Application.exec();
    // The game's windows go first, whatever comes after: what they hold is
    // freed, and a fault in that shows.
    frmMain.reset();
    Shutdown::EndBeforeTeardown(Status);
    return Status;
}
