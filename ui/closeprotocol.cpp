// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/closeprotocol.h"

#include "platform/application/application.h"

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
