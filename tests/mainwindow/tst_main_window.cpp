/*
 * Drives the main window, Tfrm_ppal, through the MainWindowTest fixture, with one Qt Test slot per
 * behaviour. Each test builds an outline from indented caption lines, opens it in a window and
 * acts on it through selections, actions looked up by object name, simulated keys and clicks, or
 * drag ends. It then checks the tree, the item records, the controls and the modified flag. The
 * fixture's dialog stub, m_dialogs, hands out answers queued before a command and records each
 * question asked, so a test sets answers first and reads asked afterwards. Saved documents land in
 * the temporary folder m_dir as doc.qnf, where readBytes compares them with documentBytes of an
 * expected tree.
 */
#include "../support/window_controls.h"
#include "../support/window_fixture.h"
#include "base/mnemonics.h"
#include "base/program_folder.h"
#include "document/document_file.h"
#include "document/outline_document.h"
#include "document/unt_funciones.h"
#include "language/unt_idioma.h"
#include "mainwindow/widgets/date_field.h"
#include "mainwindow/widgets/outline_model.h"
#include "mainwindow/widgets/outline_view.h"
#include "mainwindow/widgets/unt_f_main.h"
#include "settings/settings_store.h"
#include "settings/unt_help.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

namespace {

// Sample outline used by most tests. Two spaces of indent mark each level, and "=n" gives a leaf's
// percentage. A holds A1 (100), B (whose only child B1 is 30) and C (0), and D is a top-level leaf
// at 50.
const QStringList kSample{"A", "  A1=100", "  B", "    B1=30", "  C=0", "D=50"};
// The same sample as captions and indents only, the shape currentOutline() reports, so a command
// that changes nothing can be checked against it.
const QStringList kSampleOutline{"A", "  A1", "  B", "    B1", "  C", "D"};

} // namespace

// The fixture's init/cleanup pair gives each test a fresh window and settings. Helpers from the
// fixture (node, controls, currentOutline, openDocument) read and drive the window under test.
class TestMainWindow : public MainWindowTest {
    Q_OBJECT

    // Items as the program adds them, dated today: "caption" or "caption=percent".
    static OutlineTree newItems(const QStringList& lines) {
        // Every item gets newItemRecord(), so records differ only in caption and percentage unless
        // a test edits them afterwards.
        return outlineOf(lines, newItemRecord());
    }
    // Expands every item before opening, so each row has a visual rect and the move commands see
    // all siblings' subtrees.
    Tfrm_ppal* openSample() {
        // Building the tree from kSample gives openSample the same captions and percentages each
        // time it is called.
        OutlineTree tree = newItems(kSample);
        tree.expandAll();
        return openDocument(tree);
    }
    // The sample in an active window, B collapsed, C selected and its text
    // editor focused; nullptr when the window or the focus never came.
    Tfrm_ppal* editTheSampleItemC() {
        // Used by the tests that check what menu commands and Ctrl+arrows do while the body editor
        // holds the focus.
        Tfrm_ppal* w = openSample();
        w->activateWindow();
        // Focus cannot be moved to the editor in an inactive window, so the caller gets nullptr
        // and fails on QVERIFY(w).
        if (!QTest::qWaitForWindowActive(w))
            return nullptr;
        // B is collapsed through the document so that moving C up swaps it with B as a whole,
        // giving A1, C, B, B1.
        w->document()->setExpanded(node(QStringLiteral("B")), false);
        w->selectNode(node(QStringLiteral("C")));
        controls(w).re_texto->setFocus();
        QPlainTextEdit* editor = controls(w).re_texto;
        // Focus arrives asynchronously; qWaitFor polls the event loop until the editor reports it
        // or the timeout ends.
        return QTest::qWaitFor([editor] { return editor->hasFocus(); }) ? w : nullptr;
    }

private slots:
    // Qt Test calls init before every test function and every data row, so no window, dialog
    // answer or setting carries over between them.
    void init() { setUpWindowTest(); }
    // Qt Test runs cleanup after each test function and each data row, mirroring init.
    void cleanup() { tearDownWindowTest(); }

    // Every control a user can reach or press, every tool bar and the splitter
    // have a name that assistive technology reads (an interface's name can be
    // fixed when it is first asked for, as a tool bar's is).
    void everyControlHasAnAccessibleName() {
        Tfrm_ppal* w = openSample();
        QStringList unnamed;
        // findChildren searches recursively, so controls nested in tool bars, splitters and panels
        // are all checked.
        for (QWidget* control : w->findChildren<QWidget*>()) {
            // Buttons, tool bars and the splitter count even when they take no keyboard focus,
            // because they can be pressed or read by assistive technology.
            const bool reachable =
                control->focusPolicy() != Qt::NoFocus || qobject_cast<QAbstractButton*>(control) ||
                qobject_cast<QToolBar*>(control) || qobject_cast<QSplitter*>(control);
            // A control with a focus proxy hands its focus on, and its proxy is checked in its own
            // turn. Hidden controls and top-level windows are skipped.
            if (!control->isVisible() || control->isWindow() || !reachable || control->focusProxy())
                continue;
            // The interface is asked for here, which is also where a tool bar's name can be fixed
            // for the first time.
            const QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
            if (!iface || iface->text(QAccessible::Name).trimmed().isEmpty())
                unnamed << QStringLiteral("%1 (%2)").arg(control->objectName(),
                                                         control->metaObject()->className());
        }
        // On failure the message lists each unnamed control as "objectName (ClassName)" so it can
        // be found.
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    }

    // Opening a document and moving between items must leave its bytes and its modified flag
    // untouched, even for unusual dates and texts.
    void loadingAndLeavingItemsChangesNothing() {
        OutlineTree tree = newItems({"A", "  A1", "B"});
        tree.firstTopLevel()->setExpanded(true);
        Tnota& timed = findNode(tree, QStringLiteral("A1"))->nota();
        // A full date and time, down to seconds, checks that merely showing it in the date field
        // does not round it to a day.
        timed.setFechaValue(packFecha(QDateTime(QDate(2006, 7, 15), QTime(13, 45, 10))));
        // The text has CR LF breaks, an empty line and a no-break space, none of which may be
        // rewritten by passing through the editor.
        timed.setTexto(QStringLiteral("line one\r\n\r\nline\u00a0three\r\n"));
        // An unreadable date must survive selection too: the date field may show something, but
        // the record keeps "garbage".
        findNode(tree, QStringLiteral("B"))->nota().setFecha(QStringLiteral("garbage"));
        Tfrm_ppal* w = openDocument(tree);
        const QByteArray before = documentBytes(w->model()->tree());
        QVERIFY(!w->docModificado());
        // Selecting A1, B and A in turn and then returning loads each item into the editors and
        // flushes it back out again.
        for (const char* caption : {"A1", "B", "A", "A1", "B"})
            w->selectNode(node(QString::fromLatin1(caption)));
        // Writes the editor's current text back into the selected record, the path an edit would
        // take, so an unchanged text must stay byte-identical.
        w->f_actualizarTextoNodo();
        QCOMPARE(documentBytes(w->model()->tree()), before);
        QVERIFY(!w->docModificado());
    }

    // Choosing a day replaces even an unreadable stored date and marks the document modified.
    void pickedDayReplacesTheStoredDateTime() {
        OutlineTree tree = newItems({"A"});
        tree.firstTopLevel()->nota().setFecha(QStringLiteral("garbage"));
        Tfrm_ppal* w = openDocument(tree);
        controls(w).me_fecha->setDate(QDate(2006, 7, 15));
        // The expected value is the packed integer the program stores for that day; the comparison
        // is on the stored string.
        QCOMPARE(node(QStringLiteral("A"))->nota().fecha(), QStringLiteral("888078336"));
        QVERIFY(w->docModificado());
    }

    // A date typed in full over the whole field is taken whole; one that is
    // no date is refused where it stands, and the item keeps its date.
    void typedDateIsTakenWhole() {
        OutlineTree tree = newItems({"A"});
        tree.firstTopLevel()->nota().setFechaValue(packFecha(QDateTime(QDate(2026, 12, 5), {})));
        Tfrm_ppal* w = openDocument(tree);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        // The typing goes into the date picker's own line edit, where the user would type.
        QLineEdit* field = controls(w).me_fecha->lineEdit();
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        field->selectAll();
        // The date is typed in the locale's short format so the field can parse it whatever locale
        // the test runs under.
        const QString typed = QLocale().toString(QDate(2027, 1, 5), shortDateFormat());
        // With the whole text selected, the typed characters replace it entirely rather than
        // merging with the old date.
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(node(QStringLiteral("A"))->nota().fecha(),
                 f_fechaHoraAEntero(QDateTime(QDate(2027, 1, 5), QTime(0, 0))));
        field->selectAll();
        // There is no month 45 or day 45, so this text cannot parse in any order of day and month.
        QTest::keyClicks(field, QStringLiteral("45/45/2027"));
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(controls(w).me_fecha->isRefused());
        // The refused text stays in the field as typed rather than being reset, and the record
        // still holds the 2027-01-05 value.
        QCOMPARE(field->text(), QStringLiteral("45/45/2027"));
        QCOMPARE(node(QStringLiteral("A"))->nota().fecha(),
                 f_fechaHoraAEntero(QDateTime(QDate(2027, 1, 5), QTime(0, 0))));
    }

    // The editor produces a bare line break on Return; the record must receive CR LF between the
    // lines.
    void typedTextReachesTheRecordWithCrLf() {
        Tfrm_ppal* w = openDocument(newItems({"A", "B"}));
        controls(w).re_texto->setFocus();
        QTest::keyClicks(controls(w).re_texto, QStringLiteral("one"));
        QTest::keyClick(controls(w).re_texto, Qt::Key_Return);
        QTest::keyClicks(controls(w).re_texto, QStringLiteral("two"));
        // Typing alone marks the document modified before any other item is selected.
        QVERIFY(w->docModificado());
        w->selectNode(node(QStringLiteral("B")));
        // Checked after selecting B, once A's text has been taken from the editor into its record.
        QCOMPARE(node(QStringLiteral("A"))->nota().texto(), QStringLiteral("one\r\ntwo"));
    }

    // Moving the track bar on leaf C sets its percentage, its image and the rolled-up percentage
    // of its parent A.
    void trackBarWritesAndRollsUp() {
        Tfrm_ppal* w = openSample();
        w->selectNode(node(QStringLiteral("C")));
        QVERIFY(!w->docModificado());
        controls(w).tb_cumplido->setValue(60);
        QCOMPARE(node(QStringLiteral("C"))->nota().cumplido, 60);
        // The image index is the one the program chooses for 60 percent.
        QCOMPARE(node(QStringLiteral("C"))->imageIndex(), 8);
        // A is the integer mean of its children A1, B and C: B counts as its own value 30, so (100
        // + 30 + 60) / 3 = 63.
        QCOMPARE(node(QStringLiteral("A"))->nota().cumplido, (100 + 30 + 60) / 3);
        // Anything between 0 and 100 shows the done box as partially checked.
        QCOMPARE(controls(w).cb_cumplido->checkState(), Qt::PartiallyChecked);
        // The percent field may show a % sign and spaces, so only the number is compared.
        QCOMPARE(controls(w).lb_porc->text().remove(u'%').trimmed(), QStringLiteral("60"));
        QVERIFY(w->docModificado());
    }

    // The percent field clamps typed values, and the done box toggles a leaf between 0 and 100.
    void percentFieldAndDoneBox() {
        Tfrm_ppal* w = openSample();
        w->selectNode(node(QStringLiteral("D")));
        // D starts at 50, so the box begins partially checked.
        QCOMPARE(controls(w).cb_cumplido->checkState(), Qt::PartiallyChecked);
        controls(w).lb_porc->selectAll();
        QTest::keyClicks(controls(w).lb_porc, QStringLiteral("250"));
        // "250" is out of range and the record gets 100, which turns the box fully checked.
        QCOMPARE(node(QStringLiteral("D"))->nota().cumplido, 100);
        QCOMPARE(controls(w).cb_cumplido->checkState(), Qt::Checked);
        // Clicking a checked box clears it and sets the percentage to 0. A second click at 182
        // sets it back to 100.
        QTest::mouseClick(controls(w).cb_cumplido, Qt::LeftButton);
        QCOMPARE(node(QStringLiteral("D"))->nota().cumplido, 0);
        QCOMPARE(controls(w).cb_cumplido->checkState(), Qt::Unchecked);
        QTest::mouseClick(controls(w).cb_cumplido, Qt::LeftButton);
        QCOMPARE(node(QStringLiteral("D"))->nota().cumplido, 100);
        QCOMPARE(controls(w).cb_cumplido->checkState(), Qt::Checked);
    }

    // Shift+Enter breaks a line as Enter does: CR LF in the record, and the
    // file stays in Windows-1252.
    void everyLineBreakOfTheEditorIsCrLf() {
        Tfrm_ppal* w = openDocument(newItems({"A"}));
        w->selectNode(node(QStringLiteral("A")));
        controls(w).re_texto->setFocus();
        QTest::keyClicks(controls(w).re_texto, QStringLiteral("one"));
        // Shift+Return would otherwise insert a different kind of break in a plain text editor;
        // both variants must end up as CR LF.
        QTest::keyClick(controls(w).re_texto, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(controls(w).re_texto, QStringLiteral("two"));
        QTest::keyClick(controls(w).re_texto, Qt::Key_Return);
        QTest::keyClicks(controls(w).re_texto, QStringLiteral("three"));
        QCOMPARE(node(QStringLiteral("A"))->nota().texto(), QStringLiteral("one\r\ntwo\r\nthree"));
        // guardarExecute saves to the current document's path, doc.qnf in m_dir, and reports
        // whether it succeeded.
        QVERIFY(w->guardarExecute());
        const QByteArray saved = readBytes(m_dir->filePath(QStringLiteral("doc.qnf")));
        // The check searches the raw bytes, so it holds only if the breaks were written as CR LF
        // unconverted, followed by the bytes the format writes after a text.
        QVERIFY(saved.contains("one\r\ntwo\r\nthree\x01\x02\x03"));
    }

    // In the percent field and the date picker, paste puts the text into the
    // editor, and cut and copy leave the field alone.
    void clipboardKeysInTheFieldsReachTheEditor() {
        Tfrm_ppal* w = openDocument(newItems({"A=20"}));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->selectNode(node(QStringLiteral("A")));
        // The date is noted before the keys so the test can prove neither field took the pasted
        // text.
        const QDate date = controls(w).me_fecha->date();
        for (QWidget* field :
             std::initializer_list<QWidget*>{controls(w).lb_porc, controls(w).me_fecha}) {
            // Set again on each pass, so the second field pastes "55" as the first did.
            QGuiApplication::clipboard()->setText(QStringLiteral("55"));
            field->setFocus();
            QTRY_VERIFY(field->hasFocus());
            // Ctrl+V in either field inserts into the body editor, so two passes leave "5555"
            // there.
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            // Ctrl+X in a field must cut nothing from it, so the percentage stays 20 and the date
            // stays put.
            QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
        }
        QCOMPARE(node(QStringLiteral("A"))->nota().cumplido, 20);
        QCOMPARE(controls(w).me_fecha->date(), date);
        QCOMPARE(controls(w).lb_porc->text().remove(u'%').trimmed(), QStringLiteral("20"));
        QCOMPARE(controls(w).re_texto->toPlainText(), QStringLiteral("5555"));
    }

    // The window's command keys win over the editor's own: Ctrl+Insert adds an item.
    void commandKeysWinInTheEditor() {
        Tfrm_ppal* w = openDocument(newItems({"A"}));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        controls(w).re_texto->setFocus();
        QTRY_VERIFY(controls(w).re_texto->hasFocus());
        // Sent to the editor itself; if the editor consumed Ctrl+Insert as copy, no item would be
        // added.
        QTest::keyClick(controls(w).re_texto, Qt::Key_Insert, Qt::ControlModifier);
        // The new item is added after A with the program's default caption "NUEVO ITEM".
        QCOMPARE(currentOutline(), QStringList({"A", "NUEVO ITEM"}));
    }

    // A percentage counts once the entry is complete or the field is left.
    void percentFieldWaitsForTheWholeEntry() {
        // Each keystroke in the percent field must not commit: "7" alone would otherwise set A to
        // 7 before "5" arrives.
        Tfrm_ppal* w = openDocument(newItems({"A=20"}));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->selectNode(node(QStringLiteral("A")));
        controls(w).lb_porc->setFocus();
        QTRY_VERIFY(controls(w).lb_porc->hasFocus());
        controls(w).lb_porc->selectAll();
        QTest::keyClick(controls(w).lb_porc, Qt::Key_7);
        QCOMPARE(node(QStringLiteral("A"))->nota().cumplido, 20);
        QTest::keyClick(controls(w).lb_porc, Qt::Key_5);
        QCOMPARE(node(QStringLiteral("A"))->nota().cumplido, 20);
        // Return completes the entry, so 75 reaches the record only here.
        QTest::keyClick(controls(w).lb_porc, Qt::Key_Return);
        QCOMPARE(node(QStringLiteral("A"))->nota().cumplido, 75);
        controls(w).lb_porc->selectAll();
        // Three digits are a complete entry, so "100" commits without Return.
        QTest::keyClicks(controls(w).lb_porc, QStringLiteral("100"));
        QCOMPARE(node(QStringLiteral("A"))->nota().cumplido, 100);
    }

    void layoutOfTheStatusBarAndTrackBar() {
        Tfrm_ppal* w = openDocument(newItems({"A"}));
        // The values are the fixed sizes the window lays out for the first status panel and the
        // track bar.
        QCOMPARE(controls(w).sb_status1->width(), 50);
        QCOMPARE(controls(w).tb_cumplido->tickInterval(), 1);
    }

    // A parent's percentage is derived from its children, so its track bar, box and field are
    // locked. A leaf's are open.
    void parentPercentCannotBeEdited() {
        Tfrm_ppal* w = openSample();
        w->selectNode(node(QStringLiteral("B")));
        // B has the child B1, so its controls are disabled and its field is read-only.
        QVERIFY(!controls(w).tb_cumplido->isEnabled());
        QVERIFY(!controls(w).cb_cumplido->isEnabled());
        QVERIFY(controls(w).lb_porc->isReadOnly());
        w->selectNode(node(QStringLiteral("B1")));
        QVERIFY(controls(w).tb_cumplido->isEnabled());
        QVERIFY(!controls(w).lb_porc->isReadOnly());
    }

    void priorityToggles() {
        Tfrm_ppal* w = openSample();
        w->selectNode(node(QStringLiteral("D")));
        // The two priority actions act as toggles on the selected item's prioridad: alta sets 1,
        // baja sets 2 and pressing the active one again clears it to 0.
        QAction* alta = w->action(QStringLiteral("prioridadalta"));
        QAction* baja = w->action(QStringLiteral("prioridadbaja"));
        baja->trigger();
        QCOMPARE(node(QStringLiteral("D"))->nota().prioridad, quint8(2));
        QCOMPARE(node(QStringLiteral("D"))->stateIndex(), 3);
        alta->trigger();
        QCOMPARE(node(QStringLiteral("D"))->nota().prioridad, quint8(1));
        // Choosing high releases low, so at most one of the two stays checked.
        QVERIFY(alta->isChecked());
        QVERIFY(!baja->isChecked());
        alta->trigger();
        QCOMPARE(node(QStringLiteral("D"))->nota().prioridad, quint8(0));
        QCOMPARE(node(QStringLiteral("D"))->stateIndex(), -1);
        QVERIFY(!alta->isChecked());
        // Another item loads its own priority into the buttons.
        node(QStringLiteral("C"))->nota().prioridad = 2;
        w->selectNode(node(QStringLiteral("C")));
        QVERIFY(baja->isChecked());
    }

    // With no item to give a priority, a toggle only releases buttons: the low
    // one releases both, the high one itself alone.
    void priorityTogglesWithoutItem_data() {
        // Each row gives the buttons' states before the press and the states expected after it.
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<bool>("altaBefore");
        QTest::addColumn<bool>("bajaBefore");
        QTest::addColumn<bool>("altaAfter");
        QTest::addColumn<bool>("bajaAfter");
        // Pressing high while low is down: high's own toggle happens without touching low.
        QTest::newRow("high leaves low down") << "prioridadalta" << false << true << false << true;
        // Pressing low with high down releases both, as the comment above the data describes.
        QTest::newRow("low releases high") << "prioridadbaja" << true << false << false << false;
    }

    void priorityTogglesWithoutItem() {
        QFETCH(QString, pressed);
        QFETCH(bool, altaBefore);
        QFETCH(bool, bajaBefore);
        QFETCH(bool, altaAfter);
        QFETCH(bool, bajaAfter);
        Tfrm_ppal* w = openSample();
        // Loading an empty tree leaves no item, so the press has no record to change and the
        // document must stay unmodified.
        w->document()->load(std::make_unique<OutlineTree>(), true);
        QAction* alta = w->action(QStringLiteral("prioridadalta"));
        QAction* baja = w->action(QStringLiteral("prioridadbaja"));
        alta->setChecked(altaBefore);
        baja->setChecked(bajaBefore);
        // The press goes through trigger(), which also flips the checkable action's state before
        // the program reacts.
        w->action(pressed)->trigger();
        QCOMPARE(alta->isChecked(), altaAfter);
        QCOMPARE(baja->isChecked(), bajaAfter);
        QVERIFY(!w->docModificado());
    }

    // Each row names the item selected, the move command, the outline expected afterwards and
    // whether the document becomes modified. Rows that cannot move expect kSampleOutline and no
    // change.
    void restructuring_data() {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("result");
        QTest::addColumn<bool>("modified");
        // C moves above its previous sibling B, and B keeps its child B1.
        QTest::newRow("up swaps with a sibling")
            << "C"
            << "arriba" << QStringList{"A", "  A1", "  C", "  B", "    B1", "D"} << true;
        // D has no previous top-level sibling except the open A, so moving up places it inside A,
        // just before A's last child C.
        QTest::newRow("up into an expanded sibling's subtree")
            << "D"
            << "arriba" << QStringList{"A", "  A1", "  B", "    B1", "  D", "  C"} << true;
        // A1 is A's first child, so moving up lifts it out to stand before A at the top level.
        QTest::newRow("up on a first child leaves its parent")
            << "A1"
            << "arriba" << QStringList{"A1", "A", "  B", "    B1", "  C", "D"} << true;
        QTest::newRow("up on the first item") << "A"
                                              << "arriba" << kSampleOutline << false;
        QTest::newRow("down swaps with the next sibling")
            << "A1"
            << "abajo" << QStringList{"A", "  B", "    B1", "  A1", "  C", "D"} << true;
        QTest::newRow("down to the end of the list")
            << "B"
            << "abajo" << QStringList{"A", "  A1", "  C", "  B", "    B1", "D"} << true;
        QTest::newRow("down on the last sibling") << "C"
                                                  << "abajo" << kSampleOutline << false;
        // B leaves A and takes C, its following sibling, along as its own last child. D then
        // follows A at the top level.
        QTest::newRow("outdent takes the following siblings along")
            << "B"
            << "izquierda" << QStringList{"A", "  A1", "D", "B", "  B1", "  C"} << true;
        QTest::newRow("outdent of a top-level item") << "D"
                                                     << "izquierda" << kSampleOutline << false;
        // C becomes the last child of its previous sibling B, after B1.
        QTest::newRow("indent under the previous sibling")
            << "C"
            << "derecha" << QStringList{"A", "  A1", "  B", "    B1", "    C", "D"} << true;
        // A1 has no previous sibling to go under, so nothing moves.
        QTest::newRow("indent of a first child") << "A1"
                                                 << "derecha" << kSampleOutline << false;
    }
    void restructuring() {
        QFETCH(QString, selected);
        QFETCH(QString, command);
        QFETCH(QStringList, result);
        QFETCH(bool, modified);
        Tfrm_ppal* w = openSample();
        // B is closed for all rows so that it moves as one block and its child is not a target for
        // D.
        node(QStringLiteral("B"))->setExpanded(false);
        if (command == QStringLiteral("arriba") && selected == QStringLiteral("D"))
            w->document()->setExpanded(node(QStringLiteral("A")), true);
        w->selectNode(node(selected));
        // Some move commands act only when the tree has the focus, as menuMovesWhileEditing shows
        // for indent and outdent.
        controls(w).tv_lista->setFocus();
        w->action(command)->trigger();
        QCOMPARE(currentOutline(), result);
        QCOMPARE(w->docModificado(), modified);
        // Whatever happened, the moved item stays selected.
        QCOMPARE(w->selectedNode(), node(selected));
    }

    // A command that fails reaches the user through the general error report,
    // whether it comes from a menu, a key or a timer, and the program goes on
    // with the document as it was.
    void failingCommandsAreReported_data() {
        // Each row names the command to run and the file whose path the error report must contain.
        QTest::addColumn<QString>("command"); // an action, or the autosave timer
        QTest::addColumn<QString>("failedFile");
        // Opening bad.qnf fails on its content; the unsaved rename of D must survive the failed
        // open.
        QTest::newRow("open a damaged document") << "recuperar"
                                                 << "bad.qnf";
        // Saving fails because the backup path is taken by a folder, made at 397.
        QTest::newRow("save, its backup blocked") << "guardar"
                                                  << "doc.qnf~";
        QTest::newRow("autosave, its backup blocked") << "tm_autoguardado"
                                                      << "doc.qnf~";
    }
    void failingCommandsAreReported() {
        QFETCH(QString, command);
        QFETCH(QString, failedFile);
        Tfrm_ppal* w = openSample();
        const QString document = m_dir->filePath(QStringLiteral("doc.qnf"));
        // A folder where the document's backup goes: no save can keep one.
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("doc.qnf~")));
        QFile damaged(m_dir->filePath(QStringLiteral("bad.qnf")));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // A few valid-looking lines cut off mid-record, so reading stops with an error.
        damaged.write("0\r\n0\r\n1\r\nhalf");
        damaged.close();
        // An unsaved change, so the tests can see the document is neither saved nor replaced nor
        // marked clean.
        w->document()->rename(node(QStringLiteral("D")), QStringLiteral("D changed"));
        // Opening asks whether to save the change first; No lets the open go ahead without saving.
        m_dialogs->yesNoCancel = {UserDialogs::Answer::No}; // opening: leave the change unsaved
        // The file dialog answers with the damaged file's path.
        m_dialogs->fileNames = {damaged.fileName()};
        // Cleared so that asked holds only what this command reports.
        m_dialogs->asked.clear();
        if (command == u"tm_autoguardado") {
            QTimer* autosave = controls(w).tm_autoguardado;
            // A single-shot timer with interval 0 fires once on the next pass of the event loop,
            // as the autosave would on its own schedule.
            autosave->setSingleShot(true);
            autosave->start(0);
            // Autosave reports from inside the event loop, so QTRY_VERIFY keeps processing events
            // until a message is recorded.
            QTRY_VERIFY(!m_dialogs->asked.isEmpty());
        } else {
            w->action(command)->trigger();
        }
        QVERIFY(!m_dialogs->asked.isEmpty());
        // The report is the last question asked and must name the file with its full path in
        // m_dir.
        QVERIFY2(m_dialogs->asked.last().contains(QDir(m_dir->path()).filePath(failedFile)),
                 qPrintable(m_dialogs->asked.last()));

        QVERIFY(w->isVisible());
        // The window still points at doc.qnf, not at the damaged file.
        QCOMPARE(w->archivoActual(), document);
        QVERIFY(w->docModificado());
        const QStringList changed{"A", "  A1", "  B", "    B1", "  C", "D changed"};
        QCOMPARE(currentOutline(), changed);
        // The next command runs as ever.
        w->selectNode(node(QStringLiteral("A1")));
        controls(w).tv_lista->setFocus();
        // A later command still works: A1 moves down past B and its subtree.
        w->action(QStringLiteral("abajo"))->trigger();
        QCOMPARE(currentOutline(), QStringList({"A", "  B", "    B1", "  A1", "  C", "D changed"}));
    }

    void movedItemKeepsStateAndRollsUp() {
        Tfrm_ppal* w = openSample();
        OutlineNode* b = node(QStringLiteral("B"));
        // B gets priority 1 and keeps it when it is outdented.
        w->document()->setPrioridad(b, 1);
        w->selectNode(b);
        w->action(QStringLiteral("izquierda"))->trigger();
        // B remains open after the move in both the record and the view, at 438.
        QVERIFY(b->expanded());
        QCOMPARE(b->stateIndex(), 2);
        QVERIFY(controls(w).tv_lista->isExpanded(w->model()->indexOf(b)));
        // B now holds B1 (30) and C (0); A holds only A1 (100).
        QCOMPARE(b->nota().cumplido, 15);
        QCOMPARE(node(QStringLiteral("A"))->nota().cumplido, 100);
    }

    void addingItems() {
        Tfrm_ppal* w = openSample();
        w->selectNode(node(QStringLiteral("A1")));
        // The new item goes after the selected leaf's parent's last child, at A1's level, and is
        // selected.
        w->action(QStringLiteral("agregarnodo"))->trigger();
        QCOMPARE(currentOutline(),
                 QStringList({"A", "  A1", "  B", "    B1", "  C", "  NUEVO ITEM", "D"}));
        QCOMPARE(w->selectedNode()->caption(), QStringLiteral("NUEVO ITEM"));
        // The caption editor is either an index widget on the current row or a line edit inside
        // the view, depending on how the view opens it.
        QVERIFY(controls(w).tv_lista->indexWidget(controls(w).tv_lista->currentIndex()) ||
                controls(w).tv_lista->findChild<QLineEdit*>()); // the caption editor is open
        // A now has four children: (100 + 30 + 0 + 0) / 4 = 32.
        QCOMPARE(node(QStringLiteral("A"))->nota().cumplido, (100 + 30 + 0 + 0) / 4);
        QVERIFY(w->docModificado());
        // With an item that has children selected, the new item is its last child.
        w->selectNode(node(QStringLiteral("B")));
        // With B, which has children, selected, the new item becomes B's last child.
        w->action(QStringLiteral("agregarnodo"))->trigger();
        QCOMPARE(w->selectedNode()->parent(), node(QStringLiteral("B")));
        // B then averages B1 (30) and the new item (0): 15.
        QCOMPARE(node(QStringLiteral("B"))->nota().cumplido, 15);
    }

    void deletingAsksFirst() {
        Tfrm_ppal* w = openSample();
        w->selectNode(node(QStringLiteral("B")));
        // The confirmation is answered "cancel", so nothing is deleted and the document stays
        // unmodified.
        m_dialogs->okCancel = {false};
        w->action(QStringLiteral("borrarnodo"))->trigger();
        QCOMPARE(currentOutline(), kSampleOutline);
        QVERIFY(!w->docModificado());
        // The exact question shown before deleting an item with its subitems.
        QCOMPARE(m_dialogs->asked.last(),
                 QStringLiteral("SEGURO BORRA EL ITEM Y TODOS LOS SUBITEMS?"));
        m_dialogs->okCancel = {true};
        w->action(QStringLiteral("borrarnodo"))->trigger();
        // B goes together with its child B1, and some item stays selected.
        QCOMPARE(currentOutline(), QStringList({"A", "  A1", "  C", "D"}));
        QVERIFY(w->docModificado());
        QVERIFY(w->selectedNode());
    }

    // Delete in the tree deletes the selected item, asking first; in the body
    // it goes on deleting text.
    void deleteKeyDeletesItemsOnlyFromTheTree() {
        Tfrm_ppal* w = openSample();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->selectNode(node(QStringLiteral("B")));
        QPlainTextEdit* body = controls(w).re_texto;
        body->setFocus();
        QTRY_VERIFY(body->hasFocus());
        // In the body, Delete edits text: no question is asked and the outline is unchanged.
        QTest::keyClick(body, Qt::Key_Delete);
        QVERIFY(m_dialogs->asked.isEmpty());
        QCOMPARE(currentOutline(), kSampleOutline);

        // The tree's Delete asks the same question as the menu command; the answer is queued here
        // before the key.
        m_dialogs->okCancel = {true};
        controls(w).tv_lista->setFocus();
        QTRY_VERIFY(controls(w).tv_lista->hasFocus());
        QTest::keyClick(controls(w).tv_lista, Qt::Key_Delete);
        // value(0) yields an empty string if nothing was asked, so the comparison fails instead of
        // crashing.
        QCOMPARE(m_dialogs->asked.value(0),
                 QStringLiteral("SEGURO BORRA EL ITEM Y TODOS LOS SUBITEMS?"));
        QCOMPARE(currentOutline(), QStringList({"A", "  A1", "  C", "D"}));
    }

    // Keys people expect of any desktop program reach their commands, from
    // the tree and from the body alike, beside the designed keys.
    void commonKeysReachTheirCommands_data() {
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("inBody");
        // Each pair is a common desktop key and the action it must trigger.
        const std::pair<QKeySequence, const char*> keys[] = {
            {QKeySequence(Qt::CTRL | Qt::Key_N), "nuevodoc"},
            {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), "guardarcomo"},
            {QKeySequence(Qt::CTRL | Qt::Key_F), "buscar"},
            {QKeySequence(Qt::Key_F1), "help"},
        };
        // Builds two rows per key, one with the tree focused and one with the body focused, named
        // like "buscar in the body".
        for (const auto& [key, command] : keys)
            for (const bool inBody : {false, true})
                QTest::addRow("%s %s", command, inBody ? "in the body" : "in the tree")
                    << key << QString::fromLatin1(command) << inBody;
    }
    void commonKeysReachTheirCommands() {
        QFETCH(QKeySequence, key);
        QFETCH(QString, command);
        QFETCH(bool, inBody);
        Tfrm_ppal* w = openSample();
        QVERIFY(QTest::qWaitForWindowActive(w));
        // QSignalSpy counts the action's triggered signals, so exactly one emission means the key
        // neither failed nor fired twice.
        QSignalSpy triggered(w->action(command), &QAction::triggered);
        QWidget* control = inBody ? static_cast<QWidget*>(controls(w).re_texto)
                                  : static_cast<QWidget*>(controls(w).tv_lista);
        control->setFocus();
        QTRY_VERIFY(control->hasFocus());
        // keySequence sends the whole sequence to the focused control, where the editor could
        // otherwise swallow it.
        QTest::keySequence(control, key);
        QCOMPARE(triggered.count(), 1);
    }

    // The help command hands the page of the language to the desktop's opener;
    // a missing page, or an opener that cannot be started, is said and the
    // page named, never passed over in silence.
    void helpOpensItsPageOrSaysWhy_data() {
        // Each row says whether the help page exists, whether the opener can be started and what
        // text the message must contain; an empty text means no message.
        QTest::addColumn<bool>("pageThere");
        QTest::addColumn<bool>("openerStarts");
        QTest::addColumn<QString>("said");
        QTest::newRow("opened") << true << true << QString();
        // The opener that fails is named in the message, "xdg-open", the desktop opener the
        // program starts.
        QTest::newRow("no opener") << true << false << "xdg-open";
        QTest::newRow("no page") << false << true << "No se encuentra el archivo de ayuda";
    }
    void helpOpensItsPageOrSaysWhy() {
        QFETCH(bool, pageThere);
        QFETCH(bool, openerStarts);
        QFETCH(QString, said);
        Tfrm_ppal* w = openSample();
        // The page for the start topic is looked up under the services folder, so creating it
        // there is enough for the help command to find it.
        const QString page = helpFileName(m_services->folder(), HelpTopic::start);
        if (pageThere) {
            QVERIFY(QDir().mkpath(QFileInfo(page).path()));
            QFile file(page);
            // An empty file suffices, since only its existence is checked before the opener runs.
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // The fixture's process stub succeeds or fails to start according to this flag.
        m_startsSucceed = openerStarts;
        m_started.clear(); // the desktop's tools after the registration at start
        m_dialogs->asked.clear();
        w->action(QStringLiteral("help"))->trigger();
        // With the page there, exactly one detached command is started, helpCommand(page). Without
        // it, nothing is started.
        QCOMPARE(m_started,
                 pageThere ? QList<DetachedCommand>{helpCommand(page)} : QList<DetachedCommand>{});
        if (said.isEmpty()) {
            QCOMPARE(m_dialogs->asked, QStringList());
        } else {
            QCOMPARE(m_dialogs->asked.size(), 1);
            QVERIFY2(m_dialogs->asked.first().contains(said), qPrintable(m_dialogs->asked.first()));
            // The message shows the page path in native separators, so it matches what the user
            // sees.
            QVERIFY(m_dialogs->asked.first().contains(QDir::toNativeSeparators(page)));
        }
    }

    // The parent of a deleted or cut item holds the mean of the children it has
    // left, and the saved file says so; a parent left without children keeps
    // its percentage.
    void deletingAndCuttingRollUp_data() {
        // The same rolling-up rule holds for deleting and for cutting.
        QTest::addColumn<QString>("command");
        QTest::newRow("delete") << "borrarnodo";
        QTest::newRow("cut") << "cortar";
    }
    void deletingAndCuttingRollUp() {
        QFETCH(QString, command);
        // P averages done (100) and open (0), and Q has one child at 40.
        Tfrm_ppal* w = openDocument(newItems({"P+", "  done=100", "  open=0", "Q+", "  only=40"}));
        // (100 + 0) / 2 = 50 before any change.
        QCOMPARE(node(QStringLiteral("P"))->nota().cumplido, 50);
        // Two confirmations are answered yes in case each command asks.
        m_dialogs->okCancel = {true, true};
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        // Removing "open" leaves P with done alone, so P becomes 100. Removing "only" leaves Q
        // empty, and it keeps 40.
        for (const char* caption : {"open", "only"}) {
            w->selectNode(node(QString::fromLatin1(caption)));
            controls(w).tv_lista->setFocus();
            QTRY_VERIFY(controls(w).tv_lista->hasFocus());
            w->action(command)->trigger();
        }
        QCOMPARE(currentOutline(), QStringList({"P", "  done", "Q"}));
        QVERIFY(w->guardarExecute());
        // The saved file must match byte for byte the document of the expected tree, with the
        // recomputed percentages.
        QCOMPARE(readBytes(m_dir->filePath(QStringLiteral("doc.qnf"))),
                 documentBytes(newItems({"P+=100", "  done=100", "Q+=40"})));
    }

    // Chosen from a menu while the editor has the focus, indent and outdent
    // do nothing (their keys are the editor's word moves); up and down move
    // the item as from anywhere else.
    void menuMovesWhileEditing_data() {
        // Each row names a move command and the outline expected after choosing it from a menu
        // while the body has the focus.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("result");
        QTest::newRow("indent") << "derecha" << kSampleOutline;
        QTest::newRow("outdent") << "izquierda" << kSampleOutline;
        // Up works from the editor too: C swaps with the collapsed B.
        QTest::newRow("up") << "arriba" << QStringList{"A", "  A1", "  C", "  B", "    B1", "D"};
    }
    void menuMovesWhileEditing() {
        QFETCH(QString, command);
        QFETCH(QStringList, result);
        // Fails the test at 610 if the window or the editor's focus could not be obtained.
        Tfrm_ppal* w = editTheSampleItemC();
        QVERIFY(w);
        w->action(command)->trigger();
        QCOMPARE(currentOutline(), result);
    }

    void editorKeepsCtrlArrowsWhileFocused() {
        Tfrm_ppal* w = editTheSampleItemC();
        QVERIFY(w);
        // Ctrl+Up in the focused editor stays an editor key and moves no item.
        QTest::keyClick(controls(w).re_texto, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(currentOutline(), kSampleOutline);
        // While the editor has the focus, the up command has no shortcut at all, so it cannot
        // compete with the editor.
        QVERIFY(w->action(QStringLiteral("arriba"))->shortcuts().isEmpty());
        // Other item shortcuts stay in force.
        QVERIFY(!w->action(QStringLiteral("nombrarnodo"))->shortcuts().isEmpty());
        controls(w).tv_lista->setFocus();
        QTRY_VERIFY(controls(w).tv_lista->hasFocus());
        // Once the tree has the focus, the designed Ctrl+Up shortcut is back and moves C up.
        QCOMPARE(w->action(QStringLiteral("arriba"))->shortcut(),
                 QKeySequence(Qt::ControlModifier | Qt::Key_Up));
        QTest::keyClick(controls(w).tv_lista, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(currentOutline(), QStringList({"A", "  A1", "  C", "  B", "    B1", "D"}));
    }

    void dropZones() {
        Tfrm_ppal* w = openSample();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        OutlineView* view = controls(w).tv_lista;
        // D's row rectangle in viewport coordinates, the coordinates tv_listaEndDrag receives.
        const QRect d = view->visualRect(w->model()->indexOf(node(QStringLiteral("D"))));
        // Dropping C on D's label makes it D's last child; the former parent
        // is recomputed.
        w->selectNode(node(QStringLiteral("C")));
        // A point 4 pixels into D's row and halfway down falls on its label, which makes the
        // dragged item D's last child.
        w->tv_listaEndDrag(d.topLeft() + QPoint(4, d.height() / 2));
        QCOMPARE(currentOutline(), QStringList({"A", "  A1", "  B", "    B1", "D", "  C"}));
        // A keeps A1 (100) and B (30): (100 + 30) / 2 = 65.
        QCOMPARE(node(QStringLiteral("A"))->nota().cumplido, (100 + 30) / 2);
        // Dropping an item into its own subtree moves nothing but counts as a change.
        w = openSample();
        w->selectNode(node(QStringLiteral("A")));
        QVERIFY(!w->docModificado());
        const QRect b1 =
            controls(w).tv_lista->visualRect(w->model()->indexOf(node(QStringLiteral("B1"))));
        // B1 lies inside A's subtree, so A cannot be dropped there; the outline stays as it was
        // while the flag is set.
        w->tv_listaEndDrag(b1.center());
        QCOMPARE(currentOutline(), kSampleOutline);
        QVERIFY(w->docModificado());
        // Dragging an only child away leaves its former parent at 0 %.
        w->selectNode(node(QStringLiteral("B1")));
        // Two pixels above the viewport's bottom is below the last row, which makes the dragged
        // item the last top-level item.
        w->tv_listaEndDrag(
            QPoint(5, controls(w).tv_lista->viewport()->height() - 2)); // below the items
        QCOMPARE(currentOutline(), QStringList({"A", "  A1", "  B", "  C", "D", "B1"}));
        // B has no children left and shows 0 with image index 0.
        QCOMPARE(node(QStringLiteral("B"))->nota().cumplido, 0);
        QCOMPARE(node(QStringLiteral("B"))->imageIndex(), 0);
    }

    // Each row of the program's own tree shows its priority mark.
    void priorityMarksShowInTheTree() {
        OutlineTree tree = newItems({"high", "normal", "low"});
        tree.topLevel(0)->nota().prioridad = 1;
        tree.topLevel(2)->nota().prioridad = 2;
        Tfrm_ppal* w = openDocument(tree);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // A grab of the viewport as an image, read pixel by pixel below.
        const QImage shot = controls(w).tv_lista->viewport()->grab().toImage();
        // Counts the pixels in the leftmost 16 columns of an item's row that pass the given colour
        // test.
        const auto pixels = [&](const char* caption, auto isMarkColour) {
            const QRect row = controls(w).tv_lista->visualRect(w->model()->indexOf(node(caption)));
            int count = 0;
            for (int y = row.top(); y <= row.bottom(); ++y)
                for (int x = row.left(); x < row.left() + 16; ++x)
                    count += isMarkColour(shot.pixelColor(x, y));
            return count;
        };
        // Loose thresholds accept any strong red, so small antialiasing and style differences do
        // not matter.
        const auto red = [](const QColor& c) {
            return c.red() > 150 && c.green() < 100 && c.blue() < 100;
        };
        const auto blue = [](const QColor& c) { return c.blue() > 150 && c.red() < 100; };
        QVERIFY(pixels("high", red) > 10);
        QVERIFY(pixels("low", blue) > 10);
        // The normal item shows no mark in either colour.
        QCOMPARE(pixels("normal", red) + pixels("normal", blue), 0);
    }

    // Thirty thousand levels, every item open: the window opens the document
    // and shows its deepest item; nothing on the way recurses.
    void aDeepOutlineOpens() {
        OutlineTree tree;
        OutlineNode* parent = nullptr;
        // Each new item is the only child of the previous one, giving 30000 levels, each opened as
        // it is made.
        for (int level = 0; level < 30000; ++level) {
            parent = parent ? tree.addLastChild(parent, QStringLiteral("x"), newItemRecord())
                            : tree.addLastTopLevel(QStringLiteral("x"), newItemRecord());
            parent->setExpanded(true);
        }
        Tfrm_ppal* w = openDocument(tree);
        // The document holds all 30000 items.
        QCOMPARE(w->model()->tree().count(), 30000);
        OutlineNode* deepest = w->model()->tree().firstTopLevel();
        // Walks first children down; the chain has a single child per level, so this ends at the
        // last item created.
        while (deepest->hasChildren())
            deepest = deepest->firstChild();
        w->selectNode(deepest);
        QCOMPARE(w->selectedNode(), deepest);
        // repaint paints immediately instead of queueing, so painting the deep rows runs inside
        // the test.
        controls(w).tv_lista->repaint();
    }

    void textsFollowTheLanguage() {
        // The language is stored before the window opens, so its texts are chosen from the start.
        writeStored(*m_settings, QStringLiteral("opciones"), QStringLiteral("idioma"),
                    QStringLiteral("english"));
        Tfrm_ppal* w = openDocument(newItems({"A"}));
        // The action text may carry an & mnemonic, which withoutMnemonic strips before comparing.
        QCOMPARE(withoutMnemonic(w->action(QStringLiteral("buscar"))->text()),
                 QStringLiteral("Find"));
        QCOMPARE(controls(w).lb_fecha->text(), QStringLiteral("Date:"));
        // The move shortcuts are the designed ones whatever the language.
        QCOMPARE(w->action(QStringLiteral("derecha"))->shortcut(),
                 QKeySequence(Qt::ControlModifier | Qt::Key_Right));
    }

    void everyCommandHasItsOwnMnemonic_data() {
        // Every row runs the mnemonic check in one of the two languages.
        QTest::addColumn<QString>("language");
        QTest::newRow("espanol") << QStringLiteral("espanol");
        QTest::newRow("english") << QStringLiteral("english");
    }

    // Every command of the menus and popups is reachable with Alt: each menu
    // title and each visible command has a mnemonic unlike the others of its
    // menu, also once undo names a change and recent documents are listed.
    void everyCommandHasItsOwnMnemonic() {
        QFETCH(QString, language);
        // Stored before the window is opened so the menus are built in that language.
        writeStored(*m_settings, QStringLiteral("opciones"), QStringLiteral("idioma"), language);
        Tfrm_ppal* w = openSample();
        w->selectNode(findNode(w->model()->tree(), QStringLiteral("B")));
        // Moving B up gives undo a change to name, so its text includes that name.
        w->action(QStringLiteral("arriba"))->trigger();
        // Names with "&", a word like "Salir" and a subfolder test that recent entries keep their
        // text and get their own mnemonics.
        for (const char* name : {"Salir & co.qnf", "ayuda.qnf", "a/b.qnf"})
            w->recentFiles().f_agregarUltimo(m_dir->filePath(QString::fromUtf8(name)));
        // Containers checked: the menu bar, each of its menus and the two popups of the tree and
        // the body.
        QList<QWidget*> containers{w->menuBar()};
        for (QAction* title : w->menuBar()->actions())
            containers << title->menu();
        containers << findControl<QMenu>(*w, "pm_tv_lista")
                   << findControl<QMenu>(*w, "pm_re_texto");
        QSet<QAction*> inMenus;
        for (const QWidget* container : containers) {
            QSet<QChar> seen;
            for (QAction* entry : container->actions()) {
                // Separators and hidden commands are not reachable with Alt, so they are skipped.
                if (entry->isSeparator() || !entry->isVisible())
                    continue;
                inMenus << entry;
                // mnemonicOf gives a null character when the text has no mnemonic, which fails at
                // 748.
                const QChar key = mnemonicOf(entry->text());
                QVERIFY2(!key.isNull(), qPrintable(entry->text()));
                // A repeated key in one container is reported with the container's name and the
                // entry's text.
                QVERIFY2(!seen.contains(key),
                         qPrintable(container->objectName() + u' ' + entry->text()));
                seen << key;
            }
        }
        // Every visible action of the window must appear in at least one of the checked
        // containers.
        for (QAction* command : w->actions())
            QVERIFY2(!command->isVisible() || inMenus.contains(command),
                     qPrintable(command->objectName()));
        // The recent documents are listed as they are named, ampersand and all.
        QCOMPARE(withoutMnemonic(w->action(QStringLiteral("Ultimo1"))->text()),
                 m_dir->filePath(QStringLiteral("a/b.qnf")));
        QCOMPARE(withoutMnemonic(w->action(QStringLiteral("Ultimo3"))->text()),
                 m_dir->filePath(QStringLiteral("Salir & co.qnf")));
    }

    void damagedSettingsFallBackToDefaults() {
        // "wide" and "big" cannot be read as numbers, so the window falls back to its defaults.
        writeStored(*m_settings, QStringLiteral("posicion"), QStringLiteral("width"),
                    QStringLiteral("wide"));
        writeStored(*m_settings, QStringLiteral("fuentes"), QStringLiteral("nombre"),
                    QStringLiteral("DejaVu Sans"));
        writeStored(*m_settings, QStringLiteral("fuentes"), QStringLiteral("size"),
                    QStringLiteral("big"));
        Tfrm_ppal* w = openDocument(newItems({"A"}));
        // The default width, or the screen's where that is narrower.
        const int frame = w->frameGeometry().width() - w->width();
        const int screen = QGuiApplication::primaryScreen()->availableGeometry().width();
        // With a 1024 wide screen and a frame of 10, min(904, 1014) gives 904; narrower screens
        // give screen width minus frame.
        QCOMPARE(w->width(), std::min(904, screen - frame));
        // The font size falls back to 10 points when the stored size is unreadable.
        QCOMPARE(controls(w).re_texto->font().pointSize(), 10);
        // The window still finishes starting despite the damaged settings.
        QVERIFY(w->ventanaIniciada());
    }
};

// QTEST_MAIN builds main(), creating the application object and running each private slot as a
// test, with init and cleanup around it.
QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
