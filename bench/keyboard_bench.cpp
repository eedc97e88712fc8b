// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What an arrow key costs while the keyboard leads: the key, the mark's
// move and the window painted again, as far as the platform's picture of
// it, on a screen of the ratio QT_SCALE_FACTOR sets (1 without it).
// Without a display it uses Qt's offscreen platform.
//
//     keyboard_bench [Google Benchmark's options]
//     keyboard_bench --keys N      N keys, for a count of instructions:
//
//     QT_SCALE_FACTOR=3 valgrind --tool=callgrind --toggle-collect='*PressArrows*'
//         build/default/bench/keyboard_bench --keys 200
//
// (one command) counts the N keys alone: callgrind's summary over N is the
// instructions of a key.
#include "ui/umain_01.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// A key pressed and released where the keyboard is, and the window painted
// again as the event loop would paint it.
void Key(int Key)
{
    QWidget *Focus = QApplication::focusWidget();
    if (!Focus)
        std::abort();
    for (const QEvent::Type Type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent Event(Type, Key, Qt::NoModifier);
        QApplication::sendEvent(Focus, &Event);
    }
    QCoreApplication::sendPostedEvents();
}

// Right and Left by turns, from column 4: the mark goes between 4 and 5.
[[gnu::noinline]] void PressArrows(int Count)
{
    for (int I = 0; I < Count; ++I)
        Key(I % 2 == 0 ? Qt::Key_Right : Qt::Key_Left);
}

void BM_ArrowKey(benchmark::State &State)
{
    for (auto _ : State)
        PressArrows(1);
}
BENCHMARK(BM_ArrowKey)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (std::getenv("DISPLAY") == nullptr && std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication App(argc, argv);
    TfrmMain Main;
    Main.show();
    Main.activateWindow();
    // Shown, painted once, and the keyboard leading with its marks shown.
    QElapsedTimer Clock;
    Clock.start();
    while (!Main.isActiveWindow() || !QApplication::focusWidget()) {
        if (Clock.elapsed() > 10000) {
            std::fprintf(stderr, "keyboard_bench: the window never took the keyboard\n");
            return 1;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    Key(Qt::Key_Right);
    Key(Qt::Key_Left);
    if (argc == 3 && std::strcmp(argv[1], "--keys") == 0) {
        PressArrows(std::atoi(argv[2]));
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
