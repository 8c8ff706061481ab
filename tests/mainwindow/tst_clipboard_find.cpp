/*
 * Drives the main window through the item and text clipboard commands, text-to-items and the find
 * dialog, checking the outline, the records, the editor and the modified flag after each step.
 * Each test opens a window on a document built from outline lines through open(), which waits
 * until the window is active so that focus-dependent commands reach the intended control. focus()
 * selects an item and moves the keyboard focus, and trigger() then fires a command by its action
 * name. init clears the system clipboard so one test's copy cannot feed another's paste. Answers
 * to questions are queued in the fixture's m_dialogs, and every question asked is read back from
 * it.
 */
#include "../support/window_controls.h"
#include "../support/window_fixture.h"
#include "base/program_folder.h"
#include "document/document_file.h"
#include "document/rollup.h"
#include "document/unt_funciones.h"
#include "language/unt_idioma.h"
#include "mainwindow/widgets/date_field.h"
#include "mainwindow/widgets/find_dialog.h"
#include "mainwindow/widgets/outline_model.h"
#include "mainwindow/widgets/outline_view.h"
#include "mainwindow/widgets/unt_f_main.h"
#include "settings/settings_store.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

namespace {

// Collects each node's expanded flag in the order forEach visits them, so two calls on the same
// tree compare item by item; findShowsAChildOfACollapsedParent relies on this order to find P at
// index 1, after A.
QList<bool> expandedStates(const OutlineTree& tree) {
    QList<bool> states;
    tree.forEach([&](OutlineNode* n) { states << n->expanded(); });
    return states;
}

// A clipboard as a word processor or a browser fills it.
QMimeData* richClipboard() {
    // Three formats at once: markdown, HTML with a heading, bold and a 40 pt span, and plain text.
    // A paste that took anything but the plain text would leave a heading level, a font weight or
    // a point size in the editor, which pasteIntoTheEditorArrivesAsPlainText checks for. The
    // object is handed to QClipboard::setMimeData, which takes ownership of it.
    auto* data = new QMimeData;
    data->setData(QStringLiteral("text/markdown"), "# Big\n\n**bold** text\n");
    data->setHtml(QStringLiteral("<h1>Big</h1><p><b>bold</b> <span style='font-size:40pt'>"
                                 "text</span></p>"));
    data->setText(QStringLiteral("Big\nbold text"));
    return data;
}

} // namespace

class TestClipboardFind : public MainWindowTest {
    Q_OBJECT

    // An active window started with a document of new items, as outlineOf reads them.
    Tfrm_ppal* open(const QStringList& lines) {
        // In these lines two spaces mark one level, a trailing + marks an open item, text after |
        // is the body and a / inside a body is a line break, as the expected outlines and bodies
        // below bear out.
        openDocument(outlineOf(lines, newItemRecord()));
        m_window->activateWindow();
        // Focus and keyboard checks need an active window; a window that never activates would
        // make every later focus wait time out, so the run stops here with a clear message
        // instead.
        if (!QTest::qWaitForWindowActive(m_window.get()))
            qFatal("the main window did not become active");
        return m_window.get();
    }
    // Selects the item and gives the focus to the control, as a click would.
    void focus(QWidget* control, const QString& caption = QString()) {
        // An empty caption leaves the selection as it is and only moves the focus.
        if (!caption.isEmpty())
            m_window->selectNode(node(caption));
        control->setFocus();
        // QTRY_VERIFY keeps processing events until the control reports the focus, and fails only
        // after its timeout.
        QTRY_VERIFY(control->hasFocus());
    }
    // Commands are looked up by their action name, such as "copiar", "pegar" or "buscar", and
    // triggered as from the menu, so the window itself decides which control the command applies
    // to.
    void trigger(const char* action) { m_window->action(QString::fromLatin1(action))->trigger(); }
    QString clipboardText() const { return QGuiApplication::clipboard()->text(); }

    FindDialog* openFind() {
        trigger("buscar");
        // Null when the command opened no dialog, as findInAnEmptyTreeDoesNothing expects; opening
        // again gives back the same dialog, as openingFindPrefillsFromTheSelection checks.
        return m_window->findChild<FindDialog*>();
    }
    void findNext(FindDialog* dialog, const QString& text) {
        // Each call types the search text and clicks Find Next, so the search moves one match on
        // from where the previous call stopped.
        controls(dialog).ed_findText->setText(text);
        QTest::mouseClick(controls(dialog).bt_findNext, Qt::LeftButton);
    }
    // The selected item's caption and the editor's selection, as the user sees them.
    QString shown() const {
        // For example "A 6-12" is item A with characters 6 to 12 of its body selected, the word
        // "needle" in "alpha needle"; "needle caption 0-0" is a match in a caption, with nothing
        // selected in the editor.
        const QTextCursor cursor = controls(m_window).re_texto->textCursor();
        return QStringLiteral("%1 %2-%3")
            .arg(m_window->selectedNode()->caption())
            .arg(cursor.selectionStart())
            .arg(cursor.selectionEnd());
    }

private slots:
    void init() {
        setUpWindowTest();
        // A paste in a test that copied nothing sees an empty system clipboard, not what an
        // earlier test left there.
        QGuiApplication::clipboard()->clear();
    }
    void cleanup() { tearDownWindowTest(); }

    // ---- item clipboard ----

    void copyPutsTheOutlineOnTheSystemClipboard() {
        Tfrm_ppal* w = open({"A+", "  A1", "  A2", "B"});
        focus(controls(w).tv_lista, QStringLiteral("A"));
        trigger("copiar");
        // One tab per level, starting at one for the copied item, and CRLF line ends; B is outside
        // the selection and is not copied. Copying changes neither the outline nor the modified
        // flag.
        QCOMPARE(clipboardText(), QStringLiteral("\tA\r\n\t\tA1\r\n\t\tA2\r\n"));
        QCOMPARE(currentOutline(), QStringList({"A", "  A1", "  A2", "B"}));
        QVERIFY(!w->docModificado());
    }

    void twoPastesMakeIndependentSubtrees() {
        Tfrm_ppal* w = open({"A+", "  A1|first body", "  A2", "B"});
        w->selectNode(node(QStringLiteral("A2")));
        // A2 gets 60 % and a priority before the copy, so the pasted copies can be checked for
        // both.
        controls(w).tb_cumplido->setValue(60);
        w->action(QStringLiteral("prioridadalta"))->trigger();
        focus(controls(w).tv_lista, QStringLiteral("A"));
        trigger("copiar");
        w->selectNode(node(QStringLiteral("B")));
        // Each paste adds a copy of A as the last child of B, in order, while B stays selected and
        // closed.
        trigger("pegar");
        trigger("pegar");
        QCOMPARE(currentOutline(), QStringList({"A", "  A1", "  A2", "B", "  A", "    A1", "    A2",
                                                "  A", "    A1", "    A2"}));
        OutlineNode* b = node(QStringLiteral("B"));
        QCOMPARE(w->selectedNode(), b);
        QVERIFY(!b->expanded());
        QVERIFY(
            !controls(w).tb_cumplido->isEnabled()); // B's percentage now comes from its children
        // Percentages, priority marks and the roll-up came along.
        OutlineNode* pastedA2 = b->child(1)->child(1);
        QCOMPARE(pastedA2->nota().cumplido, 60);
        QCOMPARE(pastedA2->imageIndex(), progressImage(60));
        // Here prioridadalta shows as state index 2; prioridadbaja in
        // cutAsksNothingAndPasteRestores shows as 3.
        QCOMPARE(pastedA2->stateIndex(), 2);
        // Each pasted A rolls up A1 at 0 and A2 at 60 to 30, and B over its two copies at 30 also
        // gets 30, consistent with averaging the children.
        QCOMPARE(b->nota().cumplido, 30);
        QVERIFY(w->docModificado());

        // Editing one pasted body leaves the other and the original alone.
        w->selectNode(b->child(0)->child(0));
        focus(controls(w).re_texto);
        // The typed words go in at the start of the body, giving "edited first body".
        QTest::keyClicks(controls(w).re_texto, QStringLiteral("edited "));
        // Moving the selection to B writes the editor's text back to the item left, before the
        // three records are compared.
        w->selectNode(b);
        QCOMPARE(b->child(0)->child(0)->nota().texto(), QStringLiteral("edited first body"));
        QCOMPARE(b->child(1)->child(0)->nota().texto(), QStringLiteral("first body"));
        QCOMPARE(node(QStringLiteral("A1"))->nota().texto(), QStringLiteral("first body"));
    }

    void copyTakesTextStillInTheEditor() {
        Tfrm_ppal* w = open({"A", "B"});
        focus(controls(w).re_texto, QStringLiteral("A"));
        QTest::keyClicks(controls(w).re_texto, QStringLiteral("typed"));
        // "typed" is still only in the editor when the copy runs, so the copy must take the
        // editor's text along with the item.
        focus(controls(w).tv_lista);
        trigger("copiar");
        w->selectNode(node(QStringLiteral("B")));
        trigger("pegar");
        // The paste put A under B as its first child, and that copy's body holds the typed text.
        QCOMPARE(node(QStringLiteral("B"))->child(0)->nota().texto(), QStringLiteral("typed"));
    }

    void cutAsksNothingAndPasteRestores() {
        Tfrm_ppal* w = open({"A+", "  A1|body", "  A2", "B"});
        w->selectNode(node(QStringLiteral("A1")));
        controls(w).tb_cumplido->setValue(40);
        w->action(QStringLiteral("prioridadbaja"))->trigger();
        // Clears the modified flag so the next check sees only what the empty paste does.
        w->document()->markSaved();
        focus(controls(w).tv_lista);
        // An empty item clipboard pastes nothing, but the command still counts as a change.
        trigger("pegar");
        QCOMPARE(currentOutline(), QStringList({"A", "  A1", "  A2", "B"}));
        QVERIFY(w->docModificado());

        w->document()->markSaved();
        focus(controls(w).tv_lista, QStringLiteral("A1"));
        trigger("cortar");
        QCOMPARE(currentOutline(), QStringList({"A", "  A2", "B"}));
        // No confirmation is asked before the cut.
        QVERIFY(m_dialogs->asked.isEmpty());
        QVERIFY(w->docModificado());
        // A is rolled up again: its one child left is at 0 %.
        QCOMPARE(node(QStringLiteral("A"))->nota().cumplido, 0);
        // Only the cut item, at the first level.
        QCOMPARE(clipboardText(), QStringLiteral("\tA1\r\n"));

        focus(controls(w).tv_lista, QStringLiteral("B"));
        trigger("pegar");
        const OutlineNode* restored = node(QStringLiteral("B"))->lastChild();
        QCOMPARE(restored->caption(), QStringLiteral("A1"));
        QCOMPARE(restored->nota().texto(), QStringLiteral("body"));
        QCOMPARE(restored->nota().cumplido, 40);
        // prioridadbaja is stored as 2.
        QCOMPARE(restored->nota().prioridad, quint8(2));
        QCOMPARE(restored->stateIndex(), 3);
        QCOMPARE(node(QStringLiteral("A"))->nota().cumplido, 0); // rolled up by the paste
    }

    void cutAndCopyOutsideTreeAndEditorDoNothing() {
        Tfrm_ppal* w = open({"A|some text", "B"});
        // With the focus in the date field, copy and cut leave the system clipboard, the outline
        // and the body untouched.
        focus(controls(w).me_fecha, QStringLiteral("A"));
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        trigger("copiar");
        trigger("cortar");
        QCOMPARE(clipboardText(), QStringLiteral("kept"));
        QCOMPARE(currentOutline(), QStringList({"A", "B"}));
        QCOMPARE(controls(w).re_texto->toPlainText(), QStringLiteral("some text"));
        QVERIFY(!w->docModificado());
    }

    // ---- text clipboard ----

    void editorCutCopyAndPaste() {
        Tfrm_ppal* w = open({"A|one two", "B"});
        focus(controls(w).re_texto, QStringLiteral("A"));
        QTextCursor cursor = controls(w).re_texto->textCursor();
        cursor.setPosition(0);
        // Selects "one ", positions 0 to 4.
        cursor.setPosition(4, QTextCursor::KeepAnchor);
        controls(w).re_texto->setTextCursor(cursor);
        trigger("copiar");
        QCOMPARE(clipboardText(), QStringLiteral("one "));
        QVERIFY(!w->docModificado());
        trigger("cortar");
        QCOMPARE(controls(w).re_texto->toPlainText(), QStringLiteral("two"));
        // Cut changes the document, while the copy before it did not.
        QVERIFY(w->docModificado());
        controls(w).re_texto->moveCursor(QTextCursor::End);
        // With the caret at the end of "two", the paste gives "twoone ".
        trigger("pegar");
        // The paste reaches the record at once.
        QCOMPARE(node(QStringLiteral("A"))->nota().texto(), QStringLiteral("twoone "));
        QCOMPARE(currentOutline(), QStringList({"A", "B"}));
    }

    void pasteIntoTheEditorArrivesAsPlainText_data() {
        QTest::addColumn<QString>("focusOn");
        QTest::addColumn<bool>("byKeyboard");
        QTest::newRow("paste command, editor focused") << "re_texto" << false;
        QTest::newRow("paste command, date focused") << "me_fecha" << false;
        QTest::newRow("Ctrl+V in the editor") << "re_texto" << true;
    }
    void pasteIntoTheEditorArrivesAsPlainText() {
        QFETCH(QString, focusOn);
        QFETCH(bool, byKeyboard);
        Tfrm_ppal* w = open({"A|start:", "B"});
        // Picks the control by the row's name; even with the date field focused, the paste command
        // lands in the editor, as the expected editor text shows, and the date text stays as it
        // was.
        QWidget* control = focusOn == u"me_fecha" ? static_cast<QWidget*>(controls(w).me_fecha)
                                                  : controls(w).re_texto;
        focus(control, QStringLiteral("A"));
        // The caret goes to the end so the pasted text follows "start:".
        controls(w).re_texto->moveCursor(QTextCursor::End);
        const QString dateBefore = controls(w).me_fecha->text();
        QGuiApplication::clipboard()->setMimeData(richClipboard());
        if (byKeyboard)
            QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
        else
            trigger("pegar");

        QCOMPARE(controls(w).re_texto->toPlainText(), QStringLiteral("start:Big\nbold text"));
        QCOMPARE(controls(w).me_fecha->text(), dateBefore);
        // Walks every block and fragment: no heading level and no explicit font weight or point
        // size, so none of the HTML's formatting came along.
        for (QTextBlock block = controls(w).re_texto->document()->begin(); block.isValid();
             block = block.next()) {
            QCOMPARE(block.blockFormat().headingLevel(), 0);
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                const QTextCharFormat format = fragment.fragment().charFormat();
                QVERIFY2(!format.hasProperty(QTextFormat::FontWeight),
                         qPrintable(fragment.fragment().text()));
                QVERIFY(!format.hasProperty(QTextFormat::FontPointSize));
            }
        }
        QVERIFY(w->docModificado());
        w->selectNode(node(QStringLiteral("B")));
        // The committed record holds CRLF where the editor holds a plain line feed.
        QCOMPARE(node(QStringLiteral("A"))->nota().texto(),
                 QStringLiteral("start:Big\r\nbold text"));
    }

    void longTextPastesWhole() {
        Tfrm_ppal* w = open({"A"});
        focus(controls(w).re_texto, QStringLiteral("A"));
        QString text;
        // Builds "0 1 2 ..." until at least 40000 characters, so the whole text must arrive in
        // both the editor and the record with nothing cut off.
        for (int i = 0; text.size() < 40000; ++i)
            text += QString::number(i) + u' ';
        QGuiApplication::clipboard()->setText(text);
        trigger("pegar");
        QCOMPARE(controls(w).re_texto->toPlainText(), text);
        QCOMPARE(node(QStringLiteral("A"))->nota().texto(), text);
    }

    // ---- text to items ----

    void textToItems_data() {
        QTest::addColumn<bool>("erase");
        QTest::addColumn<QString>("bodyAfter");
        QTest::newRow("OK removes the text") << true << QStringLiteral("intro\r\n\r\nend");
        QTest::newRow("Cancel keeps it")
            << false << QStringLiteral("intro\r\n  first\r\n\r\n  second \r\n\tthird\r\nend");
    }
    void textToItems() {
        QFETCH(bool, erase);
        QFETCH(QString, bodyAfter);
        // S's body has the lines "intro", "  first", an empty line, "  second ", "\tthird" and
        // "end".
        Tfrm_ppal* w = open({"P+", "  S|intro/  first//  second /\tthird/end", "  T", "Q"});
        focus(controls(w).re_texto, QStringLiteral("S"));
        // The selection runs from just after "intro\n" to just before "\nend", covering the four
        // lines in between, the empty one included.
        const int start = int(QStringLiteral("intro\n").size());
        const int end = int(controls(w).re_texto->toPlainText().indexOf(QStringLiteral("\nend")));
        QTextCursor cursor = controls(w).re_texto->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        controls(w).re_texto->setTextCursor(cursor);
        w->document()->markSaved();
        // The queued answer is for the one question asked, whether to erase the selected text.
        m_dialogs->okCancel.push_back(erase);
        trigger("agregaritemtexto");

        // S has no children, so the items go to the end of S's own list.
        QCOMPARE(currentOutline(),
                 QStringList({"P", "  S", "  T", "    first", "  second", "  third", "Q"}));
        // The empty line gives no item, and the first new item's caption keeps its two leading
        // spaces.
        QCOMPARE(node(QStringLiteral("T"))->nextSibling()->caption(), QStringLiteral("  first"));
        QCOMPARE(m_dialogs->asked, QStringList({"BORRA EL TEXTO?"}));
        QCOMPARE(w->selectedNode(), node(QStringLiteral("S")));
        QVERIFY(w->docModificado());
        // On Cancel the editor keeps the same selection range.
        if (!erase) {
            QCOMPARE(controls(w).re_texto->textCursor().selectionStart(), start);
            QCOMPARE(controls(w).re_texto->textCursor().selectionEnd(), end);
        }
        w->selectNode(node(QStringLiteral("Q")));
        // With OK the selected lines are gone and "intro\r\n\r\nend" is left; read after moving to
        // Q so the editor's text is committed.
        QCOMPARE(node(QStringLiteral("S"))->nota().texto(), bodyAfter);
    }

    // Text-to-items is enabled exactly while the editor holds a selection,
    // kept so as the selection comes and goes.
    void textToItemsFollowsTheEditorSelection() {
        Tfrm_ppal* w = open({"S|one/two"});
        QAction* textToItems = w->action(QStringLiteral("agregaritemtexto"));
        focus(controls(w).re_texto, QStringLiteral("S"));
        // With only a caret and no selection, the command is disabled.
        QVERIFY(!textToItems->isEnabled());
        controls(w).re_texto->selectAll();
        QVERIFY(textToItems->isEnabled());
        QTextCursor cursor = controls(w).re_texto->textCursor();
        cursor.clearSelection();
        controls(w).re_texto->setTextCursor(cursor);
        QVERIFY(!textToItems->isEnabled());
    }

    // ---- find ----

    void findRunsThroughCaptionsAndBodiesAndWraps() {
        // "needle" is in A's body, only in the third item's caption, and in the bodies of B and C;
        // A1 has none.
        Tfrm_ppal* w = open({"A+|alpha needle", "  A1|nothing", "needle caption|body without",
                             "B|more needle text", "C|needle at the start"});
        FindDialog* dialog = openFind();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(w->selectedNode(), node(QStringLiteral("A")));
        // After C the search wraps back to A, asking nothing, as the empty question list confirms
        // below.
        const QStringList expected{"A 6-12", "needle caption 0-0", "B 5-11", "C 0-6", "A 6-12"};
        for (const QString& stop : expected) {
            findNext(dialog, QStringLiteral("needle"));
            QCOMPARE(shown(), stop);
        }
        // The search leaves the keyboard focus in the editor.
        QCOMPARE(w->focusWidget(), controls(w).re_texto);
        QVERIFY(m_dialogs->asked.isEmpty());
    }

    void findReadsTheEditorAndWritesBackTheItemLeft() {
        Tfrm_ppal* w = open({"A", "B|needle"});
        focus(controls(w).re_texto, QStringLiteral("A"));
        // A's text is typed and never committed before the search starts.
        QTest::keyClicks(controls(w).re_texto, QStringLiteral("a needle typed"));
        controls(w).re_texto->moveCursor(QTextCursor::Start);
        FindDialog* dialog = openFind();
        findNext(dialog, QStringLiteral("needle"));
        // The search reads the typed text from the editor: "needle" at 2 to 8 in "a needle typed".
        QCOMPARE(shown(), QStringLiteral("A 2-8"));
        findNext(dialog, QStringLiteral("needle"));
        QCOMPARE(shown(), QStringLiteral("B 0-6"));
        // Moving on to B wrote A's editor text back to its record.
        QCOMPARE(node(QStringLiteral("A"))->nota().texto(), QStringLiteral("a needle typed"));
    }

    void findCaseRules_data() {
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<QString>("stop");
        // The caption "Needle item" never matches "needle", whatever the options.
        QTest::newRow("match case off") << false << "B 0-6";
        // With match case on, nothing matches, so A stays selected with an empty editor selection;
        // with it off, the search skips the caption and stops at B's "NEEDLE".
        QTest::newRow("match case on") << true << "A 0-0";
    }
    void findCaseRules() {
        QFETCH(bool, matchCase);
        QFETCH(QString, stop);
        open({"A|x", "Needle item|no", "B|NEEDLE"});
        FindDialog* dialog = openFind();
        controls(dialog).cb_matchCase->setChecked(matchCase);
        findNext(dialog, QStringLiteral("needle"));
        QCOMPARE(shown(), stop);
    }

    void findShowsAChildOfACollapsedParent() {
        // P is closed and holds the only match; Q is open and R closed.
        Tfrm_ppal* w = open({"A|x", "P", "  child|the needle", "Q+", "  Q1", "R", "  R1"});
        const QList<bool> before = expandedStates(w->model()->tree());
        FindDialog* dialog = openFind();
        findNext(dialog, QStringLiteral("needle"));
        // The match is in the body "the needle", characters 4 to 10.
        QCOMPARE(shown(), QStringLiteral("child 4-10"));
        QVERIFY(node(QStringLiteral("P"))->expanded());
        // The record's flag and the view's open state agree for P.
        QVERIFY(controls(w).tv_lista->isExpanded(w->model()->indexOf(node(QStringLiteral("P")))));
        QList<bool> after = expandedStates(w->model()->tree());
        after[1] = false; // P, the only item that had to open
        QCOMPARE(after, before);
    }

    void findingNothingLeavesEverythingAsItWas() {
        Tfrm_ppal* w = open({"A+|x", "  A1|y", "P", "  P1|z", "  P2+", "    P21", "Q+", "  Q1"});
        OutlineView* view = controls(w).tv_lista;
        const QList<bool> before = expandedStates(w->model()->tree());
        focus(controls(w).re_texto, QStringLiteral("Q"));
        w->document()->markSaved();
        FindDialog* dialog = openFind();
        // "haystack" appears nowhere in the document.
        findNext(dialog, QStringLiteral("haystack"));
        QCOMPARE(w->selectedNode(), node(QStringLiteral("Q")));
        QCOMPARE(expandedStates(w->model()->tree()), before);
        w->model()->tree().forEach([&](OutlineNode* n) {
            // For every item, the view's open state still matches the record's flag.
            QCOMPARE(view->isExpanded(w->model()->indexOf(n)), n->expanded());
        });
        QVERIFY(m_dialogs->asked.isEmpty());
        // A search with no match asks nothing and leaves the document unmodified.
        QVERIFY(!w->docModificado());
    }

    void openingFindPrefillsFromTheSelection_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("findText");
        // "brown" fills the field; a bare caret gives an empty text and disables Find Next; a
        // selection from 0 to 3 keeps "last".
        QTest::newRow("selected words") << 4 << 9 << "brown";
        QTest::newRow("caret in the middle") << 4 << 4 << "";
        QTest::newRow("selection at the start keeps the last text") << 0 << 3 << "last";
    }
    void openingFindPrefillsFromTheSelection() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, findText);
        Tfrm_ppal* w = open({"A|the brown fox"});
        FindDialog* dialog = openFind();
        // "last" is set first so each row can tell a kept text from a replaced one.
        dialog->setFindText(QStringLiteral("last"));
        QTextCursor cursor = controls(w).re_texto->textCursor();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        controls(w).re_texto->setTextCursor(cursor);
        // Opening again while the dialog exists returns that same dialog.
        QCOMPARE(openFind(), dialog);
        QCOMPARE(dialog->findText(), findText);
        QCOMPARE(controls(dialog).bt_findNext->isEnabled(), !findText.isEmpty());
    }

    void findInAnEmptyTreeDoesNothing() {
        Tfrm_ppal* w = open({"A"});
        m_dialogs->okCancel.push_back(true);
        // OK to the delete question removes the only item, leaving the tree empty before Find is
        // tried.
        trigger("borrarnodo");
        QVERIFY(w->model()->tree().isEmpty());
        QCOMPARE(openFind(), nullptr);
    }

    // The find dialog speaks the program's language, English here.
    void findDialogFollowsTheLanguage() {
        // The language is stored before open() builds the window.
        writeStored(*m_settings, QStringLiteral("opciones"), QStringLiteral("idioma"),
                    QStringLiteral("english"));
        open({"A"});
        FindDialog* dialog = openFind();
        QStringList texts;
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            texts << label->text();
        for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
            texts << button->text();
        // The designed mnemonics stay; the buttons get letters of their own.
        QCOMPARE(texts, QStringList({"Fi&nd what:", "Match &case", "Match &whole word only",
                                     "&Find Next", "C&ancel"}));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Find"));
    }
};

QTEST_MAIN(TestClipboardFind)
#include "tst_clipboard_find.moc"
