// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/boardanimation.h"

#include "platform/application/picturememory.h"
#include "presentation/compositing.h"

namespace {
constexpr std::int32_t LastFrame = 3;
}

TBoardAnimation::TBoardAnimation(const QImage &GridPicture, const TImageList &Player1Images,
                                 const TImageList &Player2Images, const TGridGeometry &Geometry, double Ratio)
    : Player1Images(Player1Images), Player2Images(Player2Images), Geometry(Geometry),
      Timer1(Pieces::FirstPlacementInterval), WinAnimateTimer(Pieces::WinningLineInterval),
      Device(TDeviceGrid::At(Ratio))
{
    connect(&Timer1, &TTimer::fired, this, &TBoardAnimation::Timer1Timer);
    connect(&WinAnimateTimer, &TTimer::fired, this, &TBoardAnimation::WinAnimateTimerTimer);
    EmptyGridBitmap = PictureMemory::Converted(GridPicture, QImage::Format_RGB32);
    BoardBitmap = EmptyGridBitmap;
    ComposedBitmap = std::make_unique<QImage>();
    SpriteBitmap = PictureMemory::NewPicture(Device.FrameSize, Device.FrameSize, QImage::Format_RGB32);
    SpriteBitmap.fill(Qt::white);
    FrameIndex = 0;
    FPicture = GridPicture;
}

TPoint TBoardAnimation::PositionOf(TPoint Cell) const
{
    return Device.Ratio == 1 ? Geometry.CellToPixel(Cell) : Device.CellOrigin(Cell);
}

void TBoardAnimation::ChangeRatio(const QImage &GridPicture, double Ratio, const TGameEngine &Engine)
{
    Device = TDeviceGrid::At(Ratio);
    EmptyGridBitmap = PictureMemory::Converted(GridPicture, QImage::Format_RGB32);
    BoardBitmap = EmptyGridBitmap;
    SpriteBitmap = PictureMemory::NewPicture(Device.FrameSize, Device.FrameSize, QImage::Format_RGB32);
    const std::int32_t Animated = AnimatedPlayer, Frame = FrameIndex;
    for (std::int32_t Column = 1; Column <= Grid::Columns; ++Column)
        for (std::int32_t Row = 1; Row <= Grid::Rows; ++Row) {
            const std::int32_t Holder = Engine.GetCell({Column, Row});
            if (Holder == 0)
                continue;
            const bool Growing = PlacementUnderway && Column == DropCell.X && Row == DropCell.Y;
            AnimatedPlayer = Holder;
            // A piece shows every frame it has reached, one over the other.
            for (FrameIndex = 0; FrameIndex <= (Growing ? Frame - 1 : LastFrame); ++FrameIndex) {
                FetchFrame();
                ComposeSprite(BoardBitmap, SpriteBitmap, PositionOf({Column, Row}), PositionOf({Column, Row}),
                              ComposedBitmap);
                BoardBitmap = *ComposedBitmap;
            }
        }
    AnimatedPlayer = Animated;
    FrameIndex = Frame;
    DropPosition = PositionOf(DropCell);
    ShowPicture(BoardBitmap);
}

void TBoardAnimation::Play(const TGameEngine &Engine)
{
    if (PlacementUnderway)
        for (; FrameIndex <= LastFrame; ++FrameIndex) {
            FetchFrame();
            DrawSpriteAt(DropPosition);
        }
    DropCell = Engine.GetLastPosition();
    DropPosition = PositionOf(DropCell);
    FrameIndex = 0;
    AnimatedPlayer = Engine.GetCurrentPlayerId();
    PlacementUnderway = true;
    Timer1.SetEnabled(true);
}

void TBoardAnimation::CopyWinLine(const TGameEngine &Engine)
{
    WinCells = Engine.GetWinLine();
}

void TBoardAnimation::StartWinningLine()
{
    FrameIndex = 0;
    WinAnimateTimer.SetEnabled(true);
}

void TBoardAnimation::NewGame()
{
    WinAnimateTimer.SetEnabled(false);
    Timer1.SetEnabled(false);
    PlacementUnderway = false;
    BoardBitmap = EmptyGridBitmap;
    ShowPicture(BoardBitmap);
}

void TBoardAnimation::TogglePlacement()
{
    if (PlacementUnderway)
        Timer1.SetEnabled(!Timer1.Enabled());
}

void TBoardAnimation::Timer1Timer()
{
    Timer1.SetInterval(Pieces::PlacementInterval);
    FetchFrame();
    DrawSpriteAt(DropPosition);
    ++FrameIndex;
    if (FrameIndex > LastFrame) {
        Timer1.SetEnabled(false);
        PlacementUnderway = false;
    }
}

void TBoardAnimation::WinAnimateTimerTimer()
{
    FetchFrame();
    for (WinCellIndex = 1; WinCellIndex <= 4; ++WinCellIndex)
        DrawSpriteAt(PositionOf(WinCells[static_cast<std::size_t>(WinCellIndex - 1)]));
    ++FrameIndex;
    if (FrameIndex > LastFrame)
        FrameIndex = 0;
}

void TBoardAnimation::FetchFrame()
{
    SpriteBitmap.fill(Qt::white);
    const TImageList &List = AnimatedPlayer == 1 ? Player1Images : Player2Images;
    List.GetBitmap(FrameIndex, SpriteBitmap);
}

void TBoardAnimation::DrawSpriteAt(TPoint Position)
{
    ComposeSprite(BoardBitmap, SpriteBitmap, Position, Position, ComposedBitmap);
    BoardBitmap = *ComposedBitmap;
    ShowPicture(*ComposedBitmap);
}

void TBoardAnimation::ShowPicture(const QImage &Image)
{
    FPicture = Image;
    emit pictureChanged(FPicture);
}
