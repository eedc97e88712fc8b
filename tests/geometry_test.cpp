// Guards the mappings between board cells and grid picture pixels: where a
// piece is drawn, and which column a click on any pixel plays.
#include "gridgeometry.h"

#include <gtest/gtest.h>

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
    const TGridGeometry G{247};
    EXPECT_EQ(G.CellToPixel(1, 1), (TPoint{1, 206}));
    EXPECT_EQ(G.CellToPixel(7, 6), (TPoint{247, 1}));
    EXPECT_EQ(G.CellToPixel(7, 1), (TPoint{247, 206}));
    EXPECT_EQ(G.CellToPixel(4, 3), (TPoint{124, 124}));
    EXPECT_EQ(G.CellToPixel(0, 0), (TPoint{-40, 247}));
}

TEST(CellToPixel, MapsAnyIntegersWithoutOverflow)
{
    const TGridGeometry G{247};
    const std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    const std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    // Exercised under UBSan: the formulas wrap instead of overflowing.
    (void)G.CellToPixel(Max, Max);
    (void)G.CellToPixel(Min, Min);
    EXPECT_EQ(G.CellToPixel(-1, -1), (TPoint{-81, 288}));
}

TEST_P(PixelToCellTable, MapsToTheCellUnderThePixel)
{
    const PixelCase &C = GetParam();
    EXPECT_EQ(TGridGeometry::PixelToCell(C.X, C.Y), C.Cell);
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
    const TGridGeometry G{Grid::PictureHeight};
    for (std::int32_t Column = 1; Column <= Grid::Columns; ++Column)
        for (std::int32_t Row = 1; Row <= Grid::Rows; ++Row) {
            const TPoint Corner = G.CellToPixel(Column, Row);
            for (std::int32_t DY = 0; DY < Grid::CellSize; ++DY)
                for (std::int32_t DX = 0; DX < Grid::CellSize; ++DX)
                    ASSERT_EQ(TGridGeometry::PixelToCell(Corner.X + DX, Corner.Y + DY), (TPoint{Column, Row}))
                        << "pixel " << Corner.X + DX << ", " << Corner.Y + DY;
        }
}

TEST(PixelToCell, EveryPixelOfThePictureMapsOntoTheBoard)
{
    for (std::int32_t Y = -50; Y < Grid::PictureHeight + 50; ++Y)
        for (std::int32_t X = -50; X < Grid::PictureWidth + 50; ++X) {
            const TPoint Cell = TGridGeometry::PixelToCell(X, Y);
            ASSERT_TRUE(Cell.X >= 1 && Cell.X <= 7 && Cell.Y >= 1 && Cell.Y <= 6) << X << ", " << Y;
        }
}
