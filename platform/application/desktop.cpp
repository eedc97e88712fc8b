// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/application/desktop.h"

#include <QList>

// Compares each entry whole: "ubuntu:GNOME" matches on its second entry, while "GNOME-Classic"
// alone does not match.
bool NamesGnome(QStringView CurrentDesktop)
{
    for (const QStringView Desktop : CurrentDesktop.split(u':'))
        if (Desktop.compare(u"GNOME", Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
