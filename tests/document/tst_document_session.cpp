// The open document's session without a window: its name and state through
// new, open, save and save as, saving one item, autosave timing, and recovery
// copies, down to a real run killed with SIGKILL (the test program starts
// itself as that run, see main).
#include "../support/outline_text.h"
#include "base/errors.h"
#include "document/document_file.h"
#include "document/document_session.h"
#include "document/outline_document.h"
#include "document/recovery.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

const char* const kChild = "--edit-then-wait";

QString defaults(const QString&, const QString&, const QString& def) {
    return def;
}

// The run to be killed: the recovery folder given, the document given (or a
// new one), its first item renamed, and "ready" once the recovery copy is on
// disk. Then it waits to be killed.
int runChild(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[2]) + QStringLiteral("/recovery");
    DocumentSession session(folder);
    session.setRecoveryDelay(0ms);
    if (argc > 3)
        session.openAtStart(QString::fromLocal8Bit(argv[3]));
    else
        session.newDocument();
    session.document().rename(session.document().tree().firstTopLevel(),
                              QStringLiteral("typed before the crash"));
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!QDir(folder).entryList({QStringLiteral("*.qnr")}, QDir::Files).isEmpty()) {
            std::printf("ready\n");
            std::fflush(stdout);
            poll.stop();
        }
    });
    poll.start(5);
    return app.exec();
}

} // namespace

class TestDocumentSession : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    QString path(const char* name) const { return m_dir->filePath(QString::fromLatin1(name)); }
    QString recoveryFolder() const { return path("recovery"); }
    QStringList leftCopies() const {
        return QDir(recoveryFolder()).entryList({QStringLiteral("*.qnr*")}, QDir::Files);
    }
    QStringList linesOf(const QString& file) const {
        return outlineLines(*readDocument(file, defaults));
    }
    std::unique_ptr<DocumentSession> session() const {
        auto made = std::make_unique<DocumentSession>(recoveryFolder());
        made->setRecoveryDelay(0ms);
        return made;
    }

    // Runs a session on the document (empty: a new one), edits, and kills it.
    void editAndKill(const QString& document) {
        QProcess child;
        QStringList arguments{QString::fromLatin1(kChild), m_dir->path()};
        if (!document.isEmpty())
            arguments << document;
        child.start(QCoreApplication::applicationFilePath(), arguments);
        QVERIFY(child.waitForStarted());
        QByteArray output;
        QTRY_VERIFY_WITH_TIMEOUT((output += child.readAllStandardOutput()).contains("ready") ||
                                     child.state() == QProcess::NotRunning,
                                 20000);
        QVERIFY2(child.state() == QProcess::Running, child.readAllStandardError().constData());
        child.kill(); // SIGKILL: nothing is closed, nothing is cleaned up
        QVERIFY(child.waitForFinished());
    }

private slots:
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }
    void cleanup() { m_dir.reset(); }

    void stateThroughNewSaveAsAndSave() {
        auto s = session();
        QSignalSpy storeRecent(s.get(), &DocumentSession::recentFilesUpdated);
        s->newDocument();
        QVERIFY(s->isNew());
        QVERIFY(s->document().isModified());
        QCOMPARE(s->fileName(), QStringLiteral("NUEVO  ARCHIVO.qnf"));
        QVERIFY(s->recentFiles().paths().isEmpty());

        s->saveAs(path("b.qnf"));
        QVERIFY(!s->isNew());
        QVERIFY(!s->document().isModified());
        QCOMPARE(s->fileName(), path("b.qnf"));
        QCOMPARE(s->recentFiles().paths(), QStringList{path("b.qnf")});
        QCOMPARE(storeRecent.count(), 1);

        s->document().addItem(nullptr, nullptr, QStringLiteral("second"), newItemRecord());
        QVERIFY(s->document().isModified());
        s->save();
        QVERIFY(!s->document().isModified());
        QCOMPARE(linesOf(path("b.qnf")).size(), 2);
    }

    // A document named by a relative path (the command line's, typically) is
    // kept by its absolute path, so a later run from another folder finds it.
    void relativePathsAreKeptAbsolute_data() {
        QTest::addColumn<QString>("route");
        QTest::newRow("opened at start") << "start";
        QTest::newRow("opened") << "open";
        QTest::newRow("opened from the recent list") << "recent";
        QTest::newRow("saved as") << "save as";
    }
    void relativePathsAreKeptAbsolute() {
        QFETCH(QString, route);
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("work")));
        f_guardarNodos(outlineOf({"A"}), path("work/a.qnf"));
        const QString before = QDir::currentPath();
        const auto back = qScopeGuard([&] { QDir::setCurrent(before); });
        QVERIFY(QDir::setCurrent(path("work")));
        auto s = session();
        if (route == u"start")
            s->openAtStart(QStringLiteral("../work/./a.qnf"));
        else if (route == u"open")
            s->open(QStringLiteral("a.qnf"));
        else if (route == u"recent")
            s->openRecent(QStringLiteral("a.qnf"));
        else {
            s->newDocument();
            s->saveAs(QStringLiteral("a.qnf"));
        }
        QCOMPARE(s->fileName(), path("work/a.qnf"));
        for (const QString& recent : s->recentFiles().paths())
            QCOMPARE(recent, path("work/a.qnf"));

        // Saved from another folder, it goes to its own file.
        QVERIFY(QDir::setCurrent(m_dir->path()));
        s->document().addItem(nullptr, nullptr, QStringLiteral("B"), newItemRecord());
        s->save();
        QCOMPARE(linesOf(path("work/a.qnf")).size(), 2);
        QVERIFY(!QFile::exists(path("a.qnf")));
    }

    void failedOpenChangesNothing() {
        f_guardarNodos(outlineOf({"A"}), path("a.qnf"));
        QFile damaged(path("bad.qnf"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("0\r\n0\r\n1\r\nhalf");
        damaged.close();
        auto s = session();
        s->openAtStart(path("a.qnf"));
        QVERIFY_THROWS_EXCEPTION(QuillnestError, s->open(path("bad.qnf")));
        QCOMPARE(s->fileName(), path("a.qnf"));
        QCOMPARE(outlineLines(s->document().tree()), QStringList{"A"});
        QVERIFY(!s->document().isModified());
        QCOMPARE(s->recentFiles().paths(), QStringList{path("a.qnf")});
    }

    void savingOneItemAsADocument() {
        OutlineTree tree;
        buildOutline(tree, {"A+", "  B", "    C", "D"});
        f_guardarNodos(tree, path("a.qnf"));
        auto s = session();
        s->openAtStart(path("a.qnf"));
        const QStringList outlineBefore = outlineLines(s->document().tree());
        const QByteArray fileBefore = readBytes(path("a.qnf"));
        QSignalSpy flushed(s.get(), &DocumentSession::aboutToWrite);
        s->saveItem(s->document().tree().firstTopLevel()->firstChild(), path("b.qnf"));
        QCOMPARE(flushed.count(), 1); // the editor's text goes in first
        QCOMPARE(linesOf(path("b.qnf")), QStringList({"B", "  C"}));
        QVERIFY(readBytes(path("b.qnf")).startsWith("0\r\n0\r\n0\r\nB\r\n"));
        QCOMPARE(s->fileName(), path("a.qnf"));
        QVERIFY(!s->document().isModified());
        QCOMPARE(s->recentFiles().paths(), QStringList{path("a.qnf")});
        // The open document is untouched: its items, its history and its file.
        QCOMPARE(outlineLines(s->document().tree()), outlineBefore);
        QVERIFY(!s->document().canUndo());
        QCOMPARE(readBytes(path("a.qnf")), fileBefore);
    }

    // Only a document with a file of its own is due for an autosave, and never
    // while one is being read.
    void autosaveTiming() {
        auto s = session();
        auto* timer = s->findChild<QTimer*>(QStringLiteral("tm_autoguardado"));
        QVERIFY(timer);
        s->setAutosaveMinutes(5);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 300000);
        QSignalSpy due(s.get(), &DocumentSession::autosaveDue);
        s->newDocument();
        s->tm_autoguardadoTimer();
        QCOMPARE(due.count(), 0);
        s->saveAs(path("a.qnf"));
        s->tm_autoguardadoTimer();
        QCOMPARE(due.count(), 1);
        s->setAutosaveMinutes(0);
        QVERIFY(!timer->isActive());
    }

    void restoreAfterAKill_data() {
        QTest::addColumn<bool>("named");
        QTest::newRow("a saved document") << true;
        QTest::newRow("a new, unnamed document") << false;
    }
    void restoreAfterAKill() {
        QFETCH(bool, named);
        f_guardarNodos(outlineOf({"A", "B"}), path("doc.qnf"));
        editAndKill(named ? path("doc.qnf") : QString());
        QCOMPARE(leftCopies().size(), 1);
        auto s = session();
        const std::vector<LeftCopy> left = s->leftCopies();
        QCOMPARE(left.size(), size_t(1));
        s->restore(left.front(), s->readLeftCopy(left.front()));
        QCOMPARE(outlineLines(s->document().tree()).first(),
                 QStringLiteral("typed before the crash"));
        QVERIFY(s->document().isModified());
        QCOMPARE(s->isNew(), !named);
        QCOMPARE(s->fileName(), named ? path("doc.qnf") : QStringLiteral("NUEVO  ARCHIVO.qnf"));
        // The old copy went; this run keeps its own until the save.
        QCOMPARE(leftCopies().size(), 1);
        QVERIFY(s->leftCopies().empty());
        if (named) {
            s->save();
            QCOMPARE(linesOf(path("doc.qnf")).first(), QStringLiteral("typed before the crash"));
            QVERIFY(leftCopies().isEmpty());
        }
    }

    // A copy names its document exactly, whatever characters the name holds;
    // a copy of the earlier form, which held the name as it is, still reads.
    void aCopyNamesItsDocumentExactly_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "/docs/plan.qnf";
        QTest::newRow("line breaks") << "/docs/two\r\nlines\nplan.qnf";
        QTest::newRow("percent, spaces, accents") << "/docs/100% sur\u00e9 \u03a9.qnf";
    }
    void aCopyNamesItsDocumentExactly() {
        QFETCH(QString, name);
        const QByteArray document = documentBytes(outlineOf({"A"}));
        QFile copy(path("copy.qnr"));
        QVERIFY(copy.open(QIODevice::WriteOnly));
        copy.write(recoveryBytes(document, name, false));
        copy.close();
        QCOMPARE(readRecovery(path("copy.qnr")).documentPath, name);
        if (name.contains(u'\n'))
            return;
        QVERIFY(copy.open(QIODevice::WriteOnly));
        copy.write("QUILLNEST RECOVERY 1\r\n" + name.toUtf8() + "\r\n0\r\n" + document);
        copy.close();
        const RecoveredDocument earlier = readRecovery(path("copy.qnr"));
        QCOMPARE(earlier.documentPath, name);
        QCOMPARE(outlineLines(*earlier.tree), QStringList{"A"});
    }

    void aDamagedCopyIsKeptAside() {
        QDir().mkpath(recoveryFolder());
        writeBytes(path("recovery/recovery-1.qnr"), "not a copy");
        auto s = session();
        const std::vector<LeftCopy> left = s->leftCopies();
        QCOMPARE(left.size(), size_t(1));
        try {
            s->readLeftCopy(left.front());
            QFAIL("a damaged copy was read");
        } catch (const QuillnestError& error) {
            QVERIFY(error.message().contains(QStringLiteral("recovery-1.qnr.damaged")));
        }
        QCOMPARE(leftCopies(), QStringList{"recovery-1.qnr.damaged"});
    }

    // A copy follows a change while the document differs from its file, and
    // goes once nothing is left to recover.
    void aCopyGoesWithNothingToRecover_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("saved") << "save";
        QTest::newRow("undone back to the file") << "undo";
        QTest::newRow("another document") << "new";
        QTest::newRow("closed") << "close";
    }
    void aCopyGoesWithNothingToRecover() {
        QFETCH(QString, how);
        f_guardarNodos(outlineOf({"A"}), path("doc.qnf"));
        auto s = session();
        s->openAtStart(path("doc.qnf"));
        s->document().rename(s->document().tree().firstTopLevel(), QStringLiteral("changed"));
        QTRY_COMPARE_WITH_TIMEOUT(leftCopies().size(), 1, 10000);
        if (how == u"save")
            s->save();
        else if (how == u"undo")
            s->document().undo();
        else if (how == u"new")
            s->newDocument();
        else
            s->close();
        QVERIFY(leftCopies().isEmpty());
        // Nothing brings it back on its own: a new document nobody touched is
        // worth no copy either.
        QTest::qWait(20);
        QVERIFY(leftCopies().isEmpty());
    }

    // A run killed before it kept a copy leaves only its lock, which goes at
    // the next start; a left copy is offered by one program only.
    void staleLocksGoAndACopyIsOfferedOnce() {
        QVERIFY(QDir().mkpath(recoveryFolder()));
        // A lock in the program's own format, of a process long gone.
        QByteArray lockBytes;
        {
            QLockFile probe(path("probe.lock"));
            QVERIFY(probe.tryLock(0));
            QFile held(path("probe.lock"));
            QVERIFY(held.open(QIODevice::ReadOnly));
            lockBytes = held.readAll();
        }
        lockBytes.replace(0, lockBytes.indexOf('\n'), "2147483000");
        for (const char* name :
             {"recovery/recovery-7.lock", "recovery/recovery-8.lock", "recovery/recovery-8.qnr"}) {
            QFile file(path(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(lockBytes);
        }
        auto first = session();
        QVERIFY(!QFile::exists(path("recovery/recovery-7.lock")));
        const std::vector<LeftCopy> offered = first->leftCopies();
        QCOMPARE(offered.size(), size_t(1));
        QCOMPARE(first->leftCopies().size(), size_t(1)); // still this run's to offer
        auto second = session();
        QVERIFY(second->leftCopies().empty());
        first->discard(offered.front());
        QCOMPARE(leftCopies(), QStringList());
        QVERIFY(!QFile::exists(path("recovery/recovery-8.lock")));
    }

    // A recovery folder of another user's, or a copy someone else put in the
    // user's own, is never trusted: a planted copy, once restored and saved,
    // would overwrite the file its header names.
    void copiesOfOthersAreNotTrusted_data() {
        QTest::addColumn<bool>("folderOfOthers");
        QTest::newRow("a copy of another user's") << false;
        QTest::newRow("a folder of another user's") << true;
    }
    void copiesOfOthersAreNotTrusted() {
        QFETCH(bool, folderOfOthers);
        if (::geteuid() != 0)
            QSKIP("giving a file to another user needs root");
        const uid_t someoneElse = 4242;
        QVERIFY(QDir().mkpath(recoveryFolder()));
        const QString planted = path("recovery/recovery-9.qnr");
        QFile copy(planted);
        QVERIFY(copy.open(QIODevice::WriteOnly));
        copy.write(recoveryBytes(documentBytes(outlineOf({"planted"})), path("victim.qnf"), false));
        copy.close();
        QCOMPARE(::chown(QFile::encodeName(planted).constData(), someoneElse, someoneElse), 0);
        if (folderOfOthers)
            QCOMPARE(
                ::chown(QFile::encodeName(recoveryFolder()).constData(), someoneElse, someoneElse),
                0);
        f_guardarNodos(outlineOf({"A"}), path("doc.qnf"));
        auto s = session();
        QVERIFY(s->leftCopies().empty());
        QSignalSpy failed(s.get(), &DocumentSession::recoveryCopyFailed);
        s->openAtStart(path("doc.qnf"));
        s->document().rename(s->document().tree().firstTopLevel(), QStringLiteral("changed"));
        if (!folderOfOthers) { // the user's own folder still keeps the user's copies
            QTRY_COMPARE_WITH_TIMEOUT(leftCopies().size(), 2, 10000);
            QVERIFY(failed.isEmpty());
            return;
        }
        QTRY_COMPARE(failed.size(), 1);
        QVERIFY(failed.first().first().toString().contains(recoveryFolder()));
        s->document().rename(s->document().tree().firstTopLevel(), QStringLiteral("again"));
        QTest::qWait(20);
        QCOMPARE(failed.size(), 1); // said once
        QCOMPARE(leftCopies(), QStringList{"recovery-9.qnr"});
    }

    // A copy holds the user's unsaved text: it and its folder are the user's alone.
    void copiesArePrivate() {
        f_guardarNodos(outlineOf({"A"}), path("doc.qnf"));
        auto s = session();
        s->openAtStart(path("doc.qnf"));
        s->document().rename(s->document().tree().firstTopLevel(), QStringLiteral("secret"));
        QTRY_COMPARE_WITH_TIMEOUT(leftCopies().size(), 1, 10000);
        const auto others = QFile::Permissions(0x0077); // group and others
        QCOMPARE(QFileInfo(recoveryFolder()).permissions() & others, QFile::Permissions());
        const QString copy = recoveryFolder() + u'/' + leftCopies().constFirst();
        QCOMPARE(QFileInfo(copy).permissions() & others, QFile::Permissions());
    }

    // The copy is written on the writer's thread; a failure comes back as the
    // message the user reads, made on the program's thread.
    void aCopyThatCannotBeWrittenIsReported() {
        auto s = session();
        // This run's copy cannot replace a folder of its name.
        QVERIFY(QDir().mkpath(
            recoveryFolder() +
            QStringLiteral("/recovery-%1.qnr").arg(QCoreApplication::applicationPid())));
        QSignalSpy failed(s.get(), &DocumentSession::recoveryCopyFailed);
        s->newDocument();
        s->document().rename(s->document().tree().firstTopLevel(), QStringLiteral("changed"));
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 10000);
        QVERIFY2(failed.first().first().toString().contains(QStringLiteral("recovery-")),
                 qPrintable(failed.first().first().toString()));
    }
};

int main(int argc, char* argv[]) {
    if (argc > 2 && qstrcmp(argv[1], kChild) == 0)
        return runChild(argc, argv);
    QCoreApplication app(argc, argv);
    TestDocumentSession test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_document_session.moc"
