#include "../support/outline_text.h"
#include "document/outline_document.h"
#include "mainwindow/widgets/outline_model.h"
#include "mainwindow/widgets/outline_view.h"
#include "mainwindow/widgets/outline_view_accessible.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QTest>

namespace {

// A, B and D have children; B and D are closed. Shown: A A1 B C D.
const QStringList kOutline{"A+", "  A1", "  B", "    B1", "    B2", "  C", "D", "  D1"};

// An event as the view sent it; rows for a change of the table.
struct Sent {
    QAccessible::Event type = QAccessible::InvalidEvent;
    int child = -1;
    QAccessibleTableModelChangeEvent::ModelChangeType change =
        QAccessibleTableModelChangeEvent::DataChanged;
    int firstRow = -1;
    int lastRow = -1;
    QAccessible::State changed;
};

QList<Sent>& sent() {
    static QList<Sent> events;
    return events;
}

QObject*& watched() {
    static QObject* object = nullptr;
    return object;
}

void record(QAccessibleEvent* event) {
    if (event->object() != watched())
        return;
    Sent entry;
    entry.type = event->type();
    entry.child = event->child();
    if (event->type() == QAccessible::TableModelChanged) {
        // Qt applies a table's changes to its interface before any handler.
        const auto* change = static_cast<QAccessibleTableModelChangeEvent*>(event);
        entry.change = change->modelChangeType();
        entry.firstRow = change->firstRow();
        entry.lastRow = change->lastRow();
    }
    if (event->type() == QAccessible::StateChanged)
        entry.changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
    sent().append(entry);
}

// The last event of the type, or one of type InvalidEvent.
Sent last(QAccessible::Event type) {
    for (auto e = sent().crbegin(); e != sent().crend(); ++e)
        if (e->type == type)
            return *e;
    return Sent();
}

} // namespace

class TestOutlineAccessible : public QObject {
    Q_OBJECT

    OutlineDocument* m_document = nullptr;
    OutlineModel* m_model = nullptr;
    OutlineView* m_view = nullptr;

    OutlineNode* node(const QString& caption) const {
        return findNode(m_document->tree(), caption);
    }
    QModelIndex index(const QString& caption) const { return m_model->indexOf(node(caption)); }
    QAccessibleInterface* tree() const { return QAccessible::queryAccessibleInterface(m_view); }
    QStringList childNames() const {
        QStringList names;
        for (int i = 0; i < tree()->childCount(); ++i)
            names << tree()->child(i)->text(QAccessible::Name);
        return names;
    }

private slots:
    void initTestCase() {
        // The test runs twice: on a platform whose bridge to assistive technology
        // turns active once it reaches the accessibility bus, and offscreen,
        // where none listens (silentWhenNoneListens only).
        if (QGuiApplication::platformName() != QLatin1StringView("offscreen"))
            QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
        QAccessible::installUpdateHandler(record);
    }

    void init() {
        m_document = new OutlineDocument;
        auto tree = std::make_unique<OutlineTree>();
        buildOutline(*tree, kOutline);
        m_document->load(std::move(tree), true);
        m_model = new OutlineModel(m_document);
        m_view = new OutlineView;
        m_view->setModel(m_model);
        m_view->resize(300, 400);
        m_view->show();
        m_view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_view));
        m_view->setFocus();
        watched() = m_view;
        sent().clear();
    }

    void cleanup() {
        watched() = nullptr;
        delete m_view;
        delete m_model;
        delete m_document;
    }

    // The tree's children are its shown rows after every kind of change: each
    // named by its item, at its row, on its level, in the state its item is in.
    void childrenAreTheShownRows_data() {
        QTest::addColumn<int>("change");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("as loaded") << 0 << QStringList{"A", "A1", "B", "C", "D"};
        QTest::newRow("B expands") << 1 << QStringList{"A", "A1", "B", "B1", "B2", "C", "D"};
        QTest::newRow("A collapses") << 2 << QStringList{"A", "D"};
        QTest::newRow("an item is added in B, closed")
            << 3 << QStringList{"A", "A1", "B", "C", "D"};
        QTest::newRow("an item is added in A") << 4 << QStringList{"A", "A1", "B", "C", "new", "D"};
        QTest::newRow("A1 is deleted") << 5 << QStringList{"A", "B", "C", "D"};
        QTest::newRow("B moves up, closed") << 6 << QStringList{"A", "B", "A1", "C", "D"};
        QTest::newRow("B1 moves out of closed B, taking B2")
            << 7 << QStringList{"A", "A1", "B", "C", "B1", "B2", "D"};
        QTest::newRow("undo of a deletion") << 8 << QStringList{"A", "A1", "B", "C", "D"};
    }
    void childrenAreTheShownRows() {
        QFETCH(int, change);
        QFETCH(QStringList, shown);
        // Interfaces asked for before the change must follow their items.
        QAccessibleInterface* before = tree()->child(2);
        QCOMPARE(before->text(QAccessible::Name), QStringLiteral("B"));
        switch (change) {
        case 1:
            m_view->expand(index("B"));
            break;
        case 2:
            m_view->collapse(index("A"));
            break;
        case 3:
            m_document->addItem(node("B"), nullptr, QStringLiteral("new"), {});
            break;
        case 4:
            m_document->addItem(node("A"), nullptr, QStringLiteral("new"), {});
            break;
        case 5:
            m_document->removeItem(node("A1"));
            break;
        case 6:
            QVERIFY(m_document->moveUp(node("B")));
            break;
        case 7:
            QVERIFY(m_document->outdent(node("B1")));
            break;
        case 8:
            m_document->removeItem(node("A1"));
            m_document->undo();
            break;
        }
        QCOMPARE(childNames().join(u' '), shown.join(u' '));
        QCOMPARE(tree()->tableInterface()->rowCount(), shown.size());
        for (int row = 0; row < shown.size(); ++row) {
            QAccessibleInterface* item = tree()->child(row);
            const OutlineNode* n = node(shown[row]);
            QCOMPARE(item->role(), QAccessible::TreeItem);
            QCOMPARE(tree()->indexOfChild(item), row);
            QCOMPARE(item->tableCellInterface()->rowIndex(), row);
            QCOMPARE(tree()->tableInterface()->cellAt(row, 0), item);
            QCOMPARE(static_cast<OutlineItemAccessible*>(item)->level(), n->level());
            const QAccessible::State state = item->state();
            QCOMPARE(bool(state.expandable), n->hasChildren());
            QCOMPARE(bool(state.expanded), n->hasChildren() && n->expanded());
            QCOMPARE(bool(state.collapsed), n->hasChildren() && !n->expanded());
            QCOMPARE(item->rect(),
                     QRect(m_view->viewport()->mapToGlobal(QPoint(0, 0)),
                           m_view->visualRect(m_model->indexOf(n)).size())
                         .translated(m_view->visualRect(m_model->indexOf(n)).topLeft()));
        }
        if (shown.contains(QStringLiteral("B"))) {
            QCOMPARE(tree()->child(int(shown.indexOf(QStringLiteral("B")))), before);
        }
    }

    // The interface of a deleted item goes with it, and a new item where it
    // stood in memory gets an interface of its own.
    void deletedItemsLeaveNoInterface() {
        const QAccessible::Id a1 = QAccessible::uniqueId(tree()->child(1));
        m_document->removeItem(node("A1"));
        QVERIFY(!QAccessible::accessibleInterface(a1));
        m_document->undo();
        QAccessibleInterface* again = tree()->child(1);
        QCOMPARE(again->text(QAccessible::Name), QStringLiteral("A1"));
        QVERIFY(again->isValid());
    }

    // Events name the row the item is shown in, not its row among its siblings.
    void eventsCarryTheShownRow() {
        QVERIFY(QAccessible::isActive());
        m_view->expand(index("B"));
        sent().clear();
        // B2 is its parent's second child and the fifth shown row.
        m_view->setCurrentIndex(index("B2"));
        QCOMPARE(last(QAccessible::Focus).child, 4);
        QCOMPARE(last(QAccessible::SelectionAdd).child, 4);
        m_view->setCurrentIndex(index("C"));
        QCOMPARE(last(QAccessible::Focus).child, 5);
        QCOMPARE(last(QAccessible::SelectionRemove).child, 4);
        QCOMPARE(tree()->focusChild(), tree()->child(5));

        sent().clear();
        m_document->rename(node("B1"), QStringLiteral("renamed"));
        QCOMPARE(last(QAccessible::NameChanged).child, 3);
        QCOMPARE(tree()->child(3)->text(QAccessible::Name), QStringLiteral("renamed"));

        // Closing B hides rows 3 and 4 and changes B's state, in row 2.
        sent().clear();
        m_view->collapse(index("B"));
        const Sent hidden = last(QAccessible::TableModelChanged);
        QCOMPARE(hidden.change, QAccessibleTableModelChangeEvent::RowsRemoved);
        QCOMPARE(hidden.firstRow, 3);
        QCOMPARE(hidden.lastRow, 4);
        const Sent state = last(QAccessible::StateChanged);
        QCOMPARE(state.child, 2);
        QVERIFY(state.changed.expanded && state.changed.collapsed);

        sent().clear();
        m_view->expand(index("D"));
        const Sent shown = last(QAccessible::TableModelChanged);
        QCOMPARE(shown.change, QAccessibleTableModelChangeEvent::RowsInserted);
        QCOMPARE(shown.firstRow, 5);
        QCOMPARE(shown.lastRow, 5);
        QCOMPARE(last(QAccessible::StateChanged).child, 4);

        // Keys: Down to the next row, Left closes then climbs, Right opens.
        m_view->setCurrentIndex(index("A1"));
        sent().clear();
        QTest::keyClick(m_view, Qt::Key_Down);
        QCOMPARE(last(QAccessible::Focus).child, 2);
        QTest::keyClick(m_view, Qt::Key_Right);
        QCOMPARE(last(QAccessible::StateChanged).child, 2);
        QCOMPARE(childNames(), (QStringList{"A", "A1", "B", "renamed", "B2", "C", "D", "D1"}));
        QTest::keyClick(m_view, Qt::Key_Right);
        QCOMPARE(last(QAccessible::Focus).child, 3);
        QTest::keyClick(m_view, Qt::Key_Left);
        QCOMPARE(last(QAccessible::Focus).child, 2);

        // A move takes its rows out and puts them back: A1, row 1, goes past B's rows.
        sent().clear();
        m_document->moveDown(node("A1"));
        QList<std::tuple<int, int, int>> changes;
        for (const Sent& e : sent())
            if (e.type == QAccessible::TableModelChanged &&
                e.change != QAccessibleTableModelChangeEvent::ModelReset) // Qt's own, after a move
                changes << std::tuple(int(e.change), e.firstRow, e.lastRow);
        QCOMPARE(changes, (QList<std::tuple<int, int, int>>{
                              {int(QAccessibleTableModelChangeEvent::RowsRemoved), 1, 1},
                              {int(QAccessibleTableModelChangeEvent::RowsInserted), 4, 4}}));
        QCOMPARE(childNames(), (QStringList{"A", "B", "renamed", "B2", "A1", "C", "D", "D1"}));
    }

    // With no assistive technology the view sends nothing of its own.
    void silentWhenNoneListens() {
        if (QAccessible::isActive())
            QSKIP("for a platform with no accessibility bridge: tst_outline_accessible_inactive");
        m_view->setCurrentIndex(index("C"));
        m_view->expand(index("B"));
        m_document->addItem(node("A"), nullptr, QStringLiteral("new"), {});
        m_document->rename(node("A1"), QStringLiteral("renamed"));
        m_view->collapse(index("A"));
        for (const Sent& e : sent())
            QVERIFY2(e.child < 0 && e.type != QAccessible::TableModelChanged,
                     qPrintable(QStringLiteral("event %1 for child %2").arg(e.type).arg(e.child)));
    }

    // Selecting, expanding and renaming go through the view and the document.
    void actionsAndRenaming() {
        auto* b = tree()->child(2);
        QAccessibleActionInterface* actions = b->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames(), (QStringList{QAccessibleActionInterface::toggleAction(),
                                                      OutlineItemAccessible::expandAction()}));
        QVERIFY(!actions->localizedActionName(OutlineItemAccessible::expandAction()).isEmpty());
        actions->doAction(OutlineItemAccessible::expandAction());
        QVERIFY(node("B")->expanded());
        QCOMPARE(actions->actionNames().last(), OutlineItemAccessible::collapseAction());
        actions->doAction(OutlineItemAccessible::collapseAction());
        QVERIFY(!node("B")->expanded());

        actions->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(m_view->currentIndex(), index("B"));
        QVERIFY(b->state().selected && b->state().focused);
        QVERIFY(tree()->tableInterface()->selectRow(3));
        QCOMPARE(m_view->currentIndex(), index("C"));
        QCOMPARE(tree()->tableInterface()->selectedRows(), QList<int>{3});
        QCOMPARE(tree()->tableInterface()->selectedCells(), QList{tree()->child(3)});

        b->setText(QAccessible::Name, QStringLiteral("Bee"));
        QCOMPARE(node("Bee")->caption(), QStringLiteral("Bee"));
        QVERIFY(m_document->canUndo());
    }

    // Rows scrolled out of the viewport are children all the same, marked off screen.
    void rowsOutOfViewAreOffscreen() {
        for (int i = 0; i < 60; ++i)
            m_document->addItem(node("A"), nullptr, QStringLiteral("more"), {});
        QAccessibleInterface* first = tree()->child(0);
        QAccessibleInterface* lastItem = tree()->child(tree()->childCount() - 1);
        QVERIFY(!first->state().offscreen && !first->state().invisible);
        QVERIFY(lastItem->state().offscreen && lastItem->state().invisible);
        m_view->scrollTo(index("D"));
        QVERIFY(first->state().offscreen);
        QVERIFY(!lastItem->state().offscreen);
        QCOMPARE(tree()->childAt(lastItem->rect().center().x(), lastItem->rect().center().y()),
                 lastItem);
    }
};

QTEST_MAIN(TestOutlineAccessible)
#include "tst_outline_accessible.moc"
