// The program: the main window, then the message loop until it closes.
#include "pictures.h"
#include "umain_01.h"
#include "uparam.h"

#include "application.h"

#include <QSessionManager>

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

int main(int argc, char **argv)
{
    TApplication Application(argc, argv);
    Application.setWindowIcon(QIcon(QPixmap::fromImage(Pictures::Icon())));

    auto frmMain = std::make_unique<TfrmMain>();
    // Hidden until "Options"; the main window, its parent, destroys it.
    TfrmParam *frmParam = new TfrmParam(*frmMain);
    frmMain->SetParamDialog(frmParam);
    QObject::connect(&Application, &QGuiApplication::commitDataRequest, [&frmMain](QSessionManager &Manager) {
        TQtSessionEnd Session(Manager);
        frmMain->CommitDataRequest(Session);
    });

    frmMain->show();
    return Application.exec();
}
