// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The picture of the board, kept in step with the game. Each piece grows
// into its cell through four frames, one every tick of the placement timer;
// after a win the four cells of the winning line cycle through the winner's
// frames, one frame every tick of the winning timer, until the next game. A
// new game shows the empty grid again. Pieces are never redrawn from the
// engine's board: the picture accumulates what was drawn since the last new
// game.
//
// It owns both timers and runs their ticks itself; the window calls the
// other handlers from its own, in the order its engine events arrive.

#include "engine/gameengine.h"
#include "platform/application/timer.h"
#include "platform/widgets/imagelist.h"
#include "presentation/gridgeometry.h"

#include <QImage>

#include <array>
#include <memory>

namespace testing_frames {
class BoardProbe;
}

class TBoardAnimation : public QObject {
    Q_OBJECT

public:
    // Builds the working bitmaps from the grid picture the window shows.
    // Everything is drawn in device pixels at the ratio given, the grid
    // picture and the frames being drawn at that ratio too; at ratio 1 a
    // piece goes where the geometry puts it.
    TBoardAnimation(const QImage &GridPicture, const TImageList &Player1Images,
                    const TImageList &Player2Images, const TGridGeometry &Geometry, double Ratio = 1.0);

    // The window moved to a screen of another ratio: the grid picture and
    // the frame lists now hold pictures at Ratio. The board is drawn again
    // from the engine, every piece in its finished look but the one still
    // growing, which goes on from the frame it had reached; the winning
    // line goes on pulsing from where it was.
    void ChangeRatio(const QImage &GridPicture, double Ratio, const TGameEngine &Engine);
    double Ratio() const { return Device.Ratio; }

    // OnPlay: the piece just placed starts growing. A piece still growing
    // is finished first, so every piece ends in its finished look.
    void Play(const TGameEngine &Engine);
    // OnGameWiner, before its message: the cells the winning line will cycle.
    void CopyWinLine(const TGameEngine &Engine);
    // OnGameWiner, once its message has closed: the line starts cycling.
    void StartWinningLine();
    // OnNewGame: the line stops, any growth in progress ends, the grid is empty.
    void NewGame();
    // The hidden pause: stops a piece that is growing at its current frame,
    // or lets it go on. When no piece of this game is unfinished, nothing.
    void TogglePlacement();

    // One tick of each timer: the timers run them, and so may whoever steps
    // the animation by hand.
    void Timer1Timer();
    void WinAnimateTimerTimer();

    // The placement timer (first interval 60 ms, then 25 ms) and the
    // winning line's (150 ms).
    const TTimer &PlacementTimer() const { return Timer1; }
    const TTimer &WinningLineTimer() const { return WinAnimateTimer; }

    // The picture the grid control shows.
    const QImage &Picture() const { return FPicture; }

    // Read-only views of the state, for the window and for tests.
    const QImage &GetBoardBitmap() const { return BoardBitmap; }
    const QImage &GetEmptyGridBitmap() const { return EmptyGridBitmap; }
    TPoint GetDropPosition() const { return DropPosition; }
    std::int32_t GetFrameIndex() const { return FrameIndex; }
    std::int32_t GetAnimatedPlayer() const { return AnimatedPlayer; }
    const TWinLine &GetWinCells() const { return WinCells; }
    bool IsPlacementUnderway() const { return PlacementUnderway; }

signals:
    // The picture the grid control shows has changed.
    void pictureChanged(const QImage &Picture);

private:
    // The tests' way to the timers (tests/frame_testing.h).
    friend class testing_frames::BoardProbe;

    // Fills SpriteBitmap with the animated player's frame FrameIndex over
    // white; a frame index outside the list leaves it all white.
    void FetchFrame();
    // Draws SpriteBitmap at a pixel of BoardBitmap and shows the result.
    void DrawSpriteAt(TPoint Position);
    // Where a cell's piece is drawn, in device pixels.
    TPoint PositionOf(TPoint Cell) const;
    void ShowPicture(const QImage &Image);

    const TImageList &Player1Images;
    const TImageList &Player2Images;
    const TGridGeometry &Geometry;
    TTimer Timer1;
    TTimer WinAnimateTimer;

    QImage EmptyGridBitmap;
    QImage BoardBitmap;
    std::unique_ptr<QImage> ComposedBitmap;
    QImage SpriteBitmap;
    QImage FPicture;

    TDeviceGrid Device;
    TPoint DropCell{0, 0};
    TPoint DropPosition{0, 0};
    std::int32_t FrameIndex = 0;
    std::int32_t AnimatedPlayer = 0;
    TWinLine WinCells{};
    std::int32_t WinCellIndex = 0;
    // From a piece's first frame until its last, or until a new game.
    bool PlacementUnderway = false;
};
