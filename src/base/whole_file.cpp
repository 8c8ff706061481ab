#include "base/whole_file.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

bool readWholeFile(const QString& path, QByteArray& bytes, QString& reason) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        bytes = file.readAll();
        // A read that fails part way reports it only here.
        if (file.error() == QFileDevice::NoError)
            return true;
    }
    bytes.clear();
    reason = file.errorString();
    return false;
}

bool makePrivateFolder(const QString& folder) {
    return QDir().mkpath(folder) &&
           QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                             QFileDevice::ExeOwner);
}

bool openWhole(QSaveFile& file, FileAccess access) {
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Set on the new contents before any byte is written; the old file's own
    // permissions would otherwise carry over.
    return access == FileAccess::Shared ||
           file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool writeAll(QFileDevice& file, QByteArrayView bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.data() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += qsizetype(written);
    }
    return true;
}

bool commitWhole(QSaveFile& file) {
    // QSaveFile keeps up to 16 KB of writes in its buffer, and commit() loses
    // the failure of the buffer's last write: on a full disk a small file was
    // committed empty, reported as written. Flushing first brings that
    // failure out, and the uncommitted temporary file then goes.
    return file.flush() && file.commit();
}

bool writeWholeFile(const QString& path, QByteArrayView bytes, QString& reason, FileAccess access) {
    QSaveFile file(path);
    if (openWhole(file, access) && writeAll(file, bytes) && commitWhole(file))
        return true;
    reason = file.errorString();
    return false;
}
