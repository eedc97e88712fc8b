#include "pictures.h"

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

QStringList Unreadable()
{
    QStringList Missing;
    for (const char *Name : Names)
        if (QImage(PathOf(Name)).isNull())
            Missing << QLatin1String(Name);
    return Missing;
}
} // namespace Pictures
