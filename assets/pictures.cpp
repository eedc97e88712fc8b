#include "pictures.h"

namespace {
QImage Load(const char *Name)
{
    QImage Image(QString(":/pictures/") + Name);
    Q_ASSERT(!Image.isNull());
    return Image;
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
} // namespace Pictures
