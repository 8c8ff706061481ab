/*
 * Wraps a drawing callback in a QIcon engine that draws on demand. paint centres the largest
 * square that fits the rectangle, scales the painter so the 16-unit grid fills it, fades disabled
 * icons, and hands the callback the application's palette of the moment. pixmap paints onto a
 * transparent pixmap of the size asked for.
 */
#include "services/widgets/drawn_icon.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <algorithm>

namespace {

class DrawnIconEngine : public QIconEngine {
public:
    explicit DrawnIconEngine(IconDrawing draw) : m_draw(std::move(draw)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        const qreal side = std::min(rect.width(), rect.height());
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setRenderHint(QPainter::TextAntialiasing);
        // Example: a 24 by 16 rect gives side 16, a shift of 4 to the right and 0 down, and a
        // scale of 1.
        painter->translate(rect.x() + (rect.width() - side) / 2,
                           rect.y() + (rect.height() - side) / 2);
        painter->scale(side / kDrawnIconGrid, side / kDrawnIconGrid);
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.45);
        m_draw(*painter, QGuiApplication::palette());
        painter->restore();
    }

    // Asked for in device pixels: QIcon gives the pixmap its pixel density.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new DrawnIconEngine(m_draw); }
    QString key() const override { return QStringLiteral("QuillnestDrawnIcon"); }

private:
    IconDrawing m_draw;
};

} // namespace

QIcon drawnIcon(IconDrawing draw) {
    return QIcon(new DrawnIconEngine(std::move(draw)));
}

QColor glyphColor(const QPalette& palette) {
    return palette.color(QPalette::Active, QPalette::WindowText);
}

bool isDarkPalette(const QPalette& palette) {
    // A Base colour with lightness below 128, on QColor's 0 to 255 scale, counts as dark.
    return palette.color(QPalette::Active, QPalette::Base).lightness() < 128;
}
