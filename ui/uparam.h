// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The players' names dialog: it edits the names it is given, in two edits, "OK" enabled only when both names
// are non-empty once trimmed and differ, and "Annuler". Created hidden with
// the main window and shown modally by its "Options" command; hidden, never
// destroyed, between openings, so its edits keep what was typed until the
// next opening loads the names it is given again. "OK" tells the owner
// the names agreed to; the dialog stores nothing itself.

#include "ui/windowdesign.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace testing_window {
class ParamProbe;
}

class TfrmParam : public QDialog {
    Q_OBJECT

public:
    static constexpr int ClientWidth = ParamDesign::ClientWidth;
    static constexpr int ClientHeight = ParamDesign::ClientHeight;

    // The dialog of a window, which owns it.
    explicit TfrmParam(QWidget &Owner);

    // The names the next opening shows.
    void SetNames(const QString &Player1Name, const QString &Player2Name);
    // The player the computer plays (1 or 2; 0 when two people play):
    // its name is the computer's own, shown greyed and not edited.
    void SetComputerPlayer(int Player);

    // Shows the dialog and waits until it closes; the result is Accepted
    // after "OK", Rejected otherwise.
    int ShowModal();

    // A name with every character of code 32 or less cut from both ends.
    static QString TrimName(const QString &Name);

signals:
    // "OK": the names as typed, untrimmed.
    void namesChanged(const QString &Player1Name, const QString &Player2Name);

protected:
    void showEvent(QShowEvent *Event) override;
    bool event(QEvent *Event) override;
    void done(int Result) override;

private:
    // The tests' one way inside (tests/window_testing.h).
    friend class testing_window::ParamProbe;

    // Handlers, as the design binds them.
    void cmdOkClick();
    void cmdCancelClick();
    void VerifyPlayersNames();
    void FormShow();

    QPushButton *cmdOk;
    QPushButton *cmdCancel;
    QGroupBox *GroupBox1;
    QLabel *Label1;
    QLabel *Label2;
    QLineEdit *txtPlayer1;
    QLineEdit *txtPlayer2;

    QString FPlayer1Name, FPlayer2Name;
    QWidget *FLastFocus = nullptr;    // what had the focus when the dialog last closed
    QWidget *FPendingFocus = nullptr; // where the focus goes once the dialog is active
};
