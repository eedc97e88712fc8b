// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Guards the mappings between board cells and grid picture pixels: where a
// piece is drawn, and which column a click on any pixel plays.
#include "presentation/gridgeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct PixelCase {
    std::int32_t X, Y;
    TPoint Cell;
};

class PixelToCellTable : public ::testing::TestWithParam<PixelCase> {};

void PrintTo(const PixelCase &C, std::ostream *Out)
{
    *Out << "(" << C.X << ", " << C.Y << ")";
}

} // namespace

TEST(CellToPixel, IsTheTopLeftPixelOfTheCellsInterior)
{
    const TGridGeometry G(1);
    EXPECT_EQ(G.CellToPixel(1, 1), (QPoint{1, 206}));
    EXPECT_EQ(G.CellToPixel(7, 6), (QPoint{247, 1}));
    EXPECT_EQ(G.CellToPixel(7, 1), (QPoint{247, 206}));
    EXPECT_EQ(G.CellToPixel(4, 3), (QPoint{124, 124}));
    EXPECT_EQ(G.CellToPixel(0, 0), (QPoint{-40, 247}));
}

TEST(CellToPixel, MapsAnyIntegersWithoutOverflow)
{
    const TGridGeometry G(1);
    const std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    const std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    // Exercised under UBSan: the formulas wrap instead of overflowing.
    (void)G.CellToPixel(Max, Max);
    (void)G.CellToPixel(Min, Min);
    EXPECT_EQ(G.CellToPixel(-1, -1), (QPoint{-81, 288}));
}

TEST_P(PixelToCellTable, MapsToTheCellUnderThePixel)
{
    const PixelCase &C = GetParam();
    EXPECT_EQ(TGridGeometry(1).PixelToCell(C.X, C.Y), C.Cell);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Positions, PixelToCellTable, ::testing::Values(
    PixelCase{1, 1, {1, 6}},        // top-left interior pixel of (1, 6)
    PixelCase{40, 40, {1, 6}},      // its bottom-right interior pixel
    PixelCase{42, 42, {2, 5}},      // (2, 5) begins past the lines
    PixelCase{81, 81, {2, 5}},
    PixelCase{247, 206, {7, 1}},    // top-left of (7, 1)
    PixelCase{286, 245, {7, 1}},    // bottom-right of (7, 1)
    PixelCase{240, 100, {6, 4}},    // deep inside column 6
    PixelCase{41, 10, {2, 6}},      // a vertical line belongs to the cell on its right
    PixelCase{10, 41, {1, 5}},      // a horizontal line to the cell below it
    PixelCase{0, 0, {1, 6}},        // outer lines are clamped onto the board
    PixelCase{287, 246, {7, 1}},
    PixelCase{0, 246, {1, 1}},
    PixelCase{-1, -1, {1, 6}},      // off the picture: the nearest edge cell
    PixelCase{-40, -40, {1, 6}},
    PixelCase{1000, 1000, {7, 1}},
    PixelCase{1000, -1000, {7, 6}},
    PixelCase{std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), {1, 1}},
    PixelCase{std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min(), {7, 6}}));
// clang-format on

TEST(PixelToCell, EveryPixelOfACellsInteriorMapsToThatCell)
{
    const TGridGeometry G(1);
    for (std::int32_t Column = 1; Column <= Grid::Columns; ++Column)
        for (std::int32_t Row = 1; Row <= Grid::Rows; ++Row) {
            const QPoint Corner = G.CellToPixel(Column, Row);
            for (std::int32_t DY = 0; DY < Grid::CellSize; ++DY)
                for (std::int32_t DX = 0; DX < Grid::CellSize; ++DX)
                    ASSERT_EQ(TGridGeometry(1).PixelToCell(Corner.x() + DX, Corner.y() + DY),
                              (TPoint{Column, Row}))
                        << "pixel " << Corner.x() + DX << ", " << Corner.y() + DY;
        }
}

TEST(PixelToCell, EveryPixelOfThePictureMapsOntoTheBoard)
{
    for (std::int32_t Y = -50; Y < Grid::PictureHeight + 50; ++Y)
        for (std::int32_t X = -50; X < Grid::PictureWidth + 50; ++X) {
            const TPoint Cell = TGridGeometry(1).PixelToCell(X, Y);
            ASSERT_TRUE(Cell.X >= 1 && Cell.X <= 7 && Cell.Y >= 1 && Cell.Y <= 6) << X << ", " << Y;
        }
}

TEST(DeviceGrid, AtRatioOneIsThePictureItself)
{
    const TGridGeometry D(1);
    EXPECT_EQ(D.Width, 288);
    EXPECT_EQ(D.Height, 247);
    EXPECT_EQ(D.LineWidth, 1);
    EXPECT_EQ(D.FrameSize, 40);
    EXPECT_EQ(D.InWindow, (QPoint{21, 121}));
    for (std::int32_t Line = 0; Line <= 7; ++Line)
        EXPECT_EQ(D.ColumnLines[Line], 41 * Line) << "vertical line " << Line;
    for (std::int32_t Line = 0; Line <= 6; ++Line)
        EXPECT_EQ(D.RowLines[Line], 41 * Line) << "horizontal line " << Line;
    // The design's pitch of 41, rows from the bottom of a 247-pixel picture,
    // on the board and off it.
    for (std::int32_t Column = -2; Column <= 9; ++Column)
        for (std::int32_t Row = -2; Row <= 8; ++Row)
            ASSERT_EQ(D.CellToPixel({Column, Row}), (QPoint{41 * (Column - 1) + 1, 247 - 41 * Row}))
                << Column << ", " << Row;
}

class DeviceGridAtRatio : public ::testing::TestWithParam<double> {};

TEST_P(DeviceGridAtRatio, LinesOfOneWidthAndCellsThatHoldAFrame)
{
    const double R = GetParam();
    const TGridGeometry D(R);
    // The picture fills its control's box in the window, 288 x 247 at
    // (21, 121): the device pixels from its corner to its far edge, each
    // rounded as the window places the control.
    EXPECT_EQ(D.Width, std::lround((21 + 288) * R) - std::lround(21 * R));
    EXPECT_EQ(D.Height, std::lround((121 + 247) * R) - std::lround(121 * R));
    EXPECT_EQ(D.FrameSize, std::lround(40 * R));
    EXPECT_GE(D.LineWidth, 1);
    EXPECT_LE(D.LineWidth, R);
    // Each line lies within a device pixel of where the ratio puts it, and
    // every interior holds a whole frame without touching the next line.
    for (std::size_t K = 0; K + 1 < D.ColumnLines.size(); ++K) {
        EXPECT_NEAR(D.ColumnLines[K], K * 41 * R, 1.0) << K;
        EXPECT_GE(D.ColumnLines[K + 1] - D.ColumnLines[K] - D.LineWidth, D.FrameSize) << K;
    }
    for (std::size_t K = 0; K + 1 < D.RowLines.size(); ++K)
        EXPECT_GE(D.RowLines[K + 1] - D.RowLines[K] - D.LineWidth, D.FrameSize) << K;
    EXPECT_EQ(D.ColumnLines.back() + D.LineWidth, D.Width);
    EXPECT_EQ(D.RowLines.back() + D.LineWidth, D.Height);
    // Row 1 is the bottom one.
    EXPECT_EQ(D.CellToPixel({1, 1}).y(), D.RowLines[5] + D.LineWidth);
    EXPECT_EQ(D.CellToPixel({1, 6}).y(), D.LineWidth);
}

TEST_P(DeviceGridAtRatio, EveryDevicePixelMapsToTheCellOfItsInterior)
{
    const double R = GetParam();
    const TGridGeometry D(R);
    // Across the board and a margin around it: a pixel from a line's left
    // (top) edge to the next line belongs to the cell right of (below) the
    // first, and past the outer lines to the cell on the edge.
    for (std::int32_t X = -20; X < D.Width + 20; ++X) {
        std::int32_t Expected = 1;
        for (std::int32_t K = 1; K < 7; ++K)
            if (X >= D.ColumnLines[static_cast<std::size_t>(K)])
                Expected = K + 1;
        ASSERT_EQ(D.PixelToCell(X, 0).X, Expected) << "x " << X;
    }
    for (std::int32_t Y = -20; Y < D.Height + 20; ++Y) {
        std::int32_t Expected = 6;
        for (std::int32_t K = 1; K < 6; ++K)
            if (Y >= D.RowLines[static_cast<std::size_t>(K)])
                Expected = 6 - K;
        ASSERT_EQ(D.PixelToCell(0, Y).Y, Expected) << "y " << Y;
    }
    // The interior where a piece is drawn maps back to its cell.
    for (std::int32_t Column = 1; Column <= 7; ++Column)
        for (std::int32_t Row = 1; Row <= 6; ++Row) {
            const QPoint O = D.CellToPixel({Column, Row});
            for (const QPoint P : {O, QPoint{O.x() + D.FrameSize - 1, O.y() + D.FrameSize - 1}})
                ASSERT_EQ(D.PixelToCell(P.x(), P.y()), (TPoint{Column, Row})) << Column << ", " << Row;
        }
}

INSTANTIATE_TEST_SUITE_P(Ratios, DeviceGridAtRatio, ::testing::Values(1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0));
