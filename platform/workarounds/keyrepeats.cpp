// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/workarounds/keyrepeats.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <optional>

#ifdef _WIN32
#include <QAbstractNativeEventFilter>

#include <bitset>

#include <windows.h>

// Each key's last press as Windows gave it: whether the key was down
// before it (bit 30 of the message's lParam).
class TWindowsKeyStates : public QAbstractNativeEventFilter {
public:
    TWindowsKeyStates() { QCoreApplication::instance()->installNativeEventFilter(this); }
    ~TWindowsKeyStates() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray &, void *Message, qintptr *) override
    {
        const auto *Msg = static_cast<const MSG *>(Message);
        if ((Msg->message == WM_KEYDOWN || Msg->message == WM_SYSKEYDOWN) && Msg->wParam < Keys) {
            Seen.set(Msg->wParam);
            WasDown.set(Msg->wParam, (Msg->lParam >> 30) & 1);
        }
        return false;
    }
    // Whether Windows said the press of a virtual key repeats; none when
    // it said nothing of the key.
    std::optional<bool> Repeats(quint32 VirtualKey) const
    {
        if (VirtualKey >= Keys || !Seen.test(VirtualKey))
            return std::nullopt;
        return WasDown.test(VirtualKey);
    }

private:
    static constexpr std::size_t Keys = 256;
    std::bitset<Keys> Seen, WasDown;
};
#else
class TWindowsKeyStates {};
#endif

bool RepeatsComeAsPresses(const QString &Platform)
{
#ifdef _WIN32
    static_cast<void>(Platform);
    return false;
#else
    return Platform == QLatin1String("xcb");
#endif
}

TKeyRepeats::TKeyRepeats(QObject *Owner, const QString &Platform)
    : QObject(Owner), FArmed(RepeatsComeAsPresses(Platform))
{
    if (FArmed)
        QCoreApplication::instance()->installEventFilter(this);
#ifdef _WIN32
    FWindowsKeys = std::make_unique<TWindowsKeyStates>();
#endif
}

TKeyRepeats::~TKeyRepeats() = default;

bool TKeyRepeats::Repeats(const QKeyEvent &Press) const
{
#ifdef _WIN32
    if (const std::optional<bool> Said = FWindowsKeys->Repeats(Press.nativeVirtualKey()))
        return *Said;
#endif
    if (Press.isAutoRepeat())
        return true;
    // X stamps each event with the server's time in milliseconds: no hand
    // lets a key go and presses it again within the same one.
    return FArmed && FLastRelease.Time != 0 && Press.timestamp() == FLastRelease.Time &&
           Press.key() == FLastRelease.Key && Press.nativeScanCode() == FLastRelease.NativeScanCode;
}

bool TKeyRepeats::eventFilter(QObject *, QEvent *Event)
{
    if (Event->type() == QEvent::KeyRelease) {
        const auto &Release = static_cast<const QKeyEvent &>(*Event);
        FLastRelease = {Release.key(), Release.nativeScanCode(), Release.timestamp()};
    }
    return false;
}
