// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Guards the pictures the game carries: everything fixed to the pixel is
// exact, and what the drawing program makes today is what is committed.
#include "assets/pictures.h"
#include "platform/widgets/imagelist.h"
#include "presentation/gridgeometry.h"
#include "tests/image_printing.h"

#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QResource>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <future>
#include <map>

namespace {

// The window icon tests and the committed-pictures test walk this same list. Size 32 is the
// special one: the window icon tests expect Pictures::Icon() there, while the committed-pictures
// test still compares icon-32.png as a file.
const int ThemeIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Integer mean of the three channels, rounded down and blind to alpha: (110, 118, 128) sums to 356
// and gives 118.
int Brightness(QRgb C)
{
    return (qRed(C) + qGreen(C) + qBlue(C)) / 3;
}

// The tolerance is inclusive and applies to each channel on its own, so one channel that is off by
// more fails the match however close the others are. Alpha is not compared.
bool Near(QRgb A, QRgb B, int Tolerance)
{
    return std::abs(qRed(A) - qRed(B)) <= Tolerance && std::abs(qGreen(A) - qGreen(B)) <= Tolerance &&
           std::abs(qBlue(A) - qBlue(B)) <= Tolerance;
}

std::string Str(QRgb C)
{
    return "(" + std::to_string(qRed(C)) + ", " + std::to_string(qGreen(C)) + ", " +
           std::to_string(qBlue(C)) + ")";
}

// All four edges are inclusive, so {19, 19, 19, 19} is one pixel. The order is left, right, top,
// bottom, not the usual x, y, width, height; a box with Left > Right holds nothing.
struct Rect {
    int Left, Right, Top, Bottom;
    friend bool operator==(const Rect &, const Rect &) = default;
};

// GoogleTest finds this when a comparison of two boxes fails and prints the edges instead of raw
// bytes.
std::ostream &operator<<(std::ostream &Out, const Rect &R)
{
    return Out << "x " << R.Left << "-" << R.Right << ", y " << R.Top << "-" << R.Bottom;
}

// Box of the pixels for which Keep is true, within a region.
template <typename Pred> Rect BoxOf(const QImage &Image, Rect Region, Pred Keep)
{
    // The box starts inside out, with minima beyond any coordinate used here and maxima at -1, so
    // the first pixel kept sets all four edges. If none is kept, Right stays -1, which callers
    // compare against to prove a region empty. The region must lie within the image.
    Rect B{1 << 20, -1, 1 << 20, -1};
    for (int Y = Region.Top; Y <= Region.Bottom; ++Y)
        for (int X = Region.Left; X <= Region.Right; ++X)
            if (Keep(Image.pixel(X, Y))) {
                B.Left = std::min(B.Left, X);
                B.Right = std::max(B.Right, X);
                B.Top = std::min(B.Top, Y);
                B.Bottom = std::max(B.Bottom, Y);
            }
    return B;
}

struct FrameSpec {
    int Player, Frame;
    Rect Box;
    // Unmasked pixels that are exactly (255, 255, 255); an almost white one does not count.
    int PureWhites;
    std::vector<QRgb> Dominant; // the most frequent colour is one of these
    Rect Hole;                  // must be transparent (Left > Right: none)
};

// Boxes are in coordinates of a single frame, not of the strip. The first row's box, 15-23 by
// 16-23, is 9 pixels wide and 8 high. Player 2's rows use {1, 0, 1, 0} as the hole, for which the
// checking loops run zero times.
const FrameSpec Frames[] = {
    {1, 0, {15, 23, 16, 23}, 0, {qRgb(66, 57, 123), qRgb(74, 66, 132)}, {19, 19, 19, 19}},
    {1, 1, {10, 28, 11, 28}, 0, {qRgb(41, 33, 107)}, {18, 20, 19, 20}},
    {1, 2, {8, 30, 8, 31}, 4, {qRgb(41, 33, 107)}, {19, 19, 19, 20}},
    {1, 3, {1, 37, 3, 36}, 0, {qRgb(41, 33, 107)}, {16, 22, 17, 22}},
    {2, 0, {15, 23, 15, 24}, 2, {qRgb(255, 8, 16)}, {1, 0, 1, 0}},
    {2, 1, {11, 28, 11, 28}, 4, {qRgb(255, 8, 16)}, {1, 0, 1, 0}},
    {2, 2, {7, 32, 8, 32}, 4, {qRgb(255, 8, 16)}, {1, 0, 1, 0}},
    {2, 3, {2, 37, 3, 36}, 13, {qRgb(255, 8, 16)}, {1, 0, 1, 0}},
};

class FramePicture : public ::testing::TestWithParam<FrameSpec> {};

// Gives the parameter a readable name in test output; it has to stay in the same namespace as
// FrameSpec for GoogleTest to find it by argument-dependent lookup.
void PrintTo(const FrameSpec &S, std::ostream *Out)
{
    *Out << "player " << S.Player << " frame " << S.Frame;
}

// Cuts a player's strip into square frames; any number other than 1 selects player 2.
TImageList ListOf(int Player)
{
    return TImageList::FromStrip(Player == 1 ? Pictures::Player1Frames() : Pictures::Player2Frames(),
                                 Pieces::FrameSize, Pieces::FrameSize);
}

// Index 1 in the mask means transparent. The mask has to be an indexed image, since pixelIndex has
// no meaning for one that stores colours directly.
bool Masked(const TImageList &List, int Index, int X, int Y)
{
    return List.Mask(Index).pixelIndex(X, Y) == 1;
}

} // namespace

TEST(Pictures, HaveTheirSizes)
{
    EXPECT_EQ(Pictures::Background().size(), QSize(330, 450));
    // Seven cells of 41 pixels and the closing line make 7 * 41 + 1 = 288; six make 6 * 41 + 1 =
    // 247.
    EXPECT_EQ(Pictures::Grid().size(), QSize(288, 247));
    EXPECT_EQ(Pictures::Player1Frames().size(), QSize(160, 40));
    EXPECT_EQ(Pictures::Player2Frames().size(), QSize(160, 40));
    EXPECT_EQ(Pictures::Icon().size(), QSize(32, 32));
    // A strip 160 pixels wide holds four frames of 40.
    EXPECT_EQ(ListOf(1).Count(), 4);
    EXPECT_EQ(ListOf(2).Count(), 4);
}

TEST(Pictures, CarriedPicturesAreUsedInPlaceWithoutACopy)
{
    // The program carries its pictures at ratios 1 and 2 as raw pixels
    // after a 24-byte header, so that starting neither decodes nor copies
    // them: each picture's pixels are the resource's own.
    const std::pair<const char *, QImage> Carried[] = {
        {"background.raw", Pictures::Background(1)},
        {"grid.raw", Pictures::Grid(1)},
        {"grid@2x.raw", Pictures::Grid(2)},
        {"player1.raw", Pictures::Player1Frames(1)},
        {"player1@2x.raw", Pictures::Player1Frames(2)},
        {"player2.raw", Pictures::Player2Frames(1)},
        {"player2@2x.raw", Pictures::Player2Frames(2)},
    };
    for (const auto &[Name, Picture] : Carried) {
        const QResource Resource(QStringLiteral(":/pictures/") + QLatin1String(Name));
        // Stops here for a missing resource, as its data pointer would be null and the offset
        // below would be added to nothing.
        ASSERT_TRUE(Resource.isValid()) << Name;
        // constBits matters: bits() may detach the image and copy the pixels, and the comparison
        // would then fail because of the test itself.
        EXPECT_EQ(static_cast<const void *>(Picture.constBits()),
                  static_cast<const void *>(Resource.data() + 24))
            << Name << ": copied out of the program";
    }
}

TEST(Pictures, GridIsBlackLinesEvery41PixelsOnWhite)
{
    const QImage Grid = Pictures::Grid();
    for (int Y = 0; Y < Grid.height(); ++Y)
        for (int X = 0; X < Grid.width(); ++X) {
            // With a pitch of 41 the lines fall on columns 0, 41, ... 287 and rows 0, 41, ... 246,
            // so the first and last column and row are lines too and the grid is closed on all
            // sides.
            const bool Line = X % Grid::Pitch == 0 || Y % Grid::Pitch == 0;
            ASSERT_EQ(Grid.pixel(X, Y), Line ? qRgb(0, 0, 0) : qRgb(255, 255, 255)) << X << ", " << Y;
        }
}

TEST_P(FramePicture, MatchesItsDescription)
{
    const FrameSpec &S = GetParam();
    const TImageList List = ListOf(S.Player);
    const QImage &Color = List.ColorPart(S.Frame);

    const auto Opaque = [&](int X, int Y) { return !Masked(List, S.Frame, X, Y); };
    Rect Box{1 << 20, -1, 1 << 20, -1};
    int Whites = 0;
    std::map<QRgb, int> Counts;
    // The 40 is the frame's side, the same one that ListOf cuts the strip with through
    // Pieces::FrameSize; the two have to agree.
    for (int Y = 0; Y < 40; ++Y)
        for (int X = 0; X < 40; ++X) {
            // Masked pixels are left out of the box, the white count and the colour counts.
            // Otherwise the black beneath the mask would enter the tally and could win as the most
            // frequent colour of a small frame.
            if (!Opaque(X, Y)) {
                ASSERT_EQ(Color.pixel(X, Y), qRgb(0, 0, 0)) << "masked pixel not black at " << X << ", " << Y;
                continue;
            }
            Box = {std::min(Box.Left, X), std::max(Box.Right, X), std::min(Box.Top, Y),
                   std::max(Box.Bottom, Y)};
            const QRgb C = Color.pixel(X, Y);
            Whites += C == qRgb(255, 255, 255);
            ++Counts[C];
        }
    EXPECT_EQ(Box, S.Box);
    EXPECT_FALSE(Opaque(1, 1));
    EXPECT_EQ(Whites, S.PureWhites);
    for (int Y = S.Hole.Top; Y <= S.Hole.Bottom; ++Y)
        for (int X = S.Hole.Left; X <= S.Hole.Right; ++X)
            EXPECT_FALSE(Opaque(X, Y)) << X << ", " << Y;

    // The map is ordered by colour value and max_element keeps the first maximum, so a tie goes to
    // the lowest value.
    const auto Most = std::max_element(Counts.begin(), Counts.end(),
                                       [](const auto &A, const auto &B) { return A.second < B.second; });
    // A frame masked throughout leaves the map empty and Most at the end, which must not be
    // dereferenced below.
    ASSERT_NE(Most, Counts.end());
    EXPECT_NE(std::find(S.Dominant.begin(), S.Dominant.end(), Most->first), S.Dominant.end())
        << "most frequent colour " << Str(Most->first);
}

// Makes one test per row of the table, numbered from 0 in table order, so inserting a row
// renumbers the tests after it.
INSTANTIATE_TEST_SUITE_P(Frames, FramePicture, ::testing::ValuesIn(Frames));

TEST(Pictures, BackgroundMarginIsWhiteAroundTheRoundedBody)
{
    const QImage B = Pictures::Background();
    // The margin is 10 pixels on each side: columns 0-9 and 320-329, rows 0-9 and 440-449. The
    // body therefore spans 10-319 by 10-439.
    for (int Y = 0; Y < 450; ++Y)
        for (int X = 0; X < 330; ++X)
            if (X < 10 || X > 319 || Y < 10 || Y > 439) {
                ASSERT_EQ(B.pixel(X, Y), qRgb(255, 255, 255)) << X << ", " << Y;
            }
    // The corners are rounded: the corner pixel is nearly white, a few pixels in is body.
    for (const auto &[X, Y] : {std::pair{10, 10}, {319, 10}, {10, 439}, {319, 439}})
        EXPECT_GT(Brightness(B.pixel(X, Y)), 200) << X << ", " << Y;
    // Row 14 lies in the dark start of the gradient, between the stops at 13 and 20 listed in the
    // next test, whose brightnesses are 60 and 115; both are under the limit.
    EXPECT_LT(Brightness(B.pixel(14, 14)), 120);
}

TEST(Pictures, BackgroundGradientPassesThroughItsStopsAndMirrors)
{
    const QImage B = Pictures::Background();
    const std::pair<int, QRgb> Stops[] = {
        {12, qRgb(28, 64, 112)},    {13, qRgb(19, 55, 106)},    {20, qRgb(84, 112, 149)},
        {30, qRgb(187, 197, 211)},  {43, qRgb(255, 255, 255)},  {60, qRgb(205, 213, 223)},
        {70, qRgb(159, 173, 191)},  {87, qRgb(113, 134, 162)},  {100, qRgb(129, 149, 173)},
        {120, qRgb(162, 174, 191)}, {140, qRgb(195, 202, 212)}, {160, qRgb(223, 224, 228)},
        {170, qRgb(235, 235, 236)}, {196, qRgb(250, 247, 243)}, {225, qRgb(255, 255, 255)},
    };
    // Columns 14 and 315 lie 4 pixels inside the body's left and right edges and clear of the
    // header panel and the grid, so the plain gradient shows there.
    for (const auto &[Y, Expected] : Stops)
        for (const int X : {14, 315}) {
            EXPECT_TRUE(Near(B.pixel(X, Y), Expected, 6)) << X << ", " << Y << ": " << Str(B.pixel(X, Y));
            // Row Y is mirrored to 450 - Y, for example 12 to 438, and the stop at 225 is its own
            // mirror. The lower half is allowed slightly more deviation than the upper.
            EXPECT_TRUE(Near(B.pixel(X, 450 - Y), Expected, 8))
                << "mirror " << X << ", " << 450 - Y << ": " << Str(B.pixel(X, 450 - Y));
        }
}

TEST(Pictures, BackgroundHeaderPanelHasItsBevel)
{
    const QImage B = Pictures::Background();
    // Each pass compares the line just outside the panel with the first stone pixel inside it:
    // lighter above and to the left, darker below and to the right. The comparisons are strict, so
    // an edge of the same brightness as its neighbour fails.
    for (int X = 19; X <= 308; ++X) {
        EXPECT_GT(Brightness(B.pixel(X, 17)), Brightness(B.pixel(X, 18))) << X;
        EXPECT_LT(Brightness(B.pixel(X, 110)), Brightness(B.pixel(X, 109))) << X;
    }
    for (int Y = 18; Y <= 109; ++Y) {
        EXPECT_GT(Brightness(B.pixel(18, Y)), Brightness(B.pixel(19, Y))) << Y;
        EXPECT_LT(Brightness(B.pixel(309, Y)), Brightness(B.pixel(308, Y))) << Y;
    }
    // Stone from about (110, 118, 128) to (235, 237, 242).
    const Rect Panel = BoxOf(B, {19, 308, 18, 109}, [](QRgb C) { return Brightness(C) >= 100; });
    EXPECT_EQ(Panel, (Rect{19, 308, 18, 109}));
}

TEST(Pictures, BackgroundHeadingsSitOnTheirBaselineInTheirColumns)
{
    const QImage B = Pictures::Background();
    const auto Ink = [](QRgb C) { return Brightness(C) < 70; };
    // Only Left and Right are used here; the vertical extent is the same for all headings and is
    // checked with constants below.
    const Rect Headings[] = {
        {55, 90, 0, 0}, {153, 178, 0, 0}, {187, 214, 0, 0}, {224, 245, 0, 0}, {269, 291, 0, 0}};
    for (const Rect &H : Headings) {
        // The 3 extra pixels on each side let a shifted or widened heading show up, yet
        // neighbouring regions do not meet: the second ends at 181 and the third starts at 184.
        // Row 36 is left out because the rule drawn there is dark enough at its ends to count as
        // ink.
        const Rect Found = BoxOf(B, {H.Left - 3, H.Right + 3, 19, 35}, Ink);
        EXPECT_NEAR(Found.Left, H.Left, 1) << "heading at x " << H.Left;
        EXPECT_NEAR(Found.Right, H.Right, 1) << "heading at x " << H.Left;
        EXPECT_EQ(Found.Bottom, 34) << "heading at x " << H.Left;
        // Rows 26 to 34 inclusive are the 9 pixels of a capital.
        EXPECT_NEAR(Found.Top, 26, 1) << "capitals 9 pixels high, heading at x " << H.Left;
    }
}

TEST(Pictures, BackgroundHeadingsAreInBlackInk)
{
    const QImage B = Pictures::Background();
    for (const auto &[Left, Right] : {std::pair{55, 90}, {153, 178}, {187, 214}, {224, 245}, {269, 291}}) {
        // Starts at 765, the sum for white. The sum is used rather than Brightness because the
        // latter rounds down: (1, 1, 0) would give 0 there but is not pure black.
        int Darkest = 255 * 3;
        for (int Y = 24; Y <= 35; ++Y)
            for (int X = Left; X <= Right; ++X)
                Darkest =
                    std::min(Darkest, qRed(B.pixel(X, Y)) + qGreen(B.pixel(X, Y)) + qBlue(B.pixel(X, Y)));
        EXPECT_EQ(Darkest, 0) << "heading at x " << Left;
    }
}

TEST(Pictures, BackgroundRuleNameBarsAndRings)
{
    const QImage B = Pictures::Background();
    // The rule is sampled at two dark ends and a lighter middle, so a line of one flat colour
    // fails.
    EXPECT_TRUE(Near(B.pixel(32, 36), qRgb(45, 47, 50), 4)) << Str(B.pixel(32, 36));
    EXPECT_TRUE(Near(B.pixel(299, 36), qRgb(45, 47, 50), 4)) << Str(B.pixel(299, 36));
    EXPECT_TRUE(Near(B.pixel(165, 36), qRgb(107, 107, 108), 4)) << Str(B.pixel(165, 36));

    // Each bar's shade is averaged down a column of 21 rows, Top + 1 to Top + 21, which evens out
    // local variation. The divisor 21 has to follow the loop's bounds. The left end must be darker
    // than the right.
    for (const int Top : {42, 75}) {
        double Left = 0, Right = 0;
        for (int Y = Top + 1; Y < Top + 22; ++Y) {
            Left += Brightness(B.pixel(32, Y));
            Right += Brightness(B.pixel(141, Y));
        }
        EXPECT_NEAR(Left / 21, 85, 12) << "bar at y " << Top;
        EXPECT_NEAR(Right / 21, 145, 12) << "bar at y " << Top;
    }

    // Left and Top are the corner of a box 30 pixels square, whose last column and row are at +29.
    struct Ring {
        int Left, Top;
        QRgb Color;
    };
    const Ring Rings[] = {{150, 39, qRgb(0, 0, 0)},     {150, 72, qRgb(0, 0, 0)},
                          {185, 55, qRgb(232, 51, 43)}, {220, 55, qRgb(124, 115, 116)},
                          {265, 40, qRgb(0, 0, 0)},     {265, 72, qRgb(0, 0, 0)}};
    for (const Ring &R : Rings) {
        // A 30-pixel box has no middle pixel, so the four samples take turns at +14 and +15. For
        // the ring at 150, 39 they are (164, 39), (165, 68), (150, 53) and (179, 54), one on each
        // side.
        const int Middle = R.Left + 14;
        for (const auto &[X, Y] : {std::pair{Middle, R.Top},
                                   {Middle + 1, R.Top + 29},
                                   {R.Left, R.Top + 14},
                                   {R.Left + 29, R.Top + 15}})
            EXPECT_TRUE(Near(B.pixel(X, Y), R.Color, 40)) << "ring at " << R.Left << ", " << R.Top << ": "
                                                          << X << ", " << Y << " is " << Str(B.pixel(X, Y));
        // Just outside the box, and at its centre, the ring's colour is gone.
        EXPECT_FALSE(Near(B.pixel(Middle, R.Top - 1), R.Color, 40)) << R.Left << ", " << R.Top;
        EXPECT_FALSE(Near(B.pixel(Middle, R.Top + 14), R.Color, 40)) << R.Left << ", " << R.Top;
    }
}

TEST(Pictures, BackgroundHoldsAnExactCopyOfTheGrid)
{
    // The grid's top left pixel sits at (21, 121) in the background, so the copy covers columns
    // 21-308 and rows 121-367.
    const QImage B = Pictures::Background(), Grid = Pictures::Grid();
    for (int Y = 0; Y < Grid.height(); ++Y)
        for (int X = 0; X < Grid.width(); ++X)
            ASSERT_EQ(B.pixel(21 + X, 121 + Y), Grid.pixel(X, Y)) << X << ", " << Y;
}

TEST(Pictures, BackgroundCommandMarksFillTheirBoxes)
{
    const QImage B = Pictures::Background();
    // Near-black, unlike the dark blue of the body's edge.
    const auto Dark = [](QRgb C) {
        // The distance between the strongest and weakest channel tells black from dark blue. The
        // gradient's (19, 55, 106) has a brightness of 60, dark enough, but a spread of 87 rejects
        // it; a grey has a spread of 0.
        const int Spread =
            std::max({qRed(C), qGreen(C), qBlue(C)}) - std::min({qRed(C), qGreen(C), qBlue(C)});
        return Brightness(C) < 120 && Spread < 30;
    };
    const Rect Outer[] = {{17, 87, 379, 426}, {97, 167, 379, 426}, {176, 245, 379, 426}};
    for (const Rect &O : Outer) {
        // The starburst begins right after the third pair.
        const Rect Found = BoxOf(B, {O.Left - 4, std::min(O.Right + 4, 245), 372, 434}, Dark);
        EXPECT_NEAR(Found.Left, O.Left, 1) << O;
        EXPECT_NEAR(Found.Right, O.Right, 1) << O;
        EXPECT_NEAR(Found.Top, O.Top, 1) << O;
        EXPECT_NEAR(Found.Bottom, O.Bottom, 1) << O;
        // Between the inner ellipse and the label, the metal shows.
        EXPECT_EQ(BoxOf(B, {O.Left + 14, O.Right - 14, 395, 410}, Dark).Right, -1) << O;
    }
    // The search starts at 247, just past the third pair, so the left edge found can never be less
    // than that.
    const Rect Star = BoxOf(B, {247, 318, 370, 434}, Dark);
    EXPECT_NEAR(Star.Left, 246, 2);
    EXPECT_NEAR(Star.Right, 314, 2);
    EXPECT_NEAR(Star.Top, 375, 2);
    EXPECT_NEAR(Star.Bottom, 427, 2);
    EXPECT_EQ(BoxOf(B, {265, 297, 396, 411}, Dark).Right, -1) << "the starburst's middle is clear";
}

TEST(Pictures, TheWindowsIconIsDrawnForEverySizeOfTheTheme)
{
    const QIcon Icon = Pictures::WindowIcon();
    for (const int Size : ThemeIconSizes) {
        // At 32 pixels, the game's own icon, as designed; at the other
        // sizes, the theme's, each its own picture, not another scaled.
        const QImage Own =
            Size == 32 ? Pictures::Icon() : QImage(QString(ASSETS_DIR "/icon-%1.png").arg(Size));
        // A picture file that cannot be read gives a null image of size 0 by 0, which stops the
        // test here instead of in a pixel comparison.
        ASSERT_EQ(Own.size(), QSize(Size, Size));
        EXPECT_TRUE(Icon.availableSizes().contains(QSize(Size, Size))) << Size;
        // Both sides are brought to one format first, because QImage's equality treats images of
        // different formats as different.
        EXPECT_EQ(Icon.pixmap(QSize(Size, Size)).toImage().convertToFormat(QImage::Format_ARGB32),
                  Own.convertToFormat(QImage::Format_ARGB32))
            << Size;
    }
}

TEST(Pictures, TheWindowsIconGivesEachSizeAsDrawnAtEveryRatio)
{
    // What a window system takes for a window's icon (X's _NET_WM_ICON)
    // is device pixels: at every ratio, each size of the theme is its own
    // picture, 16 pixels square for 16, never scaled by the ratio.
    const QIcon Icon = Pictures::WindowIcon();
    for (const qreal Ratio : {1.25, 1.5, 2.0, 2.5, 3.0})
        for (const int Size : ThemeIconSizes) {
            const QImage Own =
                Size == 32 ? Pictures::Icon() : QImage(QString(ASSETS_DIR "/icon-%1.png").arg(Size));
            // QIcon ordinarily takes the ratio as a multiplier, so 16 at ratio 2 could yield 32
            // device pixels; here 16 must come back whatever the ratio.
            const QImage Given = Icon.pixmap(QSize(Size, Size), Ratio).toImage();
            EXPECT_EQ(Given.size(), QSize(Size, Size)) << "at ratio " << Ratio;
            EXPECT_EQ(Given.convertToFormat(QImage::Format_ARGB32),
                      Own.convertToFormat(QImage::Format_ARGB32))
                << Size << " at ratio " << Ratio;
        }
}

// The theme's small icons, each drawn pixel by pixel for its size: the
// board fills the square's width on a transparent ground, its corners
// rounded, with the pieces of the game's icon.
struct SmallIconSpec {
    int Size;
    Rect Board;       // the opaque pixels' box
    int Hole;         // a hole's side
    // The other holes follow from this one at steps of Hole + 1, the extra pixel being the bar
    // between them.
    int HoleX, HoleY; // the top left pixel of the top left hole
};

void PrintTo(const SmallIconSpec &S, std::ostream *Out)
{
    *Out << S.Size << " pixels";
}

// The numbers have to fit seven holes across. At 32 pixels the last hole starts at 2 + 4 * 6 = 26
// and fills 26-28, leaving columns 29-31 for the board.
const SmallIconSpec SmallIcons[] = {
    {16, {0, 15, 1, 14}, 1, 1, 2},
    {22, {0, 21, 1, 20}, 2, 1, 2},
    {24, {0, 23, 1, 22}, 2, 2, 3},
    {32, {0, 31, 2, 29}, 3, 2, 4},
};

class SmallThemeIcon : public ::testing::TestWithParam<SmallIconSpec> {};

TEST_P(SmallThemeIcon, FillsItsSquareOnATransparentGroundWithTheIconsPieces)
{
    const SmallIconSpec &S = GetParam();
    const QImage I =
        QImage(QString(ASSETS_DIR "/icon-%1.png").arg(S.Size)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(I.size(), QSize(S.Size, S.Size));

    // Reading alpha through pixel() relies on the conversion to ARGB32 above.
    EXPECT_EQ(BoxOf(I, {0, S.Size - 1, 0, S.Size - 1}, [](QRgb C) { return qAlpha(C) != 0; }), S.Board);
    const int Last = S.Size - 1;
    // The square's own corners are clear simply because the board leaves rows free above and below
    // it. The last four points, the corners of the board's box, are the ones that prove the
    // rounding.
    for (const auto &[X, Y] : {std::pair{0, 0},
                               {Last, 0},
                               {0, Last},
                               {Last, Last},
                               {0, S.Board.Top},
                               {Last, S.Board.Top},
                               {0, S.Board.Bottom},
                               {Last, S.Board.Bottom}})
        EXPECT_EQ(qAlpha(I.pixel(X, Y)), 0) << "corner " << X << ", " << Y;

    // Pixel art: every pixel wholly opaque or wholly clear, in a few
    // colours, the board's maroon the commonest.
    std::map<QRgb, int> Counts;
    for (int Y = 0; Y < S.Size; ++Y)
        for (int X = 0; X < S.Size; ++X) {
            const QRgb C = I.pixel(X, Y);
            ASSERT_TRUE(qAlpha(C) == 0 || qAlpha(C) == 255) << X << ", " << Y << " alpha " << qAlpha(C);
            if (qAlpha(C) == 255)
                ++Counts[C];
        }
    EXPECT_LE(Counts.size(), 12u);
    const auto Most = std::max_element(Counts.begin(), Counts.end(),
                                       [](const auto &A, const auto &B) { return A.second < B.second; });
    // qRgb sets alpha to 255, so it can be compared directly with the keys, which are all opaque.
    EXPECT_EQ(Most->first, qRgb(128, 0, 0)) << Str(Most->first);

    // The game icon's pieces, rows from the top, in holes one bar apart:
    // each hole's lower left pixel has the piece's colour.
    static const char *Holes[6] = {"wwwwwww", "ywwwwww", "rywwwwy", "rrywwry", "yryryyy", "ryyryyr"};
    for (int J = 0; J < 6; ++J)
        for (int I0 = 0; I0 < 7; ++I0) {
            // For the last hole of the 32-pixel icon, I0 = 6 and J = 5 give X = 2 + 4 * 6 = 26 and
            // Y = 4 + 4 * 5 + 2 = 26. Only this pixel of a hole has its colour fixed.
            const int X = S.HoleX + (S.Hole + 1) * I0, Y = S.HoleY + (S.Hole + 1) * J + S.Hole - 1;
            const char H = Holes[J][I0];
            const QRgb Expected = H == 'y'   ? qRgb(255, 255, 0)
                                  : H == 'r' ? qRgb(255, 0, 0)
                                             : qRgb(255, 255, 255);
            EXPECT_EQ(I.pixel(X, Y), Expected)
                << "hole " << I0 + 1 << ", " << J + 1 << " at " << X << ", " << Y;
            // Hole pixels to the right is the bar, which must differ in colour even where two
            // neighbouring holes hold the same piece.
            EXPECT_NE(I.pixel(X + S.Hole, Y), Expected)
                << "the bar right of hole " << I0 + 1 << ", " << J + 1;
        }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SmallThemeIcon, ::testing::ValuesIn(SmallIcons));

TEST(Pictures, IconIsTheBoardWithItsPiecesOnAWhiteSquare)
{
    const QImage I = Pictures::Icon();
    static const char *Holes[6] = {"wwwwwww", "ywwwwww", "rywwwwy", "rrywwry", "yryryyy", "ryyryyr"};
    for (int Y = 0; Y < 32; ++Y)
        for (int X = 0; X < 32; ++X) {
            const QRgb P = I.pixel(X, Y);
            // Outside the central 24 by 24 square, 4-27 both ways, the icon is clear; inside it
            // every pixel must be opaque.
            if (X < 4 || X > 27 || Y < 4 || Y > 27) {
                ASSERT_EQ(qAlpha(P), 0) << X << ", " << Y;
                continue;
            }
            QRgb Expected = qRgb(255, 255, 255);
            // The board is 22 by 19 pixels: seven holes at a step of 3 plus a closing bar, and six
            // likewise.
            if (X >= 5 && X <= 26 && Y >= 6 && Y <= 24) {
                Expected = qRgb(128, 0, 0);
                const int I0 = X - 6, J0 = Y - 7;
                // Holes are 2 pixels wide with a 1-pixel bar. At (10, 23), I0 = 4 and J0 = 16
                // leave remainder 1 each, so it is hole 1 of row 5, a yellow one. The tests for >=
                // 0 are needed because -1 % 3 is -1 and -1 / 3 is 0 in C++, which would take the
                // board's left and top edges for holes.
                if (I0 >= 0 && J0 >= 0 && I0 % 3 < 2 && J0 % 3 < 2 && I0 / 3 < 7 && J0 / 3 < 6) {
                    const char H = Holes[J0 / 3][I0 / 3];
                    Expected = H == 'y'   ? qRgb(255, 255, 0)
                               : H == 'r' ? qRgb(255, 0, 0)
                                          : qRgb(255, 255, 255);
                }
            }
            ASSERT_EQ(P, Expected | 0xff000000u) << X << ", " << Y;
        }
}

TEST(Pictures, CommittedPicturesAreWhatTheDrawingProgramMakes)
{
    QTemporaryDir Out;
    ASSERT_TRUE(Out.isValid());
    QProcess Draw;
    Draw.start(DRAWPICTURES_PATH, {Out.path()});
    // Waits up to 60 seconds. It also returns false if the program could not be started, so the
    // exit code is read only after a real run.
    ASSERT_TRUE(Draw.waitForFinished(60000));
    ASSERT_EQ(Draw.exitCode(), 0) << Draw.readAllStandardError().toStdString();
    const std::pair<const char *, QImage> Committed[] = {{"background.png", Pictures::Background()},
                                                         {"grid.png", Pictures::Grid()},
                                                         {"player1.png", Pictures::Player1Frames()},
                                                         {"player2.png", Pictures::Player2Frames()},
                                                         {"icon.png", Pictures::Icon()},
                                                         {"background@2x.png", Pictures::Background(2)},
                                                         {"grid@2x.png", Pictures::Grid(2)},
                                                         {"player1@2x.png", Pictures::Player1Frames(2)},
                                                         {"player2@2x.png", Pictures::Player2Frames(2)}};
    for (const auto &[Name, Image] : Committed) {
        // The drawn PNG is converted to the format of the carried picture, since equality takes
        // the format into account.
        const QImage Drawn = QImage(Out.filePath(Name)).convertToFormat(Image.format());
        EXPECT_EQ(Drawn, Image) << Name << " differs: run `make pictures` and review the result";
    }
    // The backdrop the background at 2 and at the drawn ratios is made from.
    EXPECT_EQ(QImage(Out.filePath("backdrop@2x.png")), QImage(ASSETS_DIR "/backdrop@2x.png"))
        << "backdrop@2x.png differs: run `make pictures` and review the result";
    for (const int Size : ThemeIconSizes) {
        const QString Name = QString("icon-%1.png").arg(Size);
        EXPECT_EQ(QImage(Out.filePath(Name)), QImage(ASSETS_DIR "/" + Name))
            << Name.toStdString() << " differs: run `make pictures` and review the result";
    }
    QFile Ico(Out.filePath("icon.ico")), CommittedIco(ASSETS_DIR "/icon.ico");
    ASSERT_TRUE(Ico.open(QIODevice::ReadOnly) && CommittedIco.open(QIODevice::ReadOnly));
    // Compared byte for byte, so a change in the layout of the file is caught even where the
    // images would look alike.
    EXPECT_EQ(Ico.readAll(), CommittedIco.readAll());
}

TEST(Pictures, TheIcoFileHoldsThe16ColourIcon)
{
    // Read back by Qt's own icon reader.
    const QImage FromIco(ASSETS_DIR "/icon.ico");
    // The file holds several images and QImage loads the first, which the next test requires to be
    // the 16-colour one of 32 by 32.
    ASSERT_FALSE(FromIco.isNull());
    const QImage Icon = Pictures::Icon();
    ASSERT_EQ(FromIco.size(), Icon.size());
    for (int Y = 0; Y < 32; ++Y)
        for (int X = 0; X < 32; ++X) {
            const QRgb A = FromIco.pixel(X, Y), B = Icon.pixel(X, Y);
            // Clear pixels need only agree on being clear; whatever colour lies beneath them is
            // ignored. For the others, alpha is forced to 255 on both sides so that colour alone
            // is compared.
            ASSERT_EQ(qAlpha(A) == 0, qAlpha(B) == 0) << X << ", " << Y;
            if (qAlpha(B) != 0) {
                ASSERT_EQ(A | 0xff000000u, B | 0xff000000u) << X << ", " << Y;
            }
        }
}

// Windows picks the image of the size it shows, from the explorer's small
// icons to its largest view, in 32-bit colour where the file has it.
TEST(Pictures, TheIcoFileHoldsTheIconAtEverySizeWindowsShows)
{
    QFile Ico(ASSETS_DIR "/icon.ico");
    ASSERT_TRUE(Ico.open(QIODevice::ReadOnly));
    const QByteArray Bytes = Ico.readAll();
    // Reads a little-endian 16-bit number: bytes 32 and 0 give 32. The casts to unsigned char keep
    // a byte of 128 or more from becoming negative where char is signed.
    const auto U16 = [&Bytes](int At) {
        return static_cast<unsigned char>(Bytes[At]) | static_cast<unsigned char>(Bytes[At + 1]) << 8;
    };
    // Width, height, colours, bits a pixel of each image, then the picture
    // it shows: the 16-colour icon first, then the sizes in 32 bits, the
    // 32-pixel one the game's own icon.
    struct Entry {
        // These hold the bytes as stored in the directory. One byte cannot hold 256, so the format
        // writes 0 for it; a colour count of 0 goes with images that have no small palette.
        int Width, Height, Colours, Bits;
        const char *Picture;
    };
    const Entry Expected[] = {{32, 32, 16, 4, nullptr},       {16, 16, 0, 32, "icon-16.png"},
                              {24, 24, 0, 32, "icon-24.png"}, {32, 32, 0, 32, "icon.png"},
                              {48, 48, 0, 32, "icon-48.png"}, {64, 64, 0, 32, "icon-64.png"},
                              {0, 0, 0, 32, "icon-256.png"}};
    ASSERT_GE(Bytes.size(), 6);
    ASSERT_EQ(U16(4), static_cast<int>(std::size(Expected)));
    // The header takes 6 bytes and each directory entry 16, so seven entries need 118 bytes. This
    // check has to come before the loop, which indexes the bytes directly.
    ASSERT_GE(Bytes.size(), 6 + 16 * static_cast<int>(std::size(Expected)));
    QImageReader Reader(ASSETS_DIR "/icon.ico");
    ASSERT_EQ(Reader.imageCount(), static_cast<int>(std::size(Expected)));
    for (std::size_t I = 0; I < std::size(Expected); ++I) {
        const Entry &E = Expected[I];
        const int At = 6 + 16 * static_cast<int>(I);
        EXPECT_EQ(static_cast<unsigned char>(Bytes[At]), E.Width) << "image " << I;
        EXPECT_EQ(static_cast<unsigned char>(Bytes[At + 1]), E.Height) << "image " << I;
        EXPECT_EQ(static_cast<unsigned char>(Bytes[At + 2]), E.Colours) << "image " << I;
        EXPECT_EQ(U16(At + 6), E.Bits) << "image " << I;
        // The 16-colour image has no PNG to match here; its pixels are compared in the previous
        // test.
        if (!E.Picture)
            continue;
        // The reader's index is used as the position in the directory, so both halves of the loop
        // body speak of the same image.
        ASSERT_TRUE(Reader.jumpToImage(static_cast<int>(I)));
        const QImage Read = Reader.read().convertToFormat(QImage::Format_ARGB32);
        const QImage Picture =
            QImage(QString(ASSETS_DIR "/") + E.Picture).convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(Read, Picture) << "image " << I << " is not " << E.Picture;
    }
}

TEST(Pictures, TheQuestionMarkAtRatio1IsOnWholePixels)
{
    // As the desktop's own icons are drawn at 1: each pixel wholly ink or
    // wholly transparent, no edge blurred half-way.
    const QImage Mark = Pictures::QuestionMark(1).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(Mark.size(), QSize(32, 32));
    int Opaque = 0;
    for (int Y = 0; Y < 32; ++Y)
        for (int X = 0; X < 32; ++X) {
            const int Alpha = qAlpha(Mark.pixel(X, Y));
            ASSERT_TRUE(Alpha == 0 || Alpha == 255) << "alpha " << Alpha << " at " << X << ", " << Y;
            Opaque += Alpha == 255;
        }
    // A picture that is clear throughout would pass the alpha check above; this lower bound, out
    // of 1024 pixels, rules that out.
    EXPECT_GT(Opaque, 200) << "the balloon and its mark";
}

// The program is named as it was started: on Windows, with its extension.
#ifdef _WIN32
#define THIS_PROGRAM "pictures_tests\\.exe"
#else
// The name is spliced into a regular expression, hence the escaped dot in the Windows form.
#define THIS_PROGRAM "pictures_tests"
#endif

// A picture whose memory cannot be had ends the game with one French line
// and the status 1, whichever thread draws it (the grid is drawn on a
// thread of its own at start-up away from ratio 1), instead of drawing
// through a null pointer. At a ratio of a million the grid is 288 million
// pixels wide, more than any picture can be.
TEST(PicturesDeathTest, APictureThatCannotBeHadEndsTheGameWithOneFrenchLine)
{
    // In this style the child process runs the test binary afresh up to this statement, instead of
    // carrying on from a fork, which is unreliable once threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // launch::async forces a second thread, where a deferred call would run on the caller's. get()
    // waits for it, so if the drawing returned normally the child would not exit with status 1 and
    // the test would fail. The size in the message is 288 by 247 times a million.
    EXPECT_EXIT(std::async(std::launch::async, [] { return Pictures::Grid(1e6); }).get(),
                ::testing::ExitedWithCode(1),
                THIS_PROGRAM "\u00a0: impossible de dessiner les images du jeu\u00a0: la mémoire manque pour "
                             "une image de 288000000 × 247000000 pixels\\.\n");
}
