/*
 * Paints a stored pixmap unscaled from the top left corner; parts beyond the widget are clipped.
 */
#include "platform/Canvas.h"

#include <QPainter>

Canvas::Canvas(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::SetBackdrop(const QPixmap& picture)
{
    m_backdrop = picture;
    update();
}

void Canvas::paintEvent(QPaintEvent*)
{
    if (m_backdrop.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_backdrop);
}
