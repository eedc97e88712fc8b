// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/pinwheeloutlines.h"

// Made by the build: the elements and fill rules of each frame's outline
// and body.
#include "assets/pinwheeloutlinedata.h"

namespace Drawing {

namespace {

QPainterPath Rebuilt(const PathElement *Elements, std::size_t Count, Qt::FillRule Rule)
{
    QPainterPath Path;
    Path.reserve(static_cast<int>(Count));
    for (std::size_t I = 0; I < Count; ++I) {
        const PathElement &E = Elements[I];
        if (E.Type == QPainterPath::MoveToElement) {
            Path.moveTo(E.X, E.Y);
        } else if (E.Type == QPainterPath::LineToElement) {
            Path.lineTo(E.X, E.Y);
        } else if (E.Type == QPainterPath::CurveToElement && I + 2 < Count) {
            Path.cubicTo(E.X, E.Y, Elements[I + 1].X, Elements[I + 1].Y, Elements[I + 2].X,
                         Elements[I + 2].Y);
            I += 2;
        }
    }
    Path.setFillRule(Rule);
    return Path;
}

} // namespace

PinwheelOutlines CarriedPinwheel(std::size_t Frame)
{
    const CarriedPath &Outline = PinwheelData::Outlines[Frame], &Body = PinwheelData::Bodies[Frame];
    return {Rebuilt(Outline.Elements, Outline.Count, Outline.Rule),
            Rebuilt(Body.Elements, Body.Count, Body.Rule)};
}

} // namespace Drawing
