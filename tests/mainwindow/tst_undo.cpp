/*
 * Tests the main window's undo and redo of document edits. Each test opens a window on a rolled-up
 * copy of kSample through openActive, drives it as a user would (named actions, keys and clicks on
 * the tree and the body controls) and checks the document, the saved file's bytes, the window's
 * modified marker or the undo and redo action texts. perform is the one place that maps a command
 * word to user input. Confirmation dialogs are not shown: their answers are queued in m_dialogs
 * before the command that asks them.
 */
#include "../support/window_controls.h"
#include "../support/window_fixture.h"
#include "base/mnemonics.h"
#include "document/outline_document.h"
#include "document/rollup.h"
#include "document/unt_funciones.h"
#include "mainwindow/widgets/date_field.h"
#include "mainwindow/widgets/outline_view.h"
#include "settings/settings_store.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTest>
#include <QTextCursor>
#include <QToolBar>

namespace {
// The typing test expects D's done value back at 50 after the track bar change is undone, the
// number D carries here.
const QStringList kSample{"A+", "  A1=100", "  B+", "    B1=30|body", "  C=0", "D=50"};
}

class TestUndo : public MainWindowTest {
    Q_OBJECT

    QString docPath() const { return m_dir->filePath(QStringLiteral("doc.qnf")); }

    // Every test starts here, so every test works on the same document. The window must be active
    // because the key clicks and focus checks below only reach widgets of an active window; a
    // window that never activates ends the whole run.
    Tfrm_ppal* openActive() {
        // Rolled up, as the program saves it.
        OutlineTree tree = outlineOf(kSample, newItemRecord());
        f_consolidarTreeView(tree);
        Tfrm_ppal* w = openDocument(tree);
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w))
            qFatal("the main window did not become active");
        return w;
    }
    // Focus can arrive only once events are processed, so QTRY_VERIFY retries until the control
    // holds it or the wait times out.
    void focus(QWidget* control) {
        control->setFocus();
        QTRY_VERIFY(control->hasFocus());
    }
    void trigger(const char* name) { m_window->action(QString::fromLatin1(name))->trigger(); }
    // Asserting the modified state on both sides makes any save of an unchanged document fail the
    // test. It also proves that a command, undo or redo really changed something before the bytes
    // are compared.
    void save() {
        QVERIFY(m_window->docModificado());
        trigger("guardar");
        QVERIFY(!m_window->docModificado());
    }
    // The caption editor the tree opened, if any.
    QLineEdit* captionEditor() const {
        // Null when the tree holds no line edit, so callers can test whether an editor is open.
        return controls(m_window).tv_lista->findChild<QLineEdit*>();
    }

    // Each command as a user gives it, on the item selected.
    void perform(const QString& command) {
        Tfrm_ppal* w = m_window.get();
        if (command == u"type") {
            // The keys go to the body, then focus returns to the tree.
            focus(controls(w).re_texto);
            QTest::keyClicks(controls(w).re_texto, QStringLiteral("more"));
            focus(controls(w).tv_lista);
        } else if (command == u"rename") {
            // F2 opens the editor only after the event is handled, hence the retrying wait.
            QTest::keyClick(controls(w).tv_lista, Qt::Key_F2);
            QTRY_VERIFY(captionEditor());
            QTest::keyClicks(captionEditor(), QStringLiteral("Renamed"));
            QTest::keyClick(captionEditor(), Qt::Key_Return);
        } else if (command == u"date") {
            controls(w).me_fecha->setDate(QDate(2027, 5, 1));
        } else if (command == u"track bar") {
            controls(w).tb_cumplido->setValue(70);
        } else if (command == u"done box") {
            QTest::mouseClick(controls(w).cb_cumplido, Qt::LeftButton);
        } else if (command == u"percent field") {
            // Selecting first makes "45" replace the shown value rather than being added to it.
            controls(w).lb_porc->selectAll();
            QTest::keyClicks(controls(w).lb_porc, QStringLiteral("45"));
            QTest::keyClick(controls(w).lb_porc, Qt::Key_Return);
        } else if (command == u"drop") {
            // Ends a drag at a point inside D's row: 4 pixels in from its left edge and halfway
            // down.
            const QRect d =
                controls(w).tv_lista->visualRect(w->model()->indexOf(node(QStringLiteral("D"))));
            w->tv_listaEndDrag(d.topLeft() + QPoint(4, d.height() / 2));
        } else if (command == u"paste") {
            // With B selected this copies B together with B1 and pastes the copy at D.
            trigger("copiar");
            w->selectNode(node(QStringLiteral("D")));
            trigger("pegar");
        } else if (command == u"text to items") {
            // The whole body is selected as the text to turn into items; the ok/cancel question is
            // queued false.
            QTextCursor cursor = controls(w).re_texto->textCursor();
            cursor.select(QTextCursor::Document);
            controls(w).re_texto->setTextCursor(cursor);
            m_dialogs->okCancel = {false};
            trigger("agregaritemtexto");
        } else {
            // The delete command is given true for its ok/cancel question.
            if (command == u"borrarnodo")
                m_dialogs->okCancel = {true};
            trigger(qPrintable(command));
            // Escape leaves the new item with the caption it was created with, and the editor no
            // longer takes later keys.
            if (QLineEdit* editor = captionEditor()) // the new item's caption editor
                QTest::keyClick(editor, Qt::Key_Escape);
        }
        // Every command ends with the tree focused, so the next shortcut reaches the same place
        // each time.
        focus(controls(w).tv_lista);
    }

    // Selects the item, then clicks it in the tree as a user does to rename it.
    void clickSelectedItem(Tfrm_ppal* w, const QString& caption) {
        // Selecting first makes the click land on an item that is already selected.
        w->selectNode(node(caption));
        focus(controls(w).tv_lista);
        const QRect item = controls(w).tv_lista->visualRect(w->model()->indexOf(node(caption)));
        QTest::mouseClick(controls(w).tv_lista->viewport(), Qt::LeftButton, {}, item.center());
    }

private slots:
    // The language is stored before any window opens, because openActive is what creates the
    // window.
    void init() {
        setUpWindowTest();
        // A chosen language, so the first-run question does not close the window.
        writeStored(*m_settings, QStringLiteral("opciones"), QStringLiteral("idioma"),
                    QStringLiteral("espanol"));
    }
    void cleanup() { tearDownWindowTest(); }

    // Every command, undone and redone: the saved file is each time the file
    // from before the command or the one from after it, byte for byte.
    void everyEditUndoesAndRedoes_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("command");
        QTest::newRow("add") << "A1"
                             << "agregarnodo";
        QTest::newRow("delete") << "B"
                                << "borrarnodo";
        QTest::newRow("up") << "C"
                            << "arriba";
        QTest::newRow("down") << "A1"
                              << "abajo";
        QTest::newRow("outdent of a middle child") << "B"
                                                   << "izquierda";
        QTest::newRow("indent") << "C"
                                << "derecha";
        QTest::newRow("drop") << "C"
                              << "drop";
        QTest::newRow("cut") << "B"
                             << "cortar";
        QTest::newRow("paste of a subtree") << "B"
                                            << "paste";
        QTest::newRow("text to items") << "B1"
                                       << "text to items";
        QTest::newRow("rename") << "B"
                                << "rename";
        QTest::newRow("typing in the body") << "B1"
                                            << "type";
        QTest::newRow("date") << "B1"
                              << "date";
        QTest::newRow("track bar") << "B1"
                                   << "track bar";
        QTest::newRow("done box") << "B1"
                                  << "done box";
        QTest::newRow("percent field") << "B1"
                                       << "percent field";
        QTest::newRow("high priority") << "B1"
                                       << "prioridadalta";
        QTest::newRow("low priority") << "D"
                                      << "prioridadbaja";
    }
    void everyEditUndoesAndRedoes() {
        QFETCH(QString, item);
        QFETCH(QString, command);
        Tfrm_ppal* w = openActive();
        // The bytes of the file as opened, before any edit.
        const QByteArray before = readBytes(docPath());
        w->selectNode(node(item));
        focus(controls(w).tv_lista);

        perform(command);
        save();
        const QByteArray after = readBytes(docPath());
        // A command that left the file unchanged would make the undo and redo comparisons prove
        // nothing.
        QVERIFY(after != before);

        trigger("deshacer");
        QVERIFY(!w->action(QStringLiteral("deshacer"))->isEnabled()); // one step took it all back
        save();
        QCOMPARE(readBytes(docPath()), before);

        trigger("rehacer");
        save();
        QCOMPARE(readBytes(docPath()), after);
    }

    // The title carries Qt's "[*]" placeholder, which shows the modified marker only while
    // isWindowModified is true. Moving C up twice gives A1 order C, A1, B; the save lies between
    // the second move and its undo.
    void modifiedStateAndCaptionMarker() {
        Tfrm_ppal* w = openActive();
        QCOMPARE(w->windowTitle(), QStringLiteral("Quillnest - doc.qnf[*]"));
        QVERIFY(!w->isWindowModified());
        w->selectNode(node(QStringLiteral("C")));
        trigger("arriba");
        QVERIFY(w->docModificado() && w->isWindowModified());
        trigger("arriba");
        save();
        QVERIFY(!w->isWindowModified());
        trigger("deshacer"); // past the save
        QVERIFY(w->docModificado() && w->isWindowModified());
        trigger("rehacer"); // back at the save
        QVERIFY(!w->docModificado() && !w->isWindowModified());
        trigger("deshacer");
        trigger("deshacer"); // back where the file was opened: the file holds something else
        QVERIFY(w->docModificado());
        // Opening a document starts a new history.
        m_dialogs->yesNoCancel = {UserDialogs::Answer::No};
        m_dialogs->fileNames = {docPath()};
        trigger("recuperar");
        QVERIFY(!w->action(QStringLiteral("deshacer"))->isEnabled());
        QVERIFY(!w->docModificado());
    }

    // Ctrl+Up on C makes one move. Ctrl+Z must restore the opened outline and Ctrl+Shift+Z the
    // moved one, and the action texts name the move each time.
    void commandsNameTheChange() {
        Tfrm_ppal* w = openActive();
        QAction* undo = w->action(QStringLiteral("deshacer"));
        QAction* redo = w->action(QStringLiteral("rehacer"));
        QVERIFY(!undo->isEnabled() && !redo->isEnabled());
        QCOMPARE(withoutMnemonic(undo->text()), QStringLiteral("Deshacer"));
        QCOMPARE(undo->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Z)});
        QCOMPARE(redo->shortcuts(),
                 QList<QKeySequence>({QKeySequence(Qt::CTRL | Qt::Key_Y),
                                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
        w->selectNode(node(QStringLiteral("C")));
        focus(controls(w).tv_lista);
        QTest::keyClick(controls(w).tv_lista, Qt::Key_Up, Qt::ControlModifier);
        const QStringList moved = currentOutline();
        QCOMPARE(withoutMnemonic(undo->text()), QStringLiteral("Deshacer mover item"));
        QTest::keyClick(controls(w).tv_lista, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(currentOutline(), outlineLines(outlineOf(kSample)));
        QCOMPARE(withoutMnemonic(redo->text()), QStringLiteral("Rehacer mover item"));
        QTest::keyClick(controls(w).tv_lista, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(currentOutline(), moved);
        // Both commands are in the Edit menu, the tree's popup and the edit tool bar.
        for (QWidget* place : std::initializer_list<QWidget*>{
                 w->menuBar()->findChild<QMenu*>(QStringLiteral("Edicion1")),
                 controls(w).pm_tv_lista, controls(w).tb_edit}) {
            QVERIFY(place->actions().contains(undo));
            QVERIFY(place->actions().contains(redo));
        }
    }

    // Writing english here overrides the espanol that init stored, before the window is created.
    void commandsFollowTheLanguage() {
        writeStored(*m_settings, QStringLiteral("opciones"), QStringLiteral("idioma"),
                    QStringLiteral("english"));
        Tfrm_ppal* w = openActive();
        w->selectNode(node(QStringLiteral("D")));
        trigger("prioridadalta");
        QCOMPARE(withoutMnemonic(w->action(QStringLiteral("deshacer"))->text()),
                 QStringLiteral("Undo change priority"));
    }

    // Ctrl+Z in the body takes back typing as the editor does; once the item
    // is left, the same key in the tree takes back the item's whole text edit.
    void typingUndoesInTheEditorThenInTheDocument() {
        // Typing "one" then Ctrl+Z in the body empties it and leaves the document unmodified.
        // After typing "two" and leaving D, Ctrl+Z in the tree takes back the whole text edit,
        // reselects D and empties the body. Finally the track bar change at 80 is undone from the
        // body because the body has nothing of its own left to undo.
        Tfrm_ppal* w = openActive();
        w->selectNode(node(QStringLiteral("D")));
        focus(controls(w).re_texto);
        QTest::keyClicks(controls(w).re_texto, QStringLiteral("one"));
        QCOMPARE(withoutMnemonic(w->action(QStringLiteral("deshacer"))->text()),
                 QStringLiteral("Deshacer editar texto"));
        QTest::keyClick(controls(w).re_texto, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(controls(w).re_texto->toPlainText(), QString());
        QVERIFY(!w->docModificado()); // typed back to the file's text
        QTest::keyClicks(controls(w).re_texto, QStringLiteral("two"));
        w->selectNode(node(QStringLiteral("C")));
        focus(controls(w).tv_lista);
        QTest::keyClick(controls(w).tv_lista, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(node(QStringLiteral("D"))->nota().texto(), QString());
        QCOMPARE(w->selectedNode(), node(QStringLiteral("D")));
        QCOMPARE(controls(w).re_texto->toPlainText(), QString());
        QVERIFY(!w->docModificado());
        // With nothing of its own to undo, the key in the editor reaches the document.
        controls(w).tb_cumplido->setValue(80);
        focus(controls(w).re_texto);
        QTest::keyClick(controls(w).re_texto, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(node(QStringLiteral("D"))->nota().cumplido, 50);
        QCOMPARE(controls(w).tb_cumplido->value(), 50);
    }

    // Clicking the selected item again opens its caption editor; the rename
    // it makes is a change that Ctrl+S saves.
    void renameByClickingTheSelectedItemIsSaved() {
        // The last saved line is D's caption, because D is the outline's last item. The read
        // callback answers each lookup with its default value.
        Tfrm_ppal* w = openActive();
        clickSelectedItem(w, QStringLiteral("D"));
        QTRY_VERIFY(captionEditor());
        captionEditor()->selectAll();
        QTest::keyClicks(captionEditor(), QStringLiteral("Dee"));
        QTest::keyClick(captionEditor(), Qt::Key_Return);
        QTRY_VERIFY(w->docModificado()); // the editor commits once the key is handled
        QTest::keyClick(controls(w).tv_lista, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!w->docModificado());
        QCOMPARE(outlineLines(*readDocument(docPath(), [](const QString&, const QString&,
                                                          const QString& def) { return def; }))
                     .last(),
                 QStringLiteral("Dee"));
    }

    // A quick click into the body after clicking the selected item: the keys
    // typed there stay in the body, no caption editor takes them.
    void aClickRenameDoesNotStealTheBodysKeys() {
        // Waiting twice the double-click interval lets any delayed rename from the click fire.
        // Typing then goes to whatever widget holds focus, so "abcdef" proves that focus stayed in
        // the body.
        Tfrm_ppal* w = openActive();
        clickSelectedItem(w, QStringLiteral("D"));
        focus(controls(w).re_texto);
        QTest::keyClicks(controls(w).re_texto, QStringLiteral("abc"));
        QTest::ignoreMessage(QtWarningMsg, "edit: editing failed"); // the view's own note
        QTest::qWait(2 * QApplication::doubleClickInterval());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("def"));
        QVERIFY(!captionEditor() || !captionEditor()->isVisible());
        QCOMPARE(controls(w).re_texto->toPlainText(), QStringLiteral("abcdef"));
        QCOMPARE(node(QStringLiteral("D"))->caption(), QStringLiteral("D"));
    }
};

// QTEST_MAIN supplies main, creating the application and running every private slot as a test.
QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
