// Recovery copies as the main window offers them at start and leaves none
// behind when it closes; the copies themselves are tested with the session.
#include "../support/window_fixture.h"
#include "document/document_file.h"
#include "document/document_session.h"
#include "document/outline_document.h"
#include "document/recovery.h"
#include "settings/settings_store.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

using namespace std::chrono_literals;

// Each test leaves recovery files in the fixture's directory and scripts the dialog answers before
// constructing Tfrm_ppal, and checks right after construction, since the offer is made while the
// window is built.
class TestRecovery : public MainWindowTest {
    Q_OBJECT

    QString path(const char* name) const { return m_dir->filePath(QString::fromLatin1(name)); }

    // What a run that ended left behind: a copy of `lines` belonging to `document`.
    void leaveCopy(const char* name, const QStringList& lines, const QString& document,
                   bool isNew) {
        // The recovery folder is created first so the copy can be written into it.
        QDir().mkpath(path("recovery"));
        writeBytes(path("recovery/") + QString::fromLatin1(name),
                   recoveryBytes(documentBytes(outlineOf(lines)), document, isNew));
    }
    QStringList leftCopies() const {
        // The pattern matches both plain `.qnr` copies and names with a suffix after it, such as
        // `.qnr.damaged`, so a copy set aside still counts as left behind.
        return QDir(path("recovery")).entryList({QStringLiteral("*.qnr*")}, QDir::Files);
    }

private slots:
    void init() {
        setUpWindowTest();
        // The settings are stored before any window is created, so the constructor reads them.
        writeStored(*m_settings, QStringLiteral("opciones"), QStringLiteral("idioma"),
                    QStringLiteral("espanol"));
        writeStored(*m_settings, QStringLiteral("opciones"), QStringLiteral("regexts"),
                    QStringLiteral("0"));
    }
    void cleanup() { tearDownWindowTest(); }

    void aLeftCopyIsOfferedAndRestored_data() {
        // `named` switches both the owning document (a real path or the new-file name) and the
        // `isNew` flag written into the copy.
        QTest::addColumn<bool>("named");
        QTest::newRow("a saved document") << true;
        QTest::newRow("a new, unnamed document") << false;
    }
    void aLeftCopyIsOfferedAndRestored() {
        QFETCH(bool, named);
        leaveCopy("recovery-1.qnr", {"typed before the crash"},
                  named ? path("doc.qnf") : QStringLiteral("Nuevo archivo.qnf"), !named);
        // The answers are set before construction because the question is asked while the window
        // is being built.
        m_dialogs->choices = {0}; // restore
        m_window = std::make_unique<Tfrm_ppal>(*m_services);
        Tfrm_ppal* w = m_window.get();
        QCOMPARE(m_dialogs->asked.size(), 1);
        QCOMPARE(outlineLines(w->model()->tree()).first(),
                 QStringLiteral("typed before the crash"));
        // Restored contents are unsaved, so the window is marked modified; the title keeps Qt's
        // `[*]` placeholder for that mark.
        QVERIFY(w->isWindowModified());
        QCOMPARE(w->windowTitle(), named ? QStringLiteral("Quillnest - doc.qnf[*]")
                                         : QStringLiteral("Quillnest - Nuevo archivo.qnf[*]"));
    }

    void discardRemovesTheCopy() {
        // The file on disk holds "A", so after a discard the window shows the saved contents and
        // not the copy's.
        f_guardarNodos(outlineOf({"A"}), path("doc.qnf"));
        leaveCopy("recovery-1.qnr", {"typed before the crash"}, path("doc.qnf"), false);
        m_dialogs->choices = {1}; // discard
        m_window = std::make_unique<Tfrm_ppal>(*m_services, path("doc.qnf"));
        QCOMPARE(outlineLines(m_window->model()->tree()), QStringList{"A"});
        QVERIFY(leftCopies().isEmpty());
    }

    // Copies of two runs that ended are offered one after the other.
    void twoCopiesAreBothOffered() {
        leaveCopy("recovery-1.qnr", {"first"}, path("one.qnf"), false);
        leaveCopy("recovery-2.qnr", {"second"}, path("two.qnf"), false);
        // The test accepts either outline, so it does not depend on which copy is offered first.
        m_dialogs->choices = {1, 0}; // discard the first offered, restore the other
        m_window = std::make_unique<Tfrm_ppal>(*m_services);
        QCOMPARE(m_dialogs->asked.size(), 2);
        const QStringList shown = outlineLines(m_window->model()->tree());
        QVERIFY(shown == QStringList{"first"} || shown == QStringList{"second"});
        QVERIFY(m_window->docModificado());
        QCOMPARE(leftCopies().size(), 1); // this run's own copy only
    }

    void aDamagedCopyIsKeptAside() {
        QDir().mkpath(path("recovery"));
        // These bytes are not a recovery copy, so the file cannot be offered for restoring.
        writeBytes(path("recovery/recovery-1.qnr"), "not a copy");
        m_window = std::make_unique<Tfrm_ppal>(*m_services);
        QCOMPARE(m_dialogs->asked.size(), 1);
        // The one question names the file with `.damaged` appended, so the file was renamed and
        // kept.
        QVERIFY(m_dialogs->asked.first().contains(QStringLiteral("recovery-1.qnr.damaged")));
    }

    void aCleanCloseLeavesNoCopy() {
        f_guardarNodos(outlineOf({"A"}), path("doc.qnf"));
        m_window = std::make_unique<Tfrm_ppal>(*m_services, path("doc.qnf"));
        // With no delay, the rename below makes a copy appear soon; the check polls for up to ten
        // seconds.
        m_window->session().setRecoveryDelay(0ms);
        m_window->document()->rename(m_window->model()->tree().firstTopLevel(),
                                     QStringLiteral("changed"));
        QTRY_COMPARE_WITH_TIMEOUT(leftCopies().size(), 1, 10000);
        // Answering No to the save question drops the edit, so closing succeeds and removes this
        // run's copy.
        m_dialogs->yesNoCancel = {UserDialogs::Answer::No}; // drop the changes
        QVERIFY(m_window->close());
        QVERIFY(leftCopies().isEmpty());
    }
};

QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
