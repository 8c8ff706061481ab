// The main window's options, help and About commands, the file type
// registration at start, and the first-run question for a language.
#include "mainwindow/widgets/unt_f_main.h"

#include "base/errors.h"
#include "document/document_session.h"
#include "document/outline_document.h"
#include "language/unt_idioma.h"
#include "services/widgets/program_services.h"
#include "services/widgets/user_dialogs.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"
#include "settings/unt_extensiones.h"
#include "settings/widgets/unt_f_about.h"
#include "settings/widgets/unt_f_opciones.h"
#include "settings/widgets/unt_help_ui.h"

// The window follows the stored options whoever wrote them.
void Tfrm_ppal::connectSettings() {
    connect(&m_services.settings(), &SettingsStore::fileWritten, this,
            [this] { settingsStep([this] { applySettings(); }); });
}

void Tfrm_ppal::applySettings() {
    SettingsStore& settings = m_services.settings();
    m_session->setAutosaveMinutes(settings.number(Settings::opciones::autoguardado));
    m_session->setBackupOnSave(settings.flag(Settings::opciones::copiaseguridad));
    // The window's own changes of the list come back unchanged.
    const QStringList recent = settings.recentFiles();
    if (recent != recentFiles().paths())
        recentFiles().f_cargarUltimos(recent);
}

void Tfrm_ppal::registerFileTypeAtStart() {
    if (!m_services.settings().flag(Settings::opciones::regexts))
        return;
    try {
        f_registrarExtension(m_services.folder(), m_services.startCommand());
    } catch (const QuillnestError& error) {
        m_services.reportError(error.message());
    }
}

void Tfrm_ppal::opcionesExecute() {
    // Modal, and made afresh each time, so it always shows the stored settings.
    Tf_opciones f_opciones(this, m_services);
    m_services.dialogs().runModal(f_opciones);
}

void Tfrm_ppal::helpExecute() {
    f_mostrarAyuda(m_services, HelpTopic::start, this);
}

void Tfrm_ppal::aboutExecute() {
    m_aboutBoxes.show(this, m_services.folder());
}

void Tfrm_ppal::tm_initTimer() {
    tm_init.stop();
    // With a settings file that cannot be read, no choice could be stored:
    // the program goes on in its designed texts.
    if (f_getIdioma() != Settings::opciones::idioma.defaultValue || m_settingsErrorShown)
        return;
    // No language was ever chosen: ask for one, then end, since the texts of
    // the chosen language appear only from the next start.
    opcionesExecute();
    m_document->markSaved(); // nothing to ask about: the program ends at once
    close();
}
