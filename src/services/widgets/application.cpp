#include "services/widgets/application.h"

#include "base/unt_constantes.h"
#include "services/widgets/command_guard.h"

QuillnestApplication::QuillnestApplication(int& argc, char** argv, ReportBrowserFactory newBrowser)
    : QApplication(argc, argv) {
    setApplicationName(QString(Unt_constantes::producto));
    setApplicationVersion(QString(Unt_constantes::version));
    // The folders the services name depend on the application's name.
    m_services =
        std::make_unique<ProgramServices>(ProgramServices::runningProgram(std::move(newBrowser)));
}

QuillnestApplication::~QuillnestApplication() = default;

bool QuillnestApplication::notify(QObject* receiver, QEvent* event) {
    // The last resort: a command catches its own failures (command_guard.h).
    bool handled = false;
    runCommand(m_services->dialogs(), nullptr,
               [&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
