#include "game.h"

#include "application.h"
#include "messageboxes.h"
#include "pictures.h"
#include "shutdown.h"
#include "umain_01.h"
#include "uparam.h"

#include <QSessionManager>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Qt's session manager, as the main window sees a session end.
class TQtSessionEnd : public TSessionEnd {
public:
    explicit TQtSessionEnd(QSessionManager &Manager) : Manager(Manager) {}
    bool AllowsInteraction() override { return Manager.allowsInteraction(); }
    void Release() override { Manager.release(); }
    void Cancel() override { Manager.cancel(); }

private:
    QSessionManager &Manager;
};

} // namespace

int RunGame(int argc, char **argv)
{
    TShutdownGuard Shutdown(std::chrono::seconds(5));
    TApplication Application(argc, argv);
    // Ties the window to the menu entry, for task bars and compositors.
    QGuiApplication::setDesktopFileName(QStringLiteral(COLVANE_APP_ID));

    // Without its pictures the game would show blank boxes: say so and stop.
    const QStringList Missing = Pictures::Unreadable();
    if (!Missing.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(ApplicationTitle()),
                     qUtf8Printable(TApplication::tr("image intégrée manquante ou illisible : %1")
                                        .arg(Missing.join(QStringLiteral(", ")))));
        return EXIT_FAILURE;
    }
    Application.setWindowIcon(Pictures::WindowIcon());

    auto frmMain = std::make_unique<TfrmMain>();
    // Hidden until "Options"; the main window, its parent, destroys it.
    TfrmParam *frmParam = new TfrmParam(*frmMain);
    frmMain->SetParamDialog(frmParam);
    QObject::connect(&Application, &QGuiApplication::commitDataRequest, [&frmMain](QSessionManager &Manager) {
        TQtSessionEnd Session(Manager);
        frmMain->CommitDataRequest(Session);
    });

    frmMain->show();
    const int Status = Application.exec();
    Shutdown.Arm(Status);
    return Status;
}
