// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/application/application.h"

#include "platform/accessibility/accessibility.h"
#include "platform/toplevel/messageboxes.h"

#include <QLibraryInfo>
#include <QLocale>

#include <utility>

// Loads Qt's French texts and sets up accessibility once, then passes events through notify, where
// an exception ends in ShowError instead of leaving the event loop. The static methods look the
// object up through QCoreApplication::instance(), so they can also be called while there is none.
// Each flag they read is raised only around one nested call.
TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    // The game is French whatever the desktop's language.
    if (FQtTranslator.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&FQtTranslator);
    else
        qWarning("Qt's French catalogue (qtbase_fr.qm) is missing: Qt's own texts stay in English");
    InstallAccessibility();
}

bool TApplication::notify(QObject *Receiver, QEvent *Event)
{
    // The last resort, for an error raised where no guard stands.
    bool Result = false;
    Guarded([&] { Result = QApplication::notify(Receiver, Event); });
    // Still false when the handler threw, so the sender sees the event as not handled.
    return Result;
}

bool TApplication::CarryingOutQuit()
{
    const auto *App = qobject_cast<TApplication *>(QCoreApplication::instance());
    return App && App->FCarryingOutQuit;
}

void TApplication::ShowError(const QString &Message)
{
    auto *App = qobject_cast<TApplication *>(QCoreApplication::instance());
    if (!App || App->FShowingError) {
        qWarning("%s", qUtf8Printable(Message));
        return;
    }
    App->FShowingError = true;
    TInformationBox::Show(QApplication::activeWindow(), Message);
    App->FShowingError = false;
}

bool TApplication::event(QEvent *Event)
{
    if (Event->type() != QEvent::Quit)
        return QApplication::event(Event);
    // Keeping the earlier value lets a Quit handled inside another leave the flag true until the
    // outer one ends.
    const bool Was = std::exchange(FCarryingOutQuit, true);
    const bool Result = QApplication::event(Event);
    FCarryingOutQuit = Was;
    return Result;
}
