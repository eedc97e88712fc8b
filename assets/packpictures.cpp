// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Turns the pictures drawn into assets/ into raw pixels for the program to
// carry: a picture the game shows at start-up costs it no decoding.
//
//     packpictures IN.png OUT.raw RATIO rgb|argb
//
// The raw form: "C4PIXELS" (8 bytes), then width, height, QImage format
// and the device pixel ratio times 100, each a 32-bit little-endian
// integer, then the rows, four bytes a pixel.

#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char **argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: packpictures IN.png OUT.raw RATIO rgb|argb\n");
        return 2;
    }
    const bool Opaque = std::strcmp(argv[4], "rgb") == 0;
    const QImage Image = QImage(QString::fromLocal8Bit(argv[1]))
                             .convertToFormat(Opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    if (Image.isNull()) {
        std::fprintf(stderr, "packpictures: cannot read %s\n", argv[1]);
        return 1;
    }
    QByteArray Out("C4PIXELS", 8);
    const auto U32 = [&Out](qint32 V) {
        for (int I = 0; I < 4; ++I)
            Out.append(static_cast<char>((static_cast<quint32>(V) >> (8 * I)) & 0xff));
    };
    U32(Image.width());
    U32(Image.height());
    U32(Image.format());
    U32(static_cast<qint32>(std::atof(argv[3]) * 100 + 0.5));
    for (int Y = 0; Y < Image.height(); ++Y)
        Out.append(reinterpret_cast<const char *>(Image.constScanLine(Y)), Image.width() * 4);
    QFile File(QString::fromLocal8Bit(argv[2]));
    if (!File.open(QIODevice::WriteOnly) || File.write(Out) != Out.size()) {
        std::fprintf(stderr, "packpictures: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
