// Dragging items in the main window's tree with Qt's own drag: the pointer is
// pressed on an item, and moved and released by events from a timer while the
// drag runs, as a user's hand would.
#include "../support/window_controls.h"
#include "../support/window_fixture.h"
#include "document/outline_document.h"
#include "mainwindow/widgets/outline_model.h"
#include "mainwindow/widgets/outline_view.h"
#include "mainwindow/widgets/unt_f_main.h"

#include <QApplication>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

using Place = OutlineTree::Place;

// Where on an item's row the pointer goes.
enum class Spot { Label, Indentation, ExpandButton, RightOfLabel, BelowItems };

} // namespace

class TestTreeDrag : public MainWindowTest {
    Q_OBJECT

    OutlineView* m_view = nullptr;
    QPoint m_pointer; // viewport coordinates

    Tfrm_ppal* open(const OutlineTree& tree) {
        Tfrm_ppal* w = openDocument(tree);
        // Larger than the platform's small screen, with room right of the labels.
        w->resize(900, 480);
        findControl<QSplitter>(*w, "Splitter1")->setSizes({300, 600});
        w->show();
        if (!QTest::qWaitForWindowExposed(w))
            qFatal("the main window was not shown");
        m_view = controls(w).tv_lista;
        return w;
    }

    QPoint spot(const QString& caption, Spot where) const {
        if (where == Spot::BelowItems)
            return {m_view->indentation() + 5, m_view->viewport()->height() - 3};
        const QRect item = m_view->visualRect(m_window->model()->indexOf(node(caption)));
        const int y = item.center().y();
        switch (where) {
        case Spot::Label:
            return {item.left() + 4, y};
        case Spot::Indentation:
            return {item.left() - m_view->indentation() - 4, y};
        case Spot::ExpandButton:
            return {item.left() - m_view->indentation() / 2, y};
        case Spot::RightOfLabel:
        case Spot::BelowItems:
            break;
        }
        return {item.right() - 4, y};
    }

    QPoint onWindow(const QPoint& position) const {
        QWindow* window = m_view->window()->windowHandle();
        return window->mapFromGlobal(m_view->viewport()->mapToGlobal(position));
    }
    void moveTo(const QPoint& position) {
        m_pointer = position;
        QTest::mouseMove(m_view->window()->windowHandle(), onWindow(position));
    }

    // Presses on `caption`'s label and starts dragging it; then, while the
    // drag runs, calls `step` from a timer until it returns false, and drops
    // where the pointer then is. False when the drag never ran or never ended.
    bool drag(const QString& caption, const std::function<bool()>& step) {
        QWindow* window = m_view->window()->windowHandle();
        const QPoint from = spot(caption, Spot::Label);
        m_pointer = from;
        QTest::mousePress(window, Qt::LeftButton, {}, onWindow(from));
        bool dropped = false;
        QTimer timer;
        timer.setInterval(10);
        connect(&timer, &QTimer::timeout, this, [&] {
            if (step())
                return;
            timer.stop();
            QTest::mouseRelease(window, Qt::LeftButton, {}, onWindow(m_pointer));
            dropped = true;
        });
        timer.start();
        // The first move makes ready, and past the start distance the drag
        // begins; it returns once dropped.
        moveTo(from + QPoint(1, 0));
        moveTo(from + QPoint(QApplication::startDragDistance() + 2, 0));
        return dropped;
    }

private slots:
    void init() {
        setUpWindowTest();
        // A chosen language, so the first-run question does not close the window.
        writeStored(*m_settings, QStringLiteral("opciones"), QStringLiteral("idioma"),
                    QStringLiteral("espanol"));
    }
    void cleanup() {
        m_view = nullptr;
        tearDownWindowTest();
    }

    void indicatorShowsWhereTheDropGoes_data() {
        QTest::addColumn<QString>("dragged");
        QTest::addColumn<QString>("over");
        QTest::addColumn<Spot>("where");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<Place>("place");
        QTest::addColumn<QString>("destination"); // empty: the top level
        QTest::addColumn<QStringList>("outline"); // after the drop

        const QStringList unchanged{"A", "  A1", "  B", "    B1", "  C", "D"};
        QTest::newRow("label: last child") << "C"
                                           << "D" << Spot::Label << true << Place::LastChild << "D"
                                           << QStringList{"A", "  A1", "  B", "    B1", "D", "  C"};
        QTest::newRow("indentation: before")
            << "D"
            << "B1" << Spot::Indentation << true << Place::Before << "B1"
            << QStringList{"A", "  A1", "  B", "    D", "    B1", "  C"};
        QTest::newRow("expand button: last sibling")
            << "D"
            << "A1" << Spot::ExpandButton << true << Place::LastSibling << "A1"
            << QStringList{"A", "  A1", "  B", "    B1", "  C", "  D"};
        QTest::newRow("right of the label: last sibling")
            << "A1"
            << "B1" << Spot::RightOfLabel << true << Place::LastSibling << "B1"
            << QStringList{"A", "  B", "    B1", "    A1", "  C", "D"};
        QTest::newRow("below the items: end of the top level")
            << "B"
            << "" << Spot::BelowItems << true << Place::LastChild << ""
            << QStringList{"A", "  A1", "  C", "D", "B", "  B1"};
        QTest::newRow("onto itself")
            << "B"
            << "B" << Spot::RightOfLabel << false << Place::LastSibling << "B" << unchanged;
        QTest::newRow("into its own subtree")
            << "A"
            << "B1" << Spot::Label << false << Place::LastChild << "B1" << unchanged;
    }
    void indicatorShowsWhereTheDropGoes() {
        QFETCH(QString, dragged);
        QFETCH(QString, over);
        QFETCH(Spot, where);
        QFETCH(bool, shown);
        QFETCH(Place, place);
        QFETCH(QString, destination);
        QFETCH(QStringList, outline);
        OutlineTree tree = outlineOf({"A", "  A1", "  B", "    B1", "  C", "D"});
        tree.expandAll();
        Tfrm_ppal* w = open(tree);
        const QPoint target = spot(over, where);
        QVERIFY(m_view->viewport()->rect().contains(target));
        std::optional<OutlineView::DropTarget> indicator;
        QVERIFY(drag(dragged, [&] {
            if (m_pointer == target)
                return false;
            moveTo(target);
            indicator = m_view->dropIndicator();
            return true;
        }));
        QCOMPARE(indicator.has_value(), shown);
        if (shown) {
            QCOMPARE(indicator->place, place);
            QCOMPARE(w->model()->nodeOf(indicator->destination),
                     destination.isEmpty() ? nullptr : node(destination));
        }
        QCOMPARE(currentOutline(), outline);
        // A drop changes the document, also where it moved nothing.
        QVERIFY(w->docModificado());
        QVERIFY(!m_view->dropIndicator());
    }

    void dragNearTheBottomScrollsToRowsOutOfSight() {
        QStringList lines;
        for (int i = 0; i < 200; ++i)
            lines << QStringLiteral("item %1").arg(i);
        Tfrm_ppal* w = open(outlineOf(lines));
        // The scroll bars settle once the window is laid out.
        QTRY_VERIFY(!m_view->horizontalScrollBar()->isVisible());
        const QRect area = m_view->viewport()->rect();
        // Well inside, away from the bottom edge where the view scrolls.
        const QRect upper = area.adjusted(0, 0, 0, -area.height() / 3);
        const auto rowOf = [&](const char* caption) {
            return m_view->visualRect(w->model()->indexOf(node(QString::fromLatin1(caption))));
        };
        QVERIFY(!area.intersects(rowOf("item 120")));
        QScrollBar* bar = m_view->verticalScrollBar();
        std::optional<OutlineView::DropTarget> indicator;
        int restingAt = -1;  // the scroll bar's value when the drag came to rest
        int scrolledOn = -1; // and a while later
        int steps = 0;
        QVERIFY(drag("item 0", [&] {
            if (++steps > 3000)
                return false; // it never came into sight
            if (restingAt < 0 && !upper.contains(rowOf("item 120"))) {
                // Held near the bottom edge, the view scrolls on its own.
                if (m_pointer.y() != area.bottom() - 2)
                    moveTo({area.center().x(), area.bottom() - 2});
                return true;
            }
            if (restingAt < 0) {
                moveTo(spot(QStringLiteral("item 120"), Spot::Label));
                indicator = m_view->dropIndicator();
                restingAt = bar->value();
                steps = 0;
                return true;
            }
            // Away from the edges it stays where it is.
            if (steps < 30)
                return true;
            scrolledOn = bar->value();
            return false;
        }));
        QVERIFY(restingAt > 0);
        QCOMPARE(scrolledOn, restingAt);
        QVERIFY(indicator);
        QCOMPARE(indicator->place, Place::LastChild);
        QCOMPARE(w->model()->nodeOf(indicator->destination), node(QStringLiteral("item 120")));
        QCOMPARE(node(QStringLiteral("item 0"))->parent(), node(QStringLiteral("item 120")));
        // Once the drag is over nothing scrolls any more.
        const int dropped = bar->value();
        QTest::qWait(200);
        QCOMPARE(bar->value(), dropped);
    }
};

int main(int argc, char* argv[]) {
    // The offscreen platform ends every drag at once; the minimal one runs
    // Qt's own drag inside the program, as a desktop does.
    qputenv("QT_QPA_PLATFORM", "minimal:enable_fonts");
    QApplication app(argc, argv);
    TestTreeDrag test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tree_drag.moc"
