#include "document/document_session.h"

#include "base/errors.h"
#include "document/outline_document.h"
#include "document/recovery.h"
#include "document/unt_funciones.h"
#include "language/messages.h"
#include "language/unt_idioma.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QThreadPool>
#include <algorithm>
#include <limits>

namespace {
// Records gathered for a recovery copy between two events: about a millisecond.
constexpr int kRecoveryItemsPerStep = 4000;
} // namespace

DocumentSession::DocumentSession(const QString& recoveryFolder, QObject* parent)
    : QObject(parent), m_document(new OutlineDocument(this)), tm_autoguardado(this),
      m_recovery(std::make_unique<RecoveryStore>(recoveryFolder)),
      m_recoveryWriter(std::make_unique<QThreadPool>()) {
    tm_autoguardado.setObjectName(QStringLiteral("tm_autoguardado"));
    connect(&tm_autoguardado, &QTimer::timeout, this, &DocumentSession::tm_autoguardadoTimer);
    m_recoveryWriter->setMaxThreadCount(1); // copies reach the disk in their order
    m_recoveryTimer.setSingleShot(true);
    m_recoveryTimer.setInterval(kRecoveryDelay);
    connect(&m_recoveryTimer, &QTimer::timeout, this, &DocumentSession::writeRecoveryCopy);
    connect(m_document, &OutlineDocument::changed, this, [this] {
        // A copy being gathered would mix two states: it starts again later.
        m_recoveryBytes.reset();
        if (!m_recoveryTimer.isActive())
            m_recoveryTimer.start();
    });
    // Another document replaces this one: its changes were saved or dropped.
    connect(m_document, &OutlineDocument::aboutToReset, this, [this] {
        m_recoveryBytes.reset();
        m_recoveryTimer.stop();
        removeRecoveryCopy();
        m_restored = false;
    });
    // Saved, or undone back to the file: nothing left to recover.
    connect(m_document, &OutlineDocument::modifiedChanged, this, [this](bool modified) {
        if (!modified)
            removeRecoveryCopy();
    });
}

DocumentSession::~DocumentSession() {
    // A copy being written reports back to this object: it ends first.
    m_recoveryWriter->waitForDone();
}

// ---- opening ----

std::unique_ptr<OutlineTree> DocumentSession::read(const QString& path,
                                                   const ReadProgress& progress) {
    const auto lookup = [](const QString& section, const QString& key, const QString& def) {
        return f_getTexto(section, key, def);
    };
    m_reading = true;
    const auto done = qScopeGuard([this] { m_reading = false; });
    return readDocument(path, lookup, progress);
}

namespace {
// A document is known by its absolute path wherever the name is kept (the
// recent list, the settings, its recovery copy): a relative one would name
// another file once the program runs from another folder.
QString absolute(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}
} // namespace

void DocumentSession::setFileName(const QString& path) {
    if (!m_isNew)
        addRecent(path);
    m_fileName = path;
    emit fileNameChanged(path);
}

void DocumentSession::addRecent(const QString& path) {
    if (m_recentFiles.f_agregarUltimo(path))
        emit recentFilesUpdated();
}

void DocumentSession::load(std::unique_ptr<OutlineTree> tree, bool inFile) {
    m_document->load(std::move(tree), inFile);
    m_fileStamp = FileStamp::of(m_fileName);
}

void DocumentSession::open(const QString& given, const ReadProgress& progress) {
    const QString path = absolute(given);
    auto tree = read(path, progress);
    setFileName(path);
    m_isNew = false;
    load(std::move(tree), true);
}

void DocumentSession::openRecent(const QString& given, const ReadProgress& progress) {
    const QString path = absolute(given);
    auto tree = read(path, progress);
    m_isNew = false;
    setFileName(path);
    load(std::move(tree), true);
}

void DocumentSession::openAtStart(const QString& given, const ReadProgress& progress) {
    const QString path = absolute(given);
    setFileName(path);
    auto tree = read(path, progress);
    m_isNew = false;
    load(std::move(tree), true);
}

OutlineNode* DocumentSession::newDocument() {
    m_isNew = true;
    setFileName(f_getTexto(Messages::nuevoArchivo) + QStringLiteral(".qnf"));
    return m_document->loadNew(f_getTexto(Messages::nuevoItem), newItemRecord());
}

void DocumentSession::bringOpenDocumentToTop() {
    if (!m_isNew)
        addRecent(m_fileName);
}

void DocumentSession::forgetRecent(const QString& path) {
    m_recentFiles.f_quitarUltimo(path);
    emit recentFilesUpdated();
}

// ---- saving ----

bool DocumentSession::fileChangedOnDisk() const {
    return m_fileStamp.changedOnDisk(m_fileName);
}

void DocumentSession::save() {
    saveTo(m_fileName);
}

void DocumentSession::saveAs(const QString& given) {
    const QString path = absolute(given);
    saveTo(path);
    // Saved under its own name again, it still moves to the top of the recent list.
    addRecent(path);
}

void DocumentSession::saveTo(const QString& path) {
    emit aboutToWrite();
    writeOutline(m_document->tree(), path); // on failure the document stays modified
    // The document takes a new name only once it is written there.
    m_isNew = false;
    if (path != m_fileName)
        setFileName(path);
    m_document->markSaved();
    m_fileStamp = FileStamp::of(path);
    emit saved();
}

void DocumentSession::saveItem(OutlineNode* item, const QString& path) {
    emit aboutToWrite();
    // The item's subtree as an outline of its own, sharing the records for
    // as long as the write lasts.
    OutlineTree scratch;
    writeOutline(*f_copiarNodoAux(item, scratch), path);
}

void DocumentSession::writeOutline(const OutlineTree& tree, const QString& path) {
    if (m_backupOnSave)
        keepBackup(path);
    f_guardarNodos(tree, path);
}

// ---- autosave ----

void DocumentSession::setAutosaveMinutes(int minutes) {
    // A timer interval is an int of milliseconds; longer periods are capped.
    constexpr int kMaxMinutes = std::numeric_limits<int>::max() / 60000;
    if (minutes > 0) {
        const int interval = std::min(minutes, kMaxMinutes) * 60000;
        if (!tm_autoguardado.isActive() || tm_autoguardado.interval() != interval)
            tm_autoguardado.start(interval);
    } else {
        tm_autoguardado.stop();
    }
}

void DocumentSession::tm_autoguardadoTimer() {
    if (!m_isNew && !m_reading)
        emit autosaveDue();
}

// ---- recovery copies ----

void DocumentSession::setRecoveryDelay(std::chrono::milliseconds delay) {
    m_recoveryTimer.setInterval(delay);
}

void DocumentSession::writeRecoveryCopy() {
    // A new document nobody has touched holds nothing worth a copy.
    const bool untouchedNew = m_isNew && !m_document->canUndo() && !m_restored;
    if (!m_document->isModified() || untouchedNew) {
        removeRecoveryCopy();
        return;
    }
    if (!m_recovery->isTrusted()) {
        // Said once a run: the copies are not kept, and the user should know.
        if (!m_untrustedFolderTold)
            emit recoveryCopyFailed(
                f_getTexto(Messages::carpetaRecuperacionAjena).arg(m_recovery->folder()));
        m_untrustedFolderTold = true;
        return;
    }
    emit aboutToWrite();
    m_recoveryBytes = std::make_unique<DocumentBytesBuilder>(m_document->tree());
    continueRecoveryCopy();
}

void DocumentSession::continueRecoveryCopy() {
    if (!m_recoveryBytes)
        return; // the document changed meanwhile; the timer brings a new copy
    if (!m_recoveryBytes->step(kRecoveryItemsPerStep)) {
        QTimer::singleShot(0, this, &DocumentSession::continueRecoveryCopy);
        return;
    }
    const QByteArray bytes = m_recoveryBytes->take();
    m_recoveryBytes.reset();
    // The writer gets its own copies of everything it reads, and hands back
    // only the system's reason: the message is made here, where the language
    // table lives. The session waits for the writer before it goes.
    m_recoveryWriter->start([this, bytes, path = m_fileName, isNew = m_isNew] {
        const QString reason = m_recovery->writeOffThread(bytes, path, isNew);
        if (!reason.isEmpty())
            QMetaObject::invokeMethod(
                this,
                [this, reason] {
                    emit recoveryCopyFailed(m_recovery->writeFailure(reason).message());
                },
                Qt::QueuedConnection);
    });
}

void DocumentSession::removeRecoveryCopy() {
    m_recoveryBytes.reset();
    m_recoveryWriter->waitForDone();
    m_recovery->remove();
}

std::vector<LeftCopy> DocumentSession::leftCopies() {
    return m_recovery->leftCopies();
}

RecoveredDocument DocumentSession::readLeftCopy(const LeftCopy& copy) {
    try {
        return readRecovery(copy.file);
    } catch (const QuillnestError& error) {
        m_recovery->keepAside(copy);
        throw QuillnestError(f_getTexto(Messages::copiaDanada)
                                 .arg(error.message(), copy.file + QStringLiteral(".damaged")));
    }
}

void DocumentSession::restore(const LeftCopy& copy, RecoveredDocument recovered) {
    m_isNew = recovered.isNew;
    setFileName(recovered.documentPath);
    load(std::move(recovered.tree), false);
    m_restored = true;
    // This run's own copy first, then the old one goes.
    try {
        m_recovery->write(documentBytes(m_document->tree()), m_fileName, m_isNew);
    } catch (const EInOutError& error) {
        emit recoveryCopyFailed(error.message());
        return;
    }
    m_recovery->discard(copy);
}

void DocumentSession::discard(const LeftCopy& copy) {
    m_recovery->discard(copy);
}

void DocumentSession::close() {
    m_recoveryTimer.stop();
    removeRecoveryCopy();
}
