// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A key held down repeats, and a repeat is no new press. Qt's X11 client
// (6.4 and 6.8 alike) tells the two apart by looking, as it handles a
// release, for a press of the same key at the same time among the events
// it has read already: the X server sends a repeat as that release and
// that press together, but Qt reads them apart more often than not, and
// then reports the repeat as a release and a new press
// (QKeyEvent::isAutoRepeat() false), for every repeat after the first of
// a key held down. Qt's Windows client says a press repeats when its own
// record of the keys held has the key still down: a release it never gets
// leaves the key recorded as held, and its next press comes as a repeat
// (Wine drops the release of a key whose press closed the box it came to,
// a box destroyed before the release arrives). Windows itself says in each
// press whether the key was down before it: there, that decides. Other
// platforms say which presses repeat.

#include <QGuiApplication>
#include <QObject>
#include <QString>

#include <memory>

class QKeyEvent;
class TWindowsKeyStates;

class TKeyRepeats : public QObject {
public:
    // Hears every key the application gets, until Owner goes. Armed on
    // Qt's X platform (xcb): there a press at the very time of the same
    // key's release is a repeat too.
    explicit TKeyRepeats(QObject *Owner, const QString &Platform = QGuiApplication::platformName());
    ~TKeyRepeats() override;

    bool Armed() const { return FArmed; }
    // Whether a key press is a repeat of a key held down.
    bool Repeats(const QKeyEvent &Press) const;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    // The key released last, and when, in the window system's time.
    struct TRelease {
        int Key = 0;
        quint32 NativeScanCode = 0;
        quint64 Time = 0;
    };

    bool FArmed = false;
    TRelease FLastRelease;
    std::unique_ptr<TWindowsKeyStates> FWindowsKeys; // Windows' own word, on Windows
};

// Where a platform reports a held key's repeats as new presses: on X.
bool RepeatsComeAsPresses(const QString &Platform);
