#pragma once
// Reading and writing a file whole: every file the program reads at once is
// read here, and every file it writes (documents, settings, language files,
// report pages) goes through a QSaveFile opened and written here, so that each
// one keeps its old contents until the new ones are complete; both say why
// when they fail.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QFileDevice;
class QSaveFile;

// All the bytes of the file. False when it cannot be opened or read to its
// end, with the system's reason in `reason`, for the caller's own message;
// `bytes` is then empty.
bool readWholeFile(const QString& path, QByteArray& bytes, QString& reason);

// Who may read a file the program writes: what the system's defaults allow
// (documents, pages the user saves), or the user alone (files that hold the
// user's unsaved text or settings: recovery copies, the settings file, report
// pages), as editors keep their swap and auto-save files.
enum class FileAccess { Shared, Private };

// A folder for private files: made when missing, and readable by the user alone.
bool makePrivateFolder(const QString& folder);

// Opens the file to be replaced at commit(). Where no temporary file can be
// made beside it (a folder the user cannot write that holds a file they can),
// the file is written in place instead, as the only way to save it there.
bool openWhole(QSaveFile& file, FileAccess access = FileAccess::Shared);

// Writes all the bytes; false when that fails, with the system's reason (a
// full disk, for one) in the file's errorString(). A write that falls short is
// tried again for the rest, since only that one reports why.
bool writeAll(QFileDevice& file, QByteArrayView bytes);

// Commits the file: it replaces the old one only when every byte reached the
// disk. False, with the system's reason in the file's errorString(), when
// not; the old contents stay and the new ones go with the QSaveFile.
bool commitWhole(QSaveFile& file);

// The one safe write of a whole file: opened as above, written and committed.
// The old contents stay until the new ones are complete. False when that
// fails, with the system's reason in `reason`, for the caller's own message.
bool writeWholeFile(const QString& path, QByteArrayView bytes, QString& reason,
                    FileAccess access = FileAccess::Shared);
