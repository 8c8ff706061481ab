/*
 * Names the application, then builds its services from `parts`; notify() catches any
 * std::exception an event's delivery lets out and shows it with no parent window.
 */
#include "services/widgets/application.h"

#include "base/unt_constantes.h"
#include "services/widgets/command_guard.h"

QuillnestApplication::QuillnestApplication(int& argc, char** argv,
                                           const std::function<ProgramServices::Parts()>& parts)
    : QApplication(argc, argv) {
    setApplicationName(QString(Unt_constantes::producto));
    setApplicationVersion(QString(Unt_constantes::version));
    m_services = std::make_unique<ProgramServices>(parts());
}

QuillnestApplication::~QuillnestApplication() = default;

bool QuillnestApplication::notify(QObject* receiver, QEvent* event) {
    // The last resort: a command catches its own failures (command_guard.h).
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        showFailure(m_services->dialogs(), nullptr, failure);
    }
    // Reached only after a caught failure, so the event counts as not handled.
    return false;
}
