#pragma once

// The players' names dialog: two edits, "OK" enabled only when both names
// are non-empty once trimmed and differ, and "Annuler". Created hidden with
// the main window and shown modally by its "Options" command; hidden, never
// destroyed, between openings, so its edits keep what was typed until the
// next opening loads the stored names again.

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TfrmMain;

class TfrmParam : public QDialog {
public:
    static constexpr int ClientWidth = 305;
    static constexpr int ClientHeight = 169;

    explicit TfrmParam(TfrmMain &frmMain);

    // Shows the dialog and waits until it closes; the result is Accepted
    // after "OK", Rejected otherwise.
    int ShowModal();

    QPushButton *cmdOk;
    QPushButton *cmdCancel;
    QGroupBox *GroupBox1;
    QLabel *Label1;
    QLabel *Label2;
    QLineEdit *txtPlayer1;
    QLineEdit *txtPlayer2;

    void cmdOkClick();
    void cmdCancelClick();
    void VerifyPlayersNames();
    void FormShow();

    // A name with every character of code 32 or less cut from both ends.
    static QString TrimName(const QString &Name);

protected:
    void showEvent(QShowEvent *Event) override;
    bool event(QEvent *Event) override;
    void done(int Result) override;

private:
    TfrmMain &frmMain;
    QWidget *FLastFocus = nullptr;    // what had the focus when the dialog last closed
    QWidget *FPendingFocus = nullptr; // where the focus goes once the dialog is active
};
