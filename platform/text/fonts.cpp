// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text/fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <utility>

namespace {
// Whether a face is installed under exactly this name. Asking the font
// database for its list once is much cheaper than resolving each name's
// aliases through the system's font configuration.
bool Installed(const QString &Family)
{
    static const QStringList Families = QFontDatabase::families();
    return Families.contains(Family, Qt::CaseInsensitive);
}
} // namespace

QString ResolvedFamily(const QString &Family)
{
    if (Installed(Family))
        return Family;
    // Metric-compatible or look-alike faces shipped by Debian.
    static const std::pair<const char *, const char *> Substitutes[] = {
        {"MS Sans Serif", "Liberation Sans"},
        {"Arial", "Liberation Sans"},
        {"Verdana", "DejaVu Sans"},
        {"Times New Roman", "Liberation Serif"},
    };
    for (const auto &[Wanted, Substitute] : Substitutes)
        if (Family == QLatin1String(Wanted) && Installed(Substitute))
            return Substitute;
    return Family;
}

QFont DesignFont(const QString &Family, int PixelHeight, bool Bold)
{
    QFont Font(ResolvedFamily(Family));
    Font.setPixelSize(PixelHeight);
    Font.setBold(Bold);
    return Font;
}
