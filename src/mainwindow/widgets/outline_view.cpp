#include "mainwindow/widgets/outline_view.h"

#include "mainwindow/widgets/item_images.h"
#include "mainwindow/widgets/outline_model.h"
#include "mainwindow/widgets/outline_view_accessible.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

namespace {

// The item after `node` and all its descendants in depth-first order.
const OutlineNode* following(const OutlineNode* node) {
    while (node && !node->nextSibling())
        node = node->parent();
    return node ? node->nextSibling() : nullptr;
}

} // namespace

OutlineView::OutlineView(QWidget* parent) : QAbstractItemView(parent) {
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    setMouseTracking(true); // hot tracking
    setContextMenuPolicy(Qt::DefaultContextMenu);
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollMode(ScrollPerPixel);
    setItemDelegate(new OutlineDelegate(this));
    OutlineAccessibility::install();
}

void OutlineView::setModel(QAbstractItemModel* model) {
    m_outline = qobject_cast<OutlineModel*>(model);
    Q_ASSERT(m_outline || !model);
    QAbstractItemView::setModel(model);
    if (!m_outline)
        return;
    connect(m_outline, &QAbstractItemModel::rowsAboutToBeMoved, this,
            [this](const QModelIndex& parent, int start) { beforeMove(parent, start); });
    connect(m_outline, &QAbstractItemModel::rowsMoved, this, &OutlineView::afterMove);
    connect(m_outline, &QAbstractItemModel::rowsRemoved, this,
            [this] { m_structureChanging = false; });
    connect(m_outline, &OutlineModel::expandedChanged, this, &OutlineView::nodeExpandedChanged);
    connect(m_outline->document(), &OutlineDocument::changed, this, &OutlineView::revealCurrent);
}

// ---- the shown rows ----

OutlineNode* OutlineView::nodeOf(const QModelIndex& index) const {
    return m_outline ? m_outline->nodeOf(index) : nullptr;
}

QModelIndex OutlineView::indexOf(const OutlineNode* node) const {
    return m_outline ? m_outline->indexOf(node) : QModelIndex();
}

bool OutlineView::isShown(const OutlineNode* node) const {
    for (const OutlineNode* p = node->parent(); p; p = p->parent())
        if (!p->expanded())
            return false;
    return true;
}

bool OutlineView::childrenShown(const OutlineNode* parent) const {
    return !parent || (parent->expanded() && isShown(parent));
}

int OutlineView::rowOf(const OutlineNode* node) const {
    if (!node || m_rows.empty() || !isShown(node))
        return -1;
    const int size = int(m_rows.size());
    const auto seen = [&](const OutlineNode* n) {
        const int row = m_rowHint.value(n, -1);
        return row >= 0 && row < size && m_rows[size_t(row)] == n ? row : -1;
    };
    if (const int row = seen(node); row >= 0)
        return row;
    // A change of structure moves later rows by the size of what it moved, so
    // an item is looked for near where it was last seen, or else after the
    // nearest ancestor whose row is known.
    int start = m_rowHint.value(node, -1);
    if (start < 0 || start >= size) {
        start = 0;
        for (const OutlineNode* p = node->parent(); p; p = p->parent())
            if (const int row = seen(p); row >= 0) {
                start = row;
                break;
            }
    }
    for (int distance = 0; start + distance < size || start - distance >= 0; ++distance) {
        for (const int row : {start + distance, start - distance}) {
            if (row >= 0 && row < size && m_rows[size_t(row)] == node) {
                if (m_rowHint.size() > 65536)
                    m_rowHint.clear();
                m_rowHint.insert(node, row);
                return row;
            }
        }
    }
    return -1;
}

void OutlineView::appendShown(const OutlineNode* node, std::vector<OutlineNode*>& rows) {
    // Depth-first without recursion: a deep outline costs no stack.
    std::vector<const OutlineNode*> pending{node};
    while (!pending.empty()) {
        const OutlineNode* n = pending.back();
        pending.pop_back();
        rows.push_back(const_cast<OutlineNode*>(n));
        if (n->expanded())
            for (int i = n->childCount() - 1; i >= 0; --i)
                pending.push_back(n->child(i));
    }
}

int OutlineView::endOfShown(int row) const {
    const OutlineNode* next = following(m_rows[size_t(row)]);
    int end = row + 1;
    while (end < int(m_rows.size()) && m_rows[size_t(end)] != next)
        ++end;
    return end;
}

int OutlineView::insertionRow(const OutlineNode* node) const {
    // The item goes right before whatever follows it in the outline.
    const OutlineNode* next = following(node);
    const int row = next ? rowOf(next) : -1;
    return row >= 0 ? row : int(m_rows.size());
}

void OutlineView::showRows(int at, const std::vector<OutlineNode*>& rows) {
    m_rows.insert(m_rows.begin() + at, rows.begin(), rows.end());
    if (!m_moving) // a move lays out once, when its rows are back
        updateGeometries();
    viewport()->update();
    OutlineAccessibility::rowsShown(this, at, int(rows.size()));
}

void OutlineView::hideRows(int from, int to) {
    m_rows.erase(m_rows.begin() + from, m_rows.begin() + to);
    // A scroll range shorter by the rows of a move would pull the view up at
    // the end of the list, and it would stay there when they come back.
    if (!m_moving)
        updateGeometries();
    viewport()->update();
    OutlineAccessibility::rowsHidden(this, from, to - from);
}

void OutlineView::reset() {
    QAbstractItemView::reset();
    m_rows.clear();
    m_rowHint.clear();
    m_labelWidths.clear();
    m_moving = nullptr;
    m_movingRows.clear();
    if (m_outline) {
        const OutlineTree& tree = m_outline->tree();
        for (int i = 0; i < tree.topLevelCount(); ++i)
            appendShown(tree.topLevel(i), m_rows);
    }
    updateGeometries();
    viewport()->update();
    OutlineAccessibility::rowsReset(this);
}

void OutlineView::rowsInserted(const QModelIndex& parent, int start, int end) {
    OutlineNode* holder = nodeOf(parent);
    m_revealPending = true;
    m_labelWidths.clear(); // a new item may stand where a freed one was measured
    if (childrenShown(holder)) {
        // From the last, so that what follows each one is already shown.
        for (int i = end; i >= start; --i) {
            const OutlineNode* node = m_outline->tree().child(holder, i);
            std::vector<OutlineNode*> rows;
            appendShown(node, rows);
            showRows(insertionRow(node), rows);
        }
    } else if (holder) {
        updateRow(holder); // its expand sign may have just appeared
    }
    QAbstractItemView::rowsInserted(parent, start, end);
}

OutlineNode* OutlineView::heirOfRemoved(OutlineNode* parent, int start, int end) const {
    const OutlineTree& tree = m_outline->tree();
    if (end + 1 < tree.childCount(parent))
        return tree.child(parent, end + 1);
    if (start > 0)
        return tree.child(parent, start - 1);
    return parent;
}

void OutlineView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
    OutlineNode* holder = nodeOf(parent);
    m_structureChanging = true;
    m_revealPending = true;
    closeCaptionEditor(false);
    // The current item hands over before its rows go, to a neighbour that
    // stays; QAbstractItemView would pick one without looking whether it is
    // shown, and scrolling to it would open its parent mid-change.
    if (const OutlineNode* current = nodeOf(currentIndex())) {
        for (int i = start; i <= end; ++i) {
            if (m_outline->tree().child(holder, i)->contains(current)) {
                OutlineNode* heir = heirOfRemoved(holder, start, end);
                while (heir && !isShown(heir))
                    heir = heir->parent();
                setCurrentIndex(indexOf(heir));
                break;
            }
        }
    }
    if (childrenShown(holder)) {
        for (int i = start; i <= end; ++i) {
            const int row = rowOf(m_outline->tree().child(holder, i));
            if (row >= 0)
                hideRows(row, endOfShown(row));
        }
    }
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
    if (holder)
        updateRow(holder);
}

void OutlineView::beforeMove(const QModelIndex& parent, int row) {
    m_structureChanging = true;
    m_revealPending = true;
    closeCaptionEditor(false);
    m_moving = m_outline->tree().child(nodeOf(parent), row);
    m_movingRows.clear();
    const int shown = rowOf(m_moving);
    if (shown < 0)
        return;
    const int end = endOfShown(shown);
    m_movingRows.assign(m_rows.begin() + shown, m_rows.begin() + end);
    hideRows(shown, end);
}

void OutlineView::afterMove() {
    if (m_moving && childrenShown(m_moving->parent())) {
        if (m_movingRows.empty()) // it comes out of a closed item
            appendShown(m_moving, m_movingRows);
        showRows(insertionRow(m_moving), m_movingRows);
    }
    m_moving = nullptr;
    m_movingRows.clear();
    updateGeometries();
    m_structureChanging = false;
}

void OutlineView::nodeExpandedChanged(const QModelIndex& index, bool expanded) {
    const OutlineNode* node = nodeOf(index);
    const int row = rowOf(node);
    if (row < 0)
        return;
    if (expanded) {
        std::vector<OutlineNode*> rows;
        for (int i = 0; i < node->childCount(); ++i)
            appendShown(node->child(i), rows);
        showRows(row + 1, rows);
    } else {
        hideRows(row + 1, endOfShown(row));
        // A current item hidden in the closed item would go on taking commands
        // unseen; the closed item takes its place, as in the platform's trees.
        const OutlineNode* current = nodeOf(currentIndex());
        if (current && current != node && node->contains(current))
            setCurrentIndex(index);
    }
    updateRow(node);
    OutlineAccessibility::expandedChanged(this, row);
}

void OutlineView::revealCurrent() {
    if (!m_revealPending)
        return;
    m_revealPending = false;
    if (currentIndex().isValid())
        scrollTo(currentIndex());
}

void OutlineView::updateRow(const OutlineNode* node) {
    const int row = rowOf(node);
    if (row >= 0)
        viewport()->update(rowRect(row));
}

// ---- expanded state ----

bool OutlineView::isExpanded(const QModelIndex& index) const {
    const OutlineNode* node = nodeOf(index);
    return node && node->expanded() && node->hasChildren();
}

void OutlineView::setExpanded(const QModelIndex& index, bool expanded) {
    if (OutlineNode* node = nodeOf(index))
        m_outline->document()->setExpanded(node, expanded);
}

QModelIndex OutlineView::shownIndex(int row) const {
    return row >= 0 && row < int(m_rows.size()) ? indexOf(m_rows[size_t(row)]) : QModelIndex();
}

QModelIndex OutlineView::indexBelow(const QModelIndex& index) const {
    const int row = rowOf(nodeOf(index));
    return row >= 0 && row + 1 < int(m_rows.size()) ? indexOf(m_rows[size_t(row) + 1])
                                                    : QModelIndex();
}

// ---- geometry ----

int OutlineView::rowHeight() const {
    if (m_rowHeight == 0) {
        // Every row has the height of the first, as in a tree with uniform rows.
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        const QModelIndex sample = m_rows.empty() ? QModelIndex() : indexOf(m_rows.front());
        const int hinted = sample.isValid() ? itemDelegate()->sizeHint(option, sample).height() : 0;
        m_rowHeight = std::max({hinted, fontMetrics().height() + 2, ItemImages::kImageSize + 2});
    }
    return m_rowHeight;
}

int OutlineView::verticalOffset() const {
    return verticalScrollBar()->value();
}

int OutlineView::horizontalOffset() const {
    return horizontalScrollBar()->value();
}

// A row spans the viewport, whatever the view is scrolled to sideways.
QRect OutlineView::rowRect(int row) const {
    return QRect(0, row * rowHeight() - verticalOffset(), viewport()->width(), rowHeight());
}

QRect OutlineView::expanderRect(int row) const {
    const QRect line = rowRect(row);
    return QRect(m_rows[size_t(row)]->level() * m_indentation - horizontalOffset(), line.top(),
                 m_indentation, line.height());
}

QRect OutlineView::itemRect(int row) const {
    const QRect line = rowRect(row);
    const int left = (m_rows[size_t(row)]->level() + 1) * m_indentation - horizontalOffset();
    // To the right edge of the widest row, so that no label is cut short.
    const int right = std::max(line.right() + 1, horizontalScrollBar()->maximum() +
                                                     viewport()->width() - horizontalOffset());
    return QRect(left, line.top(), std::max(0, right - left), line.height());
}

std::pair<int, int> OutlineView::itemExtent(int row, const QStyleOptionViewItem& option) const {
    const OutlineNode* node = m_rows[size_t(row)];
    const int left = node->level() * m_indentation;
    // Laying out a label is dear, and the same rows are measured again at
    // every change while they are on screen; a caption's width is kept until
    // the caption, the font or the outline changes.
    auto known = m_labelWidths.constFind(node);
    if (known == m_labelWidths.cend()) {
        if (m_labelWidths.size() > 4096)
            m_labelWidths.clear();
        known = m_labelWidths.insert(node, itemDelegate()->sizeHint(option, indexOf(node)).width());
    }
    return {left, left + m_indentation + *known};
}

void OutlineView::updateHorizontalRange() {
    // Only the rows on screen are measured, as QTreeView measures a column to
    // its contents: a million rows cannot all be measured at every change.
    int widest = 0;
    if (!m_rows.empty()) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        const int last = int(m_rows.size()) - 1;
        const int first = std::clamp(verticalOffset() / rowHeight(), 0, last);
        const int end =
            std::clamp((verticalOffset() + viewport()->height()) / rowHeight(), 0, last);
        for (int row = first; row <= end; ++row)
            widest = std::max(widest, itemExtent(row, option).second);
    }
    QScrollBar* bar = horizontalScrollBar();
    bar->setSingleStep(m_indentation);
    bar->setPageStep(viewport()->width());
    bar->setRange(0, std::max(0, widest - viewport()->width()));
}

void OutlineView::scrollContentsBy(int dx, int dy) {
    viewport()->scroll(dx, dy);
    if (dy != 0)
        updateHorizontalRange();
    updateEditorGeometries();
}

QRect OutlineView::visualRect(const QModelIndex& index) const {
    const int row = rowOf(nodeOf(index));
    return row < 0 ? QRect() : itemRect(row);
}

QModelIndex OutlineView::indexAt(const QPoint& point) const {
    if (point.y() < 0)
        return {};
    const int row = (point.y() + verticalOffset()) / rowHeight();
    return row < int(m_rows.size()) ? indexOf(m_rows[size_t(row)]) : QModelIndex();
}

bool OutlineView::isIndexHidden(const QModelIndex& index) const {
    const OutlineNode* node = nodeOf(index);
    return !node || !isShown(node);
}

void OutlineView::updateGeometries() {
    const int height = rowHeight();
    QScrollBar* bar = verticalScrollBar();
    bar->setSingleStep(height);
    bar->setPageStep(viewport()->height());
    bar->setRange(0, std::max(0, int(m_rows.size()) * height - viewport()->height()));
    updateHorizontalRange();
    QAbstractItemView::updateGeometries();
}

void OutlineView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    OutlineNode* node = nodeOf(index);
    if (!node)
        return;
    // Ancestors first, the outermost first, so that each one shows the next;
    // not while the structure changes, when the rows of an ancestor opened
    // would hold items on their way out (the change ends with a reveal).
    if (!m_structureChanging) {
        std::vector<OutlineNode*> closed;
        for (OutlineNode* p = node->parent(); p; p = p->parent())
            if (!p->expanded())
                closed.push_back(p);
        for (auto p = closed.rbegin(); p != closed.rend(); ++p)
            m_outline->document()->setExpanded(*p, true);
    }
    const int row = rowOf(node);
    if (row < 0)
        return;
    const int top = row * rowHeight();
    const int bottom = top + rowHeight();
    const int shown = viewport()->height();
    QScrollBar* bar = verticalScrollBar();
    switch (hint) {
    case EnsureVisible:
        if (top < bar->value())
            bar->setValue(top);
        else if (bottom > bar->value() + shown)
            bar->setValue(bottom - shown);
        break;
    case PositionAtTop:
        bar->setValue(top);
        break;
    case PositionAtBottom:
        bar->setValue(bottom - shown);
        break;
    case PositionAtCenter:
        bar->setValue(top - (shown - rowHeight()) / 2);
        break;
    }
    // Sideways: back to the left edge when the row fits from there, so that
    // the outer expand signs stay in sight; else its expand sign and as much
    // of the label as fits, its start first.
    updateHorizontalRange();
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const auto [left, right] = itemExtent(row, option);
    QScrollBar* across = horizontalScrollBar();
    const int width = viewport()->width();
    if (right <= width)
        across->setValue(0);
    else if (left < across->value())
        across->setValue(left);
    else if (right > across->value() + width)
        across->setValue(std::min(left, right - width));
}

QModelIndex OutlineView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers) {
    if (m_rows.empty())
        return {};
    OutlineNode* node = nodeOf(currentIndex());
    int row = rowOf(node);
    // A current item inside a closed one moves from the row of the closed one.
    for (OutlineNode* p = node ? node->parent() : nullptr; row < 0 && p; p = p->parent())
        if ((row = rowOf(p)) >= 0)
            node = p;
    if (row < 0)
        return indexOf(m_rows.front());
    const int last = int(m_rows.size()) - 1;
    const int page = std::max(1, viewport()->height() / rowHeight());
    const auto at = [&](int r) { return indexOf(m_rows[size_t(std::clamp(r, 0, last))]); };
    switch (cursorAction) {
    case MoveUp:
    case MovePrevious:
        return at(row - 1);
    case MoveDown:
    case MoveNext:
        return at(row + 1);
    case MovePageUp:
        return at(row - page);
    case MovePageDown:
        return at(row + page);
    case MoveHome:
        return at(0);
    case MoveEnd:
        return at(last);
    case MoveLeft:
        // Left closes an open item, then climbs to its parent.
        if (node->hasChildren() && node->expanded()) {
            m_outline->document()->setExpanded(node, false);
            return currentIndex();
        }
        return node->parent() ? indexOf(node->parent()) : currentIndex();
    case MoveRight:
        // Right opens a closed item, then goes to its first child.
        if (node->hasChildren() && !node->expanded()) {
            m_outline->document()->setExpanded(node, true);
            return currentIndex();
        }
        return node->hasChildren() ? indexOf(node->firstChild()) : currentIndex();
    }
    return currentIndex();
}

void OutlineView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    if (m_rows.empty())
        return;
    const int last = int(m_rows.size()) - 1;
    const int first = std::clamp((rect.top() + verticalOffset()) / rowHeight(), 0, last);
    const int end = std::clamp((rect.bottom() + verticalOffset()) / rowHeight(), 0, last);
    QItemSelection selection;
    for (int row = std::min(first, end); row <= std::max(first, end); ++row) {
        const QModelIndex index = indexOf(m_rows[size_t(row)]);
        selection.select(index, index);
    }
    selectionModel()->select(selection, command);
}

QRegion OutlineView::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    for (const QModelIndex& index : selection.indexes())
        region += visualRect(index);
    return region;
}

void OutlineView::keyboardSearch(const QString& search) {
    if (m_rows.empty() || search.isEmpty())
        return;
    // The next shown item whose caption starts with the typed text, from the current one on.
    const int size = int(m_rows.size());
    const int from = std::max(0, rowOf(nodeOf(currentIndex())));
    for (int i = 1; i <= size; ++i) {
        OutlineNode* node = m_rows[size_t((from + i) % size)];
        if (node->caption().startsWith(search, Qt::CaseInsensitive)) {
            setCurrentIndex(indexOf(node));
            return;
        }
    }
}

// ---- painting and input ----

void OutlineView::paintEvent(QPaintEvent* event) {
    if (m_rows.empty())
        return;
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QStyle::State base = option.state;
    const int last = int(m_rows.size()) - 1;
    const int first = std::clamp((event->rect().top() + verticalOffset()) / rowHeight(), 0, last);
    const int end = std::clamp((event->rect().bottom() + verticalOffset()) / rowHeight(), 0, last);
    const QModelIndex current = currentIndex();
    for (int row = first; row <= end; ++row) {
        const OutlineNode* node = m_rows[size_t(row)];
        const QModelIndex index = indexOf(node);
        if (node->hasChildren()) {
            QStyleOption branch;
            branch.initFrom(this);
            branch.rect = expanderRect(row);
            branch.state = QStyle::State_Item | QStyle::State_Children |
                           (node->expanded() ? QStyle::State_Open : QStyle::State_None) |
                           (node->nextSibling() ? QStyle::State_Sibling : QStyle::State_None);
            style()->drawPrimitive(QStyle::PE_IndicatorBranch, &branch, &painter, this);
        }
        option.rect = itemRect(row);
        option.state = base;
        if (selectionModel()->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (index == current && hasFocus())
            option.state |= QStyle::State_HasFocus;
        if (index == m_hover)
            option.state |= QStyle::State_MouseOver;
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
    paintDropIndicator(painter);
}

void OutlineView::mousePressEvent(QMouseEvent* event) {
    // A press on an expand button opens or closes the item and selects nothing.
    const QPoint point = event->position().toPoint();
    const QModelIndex index = indexAt(point);
    if (!index.isValid()) {
        // The empty space below the rows keeps the current item, as the
        // platform's trees do: a tree never stands without a selection.
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    const int row = rowOf(nodeOf(index));
    if (event->button() == Qt::LeftButton && row >= 0 && nodeOf(index)->hasChildren() &&
        expanderRect(row).contains(point)) {
        setExpanded(index, !isExpanded(index));
        event->accept();
        return;
    }
    QAbstractItemView::mousePressEvent(event);
}

void OutlineView::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    const int row = rowOf(nodeOf(index));
    if (row >= 0 && expanderRect(row).contains(event->position().toPoint())) {
        // The press that came with this double click already opened or
        // closed the item; a quick click after one on another row arrives
        // as a double click too.
        event->accept();
        return;
    }
    QAbstractItemView::mouseDoubleClickEvent(event);
    // A double click opens or closes an item, as in the usual tree.
    if (event->button() == Qt::LeftButton && index.isValid() && nodeOf(index)->hasChildren())
        setExpanded(index, !isExpanded(index));
}

void OutlineView::mouseMoveEvent(QMouseEvent* event) {
    const QModelIndex hovered = indexAt(event->position().toPoint());
    if (hovered != m_hover) {
        update(m_hover);
        update(hovered);
        m_hover = hovered;
    }
    QAbstractItemView::mouseMoveEvent(event);
}

void OutlineView::leaveEvent(QEvent* event) {
    update(m_hover);
    m_hover = QPersistentModelIndex();
    QAbstractItemView::leaveEvent(event);
}

void OutlineView::keyPressEvent(QKeyEvent* event) {
    OutlineNode* node = nodeOf(currentIndex());
    if ((event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) ||
        (event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier)) {
        requestKeyboardPopup();
        event->accept();
        return;
    }
    // + and * are shifted on many keyboards, and the keypad marks its own keys.
    const Qt::KeyboardModifiers plain =
        event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (node && plain == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Asterisk: {
            // Everything below opens; the deepest first, while hidden, so that
            // the rows are shown once.
            std::vector<OutlineNode*> closed;
            std::vector<OutlineNode*> pending{node};
            while (!pending.empty()) {
                OutlineNode* n = pending.back();
                pending.pop_back();
                if (n->hasChildren() && !n->expanded())
                    closed.push_back(n);
                for (int i = 0; i < n->childCount(); ++i)
                    pending.push_back(n->child(i));
            }
            // Depth-first order puts every parent before its children.
            for (auto n = closed.rbegin(); n != closed.rend(); ++n)
                m_outline->document()->setExpanded(*n, true);
            event->accept();
            return;
        }
        case Qt::Key_Plus:
        case Qt::Key_Minus:
            setExpanded(currentIndex(), event->key() == Qt::Key_Plus);
            event->accept();
            return;
        default:
            break;
        }
    }
    QAbstractItemView::keyPressEvent(event);
}

bool OutlineView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // A click on the selected item opens its caption editor a moment later,
    // from a timer. When the user has gone on to another control by then (a
    // quick click into the body), that editor would take the keys typed there.
    if (m_inTimer && !hasFocus())
        return false;
    // The editor opens where the item is, scrolled into view if need be.
    if (trigger != NoEditTriggers && index.isValid() && state() != EditingState)
        scrollTo(index);
    return QAbstractItemView::edit(index, trigger, event);
}

void OutlineView::commitCaptionEdit() {
    closeCaptionEditor(true);
}

void OutlineView::closeCaptionEditor(bool commit) {
    if (state() != EditingState)
        return;
    QWidget* editor = QApplication::focusWidget();
    if (!editor || editor->parentWidget() != viewport())
        return;
    if (commit)
        commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    setFocus(Qt::OtherFocusReason);
}

void OutlineView::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_dragScroll.timerId()) {
        dragScrollStep();
        return;
    }
    m_inTimer = true;
    QAbstractItemView::timerEvent(event);
    m_inTimer = false;
}

void OutlineView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        m_rowHeight = 0;
        m_labelWidths.clear();
        updateGeometries();
    }
    QAbstractItemView::changeEvent(event);
}

OutlineView::Hit OutlineView::hitTest(const QPoint& position) const {
    const QModelIndex index = indexAt(position);
    if (!index.isValid())
        return {QModelIndex(), Zone::BelowItems};
    const QRect item = visualRect(index);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = item;
    const int labelEnd = item.left() + itemDelegateForIndex(index)->sizeHint(option, index).width();
    Zone zone = Zone::RightOfLabel;
    if (position.x() < item.left() - indentation())
        zone = Zone::Indentation;
    else if (position.x() < item.left())
        zone = Zone::ExpandButton;
    else if (position.x() < labelEnd)
        zone = Zone::Label;
    return {index, zone};
}

OutlineView::DropTarget OutlineView::dropTarget(const QPoint& position) const {
    const Hit hit = hitTest(position);
    switch (hit.zone) {
    case Zone::Label:
    case Zone::BelowItems: // no destination: the end of the top level
        return {OutlineTree::Place::LastChild, hit.index};
    case Zone::Indentation:
        return {OutlineTree::Place::Before, hit.index};
    case Zone::ExpandButton:
    case Zone::RightOfLabel:
        break;
    }
    return {OutlineTree::Place::LastSibling, hit.index};
}

QPixmap OutlineView::dragPicture(const QModelIndex& index) const {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.state |= QStyle::State_Selected;
    QAbstractItemDelegate* delegate = itemDelegateForIndex(index);
    // A long caption is cut short: the picture stays small beside the pointer.
    const int width =
        std::min(delegate->sizeHint(option, index).width(), 30 * fontMetrics().averageCharWidth());
    option.rect = QRect(0, 0, width, rowHeight());
    const qreal ratio = devicePixelRatioF();
    QPixmap picture(option.rect.size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setOpacity(0.7); // the rows under it show through
    delegate->paint(&painter, option, index);
    return picture;
}

void OutlineView::startDrag(Qt::DropActions supportedActions) {
    // The window drops the current item, so that is the one dragged.
    const QModelIndex dragged = currentIndex();
    QMimeData* data = dragged.isValid() ? model()->mimeData({dragged}) : nullptr;
    if (!data)
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(dragPicture(dragged));
    // Below and right of the pointer, so that the row it points at stays in sight.
    const int gap = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this) / 2 + 2;
    drag->setHotSpot(QPoint(-gap, -gap));
    m_dragged = dragged;
    // The drop moves the item through the window; the view removes nothing afterwards.
    drag->exec(supportedActions, defaultDropAction());
    m_dragged = QPersistentModelIndex();
    endDragFeedback();
}

void OutlineView::dragEnterEvent(QDragEnterEvent* event) {
    // Only items dragged inside this tree are taken.
    if (event->source() != this) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    dragOver(event->position().toPoint());
}

void OutlineView::dragMoveEvent(QDragMoveEvent* event) {
    if (event->source() != this) {
        event->ignore();
        return;
    }
    // The whole tree takes the drop, also where it would move nothing.
    event->acceptProposedAction();
    dragOver(event->position().toPoint());
}

void OutlineView::dragLeaveEvent(QDragLeaveEvent* event) {
    endDragFeedback();
    event->accept();
}

void OutlineView::dropEvent(QDropEvent* event) {
    endDragFeedback();
    if (event->source() != this) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit itemDropped(event->position().toPoint());
}

void OutlineView::dragOver(const QPoint& position) {
    m_dragPosition = position;
    updateDropIndicator();
    if (dragScrollDelta().isNull()) {
        m_dragScroll.stop();
    } else if (!m_dragScroll.isActive()) {
        m_dragScrollSteps = 0;
        m_dragScroll.start(50, this);
    }
}

void OutlineView::updateDropIndicator() {
    m_dropIndicator.reset();
    if (const OutlineNode* dragged = nodeOf(m_dragged)) {
        const DropTarget target = dropTarget(m_dragPosition);
        if (m_outline->tree().moveTarget(dragged, target.place, nodeOf(target.destination)))
            m_dropIndicator = target;
    }
    viewport()->update();
}

void OutlineView::paintDropIndicator(QPainter& painter) const {
    if (!m_dropIndicator)
        return;
    const OutlineNode* destination = nodeOf(m_dropIndicator->destination);
    const QColor colour = palette().color(QPalette::Highlight);
    if (destination && m_dropIndicator->place == OutlineTree::Place::LastChild) {
        painter.setPen(QPen(colour, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(visualRect(m_dropIndicator->destination).adjusted(1, 1, -1, -1));
        return;
    }
    // A line where the item would land, starting at its level: above the
    // destination, or below the last shown row of the destination's list.
    int levelRow = rowOf(destination);
    int lineRow = levelRow;
    if (m_dropIndicator->place != OutlineTree::Place::Before || !destination) {
        const OutlineNode* parent = destination ? destination->parent() : nullptr;
        const OutlineNode* last = parent ? parent->lastChild() : m_outline->tree().lastTopLevel();
        levelRow = rowOf(last);
        lineRow = insertionRow(last);
    }
    if (levelRow < 0)
        return;
    const QRect row = rowRect(lineRow);
    const QRect line(itemRect(levelRow).left(), row.top() - 1, row.width(), 2);
    painter.fillRect(line, colour);
    // A short upright mark where the line starts, as on a desktop tree.
    painter.fillRect(QRect(line.left(), line.top() - 2, 2, line.height() + 4), colour);
}

QPoint OutlineView::dragScrollDelta() const {
    // Toward the nearer edge within the margin, faster the nearer the edge
    // and the longer the drag stays there.
    const int speedUp = std::min(1 + m_dragScrollSteps / 5, 8);
    const auto along = [&](int position, int length, const QScrollBar* bar) {
        const int margin = std::min(autoScrollMargin(), length / 3);
        const int fromEnd = length - 1 - position;
        const int depth = margin - std::min(position, fromEnd);
        if (!hasAutoScroll() || margin <= 0 || depth <= 0)
            return 0;
        const int step =
            std::max(1, bar->singleStep() * std::min(depth, margin) / margin) * speedUp;
        return position < fromEnd ? -step : step;
    };
    const QRect area = viewport()->rect();
    return {along(m_dragPosition.x(), area.width(), horizontalScrollBar()),
            along(m_dragPosition.y(), area.height(), verticalScrollBar())};
}

void OutlineView::dragScrollStep() {
    const QPoint delta = dragScrollDelta();
    QScrollBar* horizontal = horizontalScrollBar();
    QScrollBar* vertical = verticalScrollBar();
    const QPoint before(horizontal->value(), vertical->value());
    horizontal->setValue(before.x() + delta.x());
    vertical->setValue(before.y() + delta.y());
    if (QPoint(horizontal->value(), vertical->value()) == before) {
        m_dragScroll.stop(); // at the end, or away from the edges
        return;
    }
    ++m_dragScrollSteps;
    // Other rows now lie under the resting pointer.
    updateDropIndicator();
}

void OutlineView::endDragFeedback() {
    m_dragScroll.stop();
    if (m_dropIndicator) {
        m_dropIndicator.reset();
        viewport()->update();
    }
}

void OutlineView::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() == QContextMenuEvent::Mouse)
        emit popupRequested(event->pos(), true);
    else
        requestKeyboardPopup();
    event->accept();
}

void OutlineView::requestKeyboardPopup() {
    // From the keyboard the popup opens at the current item, which is shown.
    if (currentIndex().isValid())
        scrollTo(currentIndex());
    emit popupRequested(QPoint(-1, -1), false);
}

// ---- assistive technology ----

void OutlineView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QAbstractItemView::currentChanged(current, previous);
    OutlineAccessibility::currentChanged(this, current);
}

void OutlineView::selectionChanged(const QItemSelection& selected,
                                   const QItemSelection& deselected) {
    QAbstractItemView::selectionChanged(selected, deselected);
    OutlineAccessibility::selectionChanged(this, selected, deselected);
}

void OutlineView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                              const QList<int>& roles) {
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
    if (roles.isEmpty() || roles.contains(Qt::DisplayRole)) {
        m_labelWidths.remove(nodeOf(topLeft));
        updateHorizontalRange(); // a longer caption may reach further right
        OutlineAccessibility::nameChanged(this, topLeft);
    }
}
