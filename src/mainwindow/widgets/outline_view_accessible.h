#pragma once
// What a screen reader reads of the item tree. As for Qt's own tree view, the
// tree is a table of one column whose children are its shown rows, top to
// bottom, each a tree item with the item's caption, its state (expanded or
// collapsed, selected, current, off screen) and its place on screen. An item
// inside a collapsed one is no child until its parent opens.
//
// The view tells assistive technology of its changes through the functions
// below; each returns at once when none listens, and none visits every row.

#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QHash>
#include <QPersistentModelIndex>
#include <QPointer>

class OutlineNode;
class OutlineView;
class QItemSelection;

class OutlineViewAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit OutlineViewAccessible(OutlineView* view);
    ~OutlineViewAccessible() override;

    OutlineView* view() const;

    // ---- QAccessibleInterface ----
    int childCount() const override;
    // The interface of a shown row, made on first request and kept per item.
    QAccessibleInterface* child(int row) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // ---- QAccessibleTableInterface: one column, a row per shown item ----
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override;
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override;
    // Selecting a row makes its item the current one, as a click does.
    bool selectRow(int row) override;
    bool selectColumn(int) override { return false; }
    // The tree always has one selected item once it has a current one.
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

private:
    // Interfaces of items that were asked for, by item; each holds a
    // persistent index, which goes invalid when its item is deleted.
    mutable QHash<const OutlineNode*, QAccessible::Id> m_items;
};

class OutlineItemAccessible : public QAccessibleInterface,
                              public QAccessibleTableCellInterface,
                              public QAccessibleActionInterface {
public:
    OutlineItemAccessible(OutlineView* view, const QModelIndex& index);

    QModelIndex index() const { return m_index; }
    // 0 for the top level: assistive technology sees it as the indentation of
    // the item's extents.
    int level() const;

    // ---- QAccessibleInterface ----
    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text type) const override;
    // Renaming goes through the model, which renames through the document.
    void setText(QAccessible::Text type, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::TreeItem; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // ---- QAccessibleTableCellInterface ----
    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return isValid() ? 0 : -1; }
    // The shown row; -1 while a collapsed item hides it.
    int rowIndex() const override;
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    // ---- QAccessibleActionInterface ----
    // Toggle selects the item, as Qt's items do; an item with children also
    // offers to expand or to collapse, whichever applies.
    QStringList actionNames() const override;
    QString localizedActionName(const QString& name) const override;
    QString localizedActionDescription(const QString& name) const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString& name) const override;

    static const QString& expandAction();
    static const QString& collapseAction();

private:
    const OutlineNode* node() const;

    QPointer<OutlineView> m_view;
    QPersistentModelIndex m_index;
};

namespace OutlineAccessibility {
// Lets Qt build the interfaces above for every OutlineView; once per run.
void install();
// Rows [first, first + count) were just shown or hidden.
void rowsShown(OutlineView* view, int first, int count);
void rowsHidden(OutlineView* view, int first, int count);
// The shown rows were all laid anew.
void rowsReset(OutlineView* view);
// The item of the row opened or closed.
void expandedChanged(OutlineView* view, int row);
// The current item changed.
void currentChanged(OutlineView* view, const QModelIndex& current);
void selectionChanged(OutlineView* view, const QItemSelection& selected,
                      const QItemSelection& deselected);
// The caption of the item changed.
void nameChanged(OutlineView* view, const QModelIndex& index);
} // namespace OutlineAccessibility
