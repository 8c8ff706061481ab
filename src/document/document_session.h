#pragma once
// The open document between its file and the user: its name and whether it
// was ever saved, its file as last read or written, opening, saving (with the
// backup kept on save), autosave timing, the recovery copies of unsaved
// changes, and the recent files list that follows the documents in use.
// Every change of the outline itself goes through its OutlineDocument.
//
// The questions around these operations (save the changes? overwrite? restore
// this copy?) are the window's: the session does what was decided, and says
// what happened by return values, exceptions and signals.

#include "document/document_file.h"
#include "document/file_stamp.h"
#include "document/unt_ultimosarchivos.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <memory>
#include <vector>

class OutlineDocument;
class QThreadPool;
class RecoveryStore;
struct LeftCopy;
struct RecoveredDocument;

class DocumentSession : public QObject {
    Q_OBJECT
public:
    // Recovery copies follow the last change by this much, and so are written
    // at most this often while the user types.
    static constexpr std::chrono::milliseconds kRecoveryDelay{3000};

    // This run's recovery copies, and those runs that ended left, are in `recoveryFolder`.
    explicit DocumentSession(const QString& recoveryFolder, QObject* parent = nullptr);
    ~DocumentSession() override;

    OutlineDocument& document() const { return *m_document; }
    // The document's file; for a new document, the name it is shown under.
    const QString& fileName() const { return m_fileName; }
    // Never saved: fileName is only a name.
    bool isNew() const { return m_isNew; }
    // A document is being read (the program's own events still run meanwhile).
    bool isReading() const { return m_reading; }
    RecentFiles& recentFiles() { return m_recentFiles; }

    // ---- opening; each read is whole before anything changes, and throws
    // what readDocument throws ----
    // A document chosen to open; it joins the recent list when the document it
    // replaces had a file of its own.
    void open(const QString& path, const ReadProgress& progress = {});
    // A document of the recent list, which moves to place 1 of it.
    void openRecent(const QString& path, const ReadProgress& progress = {});
    // The document a run starts with: named, and placed first in the recent
    // list, before it is read. When it cannot be read, the caller starts a new one.
    void openAtStart(const QString& path, const ReadProgress& progress = {});
    // A new document holding one new item, which it returns; it counts as
    // changed until it is saved.
    OutlineNode* newDocument();
    // A document of the recent list could not be opened: the one still open
    // comes back to place 1 (unless never saved), and the path leaves the list.
    void bringOpenDocumentToTop();
    void forgetRecent(const QString& path);

    // ---- saving; a write that fails throws EInOutError and changes nothing
    // but the file's backup ----
    // Another program changed or deleted the file since it was last read or written.
    bool fileChangedOnDisk() const;
    // The whole document to its own file.
    void save();
    // The whole document to `path`, which becomes its name and place 1 of the recent list.
    void saveAs(const QString& path);
    // One item and its subtree as a document of its own; the open one is untouched.
    void saveItem(OutlineNode* item, const QString& path);
    // Whether a save first keeps the file it replaces as "<name>~".
    void setBackupOnSave(bool backup) { m_backupOnSave = backup; }

    // ---- autosave ----
    // Every so many minutes; 0 switches it off. The countdown goes on while
    // the interval stays the same.
    void setAutosaveMinutes(int minutes);
    // The autosave timer fired: a document with its own file is due for a save.
    void tm_autoguardadoTimer();

    // ---- recovery copies ----
    void setRecoveryDelay(std::chrono::milliseconds delay);
    // Copies left by runs that have ended, oldest first.
    std::vector<LeftCopy> leftCopies();
    // What a left copy holds. A copy that cannot be read is kept aside, so that
    // nothing is deleted unseen, and the error thrown says where.
    RecoveredDocument readLeftCopy(const LeftCopy& copy);
    // The document as the copy holds it, under its own name, with changes to
    // save. This run's own copy is written first, then the left one goes.
    void restore(const LeftCopy& copy, RecoveredDocument recovered);
    // The user chose not to restore a left copy.
    void discard(const LeftCopy& copy);
    // The program closes cleanly: the changes were saved or dropped.
    void close();

signals:
    // Before the outline is written anywhere: whoever holds edits not yet in
    // the document puts them in now.
    void aboutToWrite();
    void fileNameChanged(const QString& path);
    // The whole document is in its file now.
    void saved();
    // The recent list changed with the documents in use, and is to be stored.
    void recentFilesUpdated();
    void autosaveDue();
    // A recovery copy could not be written: the message the user reads.
    void recoveryCopyFailed(const QString& message);

private:
    std::unique_ptr<OutlineTree> read(const QString& path, const ReadProgress& progress);
    void setFileName(const QString& path);
    void addRecent(const QString& path);
    // Takes over an outline under the current name with an empty history: one
    // read from its file, or one with changes still to save.
    void load(std::unique_ptr<OutlineTree> tree, bool inFile);
    void saveTo(const QString& path);
    void writeOutline(const OutlineTree& tree, const QString& path);
    // A copy's bytes are gathered a part at a time between events, then written
    // on a thread of their own, so the user never waits.
    void writeRecoveryCopy();
    void continueRecoveryCopy();
    // Waits for a copy being written, then removes this run's copy.
    void removeRecoveryCopy();

    OutlineDocument* m_document; // a child
    QString m_fileName;
    bool m_isNew = false;
    bool m_reading = false;
    bool m_backupOnSave = true;
    bool m_untrustedFolderTold = false; // the recovery folder was not the user's own
    FileStamp m_fileStamp;              // the document's file as last read or written
    RecentFiles m_recentFiles;
    QTimer tm_autoguardado;
    std::unique_ptr<RecoveryStore> m_recovery;
    QTimer m_recoveryTimer;
    std::unique_ptr<DocumentBytesBuilder> m_recoveryBytes; // a copy being gathered
    std::unique_ptr<QThreadPool> m_recoveryWriter;         // one copy written at a time
    bool m_restored = false;                               // the document came from a recovery copy
};
