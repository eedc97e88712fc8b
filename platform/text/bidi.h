// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Keeping a player's name from reordering the text around it. Names may
// hold any character, right-to-left overrides and embeddings among them;
// shown inside a longer text, a name is wrapped in a first-strong isolate
// so that it shows literally and everything around it keeps its order.

#include <QString>
#include <QStringList>

namespace Bidi {
inline constexpr QChar FirstStrongIsolate{0x2068};
inline constexpr QChar PopDirectionalIsolate{0x2069};

// The name between FSI and PDI. A closing PDI of the name's own that has
// no opener inside the name is left out (it would close the isolate
// early), and isolates the name leaves open are closed before the end.
QString Isolated(const QString &Name);

// Lines cut from one text, each made whole again: an isolate that runs
// past a line's end is closed there and opened again on the next line, so
// no line leaves a direction open for the next.
QStringList Balanced(const QStringList &Lines);
} // namespace Bidi
