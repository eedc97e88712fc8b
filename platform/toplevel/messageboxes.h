// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The desktop's two standard boxes as the game uses them: the information
// box (a text above one "OK" button that is both default and cancel, no
// icon) and the yes/no confirmation box. Both are modal, centred on the
// screen, and show their text exactly as it is, never as markup.

#include <QDialog>
#include <QMessageBox>

class QLabel;
class QPushButton;

// The application's title: the program file's name without its folder, cut
// at its first ".", its first character kept and the others in lower case.
QString ApplicationTitle(const QString &ProgramPath);
QString ApplicationTitle();

class TInformationBox : public QDialog {
    Q_OBJECT

public:
    TInformationBox(QWidget *Parent, const QString &Text);
    const QString &Text() const { return FText; }
    QPushButton *OkButton() const { return FOk; }
    // The text as laid out on screen: wrapped at half the screen's width.
    QString ShownText() const;

    // Shows the box and waits until it is closed.
    static void Show(QWidget *Parent, const QString &Text);

protected:
    void showEvent(QShowEvent *Event) override;

private:
    QString FText;
    QLabel *FLabel;
    QPushButton *FOk;
};

// A picture drawn for a device pixel ratio, with that ratio as its own.
using TPictureAtRatio = QImage (*)(double Ratio);

// A question's box. Its icon is the desktop's question mark, or the
// picture given, drawn for the ratio of the screen the box is on.
class TConfirmationBox : public QMessageBox {
    Q_OBJECT

public:
    TConfirmationBox(QWidget *Parent, const QString &Caption, const QString &Text,
                     TPictureAtRatio QuestionMark = nullptr);
    QAbstractButton *YesButton() const { return FYes; }
    QAbstractButton *NoButton() const { return FNo; }

    // Shows the box and waits; true when the answer is yes.
    static bool Ask(QWidget *Parent, const QString &Caption, const QString &Text,
                    TPictureAtRatio QuestionMark = nullptr);

protected:
    void showEvent(QShowEvent *Event) override;
    bool event(QEvent *Event) override;

private:
    void ShowQuestionMark();

    QAbstractButton *FYes;
    QAbstractButton *FNo;
    TPictureAtRatio FQuestionMark;
};
