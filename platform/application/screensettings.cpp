// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/application/screensettings.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>

#include <cmath>
#include <optional>

namespace ScreenSettings {
namespace {

// The dots per inch of a scale of 1.
constexpr int BaseDpi = 96;

bool Possible(double Scale)
{
    return std::isfinite(Scale) && Scale >= LeastScale && Scale <= GreatestScale;
}

QString French(double Number)
{
    return QLocale(QLocale::French).toString(Number, 'g', 6);
}

// A setting's value inside the one line that names it: a control
// character, a line break among them, shows as a mark of its own.
QString Quoted(QString Value)
{
    for (QChar &C : Value)
        if (C.category() == QChar::Other_Control)
            C = QChar(0xfffd);
    return QStringLiteral("«\u00a0%1\u00a0»").arg(Value);
}

QString NoScale(const char *Name, const QString &Value)
{
    return QStringLiteral("%1 vaut %2, une échelle qu'aucun écran ne peut avoir (un nombre de %3 à %4)")
        .arg(QLatin1String(Name), Quoted(Value), French(LeastScale), French(GreatestScale));
}

QString NoDpi(const char *Name, const QString &Value)
{
    return QStringLiteral("%1 vaut %2, une résolution qu'aucun écran ne peut avoir (un nombre entier de %3 "
                          "à %4 points par pouce)")
        .arg(QLatin1String(Name), Quoted(Value), QString::number(LeastScale * BaseDpi),
             QString::number(GreatestScale * BaseDpi));
}

// A setting as Qt reads it; none when unset or empty.
std::optional<QString> Setting(const char *Name)
{
    const QString Value = qEnvironmentVariable(Name);
    if (Value.trimmed().isEmpty())
        return std::nullopt;
    return Value;
}

// A scale as Qt reads one (QString::toDouble: "inf" and "nan" are numbers).
bool IsPossibleScale(QStringView Text)
{
    bool Ok = false;
    const double Scale = Text.toDouble(&Ok);
    return Ok && Possible(Scale);
}

bool IsPossibleDpi(const QString &Text, int Base)
{
    bool Ok = false;
    const int Dpi = Text.trimmed().toInt(&Ok, Base);
    return Ok && Possible(static_cast<double>(Dpi) / BaseDpi);
}

} // namespace

QString RefusedSetting()
{
    if (const auto Value = Setting("QT_SCALE_FACTOR"); Value && !IsPossibleScale(*Value))
        return NoScale("QT_SCALE_FACTOR", *Value);
    // A list of "factor" or "screen=factor", separated by semicolons.
    if (const auto Value = Setting("QT_SCREEN_SCALE_FACTORS"))
        for (const QStringView Entry : QStringView(*Value).split(u';')) {
            if (Entry.trimmed().isEmpty())
                continue;
            if (!IsPossibleScale(Entry.mid(Entry.lastIndexOf(u'=') + 1)))
                return NoScale("QT_SCREEN_SCALE_FACTORS", *Value);
        }
    // Qt reads QT_FONT_DPI in C's notations (0x60 is 96), Wayland's in
    // decimal, which may also say to take the screen's physical size.
    if (const auto Value = Setting("QT_FONT_DPI"); Value && !IsPossibleDpi(*Value, 0))
        return NoDpi("QT_FONT_DPI", *Value);
    if (const auto Value = Setting("QT_WAYLAND_FORCE_DPI");
        Value && *Value != QLatin1String("physical") && !IsPossibleDpi(*Value, 10))
        return NoDpi("QT_WAYLAND_FORCE_DPI", *Value);
    return {};
}

QString RefusedScreen()
{
    // Qt makes no window without a screen: it aborts (a framebuffer
    // platform without its device, say).
    if (QGuiApplication::screens().isEmpty())
        return QStringLiteral("la plateforme %1 ne trouve aucun écran")
            .arg(Quoted(QGuiApplication::platformName()));
    for (const QScreen *Screen : QGuiApplication::screens())
        if (const double Ratio = Screen->devicePixelRatio(); !Possible(Ratio))
            return QStringLiteral(
                       "l'écran %1 donnerait aux fenêtres l'échelle %2, hors de ce qu'un écran peut "
                       "avoir (de %3 à %4)")
                .arg(Quoted(Screen->name()), French(Ratio), French(LeastScale), French(GreatestScale));
    return {};
}

} // namespace ScreenSettings
