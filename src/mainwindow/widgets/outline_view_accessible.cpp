/*
 * Presents the outline tree to assistive technology as a one-column table whose rows are the
 * view's shown rows, and reports changes of those rows to it. OutlineViewAccessible creates an
 * OutlineItemAccessible for a shown row on demand in child() and remembers its registered id per
 * node in m_items, so an item keeps its interface while its row moves; modelChange discards those
 * whose index no longer holds. An item stores only the view and its index, and reads its caption,
 * state and rectangle from them at each call. The view calls the functions in OutlineAccessibility
 * with shown row numbers, and the tree interface can only be created after install() has
 * registered the factory.
 */
#include "mainwindow/widgets/outline_view_accessible.h"

#include "language/messages.h"
#include "mainwindow/widgets/outline_model.h"
#include "mainwindow/widgets/outline_view.h"

#include <QItemSelection>

namespace {

// Qt asks this factory for any object; it answers only for an OutlineView widget and returns
// nullptr for everything else, leaving that object to other factories.
QAccessibleInterface* makeInterface(const QString& className, QObject* object) {
    if (className == QLatin1StringView("OutlineView") && object && object->isWidgetType())
        return new OutlineViewAccessible(static_cast<OutlineView*>(object));
    return nullptr;
}

// Each shown row of a selection once, in the order of the selection.
QList<int> shownRows(const OutlineView* view) {
    // Indexes inside collapsed items give row -1 and are left out, and the contains check drops
    // duplicates: selected indexes in rows 4, 4 and -1 give [4].
    QList<int> rows;
    if (!view->selectionModel())
        return rows;
    for (const QModelIndex& index : view->selectionModel()->selectedIndexes())
        if (const int row = view->shownRow(index); row >= 0 && !rows.contains(row))
            rows.append(row);
    return rows;
}

} // namespace

// ---- the tree ----

OutlineViewAccessible::OutlineViewAccessible(OutlineView* view)
    : QAccessibleWidget(view, QAccessible::Tree) {}

// The item interfaces were registered with QAccessible in child(), so the tree deletes them by id
// when it goes.
OutlineViewAccessible::~OutlineViewAccessible() {
    for (const QAccessible::Id id : std::as_const(m_items))
        QAccessible::deleteAccessibleInterface(id);
}

OutlineView* OutlineViewAccessible::view() const {
    return static_cast<OutlineView*>(widget());
}

int OutlineViewAccessible::childCount() const {
    // Without a model the tree reports no rows.
    return view()->model() ? view()->shownRowCount() : 0;
}

QAccessibleInterface* OutlineViewAccessible::child(int row) const {
    // A row out of range, including the -1 that shownRow gives for a hidden item, yields nullptr.
    const auto* model = qobject_cast<const OutlineModel*>(view()->model());
    const QModelIndex index = view()->shownIndex(row);
    if (!model || !index.isValid())
        return nullptr;
    const OutlineNode* node = model->nodeOf(index);
    if (const auto known = m_items.constFind(node); known != m_items.constEnd()) {
        auto* item = static_cast<OutlineItemAccessible*>(QAccessible::accessibleInterface(*known));
        // A kept interface is reused only if it still points at this very index, so a node address
        // that a new item reuses cannot inherit another item's interface.
        if (item && item->index() == index)
            return item;
        // The item it stood for was deleted, and this one took its place in memory.
        QAccessible::deleteAccessibleInterface(*known);
        m_items.erase(known);
    }
    // QAccessible owns the new interface; m_items keeps only its id, keyed by node.
    auto* item = new OutlineItemAccessible(view(), index);
    m_items.insert(node, QAccessible::registerAccessibleInterface(item));
    return item;
}

int OutlineViewAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // The child may be any interface, hence the dynamic_cast; one from another tree or whose item
    // is gone gives -1, and the row is looked up now, so it follows moves.
    const auto* item = dynamic_cast<const OutlineItemAccessible*>(child);
    return item && item->isValid() && item->table() == this ? item->rowIndex() : -1;
}

QAccessibleInterface* OutlineViewAccessible::childAt(int x, int y) const {
    // x and y are screen coordinates; a point outside the viewport has no child.
    const QPoint point = view()->viewport()->mapFromGlobal(QPoint(x, y));
    if (!view()->viewport()->rect().contains(point))
        return nullptr;
    return child(view()->shownRow(view()->indexAt(point)));
}

QAccessibleInterface* OutlineViewAccessible::focusChild() const {
    // The current item's interface, or nullptr while the current item is not among the shown rows.
    return child(view()->shownRow(view()->currentIndex()));
}

void* OutlineViewAccessible::interface_cast(QAccessible::InterfaceType type) {
    // Only the table interface is added, so readers can walk the rows; other types come from the
    // widget base.
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* OutlineViewAccessible::cellAt(int row, int column) const {
    // With a single column, any other column has no cell.
    return column == 0 ? child(row) : nullptr;
}

int OutlineViewAccessible::selectedCellCount() const {
    // One cell per row, so the selected cell count is the selected row count.
    return selectedRowCount();
}

QList<QAccessibleInterface*> OutlineViewAccessible::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    for (const int row : shownRows(view()))
        cells.append(child(row));
    return cells;
}

int OutlineViewAccessible::selectedRowCount() const {
    return int(shownRows(view()).size());
}

int OutlineViewAccessible::columnCount() const {
    return view()->model() ? 1 : 0;
}

int OutlineViewAccessible::rowCount() const {
    return childCount();
}

QList<int> OutlineViewAccessible::selectedRows() const {
    return shownRows(view());
}

bool OutlineViewAccessible::isRowSelected(int row) const {
    const QModelIndex index = view()->shownIndex(row);
    return index.isValid() && view()->selectionModel() &&
           view()->selectionModel()->isSelected(index);
}

bool OutlineViewAccessible::selectRow(int row) {
    const QModelIndex index = view()->shownIndex(row);
    if (!index.isValid())
        return false;
    // Selecting goes through the current item, which the view keeps selected; only a row out of
    // range fails.
    view()->setCurrentIndex(index);
    return true;
}

void OutlineViewAccessible::modelChange(QAccessibleTableModelChangeEvent* event) {
    // Rows only move: an item keeps its interface wherever it is shown. Only
    // the interfaces of deleted items go.
    if (event->modelChangeType() == QAccessibleTableModelChangeEvent::DataChanged)
        return;
    // Walks every kept interface, deleting the ones whose item has gone and dropping ids whose
    // interface no longer exists; erase returns the next entry, so the loop does not advance
    // there.
    for (auto known = m_items.begin(); known != m_items.end();) {
        auto* item = static_cast<OutlineItemAccessible*>(QAccessible::accessibleInterface(*known));
        if (item && item->isValid()) {
            ++known;
            continue;
        }
        if (item)
            QAccessible::deleteAccessibleInterface(*known);
        known = m_items.erase(known);
    }
}

// ---- an item ----

OutlineItemAccessible::OutlineItemAccessible(OutlineView* view, const QModelIndex& index)
    : m_view(view), m_index(index) {}

const OutlineNode* OutlineItemAccessible::node() const {
    const auto* model = qobject_cast<const OutlineModel*>(m_view->model());
    return model ? model->nodeOf(m_index) : nullptr;
}

int OutlineItemAccessible::level() const {
    // node() is called only once isValid has confirmed the view, its model and the index.
    return isValid() ? node()->level() : -1;
}

bool OutlineItemAccessible::isValid() const {
    // modelChange relies on this to tell the interfaces of deleted items from live ones.
    return m_view && m_view->model() && m_index.isValid();
}

QAccessibleInterface* OutlineItemAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(m_view.data());
}

QString OutlineItemAccessible::text(QAccessible::Text type) const {
    if (!isValid())
        return {};
    switch (type) {
    case QAccessible::Name: {
        // The name falls back to the displayed caption when the item sets no accessible text; text
        // types other than name and description are empty.
        const QString name = m_index.data(Qt::AccessibleTextRole).toString();
        return name.isEmpty() ? m_index.data(Qt::DisplayRole).toString() : name;
    }
    case QAccessible::Description:
        return m_index.data(Qt::AccessibleDescriptionRole).toString();
    default:
        return {};
    }
}

void OutlineItemAccessible::setText(QAccessible::Text type, const QString& text) {
    // Only the name of an editable item can be set, and it goes through the model's setData like a
    // typed rename.
    if (isValid() && type == QAccessible::Name && (m_index.flags() & Qt::ItemIsEditable))
        m_view->model()->setData(m_index, text);
}

QRect OutlineItemAccessible::rect() const {
    if (!isValid())
        return {};
    // visualRect is in viewport coordinates; adding the viewport's screen origin gives screen
    // coordinates, so (0,40,200,20) in a viewport at (100,300) becomes (100,340,200,20).
    const QRect inViewport = m_view->visualRect(m_index);
    if (inViewport.isNull())
        return {};
    return inViewport.translated(m_view->viewport()->mapToGlobal(QPoint(0, 0)));
}

int OutlineItemAccessible::rowIndex() const {
    return isValid() ? m_view->shownRow(m_index) : -1;
}

bool OutlineItemAccessible::isSelected() const {
    return isValid() && m_view->selectionModel() && m_view->selectionModel()->isSelected(m_index);
}

QAccessible::State OutlineItemAccessible::state() const {
    QAccessible::State state;
    if (!isValid())
        return state;
    const QRect inViewport = m_view->visualRect(m_index);
    // A row not shown or scrolled out of the viewport is reported invisible and offscreen.
    if (inViewport.isNull() || !m_view->viewport()->rect().intersects(inViewport)) {
        state.invisible = true;
        state.offscreen = true;
    }
    state.selected = isSelected();
    // Focused means current in the view, not that the view holds keyboard focus.
    state.focused = m_view->currentIndex() == QModelIndex(m_index);
    if (m_index.flags() & Qt::ItemIsSelectable) {
        state.selectable = true;
        state.focusable = true;
    }
    // Only items with children are expandable; their expanded state is read through the view from
    // the nodes.
    if (m_view->model()->hasChildren(m_index)) {
        state.expandable = true;
        state.expanded = m_view->isExpanded(m_index);
        state.collapsed = !state.expanded;
    }
    return state;
}

void* OutlineItemAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface*>(this);
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    // Items offer no other interface types.
    return nullptr;
}

const QString& OutlineItemAccessible::expandAction() {
    // Action names are fixed identifiers; localizedActionName and localizedActionDescription
    // supply the texts a user hears.
    static const QString name = QStringLiteral("expand");
    return name;
}

const QString& OutlineItemAccessible::collapseAction() {
    static const QString name = QStringLiteral("collapse");
    return name;
}

QStringList OutlineItemAccessible::actionNames() const {
    // Toggle comes first, then whichever of expand or collapse would change the item: a collapsed
    // item with children gives [toggle, expand].
    QStringList names{toggleAction()};
    if (isValid() && m_view->model()->hasChildren(m_index))
        names << (m_view->isExpanded(m_index) ? collapseAction() : expandAction());
    return names;
}

QString OutlineItemAccessible::localizedActionName(const QString& name) const {
    if (name == expandAction())
        return f_getTexto(Messages::accionExpandir);
    if (name == collapseAction())
        return f_getTexto(Messages::accionContraer);
    if (name == toggleAction())
        return f_getTexto(Messages::accionSeleccionar);
    return QAccessibleActionInterface::localizedActionName(name);
}

QString OutlineItemAccessible::localizedActionDescription(const QString& name) const {
    if (name == expandAction())
        return f_getTexto(Messages::accionExpandirHint);
    if (name == collapseAction())
        return f_getTexto(Messages::accionContraerHint);
    if (name == toggleAction())
        return f_getTexto(Messages::accionSeleccionarHint);
    return QAccessibleActionInterface::localizedActionDescription(name);
}

void OutlineItemAccessible::doAction(const QString& name) {
    if (!isValid())
        return;
    // Toggle makes the item current, which selects it; expand and collapse go through the view's
    // setExpanded.
    if (name == toggleAction())
        m_view->setCurrentIndex(m_index);
    else if (name == expandAction() || name == collapseAction())
        m_view->setExpanded(m_index, name == expandAction());
}

QStringList OutlineItemAccessible::keyBindingsForAction(const QString& name) const {
    // The keys are reported in the platform's own notation; toggle has no binding.
    if (name == expandAction())
        return {QKeySequence(Qt::Key_Right).toString(QKeySequence::NativeText)};
    if (name == collapseAction())
        return {QKeySequence(Qt::Key_Left).toString(QKeySequence::NativeText)};
    return {};
}

// ---- events ----

namespace OutlineAccessibility {

void install() {
    // The static initialiser runs once, so repeated calls register the factory only once.
    static const bool installed = (QAccessible::installFactory(makeInterface), true);
    Q_UNUSED(installed);
}

namespace {

void tableChanged(OutlineView* view, QAccessibleTableModelChangeEvent::ModelChangeType type,
                  int first, int count) {
    QAccessibleTableModelChangeEvent event(view, type);
    // A count of zero leaves the range unset, as for a reset; first 3 with count 2 reports rows 3
    // to 4.
    if (count > 0) {
        event.setFirstRow(first);
        event.setLastRow(first + count - 1);
        event.setFirstColumn(0);
        event.setLastColumn(0);
    }
    QAccessible::updateAccessibility(&event);
}

void rowEvent(OutlineView* view, QAccessible::Event type, int row) {
    QAccessibleEvent event(view, type);
    // The child is the shown row, matching the tree's child numbering.
    event.setChild(row);
    QAccessible::updateAccessibility(&event);
}

} // namespace

void rowsShown(OutlineView* view, int first, int count) {
    // Nothing is sent while no assistive technology listens, nor for an empty range.
    if (QAccessible::isActive() && count > 0)
        tableChanged(view, QAccessibleTableModelChangeEvent::RowsInserted, first, count);
}

void rowsHidden(OutlineView* view, int first, int count) {
    if (QAccessible::isActive() && count > 0)
        tableChanged(view, QAccessibleTableModelChangeEvent::RowsRemoved, first, count);
}

void rowsReset(OutlineView* view) {
    if (QAccessible::isActive())
        tableChanged(view, QAccessibleTableModelChangeEvent::ModelReset, 0, 0);
}

void expandedChanged(OutlineView* view, int row) {
    // Row -1 is an item not shown, which a reader cannot see change.
    if (!QAccessible::isActive() || row < 0)
        return;
    QAccessible::State changed;
    // Both flags are marked, since expanding turns one on and the other off.
    changed.expanded = true;
    changed.collapsed = true;
    QAccessibleStateChangeEvent event(view, changed);
    event.setChild(row);
    QAccessible::updateAccessibility(&event);
}

void currentChanged(OutlineView* view, const QModelIndex& current) {
    // As for any widget, the focus is announced only where it is.
    if (!QAccessible::isActive() || !view->hasFocus())
        return;
    // A current item inside a collapsed one has no row and is not announced.
    if (const int row = view->shownRow(current); row >= 0)
        rowEvent(view, QAccessible::Focus, row);
}

void selectionChanged(OutlineView* view, const QItemSelection& selected,
                      const QItemSelection& deselected) {
    if (!QAccessible::isActive())
        return;
    // One item is selected at a time: the first index of each side is all.
    if (!selected.isEmpty())
        if (const int row = view->shownRow(selected.first().topLeft()); row >= 0)
            rowEvent(view, QAccessible::SelectionAdd, row);
    if (!deselected.isEmpty())
        if (const int row = view->shownRow(deselected.first().topLeft()); row >= 0)
            rowEvent(view, QAccessible::SelectionRemove, row);
}

void nameChanged(OutlineView* view, const QModelIndex& index) {
    if (!QAccessible::isActive())
        return;
    // A renamed item that is not shown has no row to announce.
    if (const int row = view->shownRow(index); row >= 0)
        rowEvent(view, QAccessible::NameChanged, row);
}

} // namespace OutlineAccessibility
