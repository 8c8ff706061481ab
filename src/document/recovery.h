#pragma once
// Recovery copies: while a document has unsaved changes, the program keeps a
// copy of it in the user's data folder, so that a run that ends without
// closing (a crash, a kill, a power cut) loses nothing. A copy is the
// document in its own file format behind a short header that says which file
// it belongs to. Each run writes its own copy and holds a lock beside it; a
// copy whose lock nobody holds was left by a run that has ended.

#include "base/errors.h"
#include "document/outline_tree.h"

#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <map>
#include <memory>
#include <vector>

// A copy left by a run that has ended.
struct LeftCopy {
    QString file;
    QDateTime written;
};

// What a copy holds.
struct RecoveredDocument {
    QString documentPath; // the file it belongs to; the provisional name for a new one
    bool isNew = false;   // never saved: documentPath is only a name
    std::unique_ptr<OutlineTree> tree;
};

// The copy's bytes for a document's bytes (documentBytes).
QByteArray recoveryBytes(const QByteArray& document, const QString& documentPath, bool isNew);
// Reads a copy. Throws EDocumentFormatError (or the reader's errors) for a damaged one.
RecoveredDocument readRecovery(const QString& file);

class RecoveryStore {
public:
    // This run's copy, and those left behind, in `folder`.
    explicit RecoveryStore(const QString& folder);
    ~RecoveryStore();
    RecoveryStore(const RecoveryStore&) = delete;
    RecoveryStore& operator=(const RecoveryStore&) = delete;

    // Whether the folder can be trusted with the user's unsaved text: it is
    // the user's own and nobody else can write in it. When not, nothing is
    // written there and nothing found there is offered.
    bool isTrusted() const { return m_trusted; }
    const QString& folder() const { return m_folder; }

    // Copies left by runs that have ended, oldest first. Each is this run's
    // to offer until it is done with or the run ends: a program started
    // meanwhile does not offer it too.
    std::vector<LeftCopy> leftCopies();
    // Writes this run's copy whole, replacing the one before, from the
    // document's bytes (documentBytes). Throws EInOutError.
    void write(const QByteArray& document, const QString& documentPath, bool isNew) const;
    // The same on a writer thread: it reads nothing the program's thread
    // writes (the language table among them) and throws nothing. Returns the
    // system's reason for a failure, empty once the copy is written;
    // writeFailure makes that the error the user reads, on the program's thread.
    QString writeOffThread(const QByteArray& document, const QString& documentPath,
                           bool isNew) const;
    EInOutError writeFailure(const QString& reason) const;
    // Removes this run's copy (saved, dropped or closed).
    void remove();
    // A left copy is done with: deleted, or kept aside under another name when
    // it could not be read, so that nothing is deleted unseen.
    void discard(const LeftCopy& copy);
    void keepAside(const LeftCopy& copy);

private:
    QString m_folder;
    bool m_trusted = false;
    QString m_file;
    std::unique_ptr<QLockFile> m_lock;
    // The locks of the left copies this run offers, by copy.
    std::map<QString, std::unique_ptr<QLockFile>> m_offered;
};
