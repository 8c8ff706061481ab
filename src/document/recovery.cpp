#include "document/recovery.h"

#include "base/errors.h"
#include "base/text_encoding.h"
#include "base/whole_file.h"
#include "document/document_file.h"
#include "language/messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// The first line. The second holds the document's path, percent-encoded so
// that any character of a file name (a line break among them) survives;
// copies of the first form hold it as it is.
const QByteArray kMagic = "QUILLNEST RECOVERY 2";
const QByteArray kMagicUnencoded = "QUILLNEST RECOVERY 1";
const QString kSuffix = QStringLiteral(".qnr");
const QString kLockSuffix = QStringLiteral(".lock");

QString lockName(const QString& copy) {
    return copy.chopped(kSuffix.size()) + kLockSuffix;
}

QString defaults(const QString&, const QString&, const QString& def) {
    return def;
}

} // namespace

QByteArray recoveryBytes(const QByteArray& document, const QString& documentPath, bool isNew) {
    return kMagic + "\r\n" + documentPath.toUtf8().toPercentEncoding() + "\r\n" +
           (isNew ? "1" : "0") + "\r\n" + TextEncoding::encodeUtf8(document);
}

RecoveredDocument readRecovery(const QString& file) {
    QByteArray bytes;
    QString reason;
    if (!readWholeFile(file, bytes, reason))
        throw EInOutError(f_getTexto(Messages::documentoNoLeido).arg(file, reason));
    // Three header lines, then the document itself.
    qsizetype at = 0;
    QByteArray header[3];
    for (QByteArray& line : header) {
        const qsizetype end = bytes.indexOf("\r\n", at);
        line = end < 0 ? QByteArray() : bytes.mid(at, end - at);
        at = end < 0 ? bytes.size() : end + 2;
    }
    if ((header[0] != kMagic && header[0] != kMagicUnencoded) ||
        (header[2] != "0" && header[2] != "1"))
        throw EDocumentFormatError(f_getTexto(Messages::recuperacionNoValida).arg(file));
    RecoveredDocument document;
    document.documentPath = QString::fromUtf8(
        header[0] == kMagic ? QByteArray::fromPercentEncoding(header[1]) : header[1]);
    document.isNew = header[2] == "1";
    document.tree = parseDocument(bytes.mid(at), file, defaults);
    return document;
}

namespace {
// The user's own file or folder: anything else may have been put there by
// someone else, to be restored over a file it names.
bool ownedByUser(const QFileInfo& info) {
#ifdef Q_OS_UNIX
    return info.ownerId() == ::geteuid();
#else
    Q_UNUSED(info);
    return true;
#endif
}

// A lock held by a run that is still going: its program holds it however long
// it runs, so only a run that has ended leaves a lock that can be taken.
std::unique_ptr<QLockFile> takeLock(const QString& name) {
    auto lock = std::make_unique<QLockFile>(name);
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}
} // namespace

RecoveryStore::RecoveryStore(const QString& folder) : m_folder(folder) {
    // Made the user's alone first, so that nobody else can write in it.
    m_trusted = makePrivateFolder(m_folder) && ownedByUser(QFileInfo(m_folder));
    if (!m_trusted)
        return;
    // A run killed before it kept a copy leaves only its lock: it goes.
    const QDir dir(m_folder);
    for (const QFileInfo& info : dir.entryInfoList({u'*' + kLockSuffix}, QDir::Files)) {
        const QString lock = info.absoluteFilePath();
        if (!QFile::exists(lock.chopped(kLockSuffix.size()) + kSuffix))
            takeLock(lock); // released at once, which removes it
    }
    m_file = m_folder +
             QStringLiteral("/recovery-%1%2").arg(QCoreApplication::applicationPid()).arg(kSuffix);
    m_lock = std::make_unique<QLockFile>(lockName(m_file));
    m_lock->setStaleLockTime(0); // held for the whole run, however long
    m_lock->tryLock(0);
}

RecoveryStore::~RecoveryStore() = default;

std::vector<LeftCopy> RecoveryStore::leftCopies() {
    std::vector<LeftCopy> copies;
    if (!m_trusted)
        return copies;
    const QDir folder(m_folder);
    for (const QFileInfo& info : folder.entryInfoList({QStringLiteral("*") + kSuffix}, QDir::Files,
                                                      QDir::Time | QDir::Reversed)) {
        const QString file = info.absoluteFilePath();
        if (file == QFileInfo(m_file).absoluteFilePath() || !ownedByUser(info))
            continue;
        // A copy whose run still holds its lock belongs to a program still
        // open; one this run offers stays locked for the others.
        std::unique_ptr<QLockFile>& offered = m_offered[file];
        if (!offered)
            offered = takeLock(lockName(file));
        if (!offered) {
            m_offered.erase(file);
            continue;
        }
        copies.push_back({file, info.lastModified()});
    }
    return copies;
}

void RecoveryStore::write(const QByteArray& document, const QString& documentPath,
                          bool isNew) const {
    if (const QString reason = writeOffThread(document, documentPath, isNew); !reason.isEmpty())
        throw writeFailure(reason);
}

QString RecoveryStore::writeOffThread(const QByteArray& document, const QString& documentPath,
                                      bool isNew) const {
    QString reason;
    if (!writeWholeFile(m_file, recoveryBytes(document, documentPath, isNew), reason,
                        FileAccess::Private))
        return reason;
    return {};
}

EInOutError RecoveryStore::writeFailure(const QString& reason) const {
    return EInOutError(f_getTexto(Messages::documentoNoEscrito).arg(m_file, reason));
}

void RecoveryStore::remove() {
    QFile::remove(m_file);
}

void RecoveryStore::discard(const LeftCopy& copy) {
    QFile::remove(copy.file);
    m_offered.erase(copy.file); // released, which removes the lock
}

void RecoveryStore::keepAside(const LeftCopy& copy) {
    QFile::rename(copy.file, copy.file + QStringLiteral(".damaged"));
    m_offered.erase(copy.file);
}
