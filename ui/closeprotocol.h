// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How the main window closes. A request to close it (its close button,
// "Quitter", the window system's) is refused as it arrives and asked about
// from the message loop, once however many requests come meanwhile: while
// a close is under way, Qt takes a second request for that same close and
// would end the game unasked. A "Oui" closes the window. A request that
// comes while a box holds the game (a result, the names dialog, the
// question) brings that box to the front and activates it instead, where
// the window system lets a program do so (not on Wayland, where the
// question is asked over the box). The end of the desktop session asks the
// same question, when the session manager lets the game talk; the end
// itself, when it comes, closes the window without asking again, and so
// does the loss of the window to another program.

#include <QObject>

#include <functional>

class QWidget;

// What the desktop's session manager lets the game do while the session
// ends; the program passes Qt's session manager through it.
class TSessionEnd {
public:
    virtual ~TSessionEnd() = default;
    // Asks to talk to the player; false when the session refuses.
    virtual bool AllowsInteraction() = 0;
    // The talk with the player is over.
    virtual void Release() = 0;
    // Asks the session not to end.
    virtual void Cancel() = 0;
};

class TCloseProtocol : public QObject {
    Q_OBJECT

public:
    // Question asks the player whether to quit: true for "Oui".
    TCloseProtocol(QWidget &Window, std::function<bool()> Question);

    // From the window's closeEvent: true when this close goes ahead now.
    bool CloseRequested();
    // Another program destroyed the window: it closes, unasked.
    void WindowGone();

    // The desktop session is about to end: asks like any other close
    // request; false refuses the end.
    bool SessionEndQuery();
    // The session manager's request to save before the session ends.
    void CommitDataRequest(TSessionEnd &Session);

private:
    // Asks the question of a close request, from the message loop, and
    // closes the window on a "Oui".
    void ConfirmClose();
    // Asks, unless a question is due or open already (false).
    bool Ask();

    QWidget &Window;
    std::function<bool()> Question;
    bool FConfirming = false;  // a question is due or open
    bool FCloseAgreed = false; // the player said "Oui": the close under way ends the game
    bool FWindowGone = false;  // another program destroyed the window
};
