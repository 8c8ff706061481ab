#include "mainwindow/widgets/plain_text_editor.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>

bool PlainTextEditor::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasText();
}

void PlainTextEditor::insertFromMimeData(const QMimeData* source) {
    // Pasting bypasses the read-only check that typing goes through.
    if (isReadOnly() || !source->hasText())
        return;
    insertPlainText(source->text());
    ensureCursorVisible();
}

void PlainTextEditor::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool up = event->key() == Qt::Key_Up;
    if ((!up && event->key() != Qt::Key_Down) ||
        (modifiers != Qt::ControlModifier &&
         modifiers != (Qt::ControlModifier | Qt::ShiftModifier))) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    // Up: the start of the paragraph, or of the one before when already there.
    // Down: the start of the next paragraph, or the end of the last.
    QTextCursor cursor = textCursor();
    const auto mode =
        modifiers & Qt::ShiftModifier ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
    if (up) {
        if (cursor.atBlockStart())
            cursor.movePosition(QTextCursor::PreviousBlock, mode);
        cursor.movePosition(QTextCursor::StartOfBlock, mode);
    } else if (!cursor.movePosition(QTextCursor::NextBlock, mode)) {
        cursor.movePosition(QTextCursor::EndOfBlock, mode);
    }
    setTextCursor(cursor);
    event->accept();
}
