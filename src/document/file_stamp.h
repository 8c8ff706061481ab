#pragma once
// What a file was like when the program last read or wrote it, to tell
// whether another program has changed or deleted it since.

#include <QDateTime>
#include <QString>
#include <optional>

class FileStamp {
public:
    // No file: every file counts as a change from it.
    FileStamp() = default;
    // The file as it is now.
    static FileStamp of(const QString& path);

    // Whether the file differs now: gone, another file in its place, another
    // size or time (of the contents, or of the file's own record, which a
    // writer cannot set back), or, when the time was too recent to tell a
    // quick second write, other contents.
    bool changedOnDisk(const QString& path) const;
    bool exists() const { return m_exists; }

private:
    bool m_exists = false;
    qint64 m_size = 0;
    QDateTime m_modified;
    QDateTime m_changed;              // of the file's record: every write sets it to now
    quint64 m_inode = 0;              // which file holds the name, where the system says
    std::optional<size_t> m_contents; // a hash, kept only for a recent time
};
