// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws every picture the game carries into a folder: the background, the
// grid and the two players' frame strips at device pixel ratios 1 and 2
// (the second with Qt's "@2x" names), the background's backdrop at 2, the
// icon at each size of the desktop's theme, and the Windows icon file.
//
//     drawpictures OUTPUT_FOLDER

#include "assets/drawing.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

bool Save(const QImage &Image, const QString &Path, bool Compressed = false)
{
    // The 1x pictures are stored without compression, as they always were;
    // the others are compressed (the build turns them all into raw pixels).
    if (Image.save(Path, "PNG", Compressed ? 0 : 100))
        return true;
    std::fprintf(stderr, "drawpictures: cannot write %s\n", qPrintable(Path));
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication App(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawpictures OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir Out(QString::fromLocal8Bit(argv[1]));
    if (!Out.exists() && !QDir().mkpath(Out.path())) {
        std::fprintf(stderr, "drawpictures: cannot make %s\n", argv[1]);
        return 1;
    }

    bool Ok = true;
    for (const double Ratio : {1.0, 2.0}) {
        const QString Suffix = Ratio == 1 ? ".png" : "@2x.png";
        const bool Compressed = Ratio != 1; // four times the pixels: kept small in the repository
        Ok = Ok && Save(Drawing::Grid(Ratio), Out.filePath("grid" + Suffix), Compressed) &&
             Save(Drawing::Background(Ratio), Out.filePath("background" + Suffix), Compressed) &&
             Save(Drawing::Player1Frames(Ratio), Out.filePath("player1" + Suffix), Compressed) &&
             Save(Drawing::Player2Frames(Ratio), Out.filePath("player2" + Suffix), Compressed);
    }
    Ok = Ok && Save(Drawing::Backdrop(2), Out.filePath("backdrop@2x.png"), true);
    const QImage Icon = Drawing::Icon();
    Ok = Ok && Save(Icon, Out.filePath("icon.png"));
    for (const int Size : Drawing::ThemeIconSizes)
        Ok = Ok && Save(Drawing::ThemeIcon(Size), Out.filePath(QString("icon-%1.png").arg(Size)), true);
    QFile Ico(Out.filePath("icon.ico"));
    Ok = Ok && Ico.open(QIODevice::WriteOnly) && Ico.write(Drawing::IconFile()) > 0;
    return Ok ? 0 : 1;
}
