// The main window's document life cycle: start-up document, new, open, open
// recent, save, save as, save one item, autosave, and closing.
#include "mainwindow/widgets/unt_f_main.h"

#include "base/errors.h"
#include "base/unt_constantes.h"
#include "document/document_file.h"
#include "document/document_session.h"
#include "document/outline_document.h"
#include "document/recovery.h"
#include "language/messages.h"
#include "language/unt_idioma.h"
#include "mainwindow/widgets/main_actions.h"
#include "mainwindow/widgets/outline_model.h"
#include "mainwindow/widgets/outline_view.h"
#include "services/widgets/command_guard.h"
#include "services/widgets/program_services.h"
#include "services/widgets/user_dialogs.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QSplitter>

namespace {
const QString kFilter = QStringLiteral("Archivos Quillnest (*.qnf)");
const QString kSuffix = QStringLiteral("qnf");
} // namespace

// The status bar's first panel is the only place the status is kept, so statusText reads back
// exactly what the last f_setStatus wrote.
void Tfrm_ppal::f_setStatus(const QString& text) {
    sb_status0->setText(text);
}

QString Tfrm_ppal::statusText() const {
    return sb_status0->text();
}

// Each call adds another set of connections, so this runs once for the session object, after
// m_session exists, since every connect dereferences it.
void Tfrm_ppal::connectSession() {
    // Only the file name is kept: a path like /docs/plan.qnf gives the product name, " - plan.qnf"
    // and the placeholder.
    connect(m_session, &DocumentSession::fileNameChanged, this, [this](const QString& path) {
        // The placeholder shows the desktop's own mark while there are unsaved changes.
        setWindowTitle(QString(Unt_constantes::producto) + QStringLiteral(" - ") +
                       QFileInfo(path).fileName() + QStringLiteral("[*]"));
    });
    // Typing not yet copied into the selected item's record would otherwise be missing from the
    // written file.
    connect(m_session, &DocumentSession::aboutToWrite, this, &Tfrm_ppal::f_actualizarTextoNodo);
    connect(m_session, &DocumentSession::saved, this,
            [this] { f_setStatus(QString(Unt_constantes::listo)); });
    // The failure's text goes straight to the status panel; nothing is asked of the user.
    connect(m_session, &DocumentSession::recoveryCopyFailed, this, &Tfrm_ppal::f_setStatus);
    // Two separate paths: the session's update stores the list in the settings, and the list's own
    // change signal rebuilds the menu actions.
    connect(m_session, &DocumentSession::recentFilesUpdated, this, &Tfrm_ppal::storeRecentFiles);
    connect(&recentFiles(), &RecentFiles::changed, this, &Tfrm_ppal::refreshRecentActions);
    // The autosave timer's command.
    connectCommand(m_session, &DocumentSession::autosaveDue, this, m_services.dialogs(),
                   [this] { save(true); });
}

bool Tfrm_ppal::docNuevo() const {
    return m_session->isNew();
}

const QString& Tfrm_ppal::archivoActual() const {
    return m_session->fileName();
}

RecentFiles& Tfrm_ppal::recentFiles() {
    return m_session->recentFiles();
}

// A .qnf ending is matched case-insensitively through toUpper, so "Plan.QNF" is opened as given.
// Any other argument, or none, falls back to the last file in the settings unless the docinicio
// option is set; a settings read that fails leaves the path empty.
void Tfrm_ppal::chooseStartupDocument(const QString& argument) {
    QString path;
    if (argument.toUpper().endsWith(QStringLiteral(".QNF"))) {
        path = argument;
    } else {
        settingsStep([&] {
            const QString last = m_services.settings().text(Settings::archivos::ultimo);
            if (!last.isEmpty() && !m_services.settings().flag(Settings::opciones::docinicio))
                path = last;
        });
    }
    // No path to open, or none left after the settings step, starts an empty document instead.
    if (path.isEmpty()) {
        nuevodocExecute();
        return;
    }
    // A failed start-up read is no error box: the message says what failed and that a new document
    // follows, and the window goes on with that document.
    try {
        m_session->openAtStart(path, readProgress());
    } catch (const QuillnestError& error) {
        // Two sentences, with a blank between them.
        m_services.dialogs().inform(this, error.message() + u' ' +
                                              f_getTexto(Messages::creandoNuevoDocumento));
        nuevodocExecute();
        return;
    }
    showOpenedDocument();
}

// The timer is captured by value in a mutable lambda, so each returned callback keeps its own
// clock, started here. Calls at 30, 90 and 140 ms update only at 140 ms, which restarts the clock,
// so the next update comes no earlier than 240 ms. The status is the prefix followed by the
// decimal position, so position 57 appends "57".
ReadProgress Tfrm_ppal::readProgress() {
    QElapsedTimer sinceUpdate;
    sinceUpdate.start();
    return [this, sinceUpdate](const QString& prefix, int position) mutable {
        if (sinceUpdate.elapsed() < 100)
            return;
        sinceUpdate.restart();
        f_setStatus(prefix + QString::number(position));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
}

// An empty tree has no first item, so the editor is emptied with a null item rather than left
// showing the previous document's item.
void Tfrm_ppal::showFirstItem() {
    if (OutlineNode* first = m_model->tree().firstTopLevel())
        selectNode(first);
    else
        loadEditor(nullptr);
}

void Tfrm_ppal::showOpenedDocument() {
    showFirstItem();
    f_setStatus(QString(Unt_constantes::listo));
}

// An unmodified document is let through without a question. The Yes branch returns whatever
// guardarExecute returns, and its exceptions reach the caller, as closeEvent expects.
bool Tfrm_ppal::f_validarmodificaciones() {
    if (!docModificado())
        return true;
    switch (m_services.dialogs().askYesNoCancel(this, f_getTexto(Messages::guardaLosCambios))) {
    case UserDialogs::Answer::Yes:
        // A save that did not happen (its dialog was cancelled) stops the
        // operation that asked, so no work is dropped.
        return guardarExecute();
    case UserDialogs::Answer::No:
        return true;
    case UserDialogs::Answer::Cancel:
        break;
    }
    return false;
}

// The first item of the new document is selected and its name opened for editing in the tree at
// once.
void Tfrm_ppal::nuevodocExecute() {
    if (!f_validarmodificaciones())
        return;
    OutlineNode* first = m_session->newDocument();
    selectNode(first);
    tv_lista->edit(m_model->indexOf(first));
}

// The folder is remembered before the read, so it is kept even when the file then fails to open;
// an exception from open skips the selection and status that follow.
void Tfrm_ppal::recuperarExecute() {
    if (!f_validarmodificaciones())
        return;
    const QString path = m_services.dialogs().openFileName(this, kFilter, startFolder());
    if (path.isEmpty())
        return;
    rememberFolder(path);
    // A file that cannot be read changes nothing, and its error reaches the
    // general error report.
    m_session->open(path, readProgress());
    showOpenedDocument();
}

// On failure the session is told to bring its open document to the top, the error is shown, the
// failing path is dropped from the recent files, and the editor is left as it was.
void Tfrm_ppal::f_abrirarchivoultimo(const QString& path) {
    if (!f_validarmodificaciones())
        return;
    try {
        m_session->openRecent(path, readProgress());
    } catch (const QuillnestError& error) {
        m_session->bringOpenDocumentToTop();
        m_services.dialogs().showError(this, error.message());
        m_session->forgetRecent(path);
        return;
    }
    showOpenedDocument();
}

bool Tfrm_ppal::guardarExecute() {
    return save(false);
}

// Nothing is written when there are no changes, and the result is true, so callers treat it as
// saved.
bool Tfrm_ppal::save(bool automatic) {
    if (!docModificado())
        return true;
    f_setStatus(f_getTexto(Messages::guardando));
    if (m_session->isNew()) {
        // The status says so while the save dialog asks for a name, too.
        const bool saved = guardarcomoExecute();
        if (!saved)
            f_setStatus(QString());
        return saved;
    }
    // In the choice, index 0 overwrites, index 1 saves under a new name, and any other answer,
    // such as a closed dialog, cancels.
    if (m_session->fileChangedOnDisk()) {
        // Another program's version is never replaced without asking, and
        // never by an autosave.
        const QString name = QFileInfo(m_session->fileName()).fileName();
        if (automatic) {
            f_setStatus(f_getTexto(Messages::autoguardadoOmitido).arg(name));
            return false;
        }
        f_setStatus(QString());
        switch (m_services.dialogs().askChoice(
            this, f_getTexto(Messages::cambiadoEnDisco).arg(name),
            {f_getTexto(Messages::botonSobrescribir), f_getTexto(Messages::botonGuardarComo),
             f_getTexto(Messages::botonCancelar)})) {
        case 0:
            break;
        case 1:
            return guardarcomoExecute();
        default:
            return false;
        }
    }
    // Reached only for an existing file, after the overwrite choice or no change on disk; true
    // means the write did not throw.
    saveDocument();
    return true;
}

// An empty name writes to the current file, any other name saves as that file. The status is
// cleared before a failure is passed on, so "saving" is not left on show.
void Tfrm_ppal::saveDocument(const QString& newName) {
    f_setStatus(f_getTexto(Messages::guardando));
    try {
        if (newName.isEmpty())
            m_session->save();
        else
            m_session->saveAs(newName);
    } catch (...) {
        f_setStatus(QString());
        throw; // the document stays modified; its old file is intact
    }
}

// For an opened /docs/plan.qnf this gives /docs. A new or unnamed document uses the folder stored
// in the settings, which is empty when they cannot be read.
QString Tfrm_ppal::startFolder() {
    if (!m_session->isNew() && !m_session->fileName().isEmpty())
        return QFileInfo(m_session->fileName()).absolutePath();
    QString folder;
    settingsStep([&] { folder = m_services.settings().text(Settings::carpetas::ultima); });
    return folder;
}

// The settings are written only when the folder differs, so choosing in the same folder again
// causes no write.
void Tfrm_ppal::rememberFolder(const QString& chosen) {
    const QString folder = QFileInfo(chosen).absolutePath();
    settingsStep([&] {
        if (m_services.settings().text(Settings::carpetas::ultima) != folder)
            m_services.settings().write(Settings::carpetas::ultima, folder);
    });
}

// The chosen folder is remembered even when the overwrite question is then cancelled. No asks for
// another name, through the dialog again.
QString Tfrm_ppal::chooseSaveName() {
    while (true) {
        const QString path =
            m_services.dialogs().saveFileName(this, kFilter, kSuffix, startFolder());
        if (!path.isEmpty())
            rememberFolder(path);
        // An empty path means the dialog was cancelled; a path with no file yet needs no question.
        if (path.isEmpty() || !QFileInfo::exists(path))
            return path;
        switch (
            m_services.dialogs().askYesNoCancel(this, f_getTexto(Messages::deseaSobreescribir))) {
        case UserDialogs::Answer::Yes:
            return path;
        case UserDialogs::Answer::No:
            continue;
        case UserDialogs::Answer::Cancel:
            return QString();
        }
    }
}

bool Tfrm_ppal::guardarcomoExecute() {
    const QString path = chooseSaveName();
    if (path.isEmpty())
        return false;
    saveDocument(path);
    return true;
}

// With nothing selected no dialog opens; otherwise the selected item is written to the chosen file
// through the session.
void Tfrm_ppal::guardarnodoExecute() {
    OutlineNode* selected = selectedNode();
    if (!selected)
        return;
    const QString path = chooseSaveName();
    if (path.isEmpty())
        return;
    m_session->saveItem(selected, path);
}

// The copies are offered one by one. A copy that cannot be read is reported and skipped; Discard
// deletes it; a closed dialog keeps it for the next start. The first restore ends the loop, so
// with copies A and B, discarding A and restoring B returns true.
bool Tfrm_ppal::offerRecovery() {
    for (const LeftCopy& copy : m_session->leftCopies()) {
        RecoveredDocument recovered;
        try {
            recovered = m_session->readLeftCopy(copy);
        } catch (const QuillnestError& error) {
            m_services.dialogs().showError(this, error.message());
            continue;
        }
        // The question names the copy's document and the time it was written, in the locale's
        // short format.
        const QString name = QFileInfo(recovered.documentPath).fileName();
        const int answer = m_services.dialogs().askChoice(
            this,
            f_getTexto(Messages::recuperarCopia)
                .arg(name, QLocale().toString(copy.written, QLocale::ShortFormat)),
            {f_getTexto(Messages::botonRestaurar), f_getTexto(Messages::botonDescartar)});
        if (answer == 1) {
            m_session->discard(copy);
            continue;
        }
        if (answer != 0)
            continue; // closed: the copy stays for the next start
        m_session->restore(copy, std::move(recovered));
        showFirstItem();
        return true;
    }
    return false;
}

// The event is ignored first, so every early return keeps the window open. Closing is refused
// before start-up finished and while a file is being read; it is accepted only after the settings
// were stored.
void Tfrm_ppal::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (!m_ventanaIniciada || m_session->isReading())
        return;
    try {
        if (!f_validarmodificaciones())
            return;
    } catch (const QuillnestError& error) {
        // The save asked for failed: the program stays open with the document.
        m_services.reportError(error.message());
        return;
    }
    f_cerraraplicacion();
    event->accept();
}

// The last file is stored only when it exists on disk, so a never-saved document leaves it empty.
// The splitter's first pane size is 0 when the splitter has no panes.
void Tfrm_ppal::f_cerraraplicacion() {
    namespace posicion = Settings::posicion;
    // Closed cleanly: the changes were saved or dropped.
    m_session->close();
    // Nothing of the document is at stake; the program still closes.
    settingsStep([this] {
        m_services.settings().update([this](SettingsEdit& edit) {
            edit.setText(Settings::archivos::ultimo,
                         QFileInfo::exists(archivoActual()) ? archivoActual() : QString());
            edit.setNumber(posicion::maintop, y());
            edit.setNumber(posicion::mainleft, x());
            edit.setNumber(posicion::width, width());
            edit.setNumber(posicion::height, height());
            edit.setNumber(posicion::mainsplit, Splitter1->sizes().value(0));
        });
    });
}

// Only QuillnestError is caught. The first one is reported, and the flag, never cleared, silences
// every later one in the same run.
void Tfrm_ppal::settingsStep(const std::function<void()>& step) {
    try {
        step();
    } catch (const QuillnestError& error) {
        if (!m_settingsErrorShown)
            m_services.reportError(error.message());
        m_settingsErrorShown = true;
    }
}

// The whole list is written each time, replacing what the settings held.
void Tfrm_ppal::storeRecentFiles() {
    settingsStep([this] {
        m_services.settings().update(
            [this](SettingsEdit& edit) { edit.setRecentFiles(recentFiles().paths()); });
    });
}

void Tfrm_ppal::refreshRecentActions() {
    const QStringList& paths = recentFiles().paths();
    const QStringList names = recentActionNames();
    for (int i = 0; i < names.size(); ++i) {
        QAction* recent = action(names[i]);
        const QString path = paths.value(i);
        recent->setData(path);
        // An ampersand in a path is text, not a menu mnemonic.
        recent->setText(QString(path).replace(u'&', QStringLiteral("&&")));
        recent->setVisible(!path.isEmpty());
    }
    assignMenuMnemonics();
}
