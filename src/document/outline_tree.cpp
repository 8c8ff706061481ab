/*
 * A tree of outline items under an invisible root. Each node keeps its child pointers in one block
 * that starts with a size and capacity header, followed by the pointers themselves, and each node
 * stores its own row in that list. Nodes and blocks made while a stored outline is read are placed
 * in the tree's arena: such nodes are only destructed, never freed, and their blocks carry
 * capacity 0, so they are never deleted. OutlineTree keeps rows and its item count right through
 * attach and detach, and walks items in depth-first order without recursion, both for navigation
 * and for the index mapping of absoluteIndex and nodeAt. StoredOutlineBuilder gathers each child
 * list in a vector and turns it into an arena block once it is complete.
 */
#include "document/outline_tree.h"

#include <algorithm>
#include <cstring>
#include <utility>

// ---- OutlineNode ----

OutlineNode::~OutlineNode() {
    // Dismantled without recursion, so that a very deep outline cannot exhaust
    // the stack: every node is destroyed once its children are taken away.
    if (!m_sharesNota)
        m_ownNota.~Tnota();
    // Only direct children go in here, and each popped node hands over its own children before it
    // is destroyed, so no destructor ever finds children left to dismantle.
    std::vector<OutlineNode*> pending;
    releaseChildren(pending);
    while (!pending.empty()) {
        OutlineNode* node = pending.back();
        pending.pop_back();
        node->releaseChildren(pending);
        destroy(node);
    }
}

// A block of capacity 0 lives in the arena and cannot grow in place: the first insertion copies
// its pointers to a new heap block. For example, size 3 gives capacity 6.
void OutlineNode::reserveOneMore() {
    const quint32 size = m_children ? m_children->size : 0;
    if (m_children && m_children->capacity > size)
        return;
    const quint32 capacity = std::max<quint32>(2, size * 2);
    auto* block = static_cast<ChildBlock*>(
        ::operator new(sizeof(ChildBlock) + capacity * sizeof(OutlineNode*)));
    block->size = size;
    block->capacity = capacity;
    if (size)
        std::memcpy(reinterpret_cast<OutlineNode**>(block + 1), childSlots(),
                    size * sizeof(OutlineNode*));
    // Arena blocks (capacity 0) go with the arena, so only heap blocks are deleted here.
    if (m_children && m_children->capacity)
        ::operator delete(m_children);
    m_children = block;
}

// The row must lie between 0 and the current size. The later pointers shift up one place, and the
// caller renumbers them.
void OutlineNode::insertChild(int row, OutlineNode* node) {
    reserveOneMore();
    OutlineNode** at = childSlots() + row;
    std::memmove(at + 1, at, (m_children->size - quint32(row)) * sizeof(OutlineNode*));
    *at = node;
    ++m_children->size;
}

void OutlineNode::eraseChild(int row) {
    OutlineNode** at = childSlots() + row;
    std::memmove(at, at + 1, (m_children->size - quint32(row) - 1) * sizeof(OutlineNode*));
    if (--m_children->size == 0) {
        // A former parent holds no block, like any other item without children.
        if (m_children->capacity)
            ::operator delete(m_children);
        m_children = nullptr;
    }
}

// Leaves the node childless while its children's pointers move to `into`. The node no longer owns
// them: the caller does.
void OutlineNode::releaseChildren(std::vector<OutlineNode*>& into) {
    if (!m_children)
        return;
    into.insert(into.end(), childSlots(), childSlots() + m_children->size);
    if (m_children->capacity)
        ::operator delete(m_children);
    m_children = nullptr;
}

// A node placed in the arena is only destructed, because its memory belongs to the arena and is
// released with it.
void OutlineNode::destroy(OutlineNode* node) {
    if (!node)
        return;
    const bool inArena = node->m_inArena;
    node->~OutlineNode();
    if (!inArena)
        ::operator delete(node);
}

// A top-level item's m_parent is the root, whose own m_parent is null, so parent() gives null at
// the top level and level() counts 0 there.
OutlineNode* OutlineNode::parent() const {
    // The invisible root is the only node without a parent of its own.
    return m_parent && m_parent->m_parent ? m_parent : nullptr;
}

int OutlineNode::level() const {
    int level = 0;
    for (const OutlineNode* p = parent(); p; p = p->parent())
        ++level;
    return level;
}

OutlineNode* OutlineNode::previousSibling() const {
    return m_row > 0 ? m_parent->child(m_row - 1) : nullptr;
}

OutlineNode* OutlineNode::nextSibling() const {
    return m_row + 1 < m_parent->childCount() ? m_parent->child(m_row + 1) : nullptr;
}

// The walk follows m_parent up to the root, and a node counts as containing itself.
bool OutlineNode::contains(const OutlineNode* other) const {
    for (const OutlineNode* p = other; p; p = p->m_parent)
        if (p == this)
            return true;
    return false;
}

// ---- OutlineTree ----

OutlineTree::OutlineTree() : m_root(new OutlineNode) {}
OutlineTree::~OutlineTree() = default;
// The moved-from tree gets a fresh root, so it stays usable as an empty outline.
OutlineTree::OutlineTree(OutlineTree&& other) noexcept
    : m_arena(std::move(other.m_arena)),
      m_root(std::exchange(other.m_root, std::unique_ptr<OutlineNode>(new OutlineNode))),
      m_count(std::exchange(other.m_count, 0)) {}

// Swapping and then clearing the other tree frees this tree's former contents there.
OutlineTree& OutlineTree::operator=(OutlineTree&& other) noexcept {
    if (this != &other) {
        std::swap(m_root, other.m_root);
        std::swap(m_count, other.m_count);
        m_arena.swap(other.m_arena);
        other.clear();
    }
    return *this;
}

// The nodes go first, and only then the arena that holds some of them, since arena nodes must be
// destructed while their memory still exists.
void OutlineTree::clear() {
    m_root.reset(new OutlineNode);
    m_count = 0;
    m_arena = BlockArena();
}

// A null parent stands for the top level in these helpers and in every insertion.
int OutlineTree::childCount(const OutlineNode* parent) const {
    return parent ? parent->childCount() : m_root->childCount();
}

OutlineNode* OutlineTree::child(const OutlineNode* parent, int row) const {
    return parent ? parent->child(row) : m_root->child(row);
}

OutlineNode* OutlineTree::addFirstTopLevel(const QString& caption, const Tnota& nota) {
    return insert(nullptr, 0, caption.toUtf8(), nota);
}

OutlineNode* OutlineTree::addLastTopLevel(const QString& caption, const Tnota& nota) {
    return insert(nullptr, topLevelCount(), caption.toUtf8(), nota);
}

OutlineNode* OutlineTree::addLastChild(OutlineNode* parent, const QString& caption,
                                       const Tnota& nota) {
    return insert(parent, parent->childCount(), caption.toUtf8(), nota);
}

OutlineNode* OutlineTree::addLastSibling(OutlineNode* sibling, const QString& caption,
                                         const Tnota& nota) {
    // For a top-level sibling parent() is null, so the new item is appended at the top level.
    OutlineNode* parent = sibling->parent();
    return insert(parent, childCount(parent), caption.toUtf8(), nota);
}

OutlineNode* OutlineTree::insert(OutlineNode* parent, int row, QByteArrayView captionUtf8,
                                 Tnota nota) {
    std::unique_ptr<OutlineNode> node(new OutlineNode);
    node->m_caption = CompactText(captionUtf8);
    node->m_ownNota = std::move(nota);
    return attach(parent, row, std::move(node));
}

OutlineNode* OutlineTree::insertShared(OutlineNode* parent, int row, QByteArrayView captionUtf8,
                                       Tnota* nota) {
    std::unique_ptr<OutlineNode> node(new OutlineNode);
    node->m_caption = CompactText(captionUtf8);
    node->m_ownNota.~Tnota();
    node->m_sharedNota = nota;
    node->m_sharesNota = true;
    return attach(parent, row, std::move(node));
}

// The node may bring a whole subtree (a moved item), so the count grows by its full size. Every
// row from the insertion point on shifts, so all of them are renumbered.
OutlineNode* OutlineTree::attach(OutlineNode* parent, int row, std::unique_ptr<OutlineNode> node) {
    OutlineNode* holder = container(parent);
    Q_ASSERT(node && !node->m_parent && row >= 0 && row <= holder->childCount());
    OutlineNode* raw = node.get();
    m_count += subtreeSize(raw);
    node->m_parent = holder;
    holder->insertChild(row, node.release());
    renumber(holder, row);
    return raw;
}

// The caller receives ownership, while the node keeps its own subtree. remove() lets the returned
// pointer destroy it.
std::unique_ptr<OutlineNode> OutlineTree::detach(OutlineNode* node) {
    OutlineNode* holder = node->m_parent;
    const int row = node->m_row;
    std::unique_ptr<OutlineNode> owned(node);
    holder->eraseChild(row);
    renumber(holder, row);
    m_count -= subtreeSize(node);
    node->m_parent = nullptr;
    return owned;
}

void OutlineTree::remove(OutlineNode* node) {
    detach(node);
}

// For a node A with children a and b, where a has child c, the walk counts A, a and c. From c it
// climbs to a, moves on to b, then climbs to A, which is the end, and gives 4.
int OutlineTree::subtreeSize(const OutlineNode* node) {
    int size = 0;
    const OutlineNode* end = node;
    // Depth-first walk bounded to the subtree, without recursion.
    for (const OutlineNode* n = node; n;) {
        ++size;
        if (n->hasChildren()) {
            n = n->firstChild();
            continue;
        }
        // The climb stops at the subtree's top, so siblings of the top are never counted.
        while (n != end && !n->nextSibling())
            n = n->m_parent;
        n = n == end ? nullptr : n->nextSibling();
    }
    return size;
}

void OutlineTree::renumber(OutlineNode* parent, int fromRow) {
    for (int i = fromRow; i < parent->childCount(); ++i)
        parent->child(i)->m_row = i;
}

// Moving an item into its own subtree, or onto itself, is refused. With no destination the slot is
// the end of the top level, Before takes the destination's row, and any other place but LastChild
// is the end of the destination's list.
std::optional<OutlineTree::Slot> OutlineTree::moveTarget(const OutlineNode* node, Place place,
                                                         const OutlineNode* destination) const {
    if (!node || (destination && node->contains(destination)))
        return std::nullopt;
    OutlineNode* parent = nullptr;
    int row = 0;
    if (!destination) {
        row = topLevelCount();
    } else if (place == Place::LastChild) {
        parent = const_cast<OutlineNode*>(destination);
        row = destination->childCount();
    } else {
        parent = destination->parent();
        row = place == Place::Before ? destination->row() : childCount(parent);
    }
    return Slot{parent, row};
}

bool OutlineTree::move(OutlineNode* node, Place place, const OutlineNode* destination) {
    const auto slot = moveTarget(node, place, destination);
    if (!slot)
        return false;
    // For example, a node at row 1 aimed at row 4 of its own list lands at row 3 once it has been
    // taken out.
    int row = slot->row;
    // Taking the node out first shifts the later rows of its own list.
    if (container(slot->parent) == node->m_parent && node->m_row < row)
        --row;
    std::unique_ptr<OutlineNode> owned = detach(node);
    attach(slot->parent, row, std::move(owned));
    if (slot->parent)
        slot->parent->setExpanded(true);
    return true;
}

// Depth-first order: first child, else the next sibling of the node or of its nearest ancestor
// that has one.
OutlineNode* OutlineTree::next(const OutlineNode* node) const {
    if (node->hasChildren())
        return node->firstChild();
    for (const OutlineNode* n = node; n; n = n->parent())
        if (OutlineNode* sibling = n->nextSibling())
            return sibling;
    return nullptr;
}

// This is the deepest last descendant of the previous sibling, or else the parent, which is null
// for the first top-level item.
OutlineNode* OutlineTree::previous(const OutlineNode* node) const {
    OutlineNode* sibling = node->previousSibling();
    if (!sibling)
        return node->parent();
    while (sibling->hasChildren())
        sibling = sibling->lastChild();
    return sibling;
}

OutlineNode* OutlineTree::previousVisible(const OutlineNode* node) const {
    OutlineNode* sibling = node->previousSibling();
    if (!sibling)
        return node->parent();
    // Collapsed items hide their children, so the descent stops at them.
    while (sibling->expanded() && sibling->hasChildren())
        sibling = sibling->lastChild();
    return sibling;
}

// With top-level A holding A1, then B: A1 gets 1 from its ancestor A, and B gets 2 from
// subtreeSize(A). The cost grows with every earlier sibling's subtree.
int OutlineTree::absoluteIndex(const OutlineNode* node) const {
    // Every earlier sibling's subtree and every ancestor comes before the node.
    int index = 0;
    for (const OutlineNode* n = node; n && n != m_root.get(); n = n->m_parent) {
        for (int i = 0; i < n->m_row; ++i)
            index += subtreeSize(n->m_parent->child(i));
        if (n->parent())
            ++index;
    }
    return index;
}

// This inverts absoluteIndex: index 1 in the same example skips nothing at the root, descends into
// A with index 0 and returns A1. The range check together with an accurate m_count ends the loop.
OutlineNode* OutlineTree::nodeAt(int index) const {
    if (index < 0 || index >= m_count)
        return nullptr;
    // Skip whole subtrees that end before the index.
    const OutlineNode* holder = m_root.get();
    while (true) {
        for (int i = 0; i < holder->childCount(); ++i) {
            OutlineNode* candidate = holder->child(i);
            if (index == 0)
                return candidate;
            const int size = subtreeSize(candidate);
            if (index < size) {
                --index;
                holder = candidate;
                break;
            }
            index -= size;
        }
    }
}

// Every item is visited in depth-first order, collapsed or not.
void OutlineTree::forEach(const std::function<void(OutlineNode*)>& f) const {
    for (OutlineNode* n = firstTopLevel(); n; n = next(n))
        f(n);
}

void OutlineTree::expandAll() {
    forEach([](OutlineNode* n) { n->setExpanded(true); });
}

// ---- StoredOutlineBuilder ----

StoredOutlineBuilder::~StoredOutlineBuilder() {
    // Left unfinished (the file turned out damaged): the lists still gathered
    // go with their nodes, innermost first, since an outer list holds the
    // owners of the inner ones.
    for (size_t i = m_openCount; i-- > 0;) {
        // An unclosed list's owner has no block yet, so destroying it cannot reach the inner
        // lists. Each of those is handled on its own turn.
        Gathering& open = m_open[i];
        open.owner->m_gathering = false;
        for (OutlineNode* node : open.children) {
            m_tree.m_count -= OutlineTree::subtreeSize(node);
            OutlineNode::destroy(node);
        }
    }
}

// Items arrive in document order: an item for an owner whose list is still open means that every
// list opened later is complete. For an open stack root, A, A1, a new child of A closes A1's list
// first.
OutlineNode* StoredOutlineBuilder::add(OutlineNode* parent, QByteArrayView captionUtf8,
                                       Tnota nota) {
    BlockArena& arena = m_tree.m_arena;
    OutlineNode* node = new (arena.allocate(sizeof(OutlineNode), alignof(OutlineNode))) OutlineNode;
    node->m_inArena = true;
    node->m_caption = CompactText(captionUtf8, arena);
    node->m_ownNota = std::move(nota);
    OutlineNode* owner = m_tree.container(parent);
    if (owner->m_gathering) {
        // Every list opened after the owner's belongs to a node whose
        // children are all here.
        size_t at = m_openCount;
        while (m_open[at - 1].owner != owner)
            --at;
        close(m_openCount - at);
    } else if (!owner->m_children) {
        if (m_open.size() == m_openCount)
            m_open.emplace_back();
        // m_open entries and their vectors are reused across lists instead of being reallocated.
        m_open[m_openCount++].owner = owner;
        owner->m_gathering = true;
    } else {
        // Its list was closed already: it grows as an edited node's does.
        std::unique_ptr<OutlineNode> owned(node);
        // attach counts the node itself, so the increment below is skipped. The arena block of
        // capacity 0 moves to the heap on this insertion.
        return m_tree.attach(parent, owner->childCount(), std::move(owned));
    }
    std::vector<OutlineNode*>& children = m_open[m_openCount - 1].children;
    node->m_parent = owner;
    // A gathered row is final, because items only ever append to an open list.
    node->m_row = int(children.size());
    children.push_back(node);
    ++m_tree.m_count;
    return node;
}

// Until this runs, gathered lists are attached to no node, and the destructor drops them.
void StoredOutlineBuilder::finish() {
    close(m_openCount);
}

void StoredOutlineBuilder::close(size_t count) {
    for (; count > 0; --count) {
        Gathering& open = m_open[m_openCount - 1];
        const size_t size = open.children.size();
        // An exact-size arena block with capacity 0, which is why the other code never deletes
        // such a block.
        auto* block = static_cast<OutlineNode::ChildBlock*>(m_tree.m_arena.allocate(
            sizeof(OutlineNode::ChildBlock) + size * sizeof(OutlineNode*), alignof(OutlineNode*)));
        block->size = quint32(size);
        block->capacity = 0;
        std::memcpy(reinterpret_cast<OutlineNode**>(block + 1), open.children.data(),
                    size * sizeof(OutlineNode*));
        open.owner->m_children = block;
        open.owner->m_gathering = false;
        open.children.clear();
        --m_openCount;
    }
}

OutlineNode* copySubtree(const OutlineNode* source, OutlineNode* parent,
                         const AddCopy& addLastChild) {
    OutlineNode* top = nullptr;
    // Iterative, so that a very deep outline cannot exhaust the stack.
    std::vector<std::pair<const OutlineNode*, OutlineNode*>> pending{{source, parent}};
    while (!pending.empty()) {
        const auto [from, under] = pending.back();
        pending.pop_back();
        OutlineNode* copy = addLastChild(under, from);
        if (!top)
            top = copy;
        for (int i = from->childCount() - 1; i >= 0; --i)
            pending.emplace_back(from->child(i), copy);
    }
    return top;
}
