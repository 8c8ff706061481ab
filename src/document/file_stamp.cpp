#include "document/file_stamp.h"

#include "base/whole_file.h"

#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// File systems keep times as coarse as two seconds: a file written twice
// within that may keep its time, so its contents decide.
constexpr qint64 kCoarseTimeMs = 2000;

std::optional<size_t> contentsHash(const QString& path) {
    QByteArray bytes;
    QString reason;
    if (!readWholeFile(path, bytes, reason))
        return std::nullopt;
    return qHashBits(bytes.constData(), size_t(bytes.size()));
}

// The file's number on its file system; 0 where the system gives none.
quint64 inodeOf(const QString& path) {
#ifdef Q_OS_UNIX
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0)
        return quint64(status.st_ino);
#else
    Q_UNUSED(path);
#endif
    return 0;
}

} // namespace

FileStamp FileStamp::of(const QString& path) {
    FileStamp stamp;
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return stamp;
    stamp.m_exists = true;
    stamp.m_size = info.size();
    stamp.m_modified = info.lastModified();
    stamp.m_changed = info.metadataChangeTime();
    stamp.m_inode = inodeOf(path);
    if (stamp.m_modified.msecsTo(QDateTime::currentDateTime()) < kCoarseTimeMs)
        stamp.m_contents = contentsHash(path);
    return stamp;
}

bool FileStamp::changedOnDisk(const QString& path) const {
    const QFileInfo info(path);
    const bool exists = info.exists() && info.isFile();
    if (exists != m_exists)
        return true;
    if (!exists)
        return false;
    if (info.size() != m_size || info.lastModified() != m_modified ||
        info.metadataChangeTime() != m_changed || inodeOf(path) != m_inode)
        return true;
    return m_contents && contentsHash(path) != m_contents;
}
