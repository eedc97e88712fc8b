#include "pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

const char *const Names[] = {"background.png", "grid.png",     "player1.png", "player2.png", "icon.png",
                             "icon-16.png",    "icon-22.png",  "icon-24.png", "icon-32.png", "icon-48.png",
                             "icon-64.png",    "icon-128.png", "icon-256.png"};
const int IconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

QString PathOf(const char *Name)
{
    return QStringLiteral(":/pictures/") + QLatin1String(Name);
}

// A picture the program checked at start-up; read again here, so that
// each caller has its own copy to draw on.
QImage Load(const char *Name)
{
    return QImage(PathOf(Name));
}

} // namespace

namespace Pictures {
QImage Background()
{
    return Load("background.png").convertToFormat(QImage::Format_RGB32);
}
QImage Grid()
{
    return Load("grid.png").convertToFormat(QImage::Format_RGB32);
}
QImage Player1Frames()
{
    return Load("player1.png").convertToFormat(QImage::Format_ARGB32);
}
QImage Player2Frames()
{
    return Load("player2.png").convertToFormat(QImage::Format_ARGB32);
}
QImage Icon()
{
    return Load("icon.png").convertToFormat(QImage::Format_ARGB32);
}
QIcon WindowIcon()
{
    QIcon Result;
    for (const int Size : IconSizes)
        Result.addFile(QStringLiteral(":/pictures/icon-%1.png").arg(Size), QSize(Size, Size));
    return Result;
}

QIcon CheckMark()
{
    QIcon Result;
    for (const qreal Ratio : {1.0, 1.25, 1.5, 2.0, 2.5, 3.0}) {
        const int Side = qRound(16 * Ratio);
        QImage Mark(Side, Side, QImage::Format_ARGB32_Premultiplied);
        Mark.fill(Qt::transparent);
        QPainter P(&Mark);
        P.setRenderHint(QPainter::Antialiasing);
        P.scale(Side / 16.0, Side / 16.0);
        QPainterPath Tick;
        Tick.moveTo(2.5, 8.5);
        Tick.lineTo(6.0, 12.0);
        Tick.lineTo(13.5, 3.5);
        // A darker edge under the green stroke keeps it clear on any face.
        P.setPen(QPen(QColor(0, 100, 0), 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        P.drawPath(Tick);
        P.setPen(QPen(QColor(0, 170, 0), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        P.drawPath(Tick);
        P.end();
        QPixmap Pixmap = QPixmap::fromImage(Mark);
        Pixmap.setDevicePixelRatio(Ratio);
        Result.addPixmap(Pixmap);
    }
    return Result;
}

QStringList Unreadable()
{
    QStringList Missing;
    for (const char *Name : Names)
        if (QImage(PathOf(Name)).isNull())
            Missing << QLatin1String(Name);
    return Missing;
}
} // namespace Pictures
