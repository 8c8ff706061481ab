/*
 * Finds a topic's help page under the program's folder and opens it with the desktop's command.
 * f_mostrarAyuda checks first through f_existeAyuda, so a missing page gets one message and no
 * open attempt.
 */
#include "settings/widgets/unt_help_ui.h"

#include "language/messages.h"
#include "services/widgets/program_services.h"
#include "services/widgets/user_dialogs.h"

#include <QDir>
#include <QFileInfo>

// On false the user has already been told, so callers need no message of their own.
bool f_existeAyuda(ProgramServices& services, HelpTopic topic, QWidget* parent) {
    const QString page = helpFileName(services.folder(), topic);
    if (QFileInfo(page).isFile())
        return true;
    services.dialogs().inform(parent, messageWithPath(Messages::noExisteHelp, page));
    return false;
}

void f_mostrarAyuda(ProgramServices& services, HelpTopic topic, QWidget* parent) {
    if (!f_existeAyuda(services, topic, parent))
        return;
    // Built from the same folder and topic, so it is the page just checked.
    const QString page = helpFileName(services.folder(), topic);
    // Without the desktop's opener the page is named, so that it can be
    // opened by hand.
    if (!services.startCommand()(helpCommand(page)))
        services.dialogs().inform(
            parent, f_getTexto(Messages::ayudaNoAbierta).arg(QDir::toNativeSeparators(page)));
}
