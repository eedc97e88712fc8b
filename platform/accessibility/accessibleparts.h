// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QStringList>

#include <chrono>

class QWidget;
class TMouseControl;

// Parts of a control that assistive tools see as its children, in order,
// each at a place in the control's own pixels, with a name, and pressed
// like a button: the mouse moves to the part's centre, then clicks. The
// control owns them, and its description, read with them.
//
// The tools read the names and the description as they are, but hear of
// a change to the current part's name, or to the description, only once
// the focus of the control's window has left the control or that part:
// a screen reader reads what gets the focus afresh as it arrives, and
// one told of a change there says it at once (Orca from 48 says the
// focused part again, and a description of what holds the focus), on top
// of what the game announces of the same move. The window keeps its
// focus while a box or a dialog of it is open, so a change made then
// (the names dialog's) is not said either as the focus comes back.
class TAccessibleParts : public QObject {
    Q_OBJECT

public:
    TAccessibleParts(TMouseControl *Control, const QList<QRect> &Places);

    TMouseControl *Control() const;
    qsizetype Count() const { return FPlaces.size(); }
    QRect Place(qsizetype Index) const { return FPlaces.value(Index); }
    QString Name(qsizetype Index) const { return FNames.value(Index); }
    void SetName(qsizetype Index, const QString &Name);
    QString Description() const { return FDescription; }
    void SetDescription(const QString &Description);

    // The part that has the focus whenever the control has it. When the
    // control has it now, the tools are told that the focus moved there.
    qsizetype Current() const { return FCurrent; }
    void SetCurrent(qsizetype Index);

    // The parts a control declares, if any.
    static TAccessibleParts *Of(const QWidget *Control);

    // Whether a press on a part, asked for at Requested, stands for a click
    // the pointer has just made there (see accessibility.h); asking
    // forgets that click.
    using TClock = std::chrono::steady_clock;
    bool RepeatsTheLastClick(qsizetype Index, TClock::time_point Requested);

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    qsizetype PartAt(QPointF At) const;
    // Whether the control has the focus of its window, active or not.
    bool HoldsFocus() const;
    // Tells the tools, from the message loop, of the changes they may
    // hear now: once the focus has gone wherever it is going.
    void TellLater();
    void Tell();

    QList<QRect> FPlaces;
    QStringList FNames;
    QList<bool> FUntold; // each part's name changed since the tools were told
    QString FDescription;
    bool FDescriptionUntold = false;
    bool FTelling = false; // a Tell() is due
    qsizetype FCurrent = 0;
    qsizetype FClicked = -1; // where the pointer last clicked, with nothing done since
    TClock::time_point FClickedAt;
};
