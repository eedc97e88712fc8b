// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/keymap.h"

namespace {

// Shift aside (on some layouts the digits need it) and the keypad's own
// keys: a key with Ctrl, Alt or Meta held is a shortcut, never a move.
bool Plain(Qt::KeyboardModifiers Modifiers)
{
    return !(Modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// The column of a key of the digits' row by its place: X and Wayland
// number the keys as Linux does, plus 8 ("1" is 10); Windows by their
// scan codes ("1" is 2).
int ColumnAt(quint32 NativeScanCode, const QString &Platform)
{
    quint32 First = 0;
    if (Platform == QLatin1String("xcb") || Platform == QLatin1String("wayland"))
        First = 10;
    else if (Platform == QLatin1String("windows"))
        First = 2;
    if (First == 0 || NativeScanCode < First || NativeScanCode >= First + 7)
        return 0;
    return static_cast<int>(NativeScanCode - First) + 1;
}

} // namespace

TKey GridKey(int Key, Qt::KeyboardModifiers Modifiers, quint32 NativeScanCode, const QString &Platform)
{
    if (!Plain(Modifiers))
        return {};
    if (Key >= Qt::Key_1 && Key <= Qt::Key_7)
        return {TKeyAction::ChooseColumn, Key - Qt::Key_0};
    if (const int Column = ColumnAt(NativeScanCode, Platform))
        return {TKeyAction::ChooseColumn, Column};
    if (Modifiers & Qt::ShiftModifier) // Shift+Tab and the like are the toolkit's
        return {};
    switch (Key) {
    case Qt::Key_Left:
        return {TKeyAction::PreviousColumn};
    case Qt::Key_Right:
        return {TKeyAction::NextColumn};
    case Qt::Key_Home:
        return {TKeyAction::FirstColumn};
    case Qt::Key_End:
        return {TKeyAction::LastColumn};
    case Qt::Key_Up:
        return {TKeyAction::CellAbove};
    case Qt::Key_Down:
        return {TKeyAction::CellBelow};
    case Qt::Key_PageUp:
        return {TKeyAction::TopCell};
    case Qt::Key_PageDown:
        return {TKeyAction::BottomCell};
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return {TKeyAction::Drop};
    case Qt::Key_L:
        return {TKeyAction::ReadRow};
    case Qt::Key_C:
        return {TKeyAction::ReadColumn};
    case Qt::Key_M:
        return {TKeyAction::ReadRising};
    case Qt::Key_D:
        return {TKeyAction::ReadFalling};
    default:
        return {};
    }
}

TKey CommandKey(int Key, Qt::KeyboardModifiers Modifiers)
{
    if (!Plain(Modifiers) || (Modifiers & Qt::ShiftModifier))
        return {};
    if (Key == Qt::Key_Space || Key == Qt::Key_Return || Key == Qt::Key_Enter)
        return {TKeyAction::Press};
    return {};
}

TKeyAction ShortcutKey(int Key, Qt::KeyboardModifiers Modifiers)
{
    // Ctrl or Alt with the command's letter, whatever else the keypad adds;
    // F2 alone.
    const Qt::KeyboardModifiers Held = Modifiers & ~Qt::KeypadModifier;
    if (Key == Qt::Key_F2 && Held == Qt::NoModifier)
        return TKeyAction::NewGame;
    if ((Key == Qt::Key_Menu && Held == Qt::NoModifier) || (Key == Qt::Key_F10 && Held == Qt::ShiftModifier))
        return TKeyAction::Menu;
    // H alone, in either case.
    if (Key == Qt::Key_H && (Held == Qt::NoModifier || Held == Qt::ShiftModifier))
        return TKeyAction::Hint;
    if (Key == Qt::Key_Z && Held == Qt::ControlModifier)
        return TKeyAction::TakeBack;
    if (Held != Qt::ControlModifier && Held != Qt::AltModifier)
        return TKeyAction::None;
    switch (Key) {
    case Qt::Key_N:
        return TKeyAction::NewGame;
    case Qt::Key_R:
        return TKeyAction::Reset;
    case Qt::Key_O:
        return TKeyAction::Options;
    case Qt::Key_Q:
        return TKeyAction::Quit;
    default:
        return TKeyAction::None;
    }
}
