// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Takes the outlines of the headings' five words from a serif font and
// writes them as C++ data (assets/headingoutlinedata.h), so that the
// headings look the same whatever fonts a system has:
//
//     outlineheadings FONT OUT.h
//
// FONT is GNU FreeFont's FreeSerif (FreeSerif.otf, Debian's
// fonts-freefont-otf): its outlines are cubic, in whole units of its em.
// The words are set kerned, at one pixel to the unit, so that every point
// is a whole number of the font's units. `make
// heading-outlines` runs it.

#include <QGuiApplication>
#include <QPainterPath>
#include <QRawFont>
#include <QRegularExpression>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

const char *const Words[] = {"Joueurs", "Score", "Partie", "Nuls", "Tour"};

// The word's outline, its baseline on y 0, y growing downward: each glyph
// after the one before, by its advance less the font's kerning of the pair.
QPainterPath Outline(const QRawFont &Font, const QString &Word)
{
    const QList<quint32> Glyphs = Font.glyphIndexesForString(Word);
    const QList<QPointF> Advances = Font.advancesForGlyphIndexes(Glyphs, QRawFont::KernedAdvances);
    QPainterPath Path;
    QPointF Pen;
    for (qsizetype I = 0; I < Glyphs.size(); ++I) {
        Path.addPath(Font.pathForGlyph(Glyphs[I]).translated(Pen));
        Pen += Advances[I];
    }
    return Path;
}

bool Whole(double V)
{
    return std::abs(V - std::round(V)) < 1e-9;
}

// A name the font gives itself (its table "name", in the Windows platform's
// UTF-16 names, in US English): 0 its copyright notice, 5 its version.
QString FontName(const QRawFont &Font, int Id)
{
    const QByteArray Table = Font.fontTable("name");
    const auto Word = [&Table](qsizetype At) {
        return At + 2 <= Table.size() ? (uchar(Table[At]) << 8) | uchar(Table[At + 1]) : -1;
    };
    const int Count = Word(2), Strings = Word(4);
    for (int R = 0; R < Count; ++R) {
        const qsizetype At = 6 + 12 * R;
        if (Word(At) != 3 || Word(At + 4) != 0x409 || Word(At + 6) != Id)
            continue;
        const int Length = Word(At + 8), Offset = Word(At + 10);
        QString Name;
        for (int I = 0; I + 1 < Length; I += 2)
            Name += QChar(char16_t(Word(Strings + Offset + I)));
        return Name.trimmed();
    }
    return {};
}

// A C++ string literal of Text, in pieces of at most 96 characters.
std::string Literal(const std::string &Text, const char *Indent)
{
    std::string Pieces;
    for (std::size_t At = 0; At < Text.size(); At += 96)
        Pieces += (At == 0 ? "" : std::string("\n") + Indent) + '"' + Text.substr(At, 96) + '"';
    return Pieces;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication App(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: outlineheadings FONT OUT.h\n");
        return 2;
    }
    // At one pixel to the unit, unhinted: the font's own points.
    const QString File = QString::fromLocal8Bit(argv[1]);
    const int Units = static_cast<int>(QRawFont(File, 100).unitsPerEm());
    const QRawFont Raw(File, Units, QFont::PreferNoHinting);
    if (!Raw.isValid() || Units <= 0) {
        std::fprintf(stderr, "outlineheadings: cannot read the font %s\n", argv[1]);
        return 1;
    }
    const QString Family = Raw.familyName();
    const QRectF H = Outline(Raw, "H").boundingRect();

    std::string Data, Table;
    for (const char *Word : Words) {
        const QPainterPath Path = Outline(Raw, Word);
        std::string Steps, Points;
        int Column = 0;
        for (int I = 0; I < Path.elementCount(); ++I) {
            const QPainterPath::Element E = Path.elementAt(I);
            if (!Whole(E.x) || !Whole(E.y)) {
                std::fprintf(stderr, "outlineheadings: \"%s\" has a point between units: %g, %g\n", Word, E.x,
                             E.y);
                return 1;
            }
            if (E.type == QPainterPath::MoveToElement)
                Steps += 'M';
            else if (E.type == QPainterPath::LineToElement)
                Steps += 'L';
            else if (E.type == QPainterPath::CurveToElement)
                Steps += 'C';
            const std::string Point =
                std::to_string(std::lround(E.x)) + ", " + std::to_string(std::lround(E.y)) + ",";
            if (Column + 1 + Point.size() > 100) {
                Points += '\n';
                Column = 0;
            }
            Points += (Column == 0 ? "    " : " ") + Point;
            Column += static_cast<int>((Column == 0 ? 4 : 1) + Point.size());
        }
        Data += "inline constexpr std::int32_t " + std::string(Word) + "Points[] = {\n" + Points + "\n};\n\n";
        Table += "    {\"" + std::string(Word) + "\",\n     " + Literal(Steps, "     ") + ",\n     " + Word +
                 "Points, std::size(" + Word + "Points)},\n";
    }

    std::FILE *Out = std::fopen(argv[2], "w");
    if (!Out) {
        std::fprintf(stderr, "outlineheadings: cannot write %s\n", argv[2]);
        return 1;
    }
    // Its notice: "Copyright YEARS HOLDERS."
    QString Notice = FontName(Raw, 0);
    Notice.remove(QRegularExpression("^Copyright (\\(C\\) |© )?"));
    Notice.remove(QRegularExpression("\\.$"));
    const int CapHeight = static_cast<int>(std::lround(-H.top()));
    const QString Version = FontName(Raw, 5).remove(QRegularExpression("^Version "));
    std::fprintf(Out,
                 // The tags in two pieces, so that this file's own text holds none.
                 "// SPDX-"
                 "FileCopyrightText: %s\n"
                 "// SPDX-"
                 "FileCopyrightText: 2026 The Colvane 4 developers\n"
                 "//\n"
                 "// SPDX-"
                 "License-Identifier: GPL-3.0-or-later\n"
                 "\n"
                 "// The outlines of the headings' words, as the font %s (version\n"
                 "// %s) sets them, kerned; made by outlineheadings (`make\n"
                 "// heading-outlines`). A point is in the font's units, %d to the em, x\n"
                 "// then y, y upward from the baseline being negative; a step is M (move\n"
                 "// to one point), L (line to one point) or C (a cubic curve through three\n"
                 "// points).\n"
                 "//\n"
                 "// The font, part of GNU FreeFont, is under the GNU GPL version 3 or\n"
                 "// later, as the game is. Its exception for documents that embed it is\n"
                 "// not extended to these outlines (the exception leaves that to whoever\n"
                 "// modifies the font): they are under the GNU GPL alone, like the rest of\n"
                 "// the program.\n"
                 "\n"
                 "#pragma once\n\n#include <cstddef>\n#include <cstdint>\n#include <iterator>\n\n"
                 "namespace Drawing::HeadingData {\n\n"
                 "// The height of a capital: the top of the \"H\".\n"
                 "inline constexpr int CapHeight = %d;\n\n"
                 "%s"
                 "struct Outline {\n    const char *Word;\n    const char *Steps;\n"
                 "    const std::int32_t *Points;\n    std::size_t Count;\n};\n\n"
                 "inline constexpr Outline Outlines[] = {\n%s};\n\n"
                 "} // namespace Drawing::HeadingData\n",
                 qPrintable(Notice), qPrintable(Family + " " + Raw.styleName()), qPrintable(Version), Units,
                 CapHeight, Data.c_str(), Table.c_str());
    return std::fclose(Out) == 0 ? 0 : 1;
}
