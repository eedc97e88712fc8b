// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/workarounds/startguard.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Qt's message handler is a plain function: it finds the guard here while
// one guards.
TStartGuard *Guarding = nullptr;

} // namespace

TStartGuard::TStartGuard(const QString &Program, const QString &Platform)
    : FProgram(Program), FPassOn(qEnvironmentVariableIsSet("QT_DEBUG_PLUGINS"))
{
    QString Asked = Platform.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : Platform;
    QString Why = QStringLiteral("aucun affichage graphique n'est accessible");
    if (!Asked.isEmpty())
        Why += QStringLiteral(" avec la plateforme «\u00a0%1\u00a0»").arg(Asked);
    FFailure = Failure(Why);
    FNoThread = Failure(QStringLiteral("le système refuse de démarrer un fil d'exécution du jeu (mémoire ou "
                                       "nombre de processus limités)"));
    Guarding = this;
    FPrevious = qInstallMessageHandler(Handle);
}

TStartGuard::~TStartGuard()
{
    Release();
}

void TStartGuard::Release()
{
    if (Guarding != this)
        return;
    qInstallMessageHandler(FPrevious);
    Guarding = nullptr;
    for (const THeld &Held : FHeld) {
        const QMessageLogContext Context(Held.File.constData(), Held.Line, Held.Function.constData(),
                                         Held.Category.constData());
        FPrevious(Held.Type, Context, Held.Text);
    }
    FHeld.clear();
}

void TStartGuard::Refuse(const QString &Why)
{
    if (Guarding == this) {
        qInstallMessageHandler(FPrevious);
        Guarding = nullptr;
        FHeld.clear();
    }
    std::fputs(qUtf8Printable(Failure(Why)), stderr);
    std::fflush(stderr);
}

QString TStartGuard::Failure(const QString &Why) const
{
    return FProgram + QStringLiteral("\u00a0: impossible d'ouvrir la fenêtre du jeu\u00a0: ") + Why +
           QStringLiteral(".\n");
}

void TStartGuard::Handle(QtMsgType Type, const QMessageLogContext &Context, const QString &Text)
{
    TStartGuard *Guard = Guarding;
    if (Guard->FPassOn)
        Guard->FPrevious(Type, Context, Text);
    // What Qt says, and all it does, when a thread of its own cannot start,
    // the system's reason after it: as an error in 6.4, a warning in 6.8.
    const bool NoThread = (Type == QtCriticalMsg || Type == QtWarningMsg) &&
                          Text.startsWith(QLatin1String("QThread::start: Thread creation error"));
    if (Type == QtFatalMsg || NoThread) {
        // Qt would abort once this returns, or wait for ever: end here,
        // with no core and nothing else run, as nothing of the game
        // exists yet.
        std::fputs(qUtf8Printable(NoThread ? Guard->FNoThread : Guard->FFailure), stderr);
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    if (!Guard->FPassOn)
        Guard->FHeld.push_back({Type, Context.file, Context.function, Context.category, Context.line, Text});
}
