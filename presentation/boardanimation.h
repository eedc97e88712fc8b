// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The picture of the board, drawn from the engine's board and the state of
// the two animations, by one path whatever changed: a move, a tick, a new
// game, a new ratio. Each piece grows into its cell through four frames,
// one every tick of the placement timer; after a win the four cells of the
// winning line cycle through the winner's frames, one frame every tick of
// the winning timer, until the next game. A cell shows its frames drawn one
// over the other: a finished piece all four, a growing one those it has
// reached, a pulsing one its finished look with the frames of the cycle so
// far over it.
//
// It owns both timers and runs their ticks itself; the window calls the
// other handlers from its own, in the order its engine events arrive.

#include "engine/gameengine.h"
#include "platform/application/timer.h"
#include "platform/widgets/imagelist.h"
#include "presentation/gridgeometry.h"

#include <QImage>
#include <QPoint>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>

namespace testing_frames {
class BoardProbe;
}

class TBoardAnimation : public QObject {
    Q_OBJECT

public:
    // Builds the working bitmaps from the grid picture the window shows.
    // Everything is drawn in device pixels at the ratio given, the grid
    // picture and the frames being drawn at that ratio too. The engine is
    // the one whose board is drawn; it outlives the animation.
    TBoardAnimation(const QImage &GridPicture, const TImageList &Player1Images,
                    const TImageList &Player2Images, const TGameEngine &Engine, double Ratio = 1.0);

    // The window moved to a screen of another ratio: the grid picture and
    // the frame lists now hold pictures at Ratio. The board is drawn again
    // as it stands; the piece still growing goes on from the frame it had
    // reached, the winning line goes on pulsing from where it was.
    void ChangeRatio(const QImage &GridPicture, double Ratio);
    double Ratio() const { return FGeometry.Ratio; }
    // The grid as the picture draws it, at its ratio.
    const TGridGeometry &Geometry() const { return FGeometry; }

    // OnPlay: the piece just placed starts growing. A piece still growing
    // is finished first, so every piece ends in its finished look.
    void Play();
    // OnGameWiner, before its message: the cells the winning line will cycle.
    void CopyWinLine();
    // OnGameWiner, once its message has closed: the line starts cycling.
    void StartWinningLine();
    // OnNewGame: the line stops, any growth in progress ends, the grid is empty.
    void NewGame();
    // OnTakeBack: the piece taken back leaves its cell; if it was still
    // growing, its growth ends with it.
    void TakeBack();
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
    QPoint GetDropPosition() const { return DropPosition; }
    std::int32_t GetFrameIndex() const { return FrameIndex; }
    const TWinLine &GetWinCells() const { return WinCells; }
    bool IsPlacementUnderway() const { return PlacementUnderway; }

signals:
    // The picture the grid control shows has changed.
    void pictureChanged(const QImage &Picture);
    // The piece that was growing has reached its finished look.
    void placementFinished();

private:
    // The tests' way to the timers (tests/animation_testing.h).
    friend class testing_frames::BoardProbe;

    // Draws every cell of the board again, then shows the picture.
    void Redraw();
    // Draws these cells again, then shows the picture.
    void Redraw(std::initializer_list<TPoint> Cells);
    // Draws a cell as the game stands: its interior, then the frames its
    // piece shows, bottom first.
    void DrawCell(TPoint Cell);
    // A player's finished piece over a cell's interior. Every interior is
    // the same white square, so the look is drawn once for each ratio.
    const QImage &FinishedLook(std::int32_t Player, const QImage &Interior);
    // Draws frames [From, To) of a player's piece over Cell's picture.
    void DrawFrames(QImage &Cell, std::int32_t Player, std::int32_t From, std::int32_t To);
    // Fills SpriteBitmap with a player's frame over white; a frame index
    // outside the list leaves it all white.
    void FetchFrame(std::int32_t Player, std::int32_t Index);
    void ShowPicture();

    const TImageList &Player1Images;
    const TImageList &Player2Images;
    const TGameEngine &Engine;
    TTimer Timer1;
    TTimer WinAnimateTimer;

    TGridGeometry FGeometry;
    QImage EmptyGridBitmap;
    QImage BoardBitmap;
    std::unique_ptr<QImage> ComposedBitmap;
    QImage SpriteBitmap;
    QImage FPicture;
    std::array<QImage, 2> FinishedLooks; // players 1 and 2, at the ratio

    TPoint DropCell{0, 0};
    QPoint DropPosition{0, 0};
    std::int32_t FrameIndex = 0;
    std::int32_t AnimatedPlayer = 0;
    TWinLine WinCells{};
    // From a piece's first frame until its last, or until a new game.
    bool PlacementUnderway = false;
    // Frames a growing winner had reached when its line started to cycle:
    // the cycle's start sends its growth back to frame 0, over them.
    std::int32_t FramesBeforeCycle = 0;
    // From the winning line's first cycle until the next game.
    bool LineCycling = false;
};
