/*
 * Exercises the main window's document lifecycle: start-up from an argument or from stored
 * settings, new, open, recent files, save, save as, autosave, backups and the unsaved-changes
 * question, along with damaged files, unreadable settings, an unreachable language file, files
 * changed on disk and a full disk. Documents are written with f_guardarNodos into the fixture's
 * temporary folder and read back with readDocument, so the checks look at what is on disk and not
 * only at window state. Each test builds its own window through start(), and m_dialogs hands out
 * queued file names, answers and choices while it records every question asked and every starting
 * folder.
 */
#include "../support/full_disk.h"
#include "../support/window_controls.h"
#include "../support/window_fixture.h"
#include "base/errors.h"
#include "base/mnemonics.h"
#include "base/program_folder.h"
#include "base/whole_file.h"
#include "document/document_file.h"
#include "document/document_session.h"
#include "language/unt_idioma.h"
#include "mainwindow/widgets/outline_model.h"
#include "mainwindow/widgets/unt_f_main.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>

namespace {
// Passed to readDocument as its lookup of stored values; it ignores both names and always returns
// the default given, so files are read as with no stored options.
QString defaults(const QString&, const QString&, const QString& def) {
    return def;
}
} // namespace

class TestDocumentLifecycle : public MainWindowTest {
    Q_OBJECT

    QString path(const char* name) const { return m_dir->filePath(QString::fromLatin1(name)); }

    // Builds a flat document of top-level items with new-item records and writes it with
    // f_guardarNodos.
    void writeDocument(const QString& file, const QStringList& tops) {
        OutlineTree tree;
        for (const QString& caption : tops)
            tree.addLastTopLevel(caption, newItemRecord());
        f_guardarNodos(tree, file);
    }

    Tfrm_ppal* start(const QString& argument = QString()) {
        // Assigning the unique_ptr destroys any window built earlier in the same test, as
        // autosaveWritesOnlyASavedChangedDocument and typeSaveQuitAndFindItAgain do.
        m_window = std::make_unique<Tfrm_ppal>(*m_services, argument);
        return m_window.get();
    }

    // A window with a saved document "a.qnf" holding A, changed by a rename.
    Tfrm_ppal* startChanged() {
        writeDocument(path("a.qnf"), {"A"});
        Tfrm_ppal* w = start(path("a.qnf"));
        // Renaming through the document marks it modified without going through the editor.
        w->document()->rename(w->model()->tree().firstTopLevel(), QStringLiteral("A changed"));
        return w;
    }

private slots:
    void init() { setUpWindowTest(); }
    void cleanup() { tearDownWindowTest(); }

    // The open and save dialogs start in the document's folder; for a new
    // document, in the folder chosen last, which is kept for later runs.
    void fileDialogsStartWhereTheUserWorks() {
        QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("work")));
        writeDocument(path("work/b.qnf"), {"B"});
        Tfrm_ppal* w = start();
        // No to the question about the new document lets the open go ahead without saving.
        m_dialogs->yesNoCancel = {UserDialogs::Answer::No}; // the new document is not kept
        m_dialogs->fileNames = {path("work/b.qnf")};
        w->recuperarExecute();
        QCOMPARE(w->archivoActual(), path("work/b.qnf"));
        // The only file name queued was used by the open, so this save-as dialog gives no name and
        // is cancelled.
        QVERIFY(!w->guardarcomoExecute()); // cancelled
        w->nuevodocExecute();
        QVERIFY(!w->guardarcomoExecute());
        // The first dialog opened for a new document has no folder yet; save as after opening
        // b.qnf starts in its folder, and after a new document it starts in the folder chosen
        // last, which the settings keep under carpetas::ultima.
        QCOMPARE(m_dialogs->folders, QStringList({QString(), path("work"), path("work")}));
        QCOMPARE(m_settings->text(Settings::carpetas::ultima), path("work"));
    }

    // The document's own state through new, save as and save is the
    // session's (tst_document_session); here, what the window shows of it.
    void stateTable() {
        Tfrm_ppal* w = start();
        // A new document starts modified; [*] is where Qt places the window's modified mark.
        QCOMPARE(w->windowTitle(), QStringLiteral("Quillnest - NUEVO  ARCHIVO.qnf[*]"));
        QVERIFY(w->isWindowModified());

        m_dialogs->fileNames = {path("b.qnf")};
        // Saving a never-saved document asks for a name and takes b.qnf from the queue.
        QVERIFY(w->guardarExecute());
        QCOMPARE(w->windowTitle(), QStringLiteral("Quillnest - b.qnf[*]"));
        QVERIFY(!w->isWindowModified());
        QCOMPARE(w->statusText(), QStringLiteral("Listo"));

        w->action(QStringLiteral("agregarnodo"))->trigger();
        QVERIFY(w->isWindowModified());
        w->action(QStringLiteral("guardar"))->trigger();
        QVERIFY(!w->isWindowModified());
        // Two lines: the new document's item and the one just added.
        QCOMPARE(outlineLines(*readDocument(path("b.qnf"), defaults)).size(), 2);

        // Saving with no changes writes nothing and says nothing.
        QFile::remove(path("b.qnf"));
        // Clears the status so the check below can tell that the save put nothing there.
        w->f_setStatus(QString());
        QVERIFY(w->guardarExecute());
        QVERIFY(!QFile::exists(path("b.qnf")));
        QCOMPARE(w->statusText(), QString());
    }

    void unsavedChangesQuestion_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("proceeds");
        QTest::addColumn<bool>("saved");
        using A = UserDialogs::Answer;
        // Four operations times three answers: Yes and No both go ahead, only Yes saves a.qnf, and
        // Cancel stays on it.
        for (const char* op : {"new", "open", "recent", "close"}) {
            QTest::addRow("%s yes", op) << op << int(A::Yes) << true << true;
            QTest::addRow("%s no", op) << op << int(A::No) << true << false;
            QTest::addRow("%s cancel", op) << op << int(A::Cancel) << false << false;
        }
    }
    void unsavedChangesQuestion() {
        QFETCH(QString, operation);
        QFETCH(int, answer);
        QFETCH(bool, proceeds);
        QFETCH(bool, saved);
        writeDocument(path("other.qnf"), {"Other"});
        Tfrm_ppal* w = startChanged();
        m_dialogs->yesNoCancel = {UserDialogs::Answer(answer)};
        m_dialogs->fileNames = {path("other.qnf")};
        bool closed = false;
        if (operation == QStringLiteral("new")) {
            w->nuevodocExecute();
        } else if (operation == QStringLiteral("open")) {
            w->recuperarExecute();
        } else if (operation == QStringLiteral("recent")) {
            w->f_abrirarchivoultimo(path("other.qnf"));
        } else {
            closed = w->close();
        }
        QCOMPARE(m_dialogs->asked, QStringList{"GUARDA LOS CAMBIOS?"});
        // An operation went ahead if the window left a.qnf or was closed.
        const bool stillOnA = w->archivoActual() == path("a.qnf") && w->isVisible();
        QCOMPARE(!stillOnA || closed, proceeds);
        // What a.qnf holds on disk tells whether Yes saved the rename.
        QCOMPARE(outlineLines(*readDocument(path("a.qnf"), defaults)).first(),
                 saved ? QStringLiteral("A changed") : QStringLiteral("A"));
        if (!proceeds)
            QVERIFY(w->docModificado());
    }

    void cancelledSaveAsStopsTheOperation() {
        Tfrm_ppal* w = start();
        const int files = QDir(m_dir->path()).entryList(QDir::Files).size();
        // Save of a never-saved document whose dialog is cancelled writes nothing.
        QVERIFY(!w->guardarExecute());
        QVERIFY(w->docModificado());
        QVERIFY(w->docNuevo());
        // A close that asked and got Yes is then cancelled too.
        m_dialogs->yesNoCancel = {UserDialogs::Answer::Yes};
        QVERIFY(!w->close());
        QVERIFY(w->isVisible());
        m_dialogs->yesNoCancel = {UserDialogs::Answer::Yes};
        w->nuevodocExecute();
        // The new document's single item is still there, and no file was added to the folder.
        QCOMPARE(w->model()->tree().count(), 1);
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).size(), files);
    }

    void saveAsOntoAnExistingFile() {
        writeDocument(path("taken.qnf"), {"Taken"});
        Tfrm_ppal* w = start();
        m_dialogs->fileNames = {path("taken.qnf"), path("free.qnf")};
        m_dialogs->yesNoCancel = {UserDialogs::Answer::No};
        // The overwrite question gets No, so the dialog asks again and the second queued name,
        // free.qnf, is used.
        QVERIFY(w->guardarcomoExecute());
        QCOMPARE(m_dialogs->asked, QStringList{"desea sobreescribir"});
        QCOMPARE(w->archivoActual(), path("free.qnf"));
        QCOMPARE(outlineLines(*readDocument(path("taken.qnf"), defaults)), QStringList{"Taken"});
        // Yes overwrites; Cancel changes nothing.
        m_dialogs->fileNames = {path("taken.qnf")};
        m_dialogs->yesNoCancel = {UserDialogs::Answer::Cancel};
        QVERIFY(!w->guardarcomoExecute());
        m_dialogs->fileNames = {path("taken.qnf")};
        m_dialogs->yesNoCancel = {UserDialogs::Answer::Yes};
        QVERIFY(w->guardarcomoExecute());
        // The overwrite replaced the file with the new document's single item.
        QCOMPARE(outlineLines(*readDocument(path("taken.qnf"), defaults)),
                 QStringList{"NUEVO ITEM"});
    }

    void autosaveWritesOnlyASavedChangedDocument() {
        writeStored(*m_settings, QStringLiteral("opciones"), QStringLiteral("autoguardado"),
                    QStringLiteral("5"));
        Tfrm_ppal* w = start();
        QVERIFY(controls(w).tm_autoguardado->isActive());
        // Five stored minutes give 5 × 60 × 1000 = 300000 ms.
        QCOMPARE(controls(w).tm_autoguardado->interval(), 300000);
        // Calls the timer's handler directly rather than waiting for it.
        w->session().tm_autoguardadoTimer();
        QVERIFY(w->docNuevo()); // a new document is not saved by the timer
        QCOMPARE(m_dialogs->asked, QStringList());

        w = startChanged();
        w->session().tm_autoguardadoTimer();
        // The autosave wrote the changed, already saved document and cleared its modified flag.
        QVERIFY(!w->docModificado());
        QCOMPARE(outlineLines(*readDocument(path("a.qnf"), defaults)), QStringList{"A changed"});

        writeStored(*m_settings, QStringLiteral("opciones"), QStringLiteral("autoguardado"),
                    QStringLiteral("0"));
        // A stored value of 0 leaves the timer stopped.
        QVERIFY(!controls(start()).tm_autoguardado->isActive());
    }

    // A file that cannot be read from the open dialog changes nothing
    // (tst_document_session); from the recent list, the error is shown and
    // the path leaves the list.
    void failedOpenFromTheRecentList() {
        writeDocument(path("a.qnf"), {"A"});
        Tfrm_ppal* w = start(path("a.qnf"));
        // gone.qnf is in the recent list but there is no such file.
        w->recentFiles().f_agregarUltimo(path("gone.qnf"));
        w->f_abrirarchivoultimo(path("gone.qnf"));
        QCOMPARE(m_dialogs->asked.size(), 1);
        QVERIFY(m_dialogs->asked.first().contains(path("gone.qnf")));
        // The failing path has left the list, and only the open document remains.
        QCOMPARE(w->recentFiles().paths(), QStringList{path("a.qnf")});
        QCOMPARE(w->archivoActual(), path("a.qnf"));
        // The document still open comes back to place 1.
        w->recentFiles().f_agregarUltimo(path("other.qnf"));
        w->recentFiles().f_agregarUltimo(path("gone.qnf"));
        w->f_abrirarchivoultimo(path("gone.qnf"));
        // Before the open the list read gone, other, a; the failure drops gone and moves a, the
        // open document, back to first place.
        QCOMPARE(w->recentFiles().paths(), QStringList({path("a.qnf"), path("other.qnf")}));
    }

    // The reading error speaks the program's language, and the sentence that
    // follows it stands apart.
    void startupErrorIsInTheProgramsLanguage() {
        writeStored(*m_settings, QStringLiteral("opciones"), QStringLiteral("idioma"),
                    QStringLiteral("espanol"));
        QFile damaged(path("bad.qnf"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // The file stops on its fourth line, which the expected message names.
        damaged.write("0\r\n0\r\n1\r\nhalf");
        damaged.close();
        start(path("bad.qnf"));
        QCOMPARE(m_dialogs->asked.value(0),
                 QStringLiteral("El documento %1 está dañado en la línea 4: el archivo termina "
                                "antes del campo fecha de un item. Se creará un documento nuevo.")
                     .arg(path("bad.qnf")));
    }

    // A settings file that cannot be read is reported once, and start-up runs
    // every step on the defaults: the document named is opened.
    void unreadableSettingsAreReportedOnceAndStartUpGoesOn() {
        writeDocument(path("a.qnf"), {"A"});
        QVERIFY(
            QDir().mkpath(f_nombreIni(m_services->folder()))); // a folder where the file should be
        Tfrm_ppal* w = start(path("a.qnf"));
        QCOMPARE(m_dialogs->asked.size(), 1);
        QVERIFY2(m_dialogs->asked.first().contains(f_nombreIni(m_services->folder())),
                 qPrintable(m_dialogs->asked.first()));
        QVERIFY(w->ventanaIniciada());
        QCOMPARE(w->archivoActual(), path("a.qnf"));
        QCOMPARE(outlineLines(w->model()->tree()), QStringList{"A"});
        // Start-up still ran all its steps and filled in the status bar.
        QVERIFY(controls(w).sb_status1->text().endsWith(QStringLiteral("0.9.8")));
        QVERIFY(w->close());
        // Closing raises no second report about the settings.
        QCOMPARE(m_dialogs->asked.size(), 1);
    }

    // A language file out of reach: the built-in texts, and a word on why.
    void languageFileOutOfReachKeepsTheBuiltinTexts() {
        writeStored(*m_settings, QStringLiteral("opciones"), QStringLiteral("idioma"),
                    QStringLiteral("english"));
        // A folder standing where the language file should be makes it unreadable.
        QVERIFY(QDir().mkpath(path("english.txt"))); // a folder where the file should be
        Tfrm_ppal* w = start();
        QCOMPARE(withoutMnemonic(w->action(QStringLiteral("buscar"))->text()),
                 QStringLiteral("Find"));
        // A single message explains why the built-in texts are used.
        QCOMPARE(m_dialogs->asked.size(), 1);
        QVERIFY(m_dialogs->asked.first().contains(path("english.txt")));
    }

    // A stored place that no screen shows puts the window on the main screen;
    // one larger than the screen (kept at a smaller scale) shrinks to it.
    void windowStaysOnAScreen_data() {
        QTest::addColumn<QStringList>("stored"); // top, left, width, height
        QTest::newRow("off every screen") << QStringList{"-5000", "90000", "600", "400"};
        QTest::newRow("larger than the screen") << QStringList{"20", "30", "3000", "2000"};
    }
    void windowStaysOnAScreen() {
        QFETCH(QStringList, stored);
        const char* keys[] = {"maintop", "mainleft", "width", "height"};
        // The four stored values go in the order top, left, width, height, as listed in the
        // column.
        for (int i = 0; i < 4; ++i)
            writeStored(*m_settings, QStringLiteral("posicion"), QLatin1StringView(keys[i]),
                        stored[i]);
        Tfrm_ppal* w = start();
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // The whole frame, border included, must fit the primary screen's available area; a
        // failure prints the frame's place and size.
        QVERIFY2(available.contains(w->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(w->frameGeometry().x())
                                .arg(w->frameGeometry().y())
                                .arg(w->frameGeometry().width())
                                .arg(w->frameGeometry().height())));
    }

    // A file another program changed or deleted is not replaced without asking,
    // and never by an autosave.
    void fileChangedBehindTheProgramsBack_data() {
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QStringList>("onDisk");
        // Choices as the row names show them: 0 overwrite, 1 save as, 2 cancel, and -1 for the box
        // closed.
        QTest::newRow("changed, cancel") << false << 2 << QStringList{"Theirs"};
        QTest::newRow("changed, box closed") << false << -1 << QStringList{"Theirs"};
        QTest::newRow("changed, overwrite") << false << 0 << QStringList{"Mine"};
        QTest::newRow("deleted, overwrite") << true << 0 << QStringList{"Mine"};
        QTest::newRow("changed, save as") << false << 1 << QStringList{"Theirs"};
    }
    void fileChangedBehindTheProgramsBack() {
        QFETCH(bool, deleted);
        QFETCH(int, choice);
        QFETCH(QStringList, onDisk);
        writeDocument(path("a.qnf"), {"A"});
        Tfrm_ppal* w = start(path("a.qnf"));
        w->document()->rename(w->model()->tree().firstTopLevel(), QStringLiteral("Mine"));
        if (deleted)
            QVERIFY(QFile::remove(path("a.qnf")));
        else
            writeDocument(path("a.qnf"), {"Theirs"});
        // The autosave leaves it alone and says so.
        w->session().tm_autoguardadoTimer();
        // The autosave refused and named the file in the status bar, leaving the document modified
        // without a question.
        QVERIFY(w->statusText().contains(QStringLiteral("a.qnf")));
        QVERIFY(w->docModificado());
        QVERIFY(m_dialogs->asked.isEmpty());
        m_dialogs->choices = {choice};
        m_dialogs->fileNames = {path("b.qnf")};
        // Save reports success only for overwrite and save as.
        QCOMPARE(w->guardarExecute(), choice == 0 || choice == 1);
        QCOMPARE(m_dialogs->asked.size(), 1);
        QVERIFY(m_dialogs->asked.first().contains(QStringLiteral("a.qnf")));
        // After a deletion, only an overwrite writes a.qnf back, so only then is its content
        // checked.
        if (!deleted || choice == 0)
            QCOMPARE(outlineLines(*readDocument(path("a.qnf"), defaults)), onDisk);
        if (choice == 1)
            QCOMPARE(outlineLines(*readDocument(path("b.qnf"), defaults)), QStringList{"Mine"});
        // Once saved, the file is the program's own again.
        if (choice == 0) {
            w->document()->rename(w->model()->tree().firstTopLevel(), QStringLiteral("Again"));
            QVERIFY(w->guardarExecute());
            // After an overwrite, a second save raises no new question.
            QCOMPARE(m_dialogs->asked.size(), 1);
        }
    }

    // A save keeps the file it replaces as "name~", unless the option is off.
    void saveKeepsABackup_data() {
        QTest::addColumn<bool>("backup");
        QTest::newRow("backup on") << true;
        QTest::newRow("backup off") << false;
    }
    void saveKeepsABackup() {
        QFETCH(bool, backup);
        // A stored 0 under copiaseguridad turns the backup off.
        if (!backup)
            writeStored(*m_settings, QStringLiteral("opciones"), QStringLiteral("copiaseguridad"),
                        QStringLiteral("0"));
        writeDocument(path("a.qnf"), {"A"});
        const QByteArray before = readBytes(path("a.qnf"));
        Tfrm_ppal* w = start(path("a.qnf"));
        w->document()->rename(w->model()->tree().firstTopLevel(), QStringLiteral("A changed"));
        QVERIFY(w->guardarExecute());
        QCOMPARE(outlineLines(*readDocument(path("a.qnf"), defaults)), QStringList{"A changed"});
        QCOMPARE(QFile::exists(path("a.qnf~")), backup);
        if (backup)
            QCOMPARE(readBytes(path("a.qnf~")), before);
    }

    // Saving a new document says so while its save dialog asks for the name.
    void savingShowsItsStatusDuringTheDialog() {
        Tfrm_ppal* w = start();
        QString shown;
        // The hook runs while the save dialog is open, catching the status shown at that moment.
        m_dialogs->whileChoosingFile = [&] { shown = w->statusText(); };
        QVERIFY(!w->guardarExecute()); // the dialog is cancelled
        QCOMPARE(shown, QStringLiteral("GUARDANDO..."));
        // After the cancel the status is cleared again.
        QCOMPARE(w->statusText(), QString());
        QVERIFY(w->docModificado());
    }

    void recentActionsFollowTheList() {
        // & is Qt's mnemonic marker in action texts; the recent action must still open the file of
        // that exact name.
        writeDocument(path("a&b.qnf"), {"AB"});
        Tfrm_ppal* w = start();
        w->recentFiles().f_agregarUltimo(path("a&b.qnf"));
        QAction* first = w->action(QStringLiteral("Ultimo1"));
        QVERIFY(first->isVisible());
        // With a single recent file, only the first recent action is visible.
        QVERIFY(!w->action(QStringLiteral("Ultimo2"))->isVisible());
        m_dialogs->yesNoCancel = {UserDialogs::Answer::No};
        first->trigger();
        QCOMPARE(w->archivoActual(), path("a&b.qnf"));
        QCOMPARE(outlineLines(w->model()->tree()), QStringList{"AB"});
    }

    void failedWriteKeepsTheDocumentModified() {
        Tfrm_ppal* w = startChanged();
        // The document's place is taken by a folder: the write cannot happen.
        QVERIFY(QFile::remove(path("a.qnf")));
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("a.qnf")));
        // One overwrite answer for the save here and one for the save that closing will try.
        m_dialogs->choices = {0, 0}; // the file went behind the program's back: overwrite
        // A direct call to guardarExecute lets the write error through as EInOutError.
        QVERIFY_THROWS_EXCEPTION(EInOutError, w->guardarExecute());
        QVERIFY(w->docModificado());
        // Closing asks, the save fails, and the program stays open.
        m_dialogs->yesNoCancel = {UserDialogs::Answer::Yes};
        QVERIFY(!w->close());
        QVERIFY(w->isVisible());
    }

    // Ctrl+S on a full disk: the user reads why, the document stays modified
    // and its file whole. A small document used to be committed empty, with
    // "Listo" and no mark of unsaved changes.
    void saveOnAFullDisk() {
        const FullDisk disk;
        // Skipped where no full disk can be set up; whyNot gives the reason.
        if (!disk.whyNot().isEmpty())
            QSKIP(qPrintable(disk.whyNot()));
        const QString file = disk.filePath(QStringLiteral("doc.qnf"));
        writeDocument(file, {"A"});
        QByteArray before;
        QString reason;
        QVERIFY(readWholeFile(file, before, reason));
        Tfrm_ppal* w = start(file);
        w->document()->rename(w->model()->tree().firstTopLevel(), QStringLiteral("A changed"));
        disk.fill();

        // Triggered through the action, the failed write reaches the user as one message that
        // holds the system's own text for a full disk.
        w->action(QStringLiteral("guardar"))->trigger();
        QCOMPARE(m_dialogs->asked.size(), 1);
        QVERIFY2(m_dialogs->asked.constFirst().contains(qt_error_string(ENOSPC)),
                 qPrintable(m_dialogs->asked.constFirst()));
        QVERIFY(w->docModificado());
        QVERIFY(w->isWindowModified());
        QByteArray after;
        QVERIFY(readWholeFile(file, after, reason));
        // The file on disk still has the bytes it had before the save.
        QCOMPARE(after, before);
    }

    void savingOneItemAsADocument() {
        OutlineTree tree;
        OutlineNode* a = tree.addLastTopLevel(QStringLiteral("A"), newItemRecord());
        OutlineNode* b = tree.addLastChild(a, QStringLiteral("B"), newItemRecord());
        tree.addLastChild(b, QStringLiteral("C"), newItemRecord());
        tree.addLastTopLevel(QStringLiteral("D"), newItemRecord());
        a->setExpanded(true);
        f_guardarNodos(tree, path("a.qnf"));
        Tfrm_ppal* w = start(path("a.qnf"));
        // Selects B, the first child of A.
        w->selectNode(w->model()->tree().firstTopLevel()->firstChild());
        const QStringList outlineBefore = outlineLines(w->model()->tree());
        m_dialogs->fileNames = {path("b.qnf")};
        w->guardarnodoExecute();
        // The new document holds B as a top-level item with its child C; A and D are left out.
        QCOMPARE(outlineLines(*readDocument(path("b.qnf"), defaults)), QStringList({"B", "  C"}));
        // What else the save leaves as it was is the session's (tst_document_session).
        QCOMPARE(outlineLines(w->model()->tree()), outlineBefore);
    }

    void startupDocument_data() {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("docinicio");
        QTest::addColumn<QString>("expected");
        // A.QNF is opened even with docinicio at 1; with a.txt, docinicio 0 opens the last
        // document and 1 starts blank; a last document that is gone gives a new document and one
        // message.
        QTest::newRow("argument in capitals") << "A.QNF"
                                              << "1"
                                              << "A.QNF";
        QTest::newRow("other argument, last document") << "a.txt"
                                                       << "0"
                                                       << "last.qnf";
        QTest::newRow("other argument, blank start") << "a.txt"
                                                     << "1"
                                                     << "";
        QTest::newRow("last document gone") << ""
                                            << "0"
                                            << "gone";
    }
    void startupDocument() {
        QFETCH(QString, argument);
        QFETCH(QString, docinicio);
        QFETCH(QString, expected);
        writeDocument(path("A.QNF"), {"Upper"});
        writeDocument(path("last.qnf"), {"Last"});
        writeStored(*m_settings, QStringLiteral("opciones"), QStringLiteral("docinicio"),
                    docinicio);
        writeStored(*m_settings, QStringLiteral("archivos"), QStringLiteral("ultimo"),
                    expected == QStringLiteral("gone") ? path("gone.qnf") : path("last.qnf"));
        // An empty argument is passed on empty, not turned into the folder path.
        Tfrm_ppal* w = start(argument.isEmpty() ? QString() : m_dir->filePath(argument));
        if (expected.isEmpty()) {
            QVERIFY(w->docNuevo());
        } else if (expected == QStringLiteral("gone")) {
            QVERIFY(w->docNuevo());
            QCOMPARE(m_dialogs->asked.size(), 1);
            QVERIFY(
                m_dialogs->asked.first().endsWith(QStringLiteral("Se creará un documento nuevo.")));
            QVERIFY(m_dialogs->asked.first().contains(path("gone.qnf")));
        } else {
            QCOMPARE(w->archivoActual(), m_dir->filePath(expected));
            QVERIFY(!w->docNuevo());
            QVERIFY(!w->docModificado());
        }
        QVERIFY(w->ventanaIniciada());
    }

    void typeSaveQuitAndFindItAgain() {
        Tfrm_ppal* w = start();
        w->document()->rename(w->model()->tree().firstTopLevel(), QStringLiteral("Buy milk"));
        controls(w).re_texto->setFocus();
        QTest::keyClicks(controls(w).re_texto, QStringLiteral("two litres"));
        m_dialogs->yesNoCancel = {UserDialogs::Answer::Yes};
        m_dialogs->fileNames = {path("mine.qnf")};
        // Yes saves the new document under mine.qnf from the queue, and the window closes.
        QVERIFY(w->close());
        QCOMPARE(
            m_settings->storedText(QStringLiteral("archivos"), QStringLiteral("ultimo"), QString()),
            path("mine.qnf"));
        // A second start with no argument reopens mine.qnf, and its caption and body come back.
        w = start();
        QCOMPARE(w->archivoActual(), path("mine.qnf"));
        QCOMPARE(outlineLines(w->model()->tree()), QStringList{"Buy milk"});
        QCOMPARE(controls(w).re_texto->toPlainText(), QStringLiteral("two litres"));
    }

    void closingANewDocumentWithoutSaving() {
        Tfrm_ppal* w = start();
        m_dialogs->yesNoCancel = {UserDialogs::Answer::No};
        QVERIFY(w->close());
        // A new document closed without saving stores an empty last-document path, not the "?"
        // default the read would give if nothing had been stored.
        QCOMPARE(m_settings->storedText(QStringLiteral("archivos"), QStringLiteral("ultimo"),
                                        QStringLiteral("?")),
                 QString());
    }
};

QTEST_MAIN(TestDocumentLifecycle)
#include "tst_document_lifecycle.moc"
