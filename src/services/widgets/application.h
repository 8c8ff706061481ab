#pragma once
// The application object. It builds and owns the program's services, and its
// notify() is the general error report's last resort: a failure that an event
// handler outside any command lets out is shown to the user there, and the
// event loop goes on (commands catch their own, see command_guard.h).

#include "services/widgets/program_services.h"

#include <QApplication>
#include <functional>
#include <memory>

class QuillnestApplication : public QApplication {
    Q_OBJECT
public:
    // The services are built of the parts `parts` makes (the running
    // program's: ProgramServices::runningProgram), once the application's
    // name, which the folders they name depend on, is set.
    QuillnestApplication(int& argc, char** argv,
                         const std::function<ProgramServices::Parts()>& parts);
    ~QuillnestApplication() override;
    bool notify(QObject* receiver, QEvent* event) override;

    ProgramServices& services() { return *m_services; }

private:
    std::unique_ptr<ProgramServices> m_services;
};
