// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/closeprotocol.h"

#include "platform/application/application.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <utility>

TCloseProtocol::TCloseProtocol(QWidget &Window, std::function<bool()> Question)
    : Window(Window), Question(std::move(Question))
{
}

bool TCloseProtocol::CloseRequested()
{
    // The close a "Oui" asked for, the session's end (the application's
    // quit), and a window another program destroyed close at once.
    if (FCloseAgreed || FWindowGone || TApplication::CarryingOutQuit())
        return true;
    // While a box holds the game (a result, the names dialog, the question
    // itself), the request brings it to the front: it is what the player
    // must answer first, and it shows why the window did not close. Asked
    // once the box closed, the question would come unbidden. A Wayland
    // compositor lets no program give the focus to a window of its own:
    // there the question is asked at once, in a window of its own, which
    // the compositor shows in front.
    if (QWidget *Box = QApplication::activeModalWidget();
        Box && Box != &Window && !QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        Box->raise();
        Box->activateWindow();
        return false;
    }
    // Any other request is refused here, and asked about from the message
    // loop once this close is over. Outside one, the window system's
    // requests do not reach a window its question holds, and the
    // program's own meet the question due.
    if (!FConfirming) {
        FConfirming = true;
        QTimer::singleShot(0, this, &TCloseProtocol::ConfirmClose);
    }
    return false;
}

void TCloseProtocol::WindowGone()
{
    // Nothing left to play on, nor anyone to ask: the game ends.
    FWindowGone = true;
    Window.close();
}

void TCloseProtocol::ConfirmClose()
{
    FConfirming = false;
    if (!Window.isVisible()) // closed meanwhile: the session ended
        return;
    if (!Ask())
        return;
    FCloseAgreed = true;
    Window.close();
    FCloseAgreed = false;
}

bool TCloseProtocol::Ask()
{
    if (std::exchange(FConfirming, true)) // the one already due or open answers
        return false;
    const bool Agreed = Question();
    FConfirming = false;
    return Agreed;
}

bool TCloseProtocol::SessionEndQuery()
{
    return Ask();
}

void TCloseProtocol::CommitDataRequest(TSessionEnd &Session)
{
    if (!Session.AllowsInteraction())
        return;
    // A refusal cancels, and says nothing more: a talk reported over first
    // would tell the session manager that the game agrees.
    if (SessionEndQuery())
        Session.Release();
    else
        Session.Cancel();
}
