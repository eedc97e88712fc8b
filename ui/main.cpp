// The program: the main window, then the message loop until it closes.
#include "pictures.h"
#include "umain_01.h"
#include "uparam.h"

#include <QApplication>
#include <QSessionManager>

#include <memory>

int main(int argc, char **argv)
{
    QApplication Application(argc, argv);
    Application.setWindowIcon(QIcon(QPixmap::fromImage(Pictures::Icon())));

    auto frmMain = std::make_unique<TfrmMain>();
    // Hidden until "Options"; the main window, its parent, destroys it.
    TfrmParam *frmParam = new TfrmParam(*frmMain);
    frmMain->SetParamDialog(frmParam);
    QObject::connect(&Application, &QGuiApplication::commitDataRequest, [&frmMain](QSessionManager &Manager) {
        if (!Manager.allowsInteraction())
            return;
        const bool MayEnd = frmMain->SessionEndQuery();
        Manager.release();
        if (!MayEnd)
            Manager.cancel();
    });

    frmMain->show();
    return Application.exec();
}
