// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Makes the outlines of player 2's frames from their construction
// (pinwheel.h) and writes them as C++ data, exact to the last bit, for the
// program to carry.
//
//     outlinepinwheels OUT.h

#include "assets/pinwheel.h"
#include "assets/pinwheeloutlines.h"

#include <cstdio>
#include <string>

namespace {

// The curve's data element breaks out to the last return, so every path through the function gives
// a name.
const char *TypeName(QPainterPath::ElementType Type)
{
    switch (Type) {
    case QPainterPath::MoveToElement:
        return "QPainterPath::MoveToElement";
    case QPainterPath::LineToElement:
        return "QPainterPath::LineToElement";
    case QPainterPath::CurveToElement:
        return "QPainterPath::CurveToElement";
    case QPainterPath::CurveToDataElement:
        break;
    }
    return "QPainterPath::CurveToDataElement";
}

// Writes one row per element, in path order. A cubic curve takes three rows, a CurveToElement and
// two CurveToDataElements, and Rebuilt in pinwheeloutlines.cpp reads them back in threes, so none
// may be dropped or moved.
void Write(std::FILE *Out, const std::string &Name, const QPainterPath &Path)
{
    std::fprintf(Out, "inline constexpr PathElement %sElements[] = {\n", Name.c_str());
    for (int I = 0; I < Path.elementCount(); ++I) {
        const QPainterPath::Element E = Path.elementAt(I);
        // %a prints a double in hexadecimal, 0.5 as 0x1p-1, so nothing is rounded on the way
        // through the text.
        std::fprintf(Out, "    {%s, %a, %a},\n", TypeName(E.type), E.x, E.y);
    }
    std::fprintf(Out, "};\n");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: outlinepinwheels OUT.h\n");
        return 2;
    }
    std::FILE *Out = std::fopen(argv[1], "w");
    if (!Out) {
        std::fprintf(stderr, "outlinepinwheels: cannot write %s\n", argv[1]);
        return 1;
    }
    std::fprintf(Out, "// Made by outlinepinwheels from the pinwheel's construction.\n#pragma once\n\n"
                      "#include \"assets/pinwheeloutlines.h\"\n\n#include <iterator>\n\n"
                      "namespace Drawing::PinwheelData {\n\n");
    // The tables refer to the arrays by name, so their rows are gathered here and written once the
    // loop has put out the arrays.
    std::string Outlines, Bodies;
    for (std::size_t F = 0; F < Drawing::PinwheelFrames.size(); ++F) {
        const QPainterPath Outline = Drawing::PinwheelOutline(Drawing::PinwheelFrames[F]);
        const QPainterPath Body = Drawing::PinwheelBody(Outline);
        const std::string N = std::to_string(F);
        Write(Out, "Outline" + N, Outline);
        Write(Out, "Body" + N, Body);
        // Frame 0's outline row names Outline0Elements, its size and the fill rule, which the
        // elements themselves do not hold. Rows follow F, so CarriedPinwheel can index the tables
        // by frame.
        const auto Entry = [&N](const char *Kind, const QPainterPath &P) {
            return std::string("    {") + Kind + N + "Elements, std::size(" + Kind + N + "Elements), " +
                   (P.fillRule() == Qt::WindingFill ? "Qt::WindingFill" : "Qt::OddEvenFill") + "},\n";
        };
        Outlines += Entry("Outline", Outline);
        Bodies += Entry("Body", Body);
    }
    std::fprintf(Out, "\ninline constexpr CarriedPath Outlines[] = {\n%s};\n", Outlines.c_str());
    std::fprintf(Out, "inline constexpr CarriedPath Bodies[] = {\n%s};\n", Bodies.c_str());
    std::fprintf(Out, "\n} // namespace Drawing::PinwheelData\n");
    // Closing flushes what is still buffered, so a write that fails only then still gives exit
    // code 1.
    return std::fclose(Out) == 0 ? 0 : 1;
}
