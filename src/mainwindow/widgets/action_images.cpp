/*
 * Draws every main-window action image in code. Each public function hands drawnIcon a callback
 * that receives a painter and a palette, and paints strokes on the 16-unit grid in that palette's
 * glyphColor. Most images are one path, built with moveTo and lineTo and passed to stroked, which
 * keeps the path and a pen width. The few images with two widths, filled parts or text paint
 * inside their own callback. page, floppy, arrow and turnBack are shared shapes; callers extend
 * them with more subpaths, transform them, or use them as they are. The two priority images come
 * from ItemImages::priorityMark instead.
 */
#include "mainwindow/widgets/action_images.h"

#include "mainwindow/widgets/item_images.h"
#include "services/widgets/drawn_icon.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

namespace {

// Every image is a few strokes on the 16 by 16 grid in the palette's text
// colour; coordinates on half units keep one-unit lines crisp at 1x.
QPen strokePen(const QPalette& palette, qreal width = 1.25) {
    // Round caps and joins soften the ends and corners of the thin strokes. The common weight is
    // 1.25 units; add, remove and the magnifier's handle ask for heavier ones.
    return QPen(glyphColor(palette), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void strokePath(QPainter& p, const QPalette& palette, const QPainterPath& path,
                qreal width = 1.25) {
    p.setPen(strokePen(palette, width));
    // The painter may still hold a brush from an earlier step in the same callback, so the brush
    // is cleared here to keep closed shapes such as the page and disk outlines hollow.
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// An image that is one path stroked.
QIcon stroked(const QPainterPath& path, qreal width = 1.25) {
    // The path and width are captured by value, so the callback does not depend on this function's
    // locals.
    return drawnIcon([path, width](QPainter& p, const QPalette& palette) {
        strokePath(p, palette, path, width);
    });
}

// A page whose top-right corner is folded three units in. With the defaults, the top edge runs
// from x 3.5 to 9.5 and then slants to (12.5, 4.5); left and right let saveItem move the page
// aside.
QPainterPath page(qreal left = 3.5, qreal right = 12.5) {
    QPainterPath path;
    path.moveTo(left, 1.5);
    path.lineTo(right - 3, 1.5);
    path.lineTo(right, 4.5);
    path.lineTo(right, 14.5);
    path.lineTo(left, 14.5);
    path.closeSubpath();
    // A second, open subpath draws the fold's crease: down from the fold's start to y 4.5, then
    // across to the right edge.
    path.moveTo(right - 3, 1.5);
    path.lineTo(right - 3, 4.5);
    path.lineTo(right, 4.5);
    return path;
}

// The disk's body has its top-right corner cut off between (11.5, 2.5) and (13.5, 4.5). Two
// rectangles are added as separate subpaths: one hangs from the top edge and the other, from y 9
// to 13.5, rests on the bottom edge.
QPainterPath floppy() {
    QPainterPath path;
    path.moveTo(2.5, 2.5);
    path.lineTo(11.5, 2.5);
    path.lineTo(13.5, 4.5);
    path.lineTo(13.5, 13.5);
    path.lineTo(2.5, 13.5);
    path.closeSubpath();
    path.addRect(5.5, 2.5, 5, 3.5);
    path.addRect(4.5, 9, 7, 4.5);
    return path;
}

// An arrow pointing right, turned by the given degrees about the centre.
QPainterPath arrow(qreal degrees) {
    QPainterPath path;
    path.moveTo(2.5, 8);
    path.lineTo(13, 8);
    path.moveTo(9, 4);
    path.lineTo(13, 8);
    path.lineTo(9, 12);
    // Qt's y axis points down, so positive degrees turn clockwise: 90 moves the tip (13, 8) to (8,
    // 13), pointing down, and -90 points up. The translations around rotate make (8, 8) the pivot
    // instead of the grid's corner.
    return QTransform().translate(8, 8).rotate(degrees).translate(-8, -8).map(path);
}

// A curved arrow pointing back to the left; mirrored, it points forward.
QPainterPath turnBack(bool forward) {
    QPainterPath path;
    path.moveTo(3.5, 6.5);
    path.lineTo(9.5, 6.5);
    // The curve bulges right to about x 13.25 and comes back along y 13.5, turning the shaft round
    // under itself.
    path.cubicTo(14.5, 6.5, 14.5, 13.5, 9.5, 13.5);
    path.lineTo(6.5, 13.5);
    path.moveTo(6.5, 3.5);
    path.lineTo(3.5, 6.5);
    path.lineTo(6.5, 9.5);
    // This matrix maps x to 16 - x and keeps y, mirroring about the line x = 8; the head's tip at
    // (3.5, 6.5) lands at (12.5, 6.5).
    return forward ? QTransform(-1, 0, 0, 1, 16, 0).map(path) : path;
}

void drawText(QPainter& p, const QPalette& palette, const QString& text, const QRectF& box) {
    QFont font = QGuiApplication::font();
    // The text fills nine tenths of the box height, truncated to whole pixels. A 16-unit box gives
    // 14 px, the fonts image's 15-unit box 13 px, and the help image's 11-unit box 9 px.
    font.setPixelSize(int(box.height() * 0.9));
    font.setBold(true);
    p.setFont(font);
    p.setPen(glyphColor(palette));
    p.drawText(box, Qt::AlignCenter, text);
}

} // namespace

namespace ActionImages {

QIcon newDocument() {
    QPainterPath path = page();
    path.moveTo(8, 7.5);
    path.lineTo(8, 12.5);
    path.moveTo(5.5, 10);
    path.lineTo(10.5, 10);
    return stroked(path);
}

QIcon open() { // a folder
    QPainterPath path;
    path.moveTo(1.5, 3.5);
    path.lineTo(6, 3.5);
    path.lineTo(7.5, 5.5);
    path.lineTo(14.5, 5.5);
    path.lineTo(14.5, 13.5);
    path.lineTo(1.5, 13.5);
    path.closeSubpath();
    path.moveTo(1.5, 7.5);
    path.lineTo(14.5, 7.5);
    return stroked(path);
}

QIcon save() {
    return stroked(floppy());
}

QIcon saveAs() { // the disk and a pen
    // Scaling about the origin shrinks the disk toward the top-left corner, moving its far edges
    // from 13.5 to 10.8. That frees the lower-right corner for the pen's stroke from (9, 15) to
    // (15, 9).
    QPainterPath path = QTransform().scale(0.8, 0.8).map(floppy());
    path.moveTo(9, 15);
    path.lineTo(15, 9);
    return stroked(path);
}

QIcon saveItem() {
    // The page moves left to span x 1.5 to 10.5, so the arrow, which runs out to 14.5, reaches
    // past its right edge.
    QPainterPath path = page(1.5, 10.5);
    path.moveTo(7, 10);
    path.lineTo(14.5, 10);
    path.moveTo(12, 7.5);
    path.lineTo(14.5, 10);
    path.lineTo(12, 12.5);
    return stroked(path);
}

QIcon recentPlace(int place) {
    // The number is turned into text once, when the icon is made. Any int is drawn as given and
    // centred, so a place of 10 shows two digits in the same box.
    return drawnIcon([number = QString::number(place)](QPainter& painter, const QPalette& palette) {
        drawText(painter, palette, number, QRectF(0, 0, 16, 16));
    });
}

QIcon exit() { // out of the door
    QPainterPath path;
    path.moveTo(9.5, 4.5);
    path.lineTo(9.5, 2.5);
    path.lineTo(2.5, 2.5);
    path.lineTo(2.5, 13.5);
    path.lineTo(9.5, 13.5);
    path.lineTo(9.5, 11.5);
    path.moveTo(6, 8);
    path.lineTo(14.5, 8);
    path.moveTo(11.5, 5);
    path.lineTo(14.5, 8);
    path.lineTo(11.5, 11);
    return stroked(path);
}

QIcon cut() { // scissors
    QPainterPath path;
    // Two finger rings sit at the bottom. Each blade starts at (5.8, 10.2) or (10.2, 10.2), about
    // 2.2 units from its ring's centre and so on the rim, and the blades cross on their way to the
    // opposite top corners.
    path.addEllipse(QPointF(4.5, 12), 2.25, 2.25);
    path.addEllipse(QPointF(11.5, 12), 2.25, 2.25);
    path.moveTo(5.8, 10.2);
    path.lineTo(11.5, 1.5);
    path.moveTo(10.2, 10.2);
    path.lineTo(4.5, 1.5);
    return stroked(path);
}

QIcon copy() { // two sheets
    QPainterPath path;
    // The back sheet is drawn only where it shows: its lines end at y 3.5 and x 4.5, short of the
    // front sheet, which begins at 5.5 on both axes.
    path.moveTo(9.5, 3.5);
    path.lineTo(9.5, 1.5);
    path.lineTo(1.5, 1.5);
    path.lineTo(1.5, 10.5);
    path.lineTo(4.5, 10.5);
    path.addRect(5.5, 5.5, 9, 9);
    return stroked(path);
}

QIcon paste() { // the clipboard
    QPainterPath path;
    path.addRect(3.5, 3.5, 9, 11);
    // The clip is a smaller rectangle, from y 2 to 5, overlapping the board's top edge.
    path.addRect(6, 2, 4, 3);
    path.moveTo(5.5, 8.5);
    path.lineTo(10.5, 8.5);
    path.moveTo(5.5, 11.5);
    path.lineTo(10.5, 11.5);
    return stroked(path);
}

QIcon undo() {
    return stroked(turnBack(false));
}

QIcon redo() {
    return stroked(turnBack(true));
}

QIcon find() { // a magnifier
    // Drawn in two strokes because the handle is heavier (2.25) than the ring, and stroked takes
    // one width for the whole path.
    return drawnIcon([](QPainter& p, const QPalette& palette) {
        QPainterPath glass;
        glass.addEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
        strokePath(p, palette, glass);
        QPainterPath handle;
        handle.moveTo(10, 10);
        handle.lineTo(14, 14);
        strokePath(p, palette, handle, 2.25);
    });
}

QIcon fonts() {
    return drawnIcon([](QPainter& p, const QPalette& palette) {
        // The letter's box stops at 15, so the underline along y 15 sits below the letter.
        drawText(p, palette, QStringLiteral("A"), QRectF(0, 0, 16, 15));
        QPainterPath path;
        path.moveTo(3, 15);
        path.lineTo(13, 15);
        strokePath(p, palette, path);
    });
}

QIcon options() { // three sliders
    return drawnIcon([](QPainter& p, const QPalette& palette) {
        QPainterPath path;
        for (const qreal y : {3.5, 8.0, 12.5}) {
            path.moveTo(1.5, y);
            path.lineTo(14.5, y);
        }
        strokePath(p, palette, path);
        // strokePath has already set the pen, so a brush in the same colour fills each knob while
        // that pen outlines it.
        p.setBrush(glyphColor(palette));
        for (const QPointF knob : {QPointF(10.5, 3.5), QPointF(5, 8), QPointF(11.5, 12.5)})
            p.drawEllipse(knob, 2, 2);
    });
}

QIcon add() {
    QPainterPath path;
    path.moveTo(8, 2.5);
    path.lineTo(8, 13.5);
    path.moveTo(2.5, 8);
    path.lineTo(13.5, 8);
    // A width of 2 makes the plus heavier than the common strokes.
    return stroked(path, 2);
}

QIcon remove() {
    QPainterPath path;
    path.moveTo(4, 4);
    path.lineTo(12, 12);
    path.moveTo(12, 4);
    path.lineTo(4, 12);
    // 1.75 units, a little lighter than the plus.
    return stroked(path, 1.75);
}

QIcon rename() { // a pencil
    QPainterPath path;
    path.moveTo(2.5, 13.5);
    path.lineTo(3.5, 10);
    path.lineTo(11, 2.5);
    path.lineTo(13.5, 5);
    path.lineTo(6, 12.5);
    path.closeSubpath();
    path.moveTo(9.5, 4);
    path.lineTo(12, 6.5);
    return stroked(path);
}

QIcon up() {
    // -90 turns the right-pointing arrow upward, since y grows downward.
    return stroked(arrow(-90));
}

QIcon down() {
    return stroked(arrow(90));
}

QIcon left() {
    return stroked(arrow(180));
}

QIcon right() {
    return stroked(arrow(0));
}

QIcon priorityHigh() {
    // 2 and 3 are the state images that priorityMark maps to its high and low arrows; any other
    // value gives its empty icon.
    return ItemImages::priorityMark(2);
}

QIcon priorityLow() {
    return ItemImages::priorityMark(3);
}

QIcon textToItem() {
    QPainterPath path;
    path.moveTo(4, 2.5);
    path.lineTo(4, 10.5);
    path.lineTo(13, 10.5);
    path.moveTo(10, 7.5);
    path.lineTo(13, 10.5);
    path.lineTo(10, 13.5);
    return stroked(path);
}

QIcon today() { // a calendar
    return drawnIcon([](QPainter& p, const QPalette& palette) {
        QPainterPath path;
        path.addRect(2.5, 3.5, 11, 10);
        path.moveTo(2.5, 6.5);
        path.lineTo(13.5, 6.5);
        path.moveTo(5.5, 2);
        path.lineTo(5.5, 4.5);
        path.moveTo(10.5, 2);
        path.lineTo(10.5, 4.5);
        strokePath(p, palette, path);
        // The filled 3-by-3 square marks the day, below the header line at y 6.5.
        p.fillRect(QRectF(6.5, 8.5, 3, 3), glyphColor(palette));
    });
}

QIcon reports() { // a written page
    QPainterPath path = page();
    for (const qreal y : {7.5, 9.5, 11.5}) {
        path.moveTo(5.5, y);
        path.lineTo(10.5, y);
    }
    return stroked(path);
}

QIcon help() {
    return drawnIcon([](QPainter& p, const QPalette& palette) {
        QPainterPath circle;
        circle.addEllipse(QPointF(8, 8), 6.5, 6.5);
        strokePath(p, palette, circle);
        // The question mark's box sits half a unit lower than a centred square, inside the ring of
        // radius 6.5 about (8, 8).
        drawText(p, palette, QStringLiteral("?"), QRectF(2, 2.5, 12, 11));
    });
}

} // namespace ActionImages
