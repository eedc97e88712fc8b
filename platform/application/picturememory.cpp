// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/application/picturememory.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

namespace PictureMemory {

QImage NewPicture(QSize Size, QImage::Format Format)
{
    QImage Picture(Size, Format);
    if (Picture.isNull() && !Size.isEmpty())
        Exhausted(Size);
    return Picture;
}

QImage Converted(const QImage &Picture, QImage::Format Format)
{
    QImage Result = Picture.convertToFormat(Format);
    if (Result.isNull() && !Picture.isNull())
        Exhausted(Picture.size());
    return Result;
}

QImage Copied(const QImage &Picture)
{
    QImage Result = Picture.copy();
    if (Result.isNull() && !Picture.isNull())
        Exhausted(Picture.size());
    return Result;
}

void Exhausted(QSize Size)
{
    // The program's name as it was started, as its other messages give it.
    const QString Program = QCoreApplication::instance()
                                ? QFileInfo(QCoreApplication::arguments().value(0)).fileName()
                                : QString();
    const QString Line =
        QStringLiteral("%1\u00a0: impossible de dessiner les images du jeu\u00a0: la mémoire manque pour une "
                       "image de %2 × %3 pixels.\n")
            .arg(Program.isEmpty() ? QStringLiteral("Colvane4") : Program, QString::number(Size.width()),
                 QString::number(Size.height()));
    std::fputs(Line.toUtf8().constData(), stderr);
    std::fflush(stderr);
    // Nothing else runs: the other threads may be drawing still.
    std::_Exit(EXIT_FAILURE);
}

} // namespace PictureMemory
