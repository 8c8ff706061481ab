// The item tree against Qt's own: one table of interactions is played on the
// program's OutlineView and on a QTreeView, each over a document of its own
// read from the same outline, and after every step both must show the same
// current item, the same expanded items, and the same rows on screen with the
// same one drawn as selected. Where the program means to differ from
// QTreeView, the step says so and what each of them does.
#include "../support/outline_text.h"
#include "mainwindow/widgets/item_images.h"
#include "mainwindow/widgets/outline_model.h"
#include "mainwindow/widgets/outline_view.h"

#include <QTest>
#include <QTreeView>
#include <functional>
#include <memory>

namespace {

// Both views hold exactly this many rows, so a short outline already scrolls and pages.
constexpr int kRowsOnScreen = 6;

// Fifteen rows when shown as read: C and its subtree are closed.
const QStringList kLong{"A+",      "  A1", "  A2", "B+",   "  B1+",   "    B11",
                        "    B12", "  B2", "C",    "  C1", "    C11", "  C2",
                        "D+",      "  D1", "  D2", "E",    "F",       "G"};
// Four rows, and room below them.
const QStringList kShort{"A+", "  A1", "B", "  B1", "C"};

// One document shown in one of the two views.
struct Side {
    Side(std::unique_ptr<QAbstractItemView> shownIn, const QStringList& outline,
         std::function<bool(const QModelIndex&)> isExpanded)
        : view(std::move(shownIn)), expandedInView(std::move(isExpanded)) {
        auto tree = std::make_unique<OutlineTree>();
        buildOutline(*tree, outline);
        doc.load(std::move(tree), true);
        view->setModel(&model);
        view->setFrameShape(QFrame::NoFrame);
    }

    OutlineNode* node(const QString& caption) const {
        OutlineNode* found = findNode(doc.tree(), caption);
        if (!found)
            qFatal("no item %s", qPrintable(caption));
        return found;
    }
    QModelIndex index(const QString& caption) const { return model.indexOf(node(caption)); }
    OutlineNode* current() const { return model.nodeOf(view->currentIndex()); }
    QString currentCaption() const {
        return current() ? current()->caption() : QStringLiteral("-");
    }
    // The window's way of showing an item: it becomes current and comes into view.
    void select(OutlineNode* n) {
        const QModelIndex i = model.indexOf(n);
        view->setCurrentIndex(i);
        view->scrollTo(i);
    }

    // What the user sees: the current item, the expanded items of the
    // document, and the rows drawn top to bottom, each indented by its level
    // with its sign ("+" closed, "-" open) and in brackets when drawn selected.
    QString state() const {
        QStringList expanded;
        doc.tree().forEach([&](const OutlineNode* n) {
            if (n->hasChildren() && n->expanded())
                expanded << n->caption();
        });
        QStringList rows;
        const int height = view->viewport()->height();
        const int x = view->viewport()->width() / 2;
        for (int y = 0; y < height;) {
            const QModelIndex i = view->indexAt(QPoint(x, y));
            if (!i.isValid())
                break;
            const OutlineNode* n = model.nodeOf(i);
            QString row = QString(n->level() * 2, u' ');
            if (n->hasChildren())
                row += expandedInView(i) ? u'-' : u'+';
            row += n->caption();
            if (view->selectionModel()->isSelected(i))
                row = u'[' + row + u']';
            rows << row;
            y = std::max(y + 1, view->visualRect(i).bottom() + 1);
        }
        return QStringLiteral("current %1 | expanded %2 | outline %3 | screen %4")
            .arg(currentCaption(), expanded.join(u' '), outlineLines(doc.tree()).join(u','),
                 rows.join(u','));
    }

    OutlineDocument doc;
    OutlineModel model{&doc};
    std::unique_ptr<QAbstractItemView> view;
    std::function<bool(const QModelIndex&)> expandedInView;
};

// Gives the Qt view the expanded states the nodes hold, for the item at
// `index` and its subtree (the whole outline for the invalid index).
void showNodesExpanded(QTreeView& tree, const OutlineModel& model, const QModelIndex& index) {
    std::vector<QModelIndex> pending{index};
    while (!pending.empty()) {
        const QModelIndex i = pending.back();
        pending.pop_back();
        if (const OutlineNode* n = model.nodeOf(i); n && n->hasChildren())
            tree.setExpanded(i, n->expanded());
        for (int row = 0; row < model.rowCount(i); ++row)
            pending.push_back(model.index(row, 0, i));
    }
}

std::unique_ptr<Side> programSide(const QStringList& outline) {
    auto* view = new OutlineView;
    return std::make_unique<Side>(std::unique_ptr<QAbstractItemView>(view), outline,
                                  [view](const QModelIndex& i) { return view->isExpanded(i); });
}

// Qt's tree set up as the program's: one column, no header, single row
// selection, rows of the same height and delegate, the same indentation. Its expanded items follow
// its document's nodes both ways.
std::unique_ptr<Side> oracleSide(const QStringList& outline, int indentation) {
    auto* tree = new QTreeView;
    tree->setHeaderHidden(true);
    tree->setUniformRowHeights(true);
    tree->setItemDelegate(new OutlineDelegate(tree));
    tree->setIndentation(indentation);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    // By items: in a viewport of whole rows that shows what the program's
    // scrolling by pixels shows, where Qt's by pixels leaves the row it scrolls
    // to one pixel short of the bottom and a pixel of the row above at the top.
    tree->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    auto side =
        std::make_unique<Side>(std::unique_ptr<QAbstractItemView>(tree), outline,
                               [tree](const QModelIndex& i) { return tree->isExpanded(i); });
    OutlineDocument* doc = &side->doc;
    OutlineModel* model = &side->model;
    QObject::connect(tree, &QTreeView::expanded, model,
                     [=](const QModelIndex& i) { doc->setExpanded(model->nodeOf(i), true); });
    QObject::connect(tree, &QTreeView::collapsed, model,
                     [=](const QModelIndex& i) { doc->setExpanded(model->nodeOf(i), false); });
    QObject::connect(model, &OutlineModel::expandedChanged, tree, &QTreeView::setExpanded);
    // Items that come (back) into the outline, or move under another parent,
    // bring expanded states the Qt view has not seen announced.
    QObject::connect(model, &QAbstractItemModel::rowsInserted, tree,
                     [=](const QModelIndex& parent) { showNodesExpanded(*tree, *model, parent); });
    QObject::connect(model, &QAbstractItemModel::rowsMoved, tree,
                     [=](const QModelIndex&, int, int, const QModelIndex& destination) {
                         showNodesExpanded(*tree, *model, destination);
                     });
    showNodesExpanded(*tree, *model, {});
    return side;
}

} // namespace

class TestTreeOracle : public QObject {
    Q_OBJECT
private slots:
    void sameAsQtTree_data();
    void sameAsQtTree();
};

// Each step acts on both views. A step may end in a note where the program
// deliberately differs from QTreeView; the Qt view is then brought to the
// program's state, so the steps after compare like with like:
//   "| QTreeView: X; program: Y"  QTreeView's current item is X and the
//                                 program's Y; the Qt view is given Y as current.
//   "| scroll: why"               the program shows the current row whole,
//                                 QTreeView scrolls elsewhere (or not at all)
//                                 for the reason given; it is scrolled to the
//                                 program's top row.
//   "| highlight: why"            the program keeps its current row selected
//                                 where QTreeView clears the selection; the
//                                 Qt view's current row is selected again.
//
//   select X     the window shows X (current, scrolled to)
//   key K        a key press on the tree: Up Down Left Right Home End PageUp
//                PageDown, or + - * typed (shift+ and shift* as typed with
//                Shift on layouts that need it, keypad+ keypad- keypad*)
//   click X      a click on X's caption; sign X: on its expand sign
//   below        a click on the empty space below the last row
//   collapse X   the document closes X (as the program's own commands do)
//   delete [X]   the document deletes the current item, or X
//   moveUp moveDown indent outdent   the document moves the current item
//   undo redo    the document's undo or redo; the window selects the item it returns
void TestTreeOracle::sameAsQtTree_data() {
    QTest::addColumn<QStringList>("outline");
    QTest::addColumn<QStringList>("steps");

    QTest::newRow("up and down") << kLong
                                 << QStringList{"select A", "key Down", "key Down", "key Down",
                                                "key Down", "key Down", "key Down", "key Down",
                                                "key Down", "key Up",   "key Up"};
    QTest::newRow("home, end, pages")
        << kLong
        << QStringList{"select A",     "key End",    "key Home",   "key PageDown", "key PageDown",
                       "key PageDown", "key PageUp", "key PageUp", "key PageUp"};
    QTest::newRow("left closes and climbs, right opens and descends")
        << kLong << QStringList{"select B11", "key Left",  "key Left",  "key Left",  "key Left",
                                "key Right",  "key Right", "key Right", "key Right", "key Right"};
    QTest::newRow("+ - * typed") << kLong
                                 << QStringList{"select B1", "key -", "select B", "key -",
                                                "key *",     "key -", "key +",    "select C",
                                                "key +",     "key *", "key Down", "key Down",
                                                "key -"};
    QTest::newRow("+ * typed with shift")
        << kLong << QStringList{"select C", "key shift+", "select B1", "key -",     "select B",
                                "key -",    "key shift*", "key -",     "key shift+"};
    QTest::newRow("+ - * on the keypad")
        << kLong
        << QStringList{"select B1",   "key keypad-", "select B", "key keypad-", "key keypad*",
                       "key keypad-", "key keypad+", "select C", "key keypad+"};
    QTest::newRow("clicks on rows and signs")
        << kLong << QStringList{"click A1", "sign B", "sign B",   "sign B1", "sign B1", "sign B",
                                "click C",  "sign C", "click C1", "sign C1", "sign C1", "click A2"};
    QTest::newRow("collapsing an ancestor of the current item by its sign")
        // The program makes the closed item current, as the desktop's tree
        // controls do; QTreeView keeps the hidden item current.
        << kLong << QStringList{"select B11", "sign B1 | QTreeView: B11; program: B1", "key Down",
                                "select B2",  "sign B | QTreeView: B2; program: B",    "key Down",
                                "click A1",   "sign A | QTreeView: A1; program: A",    "key Down"};
    QTest::newRow("collapsing an ancestor of the current item from the document")
        << kLong
        << QStringList{"select B12", "collapse B | QTreeView: B12; program: B", "key Up",
                       "select D2",  "collapse D | QTreeView: D2; program: D",  "key Right"};
    QTest::newRow("a click below the rows")
        << kShort << QStringList{"select A1",
                                 "below | highlight: a tree never stands without a selection",
                                 "key Down",
                                 "click C",
                                 "below | highlight: a tree never stands without a selection",
                                 "key Up"};
    QTest::newRow("deleting the current item")
        << kLong
        << QStringList{"select B1",
                       "delete | scroll: QTreeView shows the next item while the deleted rows "
                       "are still there",
                       "delete",
                       "undo",
                       "undo",
                       "redo | scroll: QTreeView shows the next item while the deleted rows "
                       "are still there",
                       "select G",
                       "delete",
                       "select A2",
                       "delete",
                       "delete",
                       "undo",
                       "redo"};
    QTest::newRow("deleting a hidden item")
        << kLong << QStringList{"select B2",  "collapse B1", "delete B11", "key Up", "key Right",
                                "select B12", "key Left",    "key Up",     "undo"};
    QTest::newRow("deleting the hidden current item")
        << kLong
        << QStringList{"select B11",
                       "collapse B1 | QTreeView: B11; program: B1",
                       "delete B11",
                       "select B12",
                       "collapse B | QTreeView: B12; program: B",
                       "delete B12",
                       "undo",
                       "undo | scroll: the program keeps the current item in view as the undo "
                       "puts B11 above it, before the window selects B11"};
    QTest::newRow("moving the current item")
        << kLong
        << QStringList{"select B2", "moveUp",  "moveUp", "moveUp", "moveDown", "indent", "indent",
                       "outdent",   "outdent", "undo",   "undo",   "undo",     "redo",   "select G",
                       "moveUp",    "moveUp",  "indent", "undo",   "undo"};
    QTest::newRow("moving the current item out of sight")
        // The program keeps the current item in view after every change.
        << kLong
        << QStringList{"select A",
                       "moveDown",
                       "moveDown | scroll: QTreeView leaves the moved item out of sight",
                       "moveDown | scroll: QTreeView leaves the moved item out of sight",
                       "undo",
                       "redo",
                       "select G",
                       "moveUp",
                       "moveUp",
                       "moveUp",
                       "moveUp | scroll: QTreeView leaves the moved item out of sight",
                       "undo"};
}

void TestTreeOracle::sameAsQtTree() {
    QFETCH(QStringList, outline);
    QFETCH(QStringList, steps);

    const std::unique_ptr<Side> program = programSide(outline);
    const std::unique_ptr<Side> oracle =
        oracleSide(outline, static_cast<OutlineView*>(program->view.get())->indentation());
    for (Side* side : {program.get(), oracle.get()}) {
        side->view->show();
        QVERIFY(QTest::qWaitForWindowExposed(side->view.get()));
    }
    const int rowHeight = program->view->visualRect(program->model.index(0, 0)).height();
    QCOMPARE(oracle->view->visualRect(oracle->model.index(0, 0)).height(), rowHeight);
    for (Side* side : {program.get(), oracle.get()}) {
        side->view->resize(300, kRowsOnScreen * rowHeight);
        QCoreApplication::processEvents();
        QCOMPARE(side->view->viewport()->height(), kRowsOnScreen * rowHeight);
    }
    // Each view has the focus while it takes a step, as the tree a user works in does.
    const auto focus = [](Side& side) {
        side.view->activateWindow();
        side.view->setFocus();
        return QTest::qWaitForWindowActive(side.view.get()) && side.view->hasFocus();
    };
    for (Side* side : {program.get(), oracle.get()})
        QVERIFY(focus(*side));
    QCOMPARE(program->state(), oracle->state());

    const std::map<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> keys{
        {"Up", {Qt::Key_Up, {}}},
        {"Down", {Qt::Key_Down, {}}},
        {"Left", {Qt::Key_Left, {}}},
        {"Right", {Qt::Key_Right, {}}},
        {"Home", {Qt::Key_Home, {}}},
        {"End", {Qt::Key_End, {}}},
        {"PageUp", {Qt::Key_PageUp, {}}},
        {"PageDown", {Qt::Key_PageDown, {}}},
        {"+", {Qt::Key_Plus, {}}},
        {"-", {Qt::Key_Minus, {}}},
        {"*", {Qt::Key_Asterisk, {}}},
        {"shift+", {Qt::Key_Plus, Qt::ShiftModifier}},
        {"shift*", {Qt::Key_Asterisk, Qt::ShiftModifier}},
        {"keypad+", {Qt::Key_Plus, Qt::KeypadModifier}},
        {"keypad-", {Qt::Key_Minus, Qt::KeypadModifier}},
        {"keypad*", {Qt::Key_Asterisk, Qt::KeypadModifier}},
    };
    for (int s = 0; s < steps.size(); ++s) {
        const QStringList parts = steps[s].split(u'|');
        const QStringList words = parts[0].split(u' ', Qt::SkipEmptyParts);
        const QString& verb = words[0];
        const QString target = words.value(1);
        for (Side* side : {program.get(), oracle.get()}) {
            QVERIFY(focus(*side));
            QAbstractItemView& view = *side->view;
            OutlineDocument& doc = side->doc;
            const auto at = [&](const QString& caption) {
                return view.visualRect(side->index(caption));
            };
            if (verb == u"select") {
                side->select(side->node(target));
            } else if (verb == u"key") {
                const auto [key, modifiers] = keys.at(target);
                QTest::keyClick(&view, key, modifiers);
            } else if (verb == u"click" || verb == u"sign") {
                const QRect item = at(target);
                QVERIFY2(view.viewport()->rect().contains(item),
                         qPrintable(steps[s] + QStringLiteral(": not on screen")));
                QTest::mouseClick(
                    view.viewport(), Qt::LeftButton, {},
                    QPoint(verb == u"click" ? item.left() + 8 : item.left() - rowHeight / 2,
                           item.center().y()));
            } else if (verb == u"below") {
                QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                                  QPoint(40, view.viewport()->height() - 2));
            } else if (verb == u"collapse") {
                doc.setExpanded(side->node(target), false);
            } else if (verb == u"delete") {
                doc.removeItem(target.isEmpty() ? side->current() : side->node(target));
            } else if (verb == u"moveUp") {
                doc.moveUp(side->current());
            } else if (verb == u"moveDown") {
                doc.moveDown(side->current());
            } else if (verb == u"indent") {
                doc.indent(side->current());
            } else if (verb == u"outdent") {
                doc.outdent(side->current());
            } else if (verb == u"undo" || verb == u"redo") {
                if (OutlineNode* concerned = verb == u"undo" ? doc.undo() : doc.redo())
                    side->select(concerned);
            } else {
                QFAIL(qPrintable(QStringLiteral("unknown step ") + steps[s]));
            }
            QCoreApplication::processEvents();
        }
        const QString note = parts.value(1).trimmed();
        if (note.startsWith(u"highlight")) {
            QVERIFY(program->view->selectionModel()->isSelected(program->view->currentIndex()));
            oracle->view->selectionModel()->select(oracle->view->currentIndex(),
                                                   QItemSelectionModel::ClearAndSelect);
        } else if (note.startsWith(u"scroll")) {
            const QRect current = program->view->visualRect(program->view->currentIndex());
            QVERIFY2(program->view->viewport()->rect().contains(current),
                     qPrintable(steps[s] + QStringLiteral(": the current row is not shown")));
            const QModelIndex top = program->view->indexAt(QPoint(0, 0));
            oracle->view->scrollTo(oracle->index(program->model.nodeOf(top)->caption()),
                                   QAbstractItemView::PositionAtTop);
        } else if (!note.isEmpty()) {
            // "QTreeView: X; program: Y"
            const QStringList claims = note.split(u';');
            const QString theirs = claims[0].section(u':', 1).trimmed();
            const QString ours = claims.value(1).section(u':', 1).trimmed();
            QCOMPARE(oracle->currentCaption(), theirs);
            QCOMPARE(program->currentCaption(), ours);
            oracle->view->setCurrentIndex(oracle->index(ours));
        }
        const QString step = QStringLiteral("%1 %2: ").arg(s).arg(steps[s]);
        QCOMPARE(step + program->state(), step + oracle->state());
    }
}

QTEST_MAIN(TestTreeOracle)
#include "tst_tree_oracle.moc"
