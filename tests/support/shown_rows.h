#pragma once
// What the program's tree view shows, row by row, against what the document
// says it must show: every item whose ancestors are all open, in order.

#include "document/outline_tree.h"
#include "mainwindow/widgets/outline_model.h"
#include "mainwindow/widgets/outline_view.h"

#include <QList>
#include <QTest>

// The items the document has on show, top to bottom.
inline QList<const OutlineNode*> expectedShownRows(const OutlineTree& tree) {
    QList<const OutlineNode*> rows;
    tree.forEach([&](const OutlineNode* n) {
        bool shown = true;
        for (const OutlineNode* p = n->parent(); p && shown; p = p->parent())
            shown = p->expanded();
        if (shown)
            rows << n;
    });
    return rows;
}

// The rows the view holds, walked from the first with indexBelow, each checked
// to lie where it is drawn and, on screen, to be found again at that point.
inline QList<const OutlineNode*> viewShownRows(const OutlineView& view, const OutlineModel& model) {
    QList<const OutlineNode*> rows;
    if (!model.rowCount())
        return rows;
    int y = view.visualRect(model.index(0, 0)).top();
    for (QModelIndex i = model.index(0, 0); i.isValid(); i = view.indexBelow(i)) {
        rows << model.nodeOf(i);
        const QRect rect = view.visualRect(i);
        const bool onScreen = y >= 0 && y < view.viewport()->height();
        if (rect.top() != y || (onScreen && view.indexAt(QPoint(rect.left() + 1, y + 1)) != i))
            return {}; // a row out of place fails every comparison
        y += rect.height();
    }
    return rows;
}

// Whether the view shows exactly the document's rows.
inline bool showsTheDocument(const OutlineView& view, const OutlineModel& model) {
    return viewShownRows(view, model) == expectedShownRows(model.tree());
}
