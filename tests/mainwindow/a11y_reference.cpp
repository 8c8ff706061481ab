// The outline that tests/mainwindow/a11y_tree.py reads over the accessibility
// bus, and Qt's own QTreeView over it to compare with:
//   a11y_reference write FILE   writes the outline as a document
//   a11y_reference show         shows it in a QTreeView until closed
#include "../support/outline_text.h"
#include "document/document_file.h"
#include "document/outline_document.h"
#include "mainwindow/widgets/outline_model.h"

#include <QApplication>
#include <QTreeView>
#include <cstdio>

namespace {

// Some items open, some closed with children, three levels.
const QStringList kOutline{
    "Inbox+",       "  Call the bank", "  Groceries+", "    Milk", "    Bread", "  Taxes",
    "    Receipts", "    Forms",       "Projects+",    "  Garden", "Archive",   "  Old letters",
};

std::unique_ptr<OutlineTree> outline() {
    auto tree = std::make_unique<OutlineTree>();
    buildOutline(*tree, kOutline);
    return tree;
}

// The tree view opens the items the document has open, as the program shows them.
void expandAsStored(QTreeView& view, const OutlineModel& model, const OutlineNode* parent) {
    for (int row = 0; row < model.tree().childCount(parent); ++row) {
        const OutlineNode* node = model.tree().child(parent, row);
        if (node->expanded() && node->hasChildren())
            view.expand(model.indexOf(node));
        expandAsStored(view, model, node);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QLatin1StringView("write") && argc == 3) {
        QCoreApplication app(argc, argv);
        f_guardarNodos(*outline(), QString::fromLocal8Bit(argv[2]));
        return 0;
    }
    if (mode != QLatin1StringView("show")) {
        std::fprintf(stderr, "usage: a11y_reference write FILE | a11y_reference show\n");
        return 2;
    }
    QApplication app(argc, argv);
    OutlineDocument document;
    document.load(outline(), false);
    OutlineModel model(&document);
    QTreeView view;
    view.setWindowTitle(QStringLiteral("a11y reference"));
    view.setHeaderHidden(true);
    view.setAccessibleName(QStringLiteral("Item tree"));
    view.setModel(&model);
    expandAsStored(view, model, nullptr);
    view.resize(400, 400);
    view.show();
    view.setFocus();
    view.setCurrentIndex(model.index(0, 0));
    return QApplication::exec();
}
