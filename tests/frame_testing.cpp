#include "frame_testing.h"

#include "boarddesign.h"
#include "pictures.h"

namespace testing_frames {

namespace {
constexpr int Size = Pieces::FrameSize;
}

QImage RawFrame(int Player, int Frame)
{
    const QImage Strip = Player == 1 ? Pictures::Player1Frames() : Pictures::Player2Frames();
    return Strip.copy(Frame * Size, 0, Size, Size).convertToFormat(QImage::Format_ARGB32);
}

QImage WhiteCell()
{
    QImage Cell(Size, Size, QImage::Format_RGB32);
    Cell.fill(Qt::white);
    return Cell;
}

QImage Overlay(QImage Patch, int Player, std::initializer_list<int> Frames)
{
    for (const int F : Frames) {
        const QImage Frame = RawFrame(Player, F);
        for (int Y = 0; Y < Size; ++Y)
            for (int X = 0; X < Size; ++X) {
                const QRgb P = Frame.pixel(X, Y);
                if (qAlpha(P) != 0 && (P | 0xff000000u) != qRgb(255, 255, 255))
                    Patch.setPixel(X, Y, P | 0xff000000u);
            }
    }
    return Patch;
}

QImage FinishedLook(int Player)
{
    return Player == 0 ? WhiteCell() : Overlay(WhiteCell(), Player, {0, 1, 2, 3});
}

} // namespace testing_frames
