// Player 2's four frames: pinwheel discs in bright red with pale pink
// edges, their arms growing and curling as the piece grows.

#include "drawing.h"

#include "frames.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cmath>
#include <vector>

namespace Drawing {

namespace {

const QRgb Red = qRgb(255, 8, 16);
const QRgb PinkDeep = qRgb(255, 140, 148);
const QRgb PinkPale = qRgb(255, 247, 247);
const QRgb RedDark = qRgb(205, 0, 10);

// One arm: a crescent leaving the disc and curving away clockwise.
QPainterPath Arm(QPointF Centre, double Angle, double Inner, double Outer, double Width)
{
    QPainterPath Path;
    const int Steps = 24;
    std::vector<QPointF> Left, Right;
    for (int I = 0; I <= Steps; ++I) {
        const double T = static_cast<double>(I) / Steps;
        const double Radius = Inner + (Outer - Inner) * T;
        const double Theta = Angle + 1.25 * T * T; // curves away as it goes out
        const double W = Width * (1 - 0.7 * T);    // tapers toward its tip
        const QPointF Along(std::cos(Theta), std::sin(Theta));
        const QPointF Across(-Along.y(), Along.x());
        const QPointF Spine = Centre + Along * Radius;
        Left.push_back(Spine + Across * W / 2);
        Right.push_back(Spine - Across * W / 2);
    }
    Path.moveTo(Left.front());
    for (const QPointF &P : Left)
        Path.lineTo(P);
    for (auto It = Right.rbegin(); It != Right.rend(); ++It)
        Path.lineTo(*It);
    Path.closeSubpath();
    return Path;
}

QImage Player2Frame(double Disc, double ArmReach, double ArmWidth, const Box &B, int Whites, double Ratio)
{
    const QPointF C((B.Left + B.Right + 1) / 2.0, (B.Top + B.Bottom + 1) / 2.0);
    const Raster R = Rasterise(
        [&](QPainter &P) {
            P.setPen(Qt::NoPen);
            QPainterPath Shape;
            Shape.addEllipse(C, Disc, Disc);
            if (ArmReach > 0)
                for (int K = 0; K < 4; ++K)
                    Shape = Shape.united(Arm(C, -M_PI / 4 + K * M_PI / 2, Disc * 0.8, ArmReach, ArmWidth));
            // Pale pink rim, then the red body, then a deeper red on the side
            // away from the light and a soft pink glint toward it.
            P.setBrush(QColor(PinkDeep));
            P.drawPath(Shape);
            const double Rim = 0.7;
            QPainterPathStroker Stroker;
            Stroker.setWidth(2 * Rim);
            const QPainterPath Body = Shape.subtracted(Stroker.createStroke(Shape));
            P.setBrush(QColor(Red));
            P.drawPath(Body);
            P.setClipPath(Body);
            P.setBrush(QColor(RedDark));
            P.drawEllipse(C + QPointF(Disc * 0.55, Disc * 0.55), Disc * 0.75, Disc * 0.75);
            P.setBrush(QColor(Red));
            P.drawEllipse(C - QPointF(Disc * 0.1, Disc * 0.1), Disc * 0.95, Disc * 0.95);
            P.setBrush(QColor(PinkDeep));
            P.drawEllipse(C - QPointF(Disc * 0.42, Disc * 0.42), Disc * 0.22, Disc * 0.16);
        },
        Ratio);
    QImage Frame = ToFrame(R, B, Ratio, 0.35);
    TintNearWhites(Frame, PinkPale);
    SetPureWhites(Frame, Whites, PinkPale, Ratio);
    return Frame;
}

} // namespace

QImage Player2Frames(double Ratio)
{
    return Strip({Player2Frame(4.6, 0, 0, {15, 23, 15, 24}, 2, Ratio),
                  Player2Frame(5.2, 10.2, 3.0, {11, 28, 11, 28}, 4, Ratio),
                  Player2Frame(7.4, 14.2, 3.8, {7, 32, 8, 32}, 4, Ratio),
                  Player2Frame(10.2, 19.2, 4.8, {2, 37, 3, 36}, 13, Ratio)});
}

} // namespace Drawing
