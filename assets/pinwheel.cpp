// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/pinwheel.h"

#include <QPainterPathStroker>
#include <QtMath>

#include <cmath>
#include <vector>

namespace Drawing {

namespace {

// The pale rim's width inside the outline.
constexpr double Rim = 0.7;

// One arm: a crescent leaving the disc and curving away clockwise.
QPainterPath Arm(QPointF Centre, double Angle, double Inner, double Outer, double Width)
{
    QPainterPath Path;
    const int Steps = 24;
    std::vector<QPointF> Left, Right;
    for (int I = 0; I <= Steps; ++I) {
        const double T = static_cast<double>(I) / Steps;
        const double Radius = Inner + (Outer - Inner) * T;
        // T squared keeps the arm nearly straight at the disc and bends it toward the tip: 0.3125
        // radians halfway out, 1.25 at the end.
        const double Theta = Angle + 1.25 * T * T; // curves away as it goes out
        const double W = Width * (1 - 0.7 * T);    // tapers toward its tip
        const QPointF Along(std::cos(Theta), std::sin(Theta));
        const QPointF Across(-Along.y(), Along.x());
        const QPointF Spine = Centre + Along * Radius;
        Left.push_back(Spine + Across * W / 2);
        Right.push_back(Spine - Across * W / 2);
    }
    // Out along one side and back along the other in reverse; taken forwards, the second side
    // would make the outline cross itself.
    Path.moveTo(Left.front());
    for (const QPointF &P : Left)
        Path.lineTo(P);
    for (auto It = Right.rbegin(); It != Right.rend(); ++It)
        Path.lineTo(*It);
    Path.closeSubpath();
    return Path;
}

} // namespace

QPointF PinwheelCentre(const PinwheelFrame &Frame)
{
    const Box &B = Frame.Bounds;
    // Bounds holds the last pixels themselves, so the far edge lies one further: pixels 15 to 23
    // span 15 to 24, centred on 19.5.
    return {(B.Left + B.Right + 1) / 2.0, (B.Top + B.Bottom + 1) / 2.0};
}

QPainterPath PinwheelOutline(const PinwheelFrame &Frame)
{
    const QPointF C = PinwheelCentre(Frame);
    QPainterPath Shape;
    Shape.addEllipse(C, Frame.Disc, Frame.Disc);
    // Frame 0 has no reach and stays a plain disc. Arms start at 0.8 of the disc's radius, so they
    // overlap it and unite without a gap.
    if (Frame.ArmReach > 0)
        for (int K = 0; K < 4; ++K)
            Shape = Shape.united(
                Arm(C, -M_PI / 4 + K * M_PI / 2, Frame.Disc * 0.8, Frame.ArmReach, Frame.ArmWidth));
    return Shape;
}

QPainterPath PinwheelBody(const QPainterPath &Outline)
{
    QPainterPathStroker Stroker;
    // The stroke straddles the outline: 1.4 wide, it takes 0.7 off the inside, and its outer half
    // has nothing to remove.
    Stroker.setWidth(2 * Rim);
    return Outline.subtracted(Stroker.createStroke(Outline));
}

} // namespace Drawing
