/*
 * Builds fonts from a face name and a pixel height. DesignFont passes the name through
 * ResolvedFamily, which swaps a missing face for a substitute from its table.
 */
#include "fonts.h"

#include <QFontDatabase>

#include <utility>

QString ResolvedFamily(const QString &Family)
{
    if (QFontDatabase::hasFamily(Family))
        return Family;
    // Metric-compatible or look-alike faces shipped by Debian.
    static const std::pair<const char *, const char *> Substitutes[] = {
        {"MS Sans Serif", "Liberation Sans"},
        {"Arial", "Liberation Sans"},
        {"Verdana", "DejaVu Sans"},
        {"Times New Roman", "Liberation Serif"},
    };
    // Names match case-sensitively; with no installed substitute, the name goes back unchanged.
    for (const auto &[Wanted, Substitute] : Substitutes)
        if (Family == QLatin1String(Wanted) && QFontDatabase::hasFamily(Substitute))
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
