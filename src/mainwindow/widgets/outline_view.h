#pragma once
// The item tree on screen. It keeps the shown items as one flat list, in
// order, and changes only the part of it that a change of the outline
// touches; it draws and measures only the rows on screen. The expanded state
// is the nodes' own: the view reads it from them and sets it through the
// document, so it keeps no state per item. (A QTreeView keeps a persistent
// index per expanded item, updates all of them on every change of structure
// and lays out every shown row again, which a large outline cannot afford.)
//
// Drops and popup requests go to the main window, which decides what they do.
//
// While the outline has items there is one current item, always shown and
// selected: closing one of its ancestors makes the closed item current, a
// deleted current item hands over to a neighbour as QTreeView does, and after
// every change of the document the current item is scrolled into view.

#include "document/outline_tree.h"

#include <QAbstractItemView>
#include <QBasicTimer>
#include <QHash>
#include <QModelIndex>
#include <optional>
#include <utility>
#include <vector>

class OutlineModel;
class OutlineNode;

class OutlineView : public QAbstractItemView {
    Q_OBJECT
public:
    // The part of a row a point lies in; it decides where a dropped item goes.
    enum class Zone { Label, Indentation, ExpandButton, RightOfLabel, BelowItems };
    struct Hit {
        QModelIndex index; // invalid below the last item
        Zone zone;
    };
    // Where a dropped item goes: `place` relative to `destination`, which is
    // invalid for the end of the top level.
    struct DropTarget {
        OutlineTree::Place place;
        QModelIndex destination;
    };

    explicit OutlineView(QWidget* parent = nullptr);
    // Takes only an OutlineModel.
    void setModel(QAbstractItemModel* model) override;

    // `position` in viewport coordinates.
    Hit hitTest(const QPoint& position) const;
    // Where an item dropped at `position` (viewport coordinates) goes; the
    // drop itself and the drop indicator both ask this.
    DropTarget dropTarget(const QPoint& position) const;
    // While an item of this tree is dragged over it: the place the drop
    // indicator shows, or nothing where the drop would move nothing.
    std::optional<DropTarget> dropIndicator() const { return m_dropIndicator; }
    int indentation() const { return m_indentation; }
    bool isExpanded(const QModelIndex& index) const;
    void setExpanded(const QModelIndex& index, bool expanded);
    void expand(const QModelIndex& index) { setExpanded(index, true); }
    void collapse(const QModelIndex& index) { setExpanded(index, false); }
    // The item shown in the next row; invalid after the last.
    QModelIndex indexBelow(const QModelIndex& index) const;
    using QAbstractItemView::edit;
    // Takes the caption typed in an open editor and closes it, leaving the
    // focus in the view: the commands that move rows call it first, since a
    // row on the move would hide its editor and send the focus elsewhere.
    void commitCaptionEdit();

    // ---- the shown rows, as assistive technology reads them ----
    int shownRowCount() const { return int(m_rows.size()); }
    // Invalid out of range.
    QModelIndex shownIndex(int row) const;
    // -1 for an item inside a collapsed one.
    int shownRow(const QModelIndex& index) const { return rowOf(nodeOf(index)); }

    // ---- QAbstractItemView ----
    QRect visualRect(const QModelIndex& index) const override;
    // Shows the item, expanding its ancestors first as a tree view does.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;
    void keyboardSearch(const QString& search) override;
    void reset() override;

signals:
    // An item was dropped at the position (viewport coordinates).
    void itemDropped(const QPoint& position);
    // The popup menu is asked for; `byMouse` is false when asked from the keyboard.
    void popupRequested(const QPoint& position, bool byMouse);

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    void scrollContentsBy(int dx, int dy) override;
    bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void updateGeometries() override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

    // Each does as the base does, then tells assistive technology by shown row
    // (a new caption may also widen the rows).
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;

private:
    OutlineNode* nodeOf(const QModelIndex& index) const;
    QModelIndex indexOf(const OutlineNode* node) const;
    // The row an item is shown in, or -1 when an ancestor is collapsed.
    int rowOf(const OutlineNode* node) const;
    bool isShown(const OutlineNode* node) const;
    // Whether the children of `parent` (nullptr: the top level) are on show.
    bool childrenShown(const OutlineNode* parent) const;
    // The item with the rows of its shown descendants, in order.
    static void appendShown(const OutlineNode* node, std::vector<OutlineNode*>& rows);
    // The first row after the item and its shown descendants.
    int endOfShown(int row) const;
    // Where the item's rows go, for an item whose parent's children are on show.
    int insertionRow(const OutlineNode* node) const;
    void showRows(int at, const std::vector<OutlineNode*>& rows);
    void hideRows(int from, int to);
    void nodeExpandedChanged(const QModelIndex& index, bool expanded);
    void beforeMove(const QModelIndex& parent, int row);
    void afterMove();
    // The neighbour that becomes current when the rows start..end of `parent`
    // leave: the next sibling, else the previous one, else the parent.
    OutlineNode* heirOfRemoved(OutlineNode* parent, int start, int end) const;
    // After a change of the document: the current item on screen.
    void revealCurrent();
    // The widest shown row on screen sets how far the view scrolls sideways.
    void updateHorizontalRange();
    // Left and right edge of an item's expand sign and label, in content coordinates.
    std::pair<int, int> itemExtent(int row, const QStyleOptionViewItem& option) const;
    // Repaints a whole row, its expand sign included.
    void updateRow(const OutlineNode* node);
    void requestKeyboardPopup();
    // Closes an open caption editor, taking its text first or not. When the
    // structure starts to change it is too late to take it: the rename would
    // be a change inside another (the commands take it before they begin).
    void closeCaptionEditor(bool commit);
    QRect rowRect(int row) const;
    // The part of a row the item itself takes, right of its indentation.
    QRect itemRect(int row) const;
    QRect expanderRect(int row) const;
    int rowHeight() const;
    // The dragged item as it follows the pointer.
    QPixmap dragPicture(const QModelIndex& index) const;
    // The drag rests at `position`: the indicator follows it, and the view
    // scrolls while it is near an edge.
    void dragOver(const QPoint& position);
    void updateDropIndicator();
    void paintDropIndicator(QPainter& painter) const;
    // How far each scroll bar moves in one step while the drag rests where it is.
    QPoint dragScrollDelta() const;
    void dragScrollStep();
    // The drag left the tree, was dropped or ended.
    void endDragFeedback();

    OutlineModel* m_outline = nullptr;
    std::vector<OutlineNode*> m_rows;                     // the shown items, top to bottom
    mutable QHash<const OutlineNode*, int> m_rowHint;     // where items were last found
    mutable QHash<const OutlineNode*, int> m_labelWidths; // measured captions
    OutlineNode* m_moving = nullptr;                      // the item being moved
    std::vector<OutlineNode*> m_movingRows;               // and the rows it showed
    mutable int m_rowHeight = 0;                          // 0 until measured
    int m_indentation = 19;
    QPersistentModelIndex m_hover;
    // Inside a change of the structure, rows may not be shown yet or any more,
    // so nothing may be expanded to show the current item until it ends.
    bool m_structureChanging = false;
    bool m_revealPending = false;    // the structure changed since the last reveal
    QPersistentModelIndex m_dragged; // while this tree's own drag runs
    QPoint m_dragPosition;           // where the drag was last seen over the tree
    std::optional<DropTarget> m_dropIndicator;
    QBasicTimer m_dragScroll;
    int m_dragScrollSteps = 0; // taken since the drag came near the edge
    // True while the view's own timers run; the only one of them that edits is
    // the caption editor a click on the selected item asked for.
    bool m_inTimer = false;
};
