// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/pictures.h"

#include "assets/drawing.h"
#include "platform/application/picturememory.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QResource>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

namespace {

// The raw pictures carried, by name and ratio.
const std::pair<const char *, double> RawPictures[] = {
    {"background", 1}, {"backdrop", 2}, {"grid", 1},    {"grid", 2},
    {"player1", 1},    {"player1", 2},  {"player2", 1}, {"player2", 2},
};
using Drawing::ThemeIconSizes;

QString PathOf(const QString &Name)
{
    return QStringLiteral(":/pictures/") + Name;
}

QString RawName(const char *Name, double Ratio)
{
    return QLatin1String(Name) + (Ratio == 1 ? QStringLiteral(".raw") : QStringLiteral("@2x.raw"));
}

qint32 Field(const uchar *Data, int Index)
{
    const uchar *P = Data + 8 + 4 * Index;
    return static_cast<qint32>(P[0] | (P[1] << 8) | (P[2] << 16) | (static_cast<quint32>(P[3]) << 24));
}

// A picture carried as raw pixels; a null image when it is missing or its
// form is wrong. The pixels are used in place, read-only: drawing on the
// image copies them first.
QImage Raw(const QString &Name)
{
    const QResource Resource(PathOf(Name));
    if (!Resource.isValid() || Resource.compressionAlgorithm() != QResource::NoCompression ||
        Resource.size() < 24 || std::memcmp(Resource.data(), "C4PIXELS", 8) != 0)
        return {};
    const uchar *Data = Resource.data();
    const qint32 Width = Field(Data, 0), Height = Field(Data, 1), Format = Field(Data, 2),
                 Ratio = Field(Data, 3);
    if (Width <= 0 || Height <= 0 || Ratio <= 0 ||
        (Format != QImage::Format_RGB32 && Format != QImage::Format_ARGB32) ||
        Resource.size() != 24 + static_cast<qint64>(Width) * Height * 4)
        return {};
    const uchar *Pixels = Data + 24;
    QImage Image;
    if (reinterpret_cast<quintptr>(Pixels) % alignof(quint32) == 0)
        Image = QImage(Pixels, Width, Height, Width * 4, static_cast<QImage::Format>(Format));
    else // pixels must be aligned to be used in place
        Image = PictureMemory::Copied(
            QImage(Pixels, Width, Height, Width * 4, static_cast<QImage::Format>(Format)));
    Image.setDevicePixelRatio(Ratio / 100.0);
    return Image;
}

// A picture at a ratio: carried at 1 and 2, drawn at the others.
QImage At(const char *Name, double Ratio, QImage (*Draw)(double))
{
    if (Ratio == 1 || Ratio == 2)
        return Raw(RawName(Name, Ratio));
    QImage Image = Draw(Ratio);
    Image.setDevicePixelRatio(Ratio);
    return Image;
}

// The window's icon at one of the theme's sizes: at 32 pixels, the game's
// own icon in its 16 colours, as designed; at the others, the theme's.
QString WindowIconName(int Size)
{
    return Size == 32 ? QStringLiteral("icon.raw") : QStringLiteral("icon-%1.raw").arg(Size);
}

// The side an icon engine is asked to draw, in the window's own pixels:
// Qt gives it so from 6.8, and before (6.4) times the window's ratio.
int InWindowPixels(int Side, qreal Scale)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    static_cast<void>(Scale);
    return Side;
#else
    return qRound(Side / std::max<qreal>(Scale, 1));
#endif
}

// The window's icon at each of the theme's sizes, each read only when a
// size is asked for: a window system that asks for none costs nothing at
// start-up.
//
// What a window system takes as a window's icon is pixels of its own: X's
// _NET_WM_ICON holds one picture for each size, from which the desktop
// picks the one its task bar or switcher shows, in device pixels. So each
// of the theme's sizes is given as drawn, at every device pixel ratio:
// scaled by the ratio, they would be sizes no theme has, drawn at start-up
// (at 3, up to 768 pixels square), and no longer the small sizes a task
// bar shows. Painted (the title bars Qt draws), the icon is drawn at the
// painter's ratio.
class TThemeIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize &Size, QIcon::Mode, QIcon::State) override { return Drawn(Side(Size)); }
    QPixmap scaledPixmap(const QSize &Size, QIcon::Mode, QIcon::State, qreal Scale) override
    {
        return Drawn(InWindowPixels(Side(Size), Scale));
    }
    void paint(QPainter *Painter, const QRect &Rect, QIcon::Mode, QIcon::State) override
    {
        const qreal Scale = Painter->device() ? Painter->device()->devicePixelRatio() : 1.0;
        Painter->drawPixmap(Rect, Drawn(qRound(Side(Rect.size()) * Scale)));
    }
    QSize actualSize(const QSize &Size, QIcon::Mode, QIcon::State) override
    {
        const int Side = std::min(Size.width(), Size.height());
        return {Side, Side};
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> Sizes;
        for (const int S : ThemeIconSizes)
            Sizes << QSize(S, S);
        return Sizes;
    }
    QIconEngine *clone() const override { return new TThemeIconEngine(*this); }
    QString key() const override { return QStringLiteral("colvane-theme-icon"); }

private:
    static int Side(const QSize &Size) { return std::max(Size.width(), Size.height()); }

    // The icon Wanted pixels square: the theme's picture of that size, or
    // the smallest larger one shrunk to it; past the largest, the largest.
    QPixmap Drawn(int Wanted)
    {
        int Chosen = ThemeIconSizes[std::size(ThemeIconSizes) - 1];
        for (const int S : ThemeIconSizes)
            if (S >= Wanted) {
                Chosen = S;
                break;
            }
        // In the form X takes, not premultiplied: nothing is converted
        // on the way to the window system.
        QPixmap &Loaded = Cache[Chosen];
        if (Loaded.isNull())
            Loaded = QPixmap::fromImage(Raw(WindowIconName(Chosen)), Qt::NoFormatConversion);
        return Chosen <= Wanted
                   ? Loaded
                   : Loaded.scaled(Wanted, Wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    std::map<int, QPixmap> Cache;
};

} // namespace

namespace Pictures {
bool CarriedWhole(double Ratio)
{
    return Ratio == 1;
}
QImage Background(double Ratio)
{
    if (CarriedWhole(Ratio))
        return Raw(RawName("background", 1));
    // The backdrop carried at 2 shown at the ratio, the marks drawn over it.
    const QImage Backdrop = Raw(RawName("backdrop", 2));
    if (Backdrop.isNull())
        return {};
    QImage Image = Drawing::BackgroundOn(Backdrop, Ratio);
    Image.setDevicePixelRatio(Ratio);
    return Image;
}
QImage Grid(double Ratio)
{
    return At("grid", Ratio, Drawing::Grid);
}
QImage Player1Frames(double Ratio)
{
    return At("player1", Ratio, Drawing::Player1Frames);
}
QImage Player2Frames(double Ratio)
{
    return At("player2", Ratio, Drawing::Player2Frames);
}
QImage Icon()
{
    return PictureMemory::Converted(Raw(WindowIconName(32)), QImage::Format_ARGB32);
}
QIcon WindowIcon()
{
    return QIcon(new TThemeIconEngine);
}

QIcon CheckMark()
{
    QIcon Result;
    for (const qreal Ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
        QPixmap Pixmap = QPixmap::fromImage(Drawing::CheckMark(Ratio));
        Pixmap.setDevicePixelRatio(Ratio);
        Result.addPixmap(Pixmap);
    }
    return Result;
}

QImage QuestionMark(double Ratio)
{
    QImage Image = Drawing::QuestionMark(Ratio);
    Image.setDevicePixelRatio(Ratio);
    return Image;
}

QStringList Unreadable()
{
    QStringList Missing;
    for (const auto &[Name, Ratio] : RawPictures)
        if (Raw(RawName(Name, Ratio)).isNull())
            Missing << RawName(Name, Ratio);
    for (const int Size : ThemeIconSizes)
        if (Raw(WindowIconName(Size)).size() != QSize(Size, Size))
            Missing << WindowIconName(Size);
    return Missing;
}
} // namespace Pictures
