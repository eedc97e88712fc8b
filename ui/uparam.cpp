// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/uparam.h"

#include "assets/pictures.h"
#include "platform/application/application.h"
#include "platform/text/fonts.h"
#include "platform/toplevel/placement.h"
#include "platform/widgets/systemcolors.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include <limits>

namespace {

QLabel *Caption(QWidget *Parent, const QString &Text, int Left, int Top)
{
    auto *Label = new QLabel(Parent);
    // Plain text keeps any markup characters in a translated caption as they are; by default the
    // label would guess the format.
    Label->setTextFormat(Qt::PlainText);
    Label->setText(Text);
    Label->move(Left, Top);
    Label->adjustSize();
    return Label;
}

QLineEdit *NameEdit(QWidget *Parent, int Left, int Top)
{
    auto *Edit = new QLineEdit(Parent);
    Edit->setGeometry(Left, Top, 185, 21);
    Edit->setMaxLength(std::numeric_limits<int>::max()); // no limit of its own
    return Edit;
}

} // namespace

TfrmParam::TfrmParam(QWidget &Owner)
    : QDialog(&Owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(tr("Paramètres"));
    setFixedSize(ClientWidth, ClientHeight);
    move(ParamDesign::Position);
    KeepOnScreen(this);
    // The design's button face and window text, both: fixing the ground
    // alone would hide the captions under a scheme whose text is light
    // (white on light grey under high contrast). The edits and buttons
    // keep the system's colours, each with its own ground.
    QPalette Face = palette();
    Face.setColor(QPalette::Window, SystemColors::BtnFace);
    Face.setColor(QPalette::WindowText, SystemColors::WindowText);
    setPalette(Face);
    setFont(DesignFont("MS Sans Serif", 11));

    cmdOk = new QPushButton(Pictures::CheckMark(), tr("OK"), this);
    cmdOk->setGeometry(126, 136, 75, 25);
    cmdOk->setEnabled(false);
    cmdOk->setDefault(true);
    cmdCancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), tr("Annuler"), this);
    cmdCancel->setGeometry(222, 136, 75, 25);

    GroupBox1 = new QGroupBox(tr("Nom des joueurs :"), this);
    GroupBox1->setGeometry(8, 16, 289, 113);
    Label1 = Caption(GroupBox1, tr("Joueur 1"), 24, 32);
    Label2 = Caption(GroupBox1, tr("Joueur 2"), 24, 64);
    txtPlayer1 = NameEdit(GroupBox1, 80, 28);
    txtPlayer2 = NameEdit(GroupBox1, 80, 60);
    // Each caption names its edit, for assistive tools.
    Label1->setBuddy(txtPlayer1);
    Label2->setBuddy(txtPlayer2);

    setTabOrder(cmdOk, cmdCancel);
    setTabOrder(cmdCancel, txtPlayer1);
    setTabOrder(txtPlayer1, txtPlayer2);

    connect(cmdOk, &QPushButton::clicked, this, [this] { Guarded([this] { cmdOkClick(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { Guarded([this] { cmdCancelClick(); }); });
    connect(txtPlayer1, &QLineEdit::textChanged, this, [this] { Guarded([this] { VerifyPlayersNames(); }); });
    connect(txtPlayer2, &QLineEdit::textChanged, this, [this] { Guarded([this] { VerifyPlayersNames(); }); });
}

int TfrmParam::ShowModal()
{
    return exec();
}

// Leaves the edits alone: they take these names when FormShow runs at the next opening.
void TfrmParam::SetNames(const QString &Player1Name, const QString &Player2Name)
{
    FPlayer1Name = Player1Name;
    FPlayer2Name = Player2Name;
}

void TfrmParam::SetComputerPlayer(int Player)
{
    txtPlayer1->setEnabled(Player != 1);
    txtPlayer2->setEnabled(Player != 2);
}

// The raw texts become the stored names, so the next opening shows them even without SetNames. The
// signal goes out before accept(), while the dialog is still open.
void TfrmParam::cmdOkClick()
{
    FPlayer1Name = txtPlayer1->text();
    FPlayer2Name = txtPlayer2->text();
    emit namesChanged(FPlayer1Name, FPlayer2Name);
    accept();
}

// The stored names stay as they were, so FormShow puts them back over whatever was typed.
void TfrmParam::cmdCancelClick()
{
    reject();
}

// Narrows the half-open range From..To from both ends. A name of two spaces, "Ana" and one space
// has size 6: From stops at 2, To at 5, and mid(2, 3) gives "Ana". With nothing but blanks From
// meets To and the result is empty. A no-break space, code 160, is kept.
QString TfrmParam::TrimName(const QString &Name)
{
    qsizetype From = 0, To = Name.size();
    while (From < To && Name[From].unicode() <= 32)
        ++From;
    while (To > From && Name[To - 1].unicode() <= 32)
        --To;
    return Name.mid(From, To - From);
}

// The comparison is case-sensitive: "Ana" and "ana" are accepted, while "Ana" with and without a
// trailing space count as the same name.
void TfrmParam::VerifyPlayersNames()
{
    const QString Name1 = TrimName(txtPlayer1->text());
    if (Name1.isEmpty()) {
        cmdOk->setEnabled(false);
        return;
    }
    const QString Name2 = TrimName(txtPlayer2->text());
    if (Name2.isEmpty()) {
        cmdOk->setEnabled(false);
        return;
    }
    cmdOk->setEnabled(Name1 != Name2);
}

// Each setText runs VerifyPlayersNames at once, and the last change decides. Going from "A", "B"
// to "B", "A", the edits briefly both hold "B" and "OK" is disabled, then the second change
// enables it.
void TfrmParam::FormShow()
{
    // Setting an edit to the text it holds raises no change.
    if (txtPlayer1->text() != FPlayer1Name)
        txtPlayer1->setText(FPlayer1Name);
    if (txtPlayer2->text() != FPlayer2Name)
        txtPlayer2->setText(FPlayer2Name);
}

void TfrmParam::showEvent(QShowEvent *Event)
{
    // Comes before the focus is chosen, because loading the names settles whether "OK" is enabled
    // and can take it.
    FormShow();
    QDialog::showEvent(Event);
    // The first time, the first control in the tab order that can take the
    // focus; later, the one that had it when the dialog last closed.
    QWidget *Target = FLastFocus;
    // The remembered control may be "OK", now disabled by the loaded names; the search then
    // follows the tab order.
    if (!Target || !Target->isEnabled())
        for (QWidget *W : {static_cast<QWidget *>(cmdOk), static_cast<QWidget *>(cmdCancel),
                           static_cast<QWidget *>(txtPlayer1), static_cast<QWidget *>(txtPlayer2)})
            if (W->isEnabled()) {
                Target = W;
                break;
            }
    if (Target)
        Target->setFocus(Qt::OtherFocusReason);
    // The window system may activate the dialog later and move the focus
    // to its first control; it goes back to the target then.
    FPendingFocus = Target;
}

// The base class handles the activation first, so its own focus choice cannot override this one.
// Clearing the pointer makes it happen once per opening: coming back from another window leaves
// the focus where the user put it.
bool TfrmParam::event(QEvent *Event)
{
    const bool Result = QDialog::event(Event);
    if (Event->type() == QEvent::WindowActivate && FPendingFocus) {
        FPendingFocus->setFocus(Qt::OtherFocusReason);
        FPendingFocus = nullptr;
    }
    return Result;
}

// "OK", "Annuler" and the title bar's close button all end here. The focus is read before the base
// class hides the dialog, since hiding can move it.
void TfrmParam::done(int Result)
{
    QWidget *Focus = focusWidget();
    if (Focus == cmdOk || Focus == cmdCancel || Focus == txtPlayer1 || Focus == txtPlayer2)
        FLastFocus = Focus;
    QDialog::done(Result);
}
