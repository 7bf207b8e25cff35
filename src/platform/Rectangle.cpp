/*
 * Paints a filled box with its border; the setters store the new look and schedule a repaint
 * through update().
 */
#include "platform/Rectangle.h"

#include <QPainter>

Rectangle::Rectangle(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void Rectangle::SetFillColor(const QColor& color)
{
    m_fill = color;
    update();
}

void Rectangle::SetBorder(int width, const QColor& color)
{
    m_borderWidth = width;
    m_border = color;
    update();
}

void Rectangle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_fill);
    if (m_borderWidth > 0) {
        // The border lies inside the rectangle's box, m_borderWidth pixels wide.
        for (int i = 0; i < m_borderWidth; ++i) {
            painter.setPen(m_border);
            // drawRect reaches one pixel past the given size, hence the -1: in a 10x10 box, ring 0
            // covers 0 to 9 and ring 1 covers 1 to 8.
            painter.drawRect(rect().adjusted(i, i, -1 - i, -1 - i));
        }
    }
}
