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

class QWidget;
class TMouseControl;

// Parts of a control that assistive tools see as its children, in order,
// each at a place in the control's own pixels, with a name, and pressed
// like a button: the mouse moves to the part's centre, then clicks. The
// control owns them.
class TAccessibleParts : public QObject {
    Q_OBJECT

public:
    TAccessibleParts(TMouseControl *Control, const QList<QRect> &Places);

    TMouseControl *Control() const;
    qsizetype Count() const { return FPlaces.size(); }
    QRect Place(qsizetype Index) const { return FPlaces.value(Index); }
    QString Name(qsizetype Index) const { return FNames.value(Index); }
    void SetName(qsizetype Index, const QString &Name);

    // The part that has the focus whenever the control has it. When the
    // control has it now, the tools are told that the focus moved there.
    qsizetype Current() const { return FCurrent; }
    void SetCurrent(qsizetype Index);

    // The parts a control declares, if any.
    static TAccessibleParts *Of(const QWidget *Control);

    // Whether a press on a part stands for a click the pointer has just
    // made there (see above); asking forgets that click.
    bool RepeatsTheLastClick(qsizetype Index);

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    qsizetype PartAt(QPointF At) const;

    QList<QRect> FPlaces;
    QStringList FNames;
    qsizetype FCurrent = 0;
    qsizetype FClicked = -1; // where the pointer last clicked, with nothing done since
};
