// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/headingoutlines.h"

// Taken from the font by outlineheadings: the words' points and steps.
#include "assets/headingoutlinedata.h"

namespace Drawing {

QPainterPath HeadingOutline(const QString &Word)
{
    QPainterPath Path;
    // The fonts' own rule: a point is inside where the outlines wind
    // around it.
    Path.setFillRule(Qt::WindingFill);
    for (const HeadingData::Outline &O : HeadingData::Outlines) {
        if (Word != QLatin1String(O.Word))
            continue;
        std::size_t I = 0;
        const auto Next = [&] {
            const QPointF P(O.Points[I], O.Points[I + 1]);
            I += 2;
            return P;
        };
        for (const char *Step = O.Steps; *Step && I < O.Count; ++Step) {
            if (*Step == 'M') {
                Path.moveTo(Next());
            } else if (*Step == 'L') {
                Path.lineTo(Next());
            } else {
                const QPointF C1 = Next(), C2 = Next();
                Path.cubicTo(C1, C2, Next());
            }
        }
    }
    return Path;
}

double HeadingCapHeight()
{
    return HeadingData::CapHeight;
}

} // namespace Drawing
