#include "reports/report_items.h"

#include "document/outline_tree.h"
#include "document/unt_funciones.h"

#include <algorithm>
#include <utility>

void f_itemsEntreFechas(std::vector<OutlineNode*>& items, bool sort, bool wholeTree,
                        const QDate& first, const QDate& last, const ReportSource& source) {
    items.clear();
    const OutlineTree* tree = &source.lista;
    if (!wholeTree && source.selected)
        tree = f_copiarNodoAux(source.selected, source.aux);
    tree->forEach([&](OutlineNode* node) {
        const auto day = packedDay(node->nota());
        if (day && *day >= first && *day <= last)
            items.push_back(node);
    });
    if (sort)
        f_ordenarPorFecha(items);
}

void f_ordenarPorFecha(std::vector<OutlineNode*>& items) {
    // Each key is read once, not at every comparison. Compared unsigned: from
    // 2044 on the year fills the top bit, and those dates still come last.
    std::vector<std::pair<quint32, OutlineNode*>> keyed;
    keyed.reserve(items.size());
    for (OutlineNode* node : items)
        keyed.emplace_back(static_cast<quint32>(f_enteroNodo(node)), node);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i)
        items[i] = keyed[i].second;
}
