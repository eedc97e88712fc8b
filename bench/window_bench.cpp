// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game, started as the program starts it, against a bare Qt window of
// the same size, in the same run: time from process start to the window's first
// paint, and peak memory, also for the game on screens of device pixel
// ratios 1.25 to 3 (QT_SCALE_FACTOR) against 1; then the CPU time the game
// uses while a winning line pulses and while idle; last, the peak memory
// of a whole game against the perfect computer, against the game's.
//
//     window_bench [runs]
//     window_bench --x11 [runs]
//
// The program starts copies of itself, one per measured process. Without a
// display it uses Qt's offscreen platform; with --x11, an X server of its
// own (Xvfb, with no window manager), where the window system asks the
// game for its icon at every size, as a desktop's does.

#include "platform/toplevel/messageboxes.h"
#include "ui/computerplayer.h"
#include "ui/game.h"
#include "ui/umain_01.h"
#include "ui/windowdesign.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

extern char **environ;

namespace {

// Reached once a window has painted for the first time. Under callgrind,
// --dump-before='*FirstPaintReached*' counts the instructions from the
// start to the first paint in a file of their own (callgrind.out.PID.1),
// apart from the program's end.
[[gnu::noinline]] void FirstPaintReached()
{
    asm volatile("");
}

// Reports the first paint of a window on standard output, then quits.
// Without a window, watches the whole application for the first paint of
// the game's main window.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget *Window) : Window(Window) { Window->installEventFilter(this); }
    explicit FirstPaint(QCoreApplication *App) : QObject(App) { App->installEventFilter(this); }

protected:
    bool eventFilter(QObject *Object, QEvent *Event) override
    {
        if (Event->type() == QEvent::Paint && !Done &&
            (Window ? Object == Window : qobject_cast<TfrmMain *>(Object) != nullptr)) {
            Done = true;
            QTimer::singleShot(0, [] {
                FirstPaintReached();
                std::printf("painted\n");
                std::fflush(stdout);
                QCoreApplication::exit(0); // quit() would ask the game to close, and it asks first
            });
        }
        return false;
    }

private:
    QWidget *Window = nullptr;
    bool Done = false;
};

// The game starts as the program starts it: its application object, the
// check of its pictures, its icon and both windows, all counted. The
// watch is set as the application is made.
bool WatchGame = false;

void WatchTheGame()
{
    if (WatchGame)
        new FirstPaint(QCoreApplication::instance());
}
Q_COREAPP_STARTUP_FUNCTION(WatchTheGame)

int ChildGame(char **argv)
{
    WatchGame = true;
    // The program alone, as a player starts it: without the child's flag.
    return RunGame(1, argv);
}

// The bare window; with one line of text, it shows the floor that the
// system's font configuration sets for any window that shows text.
int ChildBare(int argc, char **argv, bool WithText)
{
    QApplication App(argc, argv);
    QWidget Window;
    Window.setFixedSize(TfrmMain::ClientWidth, TfrmMain::ClientHeight);
    if (WithText)
        new QLabel("Tamsel", &Window);
    FirstPaint Watch(&Window);
    Window.show();
    return App.exec();
}

double CpuSeconds()
{
    rusage Usage{};
    getrusage(RUSAGE_SELF, &Usage);
    return Usage.ru_utime.tv_sec + Usage.ru_stime.tv_sec +
           (Usage.ru_utime.tv_usec + Usage.ru_stime.tv_usec) / 1e6;
}

// Runs the event loop for a while and returns the CPU share of one core.
double CpuShareOver(int Milliseconds)
{
    const double Before = CpuSeconds();
    QElapsedTimer Clock;
    Clock.start();
    QEventLoop Loop;
    QTimer::singleShot(Milliseconds, &Loop, &QEventLoop::quit);
    Loop.exec();
    return (CpuSeconds() - Before) / (Clock.nsecsElapsed() / 1e9);
}

// A click at a point of the window, as the window system delivers it to
// the control there: the mouse moves over it, then presses and releases.
void ClickAt(QWidget &Window, QPoint At)
{
    QWidget *Control = Window.childAt(At);
    const QPointF Local = Control->mapFrom(&Window, QPointF(At)), Global = Window.mapToGlobal(QPointF(At));
    for (const auto &[Type, Button] :
         {std::pair{QEvent::MouseMove, Qt::NoButton}, std::pair{QEvent::MouseButtonPress, Qt::LeftButton},
          std::pair{QEvent::MouseButtonRelease, Qt::LeftButton}}) {
        const Qt::MouseButtons Held = Type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent Event(Type, Local, Global, Button, Held, Qt::NoModifier);
        QApplication::sendEvent(Control, &Event);
    }
}

// Plays a column with the mouse, over the middle of its top cell.
void PlayColumn(QWidget &Window, int Column)
{
    ClickAt(Window, {Grid::WindowLeft + Grid::Pitch * Column - Grid::CellSize / 2,
                     Grid::WindowTop + Grid::CellSize / 2});
}

int ChildCpu(int argc, char **argv)
{
    QApplication App(argc, argv);
    TfrmMain frmMain;
    frmMain.show();
    // Answer the winner's box as soon as it is open.
    QTimer Answer;
    QObject::connect(&Answer, &QTimer::timeout, [] {
        if (auto *Box = dynamic_cast<TInformationBox *>(QApplication::activeModalWidget()))
            Box->accept();
    });
    Answer.start(20);
    QTimer::singleShot(300, [&] {
        for (const int Column : {1, 2, 1, 2, 1, 2, 1})
            PlayColumn(frmMain, Column);
        Answer.stop();
        CpuShareOver(500); // let the winning piece finish growing
        const double Pulsing = CpuShareOver(3000);
        const MainDesign::LabelDesign &New = MainDesign::cmdNew;
        ClickAt(frmMain, {New.Left + New.Width / 2, New.Top + New.Height / 2}); // "Nouveau"
        CpuShareOver(300);
        const double Idle = CpuShareOver(3000);
        std::printf("%.5f %.5f\n", Pulsing, Idle);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    return App.exec();
}

// A whole game against the computer at its perfect level, playing first: a
// person clicks the columns in turn, from the left, every 50 ms (on the
// computer's turn a click plays nothing; a full column's box is answered),
// until the game's result.
int ChildComputer(int argc, char **argv)
{
    QApplication App(argc, argv);
    TfrmMain frmMain;
    frmMain.PlayAgainstComputer(1, TComputerPlayer::TLevel::Perfect);
    frmMain.show();
    int Column = 0;
    QTimer Person;
    QObject::connect(&Person, &QTimer::timeout, [&] {
        if (auto *Box = dynamic_cast<TInformationBox *>(QApplication::activeModalWidget())) {
            const bool Result = !Box->Text().startsWith(QStringLiteral("C'est"));
            Box->accept();
            if (Result) {
                std::printf("played\n");
                std::fflush(stdout);
                QCoreApplication::exit(0);
            }
            return;
        }
        PlayColumn(frmMain, Column % 7 + 1);
        ++Column;
    });
    Person.start(50);
    return App.exec();
}

struct Run {
    double Milliseconds = 0;
    long PeakKilobytes = 0;
    std::string Output;
};

// Starts this program in a child mode and waits for it; with a scale
// factor, on a screen of that device pixel ratio.
Run Spawn(const char *Self, const char *Mode, const char *ScaleFactor = nullptr)
{
    std::vector<std::string> Variables;
    for (char **E = environ; *E; ++E)
        if (std::strncmp(*E, "QT_SCALE_FACTOR=", 16) != 0)
            Variables.emplace_back(*E);
    if (ScaleFactor)
        Variables.push_back(std::string("QT_SCALE_FACTOR=") + ScaleFactor);
    std::vector<char *> Environment;
    for (std::string &V : Variables)
        Environment.push_back(V.data());
    Environment.push_back(nullptr);
    int Pipe[2];
    if (pipe(Pipe) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_adddup2(&Actions, Pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&Actions, Pipe[0]);
    char *Args[] = {const_cast<char *>(Self), const_cast<char *>(Mode), nullptr};
    const auto Start = std::chrono::steady_clock::now();
    pid_t Child = 0;
    if (posix_spawn(&Child, Self, &Actions, nullptr, Args, Environment.data()) != 0) {
        std::perror("posix_spawn");
        std::exit(1);
    }
    close(Pipe[1]);
    Run R;
    char Buffer[256];
    ssize_t N;
    // Up to the first line only: a helper the child's desktop libraries
    // start (a session bus) may hold the pipe open long after the child.
    while (R.Output.find('\n') == std::string::npos && (N = read(Pipe[0], Buffer, sizeof Buffer)) > 0) {
        if (R.Output.empty())
            R.Milliseconds =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count();
        R.Output.append(Buffer, static_cast<std::size_t>(N));
    }
    close(Pipe[0]);
    int Status = 0;
    rusage Usage{};
    wait4(Child, &Status, 0, &Usage);
    posix_spawn_file_actions_destroy(&Actions);
    R.PeakKilobytes = Usage.ru_maxrss;
    if (!WIFEXITED(Status) || WEXITSTATUS(Status) != 0) {
        std::fprintf(stderr, "window_bench: %s ended badly\n", Mode);
        std::exit(1);
    }
    return R;
}

double Median(std::vector<double> V)
{
    std::sort(V.begin(), V.end());
    return V[V.size() / 2];
}

// An X server of the bench's own, started for its runs and ended with it:
// Xvfb takes a free display and names it on the pipe it is given.
class TXServer {
public:
    TXServer()
    {
        int Pipe[2];
        if (pipe(Pipe) != 0) {
            std::perror("pipe");
            std::exit(1);
        }
        const std::string Fd = std::to_string(Pipe[1]);
        char *Args[] = {const_cast<char *>("Xvfb"),
                        const_cast<char *>("-displayfd"),
                        const_cast<char *>(Fd.c_str()),
                        const_cast<char *>("-screen"),
                        const_cast<char *>("0"),
                        const_cast<char *>("1920x1200x24"),
                        const_cast<char *>("-nolisten"),
                        const_cast<char *>("tcp"),
                        nullptr};
        posix_spawn_file_actions_t Actions;
        posix_spawn_file_actions_init(&Actions);
        posix_spawn_file_actions_addclose(&Actions, Pipe[0]);
        posix_spawn_file_actions_addopen(&Actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        if (posix_spawnp(&Server, "Xvfb", &Actions, nullptr, Args, environ) != 0) {
            std::fprintf(stderr, "window_bench: cannot start Xvfb\n");
            std::exit(1);
        }
        posix_spawn_file_actions_destroy(&Actions);
        close(Pipe[1]);
        std::string Display;
        char C = 0;
        while (read(Pipe[0], &C, 1) == 1 && C != '\n')
            Display += C;
        close(Pipe[0]);
        if (Display.empty()) {
            std::fprintf(stderr, "window_bench: Xvfb named no display\n");
            std::exit(1);
        }
        setenv("DISPLAY", (":" + Display).c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
    ~TXServer()
    {
        kill(Server, SIGTERM);
        waitpid(Server, nullptr, 0);
    }
    TXServer(const TXServer &) = delete;
    TXServer &operator=(const TXServer &) = delete;

private:
    pid_t Server = 0;
};

} // namespace

int main(int argc, char **argv)
{
    std::unique_ptr<TXServer> X;
    if (argc >= 2 && std::strcmp(argv[1], "--x11") == 0) {
        X = std::make_unique<TXServer>();
        --argc;
        ++argv;
    } else if (std::getenv("DISPLAY") == nullptr && std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (argc == 2 && std::strcmp(argv[1], "--child-game") == 0)
        return ChildGame(argv);
    if (argc == 2 && std::strcmp(argv[1], "--child-bare") == 0)
        return ChildBare(argc, argv, false);
    if (argc == 2 && std::strcmp(argv[1], "--child-text") == 0)
        return ChildBare(argc, argv, true);
    if (argc == 2 && std::strcmp(argv[1], "--child-cpu") == 0)
        return ChildCpu(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "--child-computer") == 0)
        return ChildComputer(argc, argv);

    const int Runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 15;
    char Self[4096];
    const ssize_t Length = readlink("/proc/self/exe", Self, sizeof Self - 1);
    if (Length <= 0)
        return 1;
    Self[Length] = '\0';

    // The game at each device pixel ratio a laptop's screen uses, 1 first.
    const char *const Ratios[] = {"1", "1.25", "1.5", "1.75", "2", "2.5", "3"};
    constexpr std::size_t RatioCount = std::size(Ratios);
    std::vector<double> BareTimes, TextTimes, BareMemory;
    std::vector<std::vector<double>> GameTimes(RatioCount), GameMemory(RatioCount);
    Spawn(Self, "--child-bare"); // warm the caches for all
    for (const char *Ratio : Ratios)
        Spawn(Self, "--child-game", Ratio);
    for (int I = 0; I < Runs; ++I) {
        // Alternate, so that all see the same machine.
        const Run Bare = Spawn(Self, "--child-bare");
        BareTimes.push_back(Bare.Milliseconds);
        BareMemory.push_back(static_cast<double>(Bare.PeakKilobytes));
        for (std::size_t R = 0; R < RatioCount; ++R) {
            const Run Game = Spawn(Self, "--child-game", Ratios[R]);
            GameTimes[R].push_back(Game.Milliseconds);
            GameMemory[R].push_back(static_cast<double>(Game.PeakKilobytes));
            if (R == 0)
                TextTimes.push_back(Spawn(Self, "--child-text").Milliseconds);
        }
    }
    const double GameTime = Median(GameTimes[0]), BareTime = Median(BareTimes);
    const double GameMem = Median(GameMemory[0]), BareMem = Median(BareMemory);
    std::printf("platform: %s, %d runs each, medians\n",
                std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "the display's", Runs);
    std::printf("start to first paint: game %.1f ms, bare window %.1f ms, ratio %.2f (goal: at most 1.3)\n",
                GameTime, BareTime, GameTime / BareTime);
    std::printf(
        "                      bare window with one line of text %.1f ms, ratio of the game to it %.2f\n",
        Median(TextTimes), GameTime / Median(TextTimes));
    std::printf("peak memory:          game %.1f MiB, bare window %.1f MiB, ratio %.2f (goal: at most 1.3)\n",
                GameMem / 1024, BareMem / 1024, GameMem / BareMem);
    std::printf("at each device pixel ratio, against 1 (goal for the start: at most 1.3 times):\n"
                "    ratio   start to first paint      peak memory\n");
    for (std::size_t R = 0; R < RatioCount; ++R) {
        const double Time = Median(GameTimes[R]), Memory = Median(GameMemory[R]);
        std::printf("    %-5s   %6.1f ms  %4.2f times   %5.1f MiB  %4.2f times\n", Ratios[R], Time,
                    Time / GameTime, Memory / 1024, Memory / GameMem);
    }

    const Run Cpu = Spawn(Self, "--child-cpu");
    double Pulsing = 0, Idle = 0;
    if (std::sscanf(Cpu.Output.c_str(), "%lf %lf", &Pulsing, &Idle) == 2)
        std::printf(
            "CPU of one core:      %.2f %% while the winning line pulses, %.3f %% idle (goal: under 1 %%, "
            "about 0)\n",
            Pulsing * 100, Idle * 100);

    // Against the computer, its search made and used for a whole game.
    std::vector<double> AloneMemory;
    for (int I = 0; I < std::min(Runs, 3); ++I)
        AloneMemory.push_back(static_cast<double>(Spawn(Self, "--child-computer").PeakKilobytes));
    const double Alone = Median(AloneMemory);
    std::printf("peak memory, a whole game against the perfect computer: %.1f MiB, %.1f MiB above the game "
                "(goal: at most 64 MiB above)\n",
                Alone / 1024, (Alone - GameMem) / 1024);
    return 0;
}
