// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The game's application object. Two things the desktop's own application
// object does that Qt's does not:
// - an error raised inside a handler is shown in a plain box (the
//   application's title, the error's message, one "OK") and the game goes
//   on, instead of ending the program;
// - it tells whether the quit it was asked for is being carried out, so a
//   window can tell the close that carries out the end of the desktop
//   session from one a player asks for.

#include <QApplication>
#include <QTranslator>

#include <exception>

// It also speaks French throughout: Qt's own texts (an edit's context menu,
// say) come from Qt's French catalogue, and assistive tools see the
// game's controls for what they are.
class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int &argc, char **argv);

    bool notify(QObject *Receiver, QEvent *Event) override;

    // True while the application handles a request to quit (the session
    // manager's, or quit()), during which it closes its windows.
    static bool CarryingOutQuit();

    // Shows an error from a handler. While one is shown, later ones go to
    // standard error only, so a handler that fails at every tick cannot
    // pile up boxes.
    static void ShowError(const QString &Message);

protected:
    bool event(QEvent *Event) override;

private:
    QTranslator FQtTranslator;
    bool FCarryingOutQuit = false;
    bool FShowingError = false;
};

// Runs one of the game's handlers; an error it raises is shown as the
// application shows it, and the event that ran it ends there. The controls
// and timers call their handlers through it, so an error never unwinds
// through the toolkit's own frames.
template <typename Handler> void Guarded(Handler &&Run)
{
    try {
        Run();
    } catch (const std::exception &Error) {
        TApplication::ShowError(QString::fromLocal8Bit(Error.what()));
    } catch (...) {
        TApplication::ShowError(TApplication::tr("Erreur inconnue"));
    }
}
