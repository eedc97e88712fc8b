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
#include <QtEndian>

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

// The size a PNG picture's header gives, read from the resources; an
// empty size when it is missing or no PNG. Cheaper than an image reader,
// which would look for its format among every one Qt reads.
QSize PngSize(const QString &Path)
{
    const QResource Resource(Path);
    if (!Resource.isValid())
        return {};
    const QByteArray Data = Resource.compressionAlgorithm() == QResource::NoCompression
                                ? QByteArray::fromRawData(reinterpret_cast<const char *>(Resource.data()),
                                                          static_cast<qsizetype>(Resource.size()))
                                : Resource.uncompressedData();
    static constexpr char Header[] = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR";
    if (Data.size() < 24 || !Data.startsWith(QByteArrayView(Header, sizeof Header - 1)))
        return {};
    const auto Big = [&Data](int At) {
        return static_cast<int>(qFromBigEndian<quint32>(Data.constData() + At));
    };
    return {Big(16), Big(20)};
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
    return Size == 32 ? QStringLiteral("icon.png") : QStringLiteral("icon-%1.png").arg(Size);
}

// The window's icon at each of the theme's sizes, each read only when a
// size is asked for: a window system that asks for none costs nothing at
// start-up.
class TThemeIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize &Size, QIcon::Mode Mode, QIcon::State State) override
    {
        return scaledPixmap(Size, Mode, State, 1.0);
    }
    QPixmap scaledPixmap(const QSize &Size, QIcon::Mode, QIcon::State, qreal Scale) override
    {
        const int Wanted = qRound(std::max(Size.width(), Size.height()) * Scale);
        // The smallest drawn size that is not smaller, else the largest.
        int Chosen = ThemeIconSizes[std::size(ThemeIconSizes) - 1];
        for (const int S : ThemeIconSizes)
            if (S >= Wanted) {
                Chosen = S;
                break;
            }
        QPixmap &Loaded = Cache[Chosen];
        if (Loaded.isNull())
            Loaded = QPixmap(PathOf(WindowIconName(Chosen)));
        QPixmap Result = Chosen == Wanted
                             ? Loaded
                             : Loaded.scaled(Wanted, Wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        Result.setDevicePixelRatio(Scale);
        return Result;
    }
    void paint(QPainter *Painter, const QRect &Rect, QIcon::Mode Mode, QIcon::State State) override
    {
        const qreal Scale = Painter->device() ? Painter->device()->devicePixelRatio() : 1.0;
        Painter->drawPixmap(Rect, scaledPixmap(Rect.size(), Mode, State, Scale));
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
    return PictureMemory::Converted(QImage(PathOf("icon.png")), QImage::Format_ARGB32);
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
    // The icons are read only when a window system asks for a size: here
    // each one's header is enough to know it is there, a picture of its size.
    for (const int Size : ThemeIconSizes)
        if (PngSize(PathOf(WindowIconName(Size))) != QSize(Size, Size))
            Missing << WindowIconName(Size);
    return Missing;
}
} // namespace Pictures
