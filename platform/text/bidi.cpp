// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text/bidi.h"

namespace {

bool OpensIsolate(QChar C)
{
    // Embeddings and overrides need no count: the PDI closing an isolate also ends those opened
    // inside it.
    return C.unicode() >= 0x2066 && C.unicode() <= 0x2068; // LRI, RLI, FSI
}

} // namespace

namespace Bidi {

QString Isolated(const QString &Name)
{
    QString Result;
    Result.reserve(Name.size() + 2);
    Result += FirstStrongIsolate;
    int Open = 0;
    for (const QChar C : Name) {
        if (OpensIsolate(C)) {
            ++Open;
        } else if (C == PopDirectionalIsolate) {
            if (Open == 0)
                continue;
            --Open;
        }
        Result += C;
    }
    // A name of RLI, "a" gets one PDI here for its own isolate, then the wrapper's below.
    Result += QString(Open, PopDirectionalIsolate);
    Result += PopDirectionalIsolate;
    return Result;
}

QStringList Balanced(const QStringList &Lines)
{
    QStringList Result;
    int Open = 0; // isolates open where the line starts
    for (const QString &Line : Lines) {
        QString Whole = QString(Open, FirstStrongIsolate) + Line;
        // Scans Line, not Whole, since Open already counts the reopened isolates. For "RLI a" then
        // "b PDI", the first line gains a PDI, the second a leading FSI that its own PDI closes.
        for (const QChar C : Line) {
            if (OpensIsolate(C))
                ++Open;
            else if (C == PopDirectionalIsolate && Open > 0)
                --Open;
        }
        Whole += QString(Open, PopDirectionalIsolate);
        Result << Whole;
    }
    return Result;
}

} // namespace Bidi
