// The item tree in the main window as a user meets it: the current item it
// keeps, what it scrolls into view, its keys and its mouse.
#include "../support/shown_rows.h"
#include "../support/window_controls.h"
#include "../support/window_fixture.h"
#include "document/outline_document.h"
#include "document/unt_funciones.h"
#include "language/messages.h"

#include <QAction>
#include <QMenu>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>
#include <QTextBlock>

namespace {

// Records the parts of a widget that were painted.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

} // namespace

class TestItemTree : public MainWindowTest {
    Q_OBJECT

    Tfrm_ppal* openOutline(const QStringList& lines) {
        OutlineTree tree = outlineOf(lines, newItemRecord());
        Tfrm_ppal* w = openDocument(tree);
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w))
            qFatal("the main window never became active");
        return w;
    }
    OutlineView* view() const { return controls(m_window).tv_lista; }
    QModelIndex indexOf(const char* caption) const {
        return m_window->model()->indexOf(node(QString::fromLatin1(caption)));
    }
    QString current() const {
        const OutlineNode* n = m_window->selectedNode();
        return n ? n->caption() : QString();
    }
    // The current item is the one highlighted, and it lies in the viewport.
    bool currentIsShownAndHighlighted() const {
        const QModelIndex index = view()->currentIndex();
        return index.isValid() && view()->selectionModel()->isSelected(index) &&
               view()->viewport()->rect().intersects(view()->visualRect(index));
    }
    QPoint expandSign(const char* caption) const {
        const QRect item = view()->visualRect(indexOf(caption));
        return QPoint(item.left() - view()->indentation() / 2, item.center().y());
    }
    void clickRow(const char* caption) const {
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {},
                          view()->visualRect(indexOf(caption)).center());
    }

private slots:
    void init() { setUpWindowTest(); }
    void cleanup() { tearDownWindowTest(); }

    // Closing an item above the current one makes the closed item current; a
    // delete or cut then takes that item, and the view keeps showing exactly
    // the document's rows through the undo.
    void collapsingAboveTheCurrentItemMakesItCurrent_data() {
        QTest::addColumn<bool>("cut");
        QTest::newRow("delete") << false;
        QTest::newRow("cut") << true;
    }
    void collapsingAboveTheCurrentItemMakesItCurrent() {
        QFETCH(bool, cut);
        Tfrm_ppal* w =
            openOutline({"Alpha+ | alpha body", "  Alpha one", "  Alpha two | two body", "Beta"});
        w->selectNode(node(QStringLiteral("Alpha two")));
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, expandSign("Alpha"));
        QVERIFY(!node(QStringLiteral("Alpha"))->expanded());
        QCOMPARE(current(), QStringLiteral("Alpha"));
        QVERIFY(currentIsShownAndHighlighted());
        QCOMPARE(controls(w).re_texto->toPlainText(), QStringLiteral("alpha body"));

        view()->setFocus();
        if (cut) {
            QTest::keyClick(view(), Qt::Key_X, Qt::ControlModifier);
        } else {
            m_dialogs->okCancel = {true};
            QTest::keyClick(view(), Qt::Key_Delete);
        }
        QCOMPARE(currentOutline(), QStringList({"Beta"}));
        QVERIFY(showsTheDocument(*view(), *w->model()));
        QCOMPARE(current(), QStringLiteral("Beta"));
        QVERIFY(currentIsShownAndHighlighted());

        // Typing reaches the item on show, and moving it works.
        controls(w).re_texto->setFocus();
        QTest::keyClicks(controls(w).re_texto, QStringLiteral("typed"));
        QCOMPARE(node(QStringLiteral("Beta"))->nota().texto(), QStringLiteral("typed"));
        view()->setFocus();
        QTest::keyClick(view(), Qt::Key_Down, Qt::ControlModifier);

        QTest::keyClick(view(), Qt::Key_Z, Qt::ControlModifier); // the text
        QTest::keyClick(view(), Qt::Key_Z, Qt::ControlModifier); // the delete or cut
        QCOMPARE(currentOutline(), QStringList({"Alpha", "  Alpha one", "  Alpha two", "Beta"}));
        QVERIFY(showsTheDocument(*view(), *w->model()));
        QVERIFY(currentIsShownAndHighlighted());
    }

    // Deleting the current item makes a neighbour current, as Qt's tree does:
    // the next sibling, else the previous one, else the parent.
    void deletingTheCurrentItemKeepsOneShown_data() {
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<QString>("after");
        QTest::newRow("next sibling") << "A1"
                                      << "A2";
        QTest::newRow("previous sibling") << "A2"
                                          << "A1";
        QTest::newRow("parent") << "B1"
                                << "B";
        QTest::newRow("top level") << "B"
                                   << "A";
    }
    void deletingTheCurrentItemKeepsOneShown() {
        QFETCH(QString, deleted);
        QFETCH(QString, after);
        Tfrm_ppal* w = openOutline({"A+", "  A1", "  A2", "B+", "  B1"});
        w->selectNode(node(deleted));
        m_dialogs->okCancel = {true};
        view()->setFocus();
        QTest::keyClick(view(), Qt::Key_Delete);
        QCOMPARE(current(), after);
        QVERIFY(showsTheDocument(*view(), *w->model()));
        QVERIFY(currentIsShownAndHighlighted());
    }

    // A click on the empty space below the rows keeps the current item
    // highlighted, and the commands still show what they act on.
    void clickBelowTheRowsKeepsTheCurrentItem() {
        openOutline({"A", "B", "C"});
        m_window->selectNode(node(QStringLiteral("B")));
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {},
                          QPoint(5, view()->viewport()->height() - 3));
        QCOMPARE(current(), QStringLiteral("B"));
        QVERIFY(currentIsShownAndHighlighted());
        QVERIFY(view()->hasFocus());
    }

    // After a move, an outdent, or the undo and redo of a move, the moved item
    // is on screen.
    void theMovedItemStaysInView_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("times");
        QTest::newRow("down") << "abajo" << 60;
        QTest::newRow("outdent") << "izquierda" << 1;
        QTest::newRow("undo of a move") << "undo" << 1;
        QTest::newRow("redo of a move") << "redo" << 1;
    }
    void theMovedItemStaysInView() {
        QFETCH(QString, command);
        QFETCH(int, times);
        QStringList lines{"first"};
        for (int i = 0; i < 40; ++i)
            lines << QStringLiteral("  child %1").arg(i);
        for (int i = 0; i < 80; ++i)
            lines << QStringLiteral("item %1").arg(i);
        lines[0] = QStringLiteral("first+");
        lines[1] = QStringLiteral("  moved");
        Tfrm_ppal* w = openOutline(lines);
        w->resize(700, 300);
        OutlineNode* moved = node(QStringLiteral("moved"));
        w->selectNode(moved);
        view()->setFocus();
        if (command == u"undo" || command == u"redo") {
            // Down past the first item's children, then the view scrolled away
            // from where the undo or redo puts the item.
            for (int i = 0; i < 60; ++i)
                w->document()->moveDown(moved);
            if (command == u"redo")
                QVERIFY(w->document()->undo());
            const char* away = command == u"redo" ? "child 39" : "item 79";
            view()->scrollTo(w->model()->indexOf(node(QString::fromLatin1(away))),
                             QAbstractItemView::PositionAtTop);
            QVERIFY(!currentIsShownAndHighlighted());
            w->action(command == u"redo" ? QStringLiteral("rehacer") : QStringLiteral("deshacer"))
                ->trigger();
        } else {
            for (int i = 0; i < times; ++i)
                w->action(command)->trigger();
        }
        QCOMPARE(current(), QStringLiteral("moved"));
        QVERIFY(currentIsShownAndHighlighted());
        QVERIFY(showsTheDocument(*view(), *w->model()));
    }

    // Whatever command changes the document, the view shows exactly its rows
    // afterwards, with the current item on screen, also when the view was
    // scrolled away from it.
    void everyCommandEndsWithTheCurrentItemInView_data() {
        QTest::addColumn<QString>("command");
        for (const char* command :
             {"agregarnodo", "derecha", "cortar", "pegar", "drop", "buscar", "agregaritemtexto"})
            QTest::newRow(command) << QString::fromLatin1(command);
    }
    void everyCommandEndsWithTheCurrentItemInView() {
        QFETCH(QString, command);
        QStringList lines{"first+"};
        for (int i = 0; i < 40; ++i)
            lines << QStringLiteral("  child %1").arg(i);
        for (int i = 0; i < 80; ++i)
            lines << QStringLiteral("item %1").arg(i);
        lines << QStringLiteral("target | one/needle/two");
        Tfrm_ppal* w = openOutline(lines);
        w->resize(700, 300);
        QPlainTextEdit* body = controls(w).re_texto;
        if (command == u"pegar") { // something in the item clipboard
            w->selectNode(node(QStringLiteral("child 3")));
            view()->setFocus();
            w->action(QStringLiteral("copiar"))->trigger();
        }
        w->selectNode(node(QStringLiteral("target")));
        view()->scrollTo(indexOf("first"), QAbstractItemView::PositionAtTop);
        view()->setFocus();
        if (command == u"drop") {
            w->tv_listaEndDrag(view()->visualRect(indexOf("first")).center());
        } else if (command == u"buscar") {
            w->selectNode(node(QStringLiteral("first")));
            w->action(command)->trigger();
            auto* dialog = w->findChild<FindDialog*>();
            controls(dialog).ed_findText->setText(QStringLiteral("needle"));
            QTest::mouseClick(controls(dialog).bt_findNext, Qt::LeftButton);
            dialog->close();
        } else if (command == u"agregaritemtexto") {
            QTextCursor lines(body->document());
            lines.setPosition(0);
            lines.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            body->setTextCursor(lines);
            m_dialogs->okCancel = {false};
            w->action(command)->trigger();
        } else {
            w->action(command)->trigger();
            if (QWidget* editor = QApplication::focusWidget();
                editor && editor->parentWidget() == view()->viewport())
                QTest::keyClick(editor, Qt::Key_Escape); // a new item's caption editor
        }
        QCOMPARE(current(), command == u"cortar"        ? QStringLiteral("item 79")
                            : command == u"agregarnodo" ? f_getTexto(Messages::nuevoItem)
                                                        : QStringLiteral("target"));
        QVERIFY(showsTheDocument(*view(), *w->model()));
        QVERIFY(currentIsShownAndHighlighted());
    }

    // An item fourteen levels deep, in a narrow panel, scrolls into view
    // sideways, and so does its caption editor.
    void aDeepItemScrollsIntoViewSideways() {
        QStringList lines;
        QString indent;
        for (int level = 0; level <= 14; ++level) {
            lines << indent + QStringLiteral("level %1+").arg(level);
            indent += QStringLiteral("  ");
        }
        Tfrm_ppal* w = openOutline(lines);
        findControl<QSplitter>(*w, "Splitter1")->setSizes({120, 600});
        QTRY_VERIFY(view()->viewport()->width() < 130);
        const QModelIndex deep = indexOf("level 14");
        w->selectNode(node(QStringLiteral("level 14")));
        QVERIFY(view()->horizontalScrollBar()->maximum() > 0);
        const QRect rect = view()->visualRect(deep);
        QVERIFY2(rect.left() >= 0 && rect.left() < view()->viewport()->width(),
                 qPrintable(QStringLiteral("item left at %1").arg(rect.left())));
        QCOMPARE(view()->indexAt(QPoint(rect.left() + 2, rect.center().y())), deep);
        w->action(QStringLiteral("nombrarnodo"))->trigger();
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(editor && editor->parentWidget() == view()->viewport());
        QVERIFY(view()->viewport()->rect().intersects(editor->geometry()));
        // Back to the first item: the view scrolls back to the left.
        QTest::keyClick(editor, Qt::Key_Escape);
        w->selectNode(node(QStringLiteral("level 0")));
        QCOMPARE(view()->visualRect(indexOf("level 0")).left(), view()->indentation());
    }

    // The expand keys of a desktop tree: typed and on the keypad.
    void expandKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("expanded"); // items open afterwards
        const int keypad = Qt::KeypadModifier;
        QTest::newRow("keypad +") << int(Qt::Key_Plus) << keypad << "A";
        QTest::newRow("typed + (shifted)") << int(Qt::Key_Plus) << int(Qt::ShiftModifier) << "A";
        QTest::newRow("typed +") << int(Qt::Key_Plus) << 0 << "A";
        QTest::newRow("keypad *") << int(Qt::Key_Asterisk) << keypad << "A A1";
        QTest::newRow("typed * (shifted)")
            << int(Qt::Key_Asterisk) << int(Qt::ShiftModifier) << "A A1";
        QTest::newRow("keypad -") << int(Qt::Key_Minus) << keypad << "";
        QTest::newRow("typed -") << int(Qt::Key_Minus) << 0 << "";
    }
    void expandKeys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, expanded);
        openOutline({"A", "  A1", "    A11", "B"});
        m_window->selectNode(node(QStringLiteral("A")));
        if (key == Qt::Key_Minus)
            m_window->document()->setExpanded(node(QStringLiteral("A")), true);
        view()->setFocus();
        QTest::keyClick(view(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QStringList open;
        for (const char* caption : {"A", "A1"})
            if (node(QString::fromLatin1(caption))->expanded())
                open << QString::fromLatin1(caption);
        QCOMPARE(open.join(u' '), expanded);
        QCOMPARE(current(), QStringLiteral("A"));
    }

    // Shift+F10 and the Menu key open the tree's popup at the current item.
    void popupFromTheKeyboard_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
        QTest::newRow("Menu") << int(Qt::Key_Menu) << 0;
    }
    void popupFromTheKeyboard() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        openOutline({"A", "B", "C"});
        m_window->selectNode(node(QStringLiteral("B")));
        view()->setFocus();
        QMenu* popup = controls(m_window).pm_tv_lista;
        QTimer::singleShot(0, popup, [popup] { popup->hide(); });
        QSignalSpy shown(popup, &QMenu::aboutToShow);
        QTest::keyClick(view(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_COMPARE(shown.count(), 1);
        QCOMPARE(current(), QStringLiteral("B"));
        const QRect row = view()->visualRect(indexOf("B"));
        const QPoint at = view()->viewport()->mapFromGlobal(popup->pos());
        QVERIFY2(qAbs(at.y() - row.bottom()) <= row.height(),
                 qPrintable(QStringLiteral("popup at %1, row at %2").arg(at.y()).arg(row.top())));
        popup->hide();
    }

    // Moving or deleting an item while its caption editor is open keeps the
    // focus in the tree, where undo keeps working; a move keeps the typed caption.
    void commandsWhileRenamingKeepTheFocusInTheTree_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QStringList>("undone");
        QTest::newRow("move up") << int(Qt::Key_Up) << QStringList{"A", "renamed", "B"}
                                 << QStringList{"A", "B", "renamed"};
        QTest::newRow("delete") << int(Qt::Key_Delete) << QStringList{"A", "  B"}
                                << QStringList{"A", "  B", "  renamed"};
    }
    void commandsWhileRenamingKeepTheFocusInTheTree() {
        QFETCH(int, key);
        QFETCH(QStringList, after);
        QFETCH(QStringList, undone);
        Tfrm_ppal* w = openOutline(key == Qt::Key_Up ? QStringList{"A", "B", "C"}
                                                     : QStringList{"A+", "  B", "  C"});
        w->selectNode(node(QStringLiteral("C")));
        view()->setFocus();
        QTest::keyClick(view(), Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(editor && editor->parentWidget() == view()->viewport());
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QStringLiteral("renamed"));
        m_dialogs->okCancel = {true};
        QTest::keyClick(editor, Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(currentOutline(), after);
        QVERIFY(view()->hasFocus());
        QVERIFY(currentIsShownAndHighlighted());
        QTest::keyClick(view(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(currentOutline(), undone);
        QVERIFY(view()->hasFocus());
    }

    // In the body, Ctrl+Up and Ctrl+Down move the caret by paragraph.
    void ctrlArrowsMoveTheCaretByParagraph_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("shift");
        // one\ntwo\nthree: "two" starts at 4, "three" at 8.
        QTest::newRow("up inside a paragraph") << int(Qt::Key_Up) << 6 << 4 << false;
        QTest::newRow("up at its start") << int(Qt::Key_Up) << 4 << 0 << false;
        QTest::newRow("down") << int(Qt::Key_Down) << 5 << 8 << false;
        QTest::newRow("down in the last") << int(Qt::Key_Down) << 9 << 13 << false;
        QTest::newRow("shift selects") << int(Qt::Key_Down) << 1 << 4 << true;
    }
    void ctrlArrowsMoveTheCaretByParagraph() {
        QFETCH(int, key);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, shift);
        Tfrm_ppal* w = openOutline({"A | one/two/three", "B"});
        w->selectNode(node(QStringLiteral("A")));
        QPlainTextEdit* body = controls(w).re_texto;
        body->setFocus();
        QTRY_VERIFY(body->hasFocus());
        QTextCursor cursor = body->textCursor();
        cursor.setPosition(from);
        body->setTextCursor(cursor);
        QTest::keyClick(body, Qt::Key(key),
                        shift ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
        QCOMPARE(body->textCursor().position(), to);
        QCOMPARE(body->textCursor().anchor(), shift ? from : to);
        QCOMPARE(currentOutline(), QStringList({"A", "B"}));
    }

    // Pasting into an item without children shows its expand sign at once.
    void aPasteShowsTheExpandSignAtOnce() {
        Tfrm_ppal* w = openOutline({"A", "B"});
        w->selectNode(node(QStringLiteral("B")));
        view()->setFocus();
        QTest::keyClick(view(), Qt::Key_C, Qt::ControlModifier);
        w->selectNode(node(QStringLiteral("A")));
        QCoreApplication::processEvents();
        PaintRecorder recorder(view()->viewport());
        QTest::keyClick(view(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(currentOutline(), QStringList({"A", "  B", "B"}));
        QTRY_VERIFY(recorder.painted.contains(expandSign("A")));
    }

    // A click on a parent's expand sign right after a click on one of its
    // items closes the parent, however quick.
    void quickClickOnAnExpandSign() {
        openOutline({"A+", "  A1", "B"});
        clickRow("A1");
        QCOMPARE(current(), QStringLiteral("A1"));
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, expandSign("A"));
        QVERIFY(!node(QStringLiteral("A"))->expanded());
        // A real double click on the sign opens and closes it again.
        QTest::mouseDClick(view()->viewport(), Qt::LeftButton, {}, expandSign("A"));
        QVERIFY(!node(QStringLiteral("A"))->expanded());
    }
};

QTEST_MAIN(TestItemTree)
#include "tst_item_tree.moc"
