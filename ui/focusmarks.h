// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The marks that show where the keyboard is, in the game's own colours: on
// the grid, the chosen column and cell framed in the turn circle's green
// with its black pen, as bands over the grid's lines; on a command, its
// caption in the colour the mouse gives it, underlined. Each is shown only
// while the keyboard leads; hidden, the window is exactly what it is
// without them.

#include <QRect>
#include <QWidget>

#include <array>

class TImage;
class TLabel;

// Lies over the grid picture, the size of it, and takes no mouse event:
// clicks go to the grid beneath.
class TColumnMark : public QWidget {
    Q_OBJECT

public:
    explicit TColumnMark(TImage *Grid);

    // The column (1 to 7) and the cell in it (its row, 1 to 6) framed.
    void Mark(int Column, int Row);
    int Column() const { return FColumn; }
    int Row() const { return FRow; }

protected:
    void paintEvent(QPaintEvent *Event) override;

private:
    // The green bands and the black pens inside them, in the grid
    // picture's pixels.
    struct TBands {
        std::array<QRect, 4> Greens, Pens;
    };
    TBands Bands() const;
    // The part of the mark that its bands cover, in its own pixels: what a
    // move of the mark paints again.
    QRect Covered() const;
    // The painter's scale from the grid picture's pixels to the mark's.
    qreal Scale() const;

    TImage *FGrid;
    int FColumn = 1;
    int FRow = 1;
};

// A command's caption shown as chosen: the pointed colour and underlined,
// or as it was.
void MarkCommand(TLabel *Command, bool Marked, bool Pointed);
